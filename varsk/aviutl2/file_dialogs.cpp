// varsk.aux2's open and save dialogs.
#include "varsk/aviutl2/file_dialogs.h"

#include <commdlg.h>
#include <string.h>
#include <wchar.h>

#include "common/aviutl2/user_texts.h"
#include "varsk/script_dialogs.h"

const char TEMPLATE_FILTER[] = TEMPLATE_FILTER_LIST;
const char SCRIPT_FILTER[] = SCRIPT_FILTER_LIST;

// Characters of a filter list as shown, every NUL included.
static const int filter_chars = 1024;

// list (description and pattern pairs, code page 932) into shown, each
// description as the user reads it; false when it does not fit.
static bool user_filter(LPCSTR list, wchar_t *shown) {
    int used = 0;
    bool description = true;
    for (const char *piece = list; *piece; piece += strlen(piece) + 1) {
        wchar_t *at = shown + used;
        int room = filter_chars - 1 - used;
        bool fits = description ? user_text(piece, at, room) : wide_of_cp932(piece, at, room);
        if (!fits) return false;
        used += (int)wcslen(at) + 1;
        description = !description;
    }
    shown[used] = L'\0';  // the list's own end
    return true;
}

static OPENFILENAMEW dialog_of(HWND owner, LPCWSTR filter, wchar_t *path, int path_chars,
                               DWORD flags) {
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path;
    dialog.nMaxFile = (DWORD)path_chars;
    // The host's own current folder is left as it is.
    dialog.Flags = flags | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    return dialog;
}

// Shows the dialog once more with no name when Windows refuses the
// proposed one (a remembered file whose folder is gone fails with an
// extended error): otherwise the export would silently never start.
static bool ask(OPENFILENAMEW *dialog, bool save) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (save ? GetSaveFileNameW(dialog) : GetOpenFileNameW(dialog)) return true;
        if (!dialog->lpstrFile[0] || CommDlgExtendedError() == 0) return false;  // cancelled
        dialog->lpstrFile[0] = L'\0';
    }
    return false;
}

bool ask_open_path(HWND owner, LPCSTR filter, wchar_t *path, int path_chars) {
    wchar_t shown[filter_chars];
    if (!user_filter(filter, shown)) return false;
    OPENFILENAMEW dialog = dialog_of(owner, shown, path, path_chars, OFN_FILEMUSTEXIST);
    return ask(&dialog, false);
}

bool ask_save_path(HWND owner, LPCSTR filter, wchar_t *path, int path_chars) {
    wchar_t shown[filter_chars];
    if (!user_filter(filter, shown)) return false;
    OPENFILENAMEW dialog = dialog_of(owner, shown, path, path_chars, OFN_OVERWRITEPROMPT);
    return ask(&dialog, true);
}
