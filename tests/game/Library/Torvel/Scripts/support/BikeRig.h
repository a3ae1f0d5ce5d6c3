#pragma once
// A test world with one bike on scripted physics, its driver and recording game hooks: the
// fixture of the component tests. Step(n) runs n fixed steps of 0.02 s (one per frame).
#include <gtest/gtest.h>

#include "engine/core/Resources.h"
#include "engine/math/Quaternion.h"
#include "game/Library/Torvel/Scripts/GamePlay/Wheel.h"
#include "game/Library/Torvel/Scripts/support/ScriptedParts.h"
#include "support/TestWorld.h"

namespace torvel_test {

struct BikeRig {
    testing_support::TestWorld world;
    HooksScope hooks;
    Mek::BikeController* bike = nullptr;
    ScriptedBody* body = nullptr;
    ScriptedWheel* front = nullptr;
    ScriptedWheel* rear = nullptr;
    Driver* driver = nullptr;

    explicit BikeRig(const Mek::BikeSetup& setup = TestBikeSetup(), bool withDriver = true) {
        engine::Resources::SetContentRoot(BIKERACE_CONTENT_DIR);
        bike = &Mek::BikeBuilder::Spawn(setup, ScriptedPhysics(), {0.0f, 0.0f, 0.0f},
                                        engine::Quat::Identity);
        body = bike->GetComponent<ScriptedBody>();
        front = bike->FrontWheel()->GetComponent<ScriptedWheel>();
        rear = bike->RearWheel()->GetComponent<ScriptedWheel>();
        if (withDriver) {
            driver = &bike->gameObject().AddComponent<Driver>();
            bike->CarControl.Reset(driver);
        }
    }
    void Step(int fixedSteps = 1) { world.Step(fixedSteps, 0.02); }
};

}  // namespace torvel_test
