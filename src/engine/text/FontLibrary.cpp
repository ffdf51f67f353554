#include "engine/text/FontLibrary.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/res/Resources.h"

namespace engine {

FontLibrary::~FontLibrary() { CloseAll(); }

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
        AddFace({f["name"].get<std::string>(), f["file"].get<std::string>(),
                 face.is_number_integer() ? face.get<long>() : 0});
    }
    std::vector<std::string> fallback;
    if (doc.contains("fallback") && doc["fallback"].is_array()) {
        for (const auto& n : doc["fallback"]) {
            if (n.is_string()) fallback.push_back(n.get<std::string>());
        }
    }
    SetFallback(std::move(fallback));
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

bool FontLibrary::Has(const std::string& name) const { return Find(name) != nullptr; }

TTF_Font* FontLibrary::Get(const std::string& name, int pixelSize) {
    const FontFace* face = Find(name);
    if (face == nullptr) face = Find("default");
    if (face == nullptr || pixelSize <= 0) return nullptr;
    const auto key = std::make_pair(face->name, pixelSize);
    if (const auto it = m_open.find(key); it != m_open.end()) return it->second;
    if (m_failed.count(face->name) != 0) return nullptr;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromFile(Resources::FullPath(face->file).c_str(), "rb");
    TTF_Font* font = rw == nullptr ? nullptr : TTF_OpenFontIndexRW(rw, 1, pixelSize, face->face);
    if (font == nullptr) {
        BF_LOG_ERROR("%s: font '%s' does not open: %s", face->file.c_str(), face->name.c_str(), TTF_GetError());
        m_failed[face->name] = true;
        return nullptr;
    }
    // Light hinting skips the TrueType bytecode interpreter, which costs more than the shaping
    // itself on the Arabic and CJK faces and gains nothing at phone densities.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    m_open[key] = font;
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
    for (auto& [key, font] : m_open) TTF_CloseFont(font);
    m_open.clear();
    m_failed.clear();
}

}  // namespace engine
