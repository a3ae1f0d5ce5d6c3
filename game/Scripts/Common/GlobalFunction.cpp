/*
 * Gathers independent helpers that keep no state of their own. The random ones draw from the
 * engine's shared generator, so each draw moves the sequence for its other users. The time helpers
 * build on one another: GetTimeStamp reads the shifted clock of GetDateTimeFromChicago and turns
 * it into seconds.
 */
#include "game/Scripts/Common/GlobalFunction.h"

#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/Scripts/Common/TimeUtils.h"

engine::GameObject& GlobalFunction::AddChild(engine::Transform& parent,
                                             const engine::GameObject& prefab) {
    return AddChild(parent, prefab, engine::Vector3{});
}

engine::GameObject& GlobalFunction::AddChild(engine::Transform& parent,
                                             const engine::GameObject& prefab,
                                             const engine::Vector3& pos) {
    engine::InstantiateOptions options;
    options.parent = &parent;
    options.worldPositionStays = false;
    engine::GameObject& copy = engine::Instantiate(prefab, options);
    engine::Transform& transform = copy.transform();
    // Scale, position and rotation are set again after the copy is parented, so the template's own
    // position and scale do not carry over.
    transform.SetLocalScale(engine::Vector3(1.0f));
    transform.SetLocalPosition(pos);
    transform.SetLocalRotation(prefab.transform().localRotation());
    return copy;
}

void GlobalFunction::DestroyAllChild(engine::Transform& transform, bool immediate) {
    std::vector<engine::Ref<engine::GameObject>> children;
    for (int i = 0; i < transform.childCount(); ++i) {
        children.emplace_back(transform.GetChild(i).gameObject());
    }
    for (const auto& child : children) {
        // A reference can have become empty by now if destroying an earlier child also removed
        // this one.
        if (!child) {
            continue;
        }
        if (immediate) {
            engine::DestroyImmediate(*child);
        } else {
            engine::Destroy(*child);
        }
    }
}

int GlobalFunction::RandomInt(int min, int max) {
    return engine::Random::Shared().Range(min, max);
}

// Walks the weights, taking each from the draw until one covers it. With weights 1, 3, 6 the total
// is 10; a draw of 5 becomes 4, then 1, which is below 6, so the index is 2. A weight of 0 is
// passed over, and the total has to fit in an int.
int GlobalFunction::RandomWeights(const std::vector<int>& weights) {
    const long long total = std::accumulate(weights.begin(), weights.end(), 0LL);
    long long r = total > 0 ? RandomInt(0, static_cast<int>(total)) : 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) {
            return static_cast<int>(i);
        }
        r -= weights[i];
    }
    return 0;
}

// The same walk with a fractional draw; when no weight covers the draw, as when all are zero, the
// result is 0.
int GlobalFunction::RandomWeights(const std::vector<float>& weights) {
    const float total = std::accumulate(weights.begin(), weights.end(), 0.0f);
    float r = engine::Random::Shared().Range(0.0f, total);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) {
            return static_cast<int>(i);
        }
        r -= weights[i];
    }
    return 0;
}

bool GlobalFunction::RandomPercent(float percent) {
    // Compared with the draw unscaled, so 0.25 succeeds when the draw is 0.25 or lower.
    return percent >= engine::Random::Shared().Value();
}

// Gives each entry 1, then adds a random share of the rest. For size 3, maxDish 5 and total 12 the
// rest is 9, low is 3 and high is 5, so a share is 3 or 4. Shares of 4, 3, 4 overshoot by 2, and
// the last entry takes that back: 5, 4, 3.
std::vector<int> GlobalFunction::RandomQuantity(int size, int maxDish, int total) {
    if (size <= 0) {
        return {};
    }
    std::vector<int> result(static_cast<std::size_t>(size), 1);
    const int rest = total - size;
    const int low = static_cast<int>(std::floor(static_cast<double>(rest) / size));
    const int high = std::min(rest, maxDish);
    int left = rest;
    for (int i = 0; i < size; ++i) {
        const int x = RandomInt(low, high);
        result[static_cast<std::size_t>(i)] += x;
        left -= x;
        if (i == size - 1) {
            result[static_cast<std::size_t>(i)] += left;
        }
    }
    return result;
}

