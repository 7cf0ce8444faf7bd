// The hand-pointer tutorial popup, as far as the popup base needs it: whether it shows, and its Hide.
#pragma once

#include "game/ui/SingletonPopup.h"

class PopupHandTutorial : public SingletonPopup<PopupHandTutorial> {
public:
    void Show() override {
        isShowing = true;
        SingletonPopup::Show();
    }
    void Hide() override {
        isShowing = false;
        SingletonPopup::Hide();
    }

    bool isShowing = false;
};
