// Reading the command line. Options may come before, between or after the
// two operands; "--" ends the options.
#include "hostsim/options.h"

#include <ctype.h>
#include <errno.h>
#include <stdlib.h>

namespace {

// Accepts "0x" or "0X" followed by hex digits, or plain decimal; "0x46C" and "1132" both give
// 1132. On any reject it returns false and leaves *number as it was.
bool parse_number(const std::string &text, unsigned long long max, unsigned long long *number) {
    bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const char *digits = text.c_str() + (hex ? 2 : 0);
    // strtoull would skip leading blanks and take a sign, so the first digit is checked here, and
    // empty text fails here. A bare "0x" is read as decimal and fails later at the x.
    if (!isxdigit((unsigned char)*digits)) return false;  // no sign, no blank
    char *end = nullptr;
    errno = 0;
    unsigned long long value = strtoull(digits, &end, hex ? 16 : 10);
    // errno catches values past unsigned long long, and *end catches trailing characters, such as
    // hex letters in a decimal number.
    if (errno || *end || value > max) return false;
    *number = value;
    return true;
}

}  // namespace

bool parse_command_line(const std::vector<std::string> &arguments,
                        const std::vector<ValueOption> &options, CommandLine *line,
                        std::string *error) {
    CommandLine read;
    std::vector<std::string> operands;
    // Every flag starts false so that the given-twice check below sees only this command line.
    for (const ValueOption &option : options) *option.given = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument == "--") {
            // Everything after "--" is an operand, even "-h" or text that starts with a dash.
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
        // Only a long option splits at "=". "--ini=" yields an empty value, which is refused below
        // for a text option.
        if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos) {
            name = argument.substr(0, equals);
            value = argument.substr(equals + 1);
            has_value = true;
        }
        const ValueOption *option = nullptr;
        for (const ValueOption &known : options)
            if (name == known.name) option = &known;
        if (!option) {
            *error = "unknown option " + name;
            return false;
        }
        if (!has_value) {
            if (i + 1 >= arguments.size()) {
                *error = name + " needs a value";
                return false;
            }
            // The next argument is taken whatever it looks like, so "--save -" gives the value
            // "-".
            value = arguments[++i];
        }
        if (*option->given) {
            *error = name + " is given twice";
            return false;
        }
        *option->given = true;
        if (option->number) {
            if (!parse_number(value, option->max, option->number)) {
                *error = name + " needs " + option->wanted + ", not \"" + value + "\"";
                return false;
            }
        } else if (value.empty()) {
            *error = name + " needs a value";
            return false;
        } else {
            *option->text = value;
        }
    }
    // With help, the operand count is not checked, and plugin and session stay empty.
    if (read.help) {
        *line = read;
        return true;
    }
    if (operands.size() != 2) {
        *error = operands.size() < 2 ? "needs a plug-in and a session file"
                                     : "too many operands: \"" + operands[2] + "\"";
        return false;
    }
    read.plugin = operands[0];
    read.session = operands[1];
    *line = read;
    return true;
}
