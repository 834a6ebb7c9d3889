// A stand-in for the encoder that the example batch file starts, so that
// the package test can run that batch file: prints the folder it was
// started in and each of its arguments on a line of its own, and succeeds.
#include <stdio.h>
#include <windows.h>

int main(int argc, char **argv) {
    char folder[MAX_PATH];
    DWORD length = GetCurrentDirectoryA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder) return 1;
    printf("x264 started in %s\n", folder);
    for (int i = 1; i < argc; ++i) printf("[%s]\n", argv[i]);
    return 0;
}
