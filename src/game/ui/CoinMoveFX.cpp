// The flying icon's flight and the burst spawner.
#include "game/ui/CoinMoveFX.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiTweens.h"
#include "game/core/MyUtilsLayout.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/sound/SoundConfig.h"

// Flies currency icons from a reward to its counter. SpawnCoinBurst takes icons one at a time from
// the template's pool, sets each one's m_OriginScale and calls DoStartMove, which hides the icon
// at scale 0 and starts Flight. Flight waits, pops the icon up and tweens it through burst, pause
// and approach; OnMoveFinish then runs the finish callback and returns the icon to its pool, or
// destroys it if no pool takes it. CoinMoveFxImage only changes the picture.
void CoinMoveFX::awake() {
    if (!m_RectTransform) m_RectTransform = gameObject().getComponent<engine::ui::RectTransform>();
}

void CoinMoveFX::DoStartMove(engine::Vec2 startPos, engine::Vec2 targetPos, float delay, float value) {
    gameObject().setActive(true);
    // Scale 0 keeps the active icon invisible until Flight's delay has passed.
    transform().setLocalScale({0.0f, 0.0f, 0.0f});
    m_StartPos = startPos;
    m_TargetMove = targetPos;
    if (engine::ui::RectTransform* rect = m_RectTransform.get()) rect->setAnchoredPosition(startPos);
    m_Value = value;
    const float jitter = engine::random().cosmetic().Range(-kDelayJitter, kDelayJitter);
    // The jitter can make a short delay negative: 0 with a jitter of -0.01 is raised back to 0.
    startRoutine(Flight(std::max(0.0, static_cast<double>(delay) + static_cast<double>(jitter))));
}

void CoinMoveFX::StartMove(engine::ui::RectTransform* start, engine::ui::RectTransform* target, float delay,
                           float value) {
    if (start != nullptr) m_StartPos = MyUtils::GetLocalPosFromRectTransform(*start, false);
    if (target != nullptr) m_TargetMove = MyUtils::GetLocalPosFromRectTransform(*target, false);
    DoStartMove(m_StartPos, m_TargetMove, delay, value);
}

engine::Task<void> CoinMoveFX::Flight(double delay) {
    co_await engine::delay(delay, engine::TimeKind::Real);
    engine::ui::RectTransform* rect = m_RectTransform.get();
    // The icon's rect can be gone by the time the wait ends, so it is fetched and tested only
    // after it.
    if (rect == nullptr) co_return;
    // m_OriginScale defaults to 0, so the spawner has to set it before this point or the icon
    // stays invisible for the whole flight.
    transform().setLocalScale(m_OriginScale);
    const engine::CirclePoint spread = engine::random().cosmetic().InsideUnitCircle();
    const engine::Vec2 burst = m_StartPos + engine::Vec2{spread.x, spread.y} * kBurstRadius;
    engine::Handle<CoinMoveFX> self(this);
    // With the default m_Duration the icon arrives 0.3 + 0.25 + 0.5 = 1.05 seconds after it pops
    // up.
    engine::TweenManager::current()
        .sequence()
        .append(engine::ui::DOAnchorPos(*rect, burst, kBurstSeconds).setEase(engine::Ease::OutQuad))
        .appendCallback([] { SoundConfig::getInstance()->PlaySoundCoinCollect(); })
        .appendInterval(kPauseSeconds)
        .append(engine::ui::DOAnchorPos(*rect, m_TargetMove, m_Duration).setEase(engine::Ease::InOutQuad))
        .appendCallback([self] {
            // The handle is looked up again on arrival, so a destroyed icon is not called.
            if (CoinMoveFX* live = self.get()) live->OnMoveFinish();
        })
        .setIgnoreTimeScale()
        .setTarget(this, aliveCheck());
}

void CoinMoveFX::OnMoveFinish() {
    transform().setLocalScale({0.0f, 0.0f, 0.0f});
    if (m_OnMoveFinish) m_OnMoveFinish(0.0f);
    SoundConfig::getInstance()->PlaySoundCoinCollect();
    engine::ObjectPools* pools = engine::ObjectPools::current();
    // When a pool accepts the icon nothing else is needed; otherwise the icon is destroyed after
    // the same delay, and the handle covers its being destroyed earlier.
    if (pools != nullptr && pools->despawn(&gameObject(), kReturnSeconds)) return;
    const engine::Handle<engine::GameObject> object(&gameObject());
    engine::Scheduler::current().callDelayed(
        kReturnSeconds, engine::TimeKind::Real, [object] { engine::destroy(object.get()); },
        engine::DelayedCallOptions().ownedBy([object] { return static_cast<bool>(object); }));
}

