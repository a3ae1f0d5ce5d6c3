/*
 * Turns an XP total into a level, a share of that level and the XP still missing, then shows them.
 * Read does the arithmetic from the player XP curve and touches no widget, and SetValue writes its
 * result to whichever widgets are assigned.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/XPGauge.h"

#include <algorithm>
#include <cmath>
#include <string>
#include "engine/core/Instantiate.h"

#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

XPGauge::Reading XPGauge::Read(int xp) {
    Reading reading;
    reading.level = Helpers::GeneralHelper::GetLevelFromXP(xp);
    const VOXACore* core = VOXACore::Instance();
    const XPCurve* curve = core ? core->GeneralSettings().playerXPCurve.get() : nullptr;
    // Without a curve the level still stands, while the fraction and the remaining XP stay 0.
    if (curve == nullptr || curve->curve.length() == 0) {
        return reading;
    }
    // The curve is read as level to starting XP. With starts of 1000 and 1500, 1200 XP gives a
    // span of 500, a fraction of 0.4 and 300 left.
    const int levelStart =
        static_cast<int>(curve->curve.Evaluate(static_cast<float>(reading.level)));
    const int nextStart =
        static_cast<int>(curve->curve.Evaluate(static_cast<float>(reading.level + 1)));
    const int span = nextStart - levelStart;
    if (span <= 0) {
        reading.fraction = 1.0f;
        reading.toNextLevel = 0;
        return reading;
    }
    const float share = static_cast<float>(xp - levelStart) / static_cast<float>(span);
    // Keeps only the part after the whole number, so the gauge stays from 0 up to 1 even if xp
    // lies outside the level's span: a share of 1.25 becomes 0.25.
    reading.fraction = share - std::floor(share);
    reading.toNextLevel = std::max(0, nextStart - xp);
    return reading;
}

void XPGauge::SetValue(int xp) {
    const Reading reading = Read(xp);
    if (Gauge* widget = gauge.get()) {
        widget->SetValue(reading.fraction);
    }
    if (engine::Text* text = levelText.get()) {
        text->SetText(std::to_string(reading.level));
    }
    if (engine::Text* text = totalXpText.get()) {
        text->SetText(std::to_string(xp));
    }
    if (engine::Text* text = xpToNextLevelText.get()) {
        text->SetText(std::to_string(reading.toNextLevel));
    }
}

void XPGauge::RemapReferences(const engine::ObjectRemap& remap) {
    gauge = remap.Remap(gauge);
    levelText = remap.Remap(levelText);
    totalXpText = remap.Remap(totalXpText);
    xpToNextLevelText = remap.Remap(xpToNextLevelText);
}

}  // namespace VOXA
