/*
 * Applies developer changes to the player profile, the race and the time scale, from the panel or
 * from the console. Both routes meet in the static methods: a button handler passes on its field's
 * text, and the static overload parses it, checks its range, makes the change and saves if the
 * profile was touched. Showing or hiding the content also switches the game's input mode, while
 * Update feeds the keyboard to the focused field. Show checks IsAllowed, but the static cheats do
 * not, so their callers have to ask first.
 */
#include "game/Scripts/Cheat/CheatTools.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Keyboard.h"
#include "engine/services/ConsoleWindow.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntity.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Helper/GeneralHelper.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Input/InputManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/PauseManager.h"
#include "game/Library/VOXA/Core/Scripts/Runtime/Race/RaceManager.h"
#include "game/Scripts/Cheat/CheatToolsPanel.h"
#include "game/Scripts/Common/GlobalFunction.h"
#include "game/Scripts/Common/TimeUtils.h"
#include "game/Scripts/DataPersistence/DataPersistenceManager.h"
#include "game/Scripts/Manager/DataManager.h"
#include "game/Scripts/User/UserInfo.h"

#ifndef BIKERACE_DEVELOPMENT_BUILD
// A build that does not define the flag counts as a release build, where the cheats need the
// preference.
#define BIKERACE_DEVELOPMENT_BUILD 0
#endif

namespace {

constexpr bool kDevelopmentBuild = BIKERACE_DEVELOPMENT_BUILD != 0;
// In seconds: 24 * 60 * 60.
constexpr double kOneDay = 86400.0;

// Strips spaces and tabs from both ends: in " 50" first is 1 and last is 2, so the length is 2 - 1
// + 1 = 2. The result is a view into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

void SetGameInputDisabled(bool disabled) {
    VOXA::InputManager* input = VOXA::InputManager::Instance();
    if (input == nullptr) {
        return;
    }
    if (disabled) {
        input->SetInputMode(VOXA::InputMode::Disabled);
    } else if (input->ActiveInputMode == VOXA::InputMode::Disabled) {
        input->SetInputMode(input->PreviousInputMode);
    }
}

// A cheat's change is written at once where the profile is kept on disk, so that a crash or a
// kill before the next auto-save does not lose it.
void SaveProfile() {
    if (DataPersistenceManager* persistence = DataPersistenceManager::TryGetInstance();
        persistence && persistence->HasUserData()) {
        persistence->SaveUserData();
    }
}

}  // namespace

bool CheatTools::IsDevelopmentBuild() {
    return kDevelopmentBuild;
}

// A stored preference decides in either kind of build, and any value other than 1 refuses. The
// build flag counts only when the key is absent.
bool CheatTools::IsAllowed() {
    if (engine::PlayerPrefs::HasKey(kEnabledKey)) {
        return engine::PlayerPrefs::GetInt(kEnabledKey, 0) == 1;
    }
    return kDevelopmentBuild;
}

CheatTools* CheatTools::Find() {
    return engine::FindObjectOfType<CheatTools>(true);
}

CheatTools* CheatTools::Show() {
    if (!IsAllowed()) {
        engine::Log::Warning(kRefusal);
        return nullptr;
    }
    CheatTools* tools = Find();
    if (tools == nullptr) {
        tools = &CheatToolsPanel::Build();
    }
    // Typed digits go to the panel, not to the console's command line.
    if (auto* console = engine::FindObjectOfType<engine::ConsoleWindow>();
        console && console->isOpen()) {
        console->SetOpen(false);
    }
    tools->gameObject().SetActive(true);
    tools->SetContentShown(true);
    return tools;
}

void CheatTools::Hide() {
    if (CheatTools* tools = Find(); tools && tools->gameObject().activeSelf()) {
        // Hiding the content is what gives the input back to the game, so deactivating the object
        // alone would leave the bike without controls.
        tools->SetContentShown(false);
        tools->gameObject().SetActive(false);
    }
}

