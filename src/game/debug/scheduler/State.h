// The three callbacks of one state of a character. Nothing runs them by itself: a host that drives
// characters by states calls them.
#pragma once

#include <functional>
#include <utility>

namespace ActionSystem {

using StateCallback = std::function<void()>;

class State {
public:
    State(StateCallback start_, StateCallback update_, StateCallback timedEvent_)
        : start(std::move(start_)), update(std::move(update_)), timedEvent(std::move(timedEvent_)) {}

    // Each runs its callback and nothing else; an absent callback does nothing.
    void Start() const { run(start); }
    void Update() const { run(update); }
    void TimedEvent() const { run(timedEvent); }

    StateCallback start;
    StateCallback update;
    StateCallback timedEvent;

private:
    static void run(const StateCallback& callback) {
        if (callback) callback();
    }
};

}  // namespace ActionSystem
