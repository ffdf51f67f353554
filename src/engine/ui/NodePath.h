#pragma once
// Children by path: "Panel/Buttons/Yes" walks the names one level at a time from a root; "" is
// the root itself. Names are matched exactly, the first child of a name wins.

#include <string_view>

#include "engine/scene/Node.h"

namespace engine {

Node* FindByPath(const Node& root, std::string_view path);

}  // namespace engine
