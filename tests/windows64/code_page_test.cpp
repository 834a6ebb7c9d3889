// Paths into the system's code page under Windows' own rules for each code
// page. Wine lets WideCharToMultiByte take flags that Windows refuses for
// UTF-8, so the conversion is run through a stand-in that refuses them.
#include <gtest/gtest.h>

#include <string>

#include "common/aviutl2/code_page.h"

namespace {

int strict_calls;

// WideCharToMultiByte as documented: for UTF-8 and GB18030 any flag but
// WC_ERR_INVALID_CHARS fails with ERROR_INVALID_FLAGS, and a default
// character or used-default pointer with ERROR_INVALID_PARAMETER.
int WINAPI strict_wide_to_multi_byte(UINT code_page, DWORD flags, LPCWCH wide, int chars,
                                     LPSTR out, int bytes, LPCCH default_char, LPBOOL used) {
    ++strict_calls;
    if (code_page == CP_UTF8 || code_page == 54936) {
        if (flags & ~(DWORD)WC_ERR_INVALID_CHARS) {
            SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
        if (default_char || used) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
    }
    return WideCharToMultiByte(code_page, flags, wide, chars, out, bytes, default_char, used);
}

struct ConversionCase {
    const char *name;
    UINT code_page;
    std::wstring wide;
    ANSI_RESULT result;
    std::string bytes;  // when ANSI_OK
};

TEST(CodePage, PathsConvertUnderWindowsRulesForEachCodePage) {
    const std::wstring recording = L"C:\\cap\\録画表.ts";
    const ConversionCase cases[] = {
        {"UTF-8 system", CP_UTF8, recording, ANSI_OK,
         "C:\\cap\\\xE9\x8C\xB2\xE7\x94\xBB\xE8\xA1\xA8.ts"},
        {"UTF-8, a lone surrogate", CP_UTF8, L"C:\\a\xD800.ts", ANSI_NOT_IN_CODE_PAGE, ""},
        {"UTF-8, 1200 bytes", CP_UTF8, std::wstring(400, L'録'), ANSI_TOO_LONG, ""},
        {"932, a 0x5C trail byte", 932, recording, ANSI_OK,
         "C:\\cap\\\x98\x5E\x89\xE6\x95\x5C.ts"},
        {"932, no best fit for é", 932, L"C:\\café.ts", ANSI_NOT_IN_CODE_PAGE, ""},
        {"932, 1023 bytes fit", 932, std::wstring(1023, L'a'), ANSI_OK, std::string(1023, 'a')},
        {"932, 1024 bytes do not", 932, std::wstring(1024, L'a'), ANSI_TOO_LONG, ""},
        {"932, too long and not in it", 932, std::wstring(1024, L'é'), ANSI_NOT_IN_CODE_PAGE,
         ""},
    };
    for (const ConversionCase &c : cases) {
        strict_calls = 0;
        char ansi[1024] = "left over";
        ANSI_RESULT got = ansi_of_wide_in(c.code_page, strict_wide_to_multi_byte, c.wide.c_str(),
                                          ansi, (int)sizeof ansi);
        EXPECT_EQ(c.result, got) << c.name;
        EXPECT_EQ(c.bytes, std::string(ansi)) << c.name;
        EXPECT_LT(0, strict_calls) << c.name << ": the conversion went around the stand-in";
    }
}

}  // namespace
