// Observer lists per event name, replaced whole on every change so that posts walk a stable snapshot.
#include "game/core/IngameNotificationCenter.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/SimpleLog.h"

namespace {

// Diagnostics that test builds write only with SHOW_LOG on.
void showLog(std::string_view line) {
    if (Constants::SHOW_LOG) SimpleLog::Log(line);
}

}  // namespace

engine::Handle<IngameNotificationCenter>& IngameNotificationCenter::defaultCenter() {
    static engine::Handle<IngameNotificationCenter> center;
    return center;
}

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    if (IngameNotificationCenter* live = defaultCenter().get()) return *live;
    engine::GameObject* object = engine::GameObject::create("Default Ingame Notification Center");
    auto* created = object->addComponent<IngameNotificationCenter>();
    // Built inside a scene or template, it wakes later and then finds itself registered.
    if (!defaultCenter()) defaultCenter() = created;
    return *created;
}

void IngameNotificationCenter::awake() {
    engine::Handle<IngameNotificationCenter>& shared = defaultCenter();
    // DefaultCenter may have registered this component before it woke. It is then no duplicate:
    // both branches are skipped and it is kept across loads.
    if (!shared) {
        shared = this;
    } else if (shared.get() != this) {
        // Takes down the whole object, not just this component; the return keeps the duplicate
        // from being marked to survive scene loads.
        engine::destroy(&gameObject());
        return;
    }
    engine::dontDestroyOnLoad(&gameObject());
}

IngameNotificationCenter::Observer IngameNotificationCenter::AddObserver(std::string_view name,
                                                                         Callback action) {
    Observer observer;
    // An empty action stays the null Observer, which append never lists, so PostNotification can
    // dereference each callback without a check.
    if (action) observer = Observer(std::make_shared<const Callback>(std::move(action)));
    append(name, observer);
    // Under an empty name append stored nothing, so the caller gets the null Observer rather than
    // an identity that is listed nowhere.
    return name.empty() ? Observer() : observer;
}

void IngameNotificationCenter::AddObserver(std::string_view name, const Observer& observer) {
    append(name, observer);
}

void IngameNotificationCenter::append(std::string_view name, const Observer& observer) {
    if (name.empty()) {
        showLog("Null name specified for notification in AddObserver.");
        return;
    }
    auto entry = notifications_.find(name);
    if (entry == notifications_.end())
        entry =
            notifications_.emplace(std::string(name), std::make_shared<const std::vector<Observer>>()).first;
    // Must follow the creation of the entry: a null Observer leaves an empty list behind, so
    // HasEntry is true while ObserverCount is 0.
    if (!observer) return;
    // Works on a copy because a running post may still be walking the old list; growing that one
    // could invalidate its iterators.
    auto list = std::make_shared<std::vector<Observer>>(*entry->second);
    list->push_back(observer);
    entry->second = std::move(list);
}

void IngameNotificationCenter::RemoveObserver(std::string_view name, const Observer& observer) {
    if (name.empty()) {
        showLog("Null name specified for notification in RemoveObserver.");
        return;
    }
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        showLog("No observers with name like this.");
        return;
    }
    const std::vector<Observer>& current = *entry->second;
    const auto last = std::find(current.rbegin(), current.rend(), observer);
    if (observer && last != current.rend()) {
        auto list = std::make_shared<std::vector<Observer>>(current);
        // Turns the reverse position into a forward index. Removing A from [A, B, A] finds it at
        // rbegin, so 3 - 0 - 1 = 2 and [A, B] remains. This has to come before the assignment
        // below, which may free the list that `current` and `last` refer to.
        list->erase(list->begin() + (current.rend() - last - 1));
        entry->second = std::move(list);
    }
    // Runs even when nothing was removed, so an entry that was created empty goes on the first
    // RemoveObserver call under its name, whatever observer is passed.
    if (entry->second->empty()) notifications_.erase(entry);
}

void IngameNotificationCenter::PostNotification(std::string_view name, const Values* data) {
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        showLog("No observers with name like this.");
        return;
    }
    // Holds its own share of the list: a callback may replace or erase this entry, after which
    // `entry` must not be used. The list's Observers also keep their callbacks alive, so one can
    // remove itself while it runs.
    const List snapshot = entry->second;
    for (const Observer& observer : *snapshot)
        (*observer.callback_)(data);
}

bool IngameNotificationCenter::HasEntry(std::string_view name) const {
    return notifications_.find(name) != notifications_.end();
}

size_t IngameNotificationCenter::ObserverCount(std::string_view name) const {
    const auto entry = notifications_.find(name);
    return entry == notifications_.end() ? 0 : entry->second->size();
}
