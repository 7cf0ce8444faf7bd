// Covers the home offer list over a real database: the first four eligible offers by "mmp" in order, a
// list rebuilt on each update, "Suggest" offers that do nothing on click, a click opening the offer popup
// and logging it, a fuse offer's gear image, the offer popup opening by itself by its popup time and
// "ao", the fuse popup time in UTC, and the configuration-update message once per version.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/storage/Preferences.h"
#include "engine/time/Clock.h"
#include "engine/ui/UiBuilder.h"
#include "game/account/OfflineMgr.h"
#include "game/core/Constants.h"
#include "game/database/DBTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LocalizationTable.h"
#include "game/screens/shop/OfferItem.h"
#include "game/screens/shop/PopupOffer.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/SentAnalytics.h"
#include "game/shop/OfferFuseMgr.h"
#include "game/shop/OfferMgr.h"
#include "game/shop/ShopCounters.h"
#include "game/ui/PopupMessage.h"
#include "game/ui/RewardUiFixture.h"

namespace {

// Loads the JSON rows into the table whose name matches and returns at once, so FAIL is reached
// only when no table has that name. FAIL returns without a value, which is why this helper must
// stay void.
void homeOfferRows(const char* table, const char* json) {
    for (const auto& entry : AllTables())
        if (std::string(entry.name) == table) return entry.ops->saveConfigsFromJson(OrderedJson::parse(json));
    FAIL() << "no table " << table;
}

// Six eligible offers with mmp 5, 1, 3, 2, 9, 4, one not for the home menu and one bought up.
constexpr const char* kHomeOfferRows = R"([
    {"id":1,"name_code":"offer_m5","category":"HomeOffers","data":{"smm":1,"mmp":5,"price":1.99}},
    {"id":2,"name_code":"offer_m1","category":"HomeOffers","data":{"smm":1,"mmp":1,"price":1.99}},
    {"id":3,"name_code":"offer_m3","category":"HomeOffers","data":{"smm":1,"mmp":3,"price":1.99,"ao":"30m"}},
    {"id":4,"name_code":"offer_m2","category":"HomeOffers","data":{"smm":1,"mmp":2,"price":1.99}},
    {"id":5,"name_code":"offer_m9","category":"HomeOffers","data":{"smm":1,"mmp":9,"price":1.99}},
    {"id":6,"name_code":"offer_m4","category":"HomeOffers","data":{"smm":1,"mmp":4,"price":1.99}},
    {"id":7,"name_code":"offer_shop_only","category":"HomeOffers","data":{"smm":0,"mmp":0}},
    {"id":8,"name_code":"offer_bought","category":"HomeOffers","data":{"smm":1,"mmp":0,"max_buy":1}}
])";

// Each test starts with the offer rows loaded and a button list that stays empty until the test
// calls UpdateOfferList.
class HomeOfferListTest : public gameui::RewardUiTest {
protected:
    // The rows and the player's purchases are stored before OfferMgr is built, so the first update
    // already sees the final state.
    void SetUp() override {
        RewardUiTest::SetUp();
        homeOfferRows("DBShopCategory", R"([{"id":1,"name_code":"HomeOffers","row":1}])");
        homeOfferRows("DBShopItem", kHomeOfferRows);
        auto gameData = OfflineMgr::InitData("p1");
        // One purchase reaches the row's max_buy of 1. With its mmp of 0 this offer would
        // otherwise sort ahead of offer_m1 and shift every expected list.
        gameData->data->shop_buy->set("offer_bought", 1);
        DBHelper::SaveGameData(gameData, true);
        // This pointer is static and outlives a test, so it is cleared here and again in TearDown.
        OfferFuseMgr::offer_fuse = nullptr;
        canvas = engine::ui::createCanvas("Home");
        home = engine::GameObject::create("SceneHome");
        offers = OfferMgr::Build(*home, &canvas->gameObject());
        // Cleared last, so events logged while the scene is set up are not counted by a test.
        sentanalytics::Clear();
    }
    void TearDown() override {
        OfferFuseMgr::offer_fuse = nullptr;
        RewardUiTest::TearDown();
    }

