// Texts between the AviUtl2 host and the system's ANSI code page.
#include "common/aviutl2/code_page.h"

#include <stdlib.h>

// The system's code page; 0 until first asked.
static UINT known_code_page;

UINT system_code_page(void) {
    if (known_code_page) return known_code_page;
    UINT code_page = 0;
    if (!GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                        (LPWSTR)&code_page, sizeof code_page / sizeof(WCHAR)) ||
        code_page == 0)
        code_page = GetACP();  // a locale with no ANSI code page of its own
    known_code_page = code_page;
    return code_page;
}

WIDE_TO_ANSI_FLAGS wide_to_ansi_flags(UINT code_page) {
    if (code_page == CP_UTF8) return {WC_ERR_INVALID_CHARS, false};
    // No best fit: a character the code page lacks must not turn into a
    // look-alike that names another file.
    return {WC_NO_BEST_FIT_CHARS, true};
}

ANSI_RESULT ansi_of_wide_in(UINT code_page, WIDE_TO_MULTI_BYTE convert, LPCWSTR wide, char *ansi,
                            int ansi_bytes) {
    ansi[0] = '\0';
    WIDE_TO_ANSI_FLAGS how = wide_to_ansi_flags(code_page);
    BOOL used_default = FALSE;
    LPBOOL used = how.asks_used_default ? &used_default : nullptr;
    // Measured first: a text too long and one the code page cannot hold
    // are told apart.
    int needed = convert(code_page, how.flags, wide, -1, nullptr, 0, nullptr, used);
    if (needed <= 0 || used_default) return ANSI_NOT_IN_CODE_PAGE;
    if (needed > ansi_bytes) return ANSI_TOO_LONG;
    int n = convert(code_page, how.flags, wide, -1, ansi, ansi_bytes, nullptr, used);
    // The way back must give the same text: a code page may still map a
    // character it lacks without calling it a default.
    wchar_t back[1024];
    int m = n > 0 && !used_default
                ? MultiByteToWideChar(code_page, MB_ERR_INVALID_CHARS, ansi, -1, back, 1024)
                : 0;
    if (m <= 0 || lstrcmpW(back, wide) != 0) {
        ansi[0] = '\0';
        return ANSI_NOT_IN_CODE_PAGE;
    }
    return ANSI_OK;
}

ANSI_RESULT ansi_of_wide(LPCWSTR wide, char *ansi, int ansi_bytes) {
    return ansi_of_wide_in(system_code_page(), WideCharToMultiByte, wide, ansi, ansi_bytes);
}

int ansi_bytes_of(LPCWSTR wide, int chars) {
    if (chars <= 0) return 0;
    UINT code_page = system_code_page();
    int n = WideCharToMultiByte(code_page, wide_to_ansi_flags(code_page).flags, wide, chars,
                                nullptr, 0, nullptr, nullptr);
    return n > 0 ? n : 0;
}

bool wide_of_ansi(LPCSTR ansi, wchar_t *wide, int wide_chars) {
    wide[0] = L'\0';
    if (MultiByteToWideChar(system_code_page(), MB_ERR_INVALID_CHARS, ansi, -1, wide,
                            wide_chars) > 0)
        return true;
    wide[0] = L'\0';
    return false;
}

wchar_t *wide_of_utf8(const char *utf8) {
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, nullptr, 0);
    if (n <= 0) return nullptr;
    wchar_t *wide = (wchar_t *)malloc((size_t)n * sizeof(wchar_t));
    if (!wide) return nullptr;
    if (MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, wide, n) != n) {
        free(wide);
        return nullptr;
    }
    return wide;
}

char *utf8_of_wide(LPCWSTR wide) {
    int n = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, nullptr, 0, nullptr,
                                nullptr);
    if (n <= 0) return nullptr;
    char *utf8 = (char *)malloc((size_t)n);
    if (!utf8) return nullptr;
    if (WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, wide, -1, utf8, n, nullptr, nullptr) !=
        n) {
        free(utf8);
        return nullptr;
    }
    return utf8;
}
