// Covers the home screen's layout in a headless screenshot: the currency header, the battle panel's start
// button, the bottom bar's five tabs with their pictures and the fight are drawn; the start button, the
// feature buttons and the locked skill slots show pictures, each caption under its picture; the fight shows
// between the header and the gold stat panel over a good part of the screen, with the hero inside it; neither
// the gold stat panel, the bottom bar nor the battle panel covers the skill bar; and an open tab shows its
// close mark.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/DrawPass.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RectF.h"
#include "engine/render/Screenshot.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/skills/SkillController.h"
#include "game/core/EnumNames.h"
#include "game/core/GameFeature.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/LiveEventTables.h"
#include "game/home/HomeNotices.h"
#include "game/home/HomeSceneFixture.h"
#include "game/home/SceneHome.h"
#include "game/home/UIBattle.h"
#include "game/home/UIBottomHome.h"
#include "game/home/UIHeader.h"
#include "game/screens/hero/MainUpgradeController.h"
#include "game/ui/PopupBuilder.h"

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 360;
constexpr int kHeight = 640;

using HomeLayoutScreenshotTest = hometest::HomeSceneFixture;

// Screen rectangles with y growing downwards, as the frame's draw commands are.
engine::RectF drawnRect(const engine::ui::RectTransform& rect) {
    const engine::ui::Rect screen = rect.screenRect();
    return {screen.x, static_cast<float>(kHeight) - screen.y - screen.height, screen.width, screen.height};
}

// The bounds of every active rectangle at or under `object`.
engine::RectF boundsOf(const engine::GameObject& object) {
    std::optional<engine::RectF> bounds;
    for (const engine::ui::RectTransform* rect :
         object.getComponentsInChildren<engine::ui::RectTransform>(false)) {
        const engine::RectF part = drawnRect(*rect);
        if (part.w <= 0 || part.h <= 0) continue;
        if (!bounds) {
            bounds = part;
            continue;
        }
        const float left = std::min(bounds->x, part.x);
        const float top = std::min(bounds->y, part.y);
        const float right = std::max(bounds->right(), part.right());
        const float bottom = std::max(bounds->bottom(), part.bottom());
        bounds = engine::RectF{left, top, right - left, bottom - top};
    }
    return bounds.value_or(engine::RectF{});
}

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

