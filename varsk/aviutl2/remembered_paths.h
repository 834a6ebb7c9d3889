// varsk.aux2's two remembered paths, the template and the script of the
// last complete export, kept in a UTF-8 text file named after the plug-in
// in the host's data folder:
//
//     input_file=C:\templates\avisynth.txt
//     output_file=D:\enc\ep01.avs
//
// (the same keys as the 1.x host's ini strings; written with CR LF line ends,
// read with either line end and past a byte order mark).
#ifndef VARSK_AVIUTL2_REMEMBERED_PATHS_H
#define VARSK_AVIUTL2_REMEMBERED_PATHS_H

#include <windows.h>

// Characters of a remembered path, terminator included.
#define REMEMBERED_PATH_CHARS 1024

struct REMEMBERED_PATHS {
    wchar_t input_file[REMEMBERED_PATH_CHARS];   // last template; empty for none
    wchar_t output_file[REMEMBERED_PATH_CHARS];  // last script; empty for none
};

// Characters of the longest data folder kept, terminator included.
#define DATA_FOLDER_CHARS 32768

// Keeps a copy of the host's data folder (CONFIG_HANDLE::app_data_path):
// how long the host keeps its text is not said. Null, or a folder too long
// to keep, leaves it unknown.
void keep_data_folder(LPCWSTR folder);

// The file in the data folder: folder\varsk.ini, in a block of the heap
// the caller frees. Null when the folder is unknown (the host never told
// it) or there is no memory.
wchar_t *remembered_paths_file(void);

// Reads the file; a missing or unreadable file, and any line it cannot
// use, leave those paths empty.
void load_remembered_paths(LPCWSTR file, REMEMBERED_PATHS *paths);

// Replaces the file with paths: written beside it, then moved over it, so
// that a failure leaves the old one whole. False when that failed.
bool save_remembered_paths(LPCWSTR file, const REMEMBERED_PATHS *paths);

#endif
