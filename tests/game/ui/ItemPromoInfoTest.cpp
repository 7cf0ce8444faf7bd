// Covers the promotion row: its shown level counts from 1, the all-heroes mark and the lock.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "LivePart.h"
#include "engine/ui/UiBuilder.h"
#include "game/ui/ItemPromoInfo.h"

namespace {

using gameui::live;

// Wires a promotion row's texts, lock image and all-heroes mark by hand, then feeds it two records
// and reads the widgets back.
class ItemPromoInfoTest : public gameui::GameUiTest {};

TEST_F(ItemPromoInfoTest, ShowsTheNextLevelTheAllHeroesMarkAndTheLock) {
    engine::ui::Canvas* canvas = engine::ui::createCanvas("Canvas");
    engine::GameObject* root = engine::ui::createElement("Promo", &canvas->gameObject());
    auto* row = root->addComponent<ItemPromoInfo>();
    row->txtName = engine::ui::createText("TxtName", root, "");
    row->txtLevel = engine::ui::createText("TxtLevel", root, "");
    row->imgLock = engine::ui::createImage("ImgLock", root);
    row->allHero = engine::ui::createElement("AllHero", root);
    DBHeroPromo promo;
    // The stored level is one below the shown one: 4 appears as "Level 5".
    promo.level = 4;
    promo.all_hero = 1;
    row->SetPromo(promo, true);
    // The test sets no stat on the record, so this is the name shown for its default.
    EXPECT_EQ(live(row->txtName).text(), "stat");
    EXPECT_EQ(live(row->txtLevel).text(), "Level 5");
    EXPECT_TRUE(live(row->allHero).activeSelf());
    EXPECT_TRUE(live(row->imgLock).gameObject().activeSelf());
    promo.all_hero = 0;
    // The same row is filled again, so the mark and the lock must be switched off, not just left
    // unset.
    row->SetPromo(promo, false);
    EXPECT_FALSE(live(row->allHero).activeSelf());
    EXPECT_FALSE(live(row->imgLock).gameObject().activeSelf());
}

}  // namespace
