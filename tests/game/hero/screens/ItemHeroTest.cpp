// Covers the roster list widgets: ItemHero's full paint, its repaint on a change of owned state and the
// level text, the staggered PanelListHero, the avatar badge, the cached AnimHeroUI figures (the Knight's for
// heroes without one), and headless screenshots of a five-hero list and of the Knight figure.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroTestSupport.h"
#include "game/player/GameUtils.h"
#include "game/ui/AnimHeroUI.h"
#include "game/screens/hero/HeroUiTemplates.h"
#include "game/screens/hero/ItemHero.h"
#include "game/screens/hero/ItemHeroAva.h"
#include "game/screens/hero/PanelListHero.h"
#include "game/templates/BuiltInResources.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LivePart.h"
#include "game/ui/TextContrast.h"

namespace {

using engine::ui::ElementOptions;
using gameui::live;

// Builds a hero in memory, without the database. The display name differs from the code ("Archer
// the Brave" for "Archer"), so a test can tell whether a widget used the name or the code. Only an
// owned hero gets a player uid, such as "uid-Archer".
std::shared_ptr<HeroModel> hero(const std::string& code, ItemRarity rarity, bool owned, int32_t level) {
    auto made = std::make_shared<HeroModel>();
    made->m_NameCode = code;
    std::string name = code;
    name += " the Brave";
    made->m_Name = name;
    made->m_Rarity = rarity;
    made->m_IsUnlock = owned;
    made->m_Level = level;
    if (owned) {
        made->m_PlayerHeroUId = "uid-";
        made->m_PlayerHeroUId += code;
    }
    return made;
}

// Also the base of the panel and figure fixtures below, which build their widgets on the same
// canvas.
class ItemHeroTest : public gameui::GameUiTest {
protected:
    void SetUp() override {
        GameUiTest::SetUp();
        BuiltInResources::Register(engine.resources());
        canvas = engine::ui::createCanvas("Canvas");
    }

