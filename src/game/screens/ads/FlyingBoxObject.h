// The flying box on the battle screen: it flies in from the right in a second of real time, drifts back and
// forth in game time until tapped or sent away, and flies off to the left. A tap opens its popup 0.2 s of
// real time later and sends the box away. One box, kept across scenes.
#pragma once

#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/ads/FlyingBoxUtils.h"
#include "game/core/SingletonObject.h"

enum class FlyingBoxState : int32_t { Appear = 0, Idle = 1, Disappear = 2 };

class FlyingBoxObject : public SingletonObject<FlyingBoxObject> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/InGame/FlyingBoxObject";
    // The height of its flight: over the fight, above the hero (interface units from the screen's centre).
    static constexpr float kY = 150.0f;

    // The live box; otherwise one from the template, named "FlyingBoxOject" (an empty one without it).
    static FlyingBoxObject* getInstance();
    // The live box or null; never makes one.
    static FlyingBoxObject* Instance() { return instance().get(); }
    // The template: a screen canvas under the popups holding the box's picture, which takes the tap.
    static engine::GameObject* BuildTemplate();

    std::map<FlyingBoxType, std::string> flybox_skin_name{
        {FlyingBoxType::Ruby, "Ruby"}, {FlyingBoxType::Gold, "Gold"}, {FlyingBoxType::Cooldown, "CoolDown"}};
    float flyLoopDuration = 10.0f;
    engine::Handle<engine::ui::Image> flyingBoxSkeleton;  // the box's picture, one per skin
    FlyingBoxType type = FlyingBoxType::Ruby;
    FlyingBoxState state = FlyingBoxState::Disappear;
    bool isClicked = false;

    // From Disappear only: the kind's skin, then the flight in.
    void Show(FlyingBoxType kind);
    void SetSkin(FlyingBoxType kind);
    void SetState(FlyingBoxState next);
    void Appear();
    void Idle();
    void FlyAway();
    void Hide();
    void HideFlyingBox();
    bool IsShowing() const { return state != FlyingBoxState::Disappear; }
    void OnClickOpenFlyingBox();
    // The box's x on the screen, in interface units from the centre.
    float PositionX() const;

protected:
    void awake() override;
    void onDisable() override;
    void onDestroy() override;

private:
    engine::GameObject* box() const;
    void move(float from, float to, float seconds, bool realTime);
    void stopMoving();

    engine::TweenHandle animMove;
    bool skinSet_ = false;
};
