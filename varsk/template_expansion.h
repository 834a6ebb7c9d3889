// The copying loop that turns a script template into a script.
#ifndef VARSK_TEMPLATE_EXPANSION_H
#define VARSK_TEMPLATE_EXPANSION_H

#include <stdio.h>

#include "common/host.h"
#include "varsk/full_path.h"

// Copies template_stream (open for reading, text mode) to script_stream
// (open for writing, text mode) up to the template's end, replacing each
// template code, "%" and one code byte:
//   %S %R %s %r  the script's full path, directory, file name, base name
//   %V %U %v %u  the same pieces of the source video's path
//   %T %t        the Trim list of the current selection (fp, editp)
//   % + other    that byte ("%%" writes one "%")
// A "%" as the template's last byte is dropped. Neither stream is closed;
// their error indicators tell whether reading or writing failed.
void expand_template(FILE *template_stream, FILE *script_stream, const FULL_PATH *output,
                     const FULL_PATH *source, FILTER *fp, void *editp);

#endif
