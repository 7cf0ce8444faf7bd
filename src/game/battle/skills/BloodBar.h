// The health bar over an enemy, over the hero and as the boss bar: a main fill that jumps to the new
// fraction, a trailing fill that catches up in about 0.2 s of real time, an optional abbreviated HP text and
// the team colour. Hidden by scale, so its routines keep running while it is hidden.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/DamModel.h"

class BloodBar : public engine::Component {
public:
    static constexpr const char* kDataPath = "templates/ui/BloodBar.json";

    engine::Color COLOR_TEAM_A{49.0f / 255.0f, 1.0f, 0.0f, 1.0f};
    engine::Color COLOR_TEAM_B{1.0f, 37.0f / 255.0f, 0.0f, 1.0f};
    engine::Handle<engine::ui::Image> m_ImgMainProgress;
    engine::Handle<engine::ui::Image> m_ImgSubProgress;
    engine::Handle<engine::ui::Slider> m_SliderMain;
    engine::Handle<engine::ui::Slider> m_SliderSub;
    engine::Handle<engine::ui::Text> txtHp;
    float m_Value = 1;
    bool m_HideWhenNoValue = true;
    engine::Vec3 m_FirstScale{1.0f, 1.0f, 1.0f};
    // The trailing fill follows decreases (true) or increases (false).
    bool m_IsDecrease = true;
    bool m_ShowHp = false;

    // A bar on a world-space canvas under `parent` at `localPosition`, its size, colours and text from the
    // template data; the main fill starts in the Team_B colour.
    static BloodBar* Create(engine::GameObject* parent, engine::Vec3 localPosition);

    // Stores min(value, 1) (NaN as 0; negative fractions are kept). With `subFX` the trailing fill
    // catches up, otherwise it jumps there and every running catch-up stops. At 0 or less the bar hides
    // 0.1 s of game time later when hide-when-empty is set.
    void SetValue(double value, bool subFX);
    void SetColor(PlayTeam team);
    void SetShowHp(bool isShow);
    void SetHpValue(double value);
    // Cancels a pending hide and restores the shown scale.
    void Show();
    void Hide();
    void UpdateSubPrg();

protected:
    void awake() override;

private:
    // Each decrease with the effect starts a catch-up leg that moves the trailing fill by its own step
    // per frame until it is no longer behind. One routine carries every leg in the order and on the
    // frames separate routines would run them.
    struct CatchUpLeg {
        float step;
        bool fresh;  // started after the frame began: first moves a frame later
    };
    struct CatchUpLegs {
        std::vector<CatchUpLeg> legs;
        std::vector<CatchUpLeg> waiting;  // scratch for the fresh legs of one frame
        int64_t frame = 0;                // frame in which the routine last waited
        bool running = false;
    };
    std::shared_ptr<CatchUpLegs> m_CatchUp;
    // Hides scheduled and not yet run; calls dropped with a past life leave it high, costing one search.
    int m_PendingHides = 0;

    void StartCatchUp();
    engine::Task<void> CatchUp(std::shared_ptr<CatchUpLegs> legs);
    // The step of a leg starting now, after its first move.
    float FirstCatchUpMove();
    float catchUpStep() const;
    void moveSub(float step);
    float subFill() const;
    void setSub(float fill);
    bool behind(float fill) const { return m_IsDecrease ? m_Value < fill : m_Value > fill; }
};
