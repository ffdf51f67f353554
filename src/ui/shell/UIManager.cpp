#include "ui/shell/UIManager.h"

#include <algorithm>
#include <map>

#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/shell/UIFadeOutIn.h"
#include "ui/shell/UIPopupBack.h"
#include "ui/shell/UITranslate.h"

namespace {

// Covers the screen within the frame that asks for the change.
constexpr float kInstantFadeSec = 0.000001f;

UIManager* g_instance = nullptr;

struct PopupClass {
    std::type_index type;
    PopupBase* (*attach)(engine::Node&);
};
std::map<std::string, PopupClass>& PopupClasses() {
    static std::map<std::string, PopupClass> classes;
    return classes;
}

bool IsCurrentScene(const char* name) {
    const engine::Scene* s = engine::SceneManager::Get().Current();
    return s != nullptr && s->Name() == name;
}

UIManager* FindInScene(const engine::Scene* scene) {
    if (scene == nullptr) return nullptr;
    for (const auto& root : scene->Roots()) {
        if (auto* m = root->GetBehaviourInChildren<UIManager>()) return m;
    }
    return nullptr;
}

}  // namespace

UIManager& UIManager::Instance() {
    if (g_instance != nullptr) return *g_instance;
    auto& scenes = engine::SceneManager::Get();
    UIManager* found = FindInScene(&scenes.Persistent());
    if (found == nullptr) found = FindInScene(scenes.Current());
    if (found != nullptr) {
        g_instance = found;
        return *found;
    }
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(kClassName);
    if (tree == nullptr) {
        // Without its template the manager still keeps the rules; popups just have no cover or dimming.
        BF_LOG_ERROR("Template/%s: not found; popups open without dimming and scenes change without a cover",
                     kClassName);
        tree = std::make_unique<engine::Node>(kClassName);
    }
    tree->SetLocalPosition({0, 0, 0});
    tree->SetLocalScale({1, 1, 1});
    auto* manager = tree->AddBehaviour<UIManager>();
    g_instance = manager;
    scenes.Persistent().Adopt(std::move(tree));
    return *manager;
}

bool UIManager::Exists() { return g_instance != nullptr; }

// The shell's one reach for the profile: what it builds is handed it from here on.
UIManager::UIManager() { m_context.profile = &ProfileInPlay(); }

void UIManager::Awake() {
    if (g_instance == nullptr) g_instance = this;
    engine::Node& root = *GetNode();
    engine::SceneManager::Get().KeepAcrossScenes(&root);
    engine::UiBinder bind(root, kClassName);
    BindTemplate(bind);
    bind.ReportMissing();
    if (m_transRootPopup == nullptr) m_transRootPopup = &root;
    if (m_popupBack != nullptr) m_popupBack->SetActivePopupBack(false);
    auto& scenes = engine::SceneManager::Get();
    if (!scenes.Has(kEmptySceneName)) scenes.Register(kEmptySceneName, [](engine::Scene&) {});
    m_reloadToken = engine::AppEvents::ReloadAsked().Subscribe([this] { ReloadTemplates(); });
}

void UIManager::BindTemplate(engine::UiBinder& bind) {
    m_transRootPopup = bind.Child("PopupRoot");
    if (engine::Node* back = bind.Child("PopupRoot/PopupBack")) {
        m_popupBack = back->GetBehaviour<UIPopupBack>();
        if (m_popupBack == nullptr) m_popupBack = back->AddBehaviour<UIPopupBack>();
    }
    if (engine::Node* fade = bind.Child("FadeOutIn")) {
        fadeOutIn = fade->GetBehaviour<UIFadeOutIn>();
        if (fadeOutIn == nullptr) fadeOutIn = fade->AddBehaviour<UIFadeOutIn>();
    }
}

void UIManager::OnDestroy() {
    engine::AppEvents::ReloadAsked().Unsubscribe(m_reloadToken);
    if (g_instance == this) g_instance = nullptr;
}

void UIManager::RegisterPopupClass(std::type_index type, const char* className, AttachFn attach) {
    PopupClasses().insert_or_assign(className, PopupClass{type, attach});
}

PopupBase* UIManager::OpenPopupByName(const std::string& className, float backAlpha, bool isBackRaycastTarget,
                                      bool isBackSort) {
    const auto it = PopupClasses().find(className);
    if (it == PopupClasses().end()) {
        BF_LOG("No Resources = %s", className.c_str());
        BF_LOG("Open Popup Fail");
        return nullptr;
    }
    return OpenPopupOf(it->second.type, it->first.c_str(), it->second.attach, backAlpha, isBackRaycastTarget,
                       isBackSort);
}

PopupBase* UIManager::FindCached(std::type_index type) const {
    for (const auto& d : m_listCachedPopup) {
        if (std::type_index(typeid(*d.popupBase)) == type) return d.popupBase;
    }
    return nullptr;
}

