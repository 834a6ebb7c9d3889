// A scriptable host for tests: the services of EXFUNC answer from the
// fields below, and every call is counted. One fake host is current at a
// time (the host's services have no context argument of their own).
#ifndef TESTS_SUPPORT_FAKE_HOST_H
#define TESTS_SUPPORT_FAKE_HOST_H

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/host.h"
#include "desktop_watch/box_recorder.h"

struct FakeFilter {
    FILTER filter = {};           // what get_filterp hands out
    std::string name;             // backs filter.name
    std::vector<int> track, check;
    bool active = true;
    bool null_name = false;       // true: filter.name is null instead
};

struct FakeHost {
    FakeHost();   // becomes the current fake host
    ~FakeHost();

    // A box that no recorder of the test's own takes while the fake host
    // lives fails the test, and is closed, so that it can neither pass
    // unseen nor wait for a click under Wine.
    BoxRecorder unexpected_boxes;

    // Clip and selection.
    bool editing = true;
    std::vector<int> video;           // FRAME_STATUS.video per frame
    int frame_n_override = -1;        // >= 0: get_frame_n answers this
    bool has_selection = true;
    int select_first = 0, select_last = 0;
    std::set<int> failing_frames;     // get_frame_status fails there

    // Source files, as get_source_video_number / get_source_file_info see them.
    std::vector<std::string> sources;  // CP932 names, file id = index
    bool fail_source_video_number = false;
    bool fail_source_file_info = false;

    // Ini strings and dialogs.
    std::map<std::string, std::string> ini;  // stored values
    bool fail_ini_load = false;
    bool load_dialog_cancels = false, save_dialog_cancels = false;
    std::string load_answer, save_answer;    // what the dialogs return
    // What the dialogs were given, as the plug-in passed it.
    std::string load_filter, load_default, save_filter, save_default;

    // Runs while a dialog is up and, with box_up as a test recorder's
    // on_box, while a box is: the user picking the menu entry again then.
    std::function<void()> while_up;
    static void box_up(const RecordedBox &box);

    // Filters, as get_sys_info / get_filterp / is_filter_active see them;
    // a null entry makes get_filterp answer null for that id.
    std::vector<FakeFilter *> filters;
    bool fail_sys_info = false;

    // Every service call, in order, by service name (and argument where it
    // tells something: "get_frame_status 12", "is_filter_active 3").
    std::vector<std::string> calls;
    int count(const std::string &call_prefix) const;

    // The plug-in's own FILTER, built as the host builds it (whose exfunc
    // leads here), and the whole service table: a call of a service that
    // no plug-in of ours uses fails the test.
    EXFUNC exfunc = {};
    FILTER fp = {};
    // Rebuilds fp from a plug-in's registration record, keeping fp.hwnd.
    void take_registration(const FILTER_DLL *record);
    int plugin_track[1] = {}, plugin_check[1] = {};  // our plug-ins have none
    void *editp();  // the edit handle to pass to func_WndProc

    // Fills video with run after run: {file id, first, last} triples.
    void set_runs(const std::vector<std::vector<int>> &runs);
    static int video_of(int file_id, int source_frame) {
        return (int)((unsigned)file_id << 24 | (unsigned)source_frame);
    }
};

#endif
