// Fuzzes the script exporter's text handling: the input up to its first
// NUL is a path resolved into the output record (checked in place against
// a separate input, and against the record's invariant); the rest is a
// template expanded with it, checked against a plain pairwise reading of
// the codes.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "host_side/scripted_host.h"
#include "varsk/build_trim_list.h"
#include "varsk/template_expansion.h"

namespace {

// A host of one frame, source frame 3: every Trim code writes this list.
const char trim_list[] = "Trim(3,3)\n";

void check(bool holds) {
    if (!holds) abort();
}

void check_record(const FULL_PATH &r) {
    check(0 <= r.name_pos && r.name_pos <= r.ext_pos && r.ext_pos <= r.length &&
          r.length < PATH_TEXT_SIZE && r.path[r.length] == '\0');
}

std::string piece(const FULL_PATH &r, int from, int to) {
    return from < to ? std::string(r.path + from, (size_t)(to - from)) : std::string();
}

// What a code writes, read straight off the table of codes.
std::string code_text(unsigned char code, const FULL_PATH &out, const FULL_PATH &src) {
    switch (code) {
    case 'S': return piece(out, 0, out.length);
    case 'R': return piece(out, 0, out.name_pos);
    case 's': return piece(out, out.name_pos, out.length);
    case 'r': return piece(out, out.name_pos, out.ext_pos);
    case 'V': return piece(src, 0, src.length);
    case 'U': return piece(src, 0, src.name_pos);
    case 'v': return piece(src, src.name_pos, src.length);
    case 'u': return piece(src, src.name_pos, src.ext_pos);
    case 'T':
    case 't': return trim_list;
    default: return std::string(1, (char)code);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const uint8_t *nul = (const uint8_t *)memchr(data, 0, size);
    size_t path_n = nul ? (size_t)(nul - data) : size;
    std::string path((const char *)data, path_n);
    std::string text = nul ? std::string((const char *)nul + 1, size - path_n - 1) : std::string();

    FULL_PATH output, in_place, source;
    get_full_path(path.c_str(), &output);
    check_record(output);
    if (path_n < PATH_TEXT_SIZE) {
        memcpy(in_place.path, path.c_str(), path_n + 1);
        get_full_path(in_place.path, &in_place);
        check_record(in_place);
        if (output.length > 0 || path_n == 0)  // resolved: both ways agree
            check(strcmp(in_place.path, output.path) == 0 && in_place.name_pos == output.name_pos &&
                  in_place.ext_pos == output.ext_pos);
    }
    get_full_path("C:\\cap\\take2.avi", &source);

    static ScriptedHost host;
    host.video = {3};
    host.select_first = host.select_last = 0;

    FILE *template_stream = fmemopen((void *)text.data(), text.size(), "rb");
    if (!template_stream) return 0;  // fmemopen refuses an empty buffer
    char *script = nullptr;
    size_t script_n = 0;
    FILE *script_stream = open_memstream(&script, &script_n);
    if (!script_stream) {
        fclose(template_stream);
        return 0;
    }
    EDIT_SELECTION selection = {&host.fp, host.editp()};
    expand_template(template_stream, script_stream, &output, &source, build_trim_list, &selection);
    fclose(template_stream);
    fclose(script_stream);

    std::string expected;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            expected += text[i];
        } else if (i + 1 < text.size()) {
            expected += code_text((unsigned char)text[++i], output, source);
        }  // a final "%" is dropped
    }
    check(std::string(script, script_n) == expected);
    free(script);
    return 0;
}