    // Each call adds another item to the shared canvas, and earlier ones stay until they are
    // destroyed.
    ItemHero* makeItem() {
        engine::GameObject* object = engine::Template(ItemHero::kTemplatePath, &ItemHero::BuildTemplate)
                                         .instantiate(&canvas->gameObject().transform());
        return object->getComponent<ItemHero>();
    }
    // The frame sprite is the tests' sign of a full paint, because it depends on both the rarity
    // and the owned state. The returned reference points into the item's image, so it is valid as
    // long as the item is.
    static const std::string& frame(const ItemHero& item) { return live(item.borderImg).sprite(); }
    static bool greyed(const ItemHero& item) { return live(item.avatarHeroImg).grey(); }

    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(ItemHeroTest, AnOwnedHeroShowsItsRarityFrameAndLevel) {
    ItemHero* item = makeItem();
    item->SetHeroData(hero("Archer", ItemRarity::Epic, true, 7));
    EXPECT_EQ(frame(*item), "Images/UI/HeroFrame/Frame_Epic");
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 7");
    EXPECT_EQ(live(item->txtHeroName).text(), "Archer the Brave");
    EXPECT_EQ(live(item->avatarHeroImg).sprite(), "Images/Characters/Heroes/HeroIcon/Archer");
    EXPECT_EQ(live(item->m_ImgRarity).sprite(), "Images/UI/Common/Rarity_letter/Epic");
    // Painting renames the button's object to "ItemHero" plus the hero's code. The tap tests click
    // by this name, so the format is relied on elsewhere.
    EXPECT_EQ(live(item->btnSelect).gameObject().name(), "ItemHeroArcher");
    EXPECT_FALSE(live(item->uiEffect).enabled());
    EXPECT_FALSE(greyed(*item));
    EXPECT_TRUE(item->IS_UNLOCK);
}

TEST_F(ItemHeroTest, AHeroNotOwnedShowsTheCommonFrameGreyedAndUnowned) {
    ItemHero* item = makeItem();
    // The frame drops to Common whatever the hero's real rarity is, while the rarity letter stays
    // Legendary, so the player can still see what the hero would be.
    item->SetHeroData(hero("Wizard", ItemRarity::Legendary, false, 0));
    EXPECT_EQ(frame(*item), "Images/UI/HeroFrame/Frame_Common");
    EXPECT_EQ(live(item->txtLevel).text(), "Unowned");
    EXPECT_EQ(live(item->m_ImgRarity).sprite(), "Images/UI/Common/Rarity_letter/Legendary");
    EXPECT_TRUE(live(item->uiEffect).enabled());
    EXPECT_TRUE(greyed(*item));
    EXPECT_TRUE(live(item->borderImg).grey());
    EXPECT_FALSE(item->IS_UNLOCK);

    // A translation of the label is used when there is one.
    ASSERT_TRUE(LocalizationTable::getInstance().LoadFromText(R"({"Hero/Unowned": {"en": "Not yours"}})"));
    LocalizationTable::getInstance().SetCurrentLanguage("en");
    item->UpdateUI();
    EXPECT_EQ(live(item->txtLevel).text(), "Not yours");
}

TEST_F(ItemHeroTest, NoHeroKeepsTheLookAndDropsTheHeldHero) {
    ItemHero* item = makeItem();
    item->SetHeroData(hero("Archer", ItemRarity::Epic, true, 7));
    // Null clears the held hero but repaints nothing, so the frame, name and level of the Archer
    // stay on the card.
    item->SetHeroData(nullptr);
    EXPECT_EQ(item->m_HeroData, nullptr);
    EXPECT_EQ(frame(*item), "Images/UI/HeroFrame/Frame_Epic");
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 7");
    EXPECT_EQ(live(item->txtHeroName).text(), "Archer the Brave");
    item->UpdateUI();  // nothing to refresh
    item->UpdateSimpleIcon();
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 7");
}

TEST_F(ItemHeroTest, AnItemGivenItsHeroOnlyThroughUpdateUIPaintsInFull) {
    for (bool templateUnlock : {false, true}) {
        ItemHero* item = makeItem();
        item->IS_UNLOCK = templateUnlock;  // equal to the hero's owned state in one of the two rounds
        // The hero is assigned directly, bypassing SetHeroData, and its owned state equals the
        // item's flag in both rounds. UpdateUI therefore sees no change of owned state and must
        // still paint everything, as the item has not painted a hero yet.
        item->m_HeroData = hero("Pirate", ItemRarity::Rare, templateUnlock, 3);
        item->UpdateUI();
        EXPECT_EQ(live(item->txtHeroName).text(), "Pirate the Brave") << templateUnlock;
        EXPECT_EQ(live(item->avatarHeroImg).sprite(), "Images/Characters/Heroes/HeroIcon/Pirate");
        EXPECT_EQ(frame(*item),
                  templateUnlock ? "Images/UI/HeroFrame/Frame_Rare" : "Images/UI/HeroFrame/Frame_Common");
        EXPECT_EQ(live(item->btnSelect).gameObject().name(), "ItemHeroPirate");
        // The level 3 is given in both rounds, but an unowned hero shows the label instead of it.
        EXPECT_EQ(live(item->txtLevel).text(), templateUnlock ? "Lv 3" : "Unowned");
    }
}

TEST_F(ItemHeroTest, UpdateUIRepaintsOnlyOnAChangeOfOwnedStateButAlwaysTheLevel) {
    ItemHero* item = makeItem();
    std::shared_ptr<HeroModel> shown = hero("Knight", ItemRarity::UnCommon, false, 0);
    item->SetHeroData(shown);
    live(item->borderImg).setSprite("marker");  // a repaint would replace it
    // The level rises while the hero is still locked. The marker surviving shows that the look was
    // not painted again, and the text stays "Unowned" because the level counts for owned heroes
    // alone.
    shown->m_Level = 4;
    item->UpdateUI();
    EXPECT_EQ(frame(*item), "marker");
    EXPECT_EQ(live(item->txtLevel).text(), "Unowned");

    shown->m_IsUnlock = true;  // unlocked: the look is painted again
    item->UpdateUI();
    // The marker is gone, so the change of m_IsUnlock brought a full paint, and the level 4 set
    // earlier now appears.
    EXPECT_EQ(frame(*item), "Images/UI/HeroFrame/Frame_UnCommon");
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 4");
    EXPECT_FALSE(live(item->uiEffect).enabled());
    EXPECT_FALSE(greyed(*item));
    // The owned state stays the same here, so this goes down the path that refreshes just the
    // level text.
    shown->m_Level = 9;
    item->UpdateUI();
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 9");
}

// The name and the "Unowned" or level line read on the card: drawn over the selection tint, light with a
// dark outline, whole inside the frame's border.
TEST_F(ItemHeroTest, TheCardTextsReadOverTheTintInsideTheFrame) {
    for (const bool owned : {true, false}) {
        ItemHero* item = makeItem();
        std::shared_ptr<HeroModel> shown = hero("Pirate", ItemRarity::Epic, owned, 12);
        // Replaces the longer "Pirate the Brave", so the width check below measures this short
        // name.
        shown->m_Name = "Pirate";
        item->SetHeroData(shown);
        // Turns the tint on, so that the texts are checked in the state where something could
        // cover them.
        item->SetSelected(true);
        run(0.6);  // past the show animation
        // Siblings are drawn in order, so a higher index than the tint's puts a text on top of it.
        // The items grow from scale zero, which is why the rectangles are read after the animation
        // has ended.
        const int tint = live(item->m_ImgSelected).transform().siblingIndex();
        const engine::ui::Rect card = engine::ui::rectOf(item->gameObject())->worldRect();
        for (const engine::ui::Text* text : {item->txtHeroName.get(), item->txtLevel.get()}) {
            ASSERT_NE(text, nullptr);
            SCOPED_TRACE(text->plainText());
            EXPECT_GT(text->transform().siblingIndex(), tint);
            EXPECT_GE(text->drawnFontSize(), 16.0f);
            EXPECT_GT(text->outlineWidth(), 0.0f);
            // The contrast is taken between the text and its own outline, so the result does not
            // depend on the picture behind it.
            EXPECT_GE(ContrastRatio(text->color(), text->outlineColor()), 4.5f);
            const engine::ui::Rect box = text->rectTransform().worldRect();
            // The y axis points up, so yMin is the lower edge: the text has to start at least 8
            // units above the bottom of the card.
            EXPECT_GE(box.yMin(), card.yMin() + 8.0f) << "clear of the frame's bottom border";
            EXPECT_GE(box.xMin(), card.xMin());
            EXPECT_LE(box.xMax(), card.xMax());
            // Measures the text at the size it is really drawn, without markup. The width must fit
            // exactly, while the height has one unit of slack.
            const engine::TextMetrics drawn = engine::measureText(text->plainText(), text->drawnFontSize());
            EXPECT_LE(drawn.width, box.width);
            EXPECT_LE(drawn.height, box.height + 1.0f);
        }
        // Removes the card before the next round, so that the two do not lie on top of each other
        // on the canvas.
        engine::destroy(&item->gameObject());
    }
}

TEST_F(ItemHeroTest, SimpleIconsSelectionAndTheAvatarTap) {
    // SetBasicHero takes a config rather than a HeroModel, so one has to be saved for the lookup
    // two lines down to find.
    DBHelper::SaveHeroConfigs({herotest::heroConfig(1, "Archer")});
    ItemHero* item = makeItem();
    item->SetBasicHero(DBHelper::GetHeroConfigByNameCode("Archer"), 12, 3);
    EXPECT_EQ(live(item->avatarHeroImg).sprite(), "Images/Characters/Heroes/HeroIcon/Archer");
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 12");
    // A null config is ignored together with its level: the text keeps "Lv 12" and does not become
    // "Lv 5".
    item->SetBasicHero(nullptr, 5, 0);
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 12");

    std::shared_ptr<HeroModel> shown = hero("Knight", ItemRarity::Common, true, 2);
    item->SetHeroData(shown);
    shown->m_Level = 6;
    // Picks up the new level from the hero already held, with no need to call SetHeroData again.
    item->UpdateSimpleIcon();
    EXPECT_EQ(live(item->txtLevel).text(), "Lv 6");
    item->SetSelected(true);
    EXPECT_TRUE(live(item->m_ImgSelected).gameObject().activeSelf());
    item->SetSelected(false);
    EXPECT_FALSE(live(item->m_ImgSelected).gameObject().activeSelf());
    item->CheckNotice();  // computes a status and shows nothing

    std::shared_ptr<HeroModel> tapped;
    // The callback receives the very hero object given to SetHeroData, which is why the check
    // below compares pointers.
    item->m_OnClickHeroAva = [&tapped](std::shared_ptr<HeroModel> h) { tapped = std::move(h); };
    run(0.6);  // past the show animation
    ASSERT_TRUE(driver.click("ItemHeroKnight"));
    EXPECT_EQ(tapped, shown);
    // Tapping an item that has no callback must do nothing; calling an empty std::function would
    // throw.
    item->m_OnClickHeroAva = nullptr;
    item->OnClickHeroAva();
}

TEST_F(ItemHeroTest, TheAvatarBadgeShowsTheAvatarOnTheRarityColour) {
    engine::GameObject* root = engine::ui::createElement("Ava", &canvas->gameObject());
    auto* badge = root->addComponent<ItemHeroAva>();
    badge->m_HeroAva = engine::ui::createImage("Avatar", root);
    badge->m_AvaBg = engine::ui::createImage("Bg", root);
    // The images and the hero are wired before the first frame, because the badge paints itself
    // when it starts. LoadAva is not called in this part.
    badge->m_HeroModel = hero("Wizard", ItemRarity::Mythic, true, 1);
    run(0.05);  // started with a hero held
    EXPECT_EQ(live(badge->m_HeroAva).sprite(), "Images/Characters/Heroes/HeroIcon/Wizard");
    EXPECT_EQ(live(badge->m_AvaBg).color(), GameUtils::GetColorOfRarity(ItemRarity::Mythic));
    // LoadAva paints at once, without waiting for a frame. The hero is not owned and still gets
    // the Rare colour: unlike ItemHero, the badge takes no account of ownership.
    badge->LoadAva(hero("Archer", ItemRarity::Rare, false, 0));
    EXPECT_EQ(live(badge->m_HeroAva).sprite(), "Images/Characters/Heroes/HeroIcon/Archer");
    EXPECT_EQ(live(badge->m_AvaBg).color(), GameUtils::GetColorOfRarity(ItemRarity::Rare));
}

class PanelListHeroTest : public ItemHeroTest {
protected:
    // Builds the panel by hand with the one part it needs, a holder. It must be set before a load,
    // since a panel without a holder builds no items.
    void SetUp() override {
        ItemHeroTest::SetUp();
        engine::GameObject* root =
            engine::ui::createElement("PanelListHero", &canvas->gameObject(), ElementOptions::stretch());
        panel = root->addComponent<PanelListHero>();
        engine::GameObject* holder = engine::ui::createElement(
            "HeroHolder", root, ElementOptions::at({0.5f, 0.5f}, {}, {620, ItemHero::kHeight}));
        auto* layout = holder->addComponent<engine::ui::HorizontalLayoutGroup>();
        layout->setSpacing(12.0f);
        // With control and expansion off, the layout group just places the cards side by side with
        // a gap of 12, and they keep their own size.
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        layout->setChildAlignment(engine::ui::Alignment::MiddleCenter);
        panel->heroHolder = holder;
    }
    // Each card has a different rarity, and the last two heroes are unowned, so both looks appear
    // in the list. Every call makes new objects, so a test that compares pointers must keep the
    // vector it loaded.
    static std::vector<std::shared_ptr<HeroModel>> fiveHeroes() {
        return {hero("Knight", ItemRarity::Common, true, 12), hero("Archer", ItemRarity::Rare, true, 7),
                hero("Pirate", ItemRarity::Epic, true, 3), hero("Wizard", ItemRarity::Legendary, false, 0),
                hero("Ranger", ItemRarity::Mythic, false, 0)};
    }
    // The scale stands for the progress of the show animation: 0 before an item starts and 1 once
    // it has finished.
    static float scaleOf(const engine::Handle<ItemHero>& item) {
        return live(item).gameObject().transform().localScale().x;
    }

