// hostsim's own files through std::filesystem and iostreams, which take
// UTF-16 paths on Windows and bytes on Linux.
#include "hostsim/files.h"

#include <string.h>

#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

// Going through u8string makes the bytes read as UTF-8 on both platforms; on Windows a plain
// std::string would be read in the narrow code page instead.
fs::path fs_path(const std::string &utf8) {
    return fs::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8_of(const fs::path &path) {
    std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

static std::string reason(int error_number) { return strerror(error_number); }

bool read_whole_file(const std::string &path, std::string *bytes, std::string *error) {
    std::error_code code;
    // A folder is caught first so it is reported as such, not through whatever opening or reading
    // it would give.
    if (fs::is_directory(fs_path(path), code)) {
        *error = "is a folder";
        return false;
    }
    // errno is cleared so that a value left by an earlier call is not reported; streams need not
    // set it, hence the fallback text.
    errno = 0;
    std::ifstream in(fs_path(path), std::ios::binary);
    if (!in) {
        *error = errno ? reason(errno) : "cannot be opened";
        return false;
    }
    std::ostringstream content;
    // Streaming rdbuf copies every byte, and binary mode keeps CR LF pairs as they are.
    content << in.rdbuf();
    if (in.bad()) {
        *error = "cannot be read";
        return false;
    }
    *bytes = content.str();
    return true;
}

bool replace_file(const std::string &path, const std::string &bytes, std::string *error) {
    fs::path target = fs_path(path);
    fs::path temporary = target;
    // The temporary file sits in the target's folder, so the rename stays on one file system; a
    // ".new" left by an earlier run is truncated.
    temporary += ".new";
    {
        errno = 0;
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            *error = errno ? reason(errno) : "cannot be created";
            return false;
        }
        out.write(bytes.data(), (std::streamsize)bytes.size());
        // close flushes the buffer, so a write error may only show after it; the check has to
        // follow close.
        out.close();
        if (!out) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            *error = "cannot be written";
            return false;
        }
    }
    std::error_code code;
    fs::rename(temporary, target, code);
    if (code) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        *error = code.message();
        return false;
    }
    return true;
}

FileStamp file_stamp(const std::string &path) {
    FileStamp stamp = {};
    std::error_code code;
    fs::path p = fs_path(path);
    // Anything but a regular file, a missing one included, gives a stamp with exists false and
    // zero size and time.
    if (!fs::is_regular_file(p, code)) return stamp;
    stamp.size = fs::file_size(p, code);
    if (code) return stamp;
    stamp.time = fs::last_write_time(p, code);
    if (code) return stamp;
    // exists is set last, so a stamp whose size or time could not be read counts as absent.
    stamp.exists = true;
    return stamp;
}

bool same_stamp(const FileStamp &a, const FileStamp &b) {
    if (a.exists != b.exists) return false;
    // Two absent stamps match whatever else they hold; two present ones need equal size and time.
    return !a.exists || (a.size == b.size && a.time == b.time);
}

bool path_exists(const std::string &path) {
    std::error_code code;
    return fs::exists(fs_path(path), code);
}

void remove_file(const std::string &path) {
    std::error_code ignored;
    fs::remove(fs_path(path), ignored);
}

// For file "a/b/session.txt" and name "x.ini" this gives "a/b/x.ini"; a file with no folder gives
// the name alone.
std::string path_beside(const std::string &file, const std::string &name) {
    return utf8_of(fs_path(file).parent_path() / fs_path(name));
}
