#pragma once
// What one modal window says and does: its texts, the confirm and decline actions, and which
// button is selected first (0 confirm, anything else decline). A blank decline text or an empty
// decline action hides the decline button, and then the confirm button is selected.
#include <functional>
#include <string>

namespace VOXA {

struct ModalWindowProperties {
    std::string header;
    std::string message;
    std::string confirmButtonText;
    std::string declineButtonText;
    std::function<void()> confirmAction;
    std::function<void()> declineAction;
    int startSelection = 0;
};

}  // namespace VOXA
