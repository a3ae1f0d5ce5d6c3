/*
 * Turns a path into a shared asset through one process-wide database. A load goes through the
 * cache, the loop check, the path check, reading and parsing, then the choice of factory, and
 * stores its result only at the end. Factories may load further assets while they run, so loads
 * can nest. Failures are not remembered: the next request for the same path tries again and warns
 * again.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace VOXA {

void RegisterKitAssetTypes();

namespace {

// The transparent comparison std::less<> lets string_view paths be looked up without building a
// string. The loading set holds the paths whose factory is running now.
struct Database {
    std::map<std::string, std::shared_ptr<DataAsset>, std::less<>> assets;
    std::map<std::string, KitAssets::Factory, std::less<>> factories;
    std::set<std::string, std::less<>> loading;
    bool typesRegistered = false;
};

Database& Get() {
    static Database database;
    return database;
}

// Runs when a file first names a type. The built-in registrations then replace any factory
// registered earlier under the same names.
void EnsureKitTypes() {
    auto& database = Get();
    if (!database.typesRegistered) {
        database.typesRegistered = true;
        RegisterKitAssetTypes();
    }
}

// "VOXA/Settings/GeneralSettings.json" gives "GeneralSettings". The folder is cut first, so dots
// in folder names don't count, and only the last extension goes: "a.b.json" gives "a.b".
std::string StemOf(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = file.find_last_of('.');
    return std::string(dot == std::string_view::npos ? file : file.substr(0, dot));
}

}  // namespace

bool KitAssets::IsContentPath(std::string_view path) {
    // The explicit length 3 keeps the NUL in the searched set; without it the literal would end
    // before that character.
    if (path.empty() || path.front() == '/' ||
        path.find_first_of(std::string_view("\\:\0", 3)) != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // Compares whole parts, so "a..b/c" passes while "VOXA/.." fails on its second part,
    // characters 5 to 7. The last part ends at size(), which moves start past the end and stops
    // the loop.
    while (start <= path.size()) {
        const std::size_t end = std::min(path.find('/', start), path.size());
        if (path.substr(start, end - start) == "..") {
            return false;
        }
        start = end + 1;
    }
    return true;
}

std::shared_ptr<DataAsset> KitAssets::LoadErased(std::string_view path, const std::type_info& type,
                                                 const Factory& makeRequested) {
    auto& database = Get();
    // Comes before the path check, so an asset put in by Add is found under whatever path it was
    // given.
    if (const auto found = database.assets.find(path); found != database.assets.end()) {
        return found->second;
    }
    // If A loads B and B loads A, the inner request for A ends here with none, and the outer loads
    // of B and A still finish.
    if (database.loading.contains(path)) {
        engine::Log::Warning("[VOXA] Asset \"" + std::string(path) +
                             "\" refers back to itself; the reference is left empty.");
        return nullptr;
    }
    // A reference comes from a file: it may only name something inside the content folder.
    if (!IsContentPath(path)) {
        engine::Log::Warning("[VOXA] Asset \"" + std::string(path) +
                             "\" is not a path inside the content folder; the reference is left "
                             "empty.");
        return nullptr;
    }
    const std::string file = engine::Resources::ContentPath(path);
    const std::optional<std::string> text = engine::ReadFile(file);
    if (!text) {
        engine::Log::Warning("[VOXA] Asset \"" + std::string(path) + "\" was not found at " + file +
                             ".");
        return nullptr;
    }
    std::string error;
    const std::optional<engine::Json> json = engine::TryParse(*text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning("[VOXA] Asset \"" + std::string(path) +
                             "\" is not a JSON object and was skipped: " +
                             (json ? std::string("wrong kind of value") : error));
        return nullptr;
    }

    // The requested type's factory is the fallback when the file names no type or an unknown one.
    Factory factory = makeRequested;
    std::string typeName;
    if (engine::ReadInto(*json, "type", typeName) == engine::JsonRead::Read && !typeName.empty()) {
        EnsureKitTypes();
        const auto named = database.factories.find(typeName);
        if (named == database.factories.end()) {
            engine::Log::Warning("[VOXA] Asset \"" + std::string(path) +
                                 "\" names the unknown type " + typeName + "; it is read as " +
                                 type.name() + ".");
        } else {
            factory = named->second;
        }
    }

    // Must be marked before the factory runs, as nested loads happen inside it. The factory must
    // return an asset, not null, because its name is read straight afterwards.
    database.loading.emplace(path);
    std::shared_ptr<DataAsset> asset = factory(*json);
    database.loading.erase(database.loading.find(path));
    if (engine::ReadInto(*json, "name", asset->name) != engine::JsonRead::Read ||
        asset->name.empty()) {
        asset->name = StemOf(path);
    }
    // Runs after the name is settled, so OnLoaded can rely on it.
    asset->OnLoaded();
    database.assets.emplace(std::string(path), asset);
    return asset;
}

void KitAssets::WarnWrongType(std::string_view path, const char* typeName) {
    engine::Log::Warning("[VOXA] Asset \"" + std::string(path) + "\" is not a " + typeName + ".");
}

void KitAssets::Add(std::string path, std::shared_ptr<DataAsset> asset) {
    Get().assets[std::move(path)] = std::move(asset);
}

bool KitAssets::Has(std::string_view path) {
    return Get().assets.contains(path);
}

// Assets still held elsewhere live on, but a later Load makes a separate object. Registered types
// are kept.
void KitAssets::Clear() {
    Get().assets.clear();
}

void KitAssets::RegisterType(std::string typeName, Factory factory) {
    Get().factories[std::move(typeName)] = std::move(factory);
}

}  // namespace VOXA
