// The quest screens' set-up: the game interface over a real database file (a local guest, the shipped
// language file, every popup template) and builders of world, flag and challenge rows; screenshots go to
// the test temp folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/input/Screen.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/MyUtilsFormula.h"
#include "game/database/DBHelper.h"
#include "game/database/records/BattleTables.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/QuestTables.h"
#include "game/services/SentAssetChanges.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/GameUiFixture.h"

namespace questscreens {

inline std::shared_ptr<DBWorldConfig> worldRow(int32_t index) {
    auto row = std::make_shared<DBWorldConfig>();
    row->id = index;
    row->index = index;
    row->type = "story";
    row->name_code = "map_world_1";
    return row;
}

inline ItemRewardDataConfig rewardOf(const std::string& type, int32_t amount, int32_t rarity = 0) {
    ItemRewardDataConfig reward;
    reward.item_type = type;
    reward.amount = amount;
    reward.rarity = static_cast<ItemRarity>(rarity);
    return reward;
}

class QuestScreenTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        MyUtils::ResetFormulaCaches();
        gameData = OfflineMgr::InitData("player-1");
        sentassets::Discard();
        BuiltInResources::Register(engine.resources());
        canvas = &engine::ui::createCanvas("Canvas")->gameObject();
    }
    void TearDown() override {
        sentassets::Discard();
        GameUiTest::TearDown();
    }

    // Worlds 1 to `count`, each with a configuration row.
    static void saveWorlds(int32_t count) {
        RecordList<DBWorldConfig> worlds;
        for (int32_t index = 1; index <= count; ++index)
            worlds.push_back(worldRow(index));
        DBHelper::SaveConfigs(worlds);
    }

    // The current frame as a PNG in the test temp folder.
    void shot(const std::string& name) {
        const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / name;
        std::string error;
        ASSERT_TRUE(
            engine::writeScreenshot(engine, path, engine::Screen::width(), engine::Screen::height(), error))
            << error;
    }

    std::shared_ptr<DBGameData> gameData;
    engine::GameObject* canvas = nullptr;
};

}  // namespace questscreens
