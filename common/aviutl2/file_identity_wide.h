// File identity (common/file_identity.h) for the wide names the AviUtl2
// host and Windows' dialogs give.
#ifndef COMMON_AVIUTL2_FILE_IDENTITY_WIDE_H
#define COMMON_AVIUTL2_FILE_IDENTITY_WIDE_H

#include <windows.h>

#include "common/file_identity.h"

// Fills identity for the existing file name names; false when it cannot
// be looked at.
bool get_file_identity_wide(LPCWSTR name, FILE_IDENTITY *identity);

#endif
