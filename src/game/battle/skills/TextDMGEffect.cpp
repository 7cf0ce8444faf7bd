// Damage numbers.
#include "game/battle/skills/TextDMGEffect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/pool/ObjectPools.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/text/NumberFormat.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/skills/BattleUiData.h"
#include "game/core/NumberHelper.h"
#include "game/player/GameSetting.h"
#include "game/resources/GamePrefabManager.h"

namespace {

// Shows pooled damage numbers and messages. A public Spawn filters out what should not appear,
// spawnAt takes an object from the pool and resets it, and Show picks colour, scale and text
// before it starts two independent clocks: DoMove's tween in real time and Hide's return to the
// pool in game time. spawnAt must set target_move before Show, because DoMove reads it. Objects
// are reused, so whatever a show changes has to be restored by the next one.
constexpr int32_t kLabelOrder = 400;
constexpr float kRiseSeconds = 0.3f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kSkillScale = 2.5f;
constexpr float kPvPScale = 0.75f;
// How far (world units) the number's tree may reach past its canvas rectangle: off the camera's view by
// more than this, it is not drawn.
constexpr float kViewMargin = 0.5f;

// The fade ends at alpha 0 and a colour from the data may carry its own alpha, so colours meant
// for the label pass through here.
engine::Color opaque(engine::Color color) {
    color.a = 1.0f;
    return color;
}

// Without a settings object the texts count as switched on.
bool textsShown() {
    GameSetting* setting = GameSetting::getInstance();
    return setting == nullptr || setting->SHOW_TEXT_DAM;
}

engine::GameObject* buildTemplate() {
    const BattleUiData data = BattleUiData::Load(TextDMGEffect::kDataPath);
    engine::ui::ElementOptions options;
    options.sizeDelta = data.GetVec2("label_size", {3.0f, 0.8f});
    engine::GameObject* root = engine::ui::createElement("TextDMGEffect", nullptr, options);
    auto* canvas = BattleUiData::AddWorldCanvas(*root, options.sizeDelta);
    // The badge is drawn first, just beneath the label.
    canvas->setSortingOrder(kLabelOrder);
    canvas->setViewMargin(kViewMargin);

    engine::ui::ElementOptions badgeOptions;
    badgeOptions.sizeDelta = data.GetVec2("badge_size", {1.0f, 0.7f});
    engine::ui::Image* badge =
        engine::ui::createImage("CritImg", root, badgeOptions, data.GetString("badge_sprite", ""));
    badge->setColor(data.GetColor("badge_color", {1.0f, 0.85f, 0.2f, 1.0f}));
    badge->setRaycastTarget(false);
    // Hidden in the template; prepare turns it on for critical hits only.
    badge->gameObject().setActive(false);

    engine::ui::Text* label =
        engine::ui::createText("LbDam", root, "", engine::ui::ElementOptions::stretch());
    label->setFontSize(data.GetFloat("font_size", 0.4f));
    label->setAlignment(engine::ui::Alignment::MiddleCenter);
    label->setWrap(false);
    label->setBold(true);
    label->setRaycastTarget(false);
    label->setOutline(data.GetColor("outline_color", engine::Color::black()),
                      data.GetFloat("outline_width", 0.03f));
    const engine::Color textColor = data.GetColor("text_color", engine::Color::white());
    label->setColor(textColor);

    auto* effect = root->addComponent<TextDMGEffect>();
    effect->m_LbDam = label;
    effect->m_CritImg = badge;
    effect->m_ColorText = opaque(textColor);
    effect->m_ColorDam = data.GetColor("color_dam", {1.0f, 1.0f, 1.0f, 1.0f});
    effect->m_ColorCrit = data.GetColor("color_crit", {1.0f, 0.8f, 0.0f, 1.0f});
    effect->m_ColorSkill = data.GetColor("color_skill", {0.3f, 0.8f, 1.0f, 1.0f});
    effect->m_ColorBuff = data.GetColor("color_buff", engine::Color::green());
    effect->m_ColorHero = data.GetColor("color_hero", {1.0f, 0.2f, 0.2f, 1.0f});
    return root;
}

}  // namespace

void TextDMGEffect::RegisterTemplate(engine::Resources& resources) {
    resources.registerTemplate(kTemplatePath, [] { return buildTemplate(); });
}

