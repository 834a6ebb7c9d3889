// One filter's settings line: AU_<base name>(<values>) #<name> and LF.
#ifndef OMBLET_FILTER_LINE_H
#define OMBLET_FILTER_LINE_H

#include "common/host.h"
#include "omblet/settings_text.h"

// Appends the line of filter, whose module base name is base_name, to text:
// its track-bar values as signed integers, then its check-box states as
// true/false, after "(" for the first and "," for every later one. A
// negative count contributes no values. True when the whole line was
// appended; false when memory ran out (the text may then hold part of it).
bool append_filter_line(SETTINGS_TEXT *text, const char *base_name, const FILTER *filter);

#endif
