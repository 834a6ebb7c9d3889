// varsk.aux2's open and save dialogs.
#include "varsk/aviutl2/file_dialogs.h"

#include <commdlg.h>

#include "varsk/script_dialogs.h"

const wchar_t TEMPLATE_FILTER[] = L"" TEMPLATE_FILTER_LIST;
const wchar_t SCRIPT_FILTER[] = L"" SCRIPT_FILTER_LIST;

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

bool ask_open_path(HWND owner, LPCWSTR filter, wchar_t *path, int path_chars) {
    OPENFILENAMEW dialog = dialog_of(owner, filter, path, path_chars, OFN_FILEMUSTEXIST);
    return ask(&dialog, false);
}

bool ask_save_path(HWND owner, LPCWSTR filter, wchar_t *path, int path_chars) {
    OPENFILENAMEW dialog = dialog_of(owner, filter, path, path_chars, OFN_OVERWRITEPROMPT);
    return ask(&dialog, true);
}
