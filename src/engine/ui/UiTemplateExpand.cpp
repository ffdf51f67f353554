#include "engine/ui/UiTemplateExpand.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

using nlohmann::json;

// `over` laid on `base`: objects merge key by key, null removes a key, children merge by name.
json MergeNode(const json& base, const json& over);

json MergeChildren(const json& base, const json& over) {
    if (!base.is_array() || !over.is_array()) return over;
    const auto named = [](const json& list, const json& child) {
        return std::find_if(list.begin(), list.end(), [&](const json& c) {
            return c.is_object() && child.is_object() && c.contains("name") && c.value("name", json()) == child["name"];
        });
    };
    // The base's children the override does not name keep their place in front, so a screen adds
    // its own after the frame's and can still put one before by naming the frame's child later.
    json out = json::array();
    for (const auto& c : base) {
        if (named(over, c) == over.end()) out.push_back(c);
    }
    for (const auto& c : over) {
        const auto b = named(base, c);
        out.push_back(b == base.end() ? c : MergeNode(*b, c));
    }
    return out;
}

json MergeNode(const json& base, const json& over) {
    if (!base.is_object() || !over.is_object()) return over;
    json out = base;
    for (const auto& [key, value] : over.items()) {
        if (value.is_null())
            out.erase(key);
        else if (key == "children")
            out[key] = MergeChildren(out.value(key, json::array()), value);
        else if (value.is_object() && out.contains(key) && out[key].is_object())
            out[key].merge_patch(value);
        else
            out[key] = value;
    }
    return out;
}

class TemplateExpander {
public:
    TemplateExpander(const std::string& name, const UiTemplateSource& source, std::vector<std::string>& problems)
        : m_source(source), m_problems(problems), m_chain{name} {}

    json Document(const std::string& self, const json& doc) {
        json out = doc;
        if (out.contains("prefabs")) {
            // A template's own prefabs (a row it repeats) serve only its own nodes.
            if (out["prefabs"].is_object())
                m_locals[self] = out["prefabs"];
            else
                Problem(self, "", "prefabs must be an object of named nodes");
            out.erase("prefabs");
        }
        if (out.contains("root")) out["root"] = Node(self, out["root"], "", true);
        if (!doc.contains("include")) return out;
        out.erase("include");
        // Later includes lay over earlier ones, and the template itself over them all.
        const json& refs = doc["include"];
        json merged = json::object();
        for (const json& ref : refs.is_array() ? refs : json::array({refs})) {
            if (const json* base = Load(self, ref, "", "include")) merged = Lay(merged, *base);
        }
        return Lay(merged, out);
    }

private:
    static json Lay(const json& base, const json& over) {
        json out = base;
        for (const auto& [key, value] : over.items()) {
            if (key == "root" && out.contains("root"))
                out["root"] = MergeNode(out["root"], value);
            else if (key == "clips" && value.is_object() && out.contains("clips") && out["clips"].is_object())
                for (const auto& [clip, def] : value.items()) out["clips"][clip] = def;  // a clip is replaced whole
            else
                out[key] = value;
        }
        return out;
    }

    json Node(const std::string& self, const json& node, const std::string& parentPath, bool isRoot) {
        if (!node.is_object()) return node;
        const std::string name = node.value("name", std::string());
        const std::string where = isRoot ? "" : (parentPath.empty() ? name : parentPath + "/" + name);
        json out = node;
        if (out.contains("children") && out["children"].is_array()) {
            for (auto& c : out["children"]) c = Node(self, c, where, false);
        }
        if (!node.contains("prefab")) return out;
        out.erase("prefab");
        const json* prefab = Load(self, node["prefab"], where, "prefab");
        if (prefab == nullptr) return out;
        if (prefab->contains("clips"))
            Problem(self, where,
                    "prefab '" + node["prefab"].get<std::string>() + "' has clips; only an include brings clips");
        if (!prefab->contains("root") || !(*prefab)["root"].is_object()) {
            Problem(self, where, "prefab '" + node["prefab"].get<std::string>() + "' has no root node");
            return out;
        }
        return MergeNode((*prefab)["root"], out);
    }

    // The expanded document `ref` names, or null (one problem line) when there is none or it
    // includes itself on the way.
    const json* Load(const std::string& self, const json& ref, const std::string& where, const char* what) {
        if (!ref.is_string() || ref.get<std::string>().empty())
            return Problem(self, where, std::string(what) + " must be a template name"), nullptr;
        const auto locals = m_locals.find(self);
        const bool local = std::string(what) == "prefab" && locals != m_locals.end() &&
                           locals->second.contains(ref.get<std::string>());
        const std::string name = local ? self + "#" + ref.get<std::string>() : ref.get<std::string>();
        if (std::find(m_chain.begin(), m_chain.end(), name) != m_chain.end()) {
            std::string loop;
            for (const auto& n : m_chain) loop += n + " -> ";
            return Problem(self, where, std::string(what) + " cycle: " + loop + name), nullptr;
        }
        if (const auto done = m_done.find(name); done != m_done.end()) return &done->second;
        if (local) {
            m_chain.push_back(name);
            json expanded = {{"root", Node(self, locals->second[ref.get<std::string>()], where, true)}};
            m_chain.pop_back();
            return &m_done.emplace(name, std::move(expanded)).first->second;
        }
        const auto text = m_source ? m_source(name) : std::nullopt;
        if (!text) return Problem(self, where, std::string("no template '") + name + "' to " + what), nullptr;
        const json doc = json::parse(*text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object()) return Problem(name, "", "not a JSON object"), nullptr;
        m_chain.push_back(name);
        json expanded = Document(name, doc);
        m_chain.pop_back();
        return &m_done.emplace(name, std::move(expanded)).first->second;
    }

    void Problem(const std::string& self, const std::string& where, const std::string& what) {
        m_problems.push_back("Template/" + self + ": " + (where.empty() ? "(root)" : where) + ": " + what);
    }

    const UiTemplateSource& m_source;
    std::vector<std::string>& m_problems;
    std::vector<std::string> m_chain;      // the templates being expanded, outermost first
    std::map<std::string, json> m_done;    // expanded templates, and local prefabs as "Screen#Row"
    std::map<std::string, json> m_locals;  // each template's own prefabs
};

}  // namespace

json ExpandUiTemplate(const std::string& name, const json& doc, const UiTemplateSource& source,
                      std::vector<std::string>& problems) {
    return TemplateExpander(name, source, problems).Document(name, doc);
}

}  // namespace engine
