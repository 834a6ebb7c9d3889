// What differs between the two lanes, each in its own file
// (platform_native.cpp, platform_windows.cpp): the command line, the
// standard streams, the host window, loading modules and the host's form
// of a path.
#ifndef HOSTSIM_PLATFORM_H
#define HOSTSIM_PLATFORM_H

#include <stdio.h>
#include <windows.h>

#include <string>
#include <vector>

// The command line's arguments, program name apart, in UTF-8.
std::vector<std::string> command_line_arguments(int argc, char **argv);

// Readies stdout and stderr for hostsim's UTF-8 lines: binary, so that
// both lanes write the same bytes.
void prepare_standard_streams(void);

// Writes UTF-8 text to stdout or stderr and flushes it (for output.cpp,
// through which everything hostsim tells passes). On a Windows console it
// goes out as UTF-16, past the console's code page.
void write_text(FILE *stream, const std::string &utf8);

// Whether standard input is a terminal a person can answer on.
bool standard_input_is_terminal(void);

// One line typed on that terminal, without its line end, in UTF-8. False at
// the end of the input.
bool read_terminal_line(std::string *line);

// The window that owns the plug-in's boxes and the clipboard: a real hidden
// window on Windows, a handle of its own natively.
HWND create_host_window(void);
void destroy_host_window(HWND window);

// Loads the module at a local UTF-8 path; null with the system's reason.
HMODULE load_module(const std::string &path, std::string *error);

// The full local path of the running hostsim.
std::string executable_path(void);

// An absolute local path as the host hands it to a plug-in (code page 932;
// Z:\... natively), and back. False when it cannot be said that way.
bool host_form_of_path(const std::string &absolute, std::string *host);
bool local_form_of_path(const std::string &host, std::string *local);

#endif
