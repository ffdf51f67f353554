#include "ui/ingame/hud/UIIngameTop.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "data/Data.h"
#include "engine/app/Time.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/ingame/IngamePopupRoutes.h"
#include "ui/ingame/hud/HudText.h"
#include "ui/shell/ShellSound.h"
#include "ui/shell/UITranslate.h"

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
    m_scoreToken = Controller::Ingame::m_eventChangeScore.Subscribe([this] { ChangeScore(); });
    m_newBallToken = Controller::Shop::m_eventChangeNewBallAlert.Subscribe([this] { SetNewOpenAlert(); });
    m_gemToken = Controller::User::m_eventChangeGem.Subscribe([this] { RefreshGems(); });
    m_clickPause = AddClick(m_btnPause, [] { OpenPopup("Pause"); });
    m_clickShop = AddClick(m_btnShop, [] { OpenPopup("Shop", 0); });
    m_clickBallShop = AddClick(m_btnBallShop, [] { OpenPopup("Shop", 1); });
    SetNewOpenAlert();
    SetTranslate();
    RefreshGems();
    m_prevScore = -1;
    for (engine::Node* star : m_arrayStars) {
        if (star != nullptr) star->SetActive(false);
    }
    ChangeScore();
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
    HudText::Set(m_textStage, HudText::Translate("Normal23") + " " + std::to_string(Data::Play().level));
    if (m_refusedLevel > 0) ShowRefused(m_refusedLevel);
}

void UIIngameTop::ShowRefused(int level) {
    m_refusedLevel = level;
    if (m_objRefused != nullptr) m_objRefused->SetActive(level > 0);
    HudText::Set(m_textRefused, HudText::Fill(HudText::Translate("Ingame_LevelRefused"), std::to_string(level)));
}

void UIIngameTop::SetNewOpenAlert() {
    if (m_objNewOpenAlert != nullptr) m_objNewOpenAlert->SetActive(Data::Ball::isNewOpenBall);
}

void UIIngameTop::RefreshGems() {
    const SaveUserData* user = Data::User::userData.saveData;
    HudText::Set(m_textGemCount, HudText::Thousands(user != nullptr ? user->gem : 0));
}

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

void UIIngameTop::ChangeScore() {
    const Data::LevelInPlay& play = Data::Play();
    const int score = play.score;
    // No score lights no star, even where a tiny level's second star point rounds to 0.
    if (score > 0) {
        ShowStar(0);
        if (score >= play.maxStarScore) {
            ShowStar(1);
            ShowStar(2);
        } else if (score >= play.secondStarScore) {
            ShowStar(1);
        }
    }
    if (m_rectSlider != nullptr) m_rectSlider->sizeDelta.x = GaugeWidth(score, play.secondStarScore, play.maxStarScore);
    if (score == m_prevScore) return;
    StopSequence(m_coroutineScore);
    if (m_animScore != nullptr) m_animScore->Play("UIScoreAnimation");
    // The first count of a game starts from 0, not from the "nothing shown yet" mark.
    m_coroutineScore = StartSequence(CountUp(std::max(m_prevScore, 0), score));
}

void UIIngameTop::ShowScore(int value) {
    m_prevScore = value;
    HudText::Set(m_textScore, HudText::Thousands(value));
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
