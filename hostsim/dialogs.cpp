// The file dialogs. A real dialog returns a full path; so does this one,
// whichever way it is answered.
#include "hostsim/dialogs.h"

#include <stdio.h>
#include <string.h>

#include <algorithm>

#include "hostsim/files.h"
#include "hostsim/output.h"
#include "hostsim/platform.h"
#include "hostsim/text_codec.h"

namespace {

// host_path_of_local refuses longer paths and run_dialog cuts to this length, so a path plus its
// NUL always fits the 1024 bytes of name.
const size_t max_host_path = 1023;  // the plug-in's buffer holds 1024

// A full path for the default name, as the dialog would return it.
std::string full_host_path(LPCSTR name) {
    char full[1024];
    LPSTR file_part = nullptr;
    // GetFullPathNameA returns the length without the NUL when the path fits, the size it would
    // need when the buffer is too small, and 0 on failure; so only 0 < n < 1024 means full holds
    // the whole path, and any other result falls back to the name as given.
    DWORD n = GetFullPathNameA(name, sizeof full, full, &file_part);
    return n > 0 && n < sizeof full ? std::string(full) : std::string(name);
}

// Asks on the terminal until the person picks a path or cancels.
BOOL ask(const char *title, LPCSTR default_name, std::string *chosen) {
    // An empty answer with no default, or a typed path that cannot be converted, is complained
    // about and asked again; only a pick, "-" or the end of input leaves the loop.
    for (;;) {
        tell(std::string(title) + " dialog: type a path, Enter for the default, - to cancel> ");
        std::string line;
        // The end of input counts as a cancel; the newline ends the prompt's line so later output
        // starts on its own line.
        if (!read_terminal_line(&line)) {
            tell("\n");
            return FALSE;
        }
        if (line == "-") return FALSE;
        if (line.empty()) {
            // A null or empty default cannot be taken.
            if (default_name && default_name[0]) {
                *chosen = full_host_path(default_name);
                return TRUE;
            }
            complain("there is no default to take");
            continue;
        }
        std::string error;
        // A typed path goes through the same conversion as a command-line answer, so it comes back
        // full and in code page 932.
        if (host_path_of_local(line, chosen, &error)) return TRUE;
        complain(line + ": " + error);
    }
}

}  // namespace

bool host_path_of_local(const std::string &local, std::string *host_path, std::string *error) {
    if (local.empty()) {
        *error = "an empty path";
        return false;
    }
    std::error_code code;
    // A relative path is resolved against the current folder, and lexically_normal drops "." and
    // ".." parts without touching the disk: "a/../b.txt" in C:\w becomes C:\w\b.txt.
    std::filesystem::path absolute = std::filesystem::absolute(fs_path(local), code);
    if (code) {
        *error = code.message();
        return false;
    }
    std::string host;
    if (!host_form_of_path(utf8_of(absolute.lexically_normal()), &host)) {
        *error = "the path cannot be written in code page 932";
        return false;
    }
    // The limit is checked after conversion because it counts the host's bytes: a character takes
    // one or two bytes in code page 932 but up to four in UTF-8.
    if (host.size() > max_host_path) {
        *error = "the path is " + std::to_string(host.size()) +
                 " bytes in code page 932; the host's dialogs return at most 1023";
        return false;
    }
    *host_path = host;
    return true;
}

BOOL run_dialog(const char *title, const DialogAnswer &answer, bool can_ask, LPSTR name,
                LPCSTR filter, LPCSTR default_name, std::string *chosen) {
    say(std::string(title) + " dialog: " + filter_list_text(filter, display_text));
    say("  default: \"" + display_text(default_name ? default_name : "") + "\"");
    std::string path;
    BOOL picked = FALSE;
    // DIALOG_CANCEL and DIALOG_ASK without a terminal both leave picked FALSE; only the second
    // complains, because a cancel was not asked for.
    if (answer.kind == DIALOG_PATH) {
        path = answer.host_path;
        picked = TRUE;
    } else if (answer.kind == DIALOG_ASK && can_ask) {
        picked = ask(title, default_name, &path);
    } else if (answer.kind == DIALOG_ASK) {
        complain(std::string(title) + " dialog cancelled: no --" + title +
                 " answer and no terminal to ask on");
    }
    // A null name counts as cancelled even after a pick, so nothing is written.
    if (!picked || !name) {
        say("  cancelled");
        return FALSE;
    }
    path.resize(std::min(path.size(), max_host_path));
    // Copies size + 1 bytes so the NUL comes along.
    memcpy(name, path.c_str(), path.size() + 1);
    *chosen = path;
    say("  chosen: \"" + display_text(path) + "\"");
    return TRUE;
}
