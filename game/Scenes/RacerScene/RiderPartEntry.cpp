/*
 * Fills one scroll list with a tile for each part of its type and keeps track of which object a
 * hint should point at. InitList rebuilds the list on each enable: old tiles go, rows are read,
 * tiles are made, and the list scrolls to the selected one. A tile's click returns through
 * OnSelectPart, which posts OnSelectRiderPart for the screen and the tiles. Viewing or unlocking
 * an owned part chooses the hint's target anew through CheckRecommendUI.
 */
#include "game/Scenes/RacerScene/RiderPartEntry.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/math/Random.h"
#include "game/Scenes/UpgradeScene/GarageStageLink.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/NT.h"
#include "game/Scripts/Common/NotificationCenter.h"
#include "game/Scripts/Common/ScrollViewFocusFunctions.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

namespace {
using Center = NotificationCenter;
}  // namespace

void RiderPartEntry::Awake() {
    scrollRect_ = GetComponent<engine::ScrollRect>();
}

void RiderPartEntry::OnEnable() {
    InitList();
    Center::Instance().Add(NT::OnUnlockRiderPart,
                           Center::Delegator::Of(*this, &RiderPartEntry::OnUnlockRiderPart));
}

void RiderPartEntry::OnDisable() {
    Center::Instance().Remove(NT::OnUnlockRiderPart,
                              Center::Delegator::Of(*this, &RiderPartEntry::OnUnlockRiderPart));
}

void RiderPartEntry::RemapReferences(const engine::ObjectRemap& remap) {
    watchAdBtn = remap.Remap(watchAdBtn);
}

void RiderPartEntry::InitList() {
    if (!scrollRect_) {
        scrollRect_ = GetComponent<engine::ScrollRect>();
    }
    engine::RectTransform* content = scrollRect_ ? scrollRect_->content() : nullptr;
    if (content != nullptr) {
        GlobalFunction::DestroyAllChild(content->transform(), true);
    }
    // The old tiles are gone: a cache that kept them would hand out destroyed tiles.
    partItemsCache_.clear();
    const DataManager* data = DataManager::Instance();
    parts_ = data ? data->GetRiderPartsByType(partType)
                  : std::vector<std::shared_ptr<const Data::Model::RiderPart>>{};
    const engine::GameObject* tileTemplate =
        engine::Resources::LoadTemplate(RiderPartItem::kTemplatePath);
    const UserInfo& profile = UserInfo::Instance();
    RiderPartItem* worn = nullptr;
    const engine::Ref<RiderPartEntry> self(this);
    for (const auto& part : parts_) {
        // Without the template or the content no tile is made, yet parts_ stays filled. Code that
        // goes from a part to its tile must therefore allow for a missing one.
        if (!part || tileTemplate == nullptr || content == nullptr) {
            continue;
        }
        engine::InstantiateOptions options;
        options.parent = &content->transform();
        options.worldPositionStays = false;
        auto* tile = engine::Instantiate(*tileTemplate, options).GetComponent<RiderPartItem>();
        if (tile == nullptr) {
            continue;
        }
        tile->Init(part, [self](int id, engine::RectTransform* rect) {
            if (self) {
                self->OnSelectPart(id, rect);
            }
        });
        // The id is the key by which the hint and the unlock handler find a tile; if an id came
        // twice, only the later tile would be kept.
        partItemsCache_[part->id()] = tile;
        if (profile.CheckSelectedRiderPart(part->id(), partType)) {
            worn = tile;
        }
    }
    // Done after the loop, when the whole row of tiles exists to scroll through. If no part of
    // this type is selected, neither the scroll nor the hint is touched.
    if (worn != nullptr) {
        FocusOnThisItem(worn->GetComponent<engine::RectTransform>());
        CheckRecommendUI(worn->data());
    }
}

void RiderPartEntry::FocusOnThisItem(engine::RectTransform* tile) {
    if (tile == nullptr || !scrollRect_) {
        return;
    }
    // Held in a member so that the task object outlives this call; the next focus takes its place.
    focusTask_ = ScrollViewFocusFunctions::FocusOnItemAsync(scrollRect_, tile, 2.0f, true);
}

void RiderPartEntry::OnSelectPart(int partId, engine::RectTransform* tile) {
    FocusOnThisItem(tile);
    const DataManager* data = DataManager::Instance();
    const auto part = data ? data->GetItemById<Data::Model::RiderPart>(partId) : nullptr;
    // The list has already scrolled to the tile, but without a row nothing is posted, so the
    // screen keeps the part it had.
    if (!part) {
        return;
    }
    CheckRecommendUI(part.get());
    Center::Instance().Post(NT::OnSelectRiderPart,
                            NotificationData{{"partID", partId}, {"type", part->Type}});
}

void RiderPartEntry::OnUnlockRiderPart(const NotificationData& data) {
    if (!data.Has("partID")) {
        return;
    }
    const int id = data.GetInt("partID");
    // An enabled list hears of unlocks of either type; an id without a tile here is not this
    // list's concern.
    if (!partItemsCache_.contains(id)) {
        return;
    }
    for (const auto& part : parts_) {
        if (part && part->id() == id) {
            CheckRecommendUI(part.get());
        }
    }
}

void RiderPartEntry::PointHint(engine::GameObject* target) {
    recommendTarget_ = target;
}

void RiderPartEntry::CheckRecommendUI(const Data::Model::RiderPart* part) {
    // A part not owned: the screen points the hint at its watch-ad button.
    if (part == nullptr || !UserInfo::Instance().IsOwnedRiderPart(part->id())) {
        return;
    }
    // The first pass looks for another part still to be unlocked; the second runs only when there
    // is none.
    if (!HandleRecommendPart(*part, true)) {
        HandleRecommendPart(*part, false);
    }
}

// With checkOwned true this looks for a part that is not owned, with false for one that is. Take
// parts 1, 2 and 3 with 1 and 2 owned, and part 1 on view: the first pass points at tile 3 and
// returns true. Once all three are owned it returns false, and the second pass picks one of them
// at random, possibly part 1 itself.
bool RiderPartEntry::HandleRecommendPart(const Data::Model::RiderPart& part, bool checkOwned) {
    const UserInfo& profile = UserInfo::Instance();
    // Gives null for an id without a live tile, and PointHint then clears the target.
    const auto tileOf = [this](int id) -> engine::GameObject* {
        const auto found = partItemsCache_.find(id);
        return found != partItemsCache_.end() && found->second ? &found->second->gameObject()
                                                               : nullptr;
    };
    if (checkOwned) {
        for (const auto& each : parts_) {
            if (each && each->id() != part.id() && !profile.IsOwnedRiderPart(each->id())) {
                PointHint(tileOf(each->id()));
                return true;
            }
        }
        return false;
    }
    std::vector<int> owned;
    for (const auto& each : parts_) {
        if (each && profile.IsOwnedRiderPart(each->id())) {
            owned.push_back(each->id());
        }
    }
    // An empty list has no index to pick, so it must leave before the draw.
    if (owned.empty()) {
        return false;
    }
    // Relies on the upper bound being left out: three owned parts must give 0, 1 or 2.
    const int pick = engine::Random::Shared().Range(0, static_cast<int>(owned.size()));
    PointHint(tileOf(owned[static_cast<std::size_t>(pick)]));
    return true;
}
