/*
 * Sends everything the tool prints to stdout or stderr through write_text. say and complain always
 * end with a newline, show_text adds one only to nonempty text that lacks it, and tell adds none.
 */
#include "hostsim/output.h"

#include <stdio.h>

#include "hostsim/platform.h"
#include "hostsim/text_codec.h"

void say(const std::string &line) { write_text(stdout, line + "\n"); }

void show_text(const std::string &cp932) {
    std::string shown = display_text(cp932);
    if (!shown.empty() && shown.back() != '\n') shown += '\n';
    write_text(stdout, shown);
}

void complain(const std::string &line) {
    write_text(stderr, std::string(program_name) + ": " + line + "\n");
}

void tell(const std::string &text) { write_text(stderr, text); }
