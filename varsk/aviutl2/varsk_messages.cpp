// The script exporter's words in AviUtl2.
#include "varsk/aviutl2/varsk_messages.h"

#include "varsk/varsk_messages.h"

const TIMELINE_MESSAGES VARSK_TIMELINE_MESSAGES = {VARSK_CAPTION, VARSK_MIXED_SOURCES_TEXT};
