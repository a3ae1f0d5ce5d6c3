#pragma once
// The controller families the UI shows control pictures for.
namespace VOXA {

enum class InputController { MouseAndKeyboard = 0, Xbox = 1, PS4 = 2, PS5 = 3 };

}  // namespace VOXA
