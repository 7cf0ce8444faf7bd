// Row, column and grid layout, size fitting, and the pass that applies what changed.
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Both pointers name the same object: the component side gives identity, active state and
// transform, the controller side gives applyLayout. The entry owns neither, so it has to leave the
// list in onDisable.
struct Registered {
    Component* component;
    LayoutController* controller;
};

std::vector<Registered>& controllers() {
    static std::vector<Registered> list;
    return list;
}

// Enlisting twice is harmless: a component already in the list is not added again, so it is
// applied once per round.
void enlist(Component* component, LayoutController* controller) {
    auto& list = controllers();
    for (const Registered& r : list)
        if (r.component == component) return;
    list.push_back({component, controller});
}

void delist(Component* component) {
    std::erase_if(controllers(), [component](const Registered& r) { return r.component == component; });
}

// A digest of the values a layout depends on (a mixing step per value; collisions would only skip a layout
// until the next change).
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void add(uint64_t v) {
        h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
    }
    // Hashes the bit pattern, so 0.0 and -0.0 count as different; at worst that costs one extra
    // layout.
    void add(float v) { add(static_cast<uint64_t>(std::bit_cast<uint32_t>(v))); }
    void add(Vec2 v) {
        add(v.x);
        add(v.y);
    }
};

int32_t depthOf(const Transform& t) {
    int32_t depth = 0;
    for (const Transform* p = t.parent(); p != nullptr; p = p->parent())
        ++depth;
    return depth;
}

// Groups and fitters to apply, parents first; on one object the fitter before the group.
std::vector<Registered> liveControllers(const Transform* under) {
    struct Entry {
        Registered r;
        int32_t depth;
        bool group;
    };
    std::vector<Entry> entries;
    for (const Registered& r : controllers()) {
        if (!r.component->isActiveAndEnabled()) continue;
        if (under != nullptr && !r.component->transform().isChildOf(*under)) continue;
        entries.push_back(
            {r, depthOf(r.component->transform()), dynamic_cast<LayoutGroup*>(r.component) != nullptr});
    }
    // Parents come first because placing children sets the sizes that deeper groups then read. At
    // equal depth a fitter precedes a group, since on one object the fitter sets the rectangle the
    // group lays out in. The stable sort leaves other ties in the order of enabling.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.depth != b.depth) return a.depth < b.depth;
        return !a.group && b.group;
    });
    std::vector<Registered> out;
    out.reserve(entries.size());
    for (const Entry& e : entries)
        out.push_back(e.r);
    return out;
}

}  // namespace

// ---- LayoutGroup ----

void LayoutGroup::awake() {
    // Registering the part is what lets layoutSizes find this group when an outer group or a
    // fitter asks for the element's sizes.
    ensureRect(gameObject()).attachPart(RectTransform::Part::LayoutGroup, *this);
}

void LayoutGroup::onEnable() {
    ensureRect(gameObject());
    enlist(this, this);
    // Zero stands for "not applied yet": a real digest is practically never 0, so the next pass
    // lays the children out.
    applied_ = 0;
}

// Only leaves the list; the children stay where the last layout put them.
void LayoutGroup::onDisable() {
    delist(this);
}

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    settingsChanged();
}

void LayoutGroup::setChildAlignment(Alignment alignment) {
    alignment_ = alignment;
    settingsChanged();
}

RectTransform& LayoutGroup::rect() const {
    return ensureRect(gameObject());
}

// The children that take part, in sibling order: those with a rectangle that are active and not
// marked to ignore layout. Sizes, placement and the digest all use this one list, so they agree on
// who counts.
std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> out;
    for (const Transform* child : transform().children())
        if (RectTransform* r = rectOf(child->gameObject()); r != nullptr && !ignoredByLayout(*r))
            out.push_back(r);
    return out;
}

float LayoutGroup::alignmentOnAxis(int axis) const {
    return axis == 0 ? horizontalFraction(alignment_) : verticalFractionFromTop(alignment_);
}

float LayoutGroup::startOffset(int axis, float requiredWithoutPadding) const {
    const float required = requiredWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
    const float available = component(rect().rect().size(), axis);
    const float surplus = available - required;
    return (axis == 0 ? padding_.left : padding_.top) + surplus * alignmentOnAxis(axis);
}

// Pins the child to the parent's top left corner, where sizeDelta is the plain size. The size must
// be written before the position, because the position is computed from the sizeDelta just set.
void LayoutGroup::setChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vec2 delta = child.sizeDelta();
    setComponent(delta, axis, size);
    child.setSizeDelta(delta);
    setChildPositionAlongAxis(child, axis, position);
}

