#pragma once
// The colours a bike and its rider wear, and the four materials they make: the bike's paint
// (and accent), its wheels' rims, the rider's suit (and stripes), the helmet (and its stripe).
// Every part's fixed colours (tyres, metal, visor, boots) are in the meshes; these materials
// tint only the painted faces, so a new livery is just new materials.
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace game {

struct BikeLivery {
    std::string name = "Default";
    engine::Color paint{0.85f, 0.1f, 0.1f, 1.0f};
    engine::Color accent{0.95f, 0.95f, 0.95f, 1.0f};
    engine::Color rim{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Color suit{0.85f, 0.1f, 0.1f, 1.0f};
    engine::Color suitAccent{0.1f, 0.1f, 0.1f, 1.0f};
    engine::Color helmet{0.95f, 0.95f, 0.95f, 1.0f};
    engine::Color helmetAccent{0.85f, 0.1f, 0.1f, 1.0f};
};

struct BikeMaterials {
    std::shared_ptr<engine::Material> body;
    std::shared_ptr<engine::Material> wheels;
    std::shared_ptr<engine::Material> suit;
    std::shared_ptr<engine::Material> helmet;
};

BikeMaterials MakeBikeMaterials(const BikeLivery& livery);

// Eight distinct liveries for the sample grid.
const std::vector<BikeLivery>& SampleLiveries();

}  // namespace game
