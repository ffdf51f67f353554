#pragma once
// Fonts by name ("default", "thai", "arabic", ...) from the table "Fonts/fonts", each face opened
// once and set to the size asked for, plus the fallback order used when a font lacks a character.

#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

// SDL_ttf stays out of this header: the layers above the engine never see it.
struct _TTF_Font;
using TTF_Font = _TTF_Font;

namespace engine {

struct FontFace {
    std::string name;
    std::string file;   // relative to the resource root
    long face = 0;      // face index inside a collection (.ttc)
    bool bold = false;  // picks the bold fallback chain, so a mixed line keeps one weight
};

class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // Reads the font table; false (and one log line) when it is missing or malformed.
    bool LoadTable(const std::string& logicalPath = "Fonts/fonts");
    void AddFace(FontFace face);
    void SetFallback(std::vector<std::string> names, std::vector<std::string> boldNames = {}) {
        m_fallback = std::move(names);
        m_fallbackBold = std::move(boldNames);
    }

    bool Has(const std::string& name) const;
    const std::vector<FontFace>& Faces() const { return m_faces; }
    // The fonts to try, in order, for a character that `font` lacks (by the font's weight).
    const std::vector<std::string>& Fallback(const std::string& font = "default") const;

    // The font at a pixel size, opened on first use; nullptr when the name or file is unknown.
    // Names outside the table are looked up as font files ("Fonts/<name>.ttf"), then fall back
    // to "default". A face is one font whatever the size: it keeps this size until the next Get
    // of the same face at another, so use it before asking for that face at another size.
    TTF_Font* Get(const std::string& name, int pixelSize);
    // Fonts open, one a face.
    std::size_t OpenCount() const { return m_open.size(); }
    // Opens every face at one size; the count of faces that opened.
    int OpenAll(int pixelSize);
    void CloseAll();

private:
    bool TtfReady();
    const FontFace* Find(const std::string& name) const;
    const FontFace* FindOrAddFile(const std::string& name);

    std::vector<FontFace> m_faces;
    std::vector<std::string> m_fallback;
    std::vector<std::string> m_fallbackBold;
    struct OpenFace {
        TTF_Font* font = nullptr;
        int pixelSize = 0;
    };
    // One font a face: a face of a CJK collection holds megabytes of parsed tables, and each
    // size opened apart would hold them again.
    std::map<std::string, OpenFace> m_open;
    std::map<std::string, bool> m_failed;  // log a broken file once, not every frame
    enum class TtfState { NotYet, Ready, Failed };
    TtfState m_ttf = TtfState::NotYet;
};

}  // namespace engine