    // Buttons from an earlier update can still hang under the list while their destruction is
    // pending, so they are filtered out. The pointers are not owning: fetch them again after each
    // UpdateOfferList.
    std::vector<OfferItem*> buttons() const {
        std::vector<OfferItem*> found;
        for (OfferItem* item : offers->gridItemList->getComponentsInChildren<OfferItem>())
            if (!item->gameObject().isDestroyPending()) found.push_back(item);
        return found;
    }
    std::vector<std::string> shownCodes() const {
        std::vector<std::string> codes;
        for (OfferItem* item : buttons())
            codes.push_back(item->_shopItem->name_code.value_or(""));
        return codes;
    }
    static std::string openOffer() {
        PopupOffer* popup = PopupOffer::Instance();
        if (popup == nullptr || !popup->gameObject().activeSelf() || !popup->_shopItem) return "<none>";
        return popup->_shopItem->name_code.value_or("");
    }
    static void closeOffer() {
        if (PopupOffer* popup = PopupOffer::Instance()) popup->Hide();
    }

    // The popup time test adds its minutes to this instant. It is marked as UTC because it is
    // handed to setUtcNow.
    const engine::DateTime start{2024, 3, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc};
    engine::ui::Canvas* canvas = nullptr;
    engine::GameObject* home = nullptr;
    OfferMgr* offers = nullptr;
};

// The rows come in the mmp order 5, 1, 3, 2, 9, 4. Sorted and cut to four they give 1, 2, 3, 4, so
// offer_m5 and offer_m9 drop out.
TEST_F(HomeOfferListTest, TheFirstFourOffersByMmpShowInOrderAndEachUpdateRebuildsTheList) {
    EXPECT_TRUE(buttons().empty()) << "empty until the first update";
    offers->UpdateOfferList();
    const std::vector<std::string> expected{"offer_m1", "offer_m2", "offer_m3", "offer_m4"};
    EXPECT_EQ(shownCodes(), expected);
    ASSERT_EQ(offers->homeMenuOfferItems.size(), 4u);
    EXPECT_EQ(offers->homeMenuOfferItems[0]->name_code, "offer_m1");
    EXPECT_EQ(buttons()[1]->txtName->text(), "offer_m2");
    offers->UpdateOfferList();
    run(0.1);
    EXPECT_EQ(shownCodes(), expected) << "rebuilt, not added to";
}

TEST_F(HomeOfferListTest, AClickOpensTheOfferPopupAndLogsItButASuggestOfferDoesNothing) {
    offers->UpdateOfferList();
    // Index 2 is the third offer by mmp, offer_m3, not the row with id 2.
    buttons()[2]->OnClick();
    EXPECT_EQ(openOffer(), "offer_m3");
    int clicks = 0;
    // Events named "O1" may carry the same offer id, so they are left out. Exactly one other event
    // must name the clicked offer.
    for (const auto& event : sentanalytics::Events())
        if (sentanalytics::Param(event, "offer_id") == "offer_m3" && event.name != "O1") ++clicks;
    EXPECT_EQ(clicks, 1);
    // The popup must be closed here, or the last check would still find offer_m3 open and could
    // not tell whether the Suggest offer opened anything.
    closeOffer();

    // A copy is changed, so the row held by the list keeps its own cond_type.
    auto suggest = std::make_shared<DBShopItem>(*buttons()[0]->_shopItem);
    suggest->cond_type = "Suggest";
    int reached = 0;
    OfferItem* button = buttons()[0];
    // A counter replaces the button's callback, which tests the button's own refusal. The direct
    // call to offers->ClickOffer below then tests that the manager refuses too.
    button->ClickOffer = [&](const std::shared_ptr<DBShopItem>&) { ++reached; };
    button->SetShopOffer(suggest);
    button->OnClick();
    EXPECT_EQ(reached, 0);
    offers->ClickOffer(suggest);
    EXPECT_EQ(openOffer(), "<none>");
}

TEST_F(HomeOfferListTest, AFuseOffersButtonShowsTheOfferedGearNotItsMenuIcon) {
    offers->UpdateOfferList();
    OfferItem* button = buttons()[0];
    auto fuseRow = std::make_shared<DBShopItem>(*button->_shopItem);
    fuseRow->cond_type = "Fuse";
    fuseRow->data->menu_icon = "ic_offer_default";
    auto fuse = std::make_shared<OfferFuseData>();
    fuse->itemNameCode = "sword_01";
    // Set before SetShopOffer, which picks the image. Below, the same row is set again with the
    // pointer cleared, so offer_fuse is the only difference between the two images.
    OfferFuseMgr::offer_fuse = fuse;
    button->SetShopOffer(fuseRow);
    EXPECT_EQ(button->offerImg->sprite(), GameUtilsLoaders::LoadEquipmentImage("sword_01").value_or(""));
    OfferFuseMgr::offer_fuse = nullptr;
    button->SetShopOffer(fuseRow);
    EXPECT_NE(button->offerImg->sprite(), GameUtilsLoaders::LoadEquipmentImage("sword_01").value_or(""))
        << "no current fuse offer: the row's icon";
}