void CoinMoveFX::EndMove() {
    if (m_OnMoveFinish) m_OnMoveFinish(0.0f);
}

namespace UI::Common {

bool CoinMoveFxImage::LoadImage(const std::string& fileName, const std::string& path) {
    const SpritePath sprite = GameUtilsLoaders::LoadImage(fileName, path);
    if (!sprite) return false;
    if (engine::ui::Image* icon = imgIcon.get()) icon->setSprite(*sprite);
    // True means that the sprite was found, even when imgIcon is empty and nothing was drawn with
    // it.
    return true;
}

void CoinMoveFxImage::LoadImage(const std::string& avatar) {
    if (engine::ui::Image* icon = imgIcon.get()) icon->setSprite(avatar);
}

}  // namespace UI::Common

namespace {

// An icon of the template: from its pool, or a fresh copy when the pool cannot give one.
CoinMoveFX* TakeIcon(const CoinMoveFX& prefab, engine::Transform* parent) {
    // Without m_Prefab there is nothing to build from, so the caller skips this icon.
    if (!prefab.m_Prefab) return nullptr;
    engine::GameObject* object = nullptr;
    if (engine::ObjectPools* pools = engine::ObjectPools::current())
        object = pools->spawn(*prefab.m_Prefab, {0.0f, 0.0f, 0.0f}, 0.0f, parent);
    if (object == nullptr) object = prefab.m_Prefab->instantiate(parent);
    if (object == nullptr) return nullptr;
    CoinMoveFX* icon = object->getComponent<CoinMoveFX>();
    // A new icon may not know its template yet; it is given the one it was built from.
    if (icon != nullptr && !icon->m_Prefab) icon->m_Prefab = prefab.m_Prefab;
    return icon;
}

}  // namespace

CoinBurst MakeCoinBurst(CoinMoveFX* prefab, int32_t number, engine::Vec3 popScale, float eachValue,
                        float lastValue, engine::Vec2 startPos, engine::Vec2 targetPos, double waitSeconds) {
    CoinBurst burst;
    burst.prefab = prefab;
    burst.number = number;
    burst.popScale = popScale;
    burst.eachValue = eachValue;
    burst.lastValue = lastValue;
    burst.startPos = startPos;
    burst.targetPos = targetPos;
    burst.waitSeconds = waitSeconds;
    return burst;
}

engine::Task<void> SpawnCoinBurst(CoinBurst burst) {
    for (int32_t i = 0; i < burst.number; ++i) {
        // The template is looked up again each round because it can be destroyed during the wait;
        // the burst then ends early.
        CoinMoveFX* prefab = burst.prefab.get();
        if (prefab == nullptr) co_return;
        engine::ui::RectTransform* layer = burst.layer ? burst.layer() : nullptr;
        engine::Transform* parent = layer != nullptr ? &layer->transform() : prefab->transform().parent();
        if (CoinMoveFX* icon = TakeIcon(*prefab, parent)) {
            engine::ui::RectTransform* rect = icon->m_RectTransform.get();
            const engine::ui::RectTransform* placed = prefab->m_RectTransform.get();
            // The template's layout is copied only when the icon lies beside it; under a layer the
            // icon keeps the layout it was built with.
            if (layer == nullptr && rect != nullptr && placed != nullptr)
                MyUtils::CloneRectTransform(*rect, *placed);
            icon->m_OriginScale = burst.scaleFor ? burst.scaleFor(layer) : burst.popScale;
            const bool last = i == burst.number - 1;
            // The per-icon delay adds to the loop's own wait: at 0.01 seconds, icon 10 is spawned
            // after about 0.1 and pops up after about 0.2, give or take the jitter.
            icon->DoStartMove(burst.startPos, burst.targetPos, static_cast<float>(i * burst.waitSeconds),
                              last ? burst.lastValue : burst.eachValue);
        }
        co_await engine::delay(burst.waitSeconds, engine::TimeKind::Real);
    }
}
