#pragma once
// The navigation manager: opens, stacks and closes every screen and popup by scene name.
// A main screen (Screen) is the bottom of a stack of its own; added screens (AddScreen) stack
// above it; popups (PopUp) stack on one global stack above all screens, each over a dimming
// shield; the menu (LoadMenu) is one persistent overlay on no stack. Requests are serialised by
// a busy flag and run as routines of the manager. One manager per run (Instance); it survives
// every scene load, holds all scene roots under "Scenes" and all shields under "Shields".
// A scene's root must bear the scene's name and carry a ZebRoot, with one ZebController under it.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "game/Plugins/ZebSystem/Animations/AnimType.h"
#include "game/Plugins/ZebSystem/Scripts/ZebEvent.h"
#include "game/Plugins/ZebSystem/Scripts/ZebTypes.h"

namespace engine {
class GameObject;
}
class ZebController;
class ZebMotion;

using OnSceneActivedDelegate = ZebEvent<std::string>;

class ZebSceneManager : public engine::Behaviour {
public:
    using SceneStack = std::vector<std::string>;  // back() is the top

    ZebSceneManager();
    ~ZebSceneManager() override;

    const int DEPTH_DISTANCE = 10;
    const int SHIELD_TOP_INDEX = 9;
    // How long an open waits for its scene's root to report before it gives up (real seconds).
    static constexpr float LOAD_TIME_OUT = 10.0f;
    static constexpr const char* EMPTY_SCENE = "ZebEmpty";
    static constexpr float DEFAULT_SHIELD_ALPHA = 0.25f;

    ZebEvent<std::string> onScreenStartChange;
    OnSceneActivedDelegate onSceneFocus;

    // Set on the scene object before it wakes.
    UIType m_UIType = UIType::CanvasUI;
    std::string m_LoadingSceneName;
    std::string m_FirstSceneName;
    std::string m_HomeSceneName;
    engine::Color m_DefaultShieldColor{0.0f, 0.0f, 0.0f, DEFAULT_SHIELD_ALPHA};
    int m_SceneDistance = 10;
    bool m_IsLoadAsync = false;
    bool m_ClearOnLoad = false;
    bool m_IsAllAdditive = false;
    std::vector<std::string> m_NotAdditiveSceneList;

    static ZebSceneManager* Instance() { return m_Instance.get(); }

    // --- requests ---
    virtual void Screen(const std::string& sceneName, std::any data = {},
                        ZebCallBackDelegate onActive = nullptr,
                        ZebCallBackDelegate onDeactive = nullptr);
    virtual void Reset(std::any data = {}, ZebCallBackDelegate onActive = nullptr,
                       ZebCallBackDelegate onDeactive = nullptr);
    virtual void AddScreen(const std::string& sceneName, std::any data = {},
                           ZebCallBackDelegate onActive = nullptr,
                           ZebCallBackDelegate onDeactive = nullptr);
    // alpha is the shield's opacity; 0 means the default 0.25.
    virtual void PopUp(const std::string& sceneName, std::any data = {},
                       ZebCallBackDelegate onActive = nullptr,
                       ZebCallBackDelegate onDeactive = nullptr, float alpha = 0.0f);
    virtual void LoadMenu(const std::string& sceneName, std::any data = {},
                          ZebCallBackDelegate onActive = nullptr,
                          ZebCallBackDelegate onDeactive = nullptr);
    // Closes the front-most popup, else the top added screen. The callback runs exactly once,
    // also when there is nothing to close.
    virtual void Close(bool immediate = false, NoParamCallback callback = nullptr);
    virtual void ClosePopUp(const std::string& popUpName, bool immediate = false,
                            NoParamCallback callback = nullptr);
    virtual void GoHome();
    void BackToScene(const std::string& sceneName, std::function<void(bool)> cb);

    // --- start-up and hooks ---
    void Awake() override;
    void OnDestroy() override;
    virtual void CreateLoadingsThenLoadFirstScene();
    virtual void Quit();
    virtual void PlayBGM(const std::string& /*bgmName*/) {}
    virtual void StopBGM() {}
    virtual void OnSceneLoad(engine::GameObject& /*root*/) {}
    virtual void OnSceneUnload(engine::GameObject& /*root*/) {}
    virtual void OnAnimationFinish(const std::string& /*sceneName*/) {}
    virtual void OnFirstSceneLoad();

