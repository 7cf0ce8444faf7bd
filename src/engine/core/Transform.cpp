// Transform math (2D affine in x and y, scale and offset in z) and re-parenting.
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"

namespace engine {

// Maps (x, y, z) to (a x + b y + tx, c x + d y + ty, sz z + tz). Doubles keep long chains exact enough.
struct Transform::Affine {
    // The defaults are the identity map. z does not mix with x or y, so it needs no more than its
    // own scale and offset.
    double a = 1.0, b = 0.0, c = 0.0, d = 1.0, tx = 0.0, ty = 0.0, sz = 1.0, tz = 0.0;

    // Scale, the z turn, then the x and y turns seen flat: the x and y rows of Ry Rx Rz on the plane.
    static Affine of(const Transform& t) {
        const double z = radians(t.localRotationZ_);
        // Most objects are not turned: cos(+0) and sin(+0) are exactly 1 and +0, so skip them.
        const bool unturned = z == 0.0 && !std::signbit(z);
        const double cz = unturned ? 1.0 : std::cos(z);
        const double sz = unturned ? 0.0 : std::sin(z);
        const Vec3 s = t.localScale_;
        const Vec3 p = t.localPosition_;
        // With no x or y turn the general form below reduces to this one. A z turn of 90 with
        // scale (2, 3) sends local (1, 0) to (0, 2) plus the position.
        if (t.localRotationX_ == 0.0f && t.localRotationY_ == 0.0f)
            return {cz * s.x, -sz * s.y, sz * s.x, cz * s.y, p.x, p.y, s.z, p.z};
        const double cx = cosOf(t.localRotationX_);
        const double sx = sinOf(t.localRotationX_);
        const double cy = cosOf(t.localRotationY_);
        const double sy = sinOf(t.localRotationY_);
        return {(cy * cz + sy * sx * sz) * s.x,
                (-cy * sz + sy * sx * cz) * s.y,
                cx * sz * s.x,
                cx * cz * s.y,
                p.x,
                p.y,
                s.z,
                p.z};
    }
    static double radians(float degrees) { return static_cast<double>(degrees) * std::numbers::pi / 180.0; }
    // Cosine and sine of a turn out of the plane, exact at the quarter turns (edge-on is exactly 0 wide).
    static double cosOf(float degrees) { return snapped(std::cos(radians(degrees))); }
    static double sinOf(float degrees) { return snapped(std::sin(radians(degrees))); }
    // The cosine of 90 degrees comes out near 6e-17 because pi is rounded; snapping makes it 0.
    static double snapped(double value) { return std::abs(value) < 1e-9 ? 0.0 : value; }

    // This map applied after `inner`.
    Affine after(const Affine& in) const {
        // The inner offset goes through this map's linear part too: an outer scale of 2 at x 10
        // puts an inner offset of 3 at 2 * 3 + 10 = 16.
        return {
            a * in.a + b * in.c,        a * in.b + b * in.d,        c * in.a + d * in.c, c * in.b + d * in.d,
            a * in.tx + b * in.ty + tx, c * in.tx + d * in.ty + ty, sz * in.sz,          sz * in.tz + tz};
    }

    bool invert(Affine& out) const {
        const double det = a * d - b * c;
        // A zero scale or an edge-on turn flattens the map, so it has no inverse; `out` is then
        // left untouched.
        if (std::abs(det) < 1e-12 || std::abs(sz) < 1e-12) return false;
        out.a = d / det;
        out.b = -b / det;
        out.c = -c / det;
        out.d = a / det;
        // Uses the four terms just written, so it must follow them. `out` must not be this same
        // map: its a is overwritten before d is computed from a.
        out.tx = -(out.a * tx + out.b * ty);
        out.ty = -(out.c * tx + out.d * ty);
        out.sz = 1.0 / sz;
        out.tz = -tz / sz;
        return true;
    }

    Vec3 point(Vec3 p) const {
        return {static_cast<float>(a * p.x + b * p.y + tx), static_cast<float>(c * p.x + d * p.y + ty),
                static_cast<float>(sz * p.z + tz)};
    }
    Vec3 vector(Vec3 v) const {
        return {static_cast<float>(a * v.x + b * v.y), static_cast<float>(c * v.x + d * v.y),
                static_cast<float>(sz * v.z)};
    }
};

Transform::Affine Transform::localToWorld() const {
    Affine m = Affine::of(*this);
    for (const Transform* p = parent_; p != nullptr; p = p->parent_)
        m = Affine::of(*p).after(m);
    return m;
}

Vec3 Transform::position() const {
    // The local position is already in the parent's space, so the object's own turn and scale play
    // no part.
    return parent_ ? parent_->localToWorld().point(localPosition_) : localPosition_;
}

void Transform::setPosition(Vec3 position) {
    if (parent_ == nullptr) {
        localPosition_ = position;
        changed();
        return;
    }
    Affine inverse;
    // When the parent's map has no inverse, the position and its stamp stay as they were.
    if (parent_->localToWorld().invert(inverse)) {
        localPosition_ = inverse.point(position);
        changed();
    }
}

float Transform::rotationZ() const {
    float sum = localRotationZ_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_)
        sum += p->localRotationZ_;
    return sum;
}

