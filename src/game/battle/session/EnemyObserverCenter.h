// Enemy events by name: posters name an event and pass the enemy concerned, and every action registered
// under that name runs with that enemy. Main thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/SingletonObject.h"

class EnemyController;

// An action registered with the centre. Copies name the same action, so a holder removes what it added.
using EnemyAction = std::shared_ptr<const std::function<void(EnemyController*)>>;
inline EnemyAction MakeEnemyAction(std::function<void(EnemyController*)> action) {
    return std::make_shared<const std::function<void(EnemyController*)>>(std::move(action));
}

class EnemyObserverCenter : public SingletonObject<EnemyObserverCenter> {
public:
    // The actions of one event name, in the order they were added; one added twice runs twice.
    class EnemyObserver {
    public:
        std::vector<EnemyAction> OnEventRaised;
        // Runs the actions held when the call began, so an action may add or remove actions.
        void RaiseEvent(EnemyController* data) const;
    };

    // The live default centre; otherwise a new object "Default Enemy Observer Center" carrying one.
    static EnemyObserverCenter* DefaultCenter();

    void AddObserver(const std::string& name, const EnemyAction& action);
    // Removes the last occurrence of the action; the entry goes when it holds no action any more.
    void RemoveObserver(const std::string& name, const EnemyAction& action);
    void PostNotification(const std::string& name, EnemyController* data);

    const std::map<std::string, EnemyObserver>& notifications() const { return notifications_; }

private:
    std::map<std::string, EnemyObserver> notifications_;
};
