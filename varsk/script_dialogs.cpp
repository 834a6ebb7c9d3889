// The name the save dialog proposes.
#include "varsk/script_dialogs.h"

void compose_default_script_name(LPSTR name, const FULL_PATH *last_output,
                                 const FULL_PATH *source) {
    // Cleared first because each append writes from the terminator.
    name[0] = '\0';
    append_directory(name, last_output);
    append_base_name(name, source);
    // ext_pos equal to length means the last script had no extension, so ".avs" is proposed
    // instead.
    if (last_output->ext_pos == last_output->length)
        append_string(name, ".avs");
    else
        append_extension(name, last_output);
}
