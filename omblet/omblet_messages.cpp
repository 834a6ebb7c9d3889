// The filter-settings exporter's texts.
#include "omblet/omblet_messages.h"

#include "common/shared_texts.h"

const char OMBLET_CAPTION[] = "Omblet";
// Both failure texts are taken from common/shared_texts.h rather than written out here.
const char OMBLET_CLIPBOARD_FAILED_TEXT[] = TEXT_CLIPBOARD_FAILED;
const char OMBLET_NO_MEMORY_TEXT[] = TEXT_NO_MEMORY;