void LayoutGroup::setChildPositionAlongAxis(RectTransform& child, int axis, float position) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    const float size = component(child.sizeDelta(), axis);
    const float pivot = component(child.pivot(), axis);
    Vec2 anchored = child.anchoredPosition();
    // The anchored position is that of the pivot, and y grows upwards while `position` counts down
    // from the top. For position 10 and size 40, a pivot of 0.5 gives x = 30, and a pivot of 0.25
    // gives y = -10 - 30 = -40.
    setComponent(anchored, axis, axis == 0 ? position + size * pivot : -position - size * (1.0f - pivot));
    child.setAnchoredPosition(anchored);
}

// Covers identity, size and pivot but not the position, so moving a child by hand does not by
// itself bring on a new layout. The generation tells a new object from an earlier one with the
// same index.
uint64_t LayoutGroup::childSignature(const RectTransform& child) const {
    Hasher h;
    h.add((static_cast<uint64_t>(child.id().index) << 32) | child.id().generation);
    h.add(child.sizeDelta());
    h.add(child.pivot());
    return h.h;
}

namespace {

uint64_t idOf(const RectTransform& child) {
    return (static_cast<uint64_t>(child.id().index) << 32) | child.id().generation;
}

}  // namespace

// Digest of all a layout reads: the settings, the group's own size and its children in order. When
// `seen` is given it is refilled with one record per child, which laidOutWith compares against
// later.
uint64_t LayoutGroup::signature(std::vector<ChildSeen>* seen) const {
    Hasher h;
    h.add(settingsVersion_);
    h.add(rect().rect().size());
    if (seen != nullptr) seen->clear();
    for (const RectTransform* child : layoutChildren()) {
        const uint64_t childHash = childSignature(*child);
        h.add(childHash);
        if (seen != nullptr) seen->push_back({idOf(*child), child->transform().siblingIndex(), childHash});
    }
    return h.h;
}

bool LayoutGroup::applyLayout(bool force) {
    if (!force && signature() == applied_) return false;
    // The horizontal axis goes first: a height may depend on the width just set, and the grid sets
    // its cell sizes in the first call and its positions in the second.
    place(0);
    place(1);
    // Taken again after placing, because placing may change the children's sizes. A digest from
    // before would not match at the next check, and the group would lay out once more for nothing.
    applied_ = signature(&seen_);
    return true;
}

// Tells whether the child stands as it did at the last layout. A child that does not take part now
// must have been absent then too; one that does must have the same sibling index and the same
// signature. rebuildLayoutNow uses the answer to decide whether the layouts above need a pass.
bool LayoutGroup::laidOutWith(const RectTransform& child) const {
    const uint64_t id = idOf(child);
    const auto seen =
        std::find_if(seen_.begin(), seen_.end(), [id](const ChildSeen& c) { return c.id == id; });
    const bool placed = child.transform().parent() == &transform() && !ignoredByLayout(child);
    if (!placed) return seen == seen_.end();
    return seen != seen_.end() && seen->siblingIndex == child.transform().siblingIndex() &&
           seen->signature == childSignature(child);
}

void LayoutGroup::rebuildNow() {
    rebuildLayoutNow(rect());
}

// ---- rows and columns ----

void HorizontalOrVerticalLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    settingsChanged();
}
void HorizontalOrVerticalLayoutGroup::setChildControlWidth(bool value) {
    control_[0] = value;
    settingsChanged();
}
void HorizontalOrVerticalLayoutGroup::setChildControlHeight(bool value) {
    control_[1] = value;
    settingsChanged();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandWidth(bool value) {
    expand_[0] = value;
    settingsChanged();
}
void HorizontalOrVerticalLayoutGroup::setChildForceExpandHeight(bool value) {
    expand_[1] = value;
    settingsChanged();
}
void HorizontalOrVerticalLayoutGroup::setReverseArrangement(bool value) {
    reverse_ = value;
    settingsChanged();
}

LayoutSizes HorizontalOrVerticalLayoutGroup::childSizes(const RectTransform& child, int axis) const {
    LayoutSizes s;
    // A controlled axis asks the child what it wants; otherwise its present size serves as both
    // minimum and preferred, so it is neither squeezed nor stretched.
    if (control_[axis]) {
        s = layoutSizes(child, axis);
    } else {
        s.min = component(child.sizeDelta(), axis);
        s.preferred = s.min;
    }
    // Forced expansion gives a weight of at least 1, so children without a flexible size share the
    // surplus equally, while one asking for 3 keeps its 3.
    if (expand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

uint64_t HorizontalOrVerticalLayoutGroup::childSignature(const RectTransform& child) const {
    Hasher h;
    // Adds the wanted sizes to the base digest, since a longer text can change what a child asks
    // for before its sizeDelta changes.
    h.add(LayoutGroup::childSignature(child));
    for (int axis = 0; axis < 2; ++axis) {
        const LayoutSizes s = childSizes(child, axis);
        h.add(s.min);
        h.add(s.preferred);
        h.add(s.flexible);
    }
    return h.h;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::totals(int axis) const {
    const float pad = axis == 0 ? padding().horizontal() : padding().vertical();
    // True for the axis across the arrangement: horizontal in a column, vertical in a row. There
    // the largest child decides; along the arrangement the children add up.
    const bool alongOther = vertical_ != (axis == 1);
    LayoutSizes t{pad, pad, 0.0f};
    const auto children = layoutChildren();
    for (const RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis);
        if (alongOther) {
            t.min = std::max(s.min + pad, t.min);
            t.preferred = std::max(s.preferred + pad, t.preferred);
            t.flexible = std::max(s.flexible, t.flexible);
        } else {
            t.min += s.min + spacing_;
            t.preferred += s.preferred + spacing_;
            t.flexible += s.flexible;
        }
    }
    // The loop added a spacing after each child, one too many. Three children of 20 with spacing 5
    // and padding 10 in total give 10 + 75 - 5 = 80. An empty group has none to take back.
    if (!alongOther && !children.empty()) {
        t.min -= spacing_;
        t.preferred -= spacing_;
    }
    t.preferred = std::max(t.min, t.preferred);
    return t;
}

void HorizontalOrVerticalLayoutGroup::place(int axis) {
    const float size = component(rect().rect().size(), axis);
    const bool alongOther = vertical_ != (axis == 1);
    auto children = layoutChildren();
    // Only placement reverses the order; the totals come out the same either way.
    if (reverse_) std::reverse(children.begin(), children.end());
    const float alignment = alignmentOnAxis(axis);
    if (alongOther) {
        const float inner = size - (axis == 0 ? padding().horizontal() : padding().vertical());
        for (RectTransform* child : children) {
            const LayoutSizes s = childSizes(*child, axis);
            // Without a flexible size a child stops at its preferred size, with one it fills the
            // inner space. In a group of 200 with padding of 20 in total, a child preferring 120
            // gets 120, or 180 if flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0.0f ? size : s.preferred);
            const float start = startOffset(axis, required);
            if (control_[axis]) {
                setChildAlongAxis(*child, axis, start, required);
            } else {
                // An uncontrolled child keeps its size and is aligned inside its cell: 100 wide in
                // an expanded cell of 180, a fraction of 0.5 moves it by 40.
                const float inCell = (required - component(child->sizeDelta(), axis)) * alignment;
                setChildPositionAlongAxis(*child, axis, start + inCell);
            }
        }
        return;
    }
    const LayoutSizes t = totals(axis);
    float position = axis == 0 ? padding().left : padding().top;
    float perFlexible = 0.0f;
    const float surplus = size - t.preferred;
    // Space beyond the preferred total goes to one use only. With no flexible child the whole
    // block is shifted by the alignment; otherwise it is shared by weight, so a surplus of 60 over
    // weights 1 and 2 adds 20 and 40. The padding is taken off the total because startOffset adds
    // it itself.
    if (surplus > 0.0f) {
        if (t.flexible == 0.0f)
            position =
                startOffset(axis, t.preferred - (axis == 0 ? padding().horizontal() : padding().vertical()));
        else
            perFlexible = surplus / t.flexible;
    }
    float minMaxLerp = 0.0f;
    // How far the children get from minimum to preferred: totals of 100 and 200 in a size of 150
    // give 0.5. Below the minimum it stays 0 and the children run past the edge. Equal totals skip
    // the division by zero, and the factor then has nothing to scale.
    if (t.min != t.preferred) minMaxLerp = std::clamp((size - t.min) / (t.preferred - t.min), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        const LayoutSizes s = childSizes(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * perFlexible;
        if (control_[axis]) {
            setChildAlongAxis(*child, axis, position, childSize);
        } else {
            const float inCell = (childSize - component(child->sizeDelta(), axis)) * alignment;
            setChildPositionAlongAxis(*child, axis, position + inCell);
        }
        // Advances by the cell, not by the child's own size, so an uncontrolled child that is
        // smaller than its cell leaves the rest of it empty.
        position += childSize + spacing_;
    }
}

// ---- grid ----

void GridLayoutGroup::setCellSize(Vec2 size) {
    cellSize_ = size;
    settingsChanged();
}
void GridLayoutGroup::setSpacing(Vec2 spacing) {
    spacing_ = spacing;
    settingsChanged();
}
void GridLayoutGroup::setStartCorner(Corner corner) {
    corner_ = corner;
    settingsChanged();
}
void GridLayoutGroup::setStartAxis(Axis axis) {
    startAxis_ = axis;
    settingsChanged();
}
void GridLayoutGroup::setConstraint(Constraint constraint) {
    constraint_ = constraint;
    settingsChanged();
}
void GridLayoutGroup::setConstraintCount(int32_t count) {
    // Kept at 1 or more because the count serves as a divisor and as a number of columns or rows.
    constraintCount_ = std::max(count, 1);
    settingsChanged();
}

namespace {

int32_t ceilDiv(int32_t a, int32_t b) {
    // Rounds up for counts from 0: 7 children in rows of 3 need 3 rows, and 0 children need 0.
    return b <= 0 ? 0 : (a + b - 1) / b;
}

// How many cells of `cell` (plus spacing) fit into `space`; at least 1.
int32_t cellsThatFit(float space, float cell, float spacing) {
    const float step = cell + spacing;
    if (step <= 0.0f) return 1;
    // The last cell needs no spacing after it, so one spacing is added to the space: 320 with
    // cells of 100 and spacing 10 gives 330 / 110 = 3. The small addend keeps rounding errors from
    // losing a cell that fits exactly.
    return std::max(1, static_cast<int32_t>(std::floor((space + spacing + 0.001f) / step)));
}

}  // namespace

LayoutSizes GridLayoutGroup::totals(int axis) const {
    const auto n = static_cast<int32_t>(layoutChildren().size());
    if (axis == 0) {
        int32_t minColumns = 1;
        int32_t preferredColumns = 1;
        if (constraint_ == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minColumns = preferredColumns = ceilDiv(n, constraintCount_);
        } else {
            // With no fixed count the preferred shape is close to a square, 10 children asking for
            // 4 columns, while the minimum stays at a single column.
            preferredColumns = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(n))));
        }
        const float pad = padding().horizontal();
        // Three columns of 100 with spacing 10 and padding of 20 in total give 20 + 330 - 10 =
        // 340. The flexible size of -1 means no opinion, so layoutSizes passes over it.
        return {pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1.0f};
    }
    int32_t rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        rows = ceilDiv(n, constraintCount_);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
    } else {
        // The number of rows follows from the width the group has now, so the wanted height
        // changes once the width does.
        const float width = rect().rect().width;
        rows = ceilDiv(n, cellsThatFit(width - padding().horizontal(), cellSize_.x, spacing_.x));
    }
    const float height =
        padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    return {height, height, -1.0f};
}

