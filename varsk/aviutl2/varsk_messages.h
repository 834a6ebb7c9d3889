// The script exporter's words in AviUtl2: its caption and mixed-sources
// text (the 1.x ones, varsk/varsk_messages.h) for the timeline's refusals.
#ifndef VARSK_AVIUTL2_VARSK_MESSAGES_H
#define VARSK_AVIUTL2_VARSK_MESSAGES_H

#include "common/aviutl2/timeline_messages.h"

extern const TIMELINE_MESSAGES VARSK_TIMELINE_MESSAGES;

#endif
