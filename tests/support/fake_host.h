// The scripted host (host_side/scripted_host.h) for GoogleTest: every
// service call is recorded, a service no plug-in of ours uses fails the
// test, so does a box that no recorder of the test's own takes, and the
// ini strings of every plug-in share one section.
#ifndef TESTS_SUPPORT_FAKE_HOST_H
#define TESTS_SUPPORT_FAKE_HOST_H

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/host.h"
#include "desktop_watch/box_recorder.h"
#include "host_side/scripted_host.h"

typedef HostFilter FakeFilter;

struct FakeHost : ScriptedHost {
    FakeHost();

    // A box that no recorder of the test's own takes while the fake host
    // lives fails the test, and is closed, so that it can neither pass
    // unseen nor wait for a click under Wine.
    BoxRecorder unexpected_boxes;

    // The tests' names for the scripted host's ini strings and dialogs.
    std::map<std::string, std::string> &ini = ini_sections[""];
    bool &load_dialog_cancels = load_dialog.cancels;
    bool &save_dialog_cancels = save_dialog.cancels;
    std::string &load_answer = load_dialog.answer;
    std::string &save_answer = save_dialog.answer;
    std::string &load_filter = load_dialog.filter;
    std::string &load_default = load_dialog.given_default;
    std::string &save_filter = save_dialog.filter;
    std::string &save_default = save_dialog.given_default;

    // Runs while a dialog is up and, with box_up as a test recorder's
    // on_box, while a box is: the user picking the menu entry again then.
    std::function<void()> &while_up = while_dialog_up;
    static void box_up(const RecordedBox &box);

    // Calls whose record starts with call_prefix.
    int count(const std::string &call_prefix) const;

    // Fills video with run after run: {file id, first, last} triples.
    void set_runs(const std::vector<std::vector<int>> &runs);
    static int video_of(int file_id, int source_frame) {
        return (int)((unsigned)file_id << 24 | (unsigned)source_frame);
    }
};

#endif