// The sign is dropped, since the colour already tells healing from damage: -250 shows as "250",
// while -12500 is past the limit and goes to the short display as 12500.
std::string TextDMGEffect::FormatValue(double dam) {
    const double v = std::fabs(dam);
    if (v < 10000.0) return engine::formatFixed(v, 0);
    return NumberHelper::ToStringScientific(v, 0, true);
}

TextDMGEffect* TextDMGEffect::Spawn(engine::Vec3 pos, double dam, bool isCrit, bool is_hero, bool isSkill) {
    if (!textsShown()) return nullptr;
    return Spawn(GamePrefabManager::getInstance()->m_PrefTextDMGNew, pos, dam, isCrit, is_hero, isSkill);
}

TextDMGEffect* TextDMGEffect::Spawn(engine::Vec3 pos, const std::optional<std::string>& msg, bool isCrit,
                                    bool is_hero, bool isSkill) {
    if (!textsShown()) return nullptr;
    return Spawn(GamePrefabManager::getInstance()->m_PrefTextDMGNew, pos, msg, isCrit, is_hero, isSkill);
}

// Gives null without a template, without pools or when the pool yields nothing. An object that
// lacks this component goes straight back to the pool, so it is not left standing in the scene.
TextDMGEffect* TextDMGEffect::spawnAt(const std::optional<engine::Template>& prefab, engine::Vec3 pos) {
    engine::ObjectPools* pools = engine::ObjectPools::current();
    if (!prefab || pools == nullptr) return nullptr;
    engine::GameObject* object = pools->spawn(*prefab, pos);
    if (object == nullptr) return nullptr;
    auto* text = object->getComponent<TextDMGEffect>();
    if (text == nullptr) {
        pools->despawn(object);
        return nullptr;
    }
    text->ResetData();
    object->transform().setPosition(pos);
    // The end point is absolute: a text spawned at y = 2 rises to y = 2.25. It is derived from the
    // spawn position on each use, so a reused object does not head for its previous place.
    text->target_move = pos + engine::Vec3{0.0f, m_MoveDistance, 0.0f};
    return text;
}

TextDMGEffect* TextDMGEffect::Spawn(const std::optional<engine::Template>& prefab, engine::Vec3 pos,
                                    double dam, bool isCrit, bool is_hero, bool isSkill) {
    // NaN compares unequal to 0 but would show as a number: it shows nothing, as 0 does.
    if (dam == 0.0 || std::isnan(dam)) return nullptr;
    TextDMGEffect* text = spawnAt(prefab, pos);
    if (text != nullptr) text->Show(dam, isCrit, is_hero, isSkill);
    return text;
}

TextDMGEffect* TextDMGEffect::Spawn(const std::optional<engine::Template>& prefab, engine::Vec3 pos,
                                    const std::optional<std::string>& msg, bool isCrit, bool is_hero,
                                    bool isSkill) {
    // Checked before the pool is touched, so an empty message takes no object.
    if (!msg || msg->empty()) return nullptr;
    TextDMGEffect* text = spawnAt(prefab, pos);
    if (text != nullptr) text->Show(*msg, isCrit, is_hero, isSkill);
    return text;
}

void TextDMGEffect::drawAgain() {
    if (canvas_ == nullptr) canvas_ = gameObject().getComponent<engine::ui::Canvas>();
    if (canvas_ != nullptr) canvas_->setEnabled(true);
}

// Undoes what the last show left behind: a canvas switched off, a faded label and a changed scale.
// Of the colour only the alpha is restored; the hue stays the one last applied.
void TextDMGEffect::ResetData() {
    drawAgain();
    m_ColorText = opaque(m_ColorText);
    if (engine::ui::Text* label = m_LbDam.get()) label->setColor(m_ColorText);
    m_Scale = 1;
    transform().setLocalScale({1.0f, 1.0f, 1.0f});
}

void TextDMGEffect::prepare(bool isCrit) {
    if (canvas_ == nullptr) canvas_ = gameObject().getComponent<engine::ui::Canvas>();
    if (canvas_ != nullptr) canvas_->setSortingOrder(kLabelOrder);
    if (engine::ui::Image* badge = m_CritImg.get()) {
        badge->gameObject().setActive(isCrit);
        // The badge fades together with the label, so without this a reused object would show its
        // next critical hit with an invisible badge.
        badge->setAlpha(1.0f);
    }
}

