// Covers the home screen's new-item label and the currency header: its template and single instance, the
// label formats and the widest counts fitting their labels, showing and hiding, its registrations, the count
// targets and the menu button.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/core/NumberHelper.h"
#include "game/database/GameDataStore.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/scene/SceneConfig.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/GameUiFixture.h"

namespace {

// Drives the currency header through its own methods and through posted notifications, and reads
// labels, active flags and scale back. The tests that check counts or buttons first call
// OfflineMgr::InitData; the header reads the same game data object, so a field written there shows
// up once UpdateUI, UpdateButtonMenu or a money notification runs. The header is one instance made
// on demand by getInstance, so the order of calls matters where a test looks at the state before
// it exists. Hiding folds it and leaves it listening, while deactivating its object ends the
// listening.
class UIHeaderTest : public gameui::GameUiTest {
protected:
    // Gives a readable placeholder for an empty handle, so a missing label fails the comparison
    // and nothing dereferences null.
    static std::string text(const engine::Handle<engine::ui::Text>& label) {
        return label ? label->text() : "<absent>";
    }
};

TEST_F(UIHeaderTest, TheNewNoticeShowsAndHidesItsLabelWhenThereIsOne) {
    SceneHome* home = SceneHome::getInstance();
    home->ShowNewNotice(true);  // no label: nothing
    engine::GameObject* notice = engine::GameObject::create("NewNotice");
    home->newNotice = notice;
    // Hiding comes first, so the show that follows has a state to change and cannot pass by doing
    // nothing.
    home->ShowNewNotice(false);
    EXPECT_FALSE(notice->activeSelf());
    home->ShowNewNotice(true);
    EXPECT_TRUE(notice->activeSelf());
}

TEST_F(UIHeaderTest, OneHeaderIsBuiltFromItsTemplateAndOutlivesSceneLoads) {
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(UIHeader::getInstance(), header);
    EXPECT_EQ(header->gameObject().name(), "UIHeader");
    // The lookup goes by object name, so a renamed template object fails here even while the
    // header's own handles still work.
    for (const char* name : {"m_LbGold", "m_LbRuby", "m_LbLevel", "m_LbX2", "btnSetting", "btnX2",
                             "m_panelCurrency", "m_AdvertiseIcon"})
        EXPECT_NE(driver.find(name), nullptr) << name;
    EXPECT_NE(header->m_TransformGold.get(), nullptr);
    EXPECT_NE(header->m_TransformRuby.get(), nullptr);
    EXPECT_NE(header->m_SpeedingIcon.get(), nullptr);

    // A second copy of the template destroys itself; the first stays the header.
    engine::GameObject* copy = UIHeader::BuildTemplate();
    // The copy is expected gone only after a frame has run. From here on the copy pointer may
    // dangle and must not be dereferenced.
    engine.runFrames(1);
    EXPECT_EQ(UIHeader::getInstance(), header);
    EXPECT_EQ(engine::findAll<UIHeader>().size(), 1u);
    (void)copy;

    engine.scenes().registerScene("Other", [] {});
    engine.scenes().loadSceneAsync("Other");
    // The load is asynchronous and needs frames to finish. The pointer compared afterwards is the
    // one taken before the load, so a rebuilt header would not count as the same one.
    engine.runFrames(3);
    EXPECT_EQ(UIHeader::Instance(), header);
}

TEST_F(UIHeaderTest, LabelsFollowTheGameDataInTheirFormatsAndTellTheBus) {
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    int posts = 0;
    // The callback captures the local posts by reference, so the observer has to be removed before
    // the test ends; otherwise a later post would write to a dead variable.
    auto observer = IngameNotificationCenter::DefaultCenter().AddObserver(
        GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE,
        [&](const IngameNotificationCenter::Values*) { ++posts; });

    // Three different marker texts show both that nothing was overwritten and that no two labels
    // were mixed up.
    header->m_LbGold->setText("g");
    header->m_LbRuby->setText("r");
    header->m_LbLevel->setText("l");
    EXPECT_NO_THROW(header->UpdateUI());  // no game data: the texts stay
    EXPECT_EQ(text(header->m_LbGold), "g");
    EXPECT_EQ(text(header->m_LbRuby), "r");
    EXPECT_EQ(text(header->m_LbLevel), "l");

    auto gameData = OfflineMgr::InitData("p1");
    // Gold under 10000 is printed whole with its fraction cut, so 1234.9 gives "1234" and not
    // "1235". From 10000 on it takes the letter form. Ruby keeps its fraction, as 12.5 shows.
    struct Case {
        double gold;
        double ruby;
        int32_t level;
        std::string gold_text;
        std::string ruby_text;
    } cases[] = {
        {9999, 12.5, 7, "9999", "12.5"},
        {10000, 42, 8, NumberHelper::ToStringScientific(10000.0, 0, false), "42"},
        {1234.9, 0, 1, "1234", "0"},
        {123456789, 3, 99, NumberHelper::ToStringScientific(123456789.0, 0, false), "3"},
    };
    // The UpdateUI call made without game data may have posted too, so the count is taken as a
    // difference from here.
    const int before = posts;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gold);
        gameData->gold = c.gold;
        gameData->ruby = c.ruby;
        gameData->level = c.level;
        header->UpdateUI();
        EXPECT_EQ(text(header->m_LbGold), c.gold_text);
        EXPECT_EQ(text(header->m_LbRuby), c.ruby_text);
        EXPECT_EQ(text(header->m_LbLevel), std::to_string(c.level));
    }
    // A literal check beside the table, whose large values come from NumberHelper itself:
    // 123456789 / 1000000 = 123.456789, cut to 123.45, where rounding would give 123.46. The last
    // case must stay the one with this amount.
    EXPECT_EQ(text(header->m_LbGold), "123.45 B");
    // Four cases mean four UpdateUI calls and so exactly one post for each call.
    EXPECT_EQ(posts - before, 4);

    // Money changes reach the header through the named notifications, also while it is hidden.
    header->Hide();
    gameData->gold = 77;
    // UpdateUI is not called here; the label must already be new when PostNotification returns,
    // since no frame runs in between.
    engine::notifications().PostNotification(GameConstants::GameEvent::UPDATE_MONEY);
    EXPECT_EQ(text(header->m_LbGold), "77");
    EXPECT_EQ(engine::notifications().observerCount(GameConstants::GameEvent::MAIL_RELOAD), 1u);
    // Unlike Hide, which keeps the object active, deactivating the object drops its registrations,
    // so both counts fall to 0.
    header->gameObject().setActive(false);
    EXPECT_EQ(engine::notifications().observerCount(GameConstants::GameEvent::UPDATE_MONEY), 0u);
    EXPECT_EQ(engine::notifications().observerCount(GameConstants::GameEvent::MAIL_RELOAD), 0u);
    IngameNotificationCenter::DefaultCenter().RemoveObserver(GameConstants::GameEvent::EVENT_UI_HEADER_UPDATE,
                                                             observer);
}

