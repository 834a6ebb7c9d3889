// Cutting a module path down to its base name, in place.
#ifndef OMBLET_MODULE_BASE_NAME_H
#define OMBLET_MODULE_BASE_NAME_H

// path: a writable buffer of at least 1024 bytes holding a module path.
// Writes one NUL into it (at the end of the path, or where a short
// extension begins) and returns the byte after the last backslash, or the
// start of the buffer when there is none. Double-byte characters of the
// ANSI code page are stepped over whole, so a second byte 0x5C is no
// backslash, and one cut by the path's end is dropped. Only the first 1023
// bytes are read; the NUL always lands within the first 1024.
char *module_base_name(char *path);

#endif
