// File identity through the handle information of Windows.
#include "varsk/same_file.h"

// Identity of the file at path; false when it cannot be opened to look.
static bool file_identity(LPCSTR path, BY_HANDLE_FILE_INFORMATION *info) {
    // Attributes only, sharing everything: an open template stays readable
    // and nothing is created.
    HANDLE file = CreateFileA(path, FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    bool known = GetFileInformationByHandle(file, info) != 0;
    CloseHandle(file);
    return known;
}

bool is_same_file(LPCSTR path, LPCSTR other_path) {
    BY_HANDLE_FILE_INFORMATION first, second;
    if (!file_identity(path, &first) || !file_identity(other_path, &second)) return false;
    return first.dwVolumeSerialNumber == second.dwVolumeSerialNumber &&
           first.nFileIndexHigh == second.nFileIndexHigh &&
           first.nFileIndexLow == second.nFileIndexLow;
}
