// Windows lane: a real box appears. A hook on this thread sees it answer
// WM_INITDIALOG, when it has its text, icon and buttons and before it is
// shown (a task-modal box can become active earlier, still empty), reads
// owner, caption, text, icon and buttons from its window, and ends it
// with OK. One hook serves nested recorders: the outermost
// sets it and takes it away. A box is task-modal when it has disabled the
// thread's windows: a hidden window of the recorder's own, which no box
// owns, tells.
#include <string.h>

#include "desktop_watch/box_recorder.h"

static BoxRecorder *active_recorder;  // the recorder in force, if any
static HHOOK hook;
static HWND witness;  // disabled only while a task-modal box is up

struct BoxParts {
    std::string text;
    HICON icon = nullptr;
    int buttons = 0;
    bool has_ok = false;
};

static BOOL CALLBACK read_child(HWND child, LPARAM context) {
    BoxParts *parts = (BoxParts *)context;
    char cls[64] = "";
    GetClassNameA(child, cls, sizeof cls);
    if (_stricmp(cls, "Static") == 0) {
        LONG style = GetWindowLongA(child, GWL_STYLE);
        if ((style & SS_TYPEMASK) == SS_ICON) {
            parts->icon = (HICON)SendMessageA(child, STM_GETICON, 0, 0);
        } else {
            char text[4096] = "";
            GetWindowTextA(child, text, sizeof text);
            if (text[0]) parts->text = text;
        }
    } else if (_stricmp(cls, "Button") == 0 &&
               (GetWindowLongA(child, GWL_STYLE) & WS_VISIBLE)) {
        // Every button of the template exists; the unused ones are hidden.
        ++parts->buttons;
        if (GetDlgCtrlID(child) == IDOK) parts->has_ok = true;
    }
    return TRUE;
}

static LRESULT CALLBACK on_call_return(int code, WPARAM wparam, LPARAM lparam) {
    const CWPRETSTRUCT *call = (const CWPRETSTRUCT *)lparam;
    if (code == HC_ACTION && call->message == WM_INITDIALOG && active_recorder) {
        HWND box = call->hwnd;
        char cls[64] = "";
        GetClassNameA(box, cls, sizeof cls);
        if (strcmp(cls, "#32770") == 0) {
            BoxParts parts;
            EnumChildWindows(box, read_child, (LPARAM)&parts);
            char caption[1024] = "";
            GetWindowTextA(box, caption, sizeof caption);
            UINT style = 0;
            if (parts.icon && parts.icon == LoadIconA(nullptr, IDI_HAND)) style |= MB_ICONERROR;
            if (!(parts.buttons == 1 && parts.has_ok)) style |= 0x0F;  // not MB_OK
            if (witness && !IsWindowEnabled(witness)) style |= MB_TASKMODAL;
            active_recorder->boxes.push_back({GetWindow(box, GW_OWNER), caption, parts.text, style});
            if (active_recorder->on_box) active_recorder->on_box(active_recorder->boxes.back());
            EndDialog(box, IDOK);
        }
    }
    return CallNextHookEx(hook, code, wparam, lparam);
}

BoxRecorder::BoxRecorder() : previous_(active_recorder) {
    active_recorder = this;
    if (previous_) return;
    witness = CreateWindowExA(0, "STATIC", "box witness", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    hook = SetWindowsHookExA(WH_CALLWNDPROCRET, on_call_return, nullptr, GetCurrentThreadId());
}

BoxRecorder::~BoxRecorder() {
    active_recorder = previous_;
    if (previous_) return;
    UnhookWindowsHookEx(hook);
    hook = nullptr;
    DestroyWindow(witness);
    witness = nullptr;
}
