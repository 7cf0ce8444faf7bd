// The presentation of a newly unlocked feature: the "Unlock_Feature" animation over the greyed icon, then
// the title, the feature's name and the tap-to-continue line. A tap then flies the icon to the feature's
// home button (when it has one); a tap after that, or the back key, closes the popup.
#pragma once

#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameFeature.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/SingletonPopup.h"

class PopupUnlockNewFeature : public SingletonPopup<PopupUnlockNewFeature> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Tutorial/PopupUnlockNewFeature";
    static constexpr const char* kSkeleton = "PopupUnlockNewFeature";
    static constexpr const char* kUnlockAnimation = "Unlock_Feature";
    // Seconds of the icon's flight to its home button.
    static constexpr float kMoveSeconds = 1.0f;

    static PopupUnlockNewFeature* getInstance();
    static engine::GameObject* BuildTemplate();

    GameFeature m_GameFeature = GameFeature::StoryMode;
    engine::Handle<engine::GameObject> m_LbTapToContinue;
    engine::Handle<engine::GameObject> m_Title;
    engine::Handle<engine::ui::Text> m_LbFeatureName;
    engine::Handle<engine::SkeletonGraphic> m_AnimUnlock;
    engine::Handle<engine::ui::Image> m_ImgIconFeature;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    // Shows the feature: its name and icon (greyed), the title, name and tap line hidden while the
    // animation plays once; OnUnlockFinish follows its end.
    void Show(GameFeature feature);
    using SingletonPopup::Show;
    void UpdateUI();
    void OnUnlockFinish(engine::TrackEntry trackEntry);
    // Hides the texts and flies the icon to the feature's home button, sized as the button, in 1 s; stops
    // without a home screen or for a feature without a button there.
    void MoveIconFeature();
    void OnIconFeatureMoveFinish() {}
    // Deactivates and destroys the popup.
    void Hide() override;
    // The full-screen tap: the flight after the animation, the close after that.
    void OnClickTap();

    bool IsUnlockFinished() const { return unlockFinished_; }

private:
    bool unlockFinished_ = false;
    bool moved_ = false;
};
