// Test blocks and components placed on layouts while testing: the enemy-count override switch, a container
// shown only in a test build, a time-scale setter, a grant test and an equipment-list read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "game/battle/combatants/HeroController.h"
#include "game/database/RecordList.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/GearTables.h"

// The enemy-count override: the switch sets TEST_ENEMY_AMOUNT, the typed amount EDIT_ENEMY_AMOUNT; the
// battle's spawn applies them.
class UITestEnemyCount : public engine::Component {
public:
    engine::Handle<engine::ui::Toggle> m_ToggleSetEnemyAmount;
    engine::Handle<engine::GameObject> panelLock;  // the cover over the amount while the switch is off
    engine::Handle<engine::ui::InputField> txtAmount;

    // Builds the block under `parent`.
    static UITestEnemyCount* Build(engine::GameObject* parent);

    void UpdateUI();
    // The typed whole number becomes the amount; other text changes nothing.
    void SetEnemyAmount();

protected:
    void start() override { bind(); }

private:
    // Subscribes to the switch, once.
    void bind();
    bool bound_ = false;
};

// Starts any story chapter on the running battle, chosen from every chapter row by its name code.
class UITestChapter : public engine::Component {
public:
    RecordList<DBChapter> listDBChapter;
    engine::Handle<engine::ui::Dropdown> dropdown;

    // Builds the block under `parent` and fills its list.
    static UITestChapter* Build(engine::GameObject* parent);

    // Every chapter row into the list; without rows the list stays as it was.
    void LoadChapters();
    // The row of the chosen name code, started; nothing without one.
    void OnClickStart();
    // That chapter's fight on the running battle; nothing without a battle.
    void StartChapter(int32_t world, int32_t level, int32_t chapter);
};

// A container of test-build-only blocks: it hides itself unless TEST_MODE is set.
class UITest : public engine::Component {
protected:
    void awake() override;
};

// On a hero object: the perk names of every local perk configuration asset, for inspection.
class TestPerk : public engine::Component {
public:
    std::vector<std::string> m_ListPerk;
    engine::Handle<HeroController> m_Hero;

protected:
    void onEnable() override;
};

class TestTimeScale : public engine::Component {
public:
    float m_TimeScale = 1.0f;

    // Sets the game time scale to m_TimeScale.
    void SetupTimeScale();

protected:
    void awake() override;
};

class TestReadDataRandom {
public:
    static inline RecordList<DBEquipment> listGachaBox;
    // Keeps every equipment row and logs each name code as a warning.
    static void Test();
};

class TestAddGold : public engine::Component {
public:
    // Grants `gold` and 100 ruby through the reward rules at "test_button", then reads the equipment rows.
    // The two equipment items of the offer come back only as rows of the reward, which are not kept.
    void AddGold(double gold);
};
