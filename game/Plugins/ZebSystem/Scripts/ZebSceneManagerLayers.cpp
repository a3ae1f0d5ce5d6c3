// The manager's layers, shields and loading overlay: every opened scene is renumbered so that
// its cameras and canvases lie in their layer's block, with the shields between the blocks.
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "game/Plugins/ZebSystem/Scripts/ZebCameraPort.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRoot.h"
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

// Gives scenes, shields and the loading overlay their drawing order by turning layer numbers into
// canvas sorting orders and camera depths. Layer n starts at 10 x n and its members are numbered
// from 1 above that; shield i takes 10 x (i + 1), just under layer i + 1. Layer 2 thus uses 21, 22
// and so on, above shield 1 at 20. A fractional layer is rounded half to even: 0.25 gives 2.5 and
// then 2. Popup shields are found by index, while the empty shield and the loading overlay count
// their shows, so shows and hides must pair up.
int ZebSceneManager::LayerBase(float layer) const {
    const float product = static_cast<float>(DEPTH_DISTANCE) * layer;
    return static_cast<int>(std::nearbyint(product));  // the default rounding: half to even
}

// Only the legacy UI is spread out in space: with a distance of 10, layer 3 goes to (30, 10, 0)
// and shield 3 to (30, -10, 0). Canvas scenes all sit at the origin, as sorting order alone
// separates them.
void ZebSceneManager::SetPosition(engine::GameObject& root, int i) {
    if (m_UIType == UIType::LegacyUI) {
        const float distance = static_cast<float>(m_SceneDistance);
        root.transform().SetLocalPosition({static_cast<float>(i) * distance, distance, 0.0f});
    } else {
        root.transform().SetLocalPosition(engine::Vector3{});
    }
}

void ZebSceneManager::SetCameras(engine::GameObject& root, float i) {
    ZebRoot* zebRoot = root.GetComponent<ZebRoot>();
    if (!zebRoot) {
        return;
    }
    std::vector<IZebCamera*> cameras;
    for (const auto& camera : zebRoot->cameras()) {
        if (camera) {
            cameras.push_back(camera.get());
        }
    }
    // Numbers follow the present depths, and the stable sort leaves equal depths in list order, so
    // a scene can be moved between layers without its cameras changing places. At layer 2, depths
    // -1, 0 and 5 become 21, 22 and 23.
    std::stable_sort(cameras.begin(), cameras.end(), [](const IZebCamera* a, const IZebCamera* b) {
        return a->depth() < b->depth();
    });
    const int base = LayerBase(i);
    for (std::size_t k = 0; k < cameras.size(); ++k) {
        IZebCamera& camera = *cameras[k];
        camera.DisableAudioListener();
        // Above layer 0 a camera clears depth only, so that what the lower layers drew stays
        // visible. Back at layer 0 it regains the flags recorded in its ZebRoot; without a record
        // it keeps those it has.
        if (i != 0.0f) {
            camera.SetClearFlags(ZebClearFlags::Depth);
        } else if (const auto recorded = zebRoot->AllCameraClearFlags.find(&camera);
                   recorded != zebRoot->AllCameraClearFlags.end()) {
            camera.SetClearFlags(recorded->second);
        }
        camera.SetDepth(static_cast<float>(base + static_cast<int>(k) + 1));
    }
}

void ZebSceneManager::SetCanvases(engine::GameObject& root, float i) {
    std::vector<engine::Canvas*> canvases = root.GetComponentsInChildren<engine::Canvas>(true);
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const engine::Canvas* a, const engine::Canvas* b) {
                         return a->sortingOrder() < b->sortingOrder();
                     });
    // Nine canvases fit in a whole-numbered layer: at layer 1 they take 11 to 19, and a tenth
    // would share 20 with shield 1.
    const int base = LayerBase(i);
    for (std::size_t k = 0; k < canvases.size(); ++k) {
        canvases[k]->SetSortingOrder(base + static_cast<int>(k) + 1);
        // Re-enabled so that the canvas takes up its new order at once.
        canvases[k]->SetEnabled(false);
        canvases[k]->SetEnabled(true);
    }
}

