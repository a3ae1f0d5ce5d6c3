#pragma once
// The base of the kit's one-of-a-kind data assets (the settings hub): T::kAssetPath names the
// file, read on first use through the kit's asset database and cached for the run. A use while
// the asset is still being read (from inside its own loading) gets none instead of looping. A
// missing asset is looked for once: later uses get none without reading the disk again.
#include <memory>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/KitAssets.h"

namespace VOXA {

template <class T>
class DataAssetSingleton : public DataAsset {
public:
    static T* Instance() {
        if (!cache_ && !loading_ && !attempted_) {
            loading_ = true;
            attempted_ = true;
            cache_ = KitAssets::Load<T>(T::kAssetPath);
            loading_ = false;
        }
        return cache_.get();
    }
    // The cached instance without loading it (none while it is being read).
    static T* InstanceIfAvailable() { return loading_ ? nullptr : Instance(); }

    // Puts an instance in place of the packaged one (tests, the demo hub); none reloads later.
    static void SetInstance(std::shared_ptr<T> instance) {
        cache_ = std::move(instance);
        attempted_ = false;
    }

private:
    static inline std::shared_ptr<T> cache_;
    static inline bool loading_ = false;
    static inline bool attempted_ = false;
};

}  // namespace VOXA
