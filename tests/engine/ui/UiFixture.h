#pragma once
// A 720 x 1280 screen (one pixel per canvas unit) with one canvas, and helpers that place widgets
// by their lower-left corner in canvas units.

#include "engine/input/Input.h"
#include "engine/render/RenderFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

class UiFixture : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        canvasNode = TestScene().CreateNode("Canvas");
        canvas = canvasNode->AddBehaviour<engine::Canvas>();
    }

    static engine::Node* Place(engine::Node* parent, const char* name, engine::Rect r, bool image = true) {
        engine::Node* n = parent->CreateChild(name);
        auto* rect = n->AddBehaviour<engine::UiRect>();
        rect->SetAnchors({0, 0}, {0, 0});
        rect->pivot = {0, 0};
        rect->anchoredPosition = {r.x, r.y};
        rect->sizeDelta = {r.width, r.height};
        if (image) n->AddBehaviour<engine::UiImage>();
        return n;
    }

    engine::UiButton* MakeButton(engine::Node* parent, const char* name, engine::Rect r, int* clicks) {
        auto* b = Place(parent, name, r)->AddBehaviour<engine::UiButton>();
        b->AddClickHandler([clicks] {
            ++*clicks;
            return true;
        });
        return b;
    }

    // Taps in canvas units: down, optional moves, up, each routed in its own frame.
    void Tap(engine::Vec2 at, std::vector<engine::Vec2> moves = {}, std::optional<engine::Vec2> upAt = {}) {
        auto& in = engine::Input::Get();
        in.InjectCanvas(engine::PointerPhase::Down, 0, at);
        Frames(1);
        for (engine::Vec2 m : moves) {
            in.InjectCanvas(engine::PointerPhase::Drag, 0, m);
            Frames(1);
        }
        in.InjectCanvas(engine::PointerPhase::Up, 0, upAt.value_or(moves.empty() ? at : moves.back()));
        Frames(1);
    }

    int WorldEvents() {
        engine::Input::Get().AddPointerListener([this](const engine::PointerEvent&) {
            ++worldEvents;
            return true;
        });
        return 0;
    }

    engine::Node* canvasNode = nullptr;
    engine::Canvas* canvas = nullptr;
    int worldEvents = 0;
};
