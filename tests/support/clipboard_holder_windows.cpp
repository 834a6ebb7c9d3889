// On Windows another program is another thread with a window of its own,
// which opens the clipboard and keeps it open until told to let go.
#include "tests/support/test_windows.h"

#include "desktop_watch/clipboard.h"

namespace {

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
    WaitForSingleObject(t->release, INFINITE);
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
    HANDLE thread = CreateThread(nullptr, 0, hold_clipboard, t, 0, nullptr);
    WaitForSingleObject(t->opened, INFINITE);
    holding_ = t->holding;
    thread_ = thread;
    release_ = t;
}

ClipboardHolder::~ClipboardHolder() {
    HolderThread *t = (HolderThread *)release_;
    SetEvent(t->release);
    WaitForSingleObject((HANDLE)thread_, INFINITE);
    CloseHandle((HANDLE)thread_);
    CloseHandle(t->opened);
    CloseHandle(t->release);
    delete t;
    --live_holders;
}

void settle_clipboard(void) {
    if (!live_holders) wait_for_clipboard();
}