// std::from_chars takes a leading minus but no plus sign, so "-100" is read and "+5" is refused. A
// number outside the int range comes back as an error and is refused too.
std::optional<int> CheatTools::ParseWholeNumber(std::string_view text, std::string_view what) {
    const std::string_view trimmed = Trimmed(text);
    int value = 0;
    const char* end = trimmed.data() + trimmed.size();
    const auto [last, error] = std::from_chars(trimmed.data(), end, value);
    // The end check catches trailing text: "12x" parses as 12 but stops at the x.
    if (trimmed.empty() || error != std::errc() || last != end) {
        engine::Log::Warning("Cheat tools: " + std::string(what) + " \"" + std::string(text) +
                             "\" is not a whole number; nothing changed");
        return std::nullopt;
    }
    return value;
}

void CheatTools::Awake() {
    // The shipped scene never shows the panel by itself.
    gameObject().SetActive(false);
}

void CheatTools::Update() {
    engine::InputField* field = FocusedField();
    const auto* input = engine::Engine::Instance().GetSystem<engine::InputSystem>();
    const engine::Keyboard* keyboard = input ? input->keyboard() : nullptr;
    if (field == nullptr || keyboard == nullptr) {
        return;
    }
    // Text goes in before Enter is looked at, so characters typed in the same frame are part of
    // what is submitted.
    field->AppendText(keyboard->text());
    if (keyboard->key(engine::Key::Backspace).wasPressedThisFrame) {
        field->Backspace();
    }
    if (keyboard->key(engine::Key::Enter).wasPressedThisFrame ||
        keyboard->key(engine::Key::NumpadEnter).wasPressedThisFrame) {
        field->SubmitText();
    }
}

// Passes each reference the panel holds through the map; a new Ref member needs a line here too.
void CheatTools::RemapReferences(const engine::ObjectRemap& remap) {
    cashInput = remap.Remap(cashInput);
    levelInput = remap.Remap(levelInput);
    tutorialInput = remap.Remap(tutorialInput);
    timeScaleInput = remap.Remap(timeScaleInput);
    content = remap.Remap(content);
    btnCheat = remap.Remap(btnCheat);
}

// Gives the first focused field in this order, or null, in which case Update leaves the keyboard
// alone.
engine::InputField* CheatTools::FocusedField() const {
    for (const auto* ref : {&cashInput, &levelInput, &tutorialInput, &timeScaleInput}) {
        if (engine::InputField* field = ref->get(); field && field->isFocused()) {
            return field;
        }
    }
    return nullptr;
}

void CheatTools::SetContentShown(bool shown) {
    // The input mode is touched only on a real change, so calling Show twice does not disable the
    // input a second time.
    const bool changed = shown != _isActive;
    _isActive = shown;
    if (engine::GameObject* panel = content.get()) {
        panel->SetActive(shown);
    }
    if (changed) {
        // While the fields are up, typed digits must not ride the bike.
        SetGameInputDisabled(shown);
    }
}

void CheatTools::ChangeState() {
    SetContentShown(!_isActive);
}

// Hands the field's text to the static overload; a panel without the field does nothing.
void CheatTools::AddCash() {
    if (const engine::InputField* field = cashInput.get()) {
        AddCash(field->text());
    }
}

void CheatTools::SetLevel() {
    if (const engine::InputField* field = levelInput.get()) {
        SetLevel(field->text());
    }
}

void CheatTools::SetLevelTutorial() {
    if (const engine::InputField* field = tutorialInput.get()) {
        SetLevelTutorial(field->text());
    }
}

void CheatTools::SetTimeScale() {
    if (const engine::InputField* field = timeScaleInput.get()) {
        SetTimeScale(field->text());
    }
}

void CheatTools::NextDay() {
    NextDayNow();
}

// Drops the false that FinishFocusedRace returns when there is no race or racer; the console
// command reports it.
void CheatTools::FinishRace() {
    FinishFocusedRace();
}

void CheatTools::UnlockAllBike() {
    UnlockAllShopBikes();
}

bool CheatTools::AddCash(std::string_view amount) {
    const std::optional<int> value = ParseWholeNumber(amount, "cash");
    if (!value) {
        return false;
    }
    // Held at the int range by the profile, and never below nothing.
    UserInfo& user = UserInfo::Instance();
    user.AddCash(*value);
    // A negative amount takes cash away, and a balance of -50 after it would be raised to 0.
    if (user.Cash() < 0) {
        user.SetCash(0);
    }
    SaveProfile();
    return true;
}

