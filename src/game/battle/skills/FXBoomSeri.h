// A staggered series of explosion animations spread over a time, then one final explosion, each shaking the
// camera. Nothing in the battle starts it; whatever carries it calls DoBoom.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"

class FXBoomSeri : public engine::Component {
public:
    static constexpr int32_t kSortingOrder = 153;
    // Each explosion of the series starts up to this much early or late (from the cosmetic stream).
    static constexpr float kJitter = 0.2f;
    static constexpr const char* kLastBoomCall = "DoLastBoom";

    std::vector<engine::Handle<engine::SkeletonAnimation>> m_ListBoomFX;
    engine::Handle<engine::GameObject> m_BoomFXParent;
    engine::Handle<engine::SkeletonAnimation> m_LastBoomFX;
    float m_TotalTime = 2;
    float m_DelayLastBoom = 2;
    bool NEED_SHAKE_CAM = true;

    void DoBoom();
    // Cancels every pending scheduled final explosion, then plays it (when there is one).
    void DoLastBoom();

protected:
    void start() override;

private:
    engine::Task<void> IBoom(engine::Handle<engine::SkeletonAnimation> boom, double wait);
    void Play(engine::SkeletonAnimation& boom);
};
