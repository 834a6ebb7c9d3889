// The Trim exporter's words in AviUtl2.
#include "tindrel/aviutl2/tindrel_messages.h"

#include "tindrel/tindrel_messages.h"

const TIMELINE_MESSAGES TINDREL_TIMELINE_MESSAGES = {TINDREL_CAPTION, TINDREL_MIXED_SOURCES_TEXT};
