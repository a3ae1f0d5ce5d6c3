#pragma once
// A help link that authoring tools show beside an asset: a text, a button caption and the
// address it opens.
#include <string>

#include "game/Library/VOXA/Core/Scripts/Runtime/Util/DataAsset.h"

namespace VOXA {

struct DataAssetURL : DataAsset {
    std::string helpText;
    std::string buttonText = "Open";
    std::string url;
};

}  // namespace VOXA
