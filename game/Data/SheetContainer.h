#pragma once
// The sheet container: every sheet of the game's tuning data, in this order: Resource,
// Constant, Rarity, Bike, Level, Season, BikeSkin, DailyReward, RiderPart, ShopProduct, Notify.
// Baked once from the SheetAsset; read-only afterwards. Rows reference each other by key;
// Bake resolves the references and runs every row's post-load step.
#include <memory>

#include "engine/core/Task.h"
#include "game/Data/Model/Bike.h"
#include "game/Data/Model/BikeSkin.h"
#include "game/Data/Model/ConstantSheet.h"
#include "game/Data/Model/DailyReward.h"
#include "game/Data/Model/Level.h"
#include "game/Data/Model/Notify.h"
#include "game/Data/Model/Rarity.h"
#include "game/Data/Model/Resource.h"
#include "game/Data/Model/RiderPart.h"
#include "game/Data/Model/Season.h"
#include "game/Data/Model/Sheet.h"
#include "game/Data/Model/ShopProduct.h"

namespace Data {

class SheetAsset;

class SheetContainer {
public:
    Model::Sheet<Model::Resource> Resource;
    Model::ConstantSheet Constant;
    Model::Sheet<Model::Rarity> Rarity;
    Model::Sheet<Model::Bike> Bike;
    Model::Sheet<Model::Level> Level;
    Model::Sheet<Model::Season> Season;
    Model::Sheet<Model::BikeSkin> BikeSkin;
    Model::Sheet<Model::DailyReward> DailyReward;
    Model::Sheet<Model::RiderPart> RiderPart;
    Model::Sheet<Model::ShopProduct> ShopProduct;
    Model::Sheet<Model::Notify> Notify;

    // Fills the sheets from the baked document. Completes with true; fails with an exception
    // naming the sheet, row and column when the document is not a container of this shape.
    // No source is a failure too: a game without its data cannot start.
    engine::Task<bool> Bake(std::shared_ptr<const SheetAsset> source);

private:
    void BakeNow(const SheetAsset& source);
    void ResolveReferences();
};

}  // namespace Data