engine::Vector2 GlobalFunction::GetCanvasPosition(
    const engine::Vector3& worldPos, const engine::RectTransform* rectTransformCanvas) {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) {
        return {};
    }
    const engine::Vector3 viewport = camera->WorldToViewportPoint(worldPos);
    const engine::Vector2 size = rectTransformCanvas ? rectTransformCanvas->rect().size()
                                                     : engine::Vector2{1080.0f, 1920.0f};
    // Viewport coordinates start at the bottom left, so half the size is taken off to measure from
    // the centre: (0.75, 0.5) on the default canvas gives (270, 0).
    return {viewport.x * size.x - size.x / 2.0f, viewport.y * size.y - size.y / 2.0f};
}

std::string GlobalFunction::GetGuid() {
    unsigned char bytes[16];
    // Four 32-bit draws fill the 16 bytes, lowest byte of each first.
    for (int i = 0; i < 16; i += 4) {
        const std::uint32_t word = engine::Random::Shared().NextUInt();
        for (int k = 0; k < 4; ++k) {
            bytes[i + k] = static_cast<unsigned char>(word >> (8 * k));
        }
    }
    bytes[6] = static_cast<unsigned char>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<unsigned char>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Hyphens before these bytes give the 8-4-4-4-12 grouping.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text.push_back('-');
        }
        text.push_back(kHex[bytes[i] >> 4]);
        text.push_back(kHex[bytes[i] & 0x0F]);
    }
    return text;
}

double GlobalFunction::GetTimeStampFromDateTime(const DateTime& dateTime) {
    return static_cast<double>(dateTime.wallMilliseconds()) / 1000.0;
}

// The local offset is added to the reading itself, so an offset of 120 minutes moves the clock by
// 7,200,000 ms; the same call supplies it whatever instant is passed.
DateTime GlobalFunction::GetDateTimeFromUnixTimeStamp(double seconds) {
    const DateTime utc = TimeUtils::epoch.AddSeconds(seconds);
    return DateTime::FromWallMilliseconds(
        utc.wallMilliseconds() + TimeUtils::LocalOffsetMinutes() * 60'000LL, DateTimeKind::Local);
}

DateTime GlobalFunction::GetDateTimeFromChicago() {
    return TimeUtils::CurrentUtcTime().AddHours(-6.0);
}

// This is 21,600 less than the Unix time of the same moment, so compare it only with stamps made
// the same way.
double GlobalFunction::GetTimeStamp() {
    return GetTimeStampFromDateTime(GetDateTimeFromChicago());
}

// Fractions are cut off and zero parts left out, except that minutes stay when there are hours:
// 3605 gives "1H 0M 5S". Hour and minute parts end in a space even when nothing follows, and 0
// gives an empty text.
std::string GlobalFunction::ConvertSecondToHour(double seconds, bool isShowHour, bool isShowMinute,
                                                bool isShowSecond) {
    const long long whole = static_cast<long long>(seconds);
    const long long h = whole / 3600 % 24;
    const long long m = whole / 60 % 60;
    const long long s = whole % 60;
    std::string text;
    if (isShowHour && h != 0) {
        text += std::to_string(h) + "H ";
    }
    if (isShowMinute && (m != 0 || h != 0)) {
        text += std::to_string(m) + "M ";
    }
    if (isShowSecond && s != 0) {
        text += std::to_string(s) + "S";
    }
    return text;
}

engine::Color GlobalFunction::GetColorByHex(std::string_view hex,
                                            const engine::Color& defaultColor) {
    return engine::ParseHtmlColor(hex).value_or(defaultColor);
}

void GlobalFunction::IgnoreLayerCollision(int playerLayer, std::uint32_t ignoreMe) {
    for (int layer = 31; layer >= 0; --layer) {
        // Each bit stands for the layer of that number: a mask of 5 covers layers 2 and 0. Layers
        // outside the mask keep their current setting.
        if (ignoreMe & (1u << layer)) {
            engine::Physics::IgnoreLayerCollision(playerLayer, layer, true);
        }
    }
}
