// Fills a container with one item object per entry and reuses them by position: item i shows entry i, items
// beyond the count are deactivated (kept for the next fill), missing ones are made by the factory. With a
// stagger, item i appears and is bound i x stagger seconds after the fill (a list arriving entry by entry).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Scheduler.h"

namespace engine::ui {

class ListBinder {
public:
    // Makes a new item under `parent` (the factory sets the parent or the binder does).
    using Factory = std::function<GameObject*(Transform& parent)>;
    using Bind = std::function<void(GameObject& item, int32_t index)>;

    ListBinder(GameObject& container, Factory factory);
    ~ListBinder();
    ListBinder(const ListBinder&) = delete;
    ListBinder& operator=(const ListBinder&) = delete;

    // Shows `count` items bound by `bind`. A later fill cancels the staggered steps of an earlier one.
    void fill(int32_t count, const Bind& bind, double staggerSeconds = 0.0, TimeKind kind = TimeKind::Real);
    // Deactivates every item.
    void clear();

    int32_t count() const { return count_; }
    // The item at a position (made so far), or null.
    GameObject* item(int32_t index) const;
    // Items made so far, shown or not.
    int32_t made() const { return static_cast<int32_t>(items_.size()); }

private:
    // Staggered steps check the fill they belong to is still the latest (and the binder still lives).
    void cancelPending() { ++*generation_; }

    Handle<GameObject> container_;
    Factory factory_;
    std::vector<Handle<GameObject>> items_;
    std::shared_ptr<uint64_t> generation_ = std::make_shared<uint64_t>(0);
    int32_t count_ = 0;
};

}  // namespace engine::ui
