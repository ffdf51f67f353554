#pragma once
// A vertical list that makes only the rows in view: a factory builds a row when none is free, a
// binder fills it for an index, and rows that leave the view are kept for reuse. Dragging scrolls;
// a released drag glides to a stop on real time.

#include <functional>
#include <vector>

#include "engine/render/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiPointerTarget.h"

namespace engine {

class UiScrollView : public UiPointerTarget {
public:
    using RowFactory = std::function<Node*(Node& content)>;
    using RowBinder = std::function<void(Node& row, int index)>;

    float rowHeight = 100.0f;  // canvas units
    float spacing = 0.0f;
    float decelerationPerSec = 6.0f;
    // Room before the first row and after the last so either can scroll to the middle of the view
    // (a path that opens at its current row, wherever that is).
    bool centreEnds = false;

    // Needs a UiRect on the same node (the viewport). Builds the content node.
    void Setup(RowFactory factory, RowBinder binder);
    void SetRowCount(int count);
    int RowCount() const { return m_rowCount; }
    // 0 shows the first row at the top; clamped to the content.
    void SetScrollOffset(float offset);
    float ScrollOffset() const { return m_offset; }
    float MaxScrollOffset() const;
    // Puts the row's top edge at the viewport's top edge.
    void ScrollToRow(int index);
    // Puts the row's middle at the viewport's middle, as far as the content allows.
    void CentreRow(int index);
    // Rebinds every row in view (the data behind them changed).
    void RebindAll();

    // Places the rows for the viewport; the canvas calls it during layout.
    void Refresh(const Rect& viewport);
    int CreatedRowCount() const { return static_cast<int>(m_rows.size()); }
    // Indices shown, top to bottom.
    std::vector<int> VisibleRows() const;
    Node* RowNode(int index) const;

    void OnPressWithin(const UiPointer& p) override { m_velocity = 0.0f; }  // a touch catches a gliding list
    bool AcceptsDrag() const override { return true; }
    void OnBeginDrag(const UiPointer& p) override;
    void OnDrag(const UiPointer& p, Vec2 deltaCanvas) override;
    void OnEndDrag(const UiPointer& p) override;
    void Update(float dtSec) override;

private:
    struct Row {
        Node* node = nullptr;
        int index = -1;  // -1: free
    };
    float Pitch() const { return rowHeight + spacing; }
    float EndPadding() const;
    Row& TakeRow();
    void PlaceRow(Row& row);

    RowFactory m_factory;
    RowBinder m_binder;
    Node* m_content = nullptr;
    std::vector<Row> m_rows;
    int m_rowCount = 0;
    float m_offset = 0.0f;
    float m_viewportHeight = 0.0f;
    float m_velocity = 0.0f;  // canvas units per second
    bool m_dragging = false;
    bool m_dirty = true;
    float m_placedPadding = 0.0f;  // the room at the ends the rows were last placed with
};

}  // namespace engine
