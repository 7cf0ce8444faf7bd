// One flying currency icon: it pops up where a reward shows, bursts to a random point nearby, pauses and
// flies to where that currency is counted, with a coin sound at the burst and on arrival, then goes back
// to its pool. Everything runs in real time, so a paused or slowed game does not slow it. The burst of a
// whole amount (several icons, one after another) is spawned by SpawnCoinBurst.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/resources/Template.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class CoinMoveFX : public engine::Component {
public:
    engine::Handle<engine::ui::RectTransform> m_RectTransform;   // its own when not set
    engine::Handle<engine::ui::RectTransform> m_StartTransform;  // read by StartMove only
    engine::Handle<engine::ui::RectTransform> m_TargetTranform;  // read by StartMove only
    engine::Vec2 m_StartPos;                                     // anchored coordinates of the icon's parent
    engine::Vec2 m_TargetMove;                                   // likewise
    engine::Vec3 m_OriginScale{0.0f, 0.0f, 0.0f};                // the scale it pops to
    float m_Duration = 0.5f;                                     // seconds of the final flight
    float m_Value = 0.0f;                                        // the amount it stands for
    std::function<void(float)> m_OnMoveFinish;
    // The template instances are built from: the pool an icon comes from and goes back to.
    std::optional<engine::Template> m_Prefab;

    static constexpr float kBurstRadius = 100.0f;
    static constexpr float kBurstSeconds = 0.3f;
    static constexpr float kPauseSeconds = 0.25f;
    static constexpr float kDelayJitter = 0.015f;
    static constexpr double kReturnSeconds = 1.0;

    // Shows the icon at scale 0 at `startPos` and starts its flight to `targetPos` after `delay` seconds
    // (give or take kDelayJitter).
    void DoStartMove(engine::Vec2 startPos, engine::Vec2 targetPos, float delay, float value);
    // The same between the centres of two areas; a missing area keeps the point used last.
    void StartMove(engine::ui::RectTransform* start, engine::ui::RectTransform* target, float delay,
                   float value);
    // The arrival: hidden, the finish callback and the coin sound, back to the pool a second later.
    void OnMoveFinish();
    void EndMove();

protected:
    void awake() override;

private:
    engine::Task<void> Flight(double delay);
};

namespace UI::Common {

// A flying icon whose picture is loaded by name.
class CoinMoveFxImage : public engine::Component {
public:
    engine::Handle<engine::ui::Image> imgIcon;
    engine::Handle<CoinMoveFX> coinMoveFX;

    // The sprite stored at `path`; false (the picture unchanged) when there is none.
    bool LoadImage(const std::string& fileName, const std::string& path);
    void LoadImage(const std::string& avatar);
};

}  // namespace UI::Common

// One burst: `number` icons of one template flying from `startPos` to `targetPos`, each standing for
// `eachValue` and the last for `lastValue`.
struct CoinBurst {
    engine::Handle<CoinMoveFX> prefab;  // the placed template: its parent and layout outside a battle
    int32_t number = 0;
    engine::Vec3 popScale{1.0f, 1.0f, 1.0f};
    float eachValue = 0.0f;
    float lastValue = 0.0f;
    engine::Vec2 startPos;
    engine::Vec2 targetPos;
    double waitSeconds = 0.01;  // real time between icons; icon i also waits i times this before it pops
    // Where the icons go: null puts each beside the template with the template's layout.
    std::function<engine::ui::RectTransform*()> layer;
    // Each icon's pop scale from the layer the icon went under; popScale when not set.
    std::function<engine::Vec3(engine::ui::RectTransform* layer)> scaleFor;
};

// A burst of icons laid beside the template, each at `popScale`.
CoinBurst MakeCoinBurst(CoinMoveFX* prefab, int32_t number, engine::Vec3 popScale, float eachValue,
                        float lastValue, engine::Vec2 startPos, engine::Vec2 targetPos, double waitSeconds);

// The spawn sequence of a burst, run as a routine of the spawning component. The template itself is never
// changed: each icon takes its place and scale on its own.
engine::Task<void> SpawnCoinBurst(CoinBurst burst);
