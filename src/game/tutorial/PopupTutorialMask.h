// The tutorial mask as far as the home screen, the hand and the fight read it: whether a tutorial step is on
// screen. The mask popup itself is not built yet; nothing sets the flag but the tutorial steps to come.
#pragma once

class PopupTutorialMask {
public:
    // A tutorial step shows; the home screen's deferred checks, the hand and overlays hold back meanwhile.
    static inline bool m_IsShowing = false;
};
