// Runs the built hostsim as a user would: its own process, in a folder of
// the test, with no terminal on standard input (so an unanswered dialog is
// cancelled), and collects its exit status and both output streams.
#ifndef TESTS_HOSTSIM_RUN_HOSTSIM_H
#define TESTS_HOSTSIM_RUN_HOSTSIM_H

#include <string>
#include <vector>

struct HostsimResult {
    int status;       // exit status; -1 when it could not run or crashed
    std::string out;  // stdout, bytes as written (UTF-8)
    std::string err;  // stderr
};

// How long a run may take before it is killed and the test fails: a run
// takes a few seconds under Wine on a loaded 2-core machine, so one still
// going after a minute waits on a window that nobody will close.
const int hostsim_patience_seconds = 60;

// folder: a DOS path (code page 932), the current folder of the run and
// where its outputs are kept. arguments: UTF-8, as typed on a command line.
HostsimResult run_hostsim(const std::string &folder, const std::vector<std::string> &arguments);

// The same for any program, named by its DOS path (hostsim2.exe of the
// windows64 lane). Windows lanes only.
HostsimResult run_program(const std::string &program, const std::string &folder,
                           const std::vector<std::string> &arguments);

// A DOS path (code page 932) as an argument for hostsim: a Linux path
// natively, the DOS path itself on Windows; UTF-8.
std::string path_argument(const std::string &dos);

// A DOS path as hostsim shows the plug-in's paths: the DOS path in UTF-8.
std::string shown_path(const std::string &dos);

#endif
