// Windows lane: GoogleTest's main, with stdout in binary mode, so that
// ctest reads each program's list of tests (and its results) with the same
// LF line ends as natively rather than with CR LF.
#include <fcntl.h>
#include <io.h>
#include <stdio.h>

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
