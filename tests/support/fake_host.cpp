/*
 * Turns an unexpected box or an unused host service into a test failure, records every call, and
 * adds helpers that count calls by prefix and fill the video frames from run triples.
 */
#include "tests/support/fake_host.h"

#include <gtest/gtest.h>

#include "host_side/host_records.h"

namespace {

void fail_on_unused(int slot) {
    ADD_FAILURE() << "the plug-in called the host service " << service_name(slot) << " (slot "
                  << slot << "), which no plug-in of ours uses";
}

void fail_on_box(const RecordedBox &box) {
    ADD_FAILURE() << "a message box no test expected: caption \"" << box.caption << "\", text \""
                  << box.text << "\" (code page 932)";
}

}  // namespace

FakeHost::FakeHost() {
    unexpected_boxes.on_box = fail_on_box;
    record_calls = true;
    one_ini_section = true;
    on_unused = fail_on_unused;
}

void FakeHost::box_up(const RecordedBox &) {
    ScriptedHost *host = ScriptedHost::current_host();
    if (host && host->while_dialog_up) host->while_dialog_up();
}

int FakeHost::count(const std::string &call_prefix) const {
    int n = 0;
    for (const std::string &c : calls)
        if (c.compare(0, call_prefix.size(), call_prefix) == 0) ++n;
    return n;
}

void FakeHost::set_runs(const std::vector<std::vector<int>> &runs) {
    video.clear();
    // Each {id, first, last} run adds last - first + 1 frames: {0, 5, 9} adds five, source frames
    // 5 through 9 of file 0.
    for (const std::vector<int> &r : runs)
        for (int f = r[1]; f <= r[2]; ++f) video.push_back(video_of(r[0], f));
}
