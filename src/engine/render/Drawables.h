#pragma once
// What the game attaches to nodes to be drawn in the world: plain data behaviours that the
// renderer collects each frame, so game logic runs the same with or without a window.
// Drawing order: sortingOrder, then order in the tree.

#include <string>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/render/Rect.h"
#include "engine/scene/Behaviour.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

// An image from the sprite resources ("Sprites/<path>.png"), drawn centred on its node.
class Sprite : public Behaviour {
public:
    std::string path;              // logical sprite path, e.g. "brick/square_1_0"
    Vec2 sizeWorld{1, 1};          // drawn size in world units before the node's scale
    Color color = Color::White();  // tint and alpha
    int sortingOrder = 0;
    // A sub-rectangle of an atlas in texture pixels (x, y from the top-left); empty = whole image.
    Rect sourceRect;
    bool IsDrawable() const override { return true; }
};

// A line through points (world units, in the node's space unless `worldSpace`).
class LineShape : public Behaviour {
public:
    std::vector<Vec2> points;
    float widthWorld = 0.05f;
    Color color = Color::White();
    bool worldSpace = true;
    int sortingOrder = 0;
    bool IsDrawable() const override { return true; }
};

// A filled shape: a rectangle, a circle or a convex polygon (local points).
class FilledShape : public Behaviour {
public:
    enum class Kind { Rect, Circle, Polygon };
    Kind kind = Kind::Rect;
    Vec2 sizeWorld{1, 1};  // Rect: width, height; Circle: diameter in x
    std::vector<Vec2> points;
    Color color = Color::White();
    int sortingOrder = 0;
    float cornerRadiusWorld = 0.0f;  // Rect only: rounded corners
    bool IsDrawable() const override { return true; }
};

// Text in the world (brick labels, the ball counter). Rendered once per change and cached.
class WorldText : public Behaviour {
public:
    std::string text;
    std::string font = "default";
    float heightWorld = 0.3f;  // type size (em) in world units; a line of Noto Sans is about 1.36 of it
    Color color = Color::White();
    TextAlign align = TextAlign::Center;
    int sortingOrder = 0;
    // Drawn from the glyph atlas instead of the text cache (counters that change every frame).
    // Short texts of digits and signs take that path on their own.
    bool changesOften = false;
    bool IsDrawable() const override { return true; }
};

}  // namespace engine
