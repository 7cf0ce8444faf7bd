// Free floating texts.
#include "game/battle/skills/TextEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/random/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/skills/BattleUiData.h"
#include "game/battle/skills/TextDMGEffect.h"

namespace {

// Builds and plays a floating text that needs no fight data. Build makes the canvas and label from
// the same data file as the damage numbers, and Show sets text, colour and place and then runs one
// tween sequence in real time. The sequence's last step calls Hide, which starts the game-time
// wait for the pool. Show can be called again on a running text, because it stops the earlier
// tweens first.
constexpr int32_t kSortingOrder = 151;
constexpr float kPopSeconds = 0.15f;
constexpr float kShrinkSeconds = 0.75f;
constexpr float kTextFadeSeconds = 0.5f;
constexpr float kRise = 2.5f;

}  // namespace

engine::GameObject* TextEffect::Build() {
    const BattleUiData data = BattleUiData::Load(TextDMGEffect::kDataPath);
    engine::ui::ElementOptions options;
    options.sizeDelta = data.GetVec2("label_size", {3.0f, 0.8f});
    engine::GameObject* root = engine::ui::createElement("TextEffect", nullptr, options);
    auto* canvas = BattleUiData::AddWorldCanvas(*root, options.sizeDelta);
    engine::ui::Text* label =
        engine::ui::createText("LbDam", root, "", engine::ui::ElementOptions::stretch());
    label->setFontSize(data.GetFloat("font_size", 0.4f));
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setWrap(false);
    label->setRaycastTarget(false);
    label->setOutline(data.GetColor("outline_color", engine::Color::black()),
                      data.GetFloat("outline_width", 0.03f));
    auto* effect = root->addComponent<TextEffect>();
    effect->m_LbDam = label;
    effect->m_Canvas = canvas;
    return root;
}

void TextEffect::Show(const std::optional<std::string>& text, engine::Vec3 pos, engine::Color textColor,
                      float scale, float timeLive) {
    if (engine::ui::Canvas* canvas = m_Canvas.get()) canvas->setSortingOrder(kSortingOrder);
    engine::ui::Text* label = m_LbDam.get();
    engine::Color shown = textColor;
    // The alpha passed in is ignored: a label faded out by an earlier show must start visible
    // again.
    shown.a = 1.0f;
    m_ColorText = shown;
    if (label != nullptr) {
        label->setColor(shown);
        label->setText(text.value_or(""));
    }
    m_Scale = scale;
    transform().setPosition(pos);
    transform().setLocalScale({scale, scale, scale});

    engine::TweenManager& tweens = engine::TweenManager::current();
    // Tweens left from an earlier show would pull at the same scale, position and alpha as the new
    // ones, so object, label and sequence are all cleared before anything is built.
    engine::DOKill(gameObject());
    if (label != nullptr) {
        engine::ui::DOKill(*label);
        tweens.killByTarget(label);
    }
    seq_.kill();
    const float riseSeconds = engine::random().cosmetic().Range(0.4f, 0.6f);
    // The moment the pop is over: 0.15 s up to 1.5 times the scale and 0.15 s back. With timeLive
    // = 1 the shrink runs from 0.3 to 1.05 s, and fade and rise start at 1.3 s.
    const float settled = 2 * kPopSeconds;
    engine::TweenHandle seq = tweens.sequence();
    seq.append(engine::DOScale(gameObject(), 1.5f * scale, kPopSeconds));
    seq.append(engine::DOScale(gameObject(), scale, kPopSeconds));
    seq.append(engine::DOScale(gameObject(), 0.6f * scale, kShrinkSeconds));
    // The display time starts with the shrink; fade and rise start together when it is over.
    if (label != nullptr) seq.insert(settled + timeLive, engine::ui::DOFade(*label, 0.0f, kTextFadeSeconds));
    seq.insert(settled + timeLive,
               engine::DOMove(gameObject(), {0.0f, kRise, 0.0f}, riseSeconds).setRelative(true));
    // Added after the inserts, so it waits for the longest part: with timeLive = 1 and a rise of
    // 0.6 s, Hide runs at 1.9 s.
    seq.appendCallback([this] { Hide(); });
    seq_ = seq.setIgnoreTimeScale(true).setTarget(this, aliveCheck());
}

void TextEffect::Hide() {
    // A repeated call replaces the pending wait, so one object is not handed to the pool twice.
    cancelDelayed("Despawn");
    callDelayed(
        kLiveSeconds, engine::TimeKind::Game,
        [this] {
            if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
        },
        "Despawn");
}
