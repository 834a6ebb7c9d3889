// Reading an AviUtl2 session file: the document read whole (json_places),
// then walked field by field; the first thing wrong ends the walk with its
// place.
#include "hostsim2/session.h"

#include <windows.h>

#include <algorithm>
#include <limits>

#include "hostsim/json_places.h"

namespace {

using nlohmann::json;

struct SessionFault {
    JsonPath path;
    std::string message;
};

[[noreturn]] void refuse(const JsonPath &path, const std::string &message) {
    throw SessionFault{path, message};
}

void check_fields(const json &object, const JsonPath &path,
                  std::initializer_list<const char *> allowed) {
    if (!object.is_object()) refuse(path, "must be an object {...}");
    for (auto member = object.begin(); member != object.end(); ++member) {
        bool known = false;
        for (const char *name : allowed) known = known || member.key() == name;
        if (!known) refuse(json_field(path, member.key()), "unknown field");
    }
}

int integer(const json &value, const JsonPath &path, long long min, long long max) {
    if (!value.is_number_integer() || value.get<long long>() < min || value.get<long long>() > max)
        refuse(path, "must be an integer from " + std::to_string(min) + " to " +
                         std::to_string(max));
    return (int)value.get<long long>();
}

const int int_max = std::numeric_limits<int>::max();

std::string text(const json &value, const JsonPath &path) {
    if (!value.is_string()) refuse(path, "must be a string");
    const std::string &utf8 = value.get_ref<const std::string &>();
    if (utf8.find('\0') != std::string::npos) refuse(path, "must not contain a NUL character");
    return utf8;
}

std::wstring wide_text(const json &value, const JsonPath &path) {
    std::string utf8 = text(value, path);
    int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), (int)utf8.size(),
                                nullptr, 0);
    std::wstring wide((size_t)(n > 0 ? n : 0), L'\0');
    if (n > 0)
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), (int)utf8.size(), &wide[0], n);
    return wide;
}

bool flag(const json &value, const JsonPath &path) {
    if (!value.is_boolean()) refuse(path, "must be true or false");
    return value.get<bool>();
}

Session2Effect read_effect(const json &value, const JsonPath &path) {
    check_fields(value, path, {"name", "items"});
    if (!value.contains("name")) refuse(path, "needs a name");
    Session2Effect effect;
    effect.name = text(value["name"], json_field(path, "name"));
    if (value.contains("items")) {
        const json &items = value["items"];
        JsonPath items_path = json_field(path, "items");
        if (!items.is_object()) refuse(items_path, "must be an object {...}");
        for (auto item = items.begin(); item != items.end(); ++item)
            effect.items.emplace_back(item.key(), text(item.value(), json_field(items_path, item.key())));
    }
    return effect;
}

Session2Object read_object(const json &value, const JsonPath &path) {
    check_fields(value, path, {"layer", "start", "end", "effects"});
    for (const char *name : {"layer", "start", "end"})
        if (!value.contains(name)) refuse(path, std::string("needs ") + name);
    Session2Object object;
    object.layer = integer(value["layer"], json_field(path, "layer"), 0, 999);
    object.start = integer(value["start"], json_field(path, "start"), 0, int_max - 1);
    object.end = integer(value["end"], json_field(path, "end"), object.start, int_max - 1);
    if (value.contains("effects")) {
        const json &effects = value["effects"];
        JsonPath effects_path = json_field(path, "effects");
        if (!effects.is_array()) refuse(effects_path, "must be an array [...]");
        for (size_t i = 0; i < effects.size(); ++i)
            object.effects.push_back(read_effect(effects[i], json_element(effects_path, i)));
    }
    return object;
}

Session2Video read_video(const json &value, const JsonPath &path) {
    check_fields(value, path, {"file", "rate", "scale", "frames"});
    for (const char *name : {"file", "rate", "scale", "frames"})
        if (!value.contains(name)) refuse(path, std::string("needs ") + name);
    return {wide_text(value["file"], json_field(path, "file")),
            integer(value["rate"], json_field(path, "rate"), 1, int_max),
            integer(value["scale"], json_field(path, "scale"), 1, int_max),
            integer(value["frames"], json_field(path, "frames"), 0, int_max)};
}

