// Native lane: the few Windows types and calls the plug-ins and their hosts
// use, with the behaviour those callers rely on. Implemented by libstandin
// (standin/src); one process, one clipboard, one set of loaded modules, as
// on Windows.
#ifndef STANDIN_WINDOWS_H
#define STANDIN_WINDOWS_H

#include <stddef.h>
#include <stdint.h>

#define WINAPI
#define WINAPIV
#define CALLBACK

typedef int BOOL;
typedef unsigned int UINT;
typedef uint32_t DWORD;
typedef DWORD LCID;
typedef unsigned char BYTE;
typedef uintptr_t WPARAM;
typedef intptr_t LPARAM;
typedef intptr_t LRESULT;
typedef size_t SIZE_T;
typedef char *LPSTR;
typedef const char *LPCSTR;
typedef void *LPVOID;
typedef void *HANDLE;
typedef void *HGLOBAL;
typedef struct HWND__ *HWND;
typedef struct HINSTANCE__ *HINSTANCE;
typedef struct HFONT__ *HFONT;
typedef HINSTANCE HMODULE;
typedef intptr_t (*FARPROC)(void);

#ifndef TRUE
#define TRUE 1
#define FALSE 0
#endif

#define MAX_PATH 260
#define WM_USER 0x0400

#define MB_OK 0x0
#define MB_ICONERROR 0x10
#define MB_ICONHAND MB_ICONERROR
#define MB_TASKMODAL 0x2000
#define IDOK 1

#define GMEM_MOVEABLE 0x0002
#define GMEM_DDESHARE 0x2000
#define CF_TEXT 1
#define CF_UNICODETEXT 13  // what Windows makes of CF_TEXT; the stand-in makes nothing
#define CF_LOCALE 16

#define FILE_READ_ATTRIBUTES 0x80
#define FILE_SHARE_READ 0x1
#define FILE_SHARE_WRITE 0x2
#define FILE_SHARE_DELETE 0x4
#define OPEN_EXISTING 3
#define FILE_ATTRIBUTE_DIRECTORY 0x10
#define FILE_ATTRIBUTE_NORMAL 0x80
#define INVALID_HANDLE_VALUE ((HANDLE)(intptr_t)-1)

typedef struct _SECURITY_ATTRIBUTES *LPSECURITY_ATTRIBUTES;  // always null here

typedef struct _FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
} FILETIME;

// What GetFileInformationByHandle reports. A file is the same file when
// its volume serial number and its index are.
typedef struct _BY_HANDLE_FILE_INFORMATION {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD dwVolumeSerialNumber;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD nNumberOfLinks;
    DWORD nFileIndexHigh;
    DWORD nFileIndexLow;
} BY_HANDLE_FILE_INFORMATION, *LPBY_HANDLE_FILE_INFORMATION;

extern "C" {

// Shows a modal box. The stand-in hands it to the handler installed with
// standin_set_message_box_handler (standin.h); without one it prints the
// box to stderr and answers IDOK.
int WINAPI MessageBoxA(HWND owner, LPCSTR text, LPCSTR caption, UINT style);

// Formats into out, which must hold 1024 bytes; returns the number of
// bytes written without the NUL. Knows %d %i %u %x %X %c %s and %%, with
// an optional '-' flag, width and the 'l' size, as the system uses them;
// output stops at 1023 bytes as on Windows.
int WINAPIV wsprintfA(LPSTR out, LPCSTR format, ...);

// Movable global memory: handles are not addresses; a block is usable
// only between GlobalLock and GlobalUnlock.
HGLOBAL WINAPI GlobalAlloc(UINT flags, SIZE_T bytes);
LPVOID WINAPI GlobalLock(HGLOBAL block);
BOOL WINAPI GlobalUnlock(HGLOBAL block);
HGLOBAL WINAPI GlobalFree(HGLOBAL block);  // null on success
SIZE_T WINAPI GlobalSize(HGLOBAL block);

// The process's clipboard. One window holds it open at a time; a block
// given to SetClipboardData belongs to the clipboard from then on.
// EmptyClipboard makes the window that opened the clipboard its owner,
// which GetClipboardOwner gives (null until then, or when that window
// was null).
BOOL WINAPI OpenClipboard(HWND owner);
BOOL WINAPI EmptyClipboard(void);
HWND WINAPI GetClipboardOwner(void);
HANDLE WINAPI SetClipboardData(UINT format, HANDLE block);
HANDLE WINAPI GetClipboardData(UINT format);
BOOL WINAPI CloseClipboard(void);

// Paths are code page 932 texts in DOS form; drive Z: is the Linux root.
// GetFullPathNameA: relative paths against the current directory (on Z:),
// backslash and slash accepted and backslashes written, "." and ".."
// folded, a trail byte 0x5C never taken for a separator. Returns the
// length written, or the size needed (NUL included) with out untouched,
// or 0 with out untouched for an empty path and for one over MAX_PATH (a
// name of more than 260 characters, a full path of 260 or more: a
// double-byte character counts once); *file_part is null when the path
// ends with a separator.
DWORD WINAPI GetFullPathNameA(LPCSTR path, DWORD size, LPSTR out,
                              LPSTR *file_part);
int WINAPI lstrlenA(LPCSTR text);

// The system's default locale: Japanese (0x0411), whose ANSI code page is
// 932, the stand-in's.
LCID WINAPI GetSystemDefaultLCID(void);

// True when c begins a double-byte character of the ANSI code page (932).
BOOL WINAPI IsDBCSLeadByte(BYTE c);

// Files by handle, as far as telling two names of one file apart needs:
// CreateFileA opens an existing file (OPEN_EXISTING only, never a
// directory) and the handle answers GetFileInformationByHandle until
// CloseHandle. INVALID_HANDLE_VALUE on failure.
HANDLE WINAPI CreateFileA(LPCSTR path, DWORD access, DWORD share,
                          LPSECURITY_ATTRIBUTES security, DWORD disposition,
                          DWORD flags, HANDLE template_file);
BOOL WINAPI GetFileInformationByHandle(HANDLE file,
                                       LPBY_HANDLE_FILE_INFORMATION info);
BOOL WINAPI CloseHandle(HANDLE object);

// Modules: a handle is what dlopen gave; null names the host executable.
// GetModuleFileNameA: a path longer than size - 1 bytes comes back as its
// first size bytes, unterminated, and the result is size (as under Wine).
DWORD WINAPI GetModuleFileNameA(HMODULE module, LPSTR out, DWORD size);
HMODULE WINAPI LoadLibraryA(LPCSTR path);
FARPROC WINAPI GetProcAddress(HMODULE module, LPCSTR name);
BOOL WINAPI FreeLibrary(HMODULE module);

}  // extern "C"

#endif
