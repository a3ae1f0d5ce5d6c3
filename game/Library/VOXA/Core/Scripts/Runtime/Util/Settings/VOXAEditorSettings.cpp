/*
 * Builds an editor settings value by starting from the built-in templates and overwriting single
 * members with what the JSON gives. FromJson walks the templates by key, the Read helpers below
 * handle one template shape each, and a shared Reader does the lookup, the check and the logging.
 * Since each member is decided on its own, one bad value never costs its neighbours.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAEditorSettings.h"

#include <cmath>

#include "engine/core/Log.h"

namespace VOXA {

namespace {

// Keeps only a reference to the source name, so that string must outlive the reader; FromJson's
// parameter does.
class Reader {
public:
    explicit Reader(const std::string& source) : source_(source) {}

    // A field is written only after its value has been both read and checked. With "slots": 65 in
    // standingStartGridTemplate, the range check fails, the log names
    // standingStartGridTemplate.slots and the field stays 20.
    template <class T>
    void Read(const engine::Json& object, const std::string& path, std::string_view key, T& field) {
        // Reading into a copy keeps a failed or refused read from touching the field.
        T value = field;
        const engine::JsonRead read = engine::ReadInto(object, key, value);
        // An absent key is normal in a partial file, so it passes without a log line.
        if (read == engine::JsonRead::Missing) {
            return;
        }
        if (read != engine::JsonRead::Read || !Sound(value)) {
            engine::Log::Warning("Editor settings " + source_ + ": " + path + "." +
                                 std::string(key) + " is not usable; the default stays");
            return;
        }
        field = value;
    }

    // Null stands for both an absent member and one that is not an object; callers then skip the
    // whole template silently.
    const engine::Json* Member(const engine::Json& json, std::string_view key) {
        const engine::Json* member = engine::FindMember(json, key);
        return member && member->is_object() ? member : nullptr;
    }

private:
    static bool Sound(const std::string& name) { return !name.empty(); }
    // Without this overload a bool would promote to int, and "loop": false would be refused as 0.
    static bool Sound(bool /*flag*/) { return true; }
    static bool Sound(int count) { return count >= 1 && count <= 64; }
    // Zero is allowed, as the standing grid's default setBack needs; NaN and infinities are not.
    static bool Sound(float metres) { return std::isfinite(metres) && metres >= 0.0f; }

    const std::string& source_;
};

void ReadObject(Reader& reader, const engine::Json& json, std::string_view key,
                VOXAEditorSettings::ObjectTemplate& out) {
    if (const engine::Json* member = reader.Member(json, key)) {
        reader.Read(*member, std::string(key), "name", out.name);
    }
}

void ReadRoute(Reader& reader, const engine::Json& json, std::string_view key,
               VOXAEditorSettings::RouteTemplate& out) {
    if (const engine::Json* member = reader.Member(json, key)) {
        const std::string path(key);
        reader.Read(*member, path, "name", out.name);
        reader.Read(*member, path, "combinedWidth", out.combinedWidth);
        reader.Read(*member, path, "loop", out.loop);
    }
}

void ReadGrid(Reader& reader, const engine::Json& json, std::string_view key,
              VOXAEditorSettings::GridTemplate& out) {
    if (const engine::Json* member = reader.Member(json, key)) {
        const std::string path(key);
        reader.Read(*member, path, "name", out.name);
        reader.Read(*member, path, "slots", out.slots);
        reader.Read(*member, path, "rowSpacing", out.rowSpacing);
        reader.Read(*member, path, "firstRow", out.firstRow);
        reader.Read(*member, path, "lane", out.lane);
        reader.Read(*member, path, "setBack", out.setBack);
    }
}

}  // namespace

const VOXAEditorSettings& VOXAEditorSettings::Defaults() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const VOXAEditorSettings defaults;
    return defaults;
}

VOXAEditorSettings VOXAEditorSettings::FromJson(const engine::Json& json,
                                                const std::string& source) {
    VOXAEditorSettings settings;
    if (!json.is_object()) {
        engine::Log::Warning("Editor settings " + source + " are not a JSON object; the kit's " +
                             "own templates are used");
        return settings;
    }
    Reader reader(source);
    ReadObject(reader, json, "trackTemplate", settings.trackTemplate);
    ReadRoute(reader, json, "checkpointRoute", settings.checkpointRoute);
    ReadRoute(reader, json, "aiRoute", settings.aiRoute);
    ReadObject(reader, json, "cinematicCameraTemplate", settings.cinematicCameraTemplate);
    ReadGrid(reader, json, "standingStartGridTemplate", settings.standingStartGridTemplate);
    // The two grids differ in their defaults: a file giving only "slots": 12 here still keeps the
    // rolling grid's 120 metre setBack.
    ReadGrid(reader, json, "rollingStartGridTemplate", settings.rollingStartGridTemplate);
    if (const engine::Json* member = reader.Member(json, "respawnTrigger")) {
        reader.Read(*member, "respawnTrigger", "name", settings.respawnTrigger.name);
        reader.Read(*member, "respawnTrigger", "depth", settings.respawnTrigger.depth);
        reader.Read(*member, "respawnTrigger", "thickness", settings.respawnTrigger.thickness);
        reader.Read(*member, "respawnTrigger", "minSize", settings.respawnTrigger.minSize);
    }
    ReadObject(reader, json, "introCameraSequence", settings.introCameraSequence);
    return settings;
}

}  // namespace VOXA
