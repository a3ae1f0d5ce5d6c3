/*
 * Drives navigation between screens, popups and a menu, which are scenes loaded by name with their
 * roots kept in m_DictAllScene. Most requests start a coroutine that waits for m_IsBusy, takes it,
 * updates the stacks and hands over to CmOpen or CmClose, whose end step releases the flag.
 * Screens live in stacks filed in m_DictScreen under the scene that opened them, and
 * m_CurrentStackScreen points to the one in use; popups share a single stack. Scene names tie
 * stacks, roots and load registrations together, so a change to one has to be matched in the
 * others.
 */
#include "game/Plugins/ZebSystem/Scripts/ZebSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Plugins/ZebSystem/Animations/ZebMotion.h"
#include "game/Plugins/ZebSystem/Scripts/ZebApplication.h"
#include "game/Plugins/ZebSystem/Scripts/ZebController.h"
#include "game/Plugins/ZebSystem/Scripts/ZebRootAutoDestroy.h"

namespace {

bool Contains(const ZebSceneManager::SceneStack& stack, const std::string& name) {
    return std::find(stack.begin(), stack.end(), name) != stack.end();
}

// Callbacks are optional in the open and close steps, so the test for an empty one is made here
// and not at the call sites.
void Run(const NoParamCallback& callback) {
    if (callback) {
        callback();
    }
}

}  // namespace

// Starts as an empty stack and not as null, since the methods below read it without a null test.
ZebSceneManager::ZebSceneManager() : m_CurrentStackScreen(std::make_shared<SceneStack>()) {}

ZebSceneManager::~ZebSceneManager() = default;

// --- start-up ---

void ZebSceneManager::Awake() {
    // Set before anything is loaded, because a root looks for the instance at its wake step and
    // reports only when it finds one.
    m_Instance = this;
    m_GlobalBgm.clear();
    // A new manager starts a new navigation: loads registered by an earlier one are void.
    ZebApplication::Clear();
    // The listener captures nothing, so it holds no pointer to a manager. Its id is kept for
    // OnDestroy to remove it.
    m_SceneLoadedListener = engine::SceneManager::AddSceneLoaded(
        [](engine::Scene&, engine::LoadSceneMode) { ZebApplication::DeliverReports(); });
    // Registered only when the project has no scene of that name. ScreenSteps goes on only after
    // this scene's report, so its root must be one that reports itself.
    if (!engine::SceneManager::HasScene(EMPTY_SCENE)) {
        engine::SceneManager::RegisterScene(EMPTY_SCENE, [](engine::Scene&) {
            engine::GameObject::Create(EMPTY_SCENE).AddComponent<ZebRootAutoDestroy>();
        });
    }

    if (!engine::Resources::Has("CanvasShield")) {
        // The default shield: a canvas with one full-screen image the shield colour tints.
        engine::Resources::RegisterTemplate("CanvasShield", [](engine::GameObject& shield) {
            shield.AddComponent<engine::Canvas>();
            engine::GameObject& image = engine::GameObject::CreateTemplate("Image");
            image.transform().SetParent(&shield.transform(), false);
            engine::RectTransform& rect = image.AddComponent<engine::RectTransform>();
            // Anchors at opposite corners with a zero size delta make the image follow the size of
            // its parent.
            rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            rect.SetSizeDelta({0.0f, 0.0f});
            image.AddComponent<engine::Image>();
        });
    }

    engine::Transform& self = transform();
    // A project template comes first; without one a bare object is made, so m_SolidCamera is set
    // either way.
    if (engine::GameObject* solid = engine::Resources::LoadTemplate("SolidCamera")) {
        m_SolidCamera = &engine::Instantiate(*solid, &self);
    } else {
        m_SolidCamera = &engine::GameObject::Create("SolidCamera");
        m_SolidCamera->transform().SetParent(&self, false);
    }
    m_SolidCamera->SetName("SolidCamera");
    // Half a step past SHIELD_TOP_INDEX steps of m_SceneDistance along negative x, so the object
    // sits between whole steps and not on one.
    m_SolidCamera->transform().SetLocalPosition(
        {-(static_cast<float>(SHIELD_TOP_INDEX) + 0.5f) * static_cast<float>(m_SceneDistance), 0.0f,
         0.0f});
    for (const char* holder : {"Scenes", "Shields"}) {
        engine::GameObject& made = engine::GameObject::Create(holder);
        made.transform().SetParent(&self, false);
        made.transform().SetLocalPosition(engine::Vector3{});
        (std::string(holder) == "Scenes" ? m_Scenes : m_Shields) = &made;
    }
    // ScreenSteps loads the empty scene alone on a main-screen switch, which would take the
    // manager with it. Only a root object can be marked to survive, so a manager with a parent
    // depends on that parent.
    if (!self.parent()) {
        engine::DontDestroyOnLoad(gameObject());
    }
    // Comes last, since a load callback parents its root under m_Scenes and needs the holder made
    // above.
    CreateLoadingsThenLoadFirstScene();
}

void ZebSceneManager::OnDestroy() {
    // At shutdown the engine may already be gone, and with it the listener list.
    if (m_SceneLoadedListener != 0 && engine::Engine::Exists()) {
        engine::SceneManager::RemoveListener(m_SceneLoadedListener);
    }
    // A newer manager may have taken the slot in its own Awake; its entry must stay.
    if (m_Instance.get() == this) {
        m_Instance.Reset();
    }
}