TEST_F(UIHeaderTest, TheWidestCountsFitTheirLabelsOnOneLine) {
    UIHeader* header = UIHeader::getInstance();
    ASSERT_NE(header, nullptr);
    auto gameData = OfflineMgr::InitData("p1");
    // Six digits of gold read in the letter form with two decimals; ruby shows all its digits.
    for (const double count : {9999.0, 987654.0, 999999.0, 888888888.0}) {
        SCOPED_TRACE(count);
        gameData->gold = count;
        // Ruby is never shortened, so its widest tested count is six digits: for 888888888 gold
        // gets the full amount and ruby gets 999999.
        gameData->ruby = count < 1e6 ? count : 999999.0;
        header->UpdateUI();
        for (const engine::ui::Text* label : {header->m_LbGold.get(), header->m_LbRuby.get()}) {
            // The text is measured at the size and weight the label is drawn with, so a label that
            // shrinks its font is judged by the shrunken size.
            const engine::TextMetrics drawn =
                engine::measureText(label->plainText(), label->drawnFontSize(), label->bold());
            EXPECT_LE(drawn.width, label->rectTransform().rect().width) << label->text();
            EXPECT_LE(drawn.height, label->rectTransform().rect().height) << label->text();
        }
    }
}

TEST_F(UIHeaderTest, HideFoldsTheRootAndShowUnfoldsItWithTheirLogLines) {
    const engine::log::TestModeLog testModeLog;
    {
        engine::log::Capture log;
        // This must run before anything in the test calls getInstance, which would make a header
        // and leave the case without one untested.
        UIHeader::ForceHide();  // no header yet: nothing, and none is made
        EXPECT_TRUE(engine::findAll<UIHeader>().empty());
        EXPECT_FALSE(log.contains("UIHeader: Hide"));
    }
    OfflineMgr::InitData("p1");
    UIHeader* header = UIHeader::getInstance();
    engine::GameObject* root = header->m_Root.get();
    ASSERT_NE(root, nullptr);
    {
        // The capture lives in its own block, so its lines cannot satisfy the check for the Hide
        // line further down.
        engine::log::Capture log;
        header->Show();
        EXPECT_TRUE(header->isShow);
        EXPECT_FLOAT_EQ(root->transform().localScale().y, 1.0f);
        EXPECT_TRUE(log.contains("UIHeader: Show"));
    }
    engine::log::Capture log;
    UIHeader::ForceHide();
    EXPECT_FALSE(header->isShow);
    // Hiding sets the y scale to 0 and leaves x at 1 and the root active. A hidden header
    // therefore still gets its notifications, which the label test relies on.
    EXPECT_FLOAT_EQ(root->transform().localScale().y, 0.0f);
    EXPECT_FLOAT_EQ(root->transform().localScale().x, 1.0f);
    EXPECT_TRUE(root->activeInHierarchy());
    EXPECT_TRUE(log.contains("UIHeader: Hide"));

    // Full-screen popups leave the currency panel shown.
    header->m_panelCurrency->setActive(false);
    header->ShowAPopup();
    EXPECT_TRUE(header->m_panelCurrency->activeSelf());
    header->HideAPopup();
    EXPECT_TRUE(header->m_panelCurrency->activeSelf());
}

