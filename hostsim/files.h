// hostsim's own files (session, ini, clipboard copy, modules), named by
// UTF-8 paths in both lanes.
#ifndef HOSTSIM_FILES_H
#define HOSTSIM_FILES_H

#include <filesystem>
#include <string>

// The file system's path for a UTF-8 path (UTF-16 on Windows).
std::filesystem::path fs_path(const std::string &utf8);
std::string utf8_of(const std::filesystem::path &path);

// The whole file, bytes as they are. False with the system's reason.
bool read_whole_file(const std::string &path, std::string *bytes, std::string *error);

// Replaces the file with bytes: written beside it, then renamed over it, so
// that a failure leaves the old file whole.
bool replace_file(const std::string &path, const std::string &bytes, std::string *error);

// What tells whether a file was written: absent, or its size and time.
struct FileStamp {
    bool exists;
    uintmax_t size;
    std::filesystem::file_time_type time;
};

FileStamp file_stamp(const std::string &path);
bool same_stamp(const FileStamp &a, const FileStamp &b);

// Whether anything (a file, a folder) is there.
bool path_exists(const std::string &path);

// Removes the file if it is there.
void remove_file(const std::string &path);

// The path of name in the folder that holds file.
std::string path_beside(const std::string &file, const std::string &name);

#endif
