// The explosion series.
#include "game/battle/skills/FXBoomSeri.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "game/battle/session/InGameManager.h"

void FXBoomSeri::start() {
    if (engine::GameObject* parent = m_BoomFXParent.get()) parent->setActive(false);
    if (engine::SkeletonAnimation* last = m_LastBoomFX.get()) last->gameObject().setActive(false);
}

void FXBoomSeri::DoBoom() {
    callDelayed(
        m_DelayLastBoom, engine::TimeKind::Game, [this] { DoLastBoom(); }, kLastBoomCall);
    if (engine::GameObject* parent = m_BoomFXParent.get()) parent->setActive(true);
    const auto count = static_cast<float>(m_ListBoomFX.size());
    for (size_t i = 0; i < m_ListBoomFX.size(); ++i) {
        engine::SkeletonAnimation* boom = m_ListBoomFX[i].get();
        if (boom == nullptr) continue;
        boom->gameObject().setActive(false);
        boom->setSortingOrder(kSortingOrder);
        const float jitter = engine::random().cosmetic().Range(-kJitter, kJitter);
        const double wait = static_cast<double>(m_TotalTime / count * static_cast<float>(i) + jitter);
        startRoutine(IBoom(m_ListBoomFX[i], wait));
    }
}

engine::Task<void> FXBoomSeri::IBoom(engine::Handle<engine::SkeletonAnimation> boom, double wait) {
    // A wait below 0 ends at the next frame, as a wait of 0 does.
    const double seconds = std::max(0.0, wait);
    co_await engine::delay(seconds, engine::TimeKind::Game);
    if (engine::SkeletonAnimation* live = boom.get()) Play(*live);
}

void FXBoomSeri::DoLastBoom() {
    cancelDelayed(kLastBoomCall);
    engine::SkeletonAnimation* last = m_LastBoomFX.get();
    if (last == nullptr) return;
    last->setSortingOrder(kSortingOrder);
    Play(*last);
}

void FXBoomSeri::Play(engine::SkeletonAnimation& boom) {
    boom.gameObject().setActive(true);
    boom.state().clearTracks();
    if (!boom.startingAnimation().empty()) boom.state().setAnimation(0, boom.startingAnimation(), false);
    if (NEED_SHAKE_CAM) InGameManager::ShakeCam(0.35f, 8, 9, false);
}
