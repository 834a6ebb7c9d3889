// File identity through the handle information of Windows.
#include "common/file_identity.h"

bool identity_of_open_file(HANDLE file, FILE_IDENTITY *identity) {
    if (file == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info;
    bool known = GetFileInformationByHandle(file, &info) != 0;
    // The handle is closed whether or not the query worked, so the caller gives it up in every
    // case except INVALID_HANDLE_VALUE.
    CloseHandle(file);
    if (!known) return false;
    *identity = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
    return true;
}

bool get_file_identity(LPCSTR path, FILE_IDENTITY *identity) {
    HANDLE file =
        CreateFileA(path, IDENTITY_ACCESS, IDENTITY_SHARING, nullptr, OPEN_EXISTING, 0, nullptr);
    return identity_of_open_file(file, identity);
}

bool same_file_identity(const FILE_IDENTITY *a, const FILE_IDENTITY *b) {
    return a->volume_serial_number == b->volume_serial_number && a->index_high == b->index_high &&
           a->index_low == b->index_low;
}

bool names_file(LPCSTR path, const FILE_IDENTITY *identity) {
    FILE_IDENTITY other;
    // A path that cannot be opened gives false, so it never matches.
    return get_file_identity(path, &other) && same_file_identity(&other, identity);
}
