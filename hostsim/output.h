// Everything hostsim and hostsim2 tell their user passes here: what the
// host did on stdout, complaints, prompts and boxes on stderr, UTF-8 in
// every lane.
#ifndef HOSTSIM_OUTPUT_H
#define HOSTSIM_OUTPUT_H

#include <string>

// The tool's name, which starts each complaint; its main.cpp defines it.
extern const char program_name[];

// A line of what the host did, on stdout.
void say(const std::string &line);

// A text of the plug-in's (code page 932) on stdout, each of its lines as
// a line, with an LF at the end.
void show_text(const std::string &cp932);

// The tool's name, ": " and a line of what went wrong, on stderr.
void complain(const std::string &line);

// Text on stderr as it is: a prompt, a box as it appears.
void tell(const std::string &text);

#endif
