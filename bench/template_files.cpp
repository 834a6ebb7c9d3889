// The script export figures' templates, the case and its floor.
#include "bench/template_files.h"

#include <stdio.h>
#include <stdlib.h>

#include "varsk/build_trim_list.h"
#include "varsk/full_path.h"
#include "varsk/template_expansion.h"

std::string crlf_template(size_t bytes, bool path_codes) {
    // Each line is 80 bytes: 76 'a' plus "%V" plus CR LF, or 78 'a' plus CR LF.
    std::string line = path_codes ? std::string(76, 'a') + "%V\r\n" : std::string(78, 'a') + "\r\n";
    std::string text;
    // The loop can pass bytes by up to one line, so one extra line is reserved. For example, bytes
    // 100 gives two lines, 160 bytes; bytes 0 gives an empty text.
    text.reserve(bytes + line.size());
    while (text.size() < bytes) text += line;
    return text;
}

void write_bytes(const std::string &path, const std::string &bytes) {
    FILE *f = fopen(path.c_str(), "wb");
    // The fclose result is checked too, because buffered bytes are written out at close.
    if (!f || fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || fclose(f) != 0) abort();
}

void expand_template_file(const std::string &template_path, const std::string &script_path,
                          ScriptedHost *host) {
    // The two path records are static and built only on the first call, while output.length is
    // still zero; later calls reuse them without calling get_full_path.
    static FULL_PATH output, source;
    if (!output.length) {
        get_full_path("D:\\enc\\ep01.avs", &output);
        get_full_path("C:\\cap\\take2.avi", &source);
    }
    FILE *template_stream = fopen(template_path.c_str(), "r");
    FILE *script_stream = fopen(script_path.c_str(), "w");
    if (!template_stream || !script_stream) abort();
    // This bundles the host's filter and edit handle for build_trim_list when a "%T" is expanded.
    EDIT_SELECTION selection = {&host->fp, host->editp()};
    expand_template(template_stream, script_stream, &output, &source, build_trim_list, &selection);
    if (fclose(template_stream) != 0 || fclose(script_stream) != 0) abort();
}

void copy_text_file(const std::string &from_path, const std::string &to_path) {
    FILE *from = fopen(from_path.c_str(), "r");
    FILE *to = fopen(to_path.c_str(), "w");
    if (!from || !to) abort();
    char block[16384];
    size_t n;
    while ((n = fread(block, 1, sizeof block, from)) > 0) fwrite(block, 1, n, to);
    if (fclose(from) != 0 || fclose(to) != 0) abort();
}
