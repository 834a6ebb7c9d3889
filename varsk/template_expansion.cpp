// Template expansion: one byte of state (the byte before), each byte
// written as soon as it is read, nothing of the template held back.
#include "varsk/template_expansion.h"

#include "varsk/build_trim_list.h"

static const int code_mark = '%';

// Writes path[from, to) of a record; nothing when the range is empty.
static void write_piece(FILE *script_stream, const FULL_PATH *record, int from, int to) {
    for (int i = from; i < to; ++i) fputc((unsigned char)record->path[i], script_stream);
}

// Writes what the code byte after a "%" stands for.
static void write_code(int code, FILE *script_stream, const FULL_PATH *output,
                       const FULL_PATH *source, FILTER *fp, void *editp) {
    switch (code) {
    case 'S': write_piece(script_stream, output, 0, output->length); break;
    case 'R': write_piece(script_stream, output, 0, output->name_pos); break;
    case 's': write_piece(script_stream, output, output->name_pos, output->length); break;
    case 'r': write_piece(script_stream, output, output->name_pos, output->ext_pos); break;
    case 'V': write_piece(script_stream, source, 0, source->length); break;
    case 'U': write_piece(script_stream, source, 0, source->name_pos); break;
    case 'v': write_piece(script_stream, source, source->name_pos, source->length); break;
    case 'u': write_piece(script_stream, source, source->name_pos, source->ext_pos); break;
    case 'T':
    case 't': build_trim_list(fp, script_stream, editp); break;  // nothing when it fails
    default: fputc(code, script_stream); break;
    }
}

void expand_template(FILE *template_stream, FILE *script_stream, const FULL_PATH *output,
                     const FULL_PATH *source, FILTER *fp, void *editp) {
    int previous = 0;  // the byte before; 0 again after every code byte
    int c;
    while ((c = fgetc(template_stream)) != EOF) {
        if (previous == code_mark) {
            write_code(c, script_stream, output, source, fp, editp);
            previous = 0;
            continue;
        }
        if (c != code_mark) fputc(c, script_stream);
        previous = c;
    }
}
