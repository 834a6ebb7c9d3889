// Everything hostsim tells its user passes here: what the host did on
// stdout, complaints and prompts on stderr, UTF-8 in both lanes.
#ifndef HOSTSIM_OUTPUT_H
#define HOSTSIM_OUTPUT_H

#include <string>

// A line of what the host did, on stdout.
void say(const std::string &line);

// A text of the plug-in's (code page 932) on stdout, each of its lines as
// a line, with an LF at the end.
void show_text(const std::string &cp932);

// "hostsim: " and a line of what went wrong, on stderr.
void complain(const std::string &line);

// Text on stderr as it is: a prompt, a box as it appears.
void tell(const std::string &text);

#endif
