#include "engine/ui/UiTemplate.h"

#include <algorithm>
#include <set>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiToggle.h"

namespace engine {
namespace {

void BuildWidgets(Node& node, const UiNodeDef& def) {
    if (def.canvasSortOrder) node.AddBehaviour<Canvas>()->sortOrder = *def.canvasSortOrder;
    auto* rect = node.AddBehaviour<UiRect>();
    rect->anchorMin = def.rect.anchorMin;
    rect->anchorMax = def.rect.anchorMax;
    rect->pivot = def.rect.pivot;
    rect->sizeDelta = def.rect.size;
    rect->clipChildren = def.rect.clip;
    rect->safeArea = def.rect.safe;
    // Position, scale and rotation live on the node, where the clips move them.
    node.SetLocalPosition({def.rect.position.x, def.rect.position.y, 0});
    node.SetLocalScale({def.rect.scale.x, def.rect.scale.y, 1});
    node.SetLocalEulerAngles({0, 0, def.rect.rotationDeg});
    if (def.group) {
        auto* g = node.AddBehaviour<CanvasGroup>();
        g->alpha = def.group->alpha;
        g->interactable = def.group->interactable;
        g->blocksTouches = def.group->blocksTouches;
    }
    if (def.image) {
        auto* img = node.AddBehaviour<UiImage>();
        img->sprite = def.image->sprite;
        img->color = def.image->color;
        std::copy(std::begin(def.image->slice), std::end(def.image->slice), std::begin(img->slice));
        img->preserveAspect = def.image->preserveAspect;
        img->touchTarget = def.image->touchTarget;
        img->cornerRadius = def.image->cornerRadius;
    }
    if (def.text) {
        auto* txt = node.AddBehaviour<UiText>();
        txt->text = def.text->key.empty() ? def.text->literal : std::string();
        txt->font = def.text->font;
        txt->fontSize = def.text->size;
        txt->color = def.text->color;
        txt->align = def.text->align;
        txt->verticalAlign = def.text->verticalAlign;
        txt->wrap = def.text->wrap;
        txt->fit = def.text->fit;
        if (!def.text->key.empty()) node.AddBehaviour<UiTextKey>()->key = def.text->key;
    }
    if (def.button) node.AddBehaviour<UiButton>();
    if (def.scroll) {
        auto* view = node.AddBehaviour<UiScrollView>();
        view->rowHeight = def.scroll->rowHeight;
        view->spacing = def.scroll->spacing;
    }
    if (def.layout) {
        auto* layout = node.AddBehaviour<UiLayout>();
        layout->axis = def.layout->column ? UiLayout::Axis::Column : UiLayout::Axis::Row;
        layout->spacing = def.layout->spacing;
        layout->padding = def.layout->padding;
        layout->fit = def.layout->fit;
    }
    if (!def.values.empty()) node.AddBehaviour<UiValues>()->values = def.values;
}

void BuildChildren(Node& node, const UiNodeDef& def) {
    for (const auto& c : def.children) {
        Node* child = node.CreateChild(c.name);
        BuildWidgets(*child, c);
        BuildChildren(*child, c);
        child->SetActive(c.active);
    }
}

// Toggles point at their marks once the whole tree stands.
void BindToggles(Node& node, const UiNodeDef& def) {
    if (def.toggle) {
        auto* toggle = node.AddBehaviour<UiToggle>();
        toggle->SetMark(FindByPath(node, def.toggle->mark));
        toggle->SetIsOn(def.toggle->on, false);
    }
    for (std::size_t i = 0; i < def.children.size() && i < node.ChildCount(); ++i) {
        BindToggles(*node.Child(i), def.children[i]);
    }
}

struct Checker {
    const UiTemplate& tmpl;
    const UiTemplateLookups& lookups;
    std::vector<std::string> problems;

    void Problem(const std::string& where, const std::string& what) {
        problems.push_back("Template/" + tmpl.name + ": " + (where.empty() ? "(root)" : where) + ": " + what);
    }

    void Walk(const UiNodeDef& def, const Node& node, const std::string& where) {
        if (def.image && !def.image->sprite.empty() && lookups.hasSprite && !lookups.hasSprite(def.image->sprite))
            Problem(where, "no sprite '" + def.image->sprite + "'");
        if (def.text) {
            if (lookups.hasFont && !lookups.hasFont(def.text->font)) Problem(where, "no font '" + def.text->font + "'");
            if (!def.text->key.empty() && lookups.hasKey && !lookups.hasKey(def.text->key))
                Problem(where, "no translation key '" + def.text->key + "'");
        }
        if (def.toggle && !def.toggle->mark.empty() && FindByPath(node, def.toggle->mark) == nullptr)
            Problem(where, "toggle mark '" + def.toggle->mark + "' is not a child path");
        for (std::size_t i = 0; i < def.children.size() && i < node.ChildCount(); ++i) {
            const std::string& n = def.children[i].name;
            Walk(def.children[i], *node.Child(i), where.empty() ? n : where + "/" + n);
        }
    }

    void Clips(const Node& root) {
        for (const auto& [name, clip] : *tmpl.clips) {
            for (const auto& track : clip.tracks) {
                if (FindByPath(root, track.path) == nullptr)
                    Problem("clip " + name, "no child path '" + track.path + "'");
                for (const auto& key : track.keys) {
                    if (FindEasing(key.ease) == nullptr) Problem("clip " + name, "no easing '" + key.ease + "'");
                }
            }
        }
    }
};

}  // namespace

std::unique_ptr<Node> BuildUiTemplate(const UiTemplate& tmpl) {
    auto root = std::make_unique<Node>(tmpl.root.name);
    BuildWidgets(*root, tmpl.root);
    BuildChildren(*root, tmpl.root);
    BindToggles(*root, tmpl.root);
    if (tmpl.clips != nullptr && !tmpl.clips->empty()) root->AddBehaviour<UiAnimator>()->SetClips(tmpl.clips);
    root->SetActive(tmpl.root.active);
    return root;
}

std::vector<std::string> CheckUiTemplate(const UiTemplate& tmpl, const UiTemplateLookups& lookups) {
    Checker checker{tmpl, lookups, {}};
    const std::unique_ptr<Node> built = BuildUiTemplate(tmpl);
    checker.Walk(tmpl.root, *built, "");
    if (tmpl.clips != nullptr) checker.Clips(*built);
    return checker.problems;
}

}  // namespace engine
