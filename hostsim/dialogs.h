// The host's open and save dialogs, answered from the command line or
// asked on the terminal.
#ifndef HOSTSIM_DIALOGS_H
#define HOSTSIM_DIALOGS_H

#include <windows.h>

#include <string>

// A dialog's filter list (pairs of NUL-ended texts, then an empty one) as
// both tools show it: "Script Template (*.txt) = *.txt | AllFile (*.*) =
// *.*", each text made UTF-8 by shown; "(none)" for none. A list longer
// than 4096 characters is not one: it is read that far.
template <typename CHAR, typename SHOWN>
std::string filter_list_text(const CHAR *filter, SHOWN shown) {
    const size_t max_filter_list = 4096;
    if (!filter) return "(none)";
    std::string text;
    size_t i = 0;
    for (int part = 0; i < max_filter_list && filter[i]; ++part) {
        size_t length = 0;
        while (i + length < max_filter_list && filter[i + length]) ++length;
        text += (part % 2 == 0 ? (part == 0 ? "" : " | ") : " = ") +
                shown(std::basic_string<CHAR>(filter + i, length));
        i += length + 1;
    }
    return text;
}

// How a file dialog is answered.
enum DialogAnswerKind {
    DIALOG_ASK,     // asked on the terminal, or cancelled when there is none
    DIALOG_CANCEL,  // the user cancels
    DIALOG_PATH,    // the user picks host_path
};

struct DialogAnswer {
    DialogAnswerKind kind = DIALOG_ASK;
    std::string host_path;  // DIALOG_PATH: code page 932, the host's form
};

// A local path (UTF-8, relative to the current folder or absolute) as the
// host's dialogs return it: full, in code page 932, at most 1023 bytes.
// False with the reason.
bool host_path_of_local(const std::string &local, std::string *host_path, std::string *error);

// One dialog: shows it on stdout (title, filter list, proposed default),
// then answers it. On a pick, writes the path to name (1024 bytes) and its
// host form to *chosen and returns TRUE; FALSE when cancelled.
BOOL run_dialog(const char *title, const DialogAnswer &answer, bool can_ask, LPSTR name,
                LPCSTR filter, LPCSTR default_name, std::string *chosen);

#endif
