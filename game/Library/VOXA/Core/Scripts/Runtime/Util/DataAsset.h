#pragma once
// The base of the kit's data assets (settings groups, content items, lists): plain records read
// once from JSON under content/ and shared read-mostly. An asset is owned by the kit's asset
// database (KitAssets) and reached through shared_ptr; its name is the file's stem unless the
// file names it.
#include <string>

namespace VOXA {

struct DataAsset {
    std::string name;

    DataAsset() = default;
    DataAsset(const DataAsset&) = default;
    DataAsset& operator=(const DataAsset&) = default;
    virtual ~DataAsset() = default;

    // Runs once the asset has been read: where an asset tidies or completes its own data (the
    // moment an asset is enabled).
    virtual void OnLoaded() {}
};

}  // namespace VOXA
