// The Trim exporter's texts.
#include "tindrel/tindrel_messages.h"

#include "common/shared_texts.h"

// Defines the caption and failure texts of the Trim command's boxes; every text but the caption
// and the not-editing one takes its wording from the shared texts.
const char TINDREL_CAPTION[] = "Tindrel";
const char TINDREL_NOT_EDITING_TEXT[] = "エクスポートは編集中のみ可能です";
const char TINDREL_NO_FRAMES_TEXT[] = TEXT_NO_FRAMES;
const char TINDREL_NO_SELECTION_TEXT[] = TEXT_NO_SELECTION;
const char TINDREL_NO_MEMORY_TEXT[] = TEXT_NO_MEMORY;
const char TINDREL_CLIPBOARD_FAILED_TEXT[] = TEXT_CLIPBOARD_FAILED;
const char TINDREL_STATUS_FAILED_TEXT[] = TEXT_STATUS_FAILED;
const char TINDREL_MIXED_SOURCES_TEXT[] = TEXT_MIXED_SOURCES;  // no full stop
