// The full-screen loading screen: shown with its bar at 0, it asks for a progress load of the scene 1.75 s
// (real time) later, follows the load on its bar (hidden above 0.95) and hides 0.5 s after the load ends.
#pragma once

#include <string>

#include "game/core/SingletonObject.h"

class ScreenLoading : public SingletonObject<ScreenLoading> {
public:
    static ScreenLoading* getInstance();

    void LoadScene(const std::string& sceneName, bool disableAds);

    bool IsShowing() const { return gameObject().activeSelf(); }
    float BarProgress() const { return bar_; }
    bool BarVisible() const { return barVisible_; }

protected:
    void awake() override;

private:
    float bar_ = 0.0f;
    bool barVisible_ = true;
};