// The overloads that take a name do nothing when GetRoot finds no root for it.
void ZebSceneManager::SetPosition(const std::string& sceneName, int i) {
    if (engine::GameObject* root = GetRoot(sceneName)) {
        SetPosition(*root, i);
    }
}

void ZebSceneManager::SetCameras(const std::string& sceneName, float i) {
    if (engine::GameObject* root = GetRoot(sceneName)) {
        SetCameras(*root, i);
    }
}

void ZebSceneManager::SetCanvases(const std::string& sceneName, float i) {
    if (engine::GameObject* root = GetRoot(sceneName)) {
        SetCanvases(*root, i);
    }
}

// Returns nullptr for an unknown UI kind or when the Shields holder is absent, so callers have to
// test the result.
engine::GameObject* ZebSceneManager::CreateShield(int i) {
    const char* resource = m_UIType == UIType::CanvasUI   ? "CanvasShield"
                           : m_UIType == UIType::LegacyUI ? "LegacyShield"
                                                          : nullptr;
    if (!resource || !m_Shields) {
        return nullptr;
    }
    engine::GameObject* shield = nullptr;
    if (engine::GameObject* prefab = engine::Resources::LoadTemplate(resource)) {
        shield = &engine::Instantiate(*prefab, &m_Shields->transform());
    } else {
        // Without the template the shield still holds its place; it just shows nothing.
        shield = &engine::GameObject::Create();
        shield->transform().SetParent(&m_Shields->transform(), true);
    }
    shield->SetName("Shield" + std::to_string(i));
    // Shield 0 gets 10, above the 1 to 9 of layer 0 and below layer 1, which starts at 11. The
    // legacy UI uses the same number as the depth of the shield's camera.
    const int order = DEPTH_DISTANCE * (i + 1);
    if (m_UIType == UIType::CanvasUI) {
        if (engine::Canvas* canvas = shield->GetComponentInChildren<engine::Canvas>(true)) {
            canvas->SetSortingOrder(order);
        }
    } else {
        const float distance = static_cast<float>(m_SceneDistance);
        shield->transform().SetLocalPosition({distance * static_cast<float>(i), -distance, 0.0f});
        if (IZebCamera* camera = shield->GetComponentInChildren<IZebCamera>(true)) {
            camera->SetDepth(static_cast<float>(order));
        }
    }
    return shield;
}

void ZebSceneManager::SetShieldColor(engine::GameObject& shield, const engine::Color& color) {
    if (engine::Graphic* graphic = shield.GetComponentInChildren<engine::Graphic>(true)) {
        graphic->SetColor(color);
    }
}

// nullptr means either an index outside the list or a slot that holds no live shield; callers
// treat both as no shield.
engine::GameObject* ZebSceneManager::Shield(int i) const {
    if (i < 0 || i >= static_cast<int>(m_ListShield.size())) {
        return nullptr;
    }
    return m_ListShield[static_cast<std::size_t>(i)].get();
}

// Reuses shield i when there is one. The colour is set on every call because a reused shield still
// has the colour of its last use.
void ZebSceneManager::ShieldOn(int i, const engine::Color& color) {
    if (i < 0) {
        return;
    }
    engine::GameObject* shield = Shield(i);
    if (shield) {
        shield->SetActive(true);
    } else {
        shield = CreateShield(i);
        if (!shield) {
            return;
        }
        // An empty slot inside the list is refilled in place, so the other shields keep their
        // indices.
        if (i < static_cast<int>(m_ListShield.size())) {
            m_ListShield[static_cast<std::size_t>(i)] = shield;
        } else {
            // Popups stack one at a time, so the list grows one index at a time.
            m_ListShield.resize(static_cast<std::size_t>(i));
            m_ListShield.emplace_back(shield);
        }
    }
    SetShieldColor(*shield, color);
}

void ZebSceneManager::ShieldOn(int i, float alpha) {
    engine::Color color = m_DefaultShieldColor;
    color.a = alpha == 0.0f ? DEFAULT_SHIELD_ALPHA : alpha;
    ShieldOn(i, color);
}

bool ZebSceneManager::IsShieldActive(int i) const {
    const engine::GameObject* shield = Shield(i);
    return shield && shield->activeInHierarchy();
}

