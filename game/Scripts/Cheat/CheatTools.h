#pragma once
// The developer cheat panel: fields and buttons that add cash, set the campaign level or the
// tutorial step, move the daily-reward calendar a day on, finish the running race, unlock every
// shop bike and set the time scale. Every change goes through the player profile (UserInfo), so
// the next save keeps it. Only where IsAllowed(): a development build, or the preference
// kEnabledKey set to 1 (0 switches it off in any build). The panel's object hides itself when it
// wakes; Show() (the console's "cheats") brings it up.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/InputField.h"

class CheatTools : public engine::Behaviour {
public:
    static constexpr const char* kEnabledKey = "CheatToolsEnabled";
    static constexpr const char* kRefusal =
        "Cheat tools are off in this build (set the preference CheatToolsEnabled to 1)";
    static constexpr float kMaxTimeScale = 10.0f;

    // A development build allows them unless the preference says 0; a release build only
    // with the preference at 1.
    static bool IsAllowed();
    // Every build but the release one.
    static bool IsDevelopmentBuild();
    // The panel, made on first use (a persistent object), or none (with kRefusal logged) when
    // the cheats are not allowed.
    static CheatTools* Show();
    static void Hide();
    static CheatTools* Find();
    // The integer typed in a field, or none (logged) when it is not a whole number.
    static std::optional<int> ParseWholeNumber(std::string_view text, std::string_view what);

    engine::Ref<engine::InputField> cashInput;
    engine::Ref<engine::InputField> levelInput;
    engine::Ref<engine::InputField> tutorialInput;
    engine::Ref<engine::InputField> timeScaleInput;
    engine::Ref<engine::GameObject> content;
    engine::Ref<engine::GameObject> btnCheat;
    bool _isActive = false;
    bool enableRagdoll = false;  // kept for the scene's sake; nothing reads it

    void Awake() override;
    void Update() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    // Button handlers.
    void ChangeState();
    void AddCash();
    void SetLevel();
    void SetLevelTutorial();
    void NextDay();
    void FinishRace();
    void UnlockAllBike();
    void SetTimeScale();

    // The same changes with the value given, for the console. False when nothing changed.
    static bool AddCash(std::string_view amount);
    static bool SetLevel(std::string_view level);
    static bool SetLevelTutorial(std::string_view step);
    static bool SetTimeScale(std::string_view scale);
    static void NextDayNow();
    static bool FinishFocusedRace();
    static int UnlockAllShopBikes();

private:
    void SetContentShown(bool shown);
    engine::InputField* FocusedField() const;
};
