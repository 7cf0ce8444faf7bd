// A component for tests that writes "label:step" to a shared journal for every step it receives, and can
// run an action inside any step.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class StepRecorder : public Component {
public:
    StepRecorder(Journal& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    // Runs `action` each time `step` runs (after the journal line).
    void on(const std::string& step, std::function<void()> action) { actions_[step] = std::move(action); }

    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override { note("fixedUpdate"); }
    void update() override { note("update"); }
    void lateUpdate() override { note("lateUpdate"); }
    void endOfFrame() override { note("endOfFrame"); }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }
    void onApplicationFocus(bool hasFocus) override { note(hasFocus ? "focus" : "blur"); }
    void onApplicationPause(bool paused) override { note(paused ? "pause" : "resume"); }
    void onApplicationQuit() override { note("quit"); }

private:
    void note(const std::string& step) {
        journal_.push_back(label_ + ":" + step);
        auto it = actions_.find(step);
        if (it == actions_.end() || !it->second) return;
        auto action = it->second;  // a copy: the action may replace itself
        action();
    }

    Journal& journal_;
    std::string label_;
    std::map<std::string, std::function<void()>> actions_;
};

// Everything written so far; the journal starts empty again.
inline Journal take(Journal& journal) {
    Journal taken;
    taken.swap(journal);
    return taken;
}

}  // namespace engine::testing