    // --- queries ---
    bool CanBack() const { return m_CurrentStackScreen->size() > 1; }
    bool IsCurrentHomeScene() const;
    bool IsCurrentScreen(const std::string& sceneName) const;
    bool IsCurrentPopup(const std::string& sceneName) const;
    bool IsSceneActive(const std::string& sceneName) const;
    bool IsShowingScene(const std::string& sceneName) const;
    bool IsSceneInAnyStack(const std::string& sceneName) const;
    engine::GameObject* GetRoot(const std::string& sceneName) const;
    ZebController* GetController(const std::string& sceneName) const;
    engine::GameObject* SceneRoot() const { return m_Scenes.get(); }
    UIType uiType() const { return m_UIType; }
    bool IsBusy() const { return m_IsBusy; }
    const SceneStack& PopupStack() const { return m_StackPopUp; }
    const SceneStack& CurrentStack() const { return *m_CurrentStackScreen; }
    engine::GameObject* Menu() const { return m_Menu.get(); }

    // --- scene bookkeeping the game does not call ---
    void DestroyScenesFrom(const std::string& sceneName);
    void DestroyInactiveScenes(const std::vector<std::string>& exceptList);
    void PreLoadScene(const std::string& sceneName,
                      std::function<void(engine::GameObject&)> onLoaded);
    void AddSceneToScreenStack(const std::string& sceneName);
    void ShowMenu();
    void HideMenu();
    void SetGlobalBgm(const std::string& bgmName) { m_GlobalBgm = bgmName; }
    void ClearGlobalBgm() { m_GlobalBgm.clear(); }
    void LockTopScene() {}
    void UnlockTopScene() {}

    // --- layers, shields and the loading overlay ---
    void SetPosition(engine::GameObject& root, int i);
    void SetCameras(engine::GameObject& root, float i);
    void SetCanvases(engine::GameObject& root, float i);
    void SetPosition(const std::string& sceneName, int i);
    void SetCameras(const std::string& sceneName, float i);
    void SetCanvases(const std::string& sceneName, float i);
    // The integer base of a layer: DEPTH_DISTANCE x layer in single precision, half to even.
    int LayerBase(float layer) const;
    engine::GameObject* CreateShield(int i);
    void ShieldOn(int i, float alpha);
    void ShieldOn(int i, const engine::Color& color);
    void SetShieldColor(engine::GameObject& shield, const engine::Color& color);
    bool IsShieldActive(int i) const;
    void ShieldOff();
    void ShowEmptyShield();
    void HideEmptyShield();
    void ShieldTopOn(float alpha);
    void ShieldTopOff();
    void CreateLoadingTop(engine::GameObject& root);
    void ShowLoading(float alpha = 0.5f, float timeOut = 0.0f, NoParamCallback callBack = nullptr,
                     float delay = 0.0f);
    void HideLoading(bool isForceHide = false);
    engine::GameObject* Shield(int i) const;
    engine::GameObject* ShieldEmpty() const { return m_ShieldEmpty.get(); }
    engine::GameObject* ShieldTop() const { return m_ShieldTop.get(); }
    engine::GameObject* LoadingTop() const { return m_LoadingTop.get(); }
    engine::GameObject* SolidCamera() const { return m_SolidCamera.get(); }
    int ShieldEmptyCount() const { return m_ShieldEmptyCount; }
    int LoadingCount() const { return m_LoadingCount; }

    // --- motions ---
    engine::Routine IEPlayAnimation(std::string sn, AnimType animType, NoParamCallback callback);
    // Real-time wait: at least one frame, then until real time has passed.
    static engine::Routine Pause(float time);
    void BringAnimationToVeryFar(engine::GameObject& root);
    void MoveAnimTransformPosition(ZebMotion& motion, float x);

protected:
    static inline engine::Ref<ZebSceneManager> m_Instance;

