// The busy overlay shown while the game waits (a scene load, a server call): one object kept across scene
// loads carrying the message; its visible part appears 0.5 s after a show, and it hides 0.2 s after a hide.
#pragma once

#include <string>

#include "game/core/SingletonObject.h"

class PopupLoading : public SingletonObject<PopupLoading> {
public:
    static PopupLoading* getInstance();

    static void ShowWithMsg(const std::string& msg);
    static void HidePopup();

    bool IsShowing() const { return gameObject().activeSelf(); }
    // The overlay's visible part (past its 0.5 s wait).
    bool IsVisible() const { return visible_; }
    const std::string& Message() const { return message_; }

protected:
    void awake() override;

private:
    std::string message_;
    bool visible_ = false;
};