// Loads the loading overlay before the first screen, so that the overlay is ready when that screen
// opens. Without a loading scene the first screen is requested at once; with an overlay already
// made, nothing is done.
void ZebSceneManager::CreateLoadingsThenLoadFirstScene() {
    if (m_LoadingSceneName.empty()) {
        OnFirstSceneLoad();
        return;
    }
    if (m_LoadingTop) {
        return;
    }
    const engine::Ref<ZebSceneManager> self(this);
    ZebApplication::LoadLevel(m_LoadingSceneName, m_IsLoadAsync, true,
                              [self](engine::GameObject& root) {
                                  // The manager may be destroyed while the scene loads, so the
                                  // callback holds a Ref and tests it instead of capturing this.
                                  if (!self) {
                                      return;
                                  }
                                  self->CreateLoadingTop(root);
                                  self->OnFirstSceneLoad();
                              });
}

void ZebSceneManager::OnFirstSceneLoad() {
    if (!m_FirstSceneName.empty()) {
        Screen(m_FirstSceneName);
    }
}

void ZebSceneManager::Quit() {
    engine::Log::Info("Quit: Please override this");
}

// --- requests ---

void ZebSceneManager::Screen(const std::string& sceneName, std::any data,
                             ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive) {
    StartCoroutine(
        IEScreen(sceneName, std::move(data), std::move(onActive), std::move(onDeactive)));
}

void ZebSceneManager::AddScreen(const std::string& sceneName, std::any data,
                                ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive) {
    StartCoroutine(
        IEAddScreen(sceneName, std::move(data), std::move(onActive), std::move(onDeactive)));
}

void ZebSceneManager::PopUp(const std::string& sceneName, std::any data,
                            ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive,
                            float alpha) {
    StartCoroutine(
        IEPopUp(sceneName, std::move(data), std::move(onActive), std::move(onDeactive), alpha));
}

void ZebSceneManager::LoadMenu(const std::string& sceneName, std::any /*data*/,
                               ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive) {
    StartCoroutine(IELoadMenu(sceneName, std::move(onActive), std::move(onDeactive)));
}

void ZebSceneManager::Close(bool immediate, NoParamCallback callback) {
    StartCoroutine(IEClose(immediate, std::move(callback)));
}

void ZebSceneManager::ClosePopUp(const std::string& popUpName, bool immediate,
                                 NoParamCallback callback) {
    StartCoroutine(IEClosePopUp(popUpName, immediate, std::move(callback)));
}

// Queues requests. The test that ends the loop and the assignment after it have no suspension
// between them, so of several requests resumed in the same frame just one gets the flag. Whoever
// takes it must see that it is released on every way out, or later requests wait for ever.
engine::Routine ZebSceneManager::IEWaitForNotBusy() {
    while (m_IsBusy) {
        co_await engine::EndOfFrame{};
    }
    m_IsBusy = true;
}

// The arguments are taken by value because the coroutine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine ZebSceneManager::IEScreen(std::string sceneName, std::any data,
                                          ZebCallBackDelegate onActive,
                                          ZebCallBackDelegate onDeactive) {
    co_await IEWaitForNotBusy();
    ScreenSteps(sceneName, std::move(data), std::move(onActive), std::move(onDeactive));
}

// Switches the main screen: picks or makes the stack for sceneName, loads the empty scene, then
// opens the target in the load callback. A plain function, so that GoHome can call it directly.
void ZebSceneManager::ScreenSteps(const std::string& sceneName, std::any data,
                                  ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive) {
    // The flag is released before BackToScreen, whose coroutine waits for it and would otherwise
    // be held up by this request. With [A, B], a request for A closes B; with [A] alone nothing is
    // left to do.
    if (!m_CurrentStackScreen->empty() && m_CurrentStackScreen->front() == sceneName) {
        m_IsBusy = false;
        if (m_CurrentStackScreen->size() >= 2) {
            BackToScreen();
        }
        return;
    }
    // A name above the bottom of some stack is an added screen and cannot become a main screen as
    // well. The first entry is skipped, because a bottom screen may be requested again. std::min
    // keeps the start at end() for an empty stack, where begin() + 1 would be out of range.
    for (const auto& [name, stack] : m_DictScreen) {
        if (std::find(stack->begin() + std::min<std::size_t>(1, stack->size()), stack->end(),
                      sceneName) != stack->end()) {
            engine::Log::Warning("This screen was added to stack!");
            m_IsBusy = false;
            return;
        }
    }

    // Held by shared pointer because this stack may be hidden later, in a callback, when
    // m_CurrentStackScreen already points to the new one.
    const std::shared_ptr<SceneStack> previous = m_CurrentStackScreen;
    auto& slot = m_DictScreen[sceneName];
    if (!slot) {
        slot = std::make_shared<SceneStack>();
    }
    m_CurrentStackScreen = slot;
    std::string target;
    // A stack that was kept still has its added screens, so the switch lands where it was left:
    // with [A, B] kept, a request for A targets B. A stack that is new, or was emptied by HideAll,
    // starts with the scene itself.
    if (slot->empty()) {
        slot->push_back(sceneName);
        target = sceneName;
    } else {
        target = slot->back();
    }
    onScreenStartChange.Invoke(sceneName);
    // With m_ClearOnLoad the old screens go before the load. Otherwise they stay until the new
    // screen has opened, or until just before a loaded one is activated.
    if (m_ClearOnLoad) {
        HideAll(previous);
    }

    const engine::Ref<ZebSceneManager> self(this);
    // Runs when the empty scene has reported. It is mutable so that data and the callbacks can be
    // moved on into CmOpen.
    auto afterEmpty = [self, previous, target, sceneName, data = std::move(data),
                       onActive = std::move(onActive),
                       onDeactive = std::move(onDeactive)](engine::GameObject&) mutable {
        if (!self) {
            return;
        }
        ZebSceneManager& manager = *self;
        // Both the entry and the root behind it are tested. The contains test comes first so that
        // operator[] does not add an empty entry.
        const bool cached =
            manager.m_DictAllScene.contains(target) && manager.m_DictAllScene[target];
        if (target == sceneName || !cached) {
            // Ties the give-up step to the stack opened here, even if m_CurrentStackScreen has
            // moved on when the watch ends.
            const std::shared_ptr<SceneStack> opened = manager.m_CurrentStackScreen;
            manager.CmOpen(
                target, 0, 0.0f, std::move(data), true, std::string(),
                [self, previous] {
                    if (self && !self->m_ClearOnLoad) {
                        self->HideAll(previous);
                    }
                },
                nullptr, std::move(onActive), std::move(onDeactive),
                [opened, target] {
                    // Given up: the screen never came, so its stack does not name it.
                    std::erase(*opened, target);
                });
            return;
        }
        if (!manager.m_ClearOnLoad) {
            manager.HideAll(previous);
        }
        // An added screen that is still loaded comes back as it was left: no OnSet and no
        // animation, just activation, focus and OnShow.
        manager.ActiveAScene(target);
        if (ZebController* controller = manager.GetController(target)) {
            controller->OnFocus(true);
            controller->OnShow();
            manager.onSceneFocus.Invoke(target);
            // The controller's own recorded music is passed in, so a scene of type SAME keeps the
            // name it inherited when it was opened.
            manager.MusicOnOpen(*controller, controller->CurrentBgm());
        }
        manager.m_IsBusy = false;
    };
    // Loading the empty scene alone drops every object that does not survive scene loads.
    auto reported = std::make_shared<bool>(false);
    // The last flag is false, so this load replaces what is open. Roots parented under m_Scenes
    // live through it together with the manager.
    ZebApplication::LoadLevel(
        EMPTY_SCENE, false, false,
        [reported, afterEmpty = std::move(afterEmpty)](engine::GameObject& root) mutable {
            *reported = true;
            afterEmpty(root);
        });
    // If the empty scene does not report in time, the flag is released so that later requests are
    // not stuck behind this one.
    StartCoroutine(IEWatchLoad(EMPTY_SCENE, reported, [self] {
        if (self) {
            self->m_IsBusy = false;
        }
    }));
}

