#pragma once
// Fonts and tables from the built resources, for tests that lay out or render text.

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

class TextFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        engine::SetLogEnabled(false);
        engine::Resources::SetRoot(BRICKFALL_TEST_RES_DIR);
        if (TTF_WasInit() == 0) TTF_Init();
    }
};
