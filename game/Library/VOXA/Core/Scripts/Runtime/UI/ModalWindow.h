#pragma once
// A dialog of the race interface (a confirmation, a notice), made from one of the templates the
// UI settings list. Only the type for now: the dialogs' content comes with the race interface.
#include "engine/core/Behaviour.h"

namespace VOXA {

class ModalWindow : public engine::Behaviour {};

}  // namespace VOXA
