#include "util/ScreenFitCameraRate.h"

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"

float CameraRate::OrthographicSize(int screenWidthPx, int screenHeightPx) {
    if (screenWidthPx <= 0 || screenHeightPx <= 0) return kReferenceOrthoSize;
    const float r = static_cast<float>(screenHeightPx) / static_cast<float>(screenWidthPx);
    return r <= kReferenceRatio ? kReferenceOrthoSize : r / kReferenceRatio * kReferenceOrthoSize;
}

void CameraRate::Apply() {
    engine::Camera::Main().orthographicSize = OrthographicSize(engine::Screen::Width(), engine::Screen::Height());
}

void CameraRate::Awake() {
    m_width = engine::Screen::Width();
    m_height = engine::Screen::Height();
    Apply();
}

void CameraRate::Update(float dtSec) {
    if (engine::Screen::Width() == m_width && engine::Screen::Height() == m_height) return;
    Awake();
}
