#pragma once

#include <map>
#include <vector>

#include "engine/scene/templates.h"
#include "engine/ui/scroll_view.h"

namespace Vorn {

class RecyclingList;

// The component on the root of a list's cell template.
class CellView : public Component {
public:
    virtual void RefreshCellView() {}

    int dataIndex = 0;  // Known by the time that GetCell answers.
};

class IListSource {
public:
    virtual int GetNumberOfCells() = 0;
    // The cell's length along the list.
    virtual float GetCellViewSize(int dataIndex) = 0;
    // Takes a cell with list.GetCell and fills it. A reused cell still shows its last item.
    virtual CellView& GetCellView(RecyclingList& list, int dataIndex) = 0;

protected:
    ~IListSource() = default;
};

// A scrolling list that holds only the cells in view. Cells stretch across the list.
class RecyclingList : public Component {
public:
    // Adds the list and its scroll view.
    static RecyclingList& AddTo(Object& object, bool horizontal = false);

    Handle<ScrollView> scrollView;
    Edges padding;
    float spacing = 0;
    // Cells that fill less than the view sit in its middle rather than at its leading edge.
    bool centresShortContent = false;

    // Sets the source and reloads from the start.
    template <class Source>
    void SetSource(Source* component) {
        sourceOwner = component;
        source = component;
        Reload();
    }

    // Asks the source for everything again, and scrolls to that fraction of the way.
    void Reload(float normalizedPosition = 0);
    void ReloadInPlace() { Reload(scrollView->NormalizedPosition()); }
    // Calls RefreshCellView on the cells in view.
    void RefreshActiveCells();

    // For the source: a free cell of that template.
    template <std::derived_from<CellView> T>
    T& GetCell(const Template& recipe) {
        return dynamic_cast<T&>(TakeCell(recipe));
    }

    int CellCount() const { return static_cast<int>(spans.size()); }
    // The scroll position that has the cell at the leading edge.
    float PositionOf(int dataIndex) const;
    // Scrolls so that the point `cellOffset` of the cell lies at the point `viewOffset` of the view (fractions of
    // each).
    void JumpTo(int dataIndex, float viewOffset = 0, float cellOffset = 0);
    // Null for a cell that is out of view.
    CellView* ActiveCell(int dataIndex) const;

private:
    struct Span {
        float start, end;
    };
    struct Cell {
        Handle<CellView> view;
        std::string templateName;
        bool inUse = false;
    };

    void OnLateFrame(float) override { ShowVisibleCells(); }
    void ShowVisibleCells();
    void Show(int dataIndex);
    CellView& TakeCell(const Template& recipe);
    // Where the cells start within the content: past the space that centres a short list.
    float Lead() const;
    void Place(Object& cell, Span span) const;

    Owner sourceOwner;
    IListSource* source = nullptr;
    std::vector<Span> spans;
    float contentLength = 0;  // Of the cells and the padding.
    float placedLead = 0;     // The lead that the shown cells were placed with.
    std::vector<Cell> cells;
    int askedIndex = 0;
};

}  // namespace Vorn