// The index is the popup count, so the popup must have left the stack before this call: when the
// second of two popups has been removed, the count is 1 and shield 1 goes off.
void ZebSceneManager::ShieldOff() {
    if (engine::GameObject* shield = Shield(static_cast<int>(m_StackPopUp.size()))) {
        shield->SetActive(false);
    }
}

void ZebSceneManager::ShowEmptyShield() {
    if (!m_ShieldEmpty) {
        // Index 7 gives order 80, above layer 7 with its 71 to 79.
        m_ShieldEmpty = CreateShield(SHIELD_TOP_INDEX - 2);
    } else {
        m_ShieldEmpty->SetActive(true);
    }
    if (m_ShieldEmpty) {
        SetShieldColor(*m_ShieldEmpty, engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    }
    ++m_ShieldEmptyCount;
}

void ZebSceneManager::HideEmptyShield() {
    // A hide without a matching show is ignored, which keeps the count from going below zero.
    if (!m_ShieldEmpty || m_ShieldEmptyCount <= 0) {
        return;
    }
    --m_ShieldEmptyCount;
    if (m_ShieldEmptyCount == 0) {
        m_ShieldEmpty->SetActive(false);
    }
}

// Index 8 gives order 90, right under the loading overlay, whose layer 9 starts at 91. Unlike in
// ShieldOn, an alpha of 0 is taken literally here.
void ZebSceneManager::ShieldTopOn(float alpha) {
    if (!m_ShieldTop) {
        m_ShieldTop = CreateShield(SHIELD_TOP_INDEX - 1);
    } else {
        m_ShieldTop->SetActive(true);
    }
    if (m_ShieldTop) {
        engine::Color color = m_DefaultShieldColor;
        color.a = alpha;
        SetShieldColor(*m_ShieldTop, color);
    }
}

void ZebSceneManager::ShieldTopOff() {
    if (m_ShieldTop) {
        m_ShieldTop->SetActive(false);
    }
}

// Must run before ShowLoading and HideLoading have any effect. The root becomes a child of the
// manager and waits inactive until the first show.
void ZebSceneManager::CreateLoadingTop(engine::GameObject& root) {
    m_LoadingTop = &root;
    root.SetName(root.name() + "Top");
    SetPosition(root, SHIELD_TOP_INDEX);
    SetCameras(root, static_cast<float>(SHIELD_TOP_INDEX));
    SetCanvases(root, static_cast<float>(SHIELD_TOP_INDEX));
    root.transform().SetParent(&transform(), true);
    root.SetActive(false);
}

void ZebSceneManager::ShowLoading(float alpha, float timeOut, NoParamCallback callBack,
                                  float /*delay*/) {
    if (!m_LoadingTop) {
        return;
    }
    ShieldTopOn(alpha);
    m_LoadingTop->SetActive(true);
    ++m_LoadingCount;
    // The callback belongs to the time-out: with a timeOut of 0 or less it is not kept and does
    // not run.
    if (timeOut > 0.0f) {
        m_LoadingTimeOuts.push_back(StartCoroutine(IELoadingTimeOut(timeOut, std::move(callBack))));
    }
}

engine::Routine ZebSceneManager::IELoadingTimeOut(float timeOut, NoParamCallback callback) {
    co_await engine::WaitSeconds{timeOut};
    // Not forced, so the overlay stays up while other shows are still open.
    HideLoading(false);
    if (callback) {
        callback();
    }
}

void ZebSceneManager::HideLoading(bool isForceHide) {
    if (!m_LoadingTop || !m_LoadingTop->activeSelf()) {
        return;
    }
    // After two shows, the first hide sees 2 and leaves the overlay up; the second sees 1 and
    // takes it down. A forced hide ends all shows at once.
    const int before = m_LoadingCount;
    --m_LoadingCount;
    if (before == 1 || isForceHide) {
        m_LoadingCount = 0;
        ShieldTopOff();
        m_LoadingTop->SetActive(false);
    }
    // Pending time-outs are stopped as well, so that an old one cannot take down a later show.
    for (const auto& pending : m_LoadingTimeOuts) {
        if (pending.isRunning()) {
            StopCoroutine(pending);
        }
    }
    m_LoadingTimeOuts.clear();
}
