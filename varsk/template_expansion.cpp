// Template expansion: the template read in blocks, every stretch between
// two codes written as it stands, each code replaced as it is met. The
// streams do the text-mode work (CR LF and Ctrl-Z on reading, LF on
// writing), so the bytes are moved in blocks and still mean what a byte at
// a time through fgetc and fputc would.
#include "varsk/template_expansion.h"

#include <string.h>

static const char code_mark = '%';

// Bytes of the template read at a time; the only part of it held here.
static const size_t template_block_bytes = 16384;

// Writes path[from, to) of a record; nothing when the range is empty.
static void write_piece(FILE *script_stream, const FULL_PATH *record, int from, int to) {
    if (from < to) fwrite(record->path + from, 1, (size_t)(to - from), script_stream);
}

// Writes what the code byte after a "%" stands for.
static void write_code(int code, FILE *script_stream, const FULL_PATH *output,
                       const FULL_PATH *source, TRIM_LIST_WRITER trim_writer,
                       void *trim_context) {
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
    case 't': trim_writer(trim_context, script_stream); break;  // nothing when it fails
    default: fputc(code, script_stream); break;
    }
}

void expand_template(FILE *template_stream, FILE *script_stream, const FULL_PATH *output,
                     const FULL_PATH *source, TRIM_LIST_WRITER trim_writer,
                     void *trim_context) {
    char block[template_block_bytes];
    bool code_next = false;  // the byte before was a "%" that opens a code
    size_t n;
    do {
        // A short block is the template's end, or a read error; either ends
        // the expansion after its bytes.
        n = fread(block, 1, sizeof block, template_stream);
        size_t at = 0;
        while (at < n) {
            if (code_next) {
                write_code((unsigned char)block[at++], script_stream, output, source,
                           trim_writer, trim_context);
                code_next = false;
                continue;
            }
            const char *mark = (const char *)memchr(block + at, code_mark, n - at);
            size_t stretch_end = mark ? (size_t)(mark - block) : n;
            if (stretch_end > at) fwrite(block + at, 1, stretch_end - at, script_stream);
            at = stretch_end;
            if (mark) {
                code_next = true;  // the "%" itself is never written
                ++at;
            }
        }
    } while (n == sizeof block);
}

bool close_expansion_streams(FILE *template_stream, FILE *script_stream) {
    bool complete = ferror(template_stream) == 0;
    fclose(template_stream);
    if (ferror(script_stream)) complete = false;
    if (fclose(script_stream) != 0) complete = false;
    return complete;
}
