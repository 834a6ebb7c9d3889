// File-system actions of tests that the C library cannot do with DOS
// paths in code page 932: folders, the current directory, hard links,
// whether this process still holds a file open, and a file that cannot be
// written. Natively through the stand-in's path conversion, on Windows
// through the system itself.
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
// Sets the C runtime's process-wide default file mode to binary, as a
// module loaded beside the plug-ins can; false where there is no such
// setting (natively). The text mode comes back with restore_text_mode.
bool set_binary_default_mode(void);
void restore_text_default_mode(void);

// While it lives, path() names a file that opens for writing but cannot
// take what is written, as a full disk: natively the device Z:\dev\full,
// which takes no byte; on Windows (where Wine writes to \dev\full without
// an error) a named pipe whose reading end goes away as soon as a writer
// has opened it. The pipe may take up to unwritable_file_takes bytes
// before its reader is gone; more always fail. Opening it to look at it,
// and then for writing, as the script exporter does, both succeed.
const size_t unwritable_file_takes = 4096;
class UnwritableFile {
public:
    UnwritableFile();
    ~UnwritableFile();
    UnwritableFile(const UnwritableFile &) = delete;
    UnwritableFile &operator=(const UnwritableFile &) = delete;
    const std::string &path() const { return path_; }

private:
    std::string path_;
    void *server_ = nullptr;  // Windows: the pipe's server thread
};

#endif
