// Files by handle, as far as telling whether two names lead to one file:
// the volume serial number is the device, the file index the inode.
#include <fcntl.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <standin.h>

// A handle is the descriptor plus one, so that no handle is null.
static int descriptor_of(HANDLE handle) { return (int)(intptr_t)handle - 1; }

HANDLE WINAPI CreateFileA(LPCSTR path, DWORD, DWORD, LPSECURITY_ATTRIBUTES,
                          DWORD disposition, DWORD, HANDLE) {
    char unix_path[4096];
    if (!path || disposition != OPEN_EXISTING ||
        standin_dos_to_unix_path(path, unix_path, sizeof unix_path) < 0)
        return INVALID_HANDLE_VALUE;
    // Only looked at, never read: a path descriptor needs no read right.
    int fd = open(unix_path, O_PATH | O_CLOEXEC);
    if (fd < 0) return INVALID_HANDLE_VALUE;
    struct stat st;
    if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {  // folders need a flag we lack
        close(fd);
        return INVALID_HANDLE_VALUE;
    }
    return (HANDLE)(intptr_t)(fd + 1);
}

BOOL WINAPI GetFileInformationByHandle(HANDLE file, LPBY_HANDLE_FILE_INFORMATION info) {
    struct stat st;
    if (!info || file == INVALID_HANDLE_VALUE || fstat(descriptor_of(file), &st) != 0)
        return FALSE;
    memset(info, 0, sizeof *info);
    info->dwFileAttributes = S_ISDIR(st.st_mode) ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
    uint64_t device = (uint64_t)st.st_dev, inode = (uint64_t)st.st_ino;
    info->dwVolumeSerialNumber = (DWORD)(device ^ (device >> 32));
    info->nFileSizeHigh = (DWORD)((uint64_t)st.st_size >> 32);
    info->nFileSizeLow = (DWORD)st.st_size;
    info->nNumberOfLinks = (DWORD)st.st_nlink;
    info->nFileIndexHigh = (DWORD)(inode >> 32);
    info->nFileIndexLow = (DWORD)inode;
    return TRUE;
}

BOOL WINAPI CloseHandle(HANDLE object) {
    if (object == INVALID_HANDLE_VALUE || !object) return FALSE;
    return close(descriptor_of(object)) == 0;
}
