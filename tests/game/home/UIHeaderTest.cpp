// Covers the home screen's new-item label, the currency header's redraw from the game data and its forced
// hiding.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/ui/Text.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/ui/GameUiFixture.h"

namespace {

class UIHeaderTest : public gameui::GameUiTest {
protected:
    static engine::Handle<engine::ui::Text> label(const char* name) {
        return engine::GameObject::create(name)->addComponent<engine::ui::Text>();
    }
};

TEST_F(UIHeaderTest, TheNewNoticeShowsAndHidesItsLabelWhenThereIsOne) {
    SceneHome* home = SceneHome::getInstance();
    home->ShowNewNotice(true);  // no label: nothing
    engine::GameObject* notice = engine::GameObject::create("NewNotice");
    home->newNotice = notice;
    home->ShowNewNotice(false);
    EXPECT_FALSE(notice->activeSelf());
    home->ShowNewNotice(true);
    EXPECT_TRUE(notice->activeSelf());
}

TEST_F(UIHeaderTest, TheHeaderShowsGoldRubyAndLevelAndTellsItsObservers) {
    UIHeader* header = UIHeader::getInstance();
    EXPECT_EQ(UIHeader::getInstance(), header);
    header->m_LbGold = label("Gold");
    header->m_LbRuby = label("Ruby");
    header->m_LbLevel = label("Level");
    int posts = 0;
    auto observer = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE,
        [&](const IngameNotificationCenter::Values*) { ++posts; });

    header->UpdateUI();  // no game data: nothing
    EXPECT_EQ(header->m_LbGold->text(), "");
    EXPECT_EQ(posts, 0);

    auto gameData = OfflineMgr::InitData("p1");
    struct Case {
        double gold;
        const char* shown;
    } cases[] = {{9999.9, "9999"}, {0, "0"}, {25000, ""}};
    for (const auto& c : cases) {
        gameData->gold = c.gold;
        gameData->ruby = 42;
        gameData->level = 7;
        header->UpdateUI();
        if (*c.shown != '\0') {
            EXPECT_EQ(header->m_LbGold->text(), c.shown);
        } else {
            EXPECT_NE(header->m_LbGold->text(), "25000") << "the short form from 10,000 on";
        }
        EXPECT_EQ(header->m_LbRuby->text(), "42");
        EXPECT_EQ(header->m_LbLevel->text(), "7");
    }
    EXPECT_EQ(posts, 3);
    IngameNotificationCenter::DefaultCenter().RemoveObserver(GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE,
                                                             observer);
}

TEST_F(UIHeaderTest, ForceHideFlattensAndMarksALiveHeaderOnly) {
    const engine::log::TestModeLog testModeLog;
    {
        engine::log::Capture log;
        UIHeader::ForceHide();  // no header yet: nothing, and none is made
        EXPECT_TRUE(engine::findAll<UIHeader>().empty());
        EXPECT_FALSE(log.contains("UIHeader: Hide"));
    }
    UIHeader* header = UIHeader::getInstance();
    EXPECT_FALSE(header->m_IsForceHidden);
    engine::log::Capture log;
    UIHeader::ForceHide();
    EXPECT_TRUE(header->m_IsForceHidden);
    EXPECT_FLOAT_EQ(header->transform().localScale().y, 0.0f);
    EXPECT_FLOAT_EQ(header->transform().localScale().x, 1.0f);
    EXPECT_TRUE(log.contains("UIHeader: Hide"));
}

}  // namespace