// Each TriggerOffer call opens at most one offer, in list order. Offers without "ao" open once;
// offer_m3 has "ao" 30m and may open again later.
TEST_F(HomeOfferListTest, OffersOpenByThemselvesOnceThenAgainOnlyAfterTheirAo) {
    offers->UpdateOfferList();
    struct Step {
        // Counted from the previous step, not from the start: the steps run at minutes 0 (five
        // times), 30, 61 and 61. At exactly 30 offer_m3 stays closed, so its wait must be
        // exceeded. At 61 it opens and its time is renewed, which keeps the last step closed.
        double minutesLater;
        const char* opens;
    } steps[] = {{0, "offer_m1"}, {0, "offer_m2"}, {0, "offer_m3"},  {0, "offer_m4"},
                 {0, "<none>"},   {30, "<none>"},  {31, "offer_m3"}, {0, "<none>"}};
    double minutes = 0;
    for (const Step& s : steps) {
        minutes += s.minutesLater;
        SCOPED_TRACE(minutes);
        clock->setUtcNow(start.AddMinutes(minutes));
        const bool opened = offers->TriggerOffer();
        EXPECT_EQ(openOffer(), s.opens);
        EXPECT_EQ(opened, std::string(s.opens) != "<none>");
        // Closed after each step, so the next openOffer reports only what that step opened.
        closeOffer();
    }
    ASSERT_TRUE(DBHelper::GetOfferPopupTime("offer_m1"));
    // offer_m1 opened at minute 0 and never again, so its stored time is still the start, kept in
    // local time. The fuse key holds UTC instead.
    EXPECT_EQ(*DBHelper::GetOfferPopupTime("offer_m1"), start.ToLocalTime());
}

TEST_F(HomeOfferListTest, AFuseOfferPopupStoresTheUtcTimeUnderFuse) {
    offers->UpdateOfferList();
    auto fuseRow = std::make_shared<DBShopItem>(*offers->homeMenuOfferItems[0]);
    fuseRow->cond_type = "Fuse";
    // An ordinary offer must leave the fuse key unset, which also proves that the value found
    // later comes from the fuse row.
    offers->ShowPopupOffer(offers->homeMenuOfferItems[1]);
    EXPECT_FALSE(DBHelper::GetOfferPopupTime(OfferMgr::kFusePopupKey)) << "not a fuse offer";
    offers->ShowPopupOffer(fuseRow);
    EXPECT_EQ(openOffer(), "offer_m1");
    const auto stored = DBHelper::GetOfferPopupTime(OfferMgr::kFusePopupKey);
    ASSERT_TRUE(stored);
    // An exact match works because no frames are run between showing the popup and reading the
    // clock.
    EXPECT_EQ(*stored, engine::Clock::UtcNow());
}

// The message needs both a text and a stored version below the current one. Without a text the
// stored 9 is kept, so the message can still appear once a text exists. A stored 11 is not lowered
// to 10.
TEST_F(HomeOfferListTest, TheUpdateMessageShowsOncePerConfigurationVersion) {
    struct Case {
        const char* text;  // nullptr: no text
        int32_t stored;
        bool shows;
        int32_t after;
    } cases[] = {{nullptr, 9, false, 9},
                 {"New content is here!", 9, true, 10},
                 {"New content is here!", 10, false, 10},
                 {"New content is here!", 11, false, 11}};
    // The stored values 9, 10 and 11 are chosen around version 10, so a new version must fail here
    // first and the table be adapted.
    ASSERT_EQ(Constants::CONFIG_VERSION, 10);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        LocalizationTable::getInstance().LoadFromText(
            c.text != nullptr ? std::string(R"({"Default/msg_update":{"en":")") + c.text + R"("}})" : "{}");
        GamePlayerPrefs::SetInt(OfferMgr::kPrefShowUpdateMsg, c.stored);
        PopupMessage::ClearPending();
        OfferMgr::CheckNewVersionMessage();
        // The second call must add nothing: the first one has already stored the version.
        OfferMgr::CheckNewVersionMessage();
        ASSERT_EQ(PopupMessage::Pending().size(), c.shows ? 1u : 0u);
        if (c.shows) {
            EXPECT_EQ(PopupMessage::Pending().front().msg, c.text);
        }
        EXPECT_EQ(GamePlayerPrefs::GetInt(OfferMgr::kPrefShowUpdateMsg, 0), c.after);
    }
}

}  // namespace
