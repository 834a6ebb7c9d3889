// A host that sends the export message again while a box or a dialog of
// the command is up, as a user can by picking the menu entry once more:
// the second call answers 0 at once and asks the host nothing, and the
// first finishes as it would have.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "common/host.h"
#include "desktop_watch/box_recorder.h"
#include "desktop_watch/clipboard.h"
#include "tests/support/fake_host.h"
#include "tests/support/test_files.h"
#include "tests/support/test_windows.h"

namespace {

// Loads file_name as the host does, and makes every dialog and every box
// of host send the export message again.
class Reentry {
public:
    Reentry(FakeHost &host, const char *file_name) : host_(host) {
        const FILTER_DLL *record = plugin_record(file_name);
        if (!record) return;
        host.take_registration(record);
        host.fp.hwnd = test_window();
        command_ = record->func_WndProc;
        host.while_up = [this] { send_again(); };
    }
    bool loaded() const { return command_ != nullptr; }
    BOOL run() { return command_(nullptr, WM_FILTER_EXPORT, 0, 0, host_.editp(), &host_.fp); }
    int sent = 0;  // messages sent from inside a box or dialog

private:
    void send_again() {
        ++sent;
        size_t calls = host_.calls.size();
        EXPECT_EQ(run(), 0);
        EXPECT_EQ(host_.calls.size(), calls) << "the second call asked the host "
                                             << host_.calls.back();
    }
    FakeHost &host_;
    FILTER_WNDPROC command_ = nullptr;
};

TEST(Reentry, ScriptExportFromInsideBothDialogsAndABox) {
    FakeHost host;
    Reentry again(host, "varsk.dll");
    ASSERT_TRUE(again.loaded());
    std::string dir = scratch_dir();
    ASSERT_TRUE(write_file(dir + "template.txt", "%v %T|"));
    host.sources = {dir + "part1.avi", dir + "part2.avi"};
    host.set_runs({{0, 0, 9}, {1, 0, 9}});
    host.select_last = 15;  // over both files: the "%T" shows a box
    host.load_answer = dir + "template.txt";
    host.save_answer = dir + "out.avs";
    BoxRecorder recorder;
    recorder.on_box = FakeHost::box_up;
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(again.sent, 3);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    EXPECT_EQ(read_file(dir + "out.avs"), "part1.avi |");
    EXPECT_EQ(host.count("dlg_get_save_name"), 1);
    EXPECT_EQ(host.count("ini_save_str"), 2);
    EXPECT_EQ(host.ini["output_file"], dir + "out.avs");

    // The command is free again afterwards.
    host.while_up = nullptr;
    host.select_last = 5;
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(read_file(dir + "out.avs"), "part1.avi Trim(0,5)\r\n|");
}

TEST(Reentry, TrimExportFromInsideABox) {
    FakeHost host;
    Reentry again(host, "tindrel.auf");
    ASSERT_TRUE(again.loaded());
    host.set_runs({{0, 0, 9}, {1, 0, 9}});
    host.select_last = 15;
    ASSERT_TRUE(put_clipboard_text("before"));
    BoxRecorder recorder;
    recorder.on_box = FakeHost::box_up;
    EXPECT_EQ(again.run(), 0);
    EXPECT_EQ(again.sent, 1);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, "before");
}

TEST(Reentry, FilterSettingsExportFromInsideABox) {
    FakeHost host;
    Reentry again(host, "omblet.auf");
    ASSERT_TRUE(again.loaded());
    FakeFilter filter;
    filter.name = "Blur";
    filter.track = {3};
    host.filters = {&filter};
    ASSERT_TRUE(put_clipboard_text("before"));
    BoxRecorder recorder;
    recorder.on_box = FakeHost::box_up;
    {
        ClipboardHolder holder;  // the copy fails: a box
        ASSERT_TRUE(holder.holding());
        EXPECT_EQ(again.run(), 0);
    }
    EXPECT_EQ(again.sent, 1);
    EXPECT_EQ(recorder.boxes.size(), 1u);
    std::string held;
    ASSERT_TRUE(read_clipboard_text(&held));
    EXPECT_EQ(held, "before");
}

}  // namespace
