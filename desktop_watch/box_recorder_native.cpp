// Native lane: the stand-in hands every box to us.
#include <standin.h>

#include "desktop_watch/box_recorder.h"

// A null caption or text is stored as empty; on_box sees the stored record, and the box is
// answered with IDOK.
static int record_box(void *context, HWND owner, LPCSTR text, LPCSTR caption,
                      UINT style) {
    BoxRecorder *recorder = (BoxRecorder *)context;
    recorder->boxes.push_back({owner, caption ? caption : "", text ? text : "", style});
    if (recorder->on_box) recorder->on_box(recorder->boxes.back());
    return IDOK;
}

static BoxRecorder *active_recorder;  // the recorder in force, if any

// Recorders nest: the destructor hands the handler back to the one in force before, or clears it,
// so they must end in reverse order.
BoxRecorder::BoxRecorder() : previous_(active_recorder) {
    active_recorder = this;
    standin_set_message_box_handler(record_box, this);
}

BoxRecorder::~BoxRecorder() {
    active_recorder = previous_;
    if (previous_)
        standin_set_message_box_handler(record_box, previous_);
    else
        standin_set_message_box_handler(nullptr, nullptr);
}
