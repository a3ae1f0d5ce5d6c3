#pragma once
// The button of one demo hub entry: a click loads its demo through the demo manager.
#include <string>

#include "engine/core/Behaviour.h"

namespace VOXA {

class DemoLoaderButton : public engine::Behaviour {
public:
    std::string id;

    void Start() override;
    void Load() const;

private:
    bool _bound = false;
};

}  // namespace VOXA
