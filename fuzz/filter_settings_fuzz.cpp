// Fuzzes the filter-settings export over any set of filters: names
// (excluded ones and others), counts (negative ones too), values, flags,
// null filters, null names and null arrays with counts of 0 or below, and
// a filter count the host may give as 0 or negative. The clipboard must
// then hold exactly the lines a plain reference formatter gives, in the
// name of the plug-in's window, and no box may appear.
//
// Input, read until it runs out (missing bytes are 0): one byte for the
// number of filters (low 4 bits; the host reports 0 minus that with bit 7,
// three more, which it then has no filter for, with bit 6),
// then per filter one byte of kinds, a signed byte per count, the flag
// when the kinds ask for one (4 bytes), the track values (4 bytes each),
// the check states (1 byte each), a name length (2 bytes) and the name.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <standin.h>

#include <string>

#include "desktop_watch/clipboard.h"
#include "host_side/scripted_host.h"
#include "omblet/export_filter_settings.h"

namespace {

const int max_filters = 16;
const int max_values = 128;       // a signed byte's counts and more
const size_t max_name = 4095;

// Kinds of a filter, bits of its first byte.
const int kind_null = 0x01;         // get_filterp gives null
const int kind_inactive = 0x02;     // is_filter_active says no
const int kind_null_name = 0x04;    // FILTER.name is null
const int kind_null_track = 0x08;   // FILTER.track is null, its count <= 0
const int kind_null_check = 0x10;   // FILTER.check is null, its count <= 0
const int kind_has_flag = 0x20;     // a flag follows; otherwise 0
const int kind_name_shift = 6;      // 2 bits: the name's start (below)

// "フレームレートの設定" and "フィールドオーダー": the names that never
// yield a line, and which a fuzzed name may begin with.
const char frame_rate_name[] =
    "\x83\x74\x83\x8C\x81\x5B\x83\x80\x83\x8C\x81\x5B\x83\x67\x82\xCC\x90\xDD\x92\xE8";
const char field_order_name[] =
    "\x83\x74\x83\x42\x81\x5B\x83\x8B\x83\x68\x83\x49\x81\x5B\x83\x5F\x81\x5B";
const char *const name_starts[4] = {"", frame_rate_name, field_order_name, frame_rate_name};

const int excluded_flags = 0x34308008;

struct FuzzFilter {
    FILTER filter;
    bool present, active;
    int track[max_values], check[max_values];
    char name[sizeof frame_rate_name + max_name + 1];
};

FuzzFilter filters[max_filters];
int filter_n;  // as the host reports it
int filter_count;  // entries of filters in use

void check(bool holds) {
    if (!holds) abort();
}

// Reads the input front to back; past its end every byte is 0.
struct Reader {
    const uint8_t *data;
    size_t size, at;
};

unsigned byte(Reader *in) { return in->at < in->size ? in->data[in->at++] : 0; }

int int32(Reader *in) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 8 | byte(in);
    return (int)v;
}

int count(Reader *in) { return (int)(int8_t)byte(in); }

void read_filter(Reader *in, FuzzFilter *f) {
    unsigned kinds = byte(in);
    f->present = !(kinds & kind_null);
    f->active = !(kinds & kind_inactive);
    FILTER *filter = &f->filter;
    *filter = FILTER();
    filter->track_n = count(in);
    filter->check_n = count(in);
    filter->flag = kinds & kind_has_flag ? int32(in) : 0;
    int tracks = filter->track_n > 0 ? filter->track_n : 0;
    for (int j = 0; j < tracks; ++j) f->track[j] = int32(in);
    int checks = filter->check_n > 0 ? filter->check_n : 0;
    for (int j = 0; j < checks; ++j) f->check[j] = (int)(int8_t)byte(in);
    filter->track = f->track;
    filter->check = f->check;
    if (kinds & kind_null_track) {
        filter->track = nullptr;
        if (filter->track_n > 0) filter->track_n = -filter->track_n;
    }
    if (kinds & kind_null_check) {
        filter->check = nullptr;
        if (filter->check_n > 0) filter->check_n = -filter->check_n;
    }
    size_t high = byte(in);
    size_t name_n = (high << 8 | byte(in)) % (max_name + 1);
    const char *start = name_starts[kinds >> kind_name_shift & 3];
    size_t start_n = strlen(start);
    memcpy(f->name, start, start_n);
    for (size_t i = 0; i < name_n; ++i) f->name[start_n + i] = (char)byte(in);
    f->name[start_n + name_n] = '\0';  // a NUL read in ends it sooner
    filter->name = kinds & kind_null_name ? nullptr : f->name;
    filter->dll_hinst = nullptr;  // the module: this program
}

