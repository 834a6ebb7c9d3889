// Windows lane (run under Wine with the ANSI code page 932): arguments come
// as UTF-16 and are made UTF-8; the plug-in gets code page 932.
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>
#include <stdio.h>

#include "hostsim/files.h"
#include "hostsim/platform.h"
#include "hostsim/text_codec.h"

std::vector<std::string> command_line_arguments(int, char **) {
    std::vector<std::string> arguments;
    int count = 0;
    // The arguments are read again from the UTF-16 command line rather than from argv, whose
    // narrow strings would have gone through the ANSI code page; element 0, the program, is
    // skipped.
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // If the command line cannot be split, the list is empty, as with no arguments.
    if (!wide) return arguments;
    for (int i = 1; i < count; ++i) arguments.push_back(utf8_of_wide(wide[i]));
    LocalFree(wide);
    return arguments;
}

void prepare_standard_streams(void) {
    // Binary mode keeps the C runtime from turning each "\n" into "\r\n" when output goes to a
    // file or pipe.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
}

void write_text(FILE *stream, const std::string &utf8) {
    // Bytes that stdio still holds are sent first, so they come out ahead of a direct console
    // write.
    fflush(stream);
    HANDLE handle = GetStdHandle(stream == stderr ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    // GetConsoleMode fails for a file or pipe; the UTF-8 bytes then go out unchanged.
    if (!GetConsoleMode(handle, &mode)) {
        fwrite(utf8.data(), 1, utf8.size(), stream);
        fflush(stream);
        return;
    }
    std::wstring wide = wide_of_utf8(utf8);
    if (wide.empty()) return;
    DWORD written = 0;
    // WriteConsoleW takes UTF-16, so the console shows the characters whatever its code page; an
    // empty conversion writes nothing.
    WriteConsoleW(handle, wide.data(), (DWORD)wide.size(), &written, nullptr);
}

// A console, not just a character device: NUL is one too.
bool standard_input_is_terminal(void) {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

// Read as UTF-16, so that what is typed does not pass through the console's
// code page.
bool read_terminal_line(std::string *line) {
    std::wstring wide;
    for (;;) {
        wchar_t c = 0;
        DWORD read = 0;
        // One UTF-16 unit per read; a failed or empty read ends the current line, or, with nothing
        // gathered yet, the input.
        if (!ReadConsoleW(GetStdHandle(STD_INPUT_HANDLE), &c, 1, &read, nullptr) || read == 0) {
            if (wide.empty()) return false;
            break;
        }
        if (c == L'\n') break;
        // Ctrl-Z ends the input only at the start of a line; later in a line it is kept as a
        // character.
        if (c == 26 && wide.empty()) return false;  // Ctrl-Z: the end of the input
        // Carriage returns are dropped wherever they stand.
        if (c != L'\r') wide += c;
    }
    *line = utf8_of_wide(wide.c_str());
    return true;
}

HWND create_host_window(void) {
    // WS_OVERLAPPEDWINDOW lacks WS_VISIBLE, so the window exists without being shown.
    return CreateWindowExA(0, "STATIC", "hostsim", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200, nullptr,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

void destroy_host_window(HWND window) {
    // A null handle from a failed create is skipped.
    if (window) DestroyWindow(window);
}

HMODULE load_module(const std::string &path, std::string *error) {
    HMODULE module = LoadLibraryW(fs_path(path).c_str());
    if (!module) {
        char reason[512] = "";
        DWORD code = GetLastError();
        // With no system text for the code, the reason becomes "error" and the number.
        if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                            code, 0, reason, sizeof reason, nullptr))
            snprintf(reason, sizeof reason, "error %lu", (unsigned long)code);
        std::string text = display_text(reason);
        // System messages end with a line break; trailing CR, LF and blanks are trimmed so the
        // reason fits on one line.
        while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
            text.pop_back();
        *error = text;
    }
    return module;
}

std::string executable_path(void) {
    wchar_t path[32768];
    DWORD n = GetModuleFileNameW(nullptr, path, 32768);
    // An n of 32768 means the path was cut short; that case and failure both give the fixed name.
    if (n == 0 || n >= 32768) return "hostsim.exe";
    return utf8_of_wide(path);
}

bool host_form_of_path(const std::string &absolute, std::string *host) {
    // Code page 932 is the form the plug-in reads; false when a character has no exact equivalent
    // in it.
    return utf8_to_cp932(absolute, host);
}

bool local_form_of_path(const std::string &host, std::string *local) {
    return cp932_to_utf8(host, local);
}
