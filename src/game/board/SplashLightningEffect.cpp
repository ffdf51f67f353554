/*
 * Stretches a brick's corner points to its size in cells and lays one edge item between each pair
 * of neighbours, reusing items from earlier calls.
 */
#include "game/board/SplashLightningEffect.h"

#include "engine/scene/Node.h"
#include "game/board/SplashLightningEffectItem.h"

void SplashLightningEffect::SetData(const std::vector<engine::Vec2>& points, int width, int height) {
    std::vector<engine::Vec2> corners = points;
    // Only corners on the positive side move: at width 3 an x of 0.3 becomes 0.3 + 2 * 0.65 = 1.6,
    // while -0.3 stays.
    for (engine::Vec2& p : corners) {
        if (width > 1 && p.x > 0) p.x += static_cast<float>(width - 1) * 0.65f;
        if (height > 1 && p.y > 0) p.y += static_cast<float>(height - 1) * 0.65f;
    }
    while (m_arrayEffectItems.size() < corners.size()) {
        m_arrayEffectItems.push_back(GetNode()->CreateChild("Edge")->AddBehaviour<SplashLightningEffectItem>());
    }
    // Spare items are switched off, not destroyed, and the modulo joins the last corner back to
    // the first.
    for (std::size_t i = 0; i < m_arrayEffectItems.size(); ++i) {
        SplashLightningEffectItem* item = m_arrayEffectItems[i];
        const bool used = i < corners.size();
        item->GetNode()->SetActive(used);
        if (used) item->SetPosition(corners[i], corners[(i + 1) % corners.size()]);
    }
}
