/*
 * Maps Linux paths to the Z: DOS form the plug-ins use, loads a built plug-in's table through
 * GetFilterTable, makes a fresh scratch directory per test, and reads and writes whole files
 * through the C library in binary mode.
 */
#include "tests/support/test_files.h"

#include <stdio.h>

#include <filesystem>

#include <gtest/gtest.h>

#include <windows.h>

std::string dos_path(const std::string &unix_path) {
    std::string dos = "Z:";
    // Only slashes change, and Z: goes in front: /tmp/a/b.txt becomes Z:\tmp\a\b.txt.
    for (char c : unix_path) dos += c == '/' ? '\\' : c;
    return dos;
}

std::string plugin_path(const std::string &file_name) {
    return dos_path(PLUGIN_DIR "/") + file_name;
}

const FILTER_DLL *plugin_record(const std::string &file_name) {
    HMODULE module = LoadLibraryA(plugin_path(file_name).c_str());
    if (!module) return nullptr;
    GET_FILTER_TABLE get_table = (GET_FILTER_TABLE)(void *)GetProcAddress(module, "GetFilterTable");
    const FILTER_DLL *table = get_table ? get_table() : nullptr;
    // A table without a window procedure is treated like no table and gives null; the module stays
    // loaded either way.
    return table && table->func_WndProc ? table : nullptr;
}

std::string scratch_dir(void) {
    const testing::TestInfo *test = testing::UnitTest::GetInstance()->current_test_info();
    std::string test_name = std::string(test->test_suite_name()) + "." + test->name();
    // A parameterized test's names hold slashes, which would make nested directories; dots keep it
    // one level deep.
    for (char &c : test_name)
        if (c == '/') c = '.';
    // A path from the root of the current drive: Z: in both lanes.
    std::filesystem::path dir = std::filesystem::path(TEST_SCRATCH_DIR) / test_name;
    std::error_code ignored;
    // Errors are ignored; removing first clears whatever an earlier run of the same test left, so
    // the test starts empty.
    std::filesystem::remove_all(dir, ignored);
    std::filesystem::create_directories(dir, ignored);
    return dos_path(TEST_SCRATCH_DIR "/" + test_name + "/");
}

std::string read_file(const std::string &dos) {
    std::string bytes;
    FILE *f = fopen(dos.c_str(), "rb");
    if (!f) return bytes;
    char chunk[4096];
    size_t n;
    while ((n = fread(chunk, 1, sizeof chunk, f)) > 0) bytes.append(chunk, n);
    fclose(f);
    return bytes;
}

bool write_file(const std::string &dos, const std::string &bytes) {
    FILE *f = fopen(dos.c_str(), "wb");
    if (!f) return false;
    bool ok = fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return fclose(f) == 0 && ok;
}

bool file_exists(const std::string &dos) {
    FILE *f = fopen(dos.c_str(), "rb");
    if (f) fclose(f);
    return f != nullptr;
}
