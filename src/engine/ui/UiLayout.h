#pragma once
// Places a node's shown children one after another along a row or a column, centred in the node,
// so a child switched off leaves no gap. With `fit`, the node's own size along that axis follows
// its content (a panel that grows and shrinks with what it shows).

#include "engine/scene/Behaviour.h"

namespace engine {

class UiLayout : public Behaviour {
public:
    enum class Axis { Row, Column };  // a row runs left to right, a column top to bottom
    Axis axis = Axis::Row;
    float spacing = 0.0f;  // between two children
    float padding = 0.0f;  // before the first child and after the last
    bool fit = false;

    // Sets each shown child's position along the axis (its anchors and pivot centred there) from
    // the children's sizes; nested fitted layouts are arranged first. The canvas calls it before
    // it lays the node out.
    void Arrange();
};

}  // namespace engine
