// Covers what a hit shows on screen: a headless frame of a stand-in character after a hit holds its health
// bar's main fill in the team colour at the health fraction and the damage number at its configured size.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "game/battle/combatants/CharacterBase.h"
#include "game/battle/combatants/DamHistory.h"
#include "game/battle/session/InGameManager.h"
#include "game/battle/skills/BloodBar.h"
#include "game/battle/skills/TextDMGEffect.h"
#include "game/resources/GamePrefabManager.h"
#include "game/ui/GameUiFixture.h"

namespace {

// An enemy-side character that takes hits as the receivers do: history, health, bar, number.
class StandInCharacter : public CharacterBase {
public:
    DamHistory m_DamHistory;
    double m_MaxHP = 160;
    BloodBar* bar = nullptr;

    bool DoHitted(DamModel dam) {
        if (!CanHitted() || !m_DamHistory.ReceiveDam(dam.m_InstanceID)) return false;
        m_HP -= dam.m_Dam;
        bar->Show();
        bar->SetValue(m_HP / m_MaxHP, true);
        const engine::Vec3 at = transform().position();
        const engine::Vec2 offset = GetTextFXPosition();
        TextDMGEffect::Spawn(at + engine::Vec3{offset.x, offset.y, 0.0f}, -dam.m_Dam, dam.m_IsCrit, false,
                             false);
        return true;
    }
};

class DamageDisplaySeenTest : public gameui::GameUiTest {};

TEST_F(DamageDisplaySeenTest, HalfHealthAfterAHitOf80ShowsAHalfRedBarAndTheNumber) {
    TextDMGEffect::RegisterTemplate(engine.resources());
    GamePrefabManager::getInstance()->m_PrefTextDMGNew =
        engine.resources().loadTemplate(TextDMGEffect::kTemplatePath);
    engine::GameObject* cameraObject = engine::GameObject::create("Main Camera");
    cameraObject->setTag("MainCamera");
    cameraObject->addComponent<engine::Camera>()->setOrthographicSize(10.0f);  // 64 pixels per unit
    cameraObject->transform().setPosition({0.0f, 0.0f, -10.0f});

    engine::GameObject* object = engine::GameObject::create("StandIn");
    auto* character = object->addComponent<StandInCharacter>();
    character->IS_ALIVE = true;
    character->m_HP = 160;
    character->bar = BloodBar::Create(object, {0.0f, 1.0f, 0.0f});
    character->bar->SetColor(character->m_PlayTeam);
    engine.step(1.0 / 60.0);

    DamModel hit;
    hit.m_Dam = 80;
    hit.m_InstanceID = InGameManager::getInstance()->GenDamInstanceID();
    ASSERT_TRUE(character->DoHitted(hit));
    engine.step(1.0 / 60.0);

    engine::DrawList list;
    engine::FrameRenderer::main().buildFrame(engine.world(), {640, 1280}, list);
    const engine::DrawCommand* mainFill = nullptr;
    const engine::DrawCommand* background = nullptr;
    for (const engine::DrawCommand& command : list.commands()) {
        if (command.op != engine::DrawOp::Sprite) continue;
        const engine::Color c = command.color;
        if (c.r == 1.0f && c.g == 37.0f / 255.0f && c.b == 0.0f) mainFill = &command;
        if (c.r < 0.2f && c.g < 0.2f && c.b < 0.2f) background = &command;
    }
    ASSERT_NE(mainFill, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_NEAR(background->rect.w, 1.2f * 64.0f, 0.5f);
    const float shown = mainFill->rect.w * list.spriteOptions(*mainFill).fillAmount;
    EXPECT_NEAR(shown, background->rect.w * 0.5f, 0.5f);
    // The number is drawn at its configured size (0.4 units), not a whole unit: 26 pixels here.
    const engine::DrawCommand* number = list.findText("80");
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(list.textStyle(*number).fontSize, 0.4f * 64.0f, 0.01f);
}

}  // namespace