TEST_F(UIHeaderTest, TheMenuButtonWaitsForStoryModeAndTheGoldUpgradesAndTheIconsTakeFlyingCurrency) {
    auto gameData = OfflineMgr::InitData("p1");
    UIHeader* header = UIHeader::getInstance();
    struct Case {
        bool story;
        bool upgrade;
        bool shown;
    } cases[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cases) {
        // A new empty list is put in place for each case. Without it StoryMode from the second
        // case would still be unlocked in the third, which needs MainUpgrade alone.
        gameData->data->list_features_unlock.emplace();
        if (c.story) gameData->data->SetUnlockedFeature(GameFeature::StoryMode);
        if (c.upgrade) gameData->data->SetUnlockedFeature(GameFeature::MainUpgrade);
        header->UpdateButtonMenu();
        EXPECT_EQ(header->btnSetting->gameObject().activeSelf(), c.shown) << c.story << c.upgrade;
    }
    // The last case left both features unlocked, so the click happens while the button is shown.
    EXPECT_NO_THROW(header->ClickSettings());

    header->Show();
    CountFXManager* counts = CountFXManager::getInstance();
    ASSERT_NE(counts, nullptr);
    // The currency effects must aim at the header's own transforms, so the handles are compared by
    // identity and not by position.
    EXPECT_EQ(counts->lisRectTransform[CountFXManager::CountType::Gold].get(), header->m_TransformGold.get());
    EXPECT_EQ(counts->lisRectTransform[CountFXManager::CountType::Ruby].get(), header->m_TransformRuby.get());

    engine.runFrames(1);
    // The exact spot is left open: x has to lie strictly between 0 and 640 and z on the plane 0,
    // so the template can move the icon without breaking this.
    const engine::Vec3 gold = header->GetGoldPosition();
    EXPECT_GT(gold.x, 0.0f);
    EXPECT_LT(gold.x, 640.0f);
    EXPECT_FLOAT_EQ(gold.z, 0.0f);
}

}  // namespace
