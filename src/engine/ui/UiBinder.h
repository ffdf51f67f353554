#pragma once
// How a screen's code takes the children it works with from its template: by path, with the
// widget it needs. Every child that is missing, or lacks that widget, is remembered as one line
// naming the template and the path, so the content check can run the same binding and report it.
// A screen built for use reports what it missed: a renamed node is then an error, not a null.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/UiAnimation.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiToggle.h"

namespace engine {

class UiBinder {
public:
    UiBinder(Node& root, std::string templateName) : m_root(root), m_template(std::move(templateName)) {}

    Node& Root() const { return m_root; }
    // The child at `path` ("" is the root), or null (remembered as missing).
    Node* Child(std::string_view path) {
        Node* n = FindByPath(m_root, path);
        if (n == nullptr) Miss(path, "no child at this path");
        return n;
    }
    // The widget T of the child at `path`, or null (remembered as missing).
    template <typename T>
    T* Get(std::string_view path) {
        Node* n = FindByPath(m_root, path);
        if (n == nullptr) {
            Miss(path, "no child at this path");
            return nullptr;
        }
        T* widget = n->GetBehaviour<T>();
        if (widget == nullptr) Miss(path, std::string("no ") + WidgetName<T>() + " on this child");
        return widget;
    }

    const std::vector<std::string>& Missing() const { return m_missing; }
    bool Ok() const { return m_missing.empty(); }
    // For a screen built for use, once it is bound: each missing child is an error line, and in a
    // development build (the tests are one) it also goes to the missing-child handler.
    void ReportMissing() const;

private:
    template <typename T>
    static constexpr const char* WidgetName() {
        if constexpr (std::is_same_v<T, UiText>)
            return "text";
        else if constexpr (std::is_same_v<T, UiImage>)
            return "image";
        else if constexpr (std::is_same_v<T, UiButton>)
            return "button";
        else if constexpr (std::is_same_v<T, UiToggle>)
            return "toggle";
        else if constexpr (std::is_same_v<T, UiRect>)
            return "rect";
        else if constexpr (std::is_same_v<T, CanvasGroup>)
            return "group";
        else if constexpr (std::is_same_v<T, UiScrollView>)
            return "scroll view";
        else if constexpr (std::is_same_v<T, UiAnimator>)
            return "clips";
        else
            return "widget";
    }
    void Miss(std::string_view path, const std::string& what) {
        m_missing.push_back("Template/" + m_template + ": " +
                            (path.empty() ? std::string("(root)") : std::string(path)) + ": " + what +
                            " (the code binds it)");
    }

    Node& m_root;
    std::string m_template;
    std::vector<std::string> m_missing;
};

// What a development build does with a child its screen's template lacks; with none set it stops
// the program with the line. Returns the handler it replaces, for a test to put back.
using MissingChildHandler = std::function<void(const std::string& line)>;
MissingChildHandler SetMissingChildHandler(MissingChildHandler handler);

}  // namespace engine
