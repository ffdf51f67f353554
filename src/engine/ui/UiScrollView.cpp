#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/ui/UiRect.h"

namespace engine {

void UiScrollView::Setup(RowFactory factory, RowBinder binder) {
    m_factory = std::move(factory);
    m_binder = std::move(binder);
    if (auto* r = GetNode()->GetBehaviour<UiRect>()) r->clipChildren = true;
    if (m_content == nullptr) {
        m_content = GetNode()->CreateChild("Content");
        m_content->AddBehaviour<UiRect>()->Stretch();
    }
    m_dirty = true;
}

void UiScrollView::SetRowCount(int count) {
    m_rowCount = std::max(count, 0);
    for (auto& row : m_rows) row.index = -1;  // every row rebinds for the new data
    SetScrollOffset(m_offset);
    m_dirty = true;
}

float UiScrollView::EndPadding() const {
    return centreEnds ? std::max(0.5f * (m_viewportHeight - rowHeight), 0.0f) : 0.0f;
}

float UiScrollView::MaxScrollOffset() const {
    const float content = static_cast<float>(m_rowCount) * Pitch() - spacing + 2.0f * EndPadding();
    return std::max(content - m_viewportHeight, 0.0f);
}

void UiScrollView::SetScrollOffset(float offset) {
    const float clamped = std::clamp(offset, 0.0f, MaxScrollOffset());
    if (clamped != m_offset) m_dirty = true;
    m_offset = clamped;
}

void UiScrollView::ScrollToRow(int index) { SetScrollOffset(EndPadding() + static_cast<float>(index) * Pitch()); }

void UiScrollView::CentreRow(int index) {
    SetScrollOffset(EndPadding() + static_cast<float>(index) * Pitch() - 0.5f * (m_viewportHeight - rowHeight));
}

void UiScrollView::RebindAll() {
    for (auto& row : m_rows) {
        if (row.index >= 0 && m_binder) m_binder(*row.node, row.index);
    }
}

UiScrollView::Row& UiScrollView::TakeRow() {
    for (auto& row : m_rows) {
        if (row.index < 0 && row.node != nullptr) return row;
    }
    Node* node = m_factory ? m_factory(*m_content) : nullptr;
    if (node != nullptr && node->Parent() != m_content) node->SetParent(m_content, false);
    m_rows.push_back({node, -1});
    return m_rows.back();
}

void UiScrollView::PlaceRow(Row& row) {
    auto* r = row.node->GetBehaviour<UiRect>();
    if (r == nullptr) r = row.node->AddBehaviour<UiRect>();
    r->SetAnchors({0, 1}, {1, 1});
    r->pivot = {0.5f, 1.0f};
    r->sizeDelta = {0.0f, rowHeight};
    r->anchoredPosition = {0.0f, m_offset - EndPadding() - static_cast<float>(row.index) * Pitch()};
}

void UiScrollView::Refresh(const Rect& viewport) {
    if (viewport.height != m_viewportHeight) {
        m_viewportHeight = viewport.height;
        SetScrollOffset(m_offset);
        m_dirty = true;
    }
    // Turning the room at the ends on or off moves every row without touching the offset.
    if (EndPadding() != m_placedPadding) m_dirty = true;
    if (!m_dirty || m_content == nullptr) return;
    m_dirty = false;
    m_placedPadding = EndPadding();
    const float top = m_offset - EndPadding();  // the view's top edge from the first row's
    const int first = std::max(static_cast<int>(std::floor(top / Pitch())), 0);
    const int last = std::min(static_cast<int>(std::ceil((top + m_viewportHeight) / Pitch())), m_rowCount) - 1;
    // Free the rows that left the view first, so the ones entering reuse them.
    for (auto& row : m_rows) {
        if (row.index >= 0 && (row.index < first || row.index > last)) row.index = -1;
    }
    for (int i = first; i <= last; ++i) {
        auto it = std::find_if(m_rows.begin(), m_rows.end(), [i](const Row& r) { return r.index == i; });
        if (it != m_rows.end()) continue;
        Row& row = TakeRow();
        if (row.node == nullptr) {
            m_rows.pop_back();
            return;
        }
        row.index = i;
        row.node->SetActive(true);
        if (m_binder) m_binder(*row.node, i);
    }
    for (auto& row : m_rows) {
        if (row.node == nullptr) continue;
        if (row.index < 0) {
            row.node->SetActive(false);
        } else {
            PlaceRow(row);
        }
    }
}

std::vector<int> UiScrollView::VisibleRows() const {
    std::vector<int> out;
    for (const auto& row : m_rows) {
        if (row.index >= 0) out.push_back(row.index);
    }
    std::sort(out.begin(), out.end());
    return out;
}

Node* UiScrollView::RowNode(int index) const {
    for (const auto& row : m_rows) {
        if (row.index == index) return row.node;
    }
    return nullptr;
}

void UiScrollView::OnBeginDrag(const UiPointer& p) {
    m_dragging = true;
    m_velocity = 0.0f;
}

void UiScrollView::OnDrag(const UiPointer& p, Vec2 deltaCanvas) {
    // Canvas y points up: moving the finger up shows rows further down.
    SetScrollOffset(m_offset + deltaCanvas.y);
    const float dt = Time::Get().unscaledDeltaTime;
    if (dt > 0.0f) m_velocity = m_velocity * 0.5f + (deltaCanvas.y / dt) * 0.5f;
}

void UiScrollView::OnEndDrag(const UiPointer& p) { m_dragging = false; }

void UiScrollView::Update(float dtSec) {
    if (m_dragging || m_velocity == 0.0f) return;
    const float dt = Time::Get().unscaledDeltaTime;  // lists glide while the game is paused
    SetScrollOffset(m_offset + m_velocity * dt);
    m_velocity *= std::max(0.0f, 1.0f - decelerationPerSec * dt);
    if (std::abs(m_velocity) < 5.0f || m_offset <= 0.0f || m_offset >= MaxScrollOffset()) m_velocity = 0.0f;
}

}  // namespace engine