void TextDMGEffect::applyColor(engine::Color color) {
    m_ColorText = opaque(color);
    if (engine::ui::Text* label = m_LbDam.get()) label->setColor(m_ColorText);
}

// Skill wins over critical: a critical skill hit is scaled by 2.5, not by 1.25 or by both.
float TextDMGEffect::scaleFor(bool isCrit, bool isSkill) const {
    if (isSkill) return kSkillScale;
    return isCrit ? scaleCrit : scaleNormal;
}

void TextDMGEffect::Show(double dam, bool isCrit, bool is_hero, bool isSkill) {
    prepare(isCrit);
    engine::Color color = m_ColorDam;
    // The order decides when several flags are set. Healing comes first whatever its source, then
    // skill, hero and critical. A value of -300 with both isSkill and isCrit gets the skill colour
    // and shows "300", and its badge is still on because prepare looks at isCrit alone.
    if (dam > 0)
        color = m_ColorBuff;
    else if (isSkill)
        color = m_ColorSkill;
    else if (is_hero)
        color = m_ColorHero;
    else if (isCrit)
        color = m_ColorCrit;
    applyColor(color);
    if (engine::ui::Text* label = m_LbDam.get()) label->setText(FormatValue(dam));
    m_Scale = scaleFor(isCrit, isSkill);
    transform().setLocalScale({m_Scale, m_Scale, m_Scale});
    DoMove();
    Hide();
}

void TextDMGEffect::Show(const std::string& msg, bool isCrit, bool is_hero, bool isSkill) {
    m_ColorText = opaque(m_ColorText);
    if (engine::ui::Text* label = m_LbDam.get()) {
        // The hero colour goes to the label only and is not stored in m_ColorText, so it does not
        // carry over to a later message on the same object.
        label->setColor(is_hero ? opaque(m_ColorHero) : m_ColorText);
        label->setText(msg);
    }
    prepare(isCrit);
    m_Scale = scaleFor(isCrit, isSkill);
    // Only messages shrink in PvP, numbers do not: a skill message ends at 2.5 * 0.75 = 1.875, a
    // plain one at 0.75.
    if (GameDataManager::IsPvP()) m_Scale *= kPvPScale;
    transform().setLocalScale({m_Scale, m_Scale, m_Scale});
    DoMove();
    Hide();
}

void TextDMGEffect::DoMove() {
    // The sequence is created with auto-kill off and outlives its own end, so the old one has to
    // be killed before its handle is overwritten.
    textSeq.kill();
    drawAgain();
    engine::TweenHandle seq = engine::TweenManager::current().sequence();
    // The steps run one after another: the rise takes 0 to 0.3 s, then label and badge fade
    // together from 0.3 to 0.8 s.
    seq.append(engine::DOMove(gameObject(), target_move, kRiseSeconds));
    if (engine::ui::Text* label = m_LbDam.get()) seq.append(engine::ui::DOFade(*label, 0.0f, kFadeSeconds));
    if (engine::ui::Image* badge = m_CritImg.get()) seq.join(engine::ui::DOFade(*badge, 0.0f, kFadeSeconds));
    // Faded out, the number shows nothing until its next show: its canvas stops drawing (and costs the
    // frame nothing) while it waits for the pool.
    seq.onComplete([self = engine::Handle<TextDMGEffect>(this)] {
        if (TextDMGEffect* text = self.get(); text != nullptr && text->canvas_ != nullptr)
            text->canvas_->setEnabled(false);
    });
    textSeq = seq.setAutoKill(false).setIgnoreTimeScale(true).setTarget(this, aliveCheck());
}

void TextDMGEffect::Hide() {
    // An earlier wait would otherwise send the text away in the middle of its new show: shown at 0
    // s and again at 2 s, it returns at 5 s, not at 3 s.
    engine::Scheduler::current().cancel(despawnCall_);
    despawnCall_ = callDelayed(
        kLiveSeconds, engine::TimeKind::Game,
        [this] {
            if (engine::ObjectPools* pools = engine::ObjectPools::current()) pools->despawn(&gameObject());
        },
        "Despawn");
}

void TextDMGEffect::onDestroy() {
    // With auto-kill off nothing else ends the last sequence when the object goes.
    textSeq.kill();
}
