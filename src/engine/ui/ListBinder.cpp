// Reusing list items by position.
#include "engine/ui/ListBinder.h"

#include <memory>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"

namespace engine::ui {

// Works in two passes: the first gets a live item for each entry, the second orders, activates and
// binds them, at once or through the scheduler. Staggered steps carry the generation number of
// their fill, and fill, clear and the destructor all raise that number, so a step left from an
// earlier fill finds a mismatch and does nothing.
ListBinder::ListBinder(GameObject& container, Factory factory)
    : container_(&container), factory_(std::move(factory)) {}

ListBinder::~ListBinder() {
    cancelPending();
}

GameObject* ListBinder::item(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(items_.size())) return nullptr;
    return items_[static_cast<size_t>(index)].get();
}

void ListBinder::clear() {
    cancelPending();
    // The items stay in items_, so the next fill reuses them instead of calling the factory.
    for (const Handle<GameObject>& h : items_)
        if (GameObject* item = h.get()) item->setActive(false);
    count_ = 0;
}

void ListBinder::fill(int32_t count, const Bind& bind, double staggerSeconds, TimeKind kind) {
    cancelPending();
    GameObject* container = container_.get();
    if (container == nullptr) return;
    count_ = std::max(count, 0);
    // Items destroyed by someone else are made again.
    for (int32_t i = 0; i < count_; ++i) {
        if (i < static_cast<int32_t>(items_.size()) && items_[static_cast<size_t>(i)]) continue;
        GameObject* made = factory_ ? factory_(container->transform()) : nullptr;
        if (made == nullptr) {
            log::error("List '{}': the item factory made nothing for entry {}", container->name(), i);
            // Entries before the failure are still shown: if index 3 of 5 gets no item, the count
            // becomes 3 and items 0 to 2 are bound.
            count_ = i;
            break;
        }
        if (made->transform().parent() != &container->transform())
            made->transform().setParent(&container->transform(), false);
        if (i < static_cast<int32_t>(items_.size()))
            items_[static_cast<size_t>(i)] = made;
        else
            items_.emplace_back(made);
    }
    for (size_t i = static_cast<size_t>(count_); i < items_.size(); ++i)
        if (GameObject* extra = items_[i].get()) extra->setActive(false);

    const bool staggered = staggerSeconds > 0.0;
    // Delayed steps outlive this call, so they share one copy of the binding instead of referring
    // to the caller's.
    auto shared = std::make_shared<Bind>(bind);
    for (int32_t i = 0; i < count_; ++i) {
        GameObject* item = items_[static_cast<size_t>(i)].get();
        // Keep the items in entry order, whatever was added to the container meanwhile.
        item->transform().setSiblingIndex(i);
        if (!staggered || i == 0) {
            item->setActive(true);
            (*shared)(*item, i);
            continue;
        }
        item->setActive(false);
        Handle<GameObject> handle(item);
        // With a stagger of 0.1, item 3 appears after 0.3 seconds. The step co-owns the counter,
        // so its check works even after the binder is destroyed.
        Scheduler::current().callDelayed(
            staggerSeconds * static_cast<double>(i), kind,
            [state = generation_, generation = *generation_, handle, shared, i] {
                GameObject* target = handle.get();
                if (target == nullptr || *state != generation) return;
                target->setActive(true);
                (*shared)(*target, i);
            },
            DelayedCallOptions().ownedBy([handle] { return static_cast<bool>(handle); }));
    }
}

}  // namespace engine::ui
