#pragma once
// The racing kit's developer console commands: list the racers, set a race up or tear it down,
// finish, disqualify or restart, jump to the next checkpoint, hand the player's bike to the AI,
// change the camera target and the trackside cameras, change transmission, repair, ghost, hide
// the current screen, recolour every vehicle and skip the music track. "The player" is the racer
// the race camera follows; a command that needs a manager or a player that is not there does
// nothing.
#include <string>
#include <vector>

namespace VOXA {

class VOXATerminalCommands {
public:
    using Arguments = std::vector<std::string>;

    // Registers every command with the engine's developer console.
    static void Register();

    static void List(const Arguments& arguments);
    static void Initialize(const Arguments& arguments);
    static void DeInitialize(const Arguments& arguments);
    static void Finish(const Arguments& arguments);
    static void Disqualify(const Arguments& arguments);
    static void FinishAll(const Arguments& arguments);
    static void DisqualifyAll(const Arguments& arguments);
    static void RestartRace(const Arguments& arguments);
    static void NextCheckpoint(const Arguments& arguments);
    static void SetAI(const Arguments& arguments);
    static void Target(const Arguments& arguments);
    static void Cinematic(const Arguments& arguments);
    static void RandomizeColors(const Arguments& arguments);
    static void NextSong(const Arguments& arguments);
    static void SetTransmission(const Arguments& arguments);
    static void Repair(const Arguments& arguments);
    static void Ghost(const Arguments& arguments);
    static void HideUI(const Arguments& arguments);
};

}  // namespace VOXA
