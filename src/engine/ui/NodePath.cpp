#include "engine/ui/NodePath.h"

namespace engine {

Node* FindByPath(const Node& root, std::string_view path) {
    Node* at = const_cast<Node*>(&root);  // the caller owns the tree; lookups do not change it
    while (!path.empty() && at != nullptr) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Node* next = nullptr;
        for (const auto& c : at->Children()) {
            if (c->Name() == name) {
                next = c.get();
                break;
            }
        }
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

}  // namespace engine
