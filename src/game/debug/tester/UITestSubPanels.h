// The tester panel's smaller blocks: the local-notification layout, whose buttons post each notification at
// once, and the login-day block of the main layout.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/ui/InputField.h"

class UITestLocalNoti : public engine::Component {
public:
    // Builds the layout under `parent`, hidden.
    static UITestLocalNoti* Build(engine::GameObject* parent, engine::Vec2 size);

    void Show(bool isShow) { gameObject().setActive(isShow); }
    void UpdateUI() {}

    void OnClickTestNotiWelcome();
    void OnClickTestNotiPatrol();
    void OnClickTestNotiGraveyard();
    void OnClickTestNotiResearch();
    void OnClickTestNotiDungeonBossRaid();
    void OnClickTestNotiDungeonGoldRush();
    void OnClickTestNotiDungeonChallengeBalrog();
    void OnClickTestNotiDungeonRescueOperation();
    void OnClickTestNotiDungeonTyrantDragon();
    void OnClickTestNotiDungeonFallenWarrior();
};

class UITestLogin7Day : public engine::Component {
public:
    // Builds the block under `parent` at `position`.
    static UITestLogin7Day* Build(engine::GameObject* parent, engine::Vec2 position);

    engine::Handle<engine::ui::InputField> m_EditSetLoginDay;

    // The 7-day login's day count into the field.
    void UpdateUI();
    // Unlocks the 7-day login when it is locked (whatever the text), then sets the day count to the typed
    // whole number.
    void SetLoginDay();

protected:
    void start() override { UpdateUI(); }
};
