/*
 * Binds console words to short handlers that look up what they need on each call, as managers and
 * the player come and go with scenes. Player and PlayerCompetitor find the focused racer, and
 * Resume lifts a pause before the commands that finish, disqualify or restart. Handlers with an
 * argument let the console's ToInt read it and give up when it reports an error. No state is kept
 * between calls.
 */
#include "game/Library/VOXA/Core/Scripts/Runtime/Terminal/VOXATerminalCommands.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/services/DeveloperConsole.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Audio/MusicManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Camera/CameraManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/EntityRuntimeSet.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/BodyExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Extensions/UIExtensions.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/RaceHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/UIHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Interfaces/IVehicle.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/Competitor.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceInitializer.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Route/CheckpointNode.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/UI/UIScreen.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXACore.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Util/Settings/VOXAGeneralSettings.h"

namespace VOXA {

namespace {

using Helpers::GeneralHelper;

// The focused entity may be any racer the focus has moved to, so after the focus changes the same
// command acts on another vehicle. Null when nothing is focused.
VOXAEntity* Player() {
    return GeneralHelper::GetFocusedEntity();
}

// Null either when there is no focused entity or when that entity has no competitor, so callers
// need a single test.
Competitor* PlayerCompetitor() {
    VOXAEntity* player = Player();
    return player ? player->Competitor() : nullptr;
}

// Console commands act on a running race: a paused one is resumed first.
void Resume() {
    if (PauseManager* pause = PauseManager::Instance(); pause && PauseManager::IsPaused()) {
        pause->Unpause();
    }
}

}  // namespace

// The number after each description is 1 exactly for the commands whose handler reads
// arguments[0], and 0 for the rest. Keep it in step with the handler when changing either.
void VOXATerminalCommands::Register() {
    engine::DeveloperConsole& console = engine::DeveloperConsole::Instance();
    console.RegisterCommand("list", "Lists all the entities in the scene", 0, &List);
    console.RegisterCommand("ini", "Initializes the race", 0, &Initialize);
    console.RegisterCommand("dini", "Deinitializes the race", 0, &DeInitialize);
    console.RegisterCommand("fin", "Finishes the race for a competitor", 0, &Finish);
    console.RegisterCommand("dq", "Disqualify the competitor", 0, &Disqualify);
    console.RegisterCommand("finall", "Finish the race for all", 0, &FinishAll);
    console.RegisterCommand("dqall", "Disqualify all", 0, &DisqualifyAll);
    console.RegisterCommand("restartrace", "Restart the race", 0, &RestartRace);
    console.RegisterCommand("nextcp", "Teleport to the next checkpoint", 0, &NextCheckpoint);
    console.RegisterCommand("setai", "Toggles AI control", 1, &SetAI);
    console.RegisterCommand("target", "Changes the camera target by a direction", 1, &Target);
    console.RegisterCommand("settrans", "Sets vehicle transmission", 1, &SetTransmission);
    console.RegisterCommand("repair", "Repairs the vehicle", 0, &Repair);
    console.RegisterCommand("ghost", "Sets as ghost", 1, &Ghost);
    console.RegisterCommand("cinematic", "Enables cinematic camera mode", 1, &Cinematic);
    console.RegisterCommand("randcol", "Randomizes vehicle colors", 0, &RandomizeColors);
    console.RegisterCommand("hideui", "Hides the current active screen", 0, &HideUI);
    console.RegisterCommand("nextsong", "Play the next song", 0, &NextSong);
}

void VOXATerminalCommands::List(const Arguments& /*arguments*/) {
    const VOXACore* core = VOXACore::Instance();
    // Both the core settings and the entity set may be absent; either case ends here as a null set
    // and prints nothing.
    EntityRuntimeSet* set = core ? core->GeneralSettings().entitySet.get() : nullptr;
    if (set == nullptr) {
        return;
    }
    for (int i = 0; i < set->Count(); ++i) {
        // Slots can be null and are skipped without renumbering, so the first bracket shows the
        // index in the set and the last one the entity's own ID. A null at 1 gives a list that
        // goes from [0] to [2].
        const VOXAEntity* entity = set->GetItem(i);
        if (entity == nullptr) {
            continue;
        }
        engine::DeveloperConsole::Instance().Print(
            "[" + std::to_string(i) + "] " +
            Helpers::UIHelper::FormatNameText(i, NameDisplayMode::FullName) + " [" +
            std::to_string(entity->ID()) + "]");
    }
}

void VOXATerminalCommands::RandomizeColors(const Arguments& /*arguments*/) {
    const VOXACore* core = VOXACore::Instance();
    EntityRuntimeSet* set = core ? core->GeneralSettings().entitySet.get() : nullptr;
    if (set == nullptr) {
        return;
    }
    for (int i = 0; i < set->Count(); ++i) {
        if (VOXAEntity* entity = set->GetItem(i)) {
            // The random colour is drawn inside the loop, so each vehicle gets its own draw; two
            // may still come out alike.
            GeneralHelper::SetColor(entity->gameObject(), GeneralHelper::GetRandomVehicleColor(),
                                    0);
        }
    }
}

void VOXATerminalCommands::Initialize(const Arguments& /*arguments*/) {
    // The initializer is searched for in the scene, having no instance to ask as the managers do
    // here. In a scene without one the command does nothing.
    if (auto* initializer = engine::FindObjectOfType<RaceInitializer>()) {
        initializer->Initialize();
    }
}

void VOXATerminalCommands::DeInitialize(const Arguments& /*arguments*/) {
    if (RaceManager* race = RaceManager::Instance()) {
        race->DeInitializeRace();
    }
}

void VOXATerminalCommands::Finish(const Arguments& /*arguments*/) {
    Competitor* competitor = PlayerCompetitor();
    RaceManager* race = RaceManager::Instance();
    // Both are checked before Resume, so a command that cannot act leaves a paused race paused.
    if (competitor && race) {
        Resume();
        race->FinishRace(*competitor);
    }
}

void VOXATerminalCommands::Disqualify(const Arguments& /*arguments*/) {
    Competitor* competitor = PlayerCompetitor();
    RaceManager* race = RaceManager::Instance();
    if (competitor && race) {
        Resume();
        race->Disqualify(*competitor);
    }
}

void VOXATerminalCommands::FinishAll(const Arguments& /*arguments*/) {
    if (RaceManager* race = RaceManager::Instance()) {
        Resume();
        // The flag separates this from DisqualifyAll: false finishes the remaining racers, true
        // disqualifies them.
        race->ForceFinishRace(false);
    }
}

void VOXATerminalCommands::DisqualifyAll(const Arguments& /*arguments*/) {
    if (RaceManager* race = RaceManager::Instance()) {
        Resume();
        race->ForceFinishRace(true);
    }
}

void VOXATerminalCommands::RestartRace(const Arguments& /*arguments*/) {
    if (RaceManager* race = RaceManager::Instance()) {
        Resume();
        // The pause has to be lifted before this call, or the restart would begin in a paused
        // race.
        race->RestartRace();
    }
}

void VOXATerminalCommands::NextCheckpoint(const Arguments& /*arguments*/) {
    VOXAEntity* player = Player();
    const Competitor* competitor = player ? player->Competitor() : nullptr;
    // Outside a running race the command leaves the vehicle where it is, velocity included.
    if (competitor == nullptr || !competitor->IsRacing()) {
        return;
    }
    if (const CheckpointNode* next = competitor->NextCheckpoint()) {
        // Takes the checkpoint's rotation as well as its position, so the vehicle ends up facing
        // the way the node does.
        player->transform().SetPositionAndRotation(next->transform().position(),
                                                   next->transform().rotation());
    }
    // Moving the transform does not stop the body; without this the vehicle would leave the
    // checkpoint with its old speed and direction. It also runs when there is no next checkpoint,
    // which then just stops the vehicle.
    Extensions::BodyExtensions::ResetVelocity(player->Rigid());
}

// Two separate tests give three outcomes: 0 is player only, 1 is AI only, and any other number,
// such as 2, leaves both switched on.
void VOXATerminalCommands::SetAI(const Arguments& arguments) {
    bool error = false;
    const int mode = engine::DeveloperConsole::Instance().ToInt(arguments, 0, error);
    VOXAEntity* player = Player();
    if (error || player == nullptr) {
        return;
    }
    engine::GameObject& object = player->gameObject();
    Helpers::RaceHelper::ToggleAIInput(object, mode != 0);
    GeneralHelper::TogglePlayerInput(object, mode != 1);
    // Control is switched on whatever the mode, so the chosen input source can drive the vehicle
    // even if control was off before.
    GeneralHelper::ToggleInputControl(object, true);
}

void VOXATerminalCommands::Target(const Arguments& arguments) {
    bool error = false;
    const int direction = engine::DeveloperConsole::Instance().ToInt(arguments, 0, error);
    if (CameraManager* camera = CameraManager::Instance(); camera && !error) {
        // The number goes to the camera manager unchanged, sign included. As Player follows the
        // focus, a change of target can also change whom the other commands act on.
        camera->ChangeTarget(direction);
    }
}

void VOXATerminalCommands::Cinematic(const Arguments& arguments) {
    bool error = false;
    const int on = engine::DeveloperConsole::Instance().ToInt(arguments, 0, error);
    if (CameraManager* camera = CameraManager::Instance(); camera && !error) {
        // Only 1 switches the route cameras on; 0 and every other number switch them off.
        camera->ToggleRouteCameras(on == 1);
    }
}

void VOXATerminalCommands::NextSong(const Arguments& /*arguments*/) {
    if (MusicManager* music = MusicManager::Instance()) {
        music->PlayNext();
    }
}

void VOXATerminalCommands::SetTransmission(const Arguments& arguments) {
    bool error = false;
    const int manual = engine::DeveloperConsole::Instance().ToInt(arguments, 0, error);
    VOXAEntity* player = Player();
    if (error || player == nullptr) {
        return;
    }
    // Any number but 0 selects manual, unlike ghost and cinematic, where only 1 means on.
    GeneralHelper::SetTransmission(
        player->gameObject(), manual != 0 ? TransmissionType::Manual : TransmissionType::Automatic);
}

void VOXATerminalCommands::Repair(const Arguments& /*arguments*/) {
    // The vehicle is tested apart from the player, since an entity may have none.
    if (VOXAEntity* player = Player(); player && player->Vehicle()) {
        player->Vehicle()->Repair();
    }
}

void VOXATerminalCommands::Ghost(const Arguments& arguments) {
    bool error = false;
    const int on = engine::DeveloperConsole::Instance().ToInt(arguments, 0, error);
    VOXAEntity* player = Player();
    if (error || player == nullptr) {
        return;
    }
    // Only 1 turns the ghost look on; 2, for example, turns it off.
    Helpers::RaceHelper::ToggleGhostedMesh(player->gameObject(), on == 1);
}

// Works as a toggle: a second call on the same screen brings it back. Each missing link, from
// manager to screen to canvas group, leads to the one null test.
void VOXATerminalCommands::HideUI(const Arguments& /*arguments*/) {
    UIManager* ui = UIManager::Instance();
    UIScreen* screen = ui ? ui->ActiveScreen.get() : nullptr;
    engine::CanvasGroup* group = screen ? screen->canvasGroup() : nullptr;
    if (group == nullptr) {
        return;
    }
    // Only an alpha of exactly 0 counts as hidden. A screen at 0.5 in mid-fade goes to 0, and the
    // next call sets it to 1, not back to 0.5.
    Extensions::UIExtensions::SetAlpha(group, group->alpha() == 0.0f ? 1.0f : 0.0f);
}

}  // namespace VOXA
