// Reading the command line. Options may come before, between or after the
// two operands; "--" ends the options.
#include "hostsim/options.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>

const char hostsim_usage[] =
    "usage: hostsim [--open PATH|-] [--save PATH|-] [--ini FILE] [--clipboard FILE] "
    "[--message N] PLUGIN SESSION.json";

namespace {

// Decimal (1132, leading zeros and all) or hexadecimal with 0x (0x46C).
bool parse_message(const std::string &text, unsigned *message) {
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char *digits = text.c_str() + (hex ? 2 : 0);
    if (!isxdigit((unsigned char)*digits)) return false;  // no sign, no blank
    char *end = nullptr;
    errno = 0;
    unsigned long long value = strtoull(digits, &end, hex ? 16 : 10);
    if (errno || *end || value > 0xFFFFFFFFull) return false;
    *message = (unsigned)value;
    return true;
}

}  // namespace

bool parse_options(const std::vector<std::string> &arguments, HostsimOptions *options,
                   std::string *error) {
    HostsimOptions read;
    std::vector<std::string> operands;
    bool seen_message = false, seen_ini = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (argument == "--") {
            operands.insert(operands.end(), arguments.begin() + (long)i + 1, arguments.end());
            break;
        }
        if (argument == "-h" || argument == "--help") {
            read.help = true;
            continue;
        }
        if (argument.size() < 2 || argument[0] != '-' || argument == "-") {
            operands.push_back(argument);
            continue;
        }
        // --name VALUE or --name=VALUE
        std::string name = argument, value;
        bool has_value = false;
        size_t equals = argument.find('=');
        if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            has_value = true;
        }
        struct {
            const char *name;
            bool *seen;
            std::string *value;
        } takes_value[] = {{"--open", &read.has_open, &read.open},
                           {"--save", &read.has_save, &read.save},
                           {"--ini", &seen_ini, &read.ini},
                           {"--clipboard", &read.has_clipboard, &read.clipboard},
                           {"--message", &seen_message, nullptr}};
        bool known = false;
        for (auto &option : takes_value) {
            if (name != option.name) continue;
            known = true;
            if (!has_value) {
                if (i + 1 >= arguments.size()) {
                    *error = name + " needs a value";
                    return false;
                }
                value = arguments[++i];
            }
            if (*option.seen) {
                *error = name + " is given twice";
                return false;
            }
            *option.seen = true;
            if (option.value) {
                if (value.empty()) {
                    *error = name + " needs a value";
                    return false;
                }
                *option.value = value;
            } else if (!parse_message(value, &read.message)) {
                *error =
                    "--message needs a message number from 0 to 4294967295, not \"" + value + "\"";
                return false;
            }
        }
        if (!known) {
            *error = "unknown option " + name;
            return false;
        }
    }
    if (read.help) {
        *options = read;
        return true;
    }
    if (operands.size() != 2) {
        *error = operands.size() < 2 ? "needs a plug-in and a session file"
                                     : "too many operands: \"" + operands[2] + "\"";
        return false;
    }
    read.plugin = operands[0];
    read.session = operands[1];
    *options = read;
    return true;
}
