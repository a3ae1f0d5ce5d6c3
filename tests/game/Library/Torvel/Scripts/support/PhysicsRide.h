#pragma once
// A ride on the physics engine in a kit test world, with recording game hooks:
//   PhysicsRide ride;
//   ride.AddFlatGround();                        // or ride.AddLevel(BuildLevelTemplate(...))
//   auto& rider = ride.AddBike("torvel_700", line, position, rotation);
//   ride.Settle();                               // suspensions loaded, riders handed their lines
//   ride.Step(50);
#include "game/Library/Torvel/Scripts/support/RideParts.h"
#include "support/KitWorld.h"

namespace torvel_test {

struct PhysicsRide {
    testing_support::KitWorld kit;
    testing_support::TestWorld& world = kit.world;
    HooksScope hooks;
    Riders bikes;
    std::vector<LineDriver*>& riders = bikes.riders;

    PhysicsRide() { kit.UseCodeHub(); }

    void AddFlatGround() { torvel_test::AddFlatGround(); }
    engine::GameObject& AddLevel(const LevelTemplate& level) {
        return torvel_test::AddLevel(level);
    }
    LineDriver& AddBike(const std::string& id, const RacingLine& line,
                        const engine::Vector3& position, const engine::Quaternion& rotation,
                        float pace = 1.0f) {
        return bikes.Add(id, line, position, rotation, pace);
    }
    // Let the suspensions take their load, then hand every rider its line.
    void Settle(int steps = 50) {
        Step(steps);
        bikes.HandOutLines();
    }
    void Step(int steps = 1) { world.Step(steps, 0.02); }
};

}  // namespace torvel_test
