// What a "%T" of the template writes in varsk.aux2: the Trim list the
// timeline rule found before any dialog, or a box that says why there is
// none.
#ifndef VARSK_AVIUTL2_TRIM_LIST_WRITER_H
#define VARSK_AVIUTL2_TRIM_LIST_WRITER_H

#include <stdio.h>
#include <windows.h>

#include "common/aviutl2/timeline_read.h"

// The context of write_timeline_trim_list.
struct TIMELINE_TRIM {
    const TIMELINE_READ *read;  // read before the dialogs
    HWND owner;                 // of the box when there is no list
};

// expand_template's Trim list writer (TRIM_LIST_WRITER) for AviUtl2: trim
// is a TIMELINE_TRIM. Each "%T" without a list shows its box, and the
// script goes on without it.
void write_timeline_trim_list(void *trim, FILE *stream);

#endif
