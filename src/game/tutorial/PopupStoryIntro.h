// The first-run story intro. Until the story is drawn, a short captioned screen: when it ends it counts the
// first story play (world 1), saves and opens the home scene.
#pragma once

#include "engine/core/Component.h"

class PopupStoryIntro : public engine::Component {
public:
    static constexpr double kShowSeconds = 3.0;

    // The live intro; otherwise a new one on its own canvas in the current scene.
    static PopupStoryIntro* getInstance();

    // Shows and plays the intro (event "tut_show_intro", the intro music, screen log "StoryIntro"); it ends
    // after kShowSeconds of real time. A second call while it plays does nothing.
    void ShowIntro();
    // What the end does: the story play counters, a save, the home scene.
    void OnIntroEnd();
    bool IsPlaying() const { return playing_; }

private:
    bool playing_ = false;
    bool ended_ = false;
};
