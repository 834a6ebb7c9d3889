// The script exporter's Trim list: what a "%T" of the template writes.
#ifndef VARSK_BUILD_TRIM_LIST_H
#define VARSK_BUILD_TRIM_LIST_H

#include <stdio.h>

#include "common/host.h"

// Reads the selection's frames with the script exporter's messages and,
// when that succeeds, writes the list to stream. Writes nothing otherwise.
void build_trim_list(FILTER *fp, FILE *stream, void *editp);

#endif
