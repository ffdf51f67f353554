#include "ui/ingame/hud/UIIngameTop.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/Profile.h"
#include "engine/app/Time.h"
#include "engine/ui/UiTemplate.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"
#include "ui/shell/UiParts.h"

namespace {

void PlayStarPoint() {
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayEffectSound(SoundManager::SOUND_EFFECT_TYPE::StarPoint);
}

int AddClick(engine::UiButton* button, std::function<void()> action) {
    if (button == nullptr) return 0;
    return button->AddClickHandler([action = std::move(action)] {
        action();
        return true;
    });
}

void RemoveClick(engine::UiButton* button, int& id) {
    if (button != nullptr && id != 0) button->RemoveClickHandler(id);
    id = 0;
}

void OpenPopup(const char* name, int arg = 0) {
    PlayButtonSound();
    IngamePopupRoutes::Open(PopupRequest{name, arg});
}

}  // namespace

void UIIngameTop::BindTemplate(engine::UiBinder& bind) {
    m_btnPause = bind.Get<engine::UiButton>("Top/BtnPause");
    m_btnShop = bind.Get<engine::UiButton>("Top/BtnShop");
    m_textGemCount = bind.Get<engine::UiText>("Top/BtnShop/Count");
    m_transGemIcon = bind.Child("Top/BtnShop/GemIcon");
    m_btnBallShop = bind.Get<engine::UiButton>("Top/BtnBallShop");
    m_objNewOpenAlert = bind.Child("Top/BtnBallShop/NewAlert");
    m_textStage = bind.Get<engine::UiText>("Top/Stage");
    m_animScore = bind.Get<engine::UiAnimator>("");
    m_textScore = bind.Get<engine::UiText>("Top/Score");
    m_rectSlider = bind.Get<engine::UiRect>("Top/Gauge/Fill");
    for (int i = 0; i < 3; ++i) m_arrayStars[i] = bind.Child("Top/Gauge/Star" + std::to_string(i + 1) + "/On");
    m_objRefused = bind.Child("Refused");
    m_textRefused = bind.Get<engine::UiText>("Refused/Text");
    if (const auto* values = bind.Root().GetBehaviour<engine::UiValues>()) {
        m_maxSliderValue = values->Get("maxSliderValue", m_maxSliderValue);
        m_secondSliderValue = values->Get("secondSliderValue", m_secondSliderValue);
    }
    if (m_textScore != nullptr) m_textScore->changesOften = true;
}

void UIIngameTop::OnEnable() {
    m_languageToken = Controller::Setting::m_eventChangeLanguage.Subscribe([this] { SetTranslate(); });
    m_scoreToken =
        Controller::Ingame::m_eventChangeScore.Subscribe([this](Controller::CountChange c) { ChangeScore(c.to); });
    m_newBallToken = Controller::Shop::m_eventChangeNewBallAlert.Subscribe([this] { SetNewOpenAlert(); });
    m_gemToken = Controller::User::m_eventChangeGem.Subscribe([this](Controller::CountChange c) { ShowGems(c.to); });
    m_clickPause = AddClick(m_btnPause, [] { OpenPopup("Pause"); });
    m_clickShop = AddClick(m_btnShop, [] { OpenPopup("Shop", 0); });
    m_clickBallShop = AddClick(m_btnBallShop, [] { OpenPopup("Shop", 1); });
    SetNewOpenAlert();
    SetTranslate();
    const SaveUserData* user = ScreenProfile(*this).data.user.userData.saveData;
    ShowGems(user != nullptr ? user->gem : 0);
    m_prevScore = -1;
    for (engine::Node* star : m_arrayStars) {
        if (star != nullptr) star->SetActive(false);
    }
    ChangeScore(InPlay().score);
}

void UIIngameTop::OnDisable() {
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(m_languageToken);
    Controller::Ingame::m_eventChangeScore.Unsubscribe(m_scoreToken);
    Controller::Shop::m_eventChangeNewBallAlert.Unsubscribe(m_newBallToken);
    Controller::User::m_eventChangeGem.Unsubscribe(m_gemToken);
    RemoveClick(m_btnPause, m_clickPause);
    RemoveClick(m_btnShop, m_clickShop);
    RemoveClick(m_btnBallShop, m_clickBallShop);
    StopSequence(m_coroutineScore);
}

void UIIngameTop::SetTranslate() {
    TranslateTexts(*GetNode());
    HudText::Set(m_textStage, UiParts::LevelName(InPlay().level));
    if (m_refusedLevel > 0) ShowRefused(m_refusedLevel);
}

void UIIngameTop::ShowRefused(int level) {
    m_refusedLevel = level;
    if (m_objRefused != nullptr) m_objRefused->SetActive(level > 0);
    HudText::Set(m_textRefused, HudText::Fill(HudText::Translate("Ingame_LevelRefused"), std::to_string(level)));
}

void UIIngameTop::SetNewOpenAlert() {
    if (m_objNewOpenAlert != nullptr) m_objNewOpenAlert->SetActive(ScreenProfile(*this).data.ball.isNewOpenBall);
}

void UIIngameTop::ShowGems(int gems) { HudText::Set(m_textGemCount, HudText::Thousands(gems)); }

float UIIngameTop::GaugeWidth(int score, int second, int max) const {
    if (score <= 0) return 0.0f;
    if (score >= max) return m_maxSliderValue;
    if (score < second) return m_secondSliderValue * static_cast<float>(score) / static_cast<float>(second);
    return m_secondSliderValue + (m_maxSliderValue - m_secondSliderValue) * static_cast<float>(score - second) /
                                     static_cast<float>(max - second);
}

void UIIngameTop::ShowStar(int index) {
    engine::Node* star = m_arrayStars[index];
    if (star == nullptr || star->ActiveSelf()) return;
    PlayStarPoint();
    star->SetActive(true);
}

void UIIngameTop::ChangeScore(int score) {
    StopSequence(m_coroutineScore);
    // Back at the value shown (the game's start sets 100 and then 0 at once): nothing to count.
    if (score == m_prevScore) {
        ShowScore(score);
        return;
    }
    if (m_animScore != nullptr) m_animScore->Play("UIScoreAnimation");
    // The first count of a game starts from 0, not from the "nothing shown yet" mark.
    m_coroutineScore = StartSequence(CountUp(std::max(m_prevScore, 0), score));
}

void UIIngameTop::ShowStars(int score) {
    const Data::LevelInPlay& play = InPlay();
    const bool lit[] = {score > 0, score > 0 && score >= play.secondStarScore, score > 0 && score >= play.maxStarScore};
    for (int i = 0; i < 3; ++i) {
        if (lit[i]) {
            ShowStar(i);
        } else if (m_arrayStars[i] != nullptr) {
            m_arrayStars[i]->SetActive(false);  // an undo takes the shot's stars back
        }
    }
    if (m_rectSlider != nullptr) m_rectSlider->sizeDelta.x = GaugeWidth(score, play.secondStarScore, play.maxStarScore);
}

void UIIngameTop::ShowScore(int value) {
    m_prevScore = value;
    HudText::Set(m_textScore, HudText::Thousands(value));
    ShowStars(value);
}

engine::Sequence UIIngameTop::CountUp(int start, int score) {
    float u = 0.0f;
    while (true) {
        co_await engine::NextFrame();
        u += kCountUpRate * engine::Time::Get().deltaTime;
        if (u >= 1.0f) break;
        ShowScore(start + static_cast<int>(std::clamp(u, 0.0f, 1.0f) * static_cast<float>(score - start)));
    }
    ShowScore(score);
}
