// A free floating text on its own canvas: shown with a colour, a scale and a display time, it pops, shrinks,
// fades while rising (rise time from the cosmetic random stream) and goes back to its pool. No fight code
// shows one yet.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

class TextEffect : public engine::Component {
public:
    static constexpr double kLiveSeconds = 3.0;

    engine::Handle<engine::ui::Text> m_LbDam;
    engine::Color m_ColorText = engine::Color::white();
    engine::Color m_ColorDam = engine::Color::white();
    engine::Color m_ColorCrit = engine::Color::white();
    engine::Color m_ColorSkill = engine::Color::white();
    engine::Color m_ColorBuff = engine::Color::green();
    engine::Handle<engine::ui::Canvas> m_Canvas;
    float m_Scale = 1;

    // An object tree for the text: a world-space canvas with an outlined label (template data of the damage
    // numbers).
    static engine::GameObject* Build();

    // The text is placed at `pos`; an absent text shows empty.
    void Show(const std::optional<std::string>& text, engine::Vec3 pos, engine::Color textColor, float scale,
              float timeLive);
    // Back to the pool after 3 s of game time.
    void Hide();

    // The last show's sequence.
    engine::TweenHandle sequence() const { return seq_; }

protected:
    void onDestroy() override { seq_.kill(); }

private:
    engine::TweenHandle seq_;
};
