/*
 * Gives bike bodies, helmets and suits plain lit paints, each found by its resource path.
 * RegisterLooksMaterials walks the bikes and the rider parts, takes colours from the shared hue
 * table and passes them to Register, which stores a factory that builds the material from two
 * colours and a gloss. Paths are put together from running numbers that start at 1, while the hue
 * table starts at 0.
 */
#include "game/Art/LooksMaterials.h"

#include <array>
#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"

namespace game {
namespace {

using engine::Color;

// As many bikes and rider parts of each kind as the sheets list.
constexpr int kBikes = 8;
constexpr int kSkinsPerBike = 3;
// Both this count and kBikes index kHues, so neither can grow past its eight entries without more
// hues.
constexpr int kRiderParts = 8;

// One hue per bike or part, in the order the shop shows them.
constexpr std::array<Color, 8> kHues{{{0.80f, 0.08f, 0.08f, 1},
                                      {0.10f, 0.30f, 0.85f, 1},
                                      {0.45f, 0.85f, 0.10f, 1},
                                      {0.95f, 0.45f, 0.05f, 1},
                                      {0.45f, 0.15f, 0.70f, 1},
                                      {0.90f, 0.72f, 0.15f, 1},
                                      {0.05f, 0.65f, 0.65f, 1},
                                      {0.92f, 0.92f, 0.92f, 1}}};
constexpr Color kCarbon{0.12f, 0.12f, 0.14f, 1};
constexpr Color kWhite{0.95f, 0.95f, 0.95f, 1};

void Register(const std::string& path, const std::string& name, const Color& paint,
              const Color& accent, float gloss) {
    // A path already taken is left as it stands, which makes a repeated call harmless.
    if (engine::Resources::Has(path)) {
        return;
    }
    // Captures by value, because the factory can run after the caller's strings and colour pairs
    // have gone.
    engine::Resources::Register<engine::Material>(path, [name, paint, accent, gloss] {
        auto material = std::make_shared<engine::Material>("Lit", name);
        material->SetColor(paint);
        material->SetColor(engine::ShaderID::SecondaryColor(), accent);
        material->SetFloat(engine::ShaderID::Glossiness(), gloss);
        return material;
    });
}

}  // namespace

void RegisterLooksMaterials() {
    for (int bike = 1; bike <= kBikes; ++bike) {
        const Color& hue = kHues[static_cast<std::size_t>(bike - 1)];
        // Factory paint, the same paint with stripes of the next hue, and carbon with the hue
        // as its accent.
        const std::array<std::pair<Color, Color>, kSkinsPerBike> skins{
            {{hue, kWhite}, {hue, kHues[static_cast<std::size_t>(bike % kBikes)]}, {kCarbon, hue}}};
        for (int skin = 1; skin <= kSkinsPerBike; ++skin) {
            // Bike 8 with skin 2 gets the path Materials/Bikes/Bike_8_Skin_2 and the name
            // Bike_8_body_Skin_2; its stripe index is 8 % 8 = 0, so the last bike wraps round to
            // the first hue.
            const std::string id = std::to_string(bike) + "_Skin_" + std::to_string(skin);
            const auto& [paint, accent] = skins[static_cast<std::size_t>(skin - 1)];
            Register("Materials/Bikes/Bike_" + id,
                     "Bike_" + std::to_string(bike) + "_body_Skin_" + std::to_string(skin), paint,
                     accent, 0.75f);
        }
    }
    for (int part = 1; part <= kRiderParts; ++part) {
        const Color& hue = kHues[static_cast<std::size_t>(part - 1)];
        const std::string n = std::to_string(part);
        Register("Materials/Rider/Helmet_" + n, "Helmet_" + n + "_Skin", kWhite, hue, 0.85f);
        Register("Materials/Rider/Suit_" + n, "Suit_" + n + "_Skin", hue, kCarbon, 0.25f);
    }
}

}  // namespace game
