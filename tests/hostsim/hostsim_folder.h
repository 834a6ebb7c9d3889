// The fixture of the tests that run a host simulator: a scratch folder per
// test, its files written and read by name, and the plug-ins named as the
// simulator takes them. Each test class adds how it runs its simulator.
#ifndef TESTS_HOSTSIM_HOSTSIM_FOLDER_H
#define TESTS_HOSTSIM_HOSTSIM_FOLDER_H

#include <gtest/gtest.h>

#include <string>

#include "tests/hostsim/run_hostsim.h"
#include "tests/support/test_files.h"

class HostsimFolder : public testing::Test {
public:
    void SetUp() override { dir = scratch_dir(); }

    // Writes a file of the folder; returns its name as an argument.
    std::string put(const std::string &name, const std::string &bytes) {
        EXPECT_TRUE(write_file(dir + name, bytes)) << name;
        return name;
    }
    std::string plugin(const char *file) { return path_argument(plugin_path(file)); }
    std::string file(const std::string &name) { return read_file(dir + name); }
    bool exists(const std::string &name) { return file_exists(dir + name); }

    std::string dir;  // DOS path, ending in a backslash
};

#endif
