// Native lane: Linux underneath the stand-in. Arguments and terminal are
// UTF-8; the plug-in sees drive Z: as the root.
#include <dlfcn.h>
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <standin.h>

#include <iostream>

#include "hostsim/platform.h"

std::vector<std::string> command_line_arguments(int argc, char **argv) {
    // argv[0], the program's own path, is left out, so the first element is the first user
    // argument; with argc 1 the vector is empty.
    return std::vector<std::string>(argv + 1, argv + argc);
}

void prepare_standard_streams(void) {}

void write_text(FILE *stream, const std::string &utf8) {
    fwrite(utf8.data(), 1, utf8.size(), stream);
    // Flushed at once so the text is not held in the stream's buffer behind later output.
    fflush(stream);
}

bool standard_input_is_terminal(void) { return isatty(0) != 0; }

bool read_terminal_line(std::string *line) {
    if (!std::getline(std::cin, *line)) return false;
    // A line ended by CR LF comes back without the CR, the same as an LF ending; a last line with
    // no ending still counts as a line.
    if (!line->empty() && line->back() == '\r') line->pop_back();
    return true;
}

static int host_window;  // its address is the window handle

// Every call returns the same handle, the address of host_window, so destroy_host_window has
// nothing to free.
HWND create_host_window(void) { return (HWND)&host_window; }

void destroy_host_window(HWND) {}

HMODULE load_module(const std::string &path, std::string *error) {
    std::string host;
    char absolute[PATH_MAX];
    // realpath fails when the file does not exist or a folder on the way cannot be searched; errno
    // then gives the reason text.
    if (!realpath(path.c_str(), absolute)) {
        *error = strerror(errno);
        return nullptr;
    }
    if (!host_form_of_path(absolute, &host)) {
        *error = "its path cannot be written in code page 932";
        return nullptr;
    }
    // Clearing dlerror first makes the message read after a failed LoadLibraryA belong to this
    // load, not an earlier one; with no message, a generic reason is used.
    dlerror();
    HMODULE module = LoadLibraryA(host.c_str());
    if (!module) {
        const char *reason = dlerror();
        *error = reason ? reason : "cannot be loaded";
    }
    return module;
}

std::string executable_path(void) {
    char path[PATH_MAX];
    // readlink writes no NUL, so the returned length builds the string; on failure a fixed name is
    // returned instead.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n < 0) return "hostsim";
    return std::string(path, (size_t)n);
}

bool host_form_of_path(const std::string &absolute, std::string *host) {
    // For example, "/a" (2 bytes) gives a 7-byte buffer; a negative result from the conversion
    // refuses the path.
    std::vector<char> out(absolute.size() * 2 + 3);  // "Z:" and the NUL
    if (standin_unix_to_dos_path(absolute.c_str(), out.data(), out.size()) < 0) return false;
    *host = out.data();
    return true;
}

bool local_form_of_path(const std::string &host, std::string *local) {
    std::vector<char> out(host.size() * 3 + 1);
    if (standin_dos_to_unix_path(host.c_str(), out.data(), out.size()) < 0) return false;
    *local = out.data();
    // Success also needs an absolute result: an empty path or one not starting with '/' gives
    // false even when the conversion worked.
    return !local->empty() && (*local)[0] == '/';
}
