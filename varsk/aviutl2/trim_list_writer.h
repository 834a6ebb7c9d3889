// What a "%T" of the template writes in varsk.aux2: the Trim list the
// timeline rule found before any dialog, or a box that says why there is
// none. The template expansion is the 1.x code, which calls
// build_trim_list(fp, stream, editp) for each "%T"; this plug-in links its
// own build_trim_list, to which editp is a VARSK2_TRIM and fp unused.
#ifndef VARSK_AVIUTL2_TRIM_LIST_WRITER_H
#define VARSK_AVIUTL2_TRIM_LIST_WRITER_H

#include <windows.h>

#include "common/aviutl2/timeline_read.h"
#include "varsk/build_trim_list.h"

struct VARSK2_TRIM {
    const TIMELINE_READ *read;  // read before the dialogs
    HWND owner;                 // of the box when there is no list
};

#endif
