// File-system actions of tests that the C library cannot do with DOS
// paths in code page 932: folders, the current directory, hard links, and
// whether this process still holds a file open. Natively through the
// stand-in's path conversion, on Windows through the system itself.
#ifndef TESTS_SUPPORT_FILE_SYSTEM_H
#define TESTS_SUPPORT_FILE_SYSTEM_H

#include <string>

bool make_directory(const std::string &dos);
// The current directory as a DOS path, without a trailing backslash.
std::string current_directory(void);
bool set_current_directory(const std::string &dos);
// A second name, link, for the existing file target.
bool make_hard_link(const std::string &link, const std::string &target);
// True while some handle or stream of this process has the file open.
bool file_is_open(const std::string &dos);

#endif
