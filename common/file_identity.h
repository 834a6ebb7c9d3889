// Whether two paths name one file as the file system sees it (hard links,
// different spellings, letter case where the file system ignores it).
#ifndef COMMON_FILE_IDENTITY_H
#define COMMON_FILE_IDENTITY_H

#include <windows.h>

// A file as the file system knows it, whatever name reached it.
struct FILE_IDENTITY {
    DWORD volume_serial_number;
    DWORD index_high;
    DWORD index_low;
};

// How a file is opened only to learn its identity (CreateFileA or
// CreateFileW): attributes only, sharing everything, so that an open
// template stays readable and nothing is created.
#define IDENTITY_ACCESS FILE_READ_ATTRIBUTES
#define IDENTITY_SHARING (FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE)

// Fills identity from file, opened as above (INVALID_HANDLE_VALUE when
// that failed), and closes it; false when the system cannot tell.
bool identity_of_open_file(HANDLE file, FILE_IDENTITY *identity);

// Fills identity for the existing file at path (code page 932); false
// when it cannot be looked at (a path that names no file yet, for one).
bool get_file_identity(LPCSTR path, FILE_IDENTITY *identity);

bool same_file_identity(const FILE_IDENTITY *a, const FILE_IDENTITY *b);

// True when path names an existing file that is identity's file.
bool names_file(LPCSTR path, const FILE_IDENTITY *identity);

#endif