// Puts a whole screen stack away, popups first. The bottom screen decides for all of it: if that
// one is non-additive or not cached, the loaded scenes of the stack are destroyed and the stack is
// emptied. Otherwise only the top is hidden, and the stack waits for ScreenSteps to resume it.
void ZebSceneManager::HideAll(std::shared_ptr<SceneStack> stack) {
    CloseAllPopUp();
    if (!stack) {
        return;
    }
    const std::string bottom = stack->empty() ? std::string() : stack->front();
    bool destroy = false;
    if (!bottom.empty()) {
        const ZebController* controller = GetController(bottom);
        // A bottom screen without a controller counts as cached, unless it is on the non-additive
        // list.
        destroy = IsNotAdditive(bottom) || (controller && !controller->IsCache());
    }
    if (!stack->empty()) {
        // keepLoaded is true because destruction is decided here for the whole stack; CmClose
        // would judge the top screen by its own cache setting.
        CmClose(stack->back(), true, nullptr, true);
    }
    if (destroy) {
        // Goes from the top down, so an added screen is destroyed before the one it covers.
        for (auto it = stack->rbegin(); it != stack->rend(); ++it) {
            if (m_DictAllScene.contains(*it)) {
                DestroyScene(*it);
            }
        }
        stack->clear();
    }
}

void ZebSceneManager::CloseAllPopUp() {
    // CmClosePopup pops its entry before the close animation starts, so the loop ends without
    // waiting for animations.
    while (!m_StackPopUp.empty()) {
        CmClosePopup(true, nullptr);
    }
}

engine::Routine ZebSceneManager::IEAddScreen(std::string sceneName, std::any data,
                                             ZebCallBackDelegate onActive,
                                             ZebCallBackDelegate onDeactive) {
    co_await IEWaitForNotBusy();
    // A screen may stand in one stack only. Roots are found by name, so a second entry would share
    // the root of the first.
    for (const auto& [name, stack] : m_DictScreen) {
        if (Contains(*stack, sceneName)) {
            engine::Log::Warning("This screen was added to stack!");
            m_IsBusy = false;
            co_return;
        }
    }
    if (m_CurrentStackScreen->empty()) {
        engine::Log::Warning("Main screen is not exist, can't add this screen above!");
        m_IsBusy = false;
        co_return;
    }
    // s counts the screens already stacked. On [A] it is 1, which gives position -3 and layer 1 /
    // DEPTH_DISTANCE + 0.3; the next gets -4 and 2 / DEPTH_DISTANCE + 0.3. The main screen is at
    // 0, the menu at -1 and popups count up from 1, so no two of these share a position.
    const int s = static_cast<int>(m_CurrentStackScreen->size());
    const std::string prev = m_CurrentStackScreen->back();
    const engine::Ref<ZebController> prevCt(GetController(prev));
    const std::shared_ptr<SceneStack> stack = m_CurrentStackScreen;
    const engine::Ref<ZebSceneManager> self(this);
    const float layer = static_cast<float>(s) / static_cast<float>(DEPTH_DISTANCE) + 0.3f;
    CmOpen(
        sceneName, -(s + 2), layer, std::move(data), false,
        prevCt ? prevCt->CurrentBgm() : std::string(),
        [self, stack, sceneName] {
            if (!self) {
                return;
            }
            ZebController* controller = self->GetController(sceneName);
            if (controller) {
                // Marks the added screen as cached, so that CmClose hides it without destroying
                // it, unless the scene is non-additive.
                controller->SetIsCache(true);
            }
            // Pushed only once the screen has opened. A load that is given up thus leaves the
            // stack as it was, which is why no give-up step is passed here.
            stack->push_back(sceneName);
            if (controller) {
                controller->OnAnimEnded();
            }
        },
        [self, prevCt, prev](engine::GameObject&) {
            // Runs as soon as the new root is available and before it is placed, so HIDE_BACK on
            // the old screen starts ahead of SHOW on the new one. The old screen is deactivated
            // when its animation ends, but stays loaded and stays in the stack.
            if (!self) {
                return;
            }
            if (prevCt) {
                prevCt->OnFocus(false);
            }
            self->StartCoroutine(self->IEPlayAnimation(prev, AnimType::HIDE_BACK, [self, prev] {
                if (self) {
                    self->DeactiveAScene(prev);
                }
            }));
        },
        std::move(onActive), std::move(onDeactive));
}