    PanelListHero* panel = nullptr;
};

TEST_F(PanelListHeroTest, ItemsAppearOneAfterAnotherATenthOfASecondApart) {
    const std::vector<std::shared_ptr<HeroModel>> heroes = fiveHeroes();
    panel->LoadAllHeroFromHeroModels(heroes);
    ASSERT_EQ(panel->listHeroItem.size(), 5u);
    EXPECT_EQ(panel->listHeroModel, heroes);
    for (size_t i = 0; i < 5; ++i) {
        ItemHero& item = live(panel->listHeroItem[i]);
        EXPECT_EQ(item.m_HeroData, heroes[i]);
        EXPECT_EQ(&item.gameObject().transform().parent()->gameObject(), panel->heroHolder.get());
        // The delay is the index times 0.1 s, so the five items wait 0, 0.1, 0.2, 0.3 and 0.4 s.
        EXPECT_FLOAT_EQ(item.gameObject().getComponent<AnimShowUI>()->m_DelayAnim,
                        0.1f * static_cast<float>(i));
        // No frame has run yet, so the items have to be built at scale zero. Otherwise the late
        // ones would be visible at full size while they wait.
        EXPECT_FLOAT_EQ(scaleOf(panel->listHeroItem[i]), 0.0f) << i;
    }
    // At 0.25 s the delays of 0, 0.1 and 0.2 s are over, but those of 0.3 and 0.4 s are not. The
    // first item has been growing for 0.25 s and the third for about 0.05 s, hence the larger
    // scale of the first.
    run(0.25);  // the first three have started, the last two wait
    EXPECT_GT(scaleOf(panel->listHeroItem[0]), 0.0f);
    EXPECT_GT(scaleOf(panel->listHeroItem[0]), scaleOf(panel->listHeroItem[2]));
    EXPECT_FLOAT_EQ(scaleOf(panel->listHeroItem[3]), 0.0f);
    EXPECT_FLOAT_EQ(scaleOf(panel->listHeroItem[4]), 0.0f);
    // At 1.25 s in total even the last item, with its 0.4 s delay, has had 0.85 s to finish.
    run(1.0);
    for (size_t i = 0; i < 5; ++i)
        EXPECT_FLOAT_EQ(scaleOf(panel->listHeroItem[i]), 1.0f) << i;
}

TEST_F(PanelListHeroTest, ReloadingReplacesTheItemsAndATapReachesTheOwner) {
    panel->LoadAllHeroFromHeroModels(fiveHeroes());
    const std::vector<std::shared_ptr<HeroModel>> two = {hero("Archer", ItemRarity::Rare, true, 7),
                                                         hero("Knight", ItemRarity::Common, true, 1)};
    // A second load straight after the first, with no frame in between. The list holds just the
    // new items at once, while the holder's children are counted after frames have run, when the
    // replaced objects are gone.
    panel->LoadAllHeroFromHeroModels(two);
    ASSERT_EQ(panel->listHeroItem.size(), 2u);
    run(1.0);
    EXPECT_EQ(live(panel->heroHolder).transform().children().size(), 2u);

    std::shared_ptr<HeroModel> tapped;
    ASSERT_TRUE(driver.click("ItemHeroKnight"));  // no owner callback yet
    EXPECT_EQ(tapped, nullptr);
    // Set after the items were built and still reached by their taps, so the panel looks up its
    // callback at the time of a tap. An owner may therefore attach it before or after loading.
    panel->onClickHero = [&tapped](std::shared_ptr<HeroModel> h) { tapped = std::move(h); };
    ASSERT_TRUE(driver.click("ItemHeroKnight"));
    EXPECT_EQ(tapped, two[1]);

    // The list is emptied at once, but the objects leave the holder when a frame runs, so the
    // children are checked after one.
    panel->ClearHeroItems();
    EXPECT_TRUE(panel->listHeroItem.empty());
    run(0.05);
    EXPECT_TRUE(live(panel->heroHolder).transform().children().empty());
    panel->heroHolder = {};
    panel->LoadAllHeroFromHeroModels(two);  // no holder: nothing is built
    EXPECT_TRUE(panel->listHeroItem.empty());
}

class AnimHeroUITest : public ItemHeroTest {
protected:
    // The figures are parented to animHolder, so it has to be set before the first ShowAnimHero.
    void SetUp() override {
        ItemHeroTest::SetUp();
        engine::GameObject* root =
            engine::ui::createElement("AnimHeroUI", &canvas->gameObject(), ElementOptions::stretch());
        anim = root->addComponent<AnimHeroUI>();
        anim->animHolder = engine::ui::createElement("AnimHolder", root,
                                                     ElementOptions::at({0.5f, 0.5f}, {0, -200}, {300, 400}));
    }
    // Looks up the figure cached for the requested code and gives null when there is none. Being
    // in the cache does not mean being visible: figures hidden by a switch are returned too.
    engine::GameObject* shown(const std::string& code) const {
        auto found = anim->listHeroAnim.find(code);
        return found == anim->listHeroAnim.end() ? nullptr : found->second.get();
    }
    static engine::SkeletonGraphic& figureOf(engine::GameObject* object) {
        auto* figure = object->getComponentInChildren<engine::SkeletonGraphic>();
        // Throws so that the helper can return a reference. gtest reports the exception as a
        // failure of the running test.
        if (figure == nullptr) throw std::logic_error("no figure");
        return *figure;
    }
    // The appear animation plays once and the looping idle is queued behind it on track 0. This
    // has to be checked before the appear ends, because after that the idle is the current entry.
    static void expectAppearThenIdle(engine::SkeletonGraphic& figure) {
        const engine::TrackEntry current = figure.state().getCurrent(0);
        EXPECT_EQ(current.animationName(), "appear");
        EXPECT_FALSE(current.loop());
        const engine::TrackEntry next = current.next();
        EXPECT_EQ(next.animationName(), "idle");
        EXPECT_TRUE(next.loop());
    }

