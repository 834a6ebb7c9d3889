// The conversions both lanes share, over each lane's single conversion.
#include "hostsim/text_codec.h"

namespace {

typedef bool (*Converter)(const std::string &, std::string *);

// Converts the NUL-free pieces of text one by one; the NULs stay.
bool convert_pieces(Converter convert, const std::string &text, std::string *out) {
    std::string result;
    size_t start = 0;
    for (;;) {
        // Each NUL ends a piece, since a lane converts only NUL-free text: "ab\0\0c" gives the
        // pieces "ab", "" and "c", and the result keeps both NULs between them.
        size_t nul = text.find('\0', start);
        std::string piece =
            text.substr(start, nul == std::string::npos ? std::string::npos : nul - start);
        std::string converted;
        // Empty pieces skip the lane. One failing piece fails the whole text and leaves *out
        // untouched.
        if (!piece.empty()) {
            if (!convert(piece, &converted)) return false;
            result += converted;
        }
        if (nul == std::string::npos) break;
        result += '\0';
        start = nul + 1;
    }
    *out = result;
    return true;
}

// Bytes that open a two-byte character of code page 932; any other byte stands alone.
bool is_cp932_lead_byte(unsigned char c) {
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

}  // namespace

bool cp932_to_utf8(const std::string &cp932, std::string *utf8) {
    std::string there, back;
    if (!convert_pieces(lane_cp932_to_utf8, cp932, &there)) return false;
    // A text whose bytes would not come back the same, as with a character that has two codes, is
    // refused rather than changed.
    if (!convert_pieces(lane_utf8_to_cp932, there, &back) || back != cp932) return false;
    *utf8 = there;
    return true;
}

bool utf8_to_cp932(const std::string &utf8, std::string *cp932) {
    std::string there, back;
    if (!convert_pieces(lane_utf8_to_cp932, utf8, &there)) return false;
    if (!convert_pieces(lane_cp932_to_utf8, there, &back) || back != utf8) return false;
    *cp932 = there;
    return true;
}

std::string display_text(const std::string &cp932) {
    std::string utf8;
    if (convert_pieces(lane_cp932_to_utf8, cp932, &utf8)) return utf8;
    // Character by character, so that one bad byte spoils only itself.
    std::string shown;
    for (size_t i = 0; i < cp932.size();) {
        unsigned char c = (unsigned char)cp932[i];
        // A lead byte in the last position has no partner, so it is tried alone.
        size_t length = is_cp932_lead_byte(c) && i + 1 < cp932.size() ? 2 : 1;
        std::string character;
        if (c == 0) {
            shown += '\0';
        } else if (lane_cp932_to_utf8(cp932.substr(i, length), &character)) {
            shown += character;
        } else if (length == 2 && lane_cp932_to_utf8(cp932.substr(i, 1), &character)) {
            shown += character;
            length = 1;
        } else {
            shown += "\xEF\xBF\xBD";  // U+FFFD
            length = 1;
        }
        i += length;
    }
    return shown;
}