PopupBase* UIManager::CreatePopup(const char* className, AttachFn attach) {
    std::unique_ptr<engine::Node> tree = engine::UiTemplateLibrary::Get().Instantiate(className);
    if (tree == nullptr) {
        BF_LOG("No Resources = %s", className);
        return nullptr;
    }
    tree->SetActive(false);  // opens at step 4, after its binding
    PopupBase* popup = attach(*tree);
    popup->SetClassName(className);
    popup->SetContext(&m_context);
    engine::UiBinder bind(*tree, className);
    popup->BindTemplate(bind);
    bind.ReportMissing();
    engine::Node* node = m_transRootPopup->AddChild(std::move(tree));
    node->SetLocalPosition({0, 0, 0});
    node->SetLocalScale({1, 1, 1});
    m_listCachedPopup.push_back({true, popup, 0.0f, false});
    return popup;
}

PopupBase* UIManager::OpenPopupOf(std::type_index type, const char* className, AttachFn attach, float backAlpha,
                                  bool isBackRaycastTarget, bool isBackSort) {
    // Found or built before the defocus: a popup that cannot open leaves the one below untouched.
    PopupBase* popup = FindCached(type);
    if (popup == nullptr) popup = CreatePopup(className, attach);
    if (popup == nullptr) {
        BF_LOG("Open Popup Fail");
        return nullptr;
    }
    Defocus();
    const PopupData data{true, popup, backAlpha, isBackRaycastTarget};
    engine::Node* node = popup->GetNode();
    TranslateTexts(*node);
    node->SetActive(true);
    node->SetAsLastSibling();
    const auto same = std::find_if(m_listOpenPopup.begin(), m_listOpenPopup.end(),
                                   [popup](const PopupData& d) { return d.popupBase == popup; });
    const bool again = same != m_listOpenPopup.end();
    if (again) m_listOpenPopup.erase(same);
    m_listOpenPopup.push_back(data);
    // The window checks read these lines (development builds) to know what is on screen.
    BF_LOG("Popup open %s, %zu under it", className, m_listOpenPopup.size() - 1);
    if (again) popup->OnOpenedAgain();
    if (isBackSort) SetPopupBack();
    return popup;
}

void UIManager::Defocus() {
    if (!m_listOpenPopup.empty()) {
        m_listOpenPopup.back().popupBase->OnDefocus();
    } else if (m_onDefocusScene) {
        const Action defocus = m_onDefocusScene;
        defocus();
    }
}

void UIManager::ClosePopup(PopupBase* popup) {
    if (popup == nullptr) return;
    Defocus();
    popup->GetNode()->SetActive(false);
    popup->GetNode()->SetAsFirstSibling();
    const auto it = std::find_if(m_listOpenPopup.begin(), m_listOpenPopup.end(),
                                 [popup](const PopupData& d) { return d.popupBase == popup; });
    if (it != m_listOpenPopup.end()) {
        m_listOpenPopup.erase(it);
        BF_LOG("Popup closed %s, %zu left", popup->ClassName().c_str(), m_listOpenPopup.size());
    } else {
        BF_LOG("Remove Popup Fail(Not In OpenPopupList) : %s", popup->ClassName().c_str());
    }
    if (!m_listOpenPopup.empty()) {
        m_listOpenPopup.back().popupBase->OnFocus();
    } else if (m_onFocusScene) {
        const Action focus = m_onFocusScene;
        focus();
    }
    SetPopupBack();
    OpenQueued();
}

void UIManager::QueuePopup(std::string className, std::function<void(PopupBase*)> onOpen) {
    Enqueue([this, className] { return OpenPopupByName(className); }, className, std::move(onOpen));
}

void UIManager::Enqueue(std::function<PopupBase*()> open, std::string className,
                        std::function<void(PopupBase*)> onOpen) {
    m_queue.push_back({std::move(open), std::move(className), std::move(onOpen)});
    OpenQueued();
}

void UIManager::OpenQueued() {
    while (!m_queue.empty() && m_listOpenPopup.empty() && m_sceneFadeState == FADE_STATE::NONE) {
        QueuedPopup next = std::move(m_queue.front());
        m_queue.pop_front();
        BF_LOG("Popup by itself: %s", next.className.c_str());
        PopupBase* popup = next.open();
        if (popup != nullptr && next.onOpen) next.onOpen(popup);
    }
}

void UIManager::ClosePopupOf(std::type_index type) {
    PopupBase* open = GetOpenPopupOf(type);
    if (open == nullptr) {
        BF_LOG("No Popup");
        return;
    }
    ClosePopup(open);
}

void UIManager::CloseAllPopup() {
    while (!m_listOpenPopup.empty()) ClosePopup(m_listOpenPopup.front().popupBase);
}

PopupBase* UIManager::GetOpenPopupOf(std::type_index type) const {
    for (const auto& d : m_listOpenPopup) {
        if (std::type_index(typeid(*d.popupBase)) == type) return d.popupBase;
    }
    return nullptr;
}

PopupBase* UIManager::GetCurrentOpenPopup() const {
    return m_listOpenPopup.empty() ? nullptr : m_listOpenPopup.back().popupBase;
}

