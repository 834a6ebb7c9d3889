// The windows of a test program: the one a plug-in's FILTER.hwnd names, as
// owner of its boxes and of the clipboard, and another program's.
#ifndef TESTS_SUPPORT_TEST_WINDOWS_H
#define TESTS_SUPPORT_TEST_WINDOWS_H

#include <windows.h>

// A real hidden window on Windows, a distinct handle natively. Lives for
// the whole test program.
HWND test_window(void);
// A second, different one, for "another program": the clipboard watcher's.
HWND other_test_window(void);

// Whether the system makes the other text formats (CF_UNICODETEXT) of a
// CF_TEXT on the clipboard, as Windows does; the stand-in does not.
bool clipboard_converts_text(void);

// While it lives, another window holds the clipboard open: on Windows a
// window of a second thread, natively other_test_window().
class ClipboardHolder {
public:
    ClipboardHolder();
    ~ClipboardHolder();
    ClipboardHolder(const ClipboardHolder &) = delete;
    ClipboardHolder &operator=(const ClipboardHolder &) = delete;
    bool holding() const { return holding_; }

private:
    bool holding_ = false;
    void *thread_ = nullptr;   // Windows: the holding thread
    void *release_ = nullptr;  // Windows: event that lets it close
};

// Before a test runs a plug-in, whose clipboard writer makes one attempt
// only: waits (up to 5 s) until the clipboard can be opened, unless
// a ClipboardHolder of the test holds it on purpose.
void settle_clipboard(void);

#endif
