// The first-start story intro: a comic of nine animated frames on two pages, played on the tracks of one
// skeleton figure ("frame_1" to "frame_9" on tracks 1 to 9). The player can step through it with the skip
// control; at its end the story mode's play counters rise, the game data is saved and the home scene loads.
// One intro at a time: it survives the scene load it starts and destroys itself at its end.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"

class PopupStoryIntro : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Storytelling/PopupStoryIntro";
    static constexpr const char* kSkeleton = "StoryIntro";
    // The event of a frame's animation that switches the frame's slot to the attachment its text names.
    static constexpr const char* kPictureEvent = "picture";

    // The registered intro, else a new one from the template.
    static PopupStoryIntro* getInstance();
    // The registered intro or null; never creates one.
    static PopupStoryIntro* Instance();
    static engine::GameObject* BuildTemplate();

    int32_t current_frame = 0;    // the frame now playing, from 1; 0 before the intro plays
    float m_TimeShowSkip = 2.0f;  // template value; nothing reads it
    int32_t m_AnimFrame = 9;      // frames in all
    int32_t m_NextPageFrame = 5;  // first frame of the second page
    double m_TimeStart = 0.0;     // seconds since 1970 UTC
    engine::Handle<engine::SkeletonGraphic> m_Anim;
    engine::Handle<engine::ui::Button> m_BtnSkip;

    // Plays the frames, starts the intro music, notes the start time and logs the intro's start.
    void ShowIntro();
    void PlayAnim();
    // Steps on: ends the frame now playing and carries on with the next one (or ends the intro when the
    // last frame plays or has played).
    void OnClickSkip();
    // The last frame completed: logs the time the intro took, then ends it.
    void OnCompleteAnim();
    // Counts the first story play once, saves, loads the home scene and destroys the intro.
    void OnAnimComplete();

    bool IsPlaying() const { return current_frame > 0 && !ended_; }
    static std::string FrameName(int32_t frame);

protected:
    void awake() override;
    void lateUpdate() override;

private:
    // Queues frames `from` to m_AnimFrame one after the other, from now.
    void QueueFrames(int32_t from);
    void OnFrameComplete(int32_t frame, bool endsPage);
    // Scales the pages to the screen's interface rectangle.
    static void FitPage(engine::SkeletonGraphic& figure);
    // Clears the first page's tracks and puts the figure back in its setup pose.
    void EndFirstPage();
    // The attachment a frame shows at `time` into its animation; empty before its first picture.
    std::string PictureAt(const engine::SkeletonGraphic& figure, int32_t frame, double time) const;

    bool ended_ = false;
};