void UIManager::SetPopupBack() {
    if (m_popupBack == nullptr) return;
    if (m_listOpenPopup.empty()) {
        m_popupBack->SetActivePopupBack(false);
        return;
    }
    const PopupData& top = m_listOpenPopup.back();
    m_popupBack->SetActivePopupBack(true);
    m_popupBack->SetTransparent(top.backAlpha);
    m_popupBack->SetRaycastTarget(top.isBackRaycastTarget);
    // Open popups are the last siblings and closed ones go first, so this is right under the top.
    m_popupBack->GetNode()->SetSiblingIndex(static_cast<int>(m_listCachedPopup.size()) - 1);
}

bool UIManager::AndroidBackKey() {
    if (!m_listOpenPopup.empty()) {
        m_listOpenPopup.back().popupBase->AndroidBackKey();
        return true;
    }
    // Swallowed during a scene change, when the old scene has already taken its callbacks back.
    if (m_sceneFadeState != FADE_STATE::NONE) return true;
    if (!m_onBackKeyScene) return false;
    const Action back = m_onBackKeyScene;
    back();
    return true;
}

void UIManager::SetActionOpenSceneComplete(Action onCompleteOpenScene, Action onBackKeyScene, Action onFocusScene,
                                           Action onDefocusScene, const void* owner) {
    m_sceneOwner = owner;
    m_onCompleteOpenScene = std::move(onCompleteOpenScene);
    m_onBackKeyScene = std::move(onBackKeyScene);
    m_onFocusScene = std::move(onFocusScene);
    m_onDefocusScene = std::move(onDefocusScene);
}

void UIManager::ForgetSceneActions(const void* owner) {
    if (owner == nullptr || owner != m_sceneOwner) return;
    SetActionOpenSceneComplete({}, {}, {}, {});
}

void UIManager::SetSceneNamed(const std::string& sceneName, bool withFade, Predicate isShowNextScene,
                              Action onCompleteFadeOut, Action onCompleteFadeIn) {
    // A change asked for during another one takes over from it.
    StopSequence(m_sceneChange);
    m_sceneChange = StartSequence(SceneChange(sceneName, withFade, std::move(isShowNextScene),
                                              std::move(onCompleteFadeOut), std::move(onCompleteFadeIn)));
}

engine::Sequence UIManager::SceneChange(std::string sceneName, bool withFade, Predicate isShowNextScene,
                                        Action onCompleteFadeOut, Action onCompleteFadeIn) {
    auto& scenes = engine::SceneManager::Get();
    m_sceneFadeState = FADE_STATE::FADE_OUT;
    m_queue.clear();
    if (withFade && fadeOutIn != nullptr) fadeOutIn->ShowFadeOut({}, kInstantFadeSec);
    if (scenes.LoadScene(kEmptySceneName)) {
        while (!IsCurrentScene(kEmptySceneName)) co_await engine::NextFrame();
    }
    if (onCompleteFadeOut) onCompleteFadeOut();
    if (isShowNextScene) {
        while (!isShowNextScene()) co_await engine::NextFrame();
    }
    if (scenes.LoadScene(sceneName)) {
        while (!IsCurrentScene(sceneName.c_str())) co_await engine::NextFrame();
    } else {
        BF_LOG_ERROR("UIManager: no scene named '%s'", sceneName.c_str());
    }
    // Textures stay cached by path, so there is nothing to release; the frame lets the scene settle.
    co_await engine::NextFrame();
    m_sceneFadeState = FADE_STATE::FADE_IN;
    if (withFade && fadeOutIn != nullptr) {
        const engine::SequenceHandle fadeIn = fadeOutIn->ShowFadeIn(onCompleteFadeIn, fadeOutIn->m_fadeTime);
        co_await engine::WaitFor(fadeIn);
    } else if (onCompleteFadeIn) {
        onCompleteFadeIn();
    }
    if (m_onCompleteOpenScene) {
        const Action opened = m_onCompleteOpenScene;
        opened();
    }
    m_sceneFadeState = FADE_STATE::NONE;
    OpenQueued();
}

std::vector<std::string> UIManager::DropPopupsOf(const std::vector<std::string>& templateNames) {
    std::vector<std::string> dropped;
    for (auto it = m_listCachedPopup.begin(); it != m_listCachedPopup.end();) {
        PopupBase* p = it->popupBase;
        const bool changed =
            std::find(templateNames.begin(), templateNames.end(), p->ClassName()) != templateNames.end();
        const bool open = std::any_of(m_listOpenPopup.begin(), m_listOpenPopup.end(),
                                      [p](const PopupData& d) { return d.popupBase == p; });
        if (!changed || open) {
            ++it;
            continue;
        }
        dropped.push_back(p->ClassName());
        p->GetNode()->Destroy();
        it = m_listCachedPopup.erase(it);
    }
    return dropped;
}

void UIManager::ReloadTemplates() {
    const std::vector<std::string> changed = engine::UiTemplateLibrary::Get().ReloadChanged();
    for (const auto& name : DropPopupsOf(changed)) BF_LOG("reloaded template %s", name.c_str());
    const engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene != nullptr && std::find(changed.begin(), changed.end(), scene->Name()) != changed.end()) {
        engine::SceneManager::Get().LoadScene(scene->Name());
    }
}
