// Writing the Trim list: one pass over the runs, each piece formatted where
// it goes and appended as soon as its run ends.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <bit>
#include <charconv>

#include "common/trim_list.h"

// The pieces are "Trim(a,", "b)++Trim(a,", "b)\n\++Trim(a," and "b)\n".
// The longest, two numbers of at most ten digits (a source frame number
// has eight, but nothing here relies on it) around ")\n\++Trim(", and ",",
// is 31 bytes: a piece is written where 32 bytes are free, which leaves
// room for its NUL.
static const size_t piece_room = 32;

static_assert(std::endian::native == std::endian::little,
              "NUMBER_TEXT keeps the first digit in a word's lowest byte");

TRIM_SINK trim_stream_sink(FILE *stream) {
    TRIM_SINK sink = {};
    sink.kind = TRIM_SINK_STREAM;
    sink.stream = stream;
    return sink;
}

TRIM_SINK trim_memory_sink(char *text, size_t capacity) {
    TRIM_SINK sink = {};
    sink.kind = TRIM_SINK_MEMORY;
    sink.memory = {text, capacity, 0, false};
    text[0] = '\0';
    return sink;
}

// Digits of value in decimal.
static unsigned decimal_digits(uint32_t value) {
    return 1u + (value >= 10u) + (value >= 100u) + (value >= 1000u) + (value >= 10000u) +
           (value >= 100000u) + (value >= 1000000u) + (value >= 10000000u) +
           (value >= 100000000u) + (value >= 1000000000u);
}

// A number's decimal digits, made once and stored wherever the number
// goes: in a list of single frames each number is both the first and the
// last frame of its run. A number below 10^8, as every source frame number
// is, has its digits spread into the bytes of one word, two digits and
// then one to a lane, first digit lowest: a few multiplications, no table,
// no division, and a store of the whole word. A larger one is formatted
// when stored.
struct NUMBER_TEXT {
    uint32_t value;
    unsigned length;  // digits; 0 for a number of nine or ten
    uint64_t digits;  // the digit bytes, length of them
};

// Inlined by request: called twice a run, it is the writer's main work.
__attribute__((always_inline)) static inline NUMBER_TEXT decimal(uint32_t value) {
    if (value >= 100000000u) return {value, 0, 0};
    uint64_t quads = value / 10000u | (uint64_t)(value % 10000u) << 32;  // 4 digits a lane
    uint64_t high = (quads * 10486u) >> 20 & 0x0000007F0000007Full;       // each lane / 100
    uint64_t pairs = high | (quads - 100u * high) << 16;                  // 2 digits a lane
    uint64_t tens = (pairs * 103u) >> 10 & 0x000F000F000F000Full;         // each lane / 10
    uint64_t digits = tens | (pairs - 10u * tens) << 8;                   // 1 digit a lane
    // The leading zeros are the zero bytes at the low end; the last digit
    // is kept even when it is 0.
    unsigned zeros = (unsigned)std::countr_zero(digits | 1ull << 56) / 8u;
    // '0' added to every digit; the leading zeros shifted out.
    return {value, 8u - zeros, (digits + 0x3030303030303030ull) >> (8u * zeros)};
}

// Writes the digits at out (ten bytes of room); returns their end.
static char *put_decimal(char *out, const NUMBER_TEXT &d) {
    if (d.length == 0) return std::to_chars(out, out + 10, d.value).ptr;
    memcpy(out, &d.digits, sizeof d.digits);
    return out + d.length;
}

// The last source frame of a run as Trim wants it: 0 would mean "to the
// end of the clip", so the single frame 0 is asked for as a count of one,
// -1.
static char *put_run_end(char *out, const NUMBER_TEXT &last) {
    if (last.value != 0) return put_decimal(out, last);
    out[0] = '-';
    out[1] = '1';
    return out + 2;
}

// Copies a literal without its NUL; returns the end.
template <size_t N>
static char *put_literal(char *out, const char (&literal)[N]) {
    memcpy(out, literal, N - 1);
    return out + N - 1;
}

// Where the next piece is formatted: straight at the end of a memory text
// that has piece_room bytes free, else in piece (piece_room bytes), from
// where piece_done copies what fits.
static char *piece_start(TRIM_SINK *sink, char *piece) {
    if (sink->kind != TRIM_SINK_MEMORY) return piece;
    TRIM_MEMORY_TEXT *text = &sink->memory;
    if (text->overflow || text->capacity - text->length < piece_room) return piece;
    return text->bytes + text->length;
}

