#pragma once
// A racer's respawn component. The entity finds it on its object, the bike's crash sequence asks
// it to put the racer back (Part 2.105); the respawn rules come with the respawn work (Part
// 1.126), until then Reposition does nothing.
#include "game/Library/VOXA/Core/Scripts/Runtime/Entity/VOXAEntityComponent.h"

namespace VOXA {

class Repositioner : public VOXAEntityComponent {
public:
    // The player's respawn request (a held reposition input); the respawn work answers it.
    virtual void Reposition() {}
};

}  // namespace VOXA
