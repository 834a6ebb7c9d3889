// The clipboard as another program sees it: putting a sentinel text there,
// reading what is there, and holding it open from elsewhere.
#ifndef TESTS_SUPPORT_CLIPBOARD_H
#define TESTS_SUPPORT_CLIPBOARD_H

#include <string>

#include <windows.h>

// Replaces the clipboard's contents with text as CF_TEXT, in the name of
// other_test_window(). False if that failed.
bool put_clipboard_text(const std::string &text);

// What the clipboard holds as CF_TEXT, up to its NUL. False when it holds
// no CF_TEXT or cannot be opened. block_bytes, if given, receives the size
// of the block (GlobalSize).
bool read_clipboard_text(std::string *text, size_t *block_bytes = nullptr);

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

#endif
