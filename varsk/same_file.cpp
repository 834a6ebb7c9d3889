// File identity through the handle information of Windows.
#include "varsk/same_file.h"

bool get_file_identity(LPCSTR path, FILE_IDENTITY *identity) {
    // Attributes only, sharing everything: an open template stays readable
    // and nothing is created.
    HANDLE file = CreateFileA(path, FILE_READ_ATTRIBUTES,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                              OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) return false;
    *identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return true;
}

bool names_file(LPCSTR path, const FILE_IDENTITY *identity) {
    FILE_IDENTITY other;
    if (!get_file_identity(path, &other)) return false;
    return other.volume_serial_number == identity->volume_serial_number &&
           other.index_high == identity->index_high && other.index_low == identity->index_low;
}
