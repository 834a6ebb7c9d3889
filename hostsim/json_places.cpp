// Places in JSON text. nlohmann-json keeps no positions in its values, so
// the text is read through a SAX handler that follows the path of every
// event and an input iterator that counts the bytes the parser has taken.
#include "hostsim/json_places.h"

#include <iterator>
#include <set>

namespace {

using nlohmann::json;

// A pointer into the text that tells how far the parser has read.
struct CountingIterator {
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char *;
    using reference = const char &;

    const char *at;
    const char *base;
    size_t *taken;  // bytes before at, once the parser has moved past them

    reference operator*() const { return *at; }
    CountingIterator &operator++() {
        ++at;
        *taken = (size_t)(at - base);
        return *this;
    }
    CountingIterator operator++(int) {
        CountingIterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const CountingIterator &other) const { return at == other.at; }
    bool operator!=(const CountingIterator &other) const { return at != other.at; }
};

// An open object or array while the text is read.
struct OpenContainer {
    bool is_array;
    size_t next_index;           // array: index of the next element
    std::string key;             // object: the key of the member being read
    bool has_key;                // object: key names a member not yet read whole
    std::set<std::string> keys;  // object: keys read so far (reading only)
};

// Follows the path of each event. A value starts at the first byte after the
// previous event that is no blank, comma or colon: the parser has taken at
// most one byte past a token (the one after a number), and that byte is
// always a blank, a comma or a closing bracket.
struct PathFollower {
    const std::string *text;
    size_t taken = 0;     // bytes taken by the parser so far
    size_t previous = 0;  // where the previous event left the text
    std::vector<OpenContainer> open;

    size_t token_start() const {
        size_t i = previous;
        while (i < text->size()) {
            char c = (*text)[i];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != ',' && c != ':') break;
            ++i;
        }
        return i;
    }

    // Between members of an object the place is the object itself.
    JsonPath value_path() const {
        JsonPath path;
        for (const OpenContainer &container : open) {
            if (container.is_array)
                path.push_back({true, "", container.next_index});
            else if (container.has_key)
                path.push_back({false, container.key, 0});
            else
                break;
        }
        return path;
    }

    void after_value() {
        previous = taken;
        if (open.empty()) return;
        if (open.back().is_array)
            ++open.back().next_index;
        else
            open.back().has_key = false;
    }
};

// The parser quotes what it last read, bad bytes and all: those become
// U+FFFD so that the message stays a UTF-8 line.
std::string valid_utf8(const std::string &text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = (unsigned char)text[i];
        size_t length = c < 0x80         ? 1
                        : (c >> 5) == 6  ? 2
                        : (c >> 4) == 14 ? 3
                        : (c >> 3) == 30 ? 4
                                         : 0;
        bool whole = length > 0 && i + length <= text.size();
        for (size_t j = 1; whole && j < length; ++j) whole = ((unsigned char)text[i + j] >> 6) == 2;
        if (whole) {
            out.append(text, i, length);
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            ++i;
        }
    }
    return out;
}

bool same_path(const JsonPath &a, const JsonPath &b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].is_index != b[i].is_index) return false;
        if (a[i].is_index ? a[i].index != b[i].index : a[i].key != b[i].key) return false;
    }
    return true;
}

// Builds a document from the parser's events, through the library's
// public interface only.
struct DomBuilder {
    json *root;
    std::vector<json *> open;  // the containers being filled, innermost last
    std::string key;           // the key of the next member of an object

    // Where the next value goes.
    json *slot() {
        if (open.empty()) return root;
        json &container = *open.back();
        if (container.is_array()) {
            container.push_back(nullptr);
            return &container.back();
        }
        return &container[key];
    }
    bool put(json value) {
        *slot() = std::move(value);
        return true;
    }
    bool start(json empty) {
        json *container = slot();
        *container = std::move(empty);
        open.push_back(container);
        return true;
    }
    bool end() {
        open.pop_back();
        return true;
    }
};

// Builds the document and remembers where a syntax error was found.
struct ReadingHandler {
    PathFollower follow;
    DomBuilder dom;
    bool failed = false;
    size_t error_offset = 0;
    JsonPath error_path;
    std::string error_message;

    explicit ReadingHandler(json &root) : dom{&root, {}, ""} {}

