// Native lane: fork and exec, outputs into files of the folder.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include <standin.h>

#include "tests/hostsim/run_hostsim.h"
#include "tests/support/test_files.h"

// Converts a code page 932 DOS path with standin_dos_to_unix_path into a 4096-byte buffer and
// returns an empty string when the call reports failure with a negative result.
std::string path_argument(const std::string &dos) {
    char local[4096];
    if (standin_dos_to_unix_path(dos.c_str(), local, sizeof local) < 0) return "";
    return local;
}

// Returns the DOS path re-encoded from code page 932 to UTF-8, or an empty string when the
// conversion reports failure.
std::string shown_path(const std::string &dos) {
    char utf8[4096];
    return standin_cp932_to_utf8(dos.c_str(), utf8, sizeof utf8) < 0 ? "" : utf8;
}

namespace {

// Waits for the child within the bound; kills it after. False when it had
// to be killed or cannot be waited for.
bool wait_for_child(pid_t child, int *status) {
    // The deadline uses the steady clock, so a change to the wall clock cannot shorten or stretch
    // the wait.
    auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(hostsim_patience_seconds);
    for (;;) {
        // WNOHANG makes this a poll: it returns 0 while the child runs, which lets the loop check
        // the deadline every 10 ms.
        pid_t ended = waitpid(child, status, WNOHANG);
        if (ended == child) return true;
        // An interrupted call is retried; any other error means the child cannot be waited for, so
        // it is killed.
        if (ended < 0 && errno != EINTR) break;
        if (std::chrono::steady_clock::now() >= give_up) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    // The blocking wait after SIGKILL reaps the child, so no zombie is left behind.
    waitpid(child, status, 0);
    return false;
}

}  // namespace

HostsimResult run_hostsim(const std::string &folder, const std::vector<std::string> &arguments) {
    HostsimResult result = {-1, "", ""};
    std::string local = path_argument(folder);
    std::string out_path = local + "/hostsim.out", err_path = local + "/hostsim.err";
    std::vector<char *> argv;
    std::string program = HOSTSIM_DIR "/hostsim";
    argv.push_back(&program[0]);
    // execv takes non-const char pointers, so the arguments are copied; the copies must stay alive
    // until the exec.
    std::vector<std::string> copies(arguments);
    for (std::string &argument : copies) argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    pid_t child = fork();
    if (child < 0) return result;
    // The child has stdin from /dev/null, so no terminal answers a dialog. Any failed setup or
    // exec ends it with _exit(127), so the forked copy never runs the test's own code or exit
    // handlers.
    if (child == 0) {
        int in = open("/dev/null", O_RDONLY);
        int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || chdir(local.c_str()) != 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (!wait_for_child(child, &status)) {
        ADD_FAILURE() << program << " did not end within " << hostsim_patience_seconds
                      << " s and was killed";
        return result;
    }
    // A child ended by a signal reports -1, the same as one that could not run.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // No separator is added here, so folder must end in one.
    result.out = read_file(folder + "hostsim.out");
    result.err = read_file(folder + "hostsim.err");
    return result;
}
