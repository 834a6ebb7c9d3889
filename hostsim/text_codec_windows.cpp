// Windows lane: through UTF-16 with the system's own tables, refusing
// anything the system would replace by a default character.
#include <windows.h>

#include <string>

#include "hostsim/text_codec.h"

static bool to_utf16(UINT code_page, const std::string &text, std::wstring *wide) {
    // The first call only measures. MB_ERR_INVALID_CHARS makes any sequence that is no character
    // of code_page give 0 instead of U+FFFD.
    int n = MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(),
                                nullptr, 0);
    // An empty text also gives 0 and is refused; convert_pieces and display_text never pass one.
    if (n <= 0) return false;
    wide->resize((size_t)n);
    return MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(),
                               &(*wide)[0], n) == n;
}

static bool from_utf16(UINT code_page, const std::wstring &wide, std::string *text) {
    // Code page 932 takes the flag that refuses look-alike substitutes and
    // reports a default character; UTF-8 takes neither.
    bool ansi = code_page != CP_UTF8;
    // Stays FALSE unless the system put in its default character during a code page 932
    // conversion.
    BOOL used_default = FALSE;
    DWORD flags = ansi ? WC_NO_BEST_FIT_CHARS : 0;
    int n = WideCharToMultiByte(code_page, flags, wide.data(), (int)wide.size(), nullptr, 0,
                                nullptr, ansi ? &used_default : nullptr);
    // Measure, then convert into a buffer of exactly that size. A refusal or a substitution in
    // either call fails the whole text.
    if (n <= 0 || used_default) return false;
    text->resize((size_t)n);
    n = WideCharToMultiByte(code_page, flags, wide.data(), (int)wide.size(), &(*text)[0],
                            (int)text->size(), nullptr, ansi ? &used_default : nullptr);
    return n > 0 && !used_default;
}

bool lane_cp932_to_utf8(const std::string &cp932, std::string *utf8) {
    std::wstring wide;
    return to_utf16(932, cp932, &wide) && from_utf16(CP_UTF8, wide, utf8);
}

bool lane_utf8_to_cp932(const std::string &utf8, std::string *cp932) {
    std::wstring wide;
    return to_utf16(CP_UTF8, utf8, &wide) && from_utf16(932, wide, cp932);
}

std::string utf8_of_wide(const wchar_t *wide) {
    std::string utf8;
    // Null or empty gives "" before the system is asked. A failed conversion also gives "".
    if (!wide || !*wide || !from_utf16(CP_UTF8, wide, &utf8)) return "";
    return utf8;
}

std::wstring wide_of_utf8(const std::string &utf8) {
    // Flags 0, unlike to_utf16: bytes that are no UTF-8 become U+FFFD instead of failing the text.
    int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), nullptr, 0);
    if (n <= 0) return L"";
    std::wstring wide((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], n);
    return wide;
}
