// Layout groups: place their children in a row, a column or a grid, inside padding, aligned, with optional
// control of the children's sizes. Layout is applied when something it depends on changed, before hit tests
// and drawing; rebuildNow applies it at once.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Rect.h"

namespace engine::ui {

class RectTransform;

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;

    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutController {
public:
    virtual ~LayoutController() = default;
    // Places what this controller drives when its inputs changed (always with `force`); true when it did.
    virtual bool applyLayout(bool force) = 0;
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
public:
    Padding padding() const { return padding_; }
    void setPadding(Padding padding);
    Alignment childAlignment() const { return alignment_; }
    void setChildAlignment(Alignment alignment);

    // Lays out this group and everything below it now.
    void rebuildNow();

    float layoutMin(int axis) const override { return totals(axis).min; }
    float layoutPreferred(int axis) const override { return totals(axis).preferred; }
    float layoutFlexible(int axis) const override { return totals(axis).flexible; }

    bool applyLayout(bool force) override;

    // The children it places, in order.
    std::vector<RectTransform*> layoutChildren() const;
    // Whether what the group reads of `child` (its size inputs and place among the children, or that it is
    // left out) is what it read at its last layout.
    bool laidOutWith(const RectTransform& child) const;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

    virtual LayoutSizes totals(int axis) const = 0;
    virtual void place(int axis) = 0;
    virtual uint64_t childSignature(const RectTransform& child) const;

    RectTransform& rect() const;
    // Start of content along an axis for content of this size (padding excluded), by the alignment.
    float startOffset(int axis, float requiredWithoutPadding) const;
    float alignmentOnAxis(int axis) const;
    // Anchors the child to the top-left corner and places it along one axis.
    static void setChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void setChildPositionAlongAxis(RectTransform& child, int axis, float position);
    void settingsChanged() { ++settingsVersion_; }

private:
    struct ChildSeen {
        uint64_t id;
        int32_t siblingIndex;
        uint64_t signature;
    };
    // The digest of the group's inputs; with `seen`, also what it reads of each child.
    uint64_t signature(std::vector<ChildSeen>* seen = nullptr) const;

    Padding padding_;
    Alignment alignment_ = Alignment::UpperLeft;
    uint64_t settingsVersion_ = 1;
    uint64_t applied_ = 0;
    std::vector<ChildSeen> seen_;
};

// A row (horizontal) or a column (vertical).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool childControlWidth() const { return control_[0]; }
    bool childControlHeight() const { return control_[1]; }
    void setChildControlWidth(bool value);
    void setChildControlHeight(bool value);
    bool childForceExpandWidth() const { return expand_[0]; }
    bool childForceExpandHeight() const { return expand_[1]; }
    void setChildForceExpandWidth(bool value);
    void setChildForceExpandHeight(bool value);
    bool reverseArrangement() const { return reverse_; }
    void setReverseArrangement(bool value);

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}
    LayoutSizes totals(int axis) const override;
    void place(int axis) override;
    uint64_t childSignature(const RectTransform& child) const override;

private:
    LayoutSizes childSizes(const RectTransform& child, int axis) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool control_[2] = {false, false};
    bool expand_[2] = {true, true};
    bool reverse_ = false;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize() const { return cellSize_; }
    void setCellSize(Vec2 size);
    Vec2 spacing() const { return spacing_; }
    void setSpacing(Vec2 spacing);
    Corner startCorner() const { return corner_; }
    void setStartCorner(Corner corner);
    Axis startAxis() const { return startAxis_; }
    void setStartAxis(Axis axis);
    Constraint constraint() const { return constraint_; }
    void setConstraint(Constraint constraint);
    int32_t constraintCount() const { return constraintCount_; }
    void setConstraintCount(int32_t count);  // at least 1

protected:
    LayoutSizes totals(int axis) const override;
    void place(int axis) override;

private:
    Vec2 cellSize_{100.0f, 100.0f};
    Vec2 spacing_{};
    Corner corner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int32_t constraintCount_ = 2;
};

// Sizes its own rectangle to its layout size (a list's content growing with its rows).
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit horizontalFit() const { return fit_[0]; }
    Fit verticalFit() const { return fit_[1]; }
    void setHorizontalFit(Fit fit);
    void setVerticalFit(Fit fit);

    bool applyLayout(bool force) override;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
    uint64_t applied_ = 0;
};

// Applies the layout of every active group and fitter whose inputs changed, parents before children.
void updateLayouts();
// Applies the layout of the element and everything below it now, changed or not; when that changed what the
// parent's group reads of the element, the whole pass follows.
void rebuildLayoutNow(RectTransform& root);

}  // namespace engine::ui
