/*
 * Parses a session text and runs a caller's walk over the document, turning a parse failure or the
 * first SessionFault the walk throws into a SessionError with line, column and field name. The
 * check_fields and require_ helpers either return the value or call refuse, which throws. A walk
 * can therefore chain them without error returns of its own.
 */
#include "hostsim/session_fields.h"

using nlohmann::json;

bool walk_session_text(const std::string &text, const std::function<void(const json &root)> &walk,
                       SessionError *error) {
    json root;
    JsonPlace place;
    JsonPath path;
    std::string message;
    // A parse failure carries its own place; a fault from the walk carries only a path, which
    // json_place_of then finds in the text, at the key when at_key is set.
    if (!json_read(text, &root, &place, &path, &message)) {
        *error = {place.line, place.column, json_field_name(path), message};
        return false;
    }
    // Only SessionFault is caught; anything else that walk throws passes out of this function.
    try {
        walk(root);
    } catch (const SessionFault &fault) {
        place = json_place_of(text, fault.path, fault.at_key);
        *error = {place.line, place.column, json_field_name(fault.path), fault.message};
        return false;
    }
    return true;
}

void refuse(const JsonPath &path, const std::string &message, bool at_key) {
    throw SessionFault{path, at_key, message};
}

void check_fields(const json &object, const JsonPath &path,
                  std::initializer_list<const char *> allowed) {
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool known = false;
        // Keys are compared as exact text, case included, so "Source" is unknown where "source" is
        // allowed.
        for (const char *name : allowed) known = known || member.key() == name;
        if (known) continue;
        std::string list;
        for (const char *name : allowed) list += std::string(list.empty() ? "" : ", ") + name;
        // The unknown field is refused at its key, and the message lists the allowed names in the
        // given order, such as "known here: first, last".
        refuse(json_field(path, member.key()), "unknown field (known here: " + list + ")", true);
    }
}

const json &require_object(const json &value, const JsonPath &path) {
    if (!value.is_object()) refuse(path, "must be an object {...}");
    return value;
}

const json &require_array(const json &value, const JsonPath &path) {
    if (!value.is_array()) refuse(path, "must be an array [...]");
    return value;
}

bool require_bool(const json &value, const JsonPath &path) {
    if (!value.is_boolean()) refuse(path, "must be true or false");
    return value.get<bool>();
}

int64_t require_integer(const json &value, const JsonPath &path, int64_t min, int64_t max,
                        const char *what) {
    bool fits = false;
    int64_t v = 0;
    // Unsigned values are compared as uint64 so large ones are not misread as negative: with min
    // INT_MIN and max 0xFFFFFFFF, 4294967295 fits, while a negative max admits none.
    if (value.is_number_unsigned()) {
        uint64_t u = value.get<uint64_t>();
        fits = max >= 0 && u <= (uint64_t)max && (min <= 0 || u >= (uint64_t)min);
        v = (int64_t)u;
    } else if (value.is_number_integer()) {
        v = value.get<int64_t>();
        fits = v >= min && v <= max;
    }
    // Floats, strings and other kinds arrive here with fits false, so 1.0 is refused even though
    // its value is whole.
    if (!fits)
        refuse(path, std::string("must be ") + what + " from " + std::to_string(min) + " to " +
                         std::to_string(max));
    return v;
}

const std::string &require_text(const json &value, const JsonPath &path) {
    if (!value.is_string()) refuse(path, "must be a string");
    const std::string &utf8 = value.get_ref<const std::string &>();
    // A NUL inside would end the text early wherever it is used as a C string.
    if (utf8.find('\0') != std::string::npos) refuse(path, "must not contain a NUL character");
    return utf8;
}
