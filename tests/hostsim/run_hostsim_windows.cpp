// Windows lane: CreateProcessW, outputs into files of the folder. Under Wine
// the child runs in the same Wine session as the test.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/hostsim/run_hostsim.h"
#include "tests/support/test_files.h"

namespace {

std::wstring wide_of(UINT code_page, const std::string &text) {
    int n = MultiByteToWideChar(code_page, 0, text.data(), (int)text.size(), nullptr, 0);
    std::wstring wide((size_t)n, L'\0');
    // The first call, with no buffer, measures the length and the second fills it. A failed or
    // empty conversion returns 0, which gives an empty string.
    if (n > 0) MultiByteToWideChar(code_page, 0, text.data(), (int)text.size(), &wide[0], n);
    return wide;
}

// One argument as CommandLineToArgvW reads it back.
std::wstring quoted_argument(const std::wstring &argument) {
    // Unquoted only when non-empty and free of blanks and quotes, so an empty argument still
    // becomes "". Backslashes are held back: before a quote they are doubled plus one to escape
    // it, and before other characters they are kept as they are.
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring out = L"\"";
    size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        out.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        out += c;
    }
    out.append(backslashes * 2, L'\\');
    return out + L"\"";
}

HANDLE inheritable_file(const std::wstring &path, bool write) {
    // The handle is inheritable, so the child receives it through CreateProcessW's bInheritHandles
    // of TRUE. Shared read and write let the test read the files, and CREATE_ALWAYS empties any
    // earlier output.
    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    return CreateFileW(path.c_str(), write ? GENERIC_WRITE : GENERIC_READ,
                       FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                       write ? CREATE_ALWAYS : OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

}  // namespace

std::string path_argument(const std::string &dos) {
    // Decodes with the ANSI code page, then re-encodes as UTF-8, using the same measure-then-fill
    // pattern as wide_of.
    std::wstring wide = wide_of(CP_ACP, dos);
    int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr,
                                nullptr);
    std::string utf8((size_t)n, '\0');
    if (n > 0)
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &utf8[0], n, nullptr,
                            nullptr);
    return utf8;
}

// On Windows hostsim takes the DOS path itself, so its shown form is the same UTF-8 text.
std::string shown_path(const std::string &dos) { return path_argument(dos); }

HostsimResult run_hostsim(const std::string &folder, const std::vector<std::string> &arguments) {
    return run_program(dos_path(HOSTSIM_DIR "/hostsim.exe"), folder, arguments);
}

HostsimResult run_program(const std::string &program_dos, const std::string &folder,
                           const std::vector<std::string> &arguments) {
    HostsimResult result = {-1, "", ""};
    std::wstring program = wide_of(CP_ACP, program_dos);
    // The program name is also passed as lpApplicationName, so this quoted copy only becomes the
    // child's first argument.
    std::wstring command = quoted_argument(program);
    for (const std::string &argument : arguments)
        command += L" " + quoted_argument(wide_of(CP_UTF8, argument));
    std::wstring wide_folder = wide_of(CP_ACP, folder);
    HANDLE in = inheritable_file(L"NUL", false);
    HANDLE out = inheritable_file(wide_folder + L"hostsim.out", true);
    HANDLE err = inheritable_file(wide_folder + L"hostsim.err", true);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = in;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process = {};
    // The process starts only when all three handles opened. The command line goes in as a
    // writable buffer because CreateProcessW may modify it.
    BOOL started = in != INVALID_HANDLE_VALUE && out != INVALID_HANDLE_VALUE &&
                   err != INVALID_HANDLE_VALUE &&
                   CreateProcessW(program.c_str(), &command[0], nullptr, nullptr, TRUE, 0, nullptr,
                                  wide_folder.c_str(), &startup, &process);
    // The parent's copies are closed whether or not the start worked, so the child holds the only
    // handles to its output files.
    for (HANDLE h : {in, out, err})
        if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
    if (!started) return result;
    if (WaitForSingleObject(process.hProcess, hostsim_patience_seconds * 1000) == WAIT_OBJECT_0) {
        DWORD code = 0;
        if (GetExitCodeProcess(process.hProcess, &code)) result.status = (int)code;
    } else {
        // A process still running at the deadline is ended with code 1 and waited for again, so
        // its handles are released before the files are read. Its status stays -1.
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, hostsim_patience_seconds * 1000);
        ADD_FAILURE() << program_dos << " did not end within " << hostsim_patience_seconds
                      << " s and was killed";
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    // Output is read even after a kill, and folder must end in a separator.
    result.out = read_file(folder + "hostsim.out");
    result.err = read_file(folder + "hostsim.err");
    return result;
}
