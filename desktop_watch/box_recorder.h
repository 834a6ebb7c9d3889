// Records every message box shown while a BoxRecorder lives, and closes it
// with OK. Natively it is the stand-in's handler; on Windows (under Wine)
// the real box appears and is read back from its window. Recorders nest:
// the newest one takes the boxes, and when it goes the one it replaced
// takes them again.
#ifndef DESKTOP_WATCH_BOX_RECORDER_H
#define DESKTOP_WATCH_BOX_RECORDER_H

#include <string>
#include <vector>

#include <windows.h>

struct RecordedBox {
    HWND owner;           // owner window; null for none
    std::string caption;  // bytes as passed, code page 932
    std::string text;
    UINT style;           // MB_* bits; on Windows read back from the box:
                          // MB_ICONERROR when it shows the error icon,
                          // MB_OK when OK is its only button,
                          // MB_TASKMODAL when the thread's windows were
                          // disabled while it was up
};

class BoxRecorder {
public:
    BoxRecorder();
    ~BoxRecorder();
    BoxRecorder(const BoxRecorder &) = delete;
    BoxRecorder &operator=(const BoxRecorder &) = delete;

    std::vector<RecordedBox> boxes;
    // Called with each box as it appears, before it is closed (hostsim
    // reports boxes then); null for none.
    void (*on_box)(const RecordedBox &box) = nullptr;

private:
    BoxRecorder *previous_;  // the recorder in force before this one, if any
};

#endif