// Appends the piece [start, end) that piece_start placed.
static void piece_done(TRIM_SINK *sink, const char *start, const char *end) {
    size_t n = (size_t)(end - start);
    if (sink->kind == TRIM_SINK_STREAM) {
        fwrite(start, 1, n, sink->stream);
        return;
    }
    TRIM_MEMORY_TEXT *text = &sink->memory;
    if (start != text->bytes + text->length) {  // formatted aside
        if (text->overflow || text->capacity - text->length <= n) {
            text->overflow = true;
            return;
        }
        memcpy(text->bytes + text->length, start, n);
    }
    text->length += n;
    text->bytes[text->length] = '\0';
}

// The last slot of the run that starts at slot `from`: the first slot
// from there on whose successor's source frame is not one more than its
// own, or `last`. A run of one frame is told by its first comparison; a
// long run is crossed eight frames to a comparison, which the compiler can
// do side by side.
static int run_last_frame(const uint32_t *v, int from, int last) {
    int i = from;
    if (i == last || v[i + 1] != v[i] + 1) return i;
    ++i;
    while (last - i >= 8) {
        uint32_t breaks = 0;  // nonzero when a run ends among the eight
        for (int k = 0; k < 8; ++k) breaks |= v[i + k + 1] - v[i + k] - 1u;
        if (breaks) break;
        i += 8;
    }
    while (i < last && v[i + 1] == v[i] + 1) ++i;
    return i;
}

void write_trim_list(const SOURCE_FRAMES *frames, TRIM_SINK *caller_sink) {
    // Worked on in a copy: the caller's record could be any bytes the text
    // is written over, so every byte written would make the compiler read
    // it again.
    TRIM_SINK sink_copy = *caller_sink;
    TRIM_SINK *sink = &sink_copy;
    const uint32_t *v = frames->video;
    char piece[piece_room];
    const int last_slot = frames->last - frames->first;  // slot 0 is frame first
    int run_first = 0;
    NUMBER_TEXT first = decimal(v[run_first]);
    char *start = piece_start(sink, piece);
    char *end = put_literal(start, "Trim(");
    end = put_decimal(end, first);
    *end++ = ',';
    piece_done(sink, start, end);
    int run_last = run_last_frame(v, run_first, last_slot);
    int joins = 0;  // runs ended on the current line
    while (run_last < last_slot) {
        start = piece_start(sink, piece);
        end = put_run_end(start, run_last == run_first ? first : decimal(v[run_last]));
        if (++joins < 4) {
            end = put_literal(end, ")++Trim(");
        } else {
            end = put_literal(end, ")\n\\++Trim(");
            joins = 0;
        }
        run_first = run_last + 1;
        first = decimal(v[run_first]);
        end = put_decimal(end, first);
        *end++ = ',';
        piece_done(sink, start, end);
        run_last = run_last_frame(v, run_first, last_slot);
    }
    start = piece_start(sink, piece);
    end = put_run_end(start, run_last == run_first ? first : decimal(v[run_last]));
    end = put_literal(end, ")\n");
    piece_done(sink, start, end);
    *caller_sink = sink_copy;
}

uint64_t trim_run_count(const SOURCE_FRAMES *frames) {
    const int last_slot = frames->last - frames->first;
    uint64_t runs = 1;
    for (int run_last = run_last_frame(frames->video, 0, last_slot); run_last < last_slot;
         run_last = run_last_frame(frames->video, run_last + 1, last_slot))
        ++runs;
    return runs;
}

uint64_t trim_list_length(const SOURCE_FRAMES *frames) {
    const uint32_t *v = frames->video;
    const int last_slot = frames->last - frames->first;
    int run_first = 0;
    unsigned first_digits = decimal_digits(v[run_first]);
    uint64_t digits = first_digits;
    int run_last = run_last_frame(v, run_first, last_slot);
    uint64_t joins = 0;
    for (;;) {
        // The run's last frame: "-1" for 0, else its own digits, which a
        // single frame shares with its first.
        uint32_t last = v[run_last];
        digits += last == 0 ? 2u : run_last == run_first ? first_digits : decimal_digits(last);
        if (run_last == last_slot) break;
        ++joins;
        run_first = run_last + 1;
        first_digits = decimal_digits(v[run_first]);
        digits += first_digits;
        run_last = run_last_frame(v, run_first, last_slot);
    }
    // "Trim(" and ","; ")++Trim(" and "," per join, two bytes more ("\n\")
    // for every fourth; ")\n".
    return digits + 6 + 9 * joins + 2 * (joins / 4) + 2;
}

char *trim_list_text(const SOURCE_FRAMES *frames) {
    uint64_t length = trim_list_length(frames);
    if (length >= SIZE_MAX) return nullptr;  // longer than memory can address
    char *text = (char *)malloc((size_t)length + 1);
    if (!text) return nullptr;
    TRIM_SINK sink = trim_memory_sink(text, (size_t)length + 1);
    write_trim_list(frames, &sink);
    if (sink.memory.overflow) {  // cannot happen with the length just found
        free(text);
        return nullptr;
    }
    return text;
}
