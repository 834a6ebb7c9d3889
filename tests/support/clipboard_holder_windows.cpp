// On Windows another program is another thread with a window of its own,
// which opens the clipboard and keeps it open until told to let go.
#include "tests/support/test_windows.h"

#include <gtest/gtest.h>

#include "desktop_watch/clipboard.h"

namespace {

// Every wait of the holder ends within this: its thread tries the
// clipboard for 5 s and a test holds it for one export, so a minute means
// something is stuck; the holder then lets go and the test fails.
const DWORD holder_patience_ms = 60 * 1000;

struct HolderThread {
    HANDLE opened;   // set once the thread has tried to open the clipboard
    HANDLE release;  // set by the test: close the clipboard and end
    bool holding;
};

DWORD WINAPI hold_clipboard(LPVOID context) {
    HolderThread *t = (HolderThread *)context;
    HWND window = CreateWindowExA(0, "STATIC", "clipboard holder", 0, 0, 0, 10, 10,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    // Retried for about 5 s, as the watcher's own opening is.
    for (int attempt = 0; window && !t->holding && attempt < 500; ++attempt) {
        t->holding = OpenClipboard(window) != FALSE;
        if (!t->holding) pause_before_retry();
    }
    SetEvent(t->opened);
    WaitForSingleObject(t->release, holder_patience_ms);
    if (t->holding) CloseClipboard();
    if (window) DestroyWindow(window);
    return 0;
}

int live_holders;

}  // namespace

ClipboardHolder::ClipboardHolder() {
    ++live_holders;
    HolderThread *t = new HolderThread{CreateEventA(nullptr, TRUE, FALSE, nullptr),
                                         CreateEventA(nullptr, TRUE, FALSE, nullptr), false};
    HANDLE thread = t->opened && t->release
                        ? CreateThread(nullptr, 0, hold_clipboard, t, 0, nullptr)
                        : nullptr;
    bool opened = thread && WaitForSingleObject(t->opened, holder_patience_ms) == WAIT_OBJECT_0;
    if (thread && !opened)
        ADD_FAILURE() << "the clipboard holder's thread did not try the clipboard within "
                      << holder_patience_ms / 1000 << " s";
    holding_ = opened && t->holding;
    thread_ = thread;
    release_ = t;
}

ClipboardHolder::~ClipboardHolder() {
    HolderThread *t = (HolderThread *)release_;
    HANDLE thread = (HANDLE)thread_;
    bool ended = true;
    if (thread) {
        SetEvent(t->release);
        ended = WaitForSingleObject(thread, holder_patience_ms) == WAIT_OBJECT_0;
        if (!ended)
            ADD_FAILURE() << "the clipboard holder's thread did not end within "
                          << holder_patience_ms / 1000 << " s";
        CloseHandle(thread);
    }
    // A thread still running keeps using its record: it is left to it.
    if (ended) {
        if (t->opened) CloseHandle(t->opened);
        if (t->release) CloseHandle(t->release);
        delete t;
    }
    --live_holders;
}

void settle_clipboard(void) {
    if (!live_holders) wait_for_clipboard();
}
