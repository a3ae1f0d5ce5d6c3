#pragma once
// Shared small types of the navigation package: the UI kind scenes are drawn with, a
// controller's music rule and the callback types of the requests.
#include <functional>

class ZebController;

// CanvasUI: the engine's canvas UI (what the game uses); LegacyUI: an older camera-drawn UI
// whose layer arithmetic is kept.
enum class UIType { CanvasUI = 0, LegacyUI = 1 };

enum class Bgm { NONE = 0, SAME = 1, PLAY = 2, CUSTOM = 3 };

using ZebCallBackDelegate = std::function<void(ZebController&)>;
using NoParamCallback = std::function<void()>;
