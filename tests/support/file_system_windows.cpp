// Windows lane: the system's own calls. An open file is one that cannot
// be opened without sharing; an unwritable one is a pipe nobody reads.
#include <fcntl.h>
#include <stdlib.h>
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/support/file_system.h"

bool make_directory(const std::string &dos) { return CreateDirectoryA(dos.c_str(), nullptr) != 0; }

std::string current_directory(void) {
    char dir[MAX_PATH * 4];
    DWORD n = GetCurrentDirectoryA(sizeof dir, dir);
    return n > 0 && n < sizeof dir ? std::string(dir, n) : std::string();
}

bool set_current_directory(const std::string &dos) { return SetCurrentDirectoryA(dos.c_str()) != 0; }

bool make_hard_link(const std::string &link, const std::string &target) {
    return CreateHardLinkA(link.c_str(), target.c_str(), nullptr) != 0;
}

bool file_is_open(const std::string &dos) {
    HANDLE file = CreateFileA(dos.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE) return GetLastError() == ERROR_SHARING_VIOLATION;
    CloseHandle(file);
    return false;
}

namespace {

// Instances of the pipe: one for a look at the file before it is written
// (is it the template?), one for the writer.
const int pipe_instances = 2;

struct PipeServer {
    HANDLE instances[pipe_instances];
};

// Lets each instance go as soon as a client has opened it (or at once if
// one already has): the writer then has no reader, and its writes fail.
DWORD WINAPI serve_pipe(LPVOID context) {
    PipeServer *server = (PipeServer *)context;
    for (HANDLE instance : server->instances) {
        if (instance == INVALID_HANDLE_VALUE) continue;
        ConnectNamedPipe(instance, nullptr);
        CloseHandle(instance);
    }
    delete server;
    return 0;
}

}  // namespace

// The C runtime DLL's own setting, which every module of the process
// shares.
bool set_binary_default_mode(void) {
    *__p__fmode() = _O_BINARY;
    return true;
}

void restore_text_default_mode(void) { *__p__fmode() = _O_TEXT; }

UnwritableFile::UnwritableFile() {
    static int made;  // a name of its own for each
    path_ = "\\\\.\\pipe\\unwritable-" + std::to_string(GetCurrentProcessId()) + "-" +
            std::to_string(++made);
    PipeServer *server = new PipeServer;
    for (HANDLE &instance : server->instances)
        instance = CreateNamedPipeA(path_.c_str(), PIPE_ACCESS_INBOUND, PIPE_TYPE_BYTE | PIPE_WAIT,
                                    pipe_instances, unwritable_file_takes,
                                    unwritable_file_takes, 0, nullptr);
    server_ = CreateThread(nullptr, 0, serve_pipe, server, 0, nullptr);
    if (!server_) {  // no thread to serve it: no pipe either
        for (HANDLE instance : server->instances)
            if (instance != INVALID_HANDLE_VALUE) CloseHandle(instance);
        delete server;
    }
}

UnwritableFile::~UnwritableFile() {
    if (!server_) return;
    // An instance that nobody opened still waits for its client: be it.
    // Two connections take a moment; after a minute (600 rounds of 0.1 s)
    // the thread is stuck, and is left running while the test fails.
    for (int round = 0; WaitForSingleObject((HANDLE)server_, 100) == WAIT_TIMEOUT; ++round) {
        if (round == 600) {
            ADD_FAILURE() << "the pipe " << path_ << " still waits for a client after 60 s";
            break;
        }
        HANDLE client =
            CreateFileA(path_.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (client != INVALID_HANDLE_VALUE) CloseHandle(client);
    }
    CloseHandle((HANDLE)server_);
}
