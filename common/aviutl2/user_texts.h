// The texts the user reads, in the host's language. Our texts, as the
// code keeps them (Japanese, code page 932), are the keys of the language
// file; the host looks each up in the section named after the plug-in's
// file name (CONFIG_HANDLE::translate).
#ifndef COMMON_AVIUTL2_USER_TEXTS_H
#define COMMON_AVIUTL2_USER_TEXTS_H

#include <windows.h>

// Characters of the longest text shown, terminator included: a box's text.
#define USER_TEXT_CHARS 1024

// A text of ours (code page 932) in UTF-16, untranslated; false, with wide
// empty, when it does not fit in chars characters with the terminator.
bool wide_of_cp932(LPCSTR text, wchar_t *wide, int chars);

// text (code page 932) as the user reads it, into shown (chars characters
// with the terminator): the language file's entry when the host gave a
// CONFIG_HANDLE and has one, else the text itself. False, with shown
// empty, when it does not fit.
bool user_text(LPCSTR text, wchar_t *shown, int chars);

// format with each "%d" replaced by number and each "%s" by name, every
// other character as it is, into out (chars characters with the
// terminator). A translated format comes from a file, so it never reaches
// printf. False, with out cut short, when it does not fit.
bool fill_text(LPCWSTR format, int number, LPCWSTR name, wchar_t *out, int chars);

#endif
