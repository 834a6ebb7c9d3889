// The script exporter's Trim list in the 1.x host: what a "%T" of the
// template writes.
#ifndef VARSK_BUILD_TRIM_LIST_H
#define VARSK_BUILD_TRIM_LIST_H

#include <stdio.h>

#include "common/host.h"

// The host's current edit, the context of build_trim_list.
struct EDIT_SELECTION {
    FILTER *fp;
    void *editp;
};

// expand_template's Trim list writer (TRIM_LIST_WRITER) for the 1.x host:
// reads the selection's frames of edit (an EDIT_SELECTION) and, when that
// succeeds, writes the list to stream. Otherwise writes nothing and tells
// the user in a box.
void build_trim_list(void *edit, FILE *stream);

#endif