engine::Routine ZebSceneManager::IEPopUp(std::string sceneName, std::any data,
                                         ZebCallBackDelegate onActive,
                                         ZebCallBackDelegate onDeactive, float alpha) {
    co_await IEWaitForNotBusy();
    if (IsSceneActive(sceneName)) {
        // The popup is still on screen: let one close through, then open it again.
        // Closes keep passing while it stays open: the close that came through may have taken
        // another popup, and a gated close would wait for this request for ever.
        while (IsSceneActive(sceneName)) {
            m_CanClose = true;
            co_await engine::EndOfFrame{};
        }
        m_CanClose = false;
        // The close that was let through clears m_IsBusy at its end, so the flag has to be taken
        // again before the popup opens.
        co_await IEWaitForNotBusy();
    }
    if (Contains(m_StackPopUp, sceneName)) {
        engine::Log::Warning("This popup was added to stack!");
        m_IsBusy = false;
        co_return;
    }
    // n is the count before this popup. The first popup gets position 1 and layer 1.0, a second
    // one over it position 2 and layer 2.0.
    const int n = static_cast<int>(m_StackPopUp.size());
    std::string below;
    if (n > 0) {
        // The scene below loses the focus and lends its music: the top popup if there is one, else
        // the top screen, else nothing.
        below = m_StackPopUp.back();
    } else if (!m_CurrentStackScreen->empty()) {
        below = m_CurrentStackScreen->back();
    }
    const engine::Ref<ZebController> ct(below.empty() ? nullptr : GetController(below));
    // An alpha of exactly 0 selects the default. The shield index is n when the scene below has a
    // controller, so 0 for the first popup and 1 for the second.
    ShieldOn(ct ? n : 0, alpha == 0.0f ? DEFAULT_SHIELD_ALPHA : alpha);
    // Entered before the load, unlike an added screen, so the give-up step below has to take the
    // name out again.
    m_StackPopUp.push_back(sceneName);
    const engine::Ref<ZebSceneManager> self(this);
    CmOpen(
        sceneName, n + 1, static_cast<float>(n + 1), std::move(data), false,
        ct ? ct->CurrentBgm() : std::string(),
        [ct] {
            // Runs as the end callback of the open, so the scene below loses focus only after the
            // popup has gained it and has been shown.
            if (ct) {
                ct->OnFocus(false);
            }
        },
        nullptr, std::move(onActive), std::move(onDeactive),
        [self, sceneName] {
            // Given up: the popup never came, so it leaves the stack and its shield goes off.
            if (!self) {
                return;
            }
            auto& popups = self->m_StackPopUp;
            const auto found = std::find(popups.begin(), popups.end(), sceneName);
            if (found != popups.end()) {
                popups.erase(found);
                self->ShieldOff();
            }
        });
}

engine::Routine ZebSceneManager::IELoadMenu(std::string sceneName, ZebCallBackDelegate onActive,
                                            ZebCallBackDelegate onDeactive) {
    co_await engine::EndOfFrame{};
    const engine::Ref<ZebSceneManager> self(this);
    // Position -1 and layer 0.8 set the menu apart from the main screen at 0 and 0.0 and from the
    // first popup at 1 and 1.0. The menu enters no stack, so Close does not reach it; m_Menu keeps
    // its root for ShowMenu and HideMenu.
    CmOpen(
        sceneName, -1, 0.8f, {}, true, std::string(), nullptr,
        [self](engine::GameObject& root) {
            if (self) {
                self->m_Menu = &root;
            }
        },
        std::move(onActive), std::move(onDeactive));
}

engine::Routine ZebSceneManager::IEClose(bool immediate, NoParamCallback callback) {
    // IEPopUp raises m_CanClose while it holds the busy flag and waits for its popup to go. Using
    // that pass here keeps the two from waiting on each other, and clearing it lets one close
    // through each time it is raised.
    if (m_CanClose) {
        m_CanClose = false;
    } else {
        co_await IEWaitForNotBusy();
    }
    // Popups go before screens, and the last screen is not closed: with one screen or none, the
    // request frees the flag and runs its callback.
    if (!m_StackPopUp.empty()) {
        CmClosePopup(immediate, std::move(callback));
    } else if (m_CurrentStackScreen->size() > 1) {
        CmCloseScreen(immediate, std::move(callback));
    } else {
        m_IsBusy = false;
        Run(callback);
    }
}

engine::Routine ZebSceneManager::IEClosePopUp(std::string popUpName, bool immediate,
                                              NoParamCallback callback) {
    if (m_CanClose) {
        m_CanClose = false;
    } else {
        co_await IEWaitForNotBusy();
    }
    const auto found = std::find(m_StackPopUp.begin(), m_StackPopUp.end(), popUpName);
    // An unknown name still completes the request, so a caller waiting for its callback is not
    // left hanging.
    if (found == m_StackPopUp.end()) {
        m_IsBusy = false;
        Run(callback);
        co_return;
    }
    // Moved to the end because CmClosePopup takes the last entry. Closing A in [A, B, C] gives [B,
    // C, A], then [B, C], and the focus goes to C.
    m_StackPopUp.erase(found);
    m_StackPopUp.push_back(popUpName);
    CmClosePopup(immediate, std::move(callback));
}

