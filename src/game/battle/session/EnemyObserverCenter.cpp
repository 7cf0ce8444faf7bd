// The enemy event hub.
#include "game/battle/session/EnemyObserverCenter.h"

#include <algorithm>

#include "game/core/SimpleLog.h"

// Maps each event name to a list of actions and calls them with the enemy that is posted.
// AddObserver creates the entry for a name, RemoveObserver erases it once its list is empty, and
// PostNotification looks it up and leaves the calls to RaiseEvent. Posting a name without an entry
// only logs.
void EnemyObserverCenter::EnemyObserver::RaiseEvent(EnemyController* data) const {
    if (OnEventRaised.empty()) return;
    // An action removed during the round still runs in it, and one added waits for the next post.
    // The copy also keeps an action alive while it removes itself.
    const std::vector<EnemyAction> actions = OnEventRaised;
    for (const EnemyAction& action : actions)
        if (action && *action) (*action)(data);
}

EnemyObserverCenter* EnemyObserverCenter::DefaultCenter() {
    return SingletonObject::getInstance("Default Enemy Observer Center");
}

void EnemyObserverCenter::AddObserver(const std::string& name, const EnemyAction& action) {
    if (name.empty()) {
        SimpleLog::Log("Null name specified for notification in AddObserver.");
        return;
    }
    // Creates the entry even for a null action, so a later post finds the name and calls nothing.
    EnemyObserver& observer = notifications_[name];
    if (action) observer.OnEventRaised.push_back(action);
}

void EnemyObserverCenter::RemoveObserver(const std::string& name, const EnemyAction& action) {
    if (name.empty()) {
        SimpleLog::Log("Null name specified for notification in RemoveObserver.");
        return;
    }
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        SimpleLog::Log("No observers with name like this.");
        return;
    }
    std::vector<EnemyAction>& actions = entry->second.OnEventRaised;
    if (action) {
        // Searches from the back: removing A from A, B, A leaves A, B. The step by one is needed
        // because base() of a reverse iterator points just past its element.
        const auto last = std::find(actions.rbegin(), actions.rend(), action);
        if (last != actions.rend()) actions.erase(std::next(last).base());
    }
    if (actions.empty()) notifications_.erase(entry);
}

void EnemyObserverCenter::PostNotification(const std::string& name, EnemyController* data) {
    const auto entry = notifications_.find(name);
    if (entry == notifications_.end()) {
        SimpleLog::Log("No observers with name like this.");
        return;
    }
    // RaiseEvent runs from its own copy of the actions, so an action may remove this entry.
    entry->second.RaiseEvent(data);
}
