// Files for tests, named the way the plug-ins see them (DOS form, code page
// 932) in both lanes.
#ifndef TESTS_SUPPORT_TEST_FILES_H
#define TESTS_SUPPORT_TEST_FILES_H

#include <string>

#include "common/host.h"

// A Linux path as the Windows side names it: Z:\... with backslashes.
std::string dos_path(const std::string &unix_path);
// The DOS path of a built plug-in, e.g. plugin_path("varsk.dll").
std::string plugin_path(const std::string &file_name);
// The registration record of a built plug-in, loaded as the host loads it
// and kept loaded for the rest of the program; null when it cannot be had.
// FakeHost::take_registration builds the plug-in's FILTER from it.
const FILTER_DLL *plugin_record(const std::string &file_name);
// A fresh, empty directory of the running test, its own even when tests
// run in parallel (DOS path ending in a backslash).
std::string scratch_dir(void);
// Whole files in binary mode (no line-end translation).
std::string read_file(const std::string &dos);
bool write_file(const std::string &dos, const std::string &bytes);
bool file_exists(const std::string &dos);

#endif
