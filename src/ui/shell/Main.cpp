#include "ui/shell/Main.h"

#include "data/Profile.h"
#include "engine/app/AppEvents.h"
#include "engine/input/Input.h"
#include "rules/Controller.h"
#include "services/AdManager.h"
#include "services/DesktopVideoAds.h"
#include "ui/shell/ShellRoutes.h"

engine::Event& Main::ResumeNotice() {
    static engine::Event event;
    return event;
}

std::function<void()>& Main::VideoScreen() {
    static std::function<void()> show;
    return show;
}

void Main::OnEnable() {
    m_resumeSub = engine::Subscription(engine::AppEvents::EnteredForeground(), [this] { OnResume(); });
    m_videoSub = engine::Subscription(DesktopVideoAds::VideoShown(), [] {
        if (VideoScreen()) VideoScreen()();
    });
    // The oldest listener hears the key last: anything more particular may take it first.
    m_backListener = engine::Input::Get().AddBackListener([this] {
        m_backDown = true;
        return true;
    });
}

void Main::OnDisable() {
    m_resumeSub.Reset();
    m_videoSub.Reset();
    engine::Input::Get().RemoveListener(m_backListener);
    m_backListener = 0;
}

void Main::Update(float dtSec) {
    if (m_backDown) {
        m_backDown = false;
        ShellRoutes::AndroidBackKey();
    }
    // Scaled time: a paused game (time scale 0) does not count as play.
    Controller::PlayTime::AddPlayTime(ProfileInPlay(), dtSec);
}

void Main::OnResume() {
    ResumeNotice().Invoke();
    AdManager::Instance().m_donShowPauseAds = true;
}
