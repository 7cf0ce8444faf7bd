// The game-over panel: a "game over" caption, then a row of actions (home, replay, better gear, level up
// the hero, crafting). One instance lives across scene loads; nothing in the fight opens it.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"

class UIGameOver : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Missions/UIGameOver";

    static engine::Handle<UIGameOver> instance;
    // The instance; else the one in the scene; else one made from the template.
    static UIGameOver* getInstance();
    static engine::GameObject* BuildTemplate();
    static void RegisterTemplate(engine::Resources& resources);

    engine::Handle<engine::ui::Button> m_BtnHome, m_BtnReplay;
    engine::Handle<engine::GameObject> txtGameOver, layoutAction, btnCraft;

    // The caption now, the actions 0.5 s of game time later.
    void Show();
    void ShowGameOverDialog();
    void Hide();
    void ShowInterstitialGameOver() {}
    void OnClickHome();
    void OnClickReplay() { Hide(); }
    void GetBetterGear() { Hide(); }
    void LevelUpHero();
    void Crafting() { Hide(); }

protected:
    void awake() override;
};
