#pragma once
// The result popup "ResultPopup" as it stands until its own screen is built: the finish hook
// opens it with the first-win flag, and it lists the race's standings (place, rider, time) from
// the race manager's racers, the player's row marked. It offers no way on yet.
#include <any>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"

class ResultPopup : public ZebController {
public:
    static constexpr const char* kSceneName = "ResultPopup";

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> standingsText;

    void OnSet(const std::any& data) override;
    void OnShow() override;
    void RemapReferences(const engine::ObjectRemap& remap) override;

    bool isFirstWin() const { return _isFirstWin; }
    // One line per racer in place order, as shown.
    const std::vector<std::string>& Standings() const { return _standings; }

    // The scene's builder: a dimmed panel over the race with the title and the table.
    static void BuildScene();
    // Registers BuildScene under kSceneName (before the stand-ins, which then keep it).
    static void RegisterScene();

private:
    bool _isFirstWin = false;
    std::vector<std::string> _standings;
};
