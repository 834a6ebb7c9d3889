// Texts between the AviUtl2 host and the ANSI code page.
#include "common/aviutl2/code_page.h"

#include <stdlib.h>

bool ansi_of_wide(LPCWSTR wide, char *ansi, int ansi_bytes) {
    ansi[0] = '\0';
    BOOL used_default = FALSE;
    // No best fit: a character the code page lacks must not turn into a
    // look-alike that names another file.
    int n = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide, -1, ansi, ansi_bytes, nullptr,
                                &used_default);
    if (n <= 0 || used_default) {
        ansi[0] = '\0';
        return false;
    }
    // The way back must give the same text: a code page may still map a
    // character it lacks without calling it a default.
    wchar_t back[1024];
    int m = MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi, -1, back, 1024);
    if (m <= 0 || lstrcmpW(back, wide) != 0) {
        ansi[0] = '\0';
        return false;
    }
    return true;
}

bool wide_of_ansi(LPCSTR ansi, wchar_t *wide, int wide_chars) {
    wide[0] = L'\0';
    if (MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, ansi, -1, wide, wide_chars) > 0)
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