    SceneStack m_StackPopUp;
    std::shared_ptr<SceneStack> m_CurrentStackScreen;
    std::vector<engine::Ref<engine::GameObject>> m_ListShield;
    std::map<std::string, engine::Ref<engine::GameObject>> m_DictAllScene;
    std::map<std::string, std::shared_ptr<SceneStack>> m_DictScreen;
    engine::Ref<engine::GameObject> m_Scenes;
    engine::Ref<engine::GameObject> m_Shields;
    engine::Ref<engine::GameObject> m_Menu;
    engine::Ref<engine::GameObject> m_ShieldTop;
    engine::Ref<engine::GameObject> m_ShieldEmpty;
    engine::Ref<engine::GameObject> m_LoadingTop;
    engine::Ref<engine::GameObject> m_SolidCamera;
    int m_LoadingCount = 0;
    int m_ShieldEmptyCount = 0;
    bool m_IsBusy = false;
    bool m_CanClose = false;
    std::string m_GlobalBgm;

private:
    using LoadedCallback = std::function<void(engine::GameObject& root)>;

    engine::Routine IEScreen(std::string sceneName, std::any data, ZebCallBackDelegate onActive,
                             ZebCallBackDelegate onDeactive);
    engine::Routine IEAddScreen(std::string sceneName, std::any data, ZebCallBackDelegate onActive,
                                ZebCallBackDelegate onDeactive);
    engine::Routine IEPopUp(std::string sceneName, std::any data, ZebCallBackDelegate onActive,
                            ZebCallBackDelegate onDeactive, float alpha);
    engine::Routine IELoadMenu(std::string sceneName, ZebCallBackDelegate onActive,
                               ZebCallBackDelegate onDeactive);
    engine::Routine IEClose(bool immediate, NoParamCallback callback);
    engine::Routine IEClosePopUp(std::string popUpName, bool immediate, NoParamCallback callback);
    engine::Routine IEBackToScreen();
    engine::Routine IEWaitForNotBusy();
    engine::Routine IELoadingTimeOut(float timeOut, NoParamCallback callback);
    engine::Routine IEWatchLoad(std::string sceneName, std::shared_ptr<bool> reported,
                                NoParamCallback onTimeOut);

    // Steps 2 to 8 of a main-screen request, once the gate is passed.
    void ScreenSteps(const std::string& sceneName, std::any data, ZebCallBackDelegate onActive,
                     ZebCallBackDelegate onDeactive);
    // Back to the root of the current stack: through the gate, popups closed at once, then
    // the screens above the root closed.
    void BackToScreen();
    void HideAll(std::shared_ptr<SceneStack> stack);
    void CloseAllPopUp();

    void CmOpen(const std::string& sceneName, int positionIndex, float layer, std::any data,
                bool immediate, std::string bgmName, NoParamCallback endCallback,
                LoadedCallback loadedCallback, ZebCallBackDelegate onActive,
                ZebCallBackDelegate onDeactive, NoParamCallback onGiveUp = nullptr);
    void CmOpenLoaded(const std::string& sceneName, engine::GameObject& root, int positionIndex,
                      float layer, const std::any& data, bool immediate, const std::string& bgmName,
                      NoParamCallback endCallback, LoadedCallback loadedCallback);
    void CmClose(const std::string& sceneName, bool immediate, NoParamCallback endCallback,
                 bool keepLoaded);
    void CmClosePopup(bool immediate, NoParamCallback callback);
    void CmCloseScreen(bool immediate, NoParamCallback callback);

    void ActiveAScene(const std::string& sceneName);
    void DeactiveAScene(const std::string& sceneName);
    void DestroyScene(const std::string& sceneName);
    bool IsNotAdditive(const std::string& sceneName) const;
    ZebMotion* FindMotion(engine::GameObject& root) const;

    void MusicOnOpen(ZebController& controller, const std::string& bgmName);
    void MusicOnFocusBack(ZebController& controller);

    std::vector<engine::Coroutine> m_LoadingTimeOuts;
    int m_SceneLoadedListener = 0;
};