// Closes the top popup; the stack must not be empty. The entry is popped at once, and the next
// scene to get the focus is chosen from what remains: the popup below, else the top screen.
void ZebSceneManager::CmClosePopup(bool immediate, NoParamCallback callback) {
    const std::string name = m_StackPopUp.back();
    m_StackPopUp.pop_back();
    std::string focus;
    if (!m_StackPopUp.empty()) {
        focus = m_StackPopUp.back();
    } else if (!m_CurrentStackScreen->empty()) {
        focus = m_CurrentStackScreen->back();
    }
    const engine::Ref<ZebSceneManager> self(this);
    CmClose(
        name, immediate,
        [self, focus, callback = std::move(callback)] {
            if (self) {
                self->ShieldOff();
                ZebController* controller = focus.empty() ? nullptr : self->GetController(focus);
                if (controller) {
                    controller->OnFocus(true);
                }
                // The name is empty when neither a popup nor a screen is left, and the event is
                // raised even so.
                self->onSceneFocus.Invoke(focus);
                if (controller) {
                    self->MusicOnFocusBack(*controller);
                }
            }
            // Outside the test of self, so the caller hears of the end even when the manager has
            // gone meanwhile.
            Run(callback);
        },
        false);
}

// Closes the top screen and brings back the one below it. Both animations are started here, HIDE
// on the first and SHOW_BACK on the second, or NO_ANIM on both when immediate. The stack must not
// be empty, and it is popped before either starts.
void ZebSceneManager::CmCloseScreen(bool immediate, NoParamCallback callback) {
    const std::string name = m_CurrentStackScreen->back();
    m_CurrentStackScreen->pop_back();
    const std::string top =
        m_CurrentStackScreen->empty() ? std::string() : m_CurrentStackScreen->back();
    CmClose(name, immediate, std::move(callback), false);
    if (top.empty()) {
        return;
    }
    // The screen below was deactivated when it was covered, so it has to be active again before
    // SHOW_BACK plays on it.
    ActiveAScene(top);
    const engine::Ref<ZebSceneManager> self(this);
    StartCoroutine(
        IEPlayAnimation(top, immediate ? AnimType::NO_ANIM : AnimType::SHOW_BACK, [self, top] {
            if (!self) {
                return;
            }
            if (ZebController* controller = self->GetController(top)) {
                controller->OnFocus(true);
                self->onSceneFocus.Invoke(top);
                self->MusicOnFocusBack(*controller);
            }
        }));
}

void ZebSceneManager::BackToScreen() {
    StartCoroutine(IEBackToScreen());
}

engine::Routine ZebSceneManager::IEBackToScreen() {
    co_await IEWaitForNotBusy();
    CloseAllPopUp();
    // A single added screen closes with its animation. From [A, B, C], C and then B close without
    // one, each close activating the screen below, until only A is left.
    if (m_CurrentStackScreen->size() == 2) {
        CmCloseScreen(false, nullptr);
    } else if (m_CurrentStackScreen->size() > 2) {
        while (m_CurrentStackScreen->size() > 1) {
            CmCloseScreen(true, nullptr);
        }
    } else {
        m_IsBusy = false;
    }
}

void ZebSceneManager::GoHome() {
    // With no home scene set, or with home already on top, there is nowhere to go back to and Quit
    // is called instead.
    if (m_HomeSceneName.empty() ||
        (!m_CurrentStackScreen->empty() && m_CurrentStackScreen->back() == m_HomeSceneName)) {
        Quit();
        return;
    }
    ScreenSteps(m_HomeSceneName, {}, nullptr, nullptr);
}

// Returns to a screen deeper in the current stack and tells cb whether the name was found. The
// screens between are dropped so that one close leads straight to the target: from [A, B, C, D] to
// A, B and C are destroyed, [A, D] is left, and closing D shows A.
void ZebSceneManager::BackToScene(const std::string& sceneName, std::function<void(bool)> cb) {
    auto& stack = *m_CurrentStackScreen;
    if (!Contains(stack, sceneName)) {
        if (cb) {
            cb(false);
        }
        return;
    }
    CloseAllPopUp();
    if (stack.back() == sceneName) {
        if (cb) {
            cb(true);
        }
        return;
    }
    const std::string top = stack.back();
    stack.pop_back();
    while (!stack.empty() && stack.back() != sceneName) {
        const std::string between = stack.back();
        stack.pop_back();
        if (m_DictAllScene.contains(between)) {
            DestroyScene(between);
        }
    }
    // The old top goes back on because Close works on the last entry; the target now lies directly
    // below it.
    stack.push_back(top);
    Close(false, [cb = std::move(cb)] {
        if (cb) {
            cb(true);
        }
    });
}

// Starts the current stack over from its bottom screen. Its loaded scenes are destroyed first, so
// the bottom one is loaded anew and not taken from the cache. With an empty stack only the popups
// are closed.
void ZebSceneManager::Reset(std::any data, ZebCallBackDelegate onActive,
                            ZebCallBackDelegate onDeactive) {
    CloseAllPopUp();
    const std::shared_ptr<SceneStack> old = m_CurrentStackScreen;
    if (old->empty()) {
        return;
    }
    const std::string bottom = old->front();
    for (auto it = old->rbegin(); it != old->rend(); ++it) {
        if (m_DictAllScene.contains(*it)) {
            DestroyScene(*it);
        }
    }
    old->clear();
    // The old stack stays filed in m_DictScreen and is filled again by ScreenSteps. If it were
    // still the current one, it would be both the previous and the new stack, and HideAll would
    // put away the very screen being opened.
    m_CurrentStackScreen = std::make_shared<SceneStack>();
    Screen(bottom, std::move(data), std::move(onActive), std::move(onDeactive));
}