void Transform::setRotationZ(float degrees) {
    // Under parents whose turns sum to 30, asking for 90 stores 60.
    localRotationZ_ = parent_ ? degrees - parent_->rotationZ() : degrees;
    changed();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_)
        s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
    return s;
}

Vec2 Transform::tiltScale() const {
    Vec2 squash{1.0f, 1.0f};
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        // A turn about y narrows the width, hence x. Two nested y turns of 60 degrees give 0.5 *
        // 0.5 = 0.25.
        if (t->localRotationY_ != 0.0f) squash.x *= static_cast<float>(Affine::cosOf(t->localRotationY_));
        if (t->localRotationX_ != 0.0f) squash.y *= static_cast<float>(Affine::cosOf(t->localRotationX_));
    }
    return squash;
}

uint64_t Transform::changeStamp() const {
    // An ancestor's write shows here as well: own stamp 4 under a parent stamped 9 gives 9.
    uint64_t stamp = stamp_;
    for (const Transform* p = parent_; p != nullptr; p = p->parent_)
        stamp = std::max(stamp, p->stamp_);
    return stamp;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    return localToWorld().point(local);
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    Affine inverse;
    // A map without an inverse yields the zero vector, which the caller cannot tell from a real
    // result.
    return localToWorld().invert(inverse) ? inverse.point(world) : Vec3{};
}

Vec3 Transform::transformVector(Vec3 local) const {
    return localToWorld().vector(local);
}

Vec3 Transform::inverseTransformVector(Vec3 world) const {
    Affine inverse;
    return localToWorld().invert(inverse) ? inverse.vector(world) : Vec3{};
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr)
        top = top->parent_;
    return *top;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

namespace {

float ratio(float value, float by, float fallback) {
    return by == 0.0f ? fallback : value / by;
}

}  // namespace

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = *owner_;
    if (parent == parent_) return;
    if (self.isDestroyed() || (parent != nullptr && parent->owner_->isDestroyed())) {
        log::error("Cannot re-parent '{}': a destroyed object is involved", self.name());
        return;
    }
    // isChildOf counts the object itself, so this also refuses making it its own parent. A loop
    // would keep the walks up parent_ from ending.
    if (parent != nullptr && (parent->isChildOf(*this) || &parent->owner_->world() != &self.world())) {
        log::error("Cannot make '{}' a child of '{}'", self.name(), parent->owner_->name());
        return;
    }
    // All three come from the old chain of parents, so they are read before reparent cuts it.
    const Vec3 worldPosition = position();
    const float worldRotation = rotationZ();
    const Vec3 worldScale = lossyScale();
    self.world().reparent(self, parent ? parent->owner_ : nullptr);
    // Needed even when the local values stay the same: a new chain with lower stamps could
    // otherwise repeat an earlier changeStamp for a different place.
    changed();  // a new chain of parents
    if (worldPositionStays) {
        setPosition(worldPosition);
        setRotationZ(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->lossyScale() : Vec3{1.0f, 1.0f, 1.0f};
        // World scale 6 under a parent scale of 2 gives 3. Where the parent's scale is 0, the axis
        // keeps its local scale instead of dividing by zero.
        localScale_ = {ratio(worldScale.x, parentScale.x, localScale_.x),
                       ratio(worldScale.y, parentScale.y, localScale_.y),
                       ratio(worldScale.z, parentScale.z, localScale_.z)};
        changed();
    }
    // Comes last because it may run awake, onEnable or onDisable, which then see the final place.
    self.world().refreshHierarchy(self);
}

Transform* Transform::child(int32_t index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::find(std::string_view name) const {
    for (Transform* c : children_)
        if (c->owner_->name() == name) return c;
    return nullptr;
}

namespace {

template <class T>
int32_t indexIn(const std::vector<T*>& list, const T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    return it == list.end() ? -1 : static_cast<int32_t>(it - list.begin());
}

template <class T>
void moveTo(std::vector<T*>& list, T* item, int32_t index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    // The index counts positions after the item is taken out: moving A in {A, B, C} to 1 gives {B,
    // A, C}. Negative values go to the front and too large ones, such as INT32_MAX, to the end.
    const auto at = static_cast<size_t>(std::clamp<int64_t>(index, 0, static_cast<int64_t>(list.size())));
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
}

}  // namespace

int32_t Transform::siblingIndex() const {
    if (parent_ != nullptr) return indexIn(parent_->children_, this);
    return owner_->world().rootIndex(*owner_);
}

void Transform::setSiblingIndex(int32_t index) {
    if (parent_ != nullptr) {
        moveTo(parent_->children_, this, index);
        return;
    }
    World& world = owner_->world();
    // Empty slots left by removed roots would count as positions.
    world.compactRoots();
    moveTo(world.roots_, owner_, index);
    for (size_t i = 0; i < world.roots_.size(); ++i)
        world.rootSlots_[world.roots_[i]] = i;
}

}  // namespace engine
