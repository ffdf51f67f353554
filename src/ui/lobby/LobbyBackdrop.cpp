#include "ui/lobby/LobbyBackdrop.h"

#include <algorithm>
#include <cmath>

#include "data/GameTypes.h"
#include "ui/lobby/LobbyPath.h"

namespace {

// One look per chapter, in turn: the sky's tint (a gradient from it down to 30 % of it) and
// the drifting lights'.
struct ChapterLook {
    engine::Color sky;
    engine::Color light;
};
constexpr ChapterLook kLooks[] = {
    {engine::Color::Hex(0x4A5FC0), engine::Color::Hex(0x8FB4FF)},  // evening blue
    {engine::Color::Hex(0x2A8AA6), engine::Color::Hex(0x7FF0E0)},  // lagoon
    {engine::Color::Hex(0x8050B8), engine::Color::Hex(0xF0A8FF)},  // violet
    {engine::Color::Hex(0x3A8468), engine::Color::Hex(0xB8F58C)},  // forest
    {engine::Color::Hex(0xA85A48), engine::Color::Hex(0xFFC27A)},  // ember
};
constexpr int kLookCount = static_cast<int>(sizeof kLooks / sizeof kLooks[0]);

// Where each light sits in a band one and a half views tall (fractions), how large it is (canvas
// units) and how fast it drifts against the path (0 = fixed, 1 = with the path). Twinkles are the
// small ones.
struct LightPlace {
    float x, y, size, depth, alpha;
    bool twinkle;
};
constexpr LightPlace kPlaces[LobbyBackdrop::kLights] = {
    {0.16f, 0.12f, 340, 0.18f, 0.30f, false}, {0.82f, 0.58f, 300, 0.12f, 0.26f, false},
    {0.08f, 0.55f, 22, 0.35f, 0.70f, true},   {0.92f, 0.15f, 18, 0.40f, 0.60f, true},
    {0.55f, 0.30f, 16, 0.45f, 0.55f, true},   {0.70f, 0.86f, 20, 0.30f, 0.50f, true},
    {0.36f, 0.74f, 14, 0.38f, 0.45f, true},
};
constexpr float kBandViews = 1.5f;
// The gradient covers the upper part of the path, from its tint down to this share of it, and an
// opaque plain fill of that colour does the rest. The gradient is bands of opaque plain fills:
// a stretched sprite over that much of the screen cost the software renderer 0.6 ms a frame, and
// fills hide what is under them from it. Steps of under 2 % of the tint read as smooth.
constexpr float kSkyShare = 0.65f;
constexpr float kSkyLow = 0.3f;
constexpr engine::Color kSoil = engine::Color::Hex(0x0E1431);  // the near hill's lowest colour

engine::Color MixColour(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// A chapter's look blends into the next over the last fifth of its levels.
ChapterLook LookAt(float chapter) {
    const int whole = static_cast<int>(std::floor(std::max(chapter, 0.0f)));
    const float into = std::max(chapter, 0.0f) - static_cast<float>(whole);
    const float t = std::clamp((into - 0.8f) / 0.2f, 0.0f, 1.0f);
    const ChapterLook& a = kLooks[whole % kLookCount];
    const ChapterLook& b = kLooks[(whole + 1) % kLookCount];
    return {MixColour(a.sky, b.sky, t), MixColour(a.light, b.light, t)};
}

}  // namespace

void LobbyBackdrop::Build(const engine::UiScrollView* path) {
    m_path = path;
    if (m_built) return;
    m_built = true;
    m_deep = GetNode()->GetBehaviour<engine::UiImage>();
    engine::Node* sky = GetNode()->CreateChild("Sky");
    for (Piece& band : m_sky) {
        engine::Node* node = sky->CreateChild("Band");
        band.rect = node->AddBehaviour<engine::UiRect>();
        band.rect->SetAnchors({0, 0}, {1, 0});
        band.rect->pivot = {0.5f, 1.0f};
        band.image = node->AddBehaviour<engine::UiImage>();
        band.image->touchTarget = false;
    }
    for (int i = 0; i < kLights; ++i) {
        engine::Node* node = GetNode()->CreateChild(kPlaces[i].twinkle ? "Twinkle" : "Light");
        m_lights[i].rect = node->AddBehaviour<engine::UiRect>();
        m_lights[i].rect->SetAnchors({0, 0}, {0, 0});
        m_lights[i].rect->sizeDelta = {kPlaces[i].size, kPlaces[i].size};
        m_lights[i].image = node->AddBehaviour<engine::UiImage>();
        m_lights[i].image->sprite = kPlaces[i].twinkle ? "ui/lobby_spark" : "ui/lobby_cloud";
        m_lights[i].image->touchTarget = false;
    }
    // The hills, and under them the ground in their lowest colour down to the screen's bottom.
    engine::Node* ground = GetNode()->CreateChild("Ground");
    m_ground = ground->AddBehaviour<engine::UiRect>();
    m_ground->SetAnchors({0, 0}, {1, 0});
    m_ground->pivot = {0.5f, 1.0f};
    m_ground->sizeDelta = {0.0f, kGroundHeight};
    auto* hills = ground->AddBehaviour<engine::UiImage>();
    hills->sprite = "ui/lobby_ground";
    hills->touchTarget = false;
    engine::Node* summit = GetNode()->CreateChild("Summit");
    m_summit = summit->AddBehaviour<engine::UiRect>();
    m_summit->SetAnchors({0.5f, 0}, {0.5f, 0});
    m_summit->pivot = {0.5f, 0.0f};
    m_summit->sizeDelta = {kSummitSize, kSummitSize};
    auto* cup = summit->AddBehaviour<engine::UiImage>();
    cup->sprite = "ui/lobby_summit";
    cup->touchTarget = false;
    engine::Node* soil = GetNode()->CreateChild("Soil");
    m_soil = soil->AddBehaviour<engine::UiRect>();
    m_soil->SetAnchors({0, 0}, {1, 0});
    m_soil->pivot = {0.5f, 0.0f};
    auto* fill = soil->AddBehaviour<engine::UiImage>();
    fill->color = kSoil;
    fill->touchTarget = false;
}

void LobbyBackdrop::PlaceEnds(float scrollOffset) {
    const auto* back = GetNode()->GetBehaviour<engine::UiRect>();
    const auto* view = m_path != nullptr ? m_path->GetNode()->GetBehaviour<engine::UiRect>() : nullptr;
    if (m_ground == nullptr || m_soil == nullptr || m_summit == nullptr || back == nullptr || view == nullptr) return;
    // The last row's bottom edge: the list's end (its room included) meets the view's bottom at the
    // largest offset and sinks below it as the offset shrinks; the room under the last row is half
    // the view less half a row.
    const engine::Rect v = view->Computed();
    const float room = std::max(0.5f * (v.height - m_path->rowHeight), 0.0f);
    const float lastRowBottom = v.y - (m_path->MaxScrollOffset() - scrollOffset) + room;
    const float crest = lastRowBottom + kGroundUnderPath - back->Computed().y;
    m_ground->anchoredPosition = {0.0f, crest};
    m_ground->GetNode()->SetActive(crest > 0.0f);
    // One unit under the hills' lower edge, so no seam shows between them.
    const float soil = crest - kGroundHeight + 1.0f;
    m_soil->sizeDelta = {0.0f, soil};
    m_soil->GetNode()->SetActive(soil > 0.0f);
    // The first row's top edge sits the room's height under the view's top at offset 0 and rises
    // with the offset; the cup stands just above it, at the path's end.
    const float firstRowTop = v.YMax() - room + scrollOffset - back->Computed().y;
    m_summit->anchoredPosition = {0.0f, firstRowTop + kSummitGap};
    m_summit->GetNode()->SetActive(firstRowTop + kSummitGap < back->Computed().height);
}

void LobbyBackdrop::Show(float chapter, float scrollOffset) {
    const auto* rect = GetNode()->GetBehaviour<engine::UiRect>();
    if (!m_built || rect == nullptr) return;
    const float width = rect->Computed().width;
    const float height = rect->Computed().height;
    const ChapterLook look = LookAt(chapter);
    const engine::Color low = MixColour(engine::Color::Black(), look.sky, kSkyLow);
    if (m_deep != nullptr) m_deep->SetColor(low);
    if (const auto* view = m_path != nullptr ? m_path->GetNode()->GetBehaviour<engine::UiRect>() : nullptr) {
        const engine::Rect v = view->Computed();
        const float bandHeight = v.height * kSkyShare / kSkyBands;
        for (int k = 0; k < kSkyBands; ++k) {
            // Whole units and one more: neighbours overlap rather than leave a seam.
            const float top = std::floor(v.YMax() - rect->Computed().y - bandHeight * static_cast<float>(k));
            m_sky[k].rect->anchoredPosition = {0.0f, top};
            m_sky[k].rect->sizeDelta = {0.0f, std::ceil(bandHeight) + 1.0f};
            m_sky[k].image->SetColor(MixColour(look.sky, low, (static_cast<float>(k) + 0.5f) / kSkyBands));
        }
    }
    const float band = height * kBandViews;
    for (int i = 0; i < kLights; ++i) {
        const LightPlace& p = kPlaces[i];
        // The path moves up as the offset grows; a light follows it at its depth, wrapping round
        // the band so one set covers all 1000 levels.
        float y = std::fmod(p.y * band + scrollOffset * p.depth, band);
        if (y < 0.0f) y += band;
        m_lights[i].rect->anchoredPosition = {p.x * width, y - 0.25f * height};
        engine::Color c = p.twinkle ? engine::Color::White() : look.light;
        c.a = p.alpha;
        m_lights[i].image->SetColor(c);
    }
    PlaceEnds(scrollOffset);
}

engine::Color LobbyBackdrop::SkyColour() const { return m_built ? m_sky[0].image->color : engine::Color::White(); }

void LobbyBackdrop::Update(float dtSec) {
    const auto* rect = GetNode()->GetBehaviour<engine::UiRect>();
    if (m_path == nullptr || rect == nullptr) return;
    const float offset = m_path->ScrollOffset();
    const float height = rect->Computed().height;
    if (offset == m_shownOffset && height == m_shownHeight) return;
    m_shownOffset = offset;
    m_shownHeight = height;
    // With room at both ends of the list the row in mid-view is the offset in rows; the list's
    // row 0 holds the last chapter's top levels.
    const float rowInView = offset / (m_path->rowHeight + m_path->spacing);
    const float rows = static_cast<float>(LobbyPath::RowCount(MetaConst::levelCount));
    const float levelInView = (rows - 0.5f - rowInView) * LobbyPath::kLevelsPerRow;
    Show(levelInView / kLevelsPerChapter, offset);
}
