#pragma once
// A fresh engine plus a clean camera, screen and default text rasterizer, resources from the build.

#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "support/EngineFixture.h"

class RenderFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
        engine::Camera::Main().Reset();
        engine::Screen::Reset();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::SetTextRasterizer(nullptr);
        engine::Camera::Main().Reset();
        engine::Screen::Reset();
    }
};
