// The host's open and save dialogs, answered from the command line or
// asked on the terminal.
#ifndef HOSTSIM_DIALOGS_H
#define HOSTSIM_DIALOGS_H

#include <string>

#include "hostsim/host_services.h"

// A local path (UTF-8, relative to the current folder or absolute) as the
// host's dialogs return it: full, in code page 932, at most 1023 bytes.
// False with the reason.
bool host_path_of_local(const std::string &local, std::string *host_path, std::string *error);

// One dialog: shows it on stdout (title, filter list, proposed default),
// then answers it. On a pick, writes the path to name (1024 bytes) and its
// host form to *chosen and returns TRUE; FALSE when cancelled.
BOOL run_dialog(const char *title, const DIALOG_ANSWER &answer, bool can_ask, LPSTR name,
                LPCSTR filter, LPCSTR default_name, std::string *chosen);

#endif
