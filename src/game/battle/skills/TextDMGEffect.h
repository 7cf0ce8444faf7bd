// The floating damage number: rises from a character and fades in real time, shows hits, heals and short
// messages, and goes back to its pool 3 s of game time after each show. Spawn is the single entry point
// of the enemies and the hero; nothing is spawned while the damage-text setting is off.
#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/render/Color.h"
#include "engine/resources/Template.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
class Resources;
namespace ui {
class Canvas;
}
}  // namespace engine

class TextDMGEffect : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Common/TextDMGEffect";
    static constexpr const char* kDataPath = "templates/ui/TextDMG.json";
    // Seconds of game time from a show to the return to the pool.
    static constexpr double kLiveSeconds = 3.0;

    engine::Handle<engine::ui::Text> m_LbDam;
    // The critical-hit badge behind the number.
    engine::Handle<engine::ui::Image> m_CritImg;
    // The label's current colour, kept opaque.
    engine::Color m_ColorText = engine::Color::white();
    engine::Color m_ColorDam = engine::Color::white();
    engine::Color m_ColorCrit = engine::Color::white();
    engine::Color m_ColorSkill = engine::Color::white();
    engine::Color m_ColorBuff = engine::Color::green();
    engine::Color m_ColorHero = engine::Color::white();
    float m_Scale = 1;
    // How far a text rises, in world units.
    static inline float m_MoveDistance = 0.25f;
    float scaleNormal = 1;
    float scaleCrit = 1.25f;
    // Not read.
    float m_TimeLiveReduce = 0;
    engine::Vec3 target_move{};
    engine::TweenHandle textSeq;

    // Registers the template (a world-space canvas with the badge and the outlined label; colours, font
    // size and badge size from the template data).
    static void RegisterTemplate(engine::Resources& resources);

    // Damage as a negative value, healing as a positive one. None while the setting is off, for 0 and
    // without the cached template.
    static TextDMGEffect* Spawn(engine::Vec3 pos, double dam, bool isCrit, bool is_hero, bool isSkill);
    static TextDMGEffect* Spawn(const std::optional<engine::Template>& prefab, engine::Vec3 pos, double dam,
                                bool isCrit, bool is_hero, bool isSkill);
    // None for a missing or empty message.
    static TextDMGEffect* Spawn(engine::Vec3 pos, const std::optional<std::string>& msg, bool isCrit,
                                bool is_hero, bool isSkill);
    static TextDMGEffect* Spawn(const std::optional<engine::Template>& prefab, engine::Vec3 pos,
                                const std::optional<std::string>& msg, bool isCrit, bool is_hero,
                                bool isSkill);

    void Show(double dam, bool isCrit, bool is_hero, bool isSkill);
    void Show(const std::string& msg, bool isCrit, bool is_hero, bool isSkill);
    void DoMove();
    // Starts the wait back to the pool.
    void Hide();
    void ResetData();

    // The text of a value: "F0" under 10 000, the short number display from there.
    static std::string FormatValue(double dam);

protected:
    void onDestroy() override;

private:
    static TextDMGEffect* spawnAt(const std::optional<engine::Template>& prefab, engine::Vec3 pos);
    void prepare(bool isCrit);
    // Turns the canvas back on after a fade turned it off.
    void drawAgain();
    void applyColor(engine::Color color);
    float scaleFor(bool isCrit, bool isSkill) const;

    // The pending wait back to the pool, cancelled by id: a text never has more than one.
    engine::DelayedCallId despawnCall_;
    // The canvas on this object, found once: components stay on their object for its whole life.
    engine::ui::Canvas* canvas_ = nullptr;
};