// --- open and close steps ---

engine::Routine ZebSceneManager::IEWatchLoad(std::string sceneName, std::shared_ptr<bool> reported,
                                             NoParamCallback onTimeOut) {
    // The flag is shared with the load callback, which sets it to end the watch early. Only when
    // the time runs out with the flag unset is the load given up.
    const float end = engine::Time::realtimeSinceStartup() + LOAD_TIME_OUT;
    while (!*reported && engine::Time::realtimeSinceStartup() < end) {
        co_await engine::NextFrame{};
    }
    if (*reported) {
        co_return;
    }
    engine::Log::Error("Scene " + sceneName + " did not report its load within " +
                       std::to_string(static_cast<int>(LOAD_TIME_OUT)) +
                       " seconds; navigation goes on without it");
    ZebApplication::Forget(sceneName);
    *reported = true;  // a late report finds no registration and is ignored
    Run(onTimeOut);
}

// Opens a scene in one of two ways. One with a live root in m_DictAllScene, cached or preloaded,
// is used at once; any other is loaded, and the rest runs in the load callback. Both ways end in
// CmOpenLoaded. onGiveUp runs only when the load times out.
void ZebSceneManager::CmOpen(const std::string& sceneName, int positionIndex, float layer,
                             std::any data, bool immediate, std::string bgmName,
                             NoParamCallback endCallback, LoadedCallback loadedCallback,
                             ZebCallBackDelegate onActive, ZebCallBackDelegate onDeactive,
                             NoParamCallback onGiveUp) {
    // Paired with HideEmptyShield, either at the end of CmOpenLoaded or in the give-up step below.
    ShowEmptyShield();
    if (const auto found = m_DictAllScene.find(sceneName);
        found != m_DictAllScene.end() && found->second) {
        if (ZebController* controller = GetController(sceneName)) {
            // Set before ActiveAScene, which fires OnActive and clears it. Even an empty callback
            // is assigned, so one left from an earlier opening cannot fire.
            controller->OnActive = std::move(onActive);
            controller->OnDeactive = std::move(onDeactive);
        }
        ActiveAScene(sceneName);
        CmOpenLoaded(sceneName, *found->second, positionIndex, layer, data, immediate, bgmName,
                     std::move(endCallback), std::move(loadedCallback));
        return;
    }
    const engine::Ref<ZebSceneManager> self(this);
    auto reported = std::make_shared<bool>(false);
    const bool additive = !IsNotAdditive(sceneName);
    ZebApplication::LoadLevel(
        sceneName, m_IsLoadAsync, additive,
        [self, reported, sceneName, positionIndex, layer, data = std::move(data), immediate,
         bgmName, endCallback = std::move(endCallback), loadedCallback = std::move(loadedCallback),
         onActive = std::move(onActive),
         onDeactive = std::move(onDeactive)](engine::GameObject& root) {
            if (!self || *reported) {
                return;
            }
            *reported = true;
            ZebSceneManager& manager = *self;
            manager.BringAnimationToVeryFar(root);
            // Registered before the steps below, because GetController and ActiveAScene find the
            // root through this map.
            manager.m_DictAllScene[sceneName] = &root;
            root.transform().SetParent(&manager.m_Scenes->transform(), false);
            if (ZebController* controller = manager.GetController(sceneName)) {
                controller->OnActive = onActive;
                controller->OnDeactive = onDeactive;
            }
            manager.ActiveAScene(sceneName);
            manager.OnSceneLoad(root);
            manager.CmOpenLoaded(sceneName, root, positionIndex, layer, data, immediate, bgmName,
                                 endCallback, loadedCallback);
        });
    StartCoroutine(IEWatchLoad(sceneName, reported, [self, onGiveUp = std::move(onGiveUp)] {
        if (!self) {
            return;
        }
        // The stacks are put right before m_IsBusy is cleared, so a waiting request does not meet
        // the name of a scene that never came.
        Run(onGiveUp);
        self->HideEmptyShield();
        self->m_IsBusy = false;
    }));
}

// Common last part of both ways of opening. The controller gets its data through OnSet before the
// animation starts, so the scene is filled in when it comes into view; focus, OnShow, the focus
// event and music follow when the animation has ended.
void ZebSceneManager::CmOpenLoaded(const std::string& sceneName, engine::GameObject& root,
                                   int positionIndex, float layer, const std::any& data,
                                   bool immediate, const std::string& bgmName,
                                   NoParamCallback endCallback, LoadedCallback loadedCallback) {
    if (loadedCallback) {
        loadedCallback(root);
    }
    SetCameras(root, layer);
    SetCanvases(root, layer);
    SetPosition(root, positionIndex);
    const engine::Ref<ZebController> controller(GetController(sceneName));
    if (controller) {
        controller->OnSet(data);
    }
    const engine::Ref<ZebSceneManager> self(this);
    StartCoroutine(IEPlayAnimation(
        sceneName, immediate ? AnimType::NO_ANIM : AnimType::SHOW,
        [self, controller, sceneName, bgmName, endCallback = std::move(endCallback)] {
            if (!self) {
                return;
            }
            if (controller) {
                controller->OnFocus(true);
                controller->OnShow();
            }
            self->onSceneFocus.Invoke(sceneName);
            if (controller) {
                self->MusicOnOpen(*controller, bgmName);
            }
            self->HideEmptyShield();
            // The end callback may change a stack, as it does for IEAddScreen, so the busy flag is
            // cleared only after it.
            Run(endCallback);
            self->m_IsBusy = false;
        }));
}

