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
namespace Model {

using ResourceSheet = Sheet<Resource>;
using RaritySheet = Sheet<Rarity>;
using BikeSheet = Sheet<Bike>;
using LevelSheet = Sheet<Level>;
using SeasonSheet = Sheet<Season>;
using BikeSkinSheet = Sheet<BikeSkin>;
using DailyRewardSheet = Sheet<DailyReward>;
using RiderPartSheet = Sheet<RiderPart>;
using ShopProductSheet = Sheet<ShopProduct>;
using NotifySheet = Sheet<Notify>;

}  // namespace Model

class SheetAsset;

class SheetContainer {
public:
    Model::ResourceSheet Resource;
    Model::ConstantSheet Constant;
    Model::RaritySheet Rarity;
    Model::BikeSheet Bike;
    Model::LevelSheet Level;
    Model::SeasonSheet Season;
    Model::BikeSkinSheet BikeSkin;
    Model::DailyRewardSheet DailyReward;
    Model::RiderPartSheet RiderPart;
    Model::ShopProductSheet ShopProduct;
    Model::NotifySheet Notify;

    // Calls visit(name, sheet) for every sheet, in the order above; the name is the sheet's
    // property name ("Bike").
    template <class Visitor>
    void ForEachSheet(Visitor&& visit) const {
        visit("Resource", Resource);
        visit("Constant", Constant);
        visit("Rarity", Rarity);
        visit("Bike", Bike);
        visit("Level", Level);
        visit("Season", Season);
        visit("BikeSkin", BikeSkin);
        visit("DailyReward", DailyReward);
        visit("RiderPart", RiderPart);
        visit("ShopProduct", ShopProduct);
        visit("Notify", Notify);
    }

    // Fills the sheets from the baked document. Completes with true; fails with an exception
    // naming the sheet, row and column when the document is not a container of this shape.
    // No source is a failure too: a game without its data cannot start.
    engine::Task<bool> Bake(std::shared_ptr<const SheetAsset> source);

private:
    void BakeNow(const SheetAsset& source);
    void ResolveReferences();
};

}  // namespace Data