bool CheatTools::SetLevel(std::string_view level) {
    const std::optional<int> value = ParseWholeNumber(level, "level");
    if (!value) {
        return false;
    }
    if (*value < 1) {
        engine::Log::Warning("Cheat tools: levels count from 1; the level stays " +
                             std::to_string(UserInfo::Instance().level));
        return false;
    }
    UserInfo::Instance().level = *value;
    SaveProfile();
    return true;
}

bool CheatTools::SetLevelTutorial(std::string_view step) {
    const std::optional<int> value = ParseWholeNumber(step, "tutorial step");
    if (!value) {
        return false;
    }
    // Zero is accepted here, unlike for the level.
    if (*value < 0) {
        engine::Log::Warning("Cheat tools: a tutorial step is not negative; nothing changed");
        return false;
    }
    UserInfo::Instance().tutorialStep = *value;
    SaveProfile();
    return true;
}

bool CheatTools::SetTimeScale(std::string_view scale) {
    // strtof needs terminated text, which a string_view does not guarantee, hence the copy.
    const std::string text(Trimmed(scale));
    char* end = nullptr;
    const float value = text.empty() ? NAN : std::strtof(text.c_str(), &end);
    // Empty text is tested first because end is still null then. The end check refuses "1.5x", and
    // isfinite refuses "inf" and "nan", which strtof accepts; a NaN would also slip past both
    // range comparisons, as they are false for it. The limits 0 and 10 themselves are allowed.
    if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(value) ||
        value < 0.0f || value > kMaxTimeScale) {
        engine::Log::Warning("Cheat tools: time scale \"" + std::string(scale) +
                             "\" is not a number from 0 to 10; nothing changed");
        return false;
    }
    engine::Time::SetTimeScale(value);
    return true;
}

// Moves the calendar's start back instead of the clock forward, so the time since the start grows
// by one day. A start of 1000000 becomes 913600.
void CheatTools::NextDayNow() {
    UserInfo& user = UserInfo::Instance();
    if (!user.DailyRewardInfo) {
        user.DailyRewardInfo.emplace();
    }
    ::DailyRewardInfo& calendar = *user.DailyRewardInfo;
    // Zero stands for a calendar that has not started. It is set to the present first, so that the
    // result is one day ago and not -86400.
    if (calendar.startEventTime == 0.0) {
        calendar.startEventTime =
            GlobalFunction::GetTimeStampFromDateTime(TimeUtils::CurrentUtcTime());
    }
    calendar.startEventTime -= kOneDay;
    SaveProfile();
}

bool CheatTools::FinishFocusedRace() {
    VOXA::VOXAEntity* entity = VOXA::Helpers::GeneralHelper::GetFocusedEntity();
    VOXA::Competitor* competitor = entity ? entity->Competitor() : nullptr;
    VOXA::RaceManager* race = VOXA::RaceManager::Instance();
    if (competitor == nullptr || race == nullptr) {
        return false;
    }
    // Comes after the null checks, so a call that finds no race or racer leaves the pause as it
    // is.
    if (VOXA::PauseManager* pause = VOXA::PauseManager::Instance()) {
        pause->Unpause();
    }
    race->FinishRace(*competitor);
    return true;
}

int CheatTools::UnlockAllShopBikes() {
    const DataManager* data = DataManager::Instance();
    if (data == nullptr) {
        engine::Log::Warning("Cheat tools: the game data is not loaded; no bike unlocked");
        return 0;
    }
    int unlocked = 0;
    UserInfo& user = UserInfo::Instance();
    for (const auto& row : data->ShopBikes()) {
        // Empty rows and owned bikes are skipped and not counted, so a second call straight after
        // returns 0.
        if (const Data::Model::Bike* bike = row.get(); bike && !user.IsOwnedBike(bike->id())) {
            user.UnlockBike(*bike, false);
            ++unlocked;
        }
    }
    // One save after the loop covers all the new bikes, and none is made when nothing changed.
    if (unlocked > 0) {
        SaveProfile();
    }
    return unlocked;
}
