#include "util/ScreenFitFPSDisplay.h"

#include <cstdio>

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"

std::string FPSDisplay::Label(float smoothedDeltaSec) {
    const float fps = smoothedDeltaSec > 0.0f ? 1.0f / smoothedDeltaSec : 0.0f;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", smoothedDeltaSec * 1000.0f, fps);
    return buf;
}

engine::Color FPSDisplay::LabelColor(float smoothedDeltaSec) {
    const float fps = smoothedDeltaSec > 0.0f ? 1.0f / smoothedDeltaSec : 0.0f;
    if (fps > 40.0f) return {0.0f, 1.0f, 0.0f, 1.0f};
    if (fps > 20.0f) return {1.0f, 0.92156863f, 0.015686275f, 1.0f};
    return {1.0f, 0.0f, 0.0f, 1.0f};
}

float FPSDisplay::Smooth(float smoothedDeltaSec, float frameDeltaSec) {
    return smoothedDeltaSec + (frameDeltaSec - smoothedDeltaSec) * 0.1f;
}

void FPSDisplay::Awake() {
    engine::Node* root = GetNode()->Root();
    engine::SceneManager::Get().KeepAcrossScenes(root);
}

void FPSDisplay::Start() {
    w = engine::Screen::Width();
    h = engine::Screen::Height();
    if (GetNode()->GetBehaviour<engine::Canvas>() == nullptr)
        GetNode()->AddBehaviour<engine::Canvas>()->sortOrder = 10000;
    engine::Node* label = GetNode()->CreateChild("FPSLabel");
    m_rect = label->AddBehaviour<engine::UiRect>();
    m_label = label->AddBehaviour<engine::UiText>();
    const float scale = engine::Canvas::Scale();
    // Full width at the top, h * 2 / 100 pixels tall, type h * 3 / 100 pixels.
    m_rect->SetAnchors({0, 1}, {1, 1});
    m_rect->pivot = {0.0f, 1.0f};
    const int labelHeightPx = h * 2 / 100;
    const int fontPx = h * 3 / 100;
    m_rect->sizeDelta = {0.0f, static_cast<float>(labelHeightPx) / scale};
    m_label->fontSize = static_cast<float>(fontPx) / scale;
    m_label->align = engine::TextAlign::Left;
    m_label->verticalAlign = engine::UiText::VerticalAlign::Top;
    m_label->changesOften = true;
}

void FPSDisplay::Update(float dtSec) {
    deltaTime = Smooth(deltaTime, engine::Time::Get().unscaledDeltaTime);
    if (m_label == nullptr) return;
    m_label->SetText(Label(deltaTime));
    m_label->SetColor(LabelColor(deltaTime));
}
