#pragma once
// The level builder's template preview: holds level templates with their skies and shows one
// at a time under itself. OnChange shows entry `index` (its copy replaces what was shown) and
// puts its sky on the scene; an index outside the list shows nothing and says so.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

class Test : public engine::Behaviour {
public:
    int index = 0;
    std::vector<engine::Ref<engine::GameObject>> templates;
    std::vector<std::shared_ptr<engine::Material>> skybox;

    void OnChange();
    // The copy now shown, or none.
    engine::GameObject* shown() const { return _shown.get(); }

    void RemapReferences(const engine::ObjectRemap& remap) override;

private:
    engine::Ref<engine::GameObject> _shown;
};
