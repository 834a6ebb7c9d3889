// Reading an AviUtl2 language file.
#include "hostsim2/language_file.h"

#include "hostsim/text_codec.h"

namespace aviutl2 {

// Fills a local map and moves it into *language only at the end, so a failed read leaves *language
// as it was. *error_line is set for each line that is neither blank nor a comment, so on failure
// it holds the line that was refused.
bool parse_language_file(const std::string &text, LanguageFile *language, int *error_line,
                         std::string *error) {
    LanguageFile read;
    std::map<std::wstring, std::wstring> *section = nullptr;
    size_t at = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;  // a byte order mark
    for (int number = 1; at < text.size(); ++number) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(at, end - at);
        // For a last line with no newline, at becomes size() + 1, which ends the loop.
        at = end + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';') continue;
        *error_line = number;
        std::wstring wide = wide_of_utf8(line);
        // The conversion stands U+FFFD in for what is no UTF-8.
        if (wide.find(L'\uFFFD') != std::wstring::npos) {
            *error = "not UTF-8";
            return false;
        }
        if (line[0] == '[') {
            // "[]" is refused by the length check, as is a line opening with "[" that does not
            // close with "]"; "[a]" opens section "a".
            if (line.back() != ']' || line.size() < 3) {
                *error = "a section line is [name]";
                return false;
            }
            // A section named again reopens the same map, so its texts join the earlier ones, and
            // a text given in both places is refused as a duplicate.
            section = &read[wide.substr(1, wide.size() - 2)];
            continue;
        }
        // The split is at the first "=", so "a=b=c" maps "a" to "b=c"; "a=" gives an empty
        // translation, "=b" is refused.
        size_t equals = wide.find(L'=');
        if (equals == std::wstring::npos || equals == 0) {
            *error = "a text line is text=translation";
            return false;
        }
        if (!section) {
            *error = "a text before any [section]";
            return false;
        }
        std::wstring key = wide.substr(0, equals);
        if (section->count(key)) {
            *error = "a text given twice in its section";
            return false;
        }
        (*section)[key] = wide.substr(equals + 1);
    }
    *language = std::move(read);
    return true;
}

}  // namespace aviutl2