    bool value() {
        follow.after_value();
        return true;
    }
    bool null() { return dom.put(nullptr) && value(); }
    bool boolean(bool v) { return dom.put(v) && value(); }
    bool number_integer(json::number_integer_t v) { return dom.put(v) && value(); }
    bool number_unsigned(json::number_unsigned_t v) { return dom.put(v) && value(); }
    bool number_float(json::number_float_t v, const std::string &) { return dom.put(v) && value(); }
    bool string(std::string &v) { return dom.put(std::move(v)) && value(); }
    bool binary(json::binary_t &v) { return dom.put(json::binary(std::move(v))) && value(); }
    bool start_object(size_t) {
        follow.previous = follow.taken;
        follow.open.push_back({false, 0, "", false, {}});
        return dom.start(json::object());
    }
    bool key(std::string &k) {
        OpenContainer &object = follow.open.back();
        object.key = k;
        object.has_key = true;
        // The parser would keep the last of two equal keys without a word;
        // a session file that says a thing twice is a mistake to point at.
        if (!object.keys.insert(k).second) {
            failed = true;
            error_offset = follow.token_start();
            error_path = follow.value_path();
            error_message = "the field is given twice";
            return false;
        }
        follow.previous = follow.taken;
        dom.key = k;
        return true;
    }
    bool end_object() {
        follow.open.pop_back();
        return dom.end() && value();
    }
    bool start_array(size_t) {
        follow.previous = follow.taken;
        follow.open.push_back({true, 0, "", false, {}});
        return dom.start(json::array());
    }
    bool end_array() {
        follow.open.pop_back();
        return dom.end() && value();
    }
    bool parse_error(size_t, const std::string &, const json::exception &e) {
        failed = true;
        // The token the parser could not accept starts after the previous
        // event, as a value does.
        error_offset = follow.token_start();
        error_path = follow.value_path();
        // "[json.exception.parse_error.101] parse error at line 1, column 2:
        // syntax error ..." -> "syntax error ..."; the place is told our way.
        std::string what = e.what();
        size_t words = what.find("parse error");
        size_t colon = words == std::string::npos ? words : what.find(": ", words);
        error_message = valid_utf8(colon == std::string::npos ? what : what.substr(colon + 2));
        return false;
    }
};

// Finds the start of one value (or key) by its path.
struct FindingHandler {
    PathFollower follow;
    const JsonPath *target;
    bool at_key;
    bool found = false;
    size_t offset = 0;

    bool check_value() {
        if (!at_key && !found && same_path(follow.value_path(), *target)) {
            found = true;
            offset = follow.token_start();
        }
        return !found;  // stop once found
    }
    bool value() {
        if (!check_value()) return false;
        follow.after_value();
        return true;
    }
    bool null() { return value(); }
    bool boolean(bool) { return value(); }
    bool number_integer(json::number_integer_t) { return value(); }
    bool number_unsigned(json::number_unsigned_t) { return value(); }
    bool number_float(json::number_float_t, const std::string &) { return value(); }
    bool string(std::string &) { return value(); }
    bool binary(json::binary_t &) { return value(); }
    bool start_object(size_t) { return start(false); }
    bool start_array(size_t) { return start(true); }
    bool start(bool is_array) {
        if (!check_value()) return false;
        follow.previous = follow.taken;
        follow.open.push_back({is_array, 0, "", false, {}});
        return true;
    }
    bool key(std::string &k) {
        follow.open.back().key = k;
        follow.open.back().has_key = true;
        if (at_key && !found && same_path(follow.value_path(), *target)) {
            found = true;
            offset = follow.token_start();
            return false;
        }
        follow.previous = follow.taken;
        return true;
    }
    bool end_object() { return end(); }
    bool end_array() { return end(); }
    bool end() {
        follow.open.pop_back();
        follow.after_value();
        return true;
    }
    bool parse_error(size_t, const std::string &, const json::exception &) {
        return false;
    }
};

template <typename HANDLER>
void run_sax(const std::string &text, HANDLER *handler) {
    handler->follow.text = &text;
    const char *base = text.data();
    CountingIterator first{base, base, &handler->follow.taken};
    CountingIterator last{base + text.size(), base, &handler->follow.taken};
    json::sax_parse(first, last, handler);
}

}  // namespace

std::string json_field_name(const JsonPath &path) {
    if (path.empty()) return "the session";
    std::string name;
    for (const JsonStep &step : path) {
        if (step.is_index) {
            name += "[" + std::to_string(step.index) + "]";
        } else {
            if (!name.empty()) name += '.';
            name += step.key.empty() ? "\"\"" : step.key;
        }
    }
    return name;
}

JsonPlace json_place_of_offset(const std::string &text, size_t offset) {
    JsonPlace place = {1, 1};
    // A byte-order mark, which the parser skips, is no column of line 1.
    size_t i = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    for (; i < offset && i < text.size(); ++i) {
        unsigned char c = (unsigned char)text[i];
        if (c == '\n') {
            ++place.line;
            place.column = 1;
        } else if ((c & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
            ++place.column;
        }
    }
    return place;
}

bool json_read(const std::string &text, nlohmann::json *root, JsonPlace *error_place,
               JsonPath *error_path, std::string *error_message) {
    json document;
    ReadingHandler handler(document);
    run_sax(text, &handler);
    if (handler.failed) {
        *error_place = json_place_of_offset(text, handler.error_offset);
        *error_path = handler.error_path;
        *error_message = handler.error_message;
        return false;
    }
    *root = std::move(document);
    return true;
}

JsonPlace json_place_of(const std::string &text, const JsonPath &path, bool at_key) {
    FindingHandler handler;
    handler.target = &path;
    handler.at_key = at_key;
    run_sax(text, &handler);
    return json_place_of_offset(text, handler.found ? handler.offset : 0);
}

JsonPath json_field(JsonPath path, const std::string &key) {
    path.push_back({false, key, 0});
    return path;
}

JsonPath json_element(JsonPath path, size_t index) {
    path.push_back({true, "", index});
    return path;
}
