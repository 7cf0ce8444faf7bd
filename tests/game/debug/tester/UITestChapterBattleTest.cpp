// Covers the chapter test block on a running home battle: the chosen chapter row starts that chapter's fight.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/UiBuilder.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/database/DBHelper.h"
#include "game/debug/tester/TestComponents.h"

namespace {

// Adds nothing to the home battle fixture; the name just groups the test under this block.
class UITestChapterBattleTest : public homebattletest::HomeBattleTest {};

TEST_F(UITestChapterBattleTest, TheChosenChapterStartsOnTheRunningBattle) {
    // Loading the home must come first, as the controller checked next belongs to the running
    // battle. Both assertions are fatal because the controller is used below.
    ASSERT_NE(loadHome(1), nullptr);
    ASSERT_NE(controller, nullptr);
    RecordList<DBChapter> rows;
    for (const char* code : {"1_1_1", "1_1_2"}) {
        auto row = std::make_shared<DBChapter>();
        row->id = static_cast<int32_t>(rows.size()) + 1;
        row->name_code = code;
        rows.push_back(row);
    }
    // The rows must be saved before LoadChapters, which fills the dropdown from them.
    DBHelper::SaveConfigs(rows);
    engine::ui::Canvas* canvas = engine::ui::createCanvas("ChapterCanvas");
    UITestChapter* block = UITestChapter::Build(&canvas->gameObject());
    block->LoadChapters();
    ASSERT_EQ(block->dropdown->options().size(), 2u);
    // The index counts from zero, so 1 picks the second row: id 2, which becomes m_Chapter, and
    // name "1_1_2", which becomes the room id.
    block->dropdown->setValue(1);
    block->OnClickStart();
    EXPECT_EQ(controller->m_GameMode, GameMode::StoryMode);
    EXPECT_EQ(controller->m_Chapter, 2);
    ASSERT_NE(controller->roomModel, nullptr);
    EXPECT_EQ(controller->roomModel->m_RoomId, "1_1_2");
}

}  // namespace