TEST_F(HomeLayoutScreenshotTest, TheHeaderBattlePanelBarAndFightAreDrawnAndNothingCoversTheSkillBar) {
    ASSERT_NE(loadHome(), nullptr);
    run(1.5);  // past the opening cover
    // The picture to look at.
    const fs::path shotFile = fs::path(::testing::TempDir()) / "home-layout.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, shotFile, kWidth, kHeight, error)) << error;
    ASSERT_TRUE(engine::readImage(shotFile, error)) << error;

    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
    auto drawnText = [&](const std::string& text) {
        for (const engine::DrawCommand& command : frame.commands())
            if (command.op == engine::DrawOp::Text && command.color.a > 0.5f && frame.string(command) == text)
                return true;
        return false;
    };
    std::vector<engine::RectF> hero;
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Sprite && frame.string(command).starts_with("Knight/"))
            hero.push_back(command.rect);

    SceneHome* home = SceneHome::Instance();
    ASSERT_NE(home, nullptr);
    const UIHeader* header = UIHeader::Instance();
    ASSERT_TRUE(header != nullptr && header->m_LbGold && header->m_panelCurrency);
    EXPECT_TRUE(drawnText(header->m_LbGold->text())) << "the header's gold";
    const UIBattle* battle = home->panelBattle.get();
    ASSERT_TRUE(battle != nullptr && battle->btnStart);
    EXPECT_EQ(PopupBuilder::CaptionOf(battle->btnStart.get())->text(), "Start") << "a text, not its key";
    EXPECT_TRUE(drawnText(PopupBuilder::CaptionOf(battle->btnStart.get())->text())) << "the start button";
    const UIBottomHome* bar = home->panelBottom.get();
    ASSERT_TRUE(bar != nullptr && bar->listBtn.size() == 5u);
    // The tabs' pictures in tab order (their locks name other features: those that open them).
    const char* const pictures[] = {"Loadout", "Pet", "Dungeon", "Castle", "Shop"};
    for (size_t i = 0; i < bar->listBtn.size(); ++i) {
        const ButtonBottomHome* tab = bar->listBtn[i].get();
        const engine::ui::Text* caption =
            tab->gameObject().findDescendant("Caption")->getComponent<engine::ui::Text>();
        EXPECT_TRUE(drawnText(caption->text())) << "the bottom bar's tab " << caption->text();
        const std::string icon = std::string("Images/GameFeatureIcon/icFeature_") + pictures[i];
        EXPECT_TRUE(std::ranges::any_of(frame.commands(),
                                        [&](const engine::DrawCommand& command) {
                                            return command.op == engine::DrawOp::Sprite &&
                                                   frame.string(command) == icon;
                                        }))
            << "the tab " << caption->text() << " shows its picture " << icon;
    }

    // The fight shows between the header and the gold stat panel, a third of the screen or more, the hero
    // inside it.
    const MainUpgradeController* upgrade = home->mainUpgradeController.get();
    ASSERT_NE(upgrade, nullptr);
    const engine::GameObject* goldPanel = upgrade->gameObject().findDescendant("PanelUpgrade");
    ASSERT_NE(goldPanel, nullptr);
    const engine::ui::RectTransform* goldRect = engine::ui::rectOf(*goldPanel);
    ASSERT_NE(goldRect, nullptr);
    const engine::RectF goldArea = drawnRect(*goldRect);
    const engine::RectF headerArea = boundsOf(*header->m_panelCurrency);
    EXPECT_GE(goldArea.y - headerArea.bottom(), kHeight / 3.0f)
        << "the fight between y " << headerArea.bottom() << " and " << goldArea.y;
    ASSERT_FALSE(hero.empty()) << "the hero is drawn";
    for (const engine::RectF& part : hero) {
        EXPECT_GT(part.bottom(), headerArea.bottom());
        EXPECT_LT(part.y, goldArea.y) << "the hero shows above the gold stat panel";
    }

    // Nothing lies over the skill bar and its auto button.
    const SkillController* skills = home->skillController.get();
    ASSERT_NE(skills, nullptr);
    const engine::RectF skillBar = boundsOf(skills->gameObject());
    ASSERT_GT(skillBar.h, 0.0f);
    struct Panel {
        const char* name;
        engine::RectF area;
    };
    const Panel panels[] = {
        {"the gold stat panel", goldArea},
        {"the bottom bar", boundsOf(bar->gameObject())},
        {"the start button", boundsOf(battle->btnStart->gameObject())},
        {"the header", headerArea},
    };
    for (const Panel& panel : panels)
        EXPECT_FALSE(overlaps(panel.area, skillBar)) << panel.name << " covers the skill bar";

    // With a tab open its close mark shows "X", and no label on screen is a sprite's path.
    bar->listBtn[2]->OnClick();
    run(0.2);
    frame = engine::DrawList();
    engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
    EXPECT_TRUE(drawnText("X"));
    for (const engine::DrawCommand& command : frame.commands())
        if (command.op == engine::DrawOp::Text) {
            EXPECT_FALSE(frame.string(command).starts_with("Images/")) << frame.string(command);
        }
}

// The sprite paths and the texts the frame draws now.
struct DrawnNow {
    std::vector<std::string> sprites;
    std::vector<std::string> texts;

    bool hasSprite(const std::string& path) const {
        return std::ranges::find(sprites, path) != sprites.end();
    }
    bool hasText(const std::string& text) const { return std::ranges::find(texts, text) != texts.end(); }
};

DrawnNow drawnNow(engine::Engine& engine) {
    engine::DrawList frame;
    engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, frame);
    DrawnNow out;
    for (const engine::DrawCommand& command : frame.commands()) {
        if (command.op == engine::DrawOp::Sprite) out.sprites.push_back(std::string(frame.string(command)));
        if (command.op == engine::DrawOp::Text && command.color.a > 0.5f)
            out.texts.push_back(std::string(frame.string(command)));
    }
    return out;
}

TEST_F(HomeLayoutScreenshotTest, TheStartButtonAndTheLockedSkillSlotsShowPicturesNotWords) {
    ASSERT_NE(loadHome(), nullptr);
    run(1.5);
    const DrawnNow drawn = drawnNow(engine);
    EXPECT_TRUE(drawn.hasSprite("Images/UI/HomeButton/start")) << "the start button's swords";
    EXPECT_TRUE(drawn.hasText("Start"));
    // A new player's skill slots are all locked: each shows its padlock, and no slot spells it out.
    const auto padlocks = std::ranges::count(drawn.sprites, std::string("Images/UI/Icon/lock"));
    EXPECT_EQ(padlocks, 6);
    EXPECT_FALSE(drawn.hasText("LOCKED"));
}

