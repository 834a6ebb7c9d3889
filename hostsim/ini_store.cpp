// The ini file's format (ini_store.h).
#include "hostsim/ini_store.h"

#include "hostsim/text_codec.h"

namespace {

// encode writes upper-case digits; hex_value also reads lower case.
const char hex_digits[] = "0123456789ABCDEF";

// Escapes one text: each byte of escaped, each control byte and a blank
// at either end (which reading trims) as %XX; the rest as UTF-8 when the
// whole text converts exactly, else every byte above 0x7F as %XX too.
std::string encode(const std::string &cp932, const std::string &escaped) {
    std::string utf8;
    // readable is true only when the whole code page 932 text converts exactly; then the output is
    // UTF-8, else it works on the raw bytes.
    bool readable = cp932_to_utf8(cp932, &utf8);
    const std::string &text = readable ? utf8 : cp932;
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        // Only the first and last byte count as edges: " a " is written as "%20a%20", while the
        // blank in "a b" stays as it is.
        bool at_edge = i == 0 || i + 1 == text.size();
        bool escape = c < 0x20 || c == 0x7F || c == '%' || (c == ' ' && at_edge) ||
                      escaped.find((char)c) != std::string::npos || (!readable && c >= 0x80);
        if (escape) {
            out += '%';
            // The high nibble comes first: byte 0x0A is written as "%0A".
            out += hex_digits[c >> 4];
            out += hex_digits[c & 15];
        } else {
            out += (char)c;
        }
    }
    return out;
}

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// The bytes of an encoded text: UTF-8 stretches to code page 932, %XX as
// the byte itself.
bool decode(const std::string &encoded, std::string *cp932, std::string *error) {
    std::string out, stretch;
    // Converts the stretch of unescaped text gathered so far from UTF-8 to code page 932; an empty
    // stretch needs no conversion.
    auto flush = [&]() {
        std::string converted;
        if (!stretch.empty() && !utf8_to_cp932(stretch, &converted)) return false;
        out += converted;
        stretch.clear();
        return true;
    };
    for (size_t i = 0; i < encoded.size(); ++i) {
        if (encoded[i] != '%') {
            stretch += encoded[i];
            continue;
        }
        // i + 2 < size makes sure both digits are there: for "%4", i + 2 is 2, not below 2, so it
        // fails.
        int high = i + 2 < encoded.size() ? hex_value(encoded[i + 1]) : -1;
        int low = high >= 0 ? hex_value(encoded[i + 2]) : -1;
        if (low < 0) {
            *error = "\"%\" must be followed by two hexadecimal digits";
            return false;
        }
        // The stretch before an escape is converted first so that bytes keep their order. A failed
        // flush keeps the stretch, so the flush after the loop fails again and reports it.
        if (!flush()) break;
        // An escaped byte bypasses conversion, so "%82" carries a code page 932 lead byte that is
        // not valid UTF-8 on its own.
        out += (char)(high * 16 + low);
        i += 2;
    }
    if (!flush()) {
        *error = "text that is not UTF-8, or that code page 932 cannot hold exactly";
        return false;
    }
    *cp932 = out;
    return true;
}

// Blanks and tabs around a key or value go, as Windows' profile functions
// drop them from hand-written lines.
std::string trimmed(const std::string &text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

bool parse_ini(const std::string &text, IniStore *store, int *error_line, std::string *error) {
    IniStore read;
    std::map<std::string, std::string> *section = nullptr;
    int line_number = 0;
    // Lines are split at LF; a final LF makes no extra empty line, because start then equals the
    // size and the loop ends.
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        start = end + 1;
        ++line_number;
        *error_line = line_number;
        if (!line.empty() && line.back() == '\r') line.pop_back();  // edited on Windows
        if (line.empty() || line[0] == ';') continue;
        if (line[0] == '[') {
            std::string name;
            // line is not empty here, so back() is valid; "[]" names the empty section.
            if (line.back() != ']' || line.size() < 2) {
                *error = "a section line must end with \"]\"";
                return false;
            }
            if (!decode(line.substr(1, line.size() - 2), &name, error)) return false;
            // A section that appears twice is merged into one map, and a key given again keeps its
            // later value.
            section = &read[name];
            continue;
        }
        // The split is at the first "=", so a value may hold "=" while a key may not, which is why
        // format_ini escapes it in keys.
        size_t equals = line.find('=');
        if (equals == std::string::npos) {
            *error = "expected [section], key=value or a ; comment";
            return false;
        }
        if (!section) {
            *error = "key=value before the first [section]";
            return false;
        }
        std::string key, value;
        // Trimming comes before decoding, so escaped blanks at the edges survive: "%20a" keeps its
        // leading blank.
        if (!decode(trimmed(line.substr(0, equals)), &key, error) ||
            !decode(trimmed(line.substr(equals + 1)), &value, error))
            return false;
        (*section)[key] = value;
    }
    *store = std::move(read);
    return true;
}

std::string format_ini(const IniStore &store) {
    // The header is a ";" line, which parse_ini skips when the file is read back.
    std::string text = "; hostsim ini: the strings plug-ins keep between runs.\n";
    for (const auto &section : store) {
        text += '[';
        text += encode(section.first, "");
        text += "]\n";
        for (const auto &entry : section.second) {
            // A key escapes "=", ";" and "[": an "=" would end the key early, and a key starting
            // with ";" or "[" would read back as a comment or a section.
            text += encode(entry.first, "=;[");
            text += '=';
            text += encode(entry.second, "");
            text += '\n';
        }
    }
    return text;
}
