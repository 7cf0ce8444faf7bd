// Plays one skeletal animation on the world and interface figures that are present, at every enable.
#pragma once

#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AutoAnimSpine : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> m_SkeletonAnim;
    engine::Handle<engine::SkeletonGraphic> m_SkeletonGraphic;
    std::string animName;
    bool loopAnim = false;

protected:
    void onEnable() override;
};