TEST_F(HomeLayoutScreenshotTest, EveryFeatureButtonShowsItsPictureOverItsCaption) {
    for (const auto& entry : EnumNames<GameFeature>::entries)
        gameData->data->SetUnlockedFeature(entry.value);
    DBHelper::SaveGameData(gameData, false);
    // A running battle-pass season: its button shows its countdown too.
    auto season = std::make_shared<DBBattlePassSeason>();
    season->id = 1;
    season->season = 1;
    season->show = 1;
    season->name_code = "season_1";
    season->start_date = engine::Clock::UtcNow().AddDays(-1);
    season->end_date = engine::Clock::UtcNow().AddDays(1);
    DBHelper::SaveConfigs<DBBattlePassSeason>(RecordList<DBBattlePassSeason>{season});
    ASSERT_NE(loadHome(), nullptr);
    run(1.5);
    SceneHome* home = SceneHome::Instance();
    ASSERT_NE(home, nullptr);
    const HomeNotices* notices = home->gameObject().getComponent<HomeNotices>();
    ASSERT_NE(notices, nullptr);
    const DrawnNow drawn = drawnNow(engine);
    int shown = 0;
    for (const engine::Handle<engine::GameObject>* field :
         {&notices->btnQuest, &notices->btnPatrol, &notices->btnBeginnerChallenge, &notices->btnFavour,
          &notices->btnChapterChest, &notices->btnSpecialEvent, &notices->btnBattlePass,
          &notices->btnPiggyBank, &notices->btnGrowthFund, &notices->btnDailyReward, &notices->btnDailyEvent,
          &notices->btnAdRewads, &notices->btnRemoveAds, &notices->btnMail}) {
        const engine::GameObject* button = field->get();
        if (button == nullptr || !button->activeInHierarchy()) continue;
        ++shown;
        SCOPED_TRACE(button->name());
        const engine::ui::Text* caption = button->findDescendant("Text")->getComponent<engine::ui::Text>();
        EXPECT_TRUE(drawn.hasText(caption->text())) << "the caption " << caption->text();
        // Its picture: its own icon, or the favour button's three favours, all above the caption.
        std::vector<const engine::ui::Image*> pictures;
        for (const engine::ui::Image* image : button->getComponentsInChildren<engine::ui::Image>(false))
            if (image->gameObject().name() == "Icon" || image->gameObject().name().starts_with("favour_"))
                pictures.push_back(image);
        ASSERT_FALSE(pictures.empty()) << "a picture on the button";
        const engine::RectF text = drawnRect(caption->rectTransform());
        for (const engine::ui::Image* picture : pictures) {
            EXPECT_TRUE(drawn.hasSprite(picture->sprite())) << picture->sprite();
            EXPECT_LE(drawnRect(picture->rectTransform()).bottom(), text.y)
                << picture->sprite() << " over the caption";
        }
    }
    EXPECT_GE(shown, 8) << "the unlocked features' buttons show";

    // The battle pass's countdown on the caption's lower line, clear of the caption.
    const engine::GameObject* pass = notices->btnBattlePass.get();
    ASSERT_TRUE(pass != nullptr && pass->activeInHierarchy()) << "a running season shows the battle pass";
    const engine::ui::Text* countdown = pass->findDescendant("timeRemain")->getComponent<engine::ui::Text>();
    const engine::ui::Text* caption = pass->findDescendant("Text")->getComponent<engine::ui::Text>();
    EXPECT_FALSE(countdown->text().empty());
    EXPECT_TRUE(drawn.hasText(countdown->text())) << countdown->text();
    const engine::RectF below = drawnRect(countdown->rectTransform());
    const engine::RectF above = drawnRect(caption->rectTransform());
    EXPECT_LE(above.bottom(), below.y + 1.0f) << "the caption ends where the countdown begins";
    EXPECT_LE(below.bottom(), drawnRect(*engine::ui::rectOf(*pass)).bottom());
}

}  // namespace
