#include "engine/text/FontLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/SdlLibraries.h"
#include "engine/res/Resources.h"

namespace engine {

FontLibrary::FontLibrary() = default;

FontLibrary::~FontLibrary() {
    CloseAll();
    if (m_ttf == TtfState::Ready) TTF_Quit();
}

// SDL_ttf counts its users: holding one reference keeps FreeType alive for our open fonts even
// when another rasterizer quits. Taken at the first font, so a library that only reads its table
// (the content check, a headless start) never loads SDL_ttf.
bool FontLibrary::TtfReady() {
    if (m_ttf == TtfState::NotYet) {
        m_ttf = TTF_Init() == 0 ? TtfState::Ready : TtfState::Failed;
        if (m_ttf == TtfState::Failed) BF_LOG_ERROR("FontLibrary: TTF_Init failed: %s", TTF_GetError());
    }
    return m_ttf == TtfState::Ready;
}

bool FontLibrary::LoadTable(const std::string& logicalPath) {
    const auto text = Resources::LoadText(logicalPath);
    if (!text) {
        BF_LOG_ERROR("%s: font table not found", logicalPath.c_str());
        return false;
    }
    const auto doc = nlohmann::json::parse(*text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("fonts") || !doc["fonts"].is_array()) {
        BF_LOG_ERROR("%s: not a font table", logicalPath.c_str());
        return false;
    }
    for (const auto& f : doc["fonts"]) {
        if (!f.is_object() || !f.value("name", nlohmann::json()).is_string() ||
            !f.value("file", nlohmann::json()).is_string()) {
            BF_LOG_ERROR("%s: font entry without name or file", logicalPath.c_str());
            continue;
        }
        const auto face = f.value("face", nlohmann::json(0));
        const auto bold = f.value("bold", nlohmann::json(false));
        AddFace({f["name"].get<std::string>(), f["file"].get<std::string>(),
                 face.is_number_integer() ? face.get<long>() : 0, bold.is_boolean() && bold.get<bool>()});
    }
    auto names = [&](const char* key) {
        std::vector<std::string> out;
        if (doc.contains(key) && doc[key].is_array()) {
            for (const auto& n : doc[key]) {
                if (n.is_string()) out.push_back(n.get<std::string>());
            }
        }
        return out;
    };
    SetFallback(names("fallback"), names("fallback_bold"));
    return true;
}

void FontLibrary::AddFace(FontFace face) {
    for (auto& f : m_faces) {
        if (f.name == face.name) {
            f = std::move(face);
            return;
        }
    }
    m_faces.push_back(std::move(face));
}

const FontFace* FontLibrary::Find(const std::string& name) const {
    for (const auto& f : m_faces) {
        if (f.name == name) return &f;
    }
    return nullptr;
}

const std::vector<std::string>& FontLibrary::Fallback(const std::string& font) const {
    const FontFace* face = Find(font);
    return face != nullptr && face->bold && !m_fallbackBold.empty() ? m_fallbackBold : m_fallback;
}

bool FontLibrary::Has(const std::string& name) const { return Find(name) != nullptr; }

// A name outside the table may still be a font file of the resources ("Fonts/<name>.ttf").
const FontFace* FontLibrary::FindOrAddFile(const std::string& name) {
    if (const FontFace* face = Find(name)) return face;
    if (name.empty() || m_failed.count(name) != 0) return nullptr;
    for (const char* ext : {".ttf", ".otf", ".ttc"}) {
        const std::string file = "Fonts/" + name + ext;
        if (Resources::Exists(file)) {
            AddFace({name, file, 0});
            return Find(name);
        }
    }
    m_failed[name] = true;
    return nullptr;
}

TTF_Font* FontLibrary::Get(const std::string& name, int pixelSize) {
    const FontFace* face = FindOrAddFile(name);
    if (face == nullptr) face = Find("default");
    if (face == nullptr || pixelSize <= 0 || !TtfReady()) return nullptr;
    if (const auto it = m_open.find(face->name); it != m_open.end()) {
        OpenFace& open = it->second;
        if (open.pixelSize != pixelSize) {
            if (TTF_SetFontSize(open.font, pixelSize) != 0) {
                BF_LOG_ERROR("%s: font '%s' does not take size %d: %s", face->file.c_str(), face->name.c_str(),
                             pixelSize, TTF_GetError());
                return nullptr;
            }
            open.pixelSize = pixelSize;
        }
        return open.font;
    }
    if (m_failed.count(face->name) != 0) return nullptr;
    SDL_RWops* rw = Resources::OpenRegularFile(Resources::FullPath(face->file));
    TTF_Font* font = rw == nullptr ? nullptr : TTF_OpenFontIndexRW(rw, 1, pixelSize, face->face);
    if (font == nullptr) {
        BF_LOG_ERROR("%s: font '%s' does not open: %s", face->file.c_str(), face->name.c_str(), TTF_GetError());
        m_failed[face->name] = true;
        return nullptr;
    }
    // Light hinting skips the TrueType bytecode interpreter, which costs more than the shaping
    // itself on the Arabic and CJK faces and gains nothing at phone densities.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open[face->name] = {font, pixelSize};
    return font;
}

int FontLibrary::OpenAll(int pixelSize) {
    int opened = 0;
    for (const auto& f : m_faces) {
        if (Get(f.name, pixelSize) != nullptr) ++opened;
    }
    return opened;
}

void FontLibrary::CloseAll() {
    for (auto& [name, open] : m_open) TTF_CloseFont(open.font);
    m_open.clear();
    m_failed.clear();
}

}  // namespace engine
