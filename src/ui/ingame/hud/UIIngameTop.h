#pragma once
// The in-game top bar: the level, the score counting up to each new value, the star gauge whose
// stars light as the score passes the level's star points, the gem counter (the gem shop), the
// ball shop with its new-ball marker, and pause. It reads the level in play the game scene hands
// it and holds no state of the game; the score and the gems come with their change events.

#include <array>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UiBinder.h"
#include "ui/ingame/hud/HudPlay.h"

class UIIngameTop : public engine::Behaviour, public HudPlay {
public:
    static constexpr const char* kClassName = "UIIngameTop";
    static constexpr float kCountUpRate = 6.0f;  // a count-up lasts 1/6 s

    float m_maxSliderValue = 290.0f;     // gauge width at the third star
    float m_secondSliderValue = 200.0f;  // gauge width at the second star
    engine::UiButton* m_btnPause = nullptr;
    engine::UiButton* m_btnShop = nullptr;
    engine::UiButton* m_btnBallShop = nullptr;
    engine::Node* m_objNewOpenAlert = nullptr;
    engine::UiText* m_textStage = nullptr;
    engine::UiAnimator* m_animScore = nullptr;
    engine::UiText* m_textScore = nullptr;
    engine::UiRect* m_rectSlider = nullptr;
    std::array<engine::Node*, 3> m_arrayStars{};
    engine::UiText* m_textGemCount = nullptr;
    engine::Node* m_transGemIcon = nullptr;  // where flying gems land
    engine::Node* m_objRefused = nullptr;    // said when the level cannot be played
    engine::UiText* m_textRefused = nullptr;
    engine::SequenceHandle m_coroutineScore;
    int m_prevScore = -1;  // the score last shown

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;

    void SetTranslate();
    void ChangeScore(int score);
    void SetNewOpenAlert();
    void ShowRefused(int level);
    // The gauge's width for `score` against the level's star points.
    float GaugeWidth(int score, int second, int max) const;

private:
    void ShowStar(int index);
    // The gauge and the stars for the score shown, so both move with the count.
    void ShowStars(int score);
    void ShowScore(int value);
    void ShowGems(int gems);
    engine::Sequence CountUp(int start, int score);

    engine::Event::Token m_languageToken = 0;
    engine::Event::Token m_scoreToken = 0;
    engine::Event::Token m_newBallToken = 0;
    engine::Event::Token m_gemToken = 0;
    int m_clickPause = 0;
    int m_clickShop = 0;
    int m_clickBallShop = 0;
    int m_refusedLevel = 0;
};
