#pragma once
// Static helpers shared by the menus and services: child objects from templates, random draws
// from the engine's shared generator, the time stamps kept in the profile, short duration text
// and colours from hex text. Stateless.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/Scripts/Common/DateTime.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine

class GlobalFunction {
public:
    // A copy of the template as a child of parent: local scale 1, local position pos, local
    // rotation the template's own.
    static engine::GameObject& AddChild(engine::Transform& parent,
                                        const engine::GameObject& prefab);
    static engine::GameObject& AddChild(engine::Transform& parent, const engine::GameObject& prefab,
                                        const engine::Vector3& pos);
    // Destroys every direct child (the list is taken first, so it may change meanwhile).
    static void DestroyAllChild(engine::Transform& transform, bool immediate);

    // Uniform in [min, max); min when both are equal.
    static int RandomInt(int min, int max);
    // An index drawn in proportion to its weight; 0 when nothing was drawn.
    static int RandomWeights(const std::vector<int>& weights);
    static int RandomWeights(const std::vector<float>& weights);
    static bool RandomPercent(float percent);
    // size numbers summing to total, each at least 1 but the last (which takes what is left).
    static std::vector<int> RandomQuantity(int size, int maxDish, int total);
    // A random version-4 GUID, 36 lower-case characters with hyphens.
    static std::string GetGuid();
    // Where a world point shows on a canvas, relative to the canvas's centre, through the main
    // camera; a portrait phone canvas (1080 x 1920) when none is given, the centre without a
    // main camera.
    static engine::Vector2 GetCanvasPosition(
        const engine::Vector3& worldPos,
        const engine::RectTransform* rectTransformCanvas = nullptr);

    // Seconds from 1970-01-01 00:00 to the date-time's wall-clock reading (its kind ignored).
    static double GetTimeStampFromDateTime(const DateTime& dateTime);
    // The instant seconds after 1970-01-01 00:00 UTC, to the millisecond, in local time.
    static DateTime GetDateTimeFromUnixTimeStamp(double seconds);
    // The current UTC time minus 6 hours (a fixed offset, no daylight saving).
    static DateTime GetDateTimeFromChicago();
    // Seconds since 1970 on that UTC-minus-6-hours clock: the profile save's stamp.
    static double GetTimeStamp();
    // "1H 2M 5S" style text of the time of day in seconds (whole days are dropped).
    static std::string ConvertSecondToHour(double seconds, bool isShowHour, bool isShowMinute,
                                           bool isShowSecond);
    // #RRGGBB, #RRGGBBAA, #RGB, #RGBA or a colour name; defaultColor when it does not parse.
    static engine::Color GetColorByHex(std::string_view hex, const engine::Color& defaultColor);
    // Makes the physics ignore collisions between playerLayer and every layer set in the mask.
    static void IgnoreLayerCollision(int playerLayer, std::uint32_t ignoreMe);
};
