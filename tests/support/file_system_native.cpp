// Native lane: DOS paths through the stand-in's conversion, open files
// from /proc/self/fd.
#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <standin.h>

#include "tests/support/file_system.h"

// The Linux path of a DOS path; "" when it has none.
static std::string unix_path(const std::string &dos) {
    char out[4096];
    return standin_dos_to_unix_path(dos.c_str(), out, sizeof out) < 0 ? "" : out;
}

bool make_directory(const std::string &dos) { return mkdir(unix_path(dos).c_str(), 0777) == 0; }

std::string current_directory(void) {
    char unix_dir[4096], dos[4096];
    if (!getcwd(unix_dir, sizeof unix_dir) ||
        standin_unix_to_dos_path(unix_dir, dos, sizeof dos) < 0)
        return "";
    return dos;
}

bool set_current_directory(const std::string &dos) { return chdir(unix_path(dos).c_str()) == 0; }

bool make_hard_link(const std::string &link, const std::string &target) {
    return ::link(unix_path(target).c_str(), unix_path(link).c_str()) == 0;
}

bool file_is_open(const std::string &dos) {
    char wanted[PATH_MAX];
    if (!realpath(unix_path(dos).c_str(), wanted)) return false;
    DIR *fds = opendir("/proc/self/fd");
    if (!fds) return false;
    bool open = false;
    while (struct dirent *entry = readdir(fds)) {
        std::string link = std::string("/proc/self/fd/") + entry->d_name;
        char target[PATH_MAX];
        ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
        if (n <= 0) continue;
        target[n] = '\0';
        if (std::string(target) == wanted) open = true;
    }
    closedir(fds);
    return open;
}

// The stand-in's fopen knows no default mode: a mode without "b" is text.
bool set_binary_default_mode(void) { return false; }
void restore_text_default_mode(void) {}

UnwritableFile::UnwritableFile() : path_("Z:\\dev\\full") {}

UnwritableFile::~UnwritableFile() {}
