/*
 * Lays a long list out as numbers and gives real cells only to the items in view. Reload measures
 * the source's items into spans; ShowVisibleCells then frees the cells that left the view and has
 * the source fill cells for the items that entered it. It also runs on late frames, which is how
 * scrolling and resizing take effect. The source answers by calling back into TakeCell, which
 * learns the item from askedIndex, so Show sets that before it asks. Cells that are not needed are
 * switched off and kept for reuse by template name.
 */
#include "engine/ui/recycling_list.h"

namespace Vorn {

RecyclingList& RecyclingList::AddTo(Object& object, bool horizontal) {
    auto& view = ScrollView::AddTo(object, horizontal);
    auto& list = object.Add<RecyclingList>();
    list.scrollView = view;
    return list;
}

void RecyclingList::Reload(float normalizedPosition) {
    const bool horizontal = scrollView->IsHorizontal();
    const int count = sourceOwner.IsAlive() ? source->GetNumberOfCells() : 0;
    spans.clear();
    // With a leading padding of 10, a spacing of 5 and sizes 100 and 50, the spans become 10..110
    // and 115..165.
    float cursor = horizontal ? padding.left : padding.top;
    for (int i = 0; i < count; ++i) {
        if (i > 0) cursor += spacing;
        spans.push_back({cursor, cursor + std::max(0.0f, source->GetCellViewSize(i))});
        cursor = spans.back().end;
    }
    contentLength = cursor + (horizontal ? padding.right : padding.bottom);
    scrollView->content->SetSizeDelta(horizontal ? Vec2{contentLength, 0} : Vec2{0, contentLength});
    // A list in motion whose fraction already matches is left alone, since setting the position
    // would stop its fling or glide.
    if (normalizedPosition != scrollView->NormalizedPosition() || !scrollView->IsMoving())
        scrollView->SetNormalizedPosition(normalizedPosition);

    // With no cell in use, the source is asked to fill each visible item anew. The cells keep
    // their dataIndex, by which TakeCell matches them.
    for (Cell& cell : cells) cell.inUse = false;
    ShowVisibleCells();
}

void RecyclingList::RefreshActiveCells() {
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].inUse) cells[i].view->RefreshCellView();
    }
}

float RecyclingList::PositionOf(int dataIndex) const {
    return spans.empty() ? 0 : spans[std::clamp(dataIndex, 0, CellCount() - 1)].start;
}

void RecyclingList::JumpTo(int dataIndex, float viewOffset, float cellOffset) {
    if (spans.empty()) return;
    const Span span = spans[std::clamp(dataIndex, 0, CellCount() - 1)];
    // For a span of 200..300, a view of 400 and both offsets at 0.5, this is 250 - 200 = 50.
    scrollView->SetPosition(Lerp(span.start, span.end, cellOffset) - viewOffset * scrollView->ViewLength());
    ShowVisibleCells();
}

CellView* RecyclingList::ActiveCell(int dataIndex) const {
    const auto found =
        std::ranges::find_if(cells, [&](const Cell& cell) { return cell.inUse && cell.view->dataIndex == dataIndex; });
    return found == cells.end() ? nullptr : found->view.Get();
}

void RecyclingList::ShowVisibleCells() {
    const float from = scrollView->Position();
    const float to = from + scrollView->ViewLength();
    // Both searches need the spans in ascending order. With spans 0..100, 100..200 and 200..300
    // and a view from 100 to 200, first is 1 and last is 2: an item that only touches an edge is
    // out.
    const auto first = std::ranges::partition_point(spans, [&](Span span) { return span.end <= from; }) - spans.begin();
    auto last = std::ranges::partition_point(spans, [&](Span span) { return span.start < to; }) - spans.begin();
    // The source may have lost items since the last reload.
    last = std::min<ptrdiff_t>(last, sourceOwner.IsAlive() ? source->GetNumberOfCells() : 0);

    // The view's length is known only once it is laid out, and changes with the window.
    if (Lead() != placedLead) {
        placedLead = Lead();
        // Cells that stay in use are not placed again below, so they have to move here.
        for (const Cell& cell : cells) {
            if (cell.inUse && cell.view->dataIndex < CellCount())
                Place(cell.view->GetObject(), spans[cell.view->dataIndex]);
        }
    }
    // Freeing comes before showing, so that a cell that scrolled out can serve an item that
    // scrolled in.
    for (Cell& cell : cells) cell.inUse &= cell.view->dataIndex >= first && cell.view->dataIndex < last;
    for (auto index = static_cast<int>(first); index < last && index < CellCount(); ++index) {
        if (!ActiveCell(index)) Show(index);
    }
    // Switching off waits until now, so that a cell freed and taken again in this pass is not
    // turned off in between.
    for (const Cell& cell : cells) cell.view->GetObject().SetActive(cell.inUse);
}

void RecyclingList::Show(int dataIndex) {
    askedIndex = dataIndex;
    Place(source->GetCellView(*this, dataIndex).GetObject(), spans[dataIndex]);
}

float RecyclingList::Lead() const {
    // Content of 300 in a view of 400 starts at 50; content longer than the view starts at 0.
    return centresShortContent ? std::max(0.0f, (scrollView->ViewLength() - contentLength) / 2) : 0;
}

void RecyclingList::Place(Object& cell, Span span) const {
    const float start = span.start + placedLead;
    const float end = span.end + placedLead;
    if (scrollView->IsHorizontal()) {
        cell.SetAnchors({{0, 0}, {0, 1}});
        cell.SetOffsets({start, padding.bottom}, {end, -padding.top});
    } else {
        cell.SetAnchors({{0, 1}, {1, 1}});
        // Offsets count upwards from the top edge, so positions down the list turn negative:
        // 10..60 has its bottom at -60 and its top at -10.
        cell.SetOffsets({padding.left, -end}, {-padding.right, -start});
    }
}

CellView& RecyclingList::TakeCell(const Template& recipe) {
    const auto isFree = [&](const Cell& cell) { return !cell.inUse && cell.templateName == recipe.name; };
    // An item gets its own cell back after a reload, so that a press on it stays on the same thing.
    auto cell = std::ranges::find_if(
        cells, [&](const Cell& each) { return isFree(each) && each.view->dataIndex == askedIndex; });
    if (cell == cells.end()) cell = std::ranges::find_if(cells, isFree);
    if (cell == cells.end()) {
        auto& view = recipe.Instantiate<CellView>(scrollView->content);
        cell = cells.insert(cells.end(), {view, recipe.name});
    }

    cell->inUse = true;
    cell->view->dataIndex = askedIndex;
    Object& object = cell->view->GetObject();
    // A name without a slash is kept whole, as npos + 1 wraps round to 0. "UI/Row" and item 3 give
    // "Row3".
    object.name = fmt::format("{}{}", recipe.name.substr(recipe.name.rfind('/') + 1), askedIndex);
    object.SetActive(true);
    return *cell->view;
}

}  // namespace Vorn
