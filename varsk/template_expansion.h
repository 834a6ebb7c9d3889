// The copying loop that turns a script template into a script.
#ifndef VARSK_TEMPLATE_EXPANSION_H
#define VARSK_TEMPLATE_EXPANSION_H

#include <stdio.h>

#include "varsk/full_path.h"

// Writes the Trim list a "%T" stands for to script_stream, or nothing
// when there is none (having told the user why); context: as the caller
// of expand_template gave it. Each host's command passes its own.
typedef void (*TRIM_LIST_WRITER)(void *context, FILE *script_stream);

// Copies template_stream (open for reading, text mode) to script_stream
// (open for writing, text mode) up to the template's end, replacing each
// template code, "%" and one code byte:
//   %S %R %s %r  the script's full path, directory, file name, base name
//   %V %U %v %u  the same pieces of the source video's path
//   %T %t        the Trim list: trim_writer(trim_context, script_stream)
//   % + other    that byte ("%%" writes one "%")
// A "%" as the template's last byte is dropped. Neither stream is closed;
// their error indicators tell whether reading or writing failed.
void expand_template(FILE *template_stream, FILE *script_stream, const FULL_PATH *output,
                     const FULL_PATH *source, TRIM_LIST_WRITER trim_writer,
                     void *trim_context);

// Closes both streams after expand_template; true when the template was
// read to its end and the whole script reached the disk (a full disk
// shows only when fclose flushes the last buffer).
bool close_expansion_streams(FILE *template_stream, FILE *script_stream);

#endif
