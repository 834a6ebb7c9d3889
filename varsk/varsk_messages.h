// The boxes the script export command shows itself, for the cases where
// going on silently would lose the template or hide an incomplete script.
#ifndef VARSK_VARSK_MESSAGES_H
#define VARSK_VARSK_MESSAGES_H

#include <windows.h>

// Texts in code page 932, shown as they are.
extern const char VARSK_SAME_FILE_TEXT[];       // script path is the template
extern const char VARSK_TEMPLATE_OPEN_TEXT[];   // template cannot be read
extern const char VARSK_SCRIPT_CREATE_TEXT[];   // script cannot be created
extern const char VARSK_SCRIPT_WRITE_TEXT[];    // script incomplete

// An error box without owner, caption "Varsk", OK button only.
void show_varsk_error(LPCSTR text);

#endif
