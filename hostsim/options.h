// The command line both hosts take, hostsim and hostsim2:
//     TOOL [options] PLUGIN SESSION.json
// Each tool lists the options it knows in a table; the rules are the same
// for both: --name VALUE or --name=VALUE, each at most once, anywhere
// around the operands; -h or --help; "--" ends the options.
#ifndef HOSTSIM_OPTIONS_H
#define HOSTSIM_OPTIONS_H

#include <string>
#include <vector>

// An option that takes a value: a text, or a number.
struct ValueOption {
    const char *name;   // "--open"
    bool *given;        // set once the option is read
    std::string *text;  // a text, which must not be empty; null for a number
    // A number up to max: decimal (leading zeros and all) or hexadecimal
    // with 0x; no sign, no blank. wanted says what is wanted, in the
    // complaint about any other value.
    unsigned long long *number = nullptr;
    unsigned long long max = 0;
    const char *wanted = nullptr;
};

struct CommandLine {
    std::string plugin, session;  // local paths, UTF-8
    bool help = false;            // -h or --help: the operands may be missing
};

// False with a one-line reason for a command line that is not valid.
bool parse_command_line(const std::vector<std::string> &arguments,
                        const std::vector<ValueOption> &options, CommandLine *line,
                        std::string *error);

#endif