int no_box(void *, HWND, LPCSTR text, LPCSTR caption, UINT) {
    fprintf(stderr, "unexpected box %s: %s\n", caption ? caption : "", text ? text : "");
    abort();
}

// This program's base name, as a line names a filter whose module handle
// is null: the executable's file name (it has no extension).
const std::string &program_base_name(void) {
    static std::string base = [] {
        char path[1024] = "";
        check(GetModuleFileNameA(nullptr, path, sizeof path) < sizeof path);
        const char *slash = strrchr(path, '\\');
        return std::string(slash ? slash + 1 : path);
    }();
    return base;
}

// The reference: one line per filter that passes the six tests, in id
// order: AU_<base name>(<track values>,<check states>) #<name> and LF.
void format_reference(std::string *text) {
    text->clear();
    for (int id = 0; id < filter_n && id < filter_count; ++id) {
        const FuzzFilter &f = filters[id];
        if (!f.present) continue;
        const char *name = f.filter.name ? f.filter.name : "";
        if (strcmp(name, frame_rate_name) == 0 || strcmp(name, field_order_name) == 0) continue;
        if (!f.active) continue;
        if (f.filter.track_n <= 0 && f.filter.check_n <= 0) continue;
        if (f.filter.flag & excluded_flags) continue;
        *text += "AU_";
        *text += program_base_name();
        char separator = '(';
        for (int j = 0; j < f.filter.track_n; ++j) {
            *text += separator;
            *text += std::to_string(f.filter.track[j]);
            separator = ',';
        }
        for (int j = 0; j < f.filter.check_n; ++j) {
            *text += separator;
            *text += f.filter.check[j] ? "true" : "false";
            separator = ',';
        }
        *text += ") #";
        *text += name;
        *text += '\n';
    }
}

int window;  // its address is the plug-in's window

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    static ScriptedHost host;
    static HostFilter handed_out[max_filters];
    static std::string expected;
    if (!host.fp.hwnd) {
        host.fp.hwnd = (HWND)&window;
        standin_set_message_box_handler(no_box, nullptr);
    }

    Reader in = {data, size, 0};
    unsigned head = byte(&in);
    filter_count = (int)(head & 0x0F);
    filter_n = head & 0x80 ? -filter_count : head & 0x40 ? filter_count + 3 : filter_count;
    for (int id = 0; id < filter_count; ++id) read_filter(&in, &filters[id]);
    host.filter_n_override = filter_n;
    host.filters.clear();
    for (int id = 0; id < filter_count; ++id) {
        handed_out[id].filter = filters[id].filter;
        handed_out[id].active = filters[id].active;
        handed_out[id].as_given = true;
        host.filters.push_back(filters[id].present ? &handed_out[id] : nullptr);
    }

    export_filter_settings(nullptr, WM_FILTER_EXPORT, 0, 0, host.editp(), &host.fp);

    format_reference(&expected);
    std::string held;
    check(read_clipboard_block(CF_TEXT, &held) && held == expected + '\0');
    check(GetClipboardOwner() == host.fp.hwnd);
    return 0;
}
