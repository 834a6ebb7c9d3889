// Windows lane: the system's own calls. An open file is one that cannot
// be opened without sharing.
#include <windows.h>

#include "tests/support/file_system.h"

bool make_directory(const std::string &dos) { return CreateDirectoryA(dos.c_str(), nullptr) != 0; }

std::string current_directory(void) {
    char dir[MAX_PATH * 4];
    DWORD n = GetCurrentDirectoryA(sizeof dir, dir);
    return n > 0 && n < sizeof dir ? std::string(dir, n) : std::string();
}

bool set_current_directory(const std::string &dos) { return SetCurrentDirectoryA(dos.c_str()) != 0; }

bool make_hard_link(const std::string &link, const std::string &target) {
    return CreateHardLinkA(link.c_str(), target.c_str(), nullptr) != 0;
}

bool file_is_open(const std::string &dos) {
    HANDLE file = CreateFileA(dos.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}