// Hides a scene, then destroys it if it is non-additive or its controller is not cached;
// keepLoaded overrides both. The stacks are left to the caller.
void ZebSceneManager::CmClose(const std::string& sceneName, bool immediate,
                              NoParamCallback endCallback, bool keepLoaded) {
    const engine::Ref<ZebController> controller(GetController(sceneName));
    if (!controller) {
        // Nothing to close: the request ends here, its callback included.
        Run(endCallback);
        m_IsBusy = false;
        return;
    }
    ShowEmptyShield();
    controller->OnFocus(false);
    controller->OnHide();
    const engine::Ref<ZebSceneManager> self(this);
    StartCoroutine(IEPlayAnimation(
        sceneName, immediate ? AnimType::NO_ANIM : AnimType::HIDE,
        [self, controller, sceneName, keepLoaded, endCallback = std::move(endCallback)] {
            if (self) {
                // Comes before DestroyScene, because OnDeactive is found through the root that
                // DestroyScene takes out of the map.
                self->DeactiveAScene(sceneName);
                if (!keepLoaded &&
                    (self->IsNotAdditive(sceneName) || (controller && !controller->IsCache()))) {
                    self->DestroyScene(sceneName);
                }
                self->HideEmptyShield();
            }
            Run(endCallback);
            if (self) {
                self->m_IsBusy = false;
            }
        }));
}

// Fires OnActive before the root becomes active. The callback is moved out and the field emptied
// before the call, so it runs once per opening, and a new callback set from inside it is not lost.
void ZebSceneManager::ActiveAScene(const std::string& sceneName) {
    engine::GameObject* root = GetRoot(sceneName);
    if (!root) {
        return;
    }
    if (ZebController* controller = GetController(sceneName)) {
        if (controller->OnActive) {
            const ZebCallBackDelegate once = std::move(controller->OnActive);
            controller->OnActive = nullptr;
            once(*controller);
        }
    }
    // Looked up again because the callback may have destroyed the scene, which would leave the
    // first pointer dangling.
    if (engine::GameObject* again = GetRoot(sceneName)) {
        again->SetActive(true);
    }
}

// Mirror of ActiveAScene: OnDeactive fires once, while the root is still active, and the root is
// then looked up again before it is switched off.
void ZebSceneManager::DeactiveAScene(const std::string& sceneName) {
    engine::GameObject* root = GetRoot(sceneName);
    if (!root) {
        return;
    }
    if (ZebController* controller = GetController(sceneName)) {
        if (controller->OnDeactive) {
            const ZebCallBackDelegate once = std::move(controller->OnDeactive);
            controller->OnDeactive = nullptr;
            once(*controller);
        }
    }
    if (engine::GameObject* again = GetRoot(sceneName)) {
        again->SetActive(false);
    }
}

void ZebSceneManager::DestroyScene(const std::string& sceneName) {
    const auto found = m_DictAllScene.find(sceneName);
    if (found == m_DictAllScene.end()) {
        return;
    }
    // A copy, since the entry is erased below while the root is still needed.
    const engine::Ref<engine::GameObject> root = found->second;
    if (root) {
        OnSceneUnload(*root);
    }
    // Erased by name and not through found, because the OnSceneUnload hook ran in between and may
    // have changed the map.
    m_DictAllScene.erase(sceneName);
    if (root) {
        ZebApplication::OnUnloaded(*root);
        engine::Destroy(*root);
    } else {
        // The root is already gone, so the registration can only be dropped by name.
        ZebApplication::Forget(sceneName);
    }
}

// m_IsAllAdditive overrules the list: when it is set, no scene counts as non-additive.
bool ZebSceneManager::IsNotAdditive(const std::string& sceneName) const {
    return !m_IsAllAdditive &&
           std::find(m_NotAdditiveSceneList.begin(), m_NotAdditiveSceneList.end(), sceneName) !=
               m_NotAdditiveSceneList.end();
}

// --- music ---

void ZebSceneManager::MusicOnOpen(ZebController& controller, const std::string& bgmName) {
    if (!m_GlobalBgm.empty()) {
        PlayBGM(m_GlobalBgm);
    }
    // For SAME, bgmName is the music of the scene below, and it is recorded even when empty. So
    // inheritance chains: if screen A plays x, popup P over it records x, and popup Q over P gets
    // x from P. PLAY with an empty name starts nothing new.
    switch (controller.BgmType()) {
        case Bgm::NONE:
            StopBGM();
            break;
        case Bgm::SAME:
            controller.SetCurrentBgm(bgmName);
            if (!bgmName.empty()) {
                PlayBGM(bgmName);
            }
            break;
        case Bgm::PLAY:
            controller.SetCurrentBgm(controller.BgmName());
            if (!controller.BgmName().empty()) {
                PlayBGM(controller.BgmName());
            }
            break;
        // Stops the music but records the name, so MusicOnFocusBack can start it when the focus
        // returns.
        case Bgm::CUSTOM:
            StopBGM();
            controller.SetCurrentBgm(controller.BgmName());
            break;
    }
}

// Restores the music of a scene uncovered by a close, from the name recorded at its opening.
// Global music is left running, and an empty record changes nothing unless the type is NONE.
void ZebSceneManager::MusicOnFocusBack(ZebController& controller) {
    if (!m_GlobalBgm.empty()) {
        return;
    }
    if (controller.BgmType() == Bgm::NONE) {
        StopBGM();
    } else if (!controller.CurrentBgm().empty()) {
        PlayBGM(controller.CurrentBgm());
    }
}

// --- queries ---

bool ZebSceneManager::IsCurrentHomeScene() const {
    return !m_CurrentStackScreen->empty() && m_CurrentStackScreen->back() == m_HomeSceneName;
}

