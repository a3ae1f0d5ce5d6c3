#pragma once
// The marker of a target score (bronze, silver, gold) on the race HUD, made from the templates
// the UI settings list. Only the type for now.
#include "engine/core/Behaviour.h"

namespace VOXA {

class TargetScoreIcon : public engine::Behaviour {};

}  // namespace VOXA
