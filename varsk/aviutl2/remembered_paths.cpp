// varsk.aux2's remembered paths in a UTF-8 file of its own.
#include "varsk/aviutl2/remembered_paths.h"

#include <stdlib.h>
#include <string.h>

#include "common/aviutl2/code_page.h"

static const wchar_t file_name[] = L"\\varsk.ini";
static const char input_key[] = "input_file=";
static const char output_key[] = "output_file=";

// The most of the file that is read: two paths and their keys need far
// less.
static const DWORD max_file_bytes = 65536;

// The host's data folder; empty when unknown.
static wchar_t data_folder[DATA_FOLDER_CHARS];

void keep_data_folder(LPCWSTR folder) {
    // Cleared first, so that each early return leaves the folder unknown rather than stale.
    data_folder[0] = L'\0';
    if (!folder) return;
    size_t length = wcsnlen(folder, DATA_FOLDER_CHARS);
    // wcsnlen stops at DATA_FOLDER_CHARS, so a length that reaches it means no terminator would
    // fit.
    if (length >= DATA_FOLDER_CHARS) return;  // too long to keep: unknown
    memcpy(data_folder, folder, (length + 1) * sizeof(wchar_t));
}

wchar_t *remembered_paths_file(void) {
    const wchar_t *folder = data_folder;
    size_t folder_length = wcslen(folder);
    if (folder_length == 0) return nullptr;
    // The folder may end with its separator already.
    const wchar_t *rest = file_name;
    // Skips the leading backslash of file_name, so "C:\data\" gives "C:\data\varsk.ini", not a
    // doubled separator.
    if (folder[folder_length - 1] == L'\\' || folder[folder_length - 1] == L'/') ++rest;
    size_t rest_length = wcslen(rest);
    wchar_t *name = (wchar_t *)malloc((folder_length + rest_length + 1) * sizeof(wchar_t));
    if (!name) return nullptr;
    memcpy(name, folder, folder_length * sizeof(wchar_t));
    memcpy(name + folder_length, rest, (rest_length + 1) * sizeof(wchar_t));
    return name;
}

// The value of one line (UTF-8, without its line end) into path.
static void take_value(const char *value, size_t length, wchar_t *path) {
    // A UTF-16 unit takes at most three UTF-8 bytes, so a longer value cannot fit a path. It is
    // skipped, and the path keeps what it held.
    char utf8[REMEMBERED_PATH_CHARS * 3];
    if (length >= sizeof utf8) return;
    memcpy(utf8, value, length);
    utf8[length] = '\0';
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8, -1, path,
                                REMEMBERED_PATH_CHARS);
    // The conversion fails on ill-formed UTF-8 or a result over REMEMBERED_PATH_CHARS, and any
    // partial output is cleared.
    if (n <= 0) path[0] = L'\0';
}

void load_remembered_paths(LPCWSTR file, REMEMBERED_PATHS *paths) {
    paths->input_file[0] = L'\0';
    paths->output_file[0] = L'\0';
    HANDLE handle = CreateFileW(file, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return;
    char *text = (char *)malloc(max_file_bytes + 1);
    DWORD got = 0;
    // One read of at most max_file_bytes, so a longer file is cut there; the extra byte allocated
    // holds the terminator.
    bool read = text && ReadFile(handle, text, max_file_bytes, &got, nullptr);
    CloseHandle(handle);
    if (!read) {
        free(text);
        return;
    }
    text[got] = '\0';
    // Notepad starts a UTF-8 file with a byte order mark: not part of a key.
    char *first = text;
    if (got >= 3 && memcmp(text, "\xEF\xBB\xBF", 3) == 0) first += 3;
    // Lines end at LF, with a CR before it dropped, and the last may lack one. A later line with
    // the same key overwrites an earlier one.
    for (char *line = first; *line;) {
        char *end = strchr(line, '\n');
        char *next = end ? end + 1 : line + strlen(line);
        if (!end) end = next;
        if (end > line && end[-1] == '\r') --end;
        size_t length = (size_t)(end - line);
        // The '=' is part of the key, so "input_filex=" matches neither key.
        if (length >= strlen(input_key) && memcmp(line, input_key, strlen(input_key)) == 0)
            take_value(line + strlen(input_key), length - strlen(input_key), paths->input_file);
        else if (length >= strlen(output_key) && memcmp(line, output_key, strlen(output_key)) == 0)
            take_value(line + strlen(output_key), length - strlen(output_key), paths->output_file);
        line = next;
    }
    free(text);
}

// Appends "key" "value" CR LF to text; false when the value is no text.
static bool append_line(char *text, size_t text_bytes, const char *key, LPCWSTR value) {
    char *utf8 = utf8_of_wide(value);
    if (!utf8) return false;
    size_t used = strlen(text);
    // The 3 covers CR, LF and the terminator; a value that does not fit appends nothing and fails
    // the save.
    bool fits = used + strlen(key) + strlen(utf8) + 3 <= text_bytes;
    if (fits) {
        strcat(text, key);
        strcat(text, utf8);
        strcat(text, "\r\n");
    }
    free(utf8);
    return fits;
}

bool save_remembered_paths(LPCWSTR file, const REMEMBERED_PATHS *paths) {
    char text[REMEMBERED_PATH_CHARS * 8] = "";
    if (!append_line(text, sizeof text, input_key, paths->input_file) ||
        !append_line(text, sizeof text, output_key, paths->output_file))
        return false;
    size_t file_length = wcslen(file);
    // Five more characters for ".new" and its terminator, both copied by the memcpy below.
    wchar_t *temporary = (wchar_t *)malloc((file_length + 5) * sizeof(wchar_t));
    if (!temporary) return false;
    memcpy(temporary, file, file_length * sizeof(wchar_t));
    memcpy(temporary + file_length, L".new", 5 * sizeof(wchar_t));
    HANDLE handle = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                FILE_ATTRIBUTE_NORMAL, nullptr);
    bool ok = handle != INVALID_HANDLE_VALUE;
    if (ok) {
        DWORD length = (DWORD)strlen(text), written = 0;
        ok = WriteFile(handle, text, length, &written, nullptr) && written == length;
        // The handle is closed even after a failed write, and a failed close also fails the save.
        ok = CloseHandle(handle) && ok;
        // Only a complete .new replaces the file; any failure deletes it and leaves the old file
        // as it was.
        if (ok) ok = MoveFileExW(temporary, file, MOVEFILE_REPLACE_EXISTING) != 0;
        if (!ok) DeleteFileW(temporary);
    }
    free(temporary);
    return ok;
}
