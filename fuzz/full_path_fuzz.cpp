// Fuzzes the full-path record and the four appends over any bytes: double-
// byte characters, separators, dots, paths over 1023 bytes. The input up
// to its first NUL is the path, resolved from a separate input and in
// place; both records keep the invariant, with their positions on
// character boundaries. Then come two bytes for the length of text already
// in the destination, one byte choosing four appends, and the text for
// append_string. Each append keeps to the destination's 1024 bytes and
// adds a prefix of its piece that ends on a character boundary, cut only
// where the next character would not fit.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include "varsk/full_path.h"

namespace {

const size_t max_path_input = 2048;  // enough to pass the record's bound
const size_t guard_bytes = 64;       // behind the destination, never written
const unsigned char guard = 0xA5;

void check(bool holds) {
    if (!holds) abort();
}

// Code page 932's lead bytes, read off its table.
bool is_lead_byte(char c) {
    unsigned char b = (unsigned char)c;
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Bytes of the character at text[at], within text[0, length).
int character_bytes(const char *text, int length, int at) {
    return is_lead_byte(text[at]) && at + 1 < length ? 2 : 1;
}

// Whether position lies on a character boundary of text[0, length).
bool on_boundary(const char *text, int length, int position) {
    int at = 0;
    while (at < position && at < length) at += character_bytes(text, length, at);
    return at == position;
}

void check_record(const FULL_PATH &r) {
    check(0 <= r.name_pos && r.name_pos <= r.ext_pos && r.ext_pos <= r.length &&
          r.length <= PATH_TEXT_SIZE - 1 && r.path[r.length] == '\0' &&
          strlen(r.path) == (size_t)r.length);
    check(on_boundary(r.path, r.length, r.name_pos) && on_boundary(r.path, r.length, r.ext_pos));
}

// The state the appends work on (plain functions, no captures).
char destination[PATH_TEXT_SIZE + guard_bytes];
FULL_PATH record;
const char *string_text;

void do_directory(void) { append_directory(destination, &record); }
void do_base_name(void) { append_base_name(destination, &record); }
void do_extension(void) { append_extension(destination, &record); }
void do_string(void) { append_string(destination, string_text); }

// One append of count bytes of piece to the destination, checked: the
// text before stays, a whole-character prefix of the piece follows, as
// long as fits, and nothing past the destination's 1024 bytes changes.
void check_append(void (*append)(void), const char *piece, int count) {
    int before = (int)strlen(destination);
    append();
    for (size_t i = 0; i < guard_bytes; ++i)
        check((unsigned char)destination[PATH_TEXT_SIZE + i] == guard);
    int after = (int)strnlen(destination, PATH_TEXT_SIZE);
    check(before <= after && after <= PATH_TEXT_SIZE - 1);
    int added = after - before;
    int piece_bytes = count > 0 ? count : 0;
    check(added <= piece_bytes && memcmp(destination + before, piece, (size_t)added) == 0);
    check(on_boundary(piece, piece_bytes, added));
    if (added < piece_bytes) {  // cut: the next character did not fit
        check(after + character_bytes(piece, piece_bytes, added) > PATH_TEXT_SIZE - 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static char path[max_path_input + 1];
    const uint8_t *nul = (const uint8_t *)memchr(data, 0, size);
    size_t path_n = nul ? (size_t)(nul - data) : size;
    if (path_n > max_path_input) path_n = max_path_input;
    memcpy(path, data, path_n);
    path[path_n] = '\0';
    size_t rest_at = nul ? (size_t)(nul - data) + 1 : size;
    const uint8_t *rest = data + rest_at;
    size_t rest_n = size - rest_at;

    // From a separate input, and in place when the input fits the record.
    get_full_path(path, &record);
    check_record(record);
    if (path_n < PATH_TEXT_SIZE) {
        static FULL_PATH in_place;
        memcpy(in_place.path, path, path_n + 1);
        get_full_path(in_place.path, &in_place);
        check_record(in_place);
        if (record.length > 0 || path_n == 0)  // resolved: both ways agree
            check(strcmp(in_place.path, record.path) == 0 &&
                  in_place.name_pos == record.name_pos && in_place.ext_pos == record.ext_pos);
    }

    // The destination: some text already there, then the four appends.
    size_t used = rest_n >= 2 ? (size_t)(rest[0] << 8 | rest[1]) % PATH_TEXT_SIZE : 0;
    unsigned order = rest_n >= 3 ? rest[2] : 0xE4;  // 0xE4: directory, base, extension, string
    string_text = rest_n > 3 ? (const char *)rest + 3 : "";
    static char text[max_path_input + 1];
    if (rest_n > 3) {
        size_t text_n = strnlen(string_text, rest_n - 3);
        if (text_n > max_path_input) text_n = max_path_input;
        memcpy(text, string_text, text_n);
        text[text_n] = '\0';
        string_text = text;
    }
    memset(destination, 'a', used);
    destination[used] = '\0';
    memset(destination + PATH_TEXT_SIZE, guard, guard_bytes);

    for (int step = 0; step < 4; ++step) {
        switch ((order >> (2 * step)) & 3) {
        case 0:
            check_append(do_directory, record.path, record.name_pos);
            break;
        case 1:
            check_append(do_base_name, record.path + record.name_pos,
                         record.ext_pos - record.name_pos);
            break;
        case 2:
            check_append(do_extension, record.path + record.ext_pos,
                         record.length - record.ext_pos);
            break;
        default:
            check_append(do_string, string_text, (int)strlen(string_text));
            break;
        }
    }
    return 0;
}
