// The host's log lines of an export.
#include "common/aviutl2/host_log.h"

#include <stdlib.h>
#include <string.h>
#include <wchar.h>

#include "common/aviutl2/code_page.h"
#include "common/aviutl2/plugin_host.h"
#include "common/trim_list.h"

namespace {

// A line being written; whatever does not fit is cut, as the host would.
struct LOG_LINE {
    wchar_t text[LOG_LINE_CHARS];
    // Characters held, at most LOG_LINE_CHARS - 1, so text[length] always has room for the
    // terminator.
    size_t length;
};

// Appends as much of piece as fits in the room left, LOG_LINE_CHARS - 1 - length, and cuts the
// rest: at length 1020, "abcdef" adds "abc" and length becomes 1023; after that nothing more is
// added. piece must not be null.
void add(LOG_LINE *line, LPCWSTR piece) {
    size_t room = LOG_LINE_CHARS - 1 - line->length;
    size_t n = wcslen(piece);
    if (n > room) n = room;
    memcpy(line->text + line->length, piece, n * sizeof(wchar_t));
    line->length += n;
    line->text[line->length] = L'\0';
}

void add_number(LOG_LINE *line, long long number) {
    // The widest number, -9223372036854775808, takes 19 digits, a sign and the NUL, so 24 is
    // enough.
    wchar_t digits[24];
    wchar_t *start = digits + 23;
    *start = L'\0';
    // Negated in unsigned arithmetic, so the most negative long long gives 2^63 without signed
    // overflow.
    unsigned long long magnitude = number < 0 ? 0ull - (unsigned long long)number
                                              : (unsigned long long)number;
    // A do-while, so 0 still writes one digit, "0".
    do {
        *--start = (wchar_t)(L'0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude);
    if (number < 0) *--start = L'-';
    add(line, start);
}

// A UTF-8 text of the host's in quotes; one that is no text is said so.
void add_quoted(LOG_LINE *line, const char *utf8) {
    wchar_t *wide = wide_of_utf8(utf8);
    add(line, L"\"");
    // A null result from wide_of_utf8 is logged as (not UTF-8); the quotes are written either way.
    add(line, wide ? wide : L"(not UTF-8)");
    add(line, L"\"");
    // The wide text is released with free in both cases; free of null does nothing.
    free(wide);
}

// The rule each result stands for; every result has its case (-Wswitch).
LPCWSTR rule_of(TIMELINE_RESULT result) {
    switch (result) {
    case TIMELINE_DONE: return L"none: the frames were read";
    case TIMELINE_NO_FRAMES: return L"nothing is selected and the timeline holds no object";
    case TIMELINE_NO_MEMORY: return L"out of memory";
    case TIMELINE_NO_OBJECT: return L"a video file object must cover every frame";
    case TIMELINE_OVERLAP: return L"only one video file object may cover a frame";
    case TIMELINE_UNREADABLE_ITEM: return L"the item must be there in the host's form";
    case TIMELINE_SPEED: return L"the playback speed must be 100";
    case TIMELINE_LOOP: return L"loop playback must be off";
    case TIMELINE_POSITION_MOVES: return L"the playback position must not move";
    case TIMELINE_PATH_VARIABLE: return L"the path must not use a path variable";
    case TIMELINE_PATH_RELATIVE: return L"the path must be absolute";
    case TIMELINE_NO_VIDEO_INFO: return L"the host must tell the file's frame rate";
    case TIMELINE_RATE_MISMATCH: return L"the file's frame rate must be the scene's";
    case TIMELINE_BETWEEN_FRAMES: return L"the playback position must be on a source frame";
    case TIMELINE_OUT_OF_SOURCE: return L"the source frame must lie in the file";
    case TIMELINE_MIXED_SOURCES: return L"every frame must show the file of the first";
    case TIMELINE_RANGE_SPEED: return L"the playback range must play at speed 100";
    case TIMELINE_TIME_CONTROL: return L"no time control object may cover the range";
    case TIMELINE_TRACK: return L"the video track must be 0";
    case TIMELINE_RATE_ADJUSTED: return L"the frame rate must not be adjusted";
    }
    return L"unknown";  // no result of the rule's
}

LPCWSTR item_of(TIMELINE_ITEM item) {
    switch (item) {
    // log_refusal only asks for an item other than TIMELINE_ITEM_NONE, so this empty text is not
    // written there.
    case TIMELINE_ITEM_NONE: return L"";
    case TIMELINE_ITEM_POSITION: return L"playback position";
    case TIMELINE_ITEM_SPEED: return L"playback speed";
    case TIMELINE_ITEM_LOOP: return L"loop playback";
    case TIMELINE_ITEM_FILE: return L"file";
    case TIMELINE_ITEM_TRACK: return L"track";
    case TIMELINE_ITEM_RATE_ADJUSTMENT: return L"frame rate adjustment";
    }
    return L"";  // no item of the rule's
}

// "layer L, frames S-E" of an object.
void add_place(LOG_LINE *line, const TIMELINE_PLACE &place) {
    add(line, L"layer ");
    // Stored from 0; the +1 is done in long long, so it cannot overflow int.
    add_number(line, (long long)place.layer + 1);
    add(line, L", frames ");
    add_number(line, (long long)place.start + 1);
    add(line, L"-");
    add_number(line, (long long)place.end + 1);
}

}  // namespace

// Writes one warning such as: refused at frame 12: loop playback must be off; the object on layer
// 2, frames 5-40, loop playback "1"; and adds the other object's place when there is one.
void log_refusal(const TIMELINE_READ *read) {
    LOG_HANDLE *logger = aviutl2_host.logger;
    if (!logger) return;
    LOG_LINE line = {};
    add(&line, L"refused");
    // A frame of 0 or below is left out, and the frame is written as stored, without the +1 of
    // add_place.
    if (read->frames.frame > 0) {
        add(&line, L" at frame ");
        add_number(&line, read->frames.frame);
    }
    add(&line, L": ");
    add(&line, rule_of(read->result));
    // A negative layer means the read names no object, so the object's place and item are skipped.
    if (read->object.layer >= 0) {
        add(&line, L"; the object on ");
        add_place(&line, read->object);
        if (read->frames.item != TIMELINE_ITEM_NONE) {
            add(&line, L", ");
            add(&line, item_of(read->frames.item));
            add(&line, L" ");
            // A null item text is written as not given, without quotes.
            if (read->item_text) add_quoted(&line, read->item_text);
            else add(&line, L"not given");
        }
    }
    if (read->other_object.layer >= 0) {
        add(&line, L"; the other on ");
        add_place(&line, read->other_object);
    }
    // Parts past the host's limit have already been cut by add, so the line may end partway
    // through.
    logger->warn(logger, line.text);
}

// Every result has its case (-Wswitch).
LPCWSTR unread_reason(TIMELINE_READ_RESULT got) {
    // Not in the anonymous namespace, so it can be called from outside this file; the text it
    // returns is never freed.
    switch (got) {
    case TIMELINE_READ_DONE: return L"read";
    case TIMELINE_READ_REFUSED:
        return L"the host did not let the timeline be read (a file is being written)";
    case TIMELINE_READ_UNANSWERED:
        return L"the host gave no edit handle, or a find_object answer that does not move on";
    case TIMELINE_READ_NO_MEMORY: return L"out of memory while reading the timeline";
    }
    return L"unknown";  // no result of read_timeline's
}

void log_unread(TIMELINE_READ_RESULT got) {
    LOG_HANDLE *logger = aviutl2_host.logger;
    if (!logger) return;
    LOG_LINE line = {};
    add(&line, L"refused: ");
    add(&line, unread_reason(got));
    logger->warn(logger, line.text);
}

// Does nothing without a logger; otherwise writes one line at info level.
void log_export(const TIMELINE_READ *read, LPCWSTR script) {
    LOG_HANDLE *logger = aviutl2_host.logger;
    if (!logger) return;
    LOG_LINE line = {};
    // Only a read the rule accepted has a Trim list, so only then are the frames and runs given:
    // "exported frames 1-300 as 2 Trim runs of "...".
    if (read->result == TIMELINE_DONE) {
        add(&line, L"exported frames ");
        add_number(&line, (long long)read->frames.first + 1);
        add(&line, L"-");
        add_number(&line, (long long)read->frames.last + 1);
        add(&line, L" as ");
        // The run count comes from the source frames that trim_frames_of builds from read.
        SOURCE_FRAMES frames = trim_frames_of(read);
        long long runs = (long long)trim_run_count(&frames);
        add_number(&line, runs);
        // A count of exactly 1 takes the singular form.
        add(&line, runs == 1 ? L" Trim run of " : L" Trim runs of ");
    } else {
        add(&line, L"exported without a Trim list, of ");
    }
    add(&line, L"\"");
    // A null source_file is written as empty quotes.
    add(&line, read->source_file ? read->source_file : L"");
    add(&line, L"\" to ");
    // A null script means the list went to the clipboard.
    if (script) {
        add(&line, L"\"");
        add(&line, script);
        add(&line, L"\"");
    } else {
        add(&line, L"the clipboard");
    }
    logger->info(logger, line.text);
}
