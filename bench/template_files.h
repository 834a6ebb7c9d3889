// The script export figures' templates, the expansion of a template file
// into a script file, and its floor. Paths are DOS paths, as the plug-in
// opens them. Shared by the native benchmarks and the Windows timing
// program.
#ifndef BENCH_TEMPLATE_FILES_H
#define BENCH_TEMPLATE_FILES_H

#include <stddef.h>

#include <string>

#include "host_side/scripted_host.h"

// At least bytes bytes of 80-byte lines with CR LF line ends: plain text,
// or with a path code ("%V") in each line.
std::string crlf_template(size_t bytes, bool path_codes);

// Writes bytes to path as they are (binary); aborts when it cannot.
void write_bytes(const std::string &path, const std::string &bytes);

// The case: template_path expanded into script_path as the script export
// does it, both opened in text mode, with host for "%T" and the
// output and source records of the worked example (D:\enc\ep01.avs,
// C:\cap\take2.avi).
void expand_template_file(const std::string &template_path, const std::string &script_path,
                          ScriptedHost *host);

// The floor: from_path copied to to_path through the same text-mode
// streams, with block reads and writes.
void copy_text_file(const std::string &from_path, const std::string &to_path);

#endif
