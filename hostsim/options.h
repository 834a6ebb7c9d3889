// hostsim's command line:
//     hostsim [options] PLUGIN SESSION.json
#ifndef HOSTSIM_OPTIONS_H
#define HOSTSIM_OPTIONS_H

#include <string>
#include <vector>

struct HostsimOptions {
    std::string plugin, session;  // local paths, UTF-8
    bool has_open = false, has_save = false;
    std::string open, save;  // local paths; "-" cancels the dialog
    std::string ini = "hostsim.ini";
    bool has_clipboard = false;
    std::string clipboard;    // where the clipboard text goes
    unsigned message = 1132;  // WM_FILTER_EXPORT
    bool help = false;
};

extern const char hostsim_usage[];

// False with a one-line reason for a command line that is not valid.
bool parse_options(const std::vector<std::string> &arguments, HostsimOptions *options,
                   std::string *error);

#endif
