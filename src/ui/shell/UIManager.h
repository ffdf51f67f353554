#pragma once
// The popup manager and scene changer, one per application in the persistent layer: it builds
// each popup class once from its template and keeps it, stacks the open ones with one dimming
// layer under the top, tells whoever loses or regains the top, routes the back key to the top,
// and changes scenes behind a black cover (through the empty scene "SceneEmpty").

#include <deque>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Node.h"
#include "engine/sequence/Sequence.h"
#include "ui/shell/PopupBase.h"
#include "ui/shell/ScreenContext.h"

class UIFadeOutIn;
class UIPopupBack;

class UIManager : public engine::Behaviour {
public:
    enum class FADE_STATE { NONE = 0, FADE_OUT = 1, FADE_IN = 2 };

    struct PopupData {
        bool isEnable = false;
        PopupBase* popupBase = nullptr;
        float backAlpha = 0.0f;
        bool isBackRaycastTarget = false;
        bool operator==(const PopupData&) const = default;
    };

    using Action = std::function<void()>;
    using Predicate = std::function<bool()>;

    static constexpr const char* kClassName = "UIManager";
    static constexpr const char* kEmptySceneName = "SceneEmpty";

    UIManager();

    // The manager: the one alive, else one found in the loaded scenes, else a new one built from
    // its template in the persistent layer.
    static UIManager& Instance();
    // Whether one is alive (tests and shutdown ask before touching it).
    static bool Exists();

    UIFadeOutIn* fadeOutIn = nullptr;
    UIPopupBack* m_popupBack = nullptr;
    engine::Node* m_transRootPopup = nullptr;
    FADE_STATE m_sceneFadeState = FADE_STATE::NONE;
    std::vector<PopupData> m_listOpenPopup;    // bottom first
    std::vector<PopupData> m_listCachedPopup;  // in order of creation
    Action m_onCompleteOpenScene;
    Action m_onBackKeyScene;
    Action m_onFocusScene;
    Action m_onDefocusScene;

    // Shows the popup of class T above everything; null when its template cannot be built.
    template <typename T>
    T* OpenPopup(float backAlpha = 0.9f, bool isBackRaycastTarget = true, bool isBackSort = true) {
        return dynamic_cast<T*>(
            OpenPopupOf(typeid(T), T::kClassName, &Attach<T>, backAlpha, isBackRaycastTarget, isBackSort));
    }
    // By class name, for a popup registered with RegisterPopup<T>() (or already cached).
    PopupBase* OpenPopupByName(const std::string& className, float backAlpha = 0.9f, bool isBackRaycastTarget = true,
                               bool isBackSort = true);
    template <typename T>
    static void RegisterPopup() {
        RegisterPopupClass(typeid(T), T::kClassName, &Attach<T>);
    }

    void ClosePopup(PopupBase* popup);
    template <typename T>
    void ClosePopup() {
        ClosePopupOf(typeid(T));
    }
    // Closes the open popups one by one, the first opened first.
    void CloseAllPopup();
    // A popup that opens by itself (a daily bonus, an offer the player did not ask for) waits its
    // turn: it opens once no popup is open and no scene is changing, one at a time in the order
    // asked, and `onOpen` gets it. A scene change drops those still waiting for the scene it leaves.
    void QueuePopup(std::string className, std::function<void(PopupBase*)> onOpen = {});
    template <typename T>
    void QueuePopup(std::function<void(PopupBase*)> onOpen = {}) {
        Enqueue([this] { return static_cast<PopupBase*>(OpenPopup<T>()); }, T::kClassName, std::move(onOpen));
    }
    size_t QueuedPopupCount() const { return m_queue.size(); }
    template <typename T>
    T* GetOpenPopup() const {
        return dynamic_cast<T*>(GetOpenPopupOf(typeid(T)));
    }
    PopupBase* GetCurrentOpenPopup() const;
    // One press of the back key: true when the top popup or the scene took it (or a scene change swallowed it).
    bool AndroidBackKey();

    // `owner` (the scene registering) lets it take its callbacks back when it goes away.
    void SetActionOpenSceneComplete(Action onCompleteOpenScene, Action onBackKeyScene, Action onFocusScene,
                                    Action onDefocusScene, const void* owner = nullptr);
    // Drops the scene callbacks if `owner` registered them last: no call reaches a scene that is gone.
    void ForgetSceneActions(const void* owner);

    // Changes to the scene of class T (named by T::kSceneName) behind the fade cover.
    template <typename T>
    void SetScene(bool withFade = true, Action onCompleteFadeOut = {}, Action onCompleteFadeIn = {}) {
        SetSceneNamed(T::kSceneName, withFade, {}, std::move(onCompleteFadeOut), std::move(onCompleteFadeIn));
    }
    // The same, but the new scene loads only once `isShowNextScene` returns true (asked each frame).
    template <typename T>
    void SetScene(Predicate isShowNextScene, Action onCompleteFadeOut = {}, Action onCompleteFadeIn = {}) {
        SetSceneNamed(T::kSceneName, true, std::move(isShowNextScene), std::move(onCompleteFadeOut),
                      std::move(onCompleteFadeIn));
    }
    void SetSceneNamed(const std::string& sceneName, bool withFade, Predicate isShowNextScene, Action onCompleteFadeOut,
                       Action onCompleteFadeIn);

    // Development reload: closed popups whose template changed are dropped (built again on the
    // next open); the names of the popups dropped.
    std::vector<std::string> DropPopupsOf(const std::vector<std::string>& templateNames);
    // Reads changed templates again: closed popups of those are rebuilt on their next open, and
    // the current scene is loaded again when its own layout changed.
    void ReloadTemplates();

    // The profile every screen shows and acts on; the one in play when the manager was made, until
    // another is put in play (a film's sandbox).
    Profile& PlayerProfile() const { return *m_context.profile; }
    void SetProfile(Profile& profile) { m_context.profile = &profile; }

    // Takes the popup root, the dimming layer and the fade cover from its template.
    void BindTemplate(engine::UiBinder& bind);
    void Awake() override;
    void OnDestroy() override;

private:
    using AttachFn = PopupBase* (*)(engine::Node& node);
    template <typename T>
    static PopupBase* Attach(engine::Node& node) {
        return node.AddBehaviour<T>();
    }
    static void RegisterPopupClass(std::type_index type, const char* className, AttachFn attach);

    PopupBase* OpenPopupOf(std::type_index type, const char* className, AttachFn attach, float backAlpha,
                           bool isBackRaycastTarget, bool isBackSort);
    PopupBase* FindCached(std::type_index type) const;
    PopupBase* CreatePopup(const char* className, AttachFn attach);
    void ClosePopupOf(std::type_index type);
    PopupBase* GetOpenPopupOf(std::type_index type) const;
    void Defocus();
    void SetPopupBack();
    engine::Sequence SceneChange(std::string sceneName, bool withFade, Predicate isShowNextScene,
                                 Action onCompleteFadeOut, Action onCompleteFadeIn);

    struct QueuedPopup {
        std::function<PopupBase*()> open;
        std::string className;
        std::function<void(PopupBase*)> onOpen;
    };
    void Enqueue(std::function<PopupBase*()> open, std::string className, std::function<void(PopupBase*)> onOpen);
    void OpenQueued();

    std::deque<QueuedPopup> m_queue;
    engine::SequenceHandle m_sceneChange;
    engine::Event::Token m_reloadToken = 0;
    const void* m_sceneOwner = nullptr;
    ScreenContext m_context;
};
