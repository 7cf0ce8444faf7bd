// The blood screen.
#include "game/battle/skills/BloodScreen.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/battle/skills/BattleUiData.h"
#include "game/battle/skills/BloodBar.h"

namespace {

// Shows damage as a colour pulse over the whole screen. A hit or a death stores the HP, puts the
// overlay back to its resting alpha and then runs one fade up and down. All paths share one kept
// sequence and one delayed call named "ResetOpacity", which each reset cancels first.
constexpr float kFlashRise = 0.75f;

}  // namespace

BloodScreen* BloodScreen::Create(engine::GameObject* parent) {
    const BattleUiData data = BattleUiData::Load(BloodBar::kDataPath);
    engine::ui::Image* image =
        engine::ui::createImage("BloodScreen", parent, engine::ui::ElementOptions::stretch(),
                                data.GetString("blood_screen_sprite", ""));
    // Only the colour's red, green and blue last: ResetOpacity below overwrites its alpha.
    image->setColor(data.GetColor("blood_screen_color", {0.8f, 0.0f, 0.0f, 0.0f}));
    image->setRaycastTarget(false);
    auto* screen = image->gameObject().addComponent<BloodScreen>();
    screen->m_ImgBloodScreen = image;
    screen->m_BaseOpacity = data.GetFloat("blood_screen_base_opacity", 0.0f);
    // Repeated here because a reset made before the two fields above are set finds no image and no
    // loaded opacity.
    screen->ResetOpacity();
    return screen;
}

void BloodScreen::awake() {
    m_HPBase = m_HP = 1;
    ResetOpacity();
}

void BloodScreen::SetupHP(double hpBase) {
    m_HPBase = m_HP = hpBase;
    ResetOpacity();
}

void BloodScreen::ResetOpacity() {
    cancelDelayed("ResetOpacity");
    if (engine::ui::Image* image = m_ImgBloodScreen.get()) image->setAlpha(m_BaseOpacity);
}

void BloodScreen::DoHitted(double curHP) {
    m_HPBase = m_HP = curHP;
    ResetOpacity();
    flash();
    cancelDelayed("ResetOpacity");
    // With the default times the reset runs 0.7 s after the hit, when the fade has ended.
    callDelayed(
        timeFadeUp + timeFadeDown, engine::TimeKind::Game, [this] { ResetOpacity(); }, "ResetOpacity");
}

void BloodScreen::DoDie() {
    m_HPBase = m_HP = 0;
    ResetOpacity();
    flash();
    cancelDelayed("ResetOpacity");
}

void BloodScreen::flash() {
    engine::ui::Image* image = m_ImgBloodScreen.get();
    if (image == nullptr) return;
    if (screenBlood.isActive()) {
        screenBlood.restart();
        return;
    }
    screenBlood = engine::TweenManager::current()
                      .sequence()
                      .append(engine::ui::DOFade(*image, m_BaseOpacity + kFlashRise, timeFadeUp))
                      .append(engine::ui::DOFade(*image, m_BaseOpacity, timeFadeDown))
                      .setAutoKill(false)
                      .setTarget(this, aliveCheck());
}

void BloodScreen::onDestroy() {
    // The sequence does not end by itself, so it is ended with its component.
    if (screenBlood.isActive()) screenBlood.kill(true);
}
