// Whether two paths name one file as the file system sees it (hard links,
// different spellings, letter case where the file system ignores it).
#ifndef VARSK_SAME_FILE_H
#define VARSK_SAME_FILE_H

#include <windows.h>

// True when both paths name existing files and those are one file: the
// same volume serial number and file index. A path that names no file yet
// is no other file.
bool is_same_file(LPCSTR path, LPCSTR other_path);

#endif
