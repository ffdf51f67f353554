#pragma once
// The default text rasterizer: SDL_ttf fonts loaded by name from "Fonts/<name>.ttf|.otf|.ttc",
// opened once per name and pixel size. "default" and "bold" name the packaged Noto Sans faces.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class TtfTextRasterizer : public TextRasterizer {
public:
    TtfTextRasterizer();
    ~TtfTextRasterizer() override;

    SDL_Surface* Render(const TextRequest& request) override;
    // The open font for a name and size, or null (logged once per name).
    TTF_Font* FontFor(const std::string& name, int pixelSize);

private:
    const std::vector<unsigned char>* FontBytes(const std::string& name);

    bool m_ready = false;
    std::map<std::string, std::unique_ptr<std::vector<unsigned char>>> m_bytes;
    std::map<std::pair<std::string, int>, TTF_Font*> m_fonts;
    std::set<std::string> m_missing;
};

}  // namespace engine
