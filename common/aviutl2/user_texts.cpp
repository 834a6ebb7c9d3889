// Our texts in the host's language.
#include "common/aviutl2/user_texts.h"

#include <string.h>
#include <wchar.h>

#include "common/aviutl2/plugin_host.h"

bool wide_of_cp932(LPCSTR text, wchar_t *wide, int chars) {
    // With no room the call would only count.
    if (chars <= 0) return false;
    // With -1 the call converts through the terminator, and MB_ERR_INVALID_CHARS makes a bad byte
    // fail rather than be replaced; a zero return also covers a text longer than chars.
    if (MultiByteToWideChar(932, MB_ERR_INVALID_CHARS, text, -1, wide, chars) > 0) return true;
    // A failed call may leave part of the text in the buffer, so it is emptied.
    wide[0] = L'\0';
    return false;
}

bool user_text(LPCSTR text, wchar_t *shown, int chars) {
    wchar_t key[USER_TEXT_CHARS];
    // The key is always built in a USER_TEXT_CHARS buffer, so a longer text fails even when shown
    // has more room.
    if (!wide_of_cp932(text, key, USER_TEXT_CHARS)) {
        if (chars > 0) shown[0] = L'\0';
        return false;
    }
    CONFIG_HANDLE *config = aviutl2_host.config;
    // With no config, no translate, or no entry (null), the key itself is shown.
    LPCWSTR translated = config && config->translate ? config->translate(config, key) : nullptr;
    if (!translated) translated = key;
    size_t length = wcslen(translated);
    // There must be room for the terminator: with chars 10, a 9-character text fits and a
    // 10-character one does not.
    if (length >= (size_t)chars) {
        if (chars > 0) shown[0] = L'\0';
        return false;
    }
    memcpy(shown, translated, (length + 1) * sizeof(wchar_t));
    return true;
}

// Appends piece (length characters) at out[*used]; false when it does not fit.
static bool append(wchar_t *out, int chars, int *used, const wchar_t *piece, size_t length) {
    // chars - *used is the room left, terminator included, so length must be strictly less than
    // it.
    if (length >= (size_t)(chars - *used)) return false;
    memcpy(out + *used, piece, length * sizeof(wchar_t));
    *used += (int)length;
    out[*used] = L'\0';
    return true;
}

bool fill_text(LPCWSTR format, int number, LPCWSTR name, wchar_t *out, int chars) {
    if (chars <= 0) return false;
    out[0] = L'\0';
    wchar_t digits[16];
    // Sixteen characters hold any int; INT_MIN takes 11.
    wsprintfW(digits, L"%d", number);
    int used = 0;
    for (const wchar_t *c = format; *c; ++c) {
        bool fits;
        // A % followed by any other character, or by the terminator, is copied as it is.
        if (c[0] == L'%' && c[1] == L'd') {
            fits = append(out, chars, &used, digits, wcslen(digits));
            // This skips the letter, and the loop's own step then moves past the pair.
            ++c;
        } else if (c[0] == L'%' && c[1] == L's') {
            fits = append(out, chars, &used, name, wcslen(name));
            ++c;
        } else {
            fits = append(out, chars, &used, c, 1);
        }
        // Filling stops at the first piece that does not fit; out keeps what was appended before
        // it, still terminated.
        if (!fits) return false;
    }
    return true;
}
