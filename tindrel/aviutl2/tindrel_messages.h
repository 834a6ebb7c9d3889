// The Trim exporter's words in AviUtl2: its caption and mixed-sources text
// (the 1.x ones, tindrel/tindrel_messages.h) for the timeline's refusals.
#ifndef TINDREL_AVIUTL2_TINDREL_MESSAGES_H
#define TINDREL_AVIUTL2_TINDREL_MESSAGES_H

#include "common/aviutl2/timeline_messages.h"

extern const TIMELINE_MESSAGES TINDREL_TIMELINE_MESSAGES;

#endif