void GridLayoutGroup::place(int axis) {
    const auto children = layoutChildren();
    const auto n = static_cast<int32_t>(children.size());
    if (axis == 0) {
        // Sizes first; positions of both axes once the sizes are known.
        for (RectTransform* child : children) {
            child->setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
            child->setSizeDelta(cellSize_);
        }
        return;
    }
    const Vec2 size = rect().rect().size();
    int32_t columns = 1;
    int32_t rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = n > 0 ? ceilDiv(n, columns) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = n > 0 ? ceilDiv(n, rows) : 1;
    } else {
        columns = cellsThatFit(size.x - padding().horizontal(), cellSize_.x, spacing_.x);
        rows = cellsThatFit(size.y - padding().vertical(), cellSize_.y, spacing_.y);
    }
    // A 1 here mirrors that axis further down, so that cells are counted from the right or from
    // the bottom.
    const int32_t cornerX = static_cast<int32_t>(corner_) % 2;
    const int32_t cornerY = static_cast<int32_t>(corner_) / 2;
    int32_t perMainAxis = 1;
    int32_t actualColumns = 1;
    int32_t actualRows = 1;
    if (startAxis_ == Axis::Horizontal) {
        perMainAxis = columns;
        // Counts only columns and rows in use, so that a part-filled grid is aligned as the block
        // it shows: 2 children with room for 4 columns make a block 2 columns wide.
        actualColumns = std::clamp(columns, 1, std::max(n, 1));
        actualRows = std::clamp(rows, 1, std::max(ceilDiv(n, perMainAxis), 1));
    } else {
        perMainAxis = rows;
        actualRows = std::clamp(rows, 1, std::max(n, 1));
        actualColumns = std::clamp(columns, 1, std::max(ceilDiv(n, perMainAxis), 1));
    }
    const Vec2 required{
        static_cast<float>(actualColumns) * cellSize_.x + static_cast<float>(actualColumns - 1) * spacing_.x,
        static_cast<float>(actualRows) * cellSize_.y + static_cast<float>(actualRows - 1) * spacing_.y};
    const Vec2 start{startOffset(0, required.x), startOffset(1, required.y)};
    for (int32_t i = 0; i < n; ++i) {
        // The index runs along the start axis first. With 3 per row, child 3 lands at x = 0, y =
        // 1; mirrored over 3 columns its x becomes 2.
        int32_t x = startAxis_ == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int32_t y = startAxis_ == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1) x = actualColumns - 1 - x;
        if (cornerY == 1) y = actualRows - 1 - y;
        RectTransform& child = *children[static_cast<size_t>(i)];
        setChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(x),
                          cellSize_.x);
        setChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(y),
                          cellSize_.y);
    }
}

