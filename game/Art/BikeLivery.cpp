/*
 * Turns the colours of a livery into the four materials of a bike and its rider, and holds a fixed
 * table of sample liveries. A local helper makes each material from a main colour, a second colour
 * and a gloss; the alpha of a mesh's vertices then decides which faces take which colour. Each
 * call makes new materials, so bikes dressed by separate calls can be recoloured apart.
 */
#include "game/Art/BikeLivery.h"

namespace game {
namespace {

using engine::Color;
using engine::Material;

// The SetColor without a property id sets the main colour; the second colour goes in under its own
// id, so neither overwrites the other.
std::shared_ptr<Material> Paint(const std::string& name, const Color& primary,
                                const Color& secondary, float gloss) {
    auto material = std::make_shared<Material>("Lit", name);
    material->SetColor(primary);
    material->SetColor(engine::ShaderID::SecondaryColor(), secondary);
    material->SetFloat(engine::ShaderID::Glossiness(), gloss);
    return material;
}

}  // namespace

BikeMaterials MakeBikeMaterials(const BikeLivery& livery) {
    BikeMaterials m;
    // The names carry the fragments the bike dressing looks for in a skinnable slot.
    m.body = Paint(livery.name + " body_Skin", livery.paint, livery.accent, 0.75f);
    // A livery has no second colour for the rims, so the bike's accent fills the place; the wheel
    // mesh in BikeModel.cpp marks no face as secondary. Unlike the other three names, this one has
    // no "_Skin" in it.
    m.wheels = Paint(livery.name + " Wheels", livery.rim, livery.accent, 0.5f);
    m.suit = Paint(livery.name + " Suit_Skin", livery.suit, livery.suitAccent, 0.25f);
    m.helmet = Paint(livery.name + " Helmet_Skin", livery.helmet, livery.helmetAccent, 0.85f);
    return m;
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid.
const std::vector<BikeLivery>& SampleLiveries() {
    // Each row is filled by position in the field order of BikeLivery: name, paint, accent, rim,
    // suit, suitAccent, helmet, helmetAccent. All the colours have one type, so reordering the
    // fields would still compile and silently move colours. In Crimson, for instance, the fourth
    // colour, the red after the dark rim, is the suit.
    static const std::vector<BikeLivery> liveries{
        {"Crimson",
         {0.80f, 0.08f, 0.08f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.12f, 0.12f, 0.12f, 1},
         {0.80f, 0.08f, 0.08f, 1},
         {0.08f, 0.08f, 0.08f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.80f, 0.08f, 0.08f, 1}},
        {"Azure",
         {0.10f, 0.30f, 0.85f, 1},
         {0.95f, 0.80f, 0.10f, 1},
         {0.90f, 0.75f, 0.10f, 1},
         {0.10f, 0.25f, 0.75f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.10f, 0.30f, 0.85f, 1},
         {0.95f, 0.80f, 0.10f, 1}},
        {"Lime",
         {0.45f, 0.85f, 0.10f, 1},
         {0.08f, 0.08f, 0.08f, 1},
         {0.08f, 0.08f, 0.08f, 1},
         {0.08f, 0.08f, 0.08f, 1},
         {0.45f, 0.85f, 0.10f, 1},
         {0.45f, 0.85f, 0.10f, 1},
         {0.08f, 0.08f, 0.08f, 1}},
        {"Tangerine",
         {0.95f, 0.45f, 0.05f, 1},
         {0.15f, 0.15f, 0.18f, 1},
         {0.95f, 0.45f, 0.05f, 1},
         {0.95f, 0.45f, 0.05f, 1},
         {0.15f, 0.15f, 0.18f, 1},
         {0.15f, 0.15f, 0.18f, 1},
         {0.95f, 0.45f, 0.05f, 1}},
        {"Violet",
         {0.45f, 0.15f, 0.70f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.80f, 0.80f, 0.82f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.45f, 0.15f, 0.70f, 1},
         {0.45f, 0.15f, 0.70f, 1},
         {0.95f, 0.95f, 0.95f, 1}},
        {"Gold",
         {0.90f, 0.72f, 0.15f, 1},
         {0.10f, 0.10f, 0.10f, 1},
         {0.10f, 0.10f, 0.10f, 1},
         {0.10f, 0.10f, 0.10f, 1},
         {0.90f, 0.72f, 0.15f, 1},
         {0.90f, 0.72f, 0.15f, 1},
         {0.10f, 0.10f, 0.10f, 1}},
        {"Teal",
         {0.05f, 0.65f, 0.65f, 1},
         {0.95f, 0.35f, 0.45f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.05f, 0.55f, 0.58f, 1},
         {0.95f, 0.95f, 0.95f, 1},
         {0.95f, 0.35f, 0.45f, 1},
         {0.05f, 0.65f, 0.65f, 1}},
        {"Snow",
         {0.94f, 0.94f, 0.96f, 1},
         {0.10f, 0.30f, 0.85f, 1},
         {0.10f, 0.30f, 0.85f, 1},
         {0.94f, 0.94f, 0.96f, 1},
         {0.10f, 0.30f, 0.85f, 1},
         {0.10f, 0.30f, 0.85f, 1},
         {0.94f, 0.94f, 0.96f, 1}},
    };
    return liveries;
}

}  // namespace game