void read_session(const json &root, Session2 *s) {
    JsonPath top;
    check_fields(root, top,
                 {"scene", "range", "hidden_layers", "objects", "videos", "writing",
                  "find_object_covering"});
    if (root.contains("scene")) {
        const json &scene = root["scene"];
        JsonPath path = json_field(top, "scene");
        check_fields(scene, path, {"rate", "scale", "width", "height"});
        if (scene.contains("rate")) s->rate = integer(scene["rate"], json_field(path, "rate"), 1, int_max);
        if (scene.contains("scale"))
            s->scale = integer(scene["scale"], json_field(path, "scale"), 1, int_max);
        if (scene.contains("width"))
            s->width = integer(scene["width"], json_field(path, "width"), 1, 65535);
        if (scene.contains("height"))
            s->height = integer(scene["height"], json_field(path, "height"), 1, 65535);
    }
    if (root.contains("range") && !root["range"].is_null()) {
        const json &range = root["range"];
        JsonPath path = json_field(top, "range");
        check_fields(range, path, {"start", "end"});
        if (!range.contains("start") || !range.contains("end")) refuse(path, "needs start and end");
        s->has_range = true;
        s->range_start = integer(range["start"], json_field(path, "start"), -1, int_max);
        s->range_end = integer(range["end"], json_field(path, "end"), -1, int_max);
    }
    if (root.contains("hidden_layers")) {
        const json &hidden = root["hidden_layers"];
        JsonPath path = json_field(top, "hidden_layers");
        if (!hidden.is_array()) refuse(path, "must be an array [...]");
        for (size_t i = 0; i < hidden.size(); ++i)
            s->hidden_layers.push_back(integer(hidden[i], json_element(path, i), 0, 999));
    }
    if (root.contains("objects")) {
        const json &objects = root["objects"];
        JsonPath path = json_field(top, "objects");
        if (!objects.is_array()) refuse(path, "must be an array [...]");
        for (size_t i = 0; i < objects.size(); ++i) {
            Session2Object object = read_object(objects[i], json_element(path, i));
            // Objects of a layer never overlap on the host's timeline.
            for (const Session2Object &other : s->objects)
                if (other.layer == object.layer && other.start <= object.end &&
                    object.start <= other.end)
                    refuse(json_element(path, i), "overlaps another object of its layer");
            s->objects.push_back(object);
        }
    }
    if (root.contains("videos")) {
        const json &videos = root["videos"];
        JsonPath path = json_field(top, "videos");
        if (!videos.is_array()) refuse(path, "must be an array [...]");
        for (size_t i = 0; i < videos.size(); ++i)
            s->videos.push_back(read_video(videos[i], json_element(path, i)));
    }
    if (root.contains("writing")) s->writing = flag(root["writing"], json_field(top, "writing"));
    if (root.contains("find_object_covering"))
        s->find_object_covering =
            flag(root["find_object_covering"], json_field(top, "find_object_covering"));

    std::stable_sort(s->objects.begin(), s->objects.end(),
                     [](const Session2Object &a, const Session2Object &b) {
                         return a.layer != b.layer ? a.layer < b.layer : a.start < b.start;
                     });
    for (const Session2Object &object : s->objects) {
        s->frame_max = std::max(s->frame_max, object.end);
        s->layer_max = std::max(s->layer_max, object.layer);
    }
}

}  // namespace

bool parse_session2(const std::string &text_of_file, Session2 *session, std::string *error) {
    json root;
    JsonPlace place;
    JsonPath path;
    std::string message;
    if (!json_read(text_of_file, &root, &place, &path, &message)) {
        *error = std::to_string(place.line) + ":" + std::to_string(place.column) + ": " +
                 json_field_name(path) + ": " + message;
        return false;
    }
    try {
        read_session(root, session);
    } catch (const SessionFault &fault) {
        JsonPlace at = json_place_of(text_of_file, fault.path, false);
        *error = std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                 json_field_name(fault.path) + ": " + fault.message;
        return false;
    }
    return true;
}
