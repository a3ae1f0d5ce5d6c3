// The kit's settings and data assets as the game reads them: KitAssets::Load of one asset type
// from a file in the content folder, whose references load the shipped content (and may name
// anything at all). Input: one byte choosing the type (see kLoaders), then the file's bytes.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "engine/core/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountryDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/CountrySettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/ProfileDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceSession.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceType.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Track/TrackDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AIBehaviourSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/AICommonSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/CameraSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/DriftSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/MinimapSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RecorderSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/RepositionSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/SlipstreamSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAAISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAAudioSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAContentSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAInputSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXARaceSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXASceneSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAUISettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAVehicleSettings.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VehicleHandlingData.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/ColorList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/LiveryList.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleClass.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleDefinition.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Vehicle/VehicleManufacturer.h"

namespace {

// Relative to the content root. The same text names the file when it is written under
// ContentFolder() and when KitAssets loads it, so the two cannot drift apart.
constexpr const char* kInput = "Fuzz/Input.json";

// Gives every asset type the same signature, so that the pointers fit one array whose element type
// and length are deduced from its list. The loaded asset is dropped at once, as only the loading
// is exercised.
template <class T>
void Load() {
    (void)VOXA::KitAssets::Load<T>(kInput);
}

// The order is part of the corpus: a seed's first byte names its type here.
constexpr std::array kLoaders = {
    &Load<VOXA::VOXACore>,
    &Load<VOXA::VOXAGeneralSettings>,
    &Load<VOXA::VOXASceneSettings>,
    &Load<VOXA::VOXAContentSettings>,
    &Load<VOXA::VOXARaceSettings>,
    &Load<VOXA::VOXAAISettings>,
    &Load<VOXA::VOXAUISettings>,
    &Load<VOXA::VOXAAudioSettings>,
    &Load<VOXA::VOXAInputSettings>,
    &Load<VOXA::VOXAVehicleSettings>,
    &Load<VOXA::CameraSettings>,
    &Load<VOXA::DriftSettings>,
    &Load<VOXA::SlipstreamSettings>,
    &Load<VOXA::RepositionSettings>,
    &Load<VOXA::RecorderSettings>,
    &Load<VOXA::MinimapSettings>,
    &Load<VOXA::AICommonSettings>,
    &Load<VOXA::AIBehaviourSettings>,
    &Load<VOXA::VehicleHandlingData>,
    &Load<VOXA::VehicleDefinition>,
    &Load<VOXA::TrackDefinition>,
    &Load<VOXA::RaceSession>,
    &Load<VOXA::RaceType>,
    &Load<VOXA::ProfileDefinition>,
    &Load<VOXA::CountryDefinition>,
    &Load<VOXA::CountrySettings>,
    &Load<VOXA::ColorList>,
    &Load<VOXA::LiveryList>,
    &Load<VOXA::VehicleClass>,
    &Load<VOXA::VehicleManufacturer>,
};

// A content folder of the scratch folder: the shipped content linked in, and the input file.
const std::filesystem::path& ContentFolder() {
    // The lambda runs on the first call only, so the links are made once per process and later
    // calls just return the path.
    static const std::filesystem::path folder = [] {
        const std::filesystem::path root = fuzz::Scratch().path() / "content";
        std::error_code ignored;
        std::filesystem::create_directories(root, ignored);
        // With the error code given, a content folder that cannot be opened yields an empty range
        // instead of an exception; the root then holds nothing but the input file.
        for (const auto& entry :
             std::filesystem::directory_iterator(BIKERACE_CONTENT_DIR, ignored)) {
            // Links make the setup cheap, and removing the scratch folder at exit deletes the
            // links without following them, so the shipped content stays. The shipped content must
            // have no top-level entry called Fuzz, or the input would be written through its link.
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename(),
                                                      ignored);
        }
        // This has to happen before the first load. The target ensures it by calling
        // ContentFolder() for the write, which comes ahead of the loader call.
        engine::Resources::SetContentRoot(root.string());
        return root;
    }();
    return folder;
}

}  // namespace

// Writes the input as an asset file, empties the asset cache, runs the loader the first byte picks
// and empties the cache again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    // Without a first byte there is no type to choose, and size - 1 below would wrap round to a
    // huge length.
    if (size == 0) {
        return 0;
    }
    // An input of one byte gives an empty asset file. The file is truncated on each write, so a
    // short input keeps no tail of a longer one before it.
    fuzz::WriteBytes(ContentFolder() / kInput, fuzz::AsText(data + 1, size - 1));
    // Every input is read afresh, with everything it refers to.
    VOXA::KitAssets::Clear();
    // The remainder lets any byte choose a loader: with 30 entries, byte 31 gives index 1,
    // VOXAGeneralSettings, and byte 255 gives index 15, MinimapSettings. Adding an entry even at
    // the end changes the divisor, so bytes of 30 and above may then pick another type, while
    // those below 30 keep theirs.
    kLoaders[data[0] % kLoaders.size()]();
    // Drops what this input loaded, so that it is not held until the next one arrives.
    VOXA::KitAssets::Clear();
    return 0;
}
