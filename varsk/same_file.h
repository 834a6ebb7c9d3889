// Whether two paths name one file as the file system sees it (hard links,
// different spellings, letter case where the file system ignores it).
#ifndef VARSK_SAME_FILE_H
#define VARSK_SAME_FILE_H

#include <windows.h>

// A file as the file system knows it, whatever name reached it.
struct FILE_IDENTITY {
    DWORD volume_serial_number;
    DWORD index_high;
    DWORD index_low;
};

// Fills identity for the existing file at path; false when it cannot be
// looked at (a path that names no file yet, for one).
bool get_file_identity(LPCSTR path, FILE_IDENTITY *identity);

// True when path names an existing file that is identity's file.
bool names_file(LPCSTR path, const FILE_IDENTITY *identity);

#endif