// ---- size fitter ----

void ContentSizeFitter::onEnable() {
    ensureRect(gameObject());
    enlist(this, this);
    applied_ = 0;
}

void ContentSizeFitter::onDisable() {
    delist(this);
}

void ContentSizeFitter::setHorizontalFit(Fit fit) {
    fit_[0] = fit;
    applied_ = 0;
}

void ContentSizeFitter::setVerticalFit(Fit fit) {
    fit_[1] = fit;
    applied_ = 0;
}

// Works out the target sizes of both axes before changing either, and returns early when fit
// modes, targets and present size match the last run. An unconstrained axis is neither measured
// nor set.
bool ContentSizeFitter::applyLayout(bool force) {
    RectTransform& rt = ensureRect(gameObject());
    float target[2] = {0.0f, 0.0f};
    Hasher h;
    for (int axis = 0; axis < 2; ++axis) {
        h.add(static_cast<uint64_t>(fit_[axis]));
        if (fit_[axis] == Fit::Unconstrained) continue;
        const LayoutSizes s = layoutSizes(rt, axis);
        target[axis] = fit_[axis] == Fit::MinSize ? s.min : s.preferred;
        h.add(target[axis]);
    }
    // The present size belongs to the digest, so a resize from elsewhere makes the fitter apply
    // its target again.
    h.add(rt.size());
    if (!force && h.h == applied_) return false;
    for (int axis = 0; axis < 2; ++axis)
        if (fit_[axis] != Fit::Unconstrained)
            rt.setSizeWithCurrentAnchors(static_cast<Axis>(axis), target[axis]);
    // Must add the same values in the same order as `h` above, or the next check would never
    // match. The targets are those from before the resize: if the new width changes the wanted
    // height, the next round sees another target and fits again.
    Hasher after;
    for (int axis = 0; axis < 2; ++axis) {
        after.add(static_cast<uint64_t>(fit_[axis]));
        if (fit_[axis] != Fit::Unconstrained) after.add(target[axis]);
    }
    after.add(rt.size());
    applied_ = after.h;
    return true;
}

// ---- the pass ----

void updateLayouts() {
    // A child that resized may change its parent's inputs; a few rounds settle nested layouts in one frame.
    for (int round = 0; round < 3; ++round) {
        bool applied = false;
        // The list is gathered anew each round, and applyLayout stands left of the `||` so that it
        // runs for each controller even after one has reported a change. What is still unsettled
        // after the last round keeps a differing digest and is taken up by the next call.
        for (const Registered& r : liveControllers(nullptr))
            applied = r.controller->applyLayout(false) || applied;
        if (!applied) return;
    }
}

void rebuildLayoutNow(RectTransform& root) {
    // Forced, so matching digests do not stop it; a single run with parents first, without the
    // repeated rounds of updateLayouts.
    for (const Registered& r : liveControllers(&root.transform()))
        r.controller->applyLayout(true);
    // Only the parent's group reads the element. When it reads what it read at its last layout, nothing above
    // changes and a redraw costs its own subtree; otherwise the sizes set below may change the ancestors.
    const Transform* parent = root.transform().parent();
    const LayoutGroup* group = parent != nullptr ? parent->gameObject().getComponent<LayoutGroup>() : nullptr;
    if (group != nullptr && group->isActiveAndEnabled() && !group->laidOutWith(root)) updateLayouts();
}

}  // namespace engine::ui
