// File identity by wide name.
#include "common/aviutl2/file_identity_wide.h"

bool get_file_identity_wide(LPCWSTR name, FILE_IDENTITY *identity) {
    HANDLE file =
        CreateFileW(name, IDENTITY_ACCESS, IDENTITY_SHARING, nullptr, OPEN_EXISTING, 0, nullptr);
    // The handle, INVALID_HANDLE_VALUE when CreateFileW fails, goes unchecked to
    // identity_of_open_file, whose answer is returned.
    return identity_of_open_file(file, identity);
}
