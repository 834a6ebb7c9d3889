// The Trim exporter's texts.
#include "tindrel/tindrel_messages.h"

#include "common/aviutl2/timeline_texts.h"
#include "common/shared_texts.h"

const char TINDREL_CAPTION[] = "Tindrel";
const char TINDREL_NOT_EDITING_TEXT[] = "エクスポートは編集中のみ可能です";
const char TINDREL_NO_FRAMES_TEXT[] = TEXT_NO_FRAMES;
const char TINDREL_NO_SELECTION_TEXT[] = TEXT_NO_SELECTION;
const char TINDREL_NO_MEMORY_TEXT[] = TEXT_NO_MEMORY;
const char TINDREL_CLIPBOARD_FAILED_TEXT[] = TEXT_CLIPBOARD_FAILED;
const char TINDREL_STATUS_FAILED_TEXT[] = TEXT_STATUS_FAILED;
const char TINDREL_MIXED_SOURCES_TEXT[] = TEXT_MIXED_SOURCES;  // no full stop

// AviUtl2 (.aux2): why an export from the timeline cannot be made, and
// the host's own refusals; the texts both plug-ins show are written once.
const TIMELINE_MESSAGES TINDREL_TIMELINE_MESSAGES = {
    TINDREL_CAPTION,
    TEXT2_OLD_HOST,
    TEXT2_READ_REFUSED,
    TINDREL_NO_MEMORY_TEXT,
    {nullptr, TINDREL_NO_FRAMES_TEXT, TINDREL_NO_MEMORY_TEXT, TEXT2_NO_OBJECT, TEXT2_OVERLAP,
     TEXT2_ITEM_UNREADABLE, TEXT2_SPEED, TEXT2_LOOP, TEXT2_POSITION_MOVES, TEXT2_PATH_VARIABLE, TEXT2_PATH_RELATIVE,
     TEXT2_NO_VIDEO_INFO, TEXT2_RATE_MISMATCH, TEXT2_BETWEEN_FRAMES, TEXT2_OUT_OF_SOURCE,
     TINDREL_MIXED_SOURCES_TEXT},
    {"", TEXT2_POSITION_ITEM, TEXT2_SPEED_ITEM, TEXT2_LOOP_ITEM, TEXT2_FILE_ITEM},
};