bool ZebSceneManager::IsCurrentScreen(const std::string& sceneName) const {
    return !m_CurrentStackScreen->empty() && m_CurrentStackScreen->back() == sceneName;
}

bool ZebSceneManager::IsCurrentPopup(const std::string& sceneName) const {
    return !m_StackPopUp.empty() && m_StackPopUp.back() == sceneName;
}

// Counts the state of the parents too, unlike IsShowingScene, which reads just the root's own
// switch.
bool ZebSceneManager::IsSceneActive(const std::string& sceneName) const {
    const engine::GameObject* root = GetRoot(sceneName);
    return root && root->activeInHierarchy();
}

bool ZebSceneManager::IsShowingScene(const std::string& sceneName) const {
    const engine::GameObject* root = GetRoot(sceneName);
    return root && root->activeSelf();
}

// Searches the current screen stack and the popups. A screen in a stack kept for another main
// screen gives false.
bool ZebSceneManager::IsSceneInAnyStack(const std::string& sceneName) const {
    return Contains(*m_CurrentStackScreen, sceneName) || Contains(m_StackPopUp, sceneName);
}

// Uses find and not operator[], so asking for an unknown name gives null and adds no entry.
engine::GameObject* ZebSceneManager::GetRoot(const std::string& sceneName) const {
    const auto found = m_DictAllScene.find(sceneName);
    return found == m_DictAllScene.end() ? nullptr : found->second.get();
}

// Has to find the controller of a hidden scene as well, since CmOpen sets the callbacks before it
// activates a cached root.
ZebController* ZebSceneManager::GetController(const std::string& sceneName) const {
    engine::GameObject* root = GetRoot(sceneName);
    return root ? root->GetComponentInChildren<ZebController>(true) : nullptr;
}

// --- bookkeeping ---

void ZebSceneManager::DestroyScenesFrom(const std::string& sceneName) {
    if (!GetRoot(sceneName)) {
        engine::Log::Warning("No exist scene to destroy: " + sceneName);
        return;
    }
    // Popups and the current stack are refused, because their entries would be left naming scenes
    // that no longer exist.
    if (Contains(m_StackPopUp, sceneName)) {
        engine::Log::Warning("This pop up is active now: " + sceneName);
        return;
    }
    for (const auto& [name, stack] : m_DictScreen) {
        if (!Contains(*stack, sceneName)) {
            continue;
        }
        if (stack == m_CurrentStackScreen) {
            engine::Log::Warning("Can't destroy this scene. It's in an active stack: " + sceneName);
            return;
        }
        // The screens above the named one go with it. In a stack [A, B, C], destroying B removes C
        // and then B, and leaves [A].
        while (!stack->empty()) {
            const std::string top = stack->back();
            stack->pop_back();
            DestroyScene(top);
            if (top == sceneName) {
                break;
            }
        }
        break;
    }
    // Reached with the root still loaded when the scene is in no stack, for example after
    // PreLoadScene.
    if (GetRoot(sceneName)) {
        DestroyScene(sceneName);
    }
}

// Works in two passes: whole stacks by their bottom screens, then loaded scenes that remain.
// Popups and the current stack are kept by the checks in DestroyScenesFrom. If A is excepted in an
// inactive stack [A, B], the first pass skips the stack and the second still removes B.
void ZebSceneManager::DestroyInactiveScenes(const std::vector<std::string>& exceptList) {
    const auto excepted = [&](const std::string& name) {
        return std::find(exceptList.begin(), exceptList.end(), name) != exceptList.end();
    };
    std::vector<std::string> bottoms;
    for (const auto& [name, stack] : m_DictScreen) {
        if (!stack->empty()) {
            bottoms.push_back(stack->front());
        }
    }
    for (const auto& name : bottoms) {
        if (!excepted(name)) {
            DestroyScenesFrom(name);
        }
    }
    // The names are copied first, because DestroyScene erases from m_DictAllScene and would
    // invalidate the iteration.
    std::vector<std::string> loaded;
    for (const auto& [name, root] : m_DictAllScene) {
        loaded.push_back(name);
    }
    for (const auto& name : loaded) {
        // An earlier round may have destroyed this scene along with its stack, so the root is
        // checked again.
        if (!excepted(name) && GetRoot(name)) {
            DestroyScenesFrom(name);
        }
    }
}

// Loads a scene ahead of its use and leaves it registered but inactive. A later CmOpen then finds
// the root and skips the load. No stack is touched and no time-out watch is started.
void ZebSceneManager::PreLoadScene(const std::string& sceneName,
                                   std::function<void(engine::GameObject&)> onLoaded) {
    const engine::Ref<ZebSceneManager> self(this);
    ZebApplication::LoadLevel(
        sceneName, m_IsLoadAsync, !IsNotAdditive(sceneName),
        [self, sceneName, onLoaded = std::move(onLoaded)](engine::GameObject& root) {
            if (!self) {
                return;
            }
            self->m_DictAllScene[sceneName] = &root;
            root.transform().SetParent(&self->m_Scenes->transform(), false);
            root.SetActive(false);
            self->OnSceneLoad(root);
            if (onLoaded) {
                onLoaded(root);
            }
        });
}

void ZebSceneManager::AddSceneToScreenStack(const std::string& sceneName) {
    // Goes in at the bottom: [B] becomes [A, B], so Close now has a screen to go back to, and A is
    // activated if it is loaded.
    m_CurrentStackScreen->insert(m_CurrentStackScreen->begin(), sceneName);
}

void ZebSceneManager::ShowMenu() {
    if (m_Menu) {
        m_Menu->SetActive(true);
    }
}

void ZebSceneManager::HideMenu() {
    if (m_Menu) {
        m_Menu->SetActive(false);
    }
}
