// Observer lists per event name, replaced whole on every change so that posts walk a stable snapshot.
#include "game/core/IngameNotificationCenter.h"

#include <algorithm>

#include "game/core/CoreLog.h"

IngameNotificationCenter& IngameNotificationCenter::DefaultCenter() {
    static IngameNotificationCenter center;
    return center;
}

IngameNotificationCenter::Observer IngameNotificationCenter::AddObserver(std::string_view name,
                                                                         Callback action) {
    Observer observer;
    if (action) observer = Observer(std::make_shared<const Callback>(std::move(action)));
    append(name, observer);
    return name.empty() ? Observer() : observer;
}

void IngameNotificationCenter::AddObserver(std::string_view name, const Observer& observer) {
    append(name, observer);
}

void IngameNotificationCenter::append(std::string_view name, const Observer& observer) {
    if (name.empty()) {
        CoreLog::ShowLog("Null name specified for notification in AddObserver.");
        return;
    }
    auto entry = notifications_.find(name);
    if (entry == notifications_.end())
        entry =
            notifications_.emplace(std::string(name), std::make_shared<const std::vector<Observer>>()).first;
    if (!observer) return;
    auto list = std::make_shared<std::vector<Observer>>(*entry->second);
    list->push_back(observer);
    entry->second = std::move(list);
}

void IngameNotificationCenter::RemoveObserver(std::string_view name, const Observer& observer) {
    if (name.empty()) {
        CoreLog::ShowLog("Null name specified for notification in RemoveObserver.");
        return;
    }
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        CoreLog::ShowLog("No observers with name like this.");
        return;
    }
    const std::vector<Observer>& current = *entry->second;
    const auto last = std::find(current.rbegin(), current.rend(), observer);
    if (observer && last != current.rend()) {
        auto list = std::make_shared<std::vector<Observer>>(current);
        list->erase(list->begin() + (current.rend() - last - 1));
        entry->second = std::move(list);
    }
    if (entry->second->empty()) notifications_.erase(entry);
}

void IngameNotificationCenter::PostNotification(std::string_view name, const Values* data) {
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        CoreLog::ShowLog("No observers with name like this.");
        return;
    }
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