    AnimHeroUI* anim = nullptr;
};

TEST_F(AnimHeroUITest, AHeroWithoutAFigureShowsTheKnightStoredUnderItsOwnCode) {
    // A precondition: if a Ninja template were ever registered, the fallback would not be reached
    // and the test would prove nothing.
    ASSERT_FALSE(engine.resources().hasTemplate("Prefabs/UI/Character/Heroes/Ninja"));
    anim->ShowAnimHero("Ninja", true);
    engine::GameObject* ninja = shown("Ninja");
    ASSERT_NE(ninja, nullptr);
    EXPECT_EQ(anim->listHeroAnim.size(), 1u);
    // The object is the Knight's, but the cache key is the code that was asked for. Keying by the
    // figure instead would make the lookup for "Ninja" miss.
    EXPECT_EQ(ninja->name(), "Knight");
    EXPECT_EQ(&ninja->transform().parent()->gameObject(), anim->animHolder.get());
    EXPECT_EQ(figureOf(ninja).skeletonName(), "Knight");
    expectAppearThenIdle(figureOf(ninja));
    run(1.0);  // appear lasts 0.8 s
    const engine::TrackEntry now = figureOf(ninja).state().getCurrent(0);
    EXPECT_EQ(now.animationName(), "idle");
    EXPECT_TRUE(now.loop());
}

TEST_F(AnimHeroUITest, EveryShippedHeroShowsItsOwnFigure) {
    for (const char* hero : {"Knight", "Archer", "Pirate", "Wizard"}) {
        SCOPED_TRACE(hero);
        anim->ShowAnimHero(hero, true);
        engine::GameObject* figure = shown(hero);
        ASSERT_NE(figure, nullptr);
        // The name and the skeleton are both compared with the hero's own code, so falling back to
        // the Knight would fail for the other three.
        EXPECT_EQ(figure->name(), hero);
        EXPECT_EQ(figureOf(figure).skeletonName(), hero);
    }
}

TEST_F(AnimHeroUITest, ShowingAHeroAgainReusesItsFigureAndReplaysTheAppear) {
    anim->ShowAnimHero("Knight", true);
    engine::GameObject* first = shown("Knight");
    ASSERT_NE(first, nullptr);
    // Runs past the appear into the idle, so that finding the appear as current again proves it
    // was restarted by the second call.
    run(1.0);
    anim->ShowAnimHero("Knight", true);
    EXPECT_EQ(shown("Knight"), first);
    // A single child shows that the second call reused the figure and did not add a copy to the
    // holder.
    EXPECT_EQ(live(anim->animHolder).transform().children().size(), 1u);
    expectAppearThenIdle(figureOf(first));

    anim->ShowAnimHero("Pirate", false);  // switching hides the others
    engine::GameObject* pirate = shown("Pirate");
    ASSERT_NE(pirate, nullptr);
    EXPECT_NE(pirate, first);
    EXPECT_FALSE(first->activeSelf());
    EXPECT_TRUE(pirate->activeSelf());
    // Going back to the Knight reactivates the figure kept from before, and the cache stays at two
    // entries.
    anim->ShowAnimHero("Knight", false);
    EXPECT_TRUE(first->activeSelf());
    EXPECT_FALSE(pirate->activeSelf());
    EXPECT_EQ(anim->listHeroAnim.size(), 2u);

    // Hides the component's own object and keeps the cached figures for the next show.
    anim->Hide();
    EXPECT_FALSE(anim->gameObject().activeSelf());
    EXPECT_EQ(anim->listHeroAnim.size(), 2u);
    // When the code equals curHero, no figure is created, so the cache has no "Wizard" entry. The
    // other figures are left as they are too, which is why the Knight is still active afterwards.
    anim->curHero = "Wizard";  // the template's own hero: only the component is shown
    anim->ShowAnimHero("Wizard", true);
    EXPECT_TRUE(anim->gameObject().activeSelf());
    EXPECT_EQ(shown("Wizard"), nullptr);
    EXPECT_TRUE(first->activeSelf());
}

// The screenshot of the current frame, read back.
engine::Image screenshot(engine::Engine& engine, const std::string& file) {
    // Goes through a real file in gtest's temporary folder, so writing and reading the image are
    // exercised along with the drawing.
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / file;
    std::string error;
    EXPECT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    EXPECT_TRUE(image.has_value()) << error;
    // Failures are recorded with EXPECT, as the function returns a value, and a file that cannot
    // be read yields an empty image instead of stopping the test.
    return image.value_or(engine::Image{});
}

// Counts exact mismatches with no tolerance. Images of different size cannot be compared pixel by
// pixel, so the count is then the sum of both sizes.
size_t differingPixels(const engine::Image& a, const engine::Image& b) {
    if (a.pixels.size() != b.pixels.size()) return a.pixels.size() + b.pixels.size();
    size_t differ = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        if (a.pixels[i] != b.pixels[i]) ++differ;
    return differ;
}

TEST_F(PanelListHeroTest, AScreenshotShowsFiveHeroesAfterTheirStaggeredAppear) {
    // A frame is run before the empty picture is taken, so the canvas is in a drawn state for the
    // comparison.
    run(0.05);
    const engine::Image empty = screenshot(engine, "panel-list-hero-empty.png");
    panel->LoadAllHeroFromHeroModels(fiveHeroes());
    run(1.0);
    const engine::Image listed = screenshot(engine, "panel-list-hero.png");
    ASSERT_EQ(listed.width, 640);
    // The threshold is 5 x 60 x 60 = 18000 pixels, which amounts to a patch of 60 by 60 for each
    // of the five cards.
    EXPECT_GT(differingPixels(empty, listed), 5u * 60u * 60u);
    // Every item is drawn: the pixel at each item's frame edge differs from the empty canvas.
    for (const engine::Handle<ItemHero>& item : panel->listHeroItem) {
        const std::optional<engine::Vec2> centre = driver.centerOf(live(item).gameObject());
        ASSERT_TRUE(centre.has_value());
        // Takes a point 3 units inside the card's left edge at half its height, where the frame is
        // drawn rather than the avatar.
        const int x = static_cast<int>(centre->x - ItemHero::kWidth * 0.5f + 3.0f);
        // Image rows count from the top and the canvas y from the bottom, so the row is flipped: a
        // centre at y 700 is read from row 580.
        const int y = 1280 - static_cast<int>(centre->y);
        EXPECT_NE(listed.at(x, y), empty.at(x, y)) << live(item).gameObject().name();
    }
}

TEST_F(AnimHeroUITest, AScreenshotShowsTheKnightFigure) {
    run(0.05);
    const engine::Image empty = screenshot(engine, "anim-hero-empty.png");
    anim->ShowAnimHero("Archer", true);
    // Longer than the 0.8 s appear, so the picture is taken with the figure in its idle.
    run(1.0);
    const engine::Image knight = screenshot(engine, "anim-hero-knight.png");
    EXPECT_GT(differingPixels(empty, knight), 1000u);
}

}  // namespace
