// Covers the top of the story fight at its boss as it is drawn: the room's title, the countdown bar, the
// countdown and the boss's health bar with its figure each keep a rectangle of their own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Screenshot.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/battle/combatants/DamModel.h"
#include "game/battle/combatants/EnemyController.h"
#include "game/battle/session/HomeBattleFixture.h"
#include "game/battle/skills/BloodBar.h"

namespace {

constexpr float kHeight = 640.0f;

engine::RectF drawnRect(const engine::GameObject& object) {
    const auto corners = engine::ui::rectOf(object)->worldCorners();
    return {corners[0].x, kHeight - corners[1].y, corners[2].x - corners[0].x, corners[1].y - corners[0].y};
}

bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

std::string describe(const engine::RectF& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

// Where a text command's letters are: its measured size placed in its box by its alignment.
engine::RectF inkRect(const engine::DrawList& list, const engine::DrawCommand& command) {
    const engine::TextStyle& style = list.textStyle(command);
    const engine::TextMetrics size = engine::measureText(list.visibleText(command), style.fontSize,
                                                         style.bold, style.wrap ? command.rect.w : 0.0f);
    const int align = static_cast<int>(style.alignment);  // upper, middle, lower rows of left, centre, right
    const float column = static_cast<float>(align % 3) * 0.5f;
    const float row = static_cast<float>(align / 3) * 0.5f;
    return {command.rect.x + (command.rect.w - size.width) * column,
            command.rect.y + (command.rect.h - size.height) * row, size.width, size.height};
}

class BossStatusSeenTest : public homebattletest::HomeBattleTest {};

TEST_F(BossStatusSeenTest, TheTitleCountdownBarCountdownAndBossBarDoNotOverlap) {
    ASSERT_NE(loadHome(), nullptr);
    ASSERT_TRUE(killUntil([&] { return onBossWave(); }));
    // The boss walks in and is struck: its bar and figure show.
    EnemyController* boss = nullptr;
    ASSERT_TRUE(runUntil(
        [&] {
            for (const auto& handle : controller->listAliveEnemy)
                if (EnemyController* enemy = handle.get(); enemy != nullptr && enemy->IS_ALIVE) boss = enemy;
            return boss != nullptr;
        },
        10));
    run(3.0);
    ASSERT_TRUE(boss->IS_ALIVE);
    DamModel strike;
    strike.m_Dam = boss->m_EnemyData->m_HP * 0.4;
    strike.m_InstanceID = 0x5EE;
    ASSERT_TRUE(boss->DoHitted(strike));
    BloodBar* bossBar = boss->m_BloodBar.get();
    ASSERT_NE(bossBar, nullptr);
    ASSERT_TRUE(bossBar->txtHp && bossBar->txtHp->gameObject().activeInHierarchy())
        << "the boss shows its figure";
    run(0.5);
    ASSERT_TRUE(status->bossTimer->activeInHierarchy());
    const engine::DrawList list = frame();
    if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS")) {
        std::string error;
        EXPECT_TRUE(
            engine::writeScreenshot(engine, std::filesystem::path(keep) / "boss_status.png", 360, 640, error))
            << error;
    }

    struct Drawn {
        std::string what;
        engine::RectF rect;
    };
    std::vector<Drawn> drawn;
    const auto text = [&](const char* what, const engine::ui::Text& label) {
        const engine::DrawCommand* command = list.findText(label.text());
        ASSERT_NE(command, nullptr) << what << " \"" << label.text() << "\" not drawn";
        drawn.push_back({what, inkRect(list, *command)});
    };
    text("title", *status->txt_RoomName);
    drawn.push_back({"countdown bar", drawnRect(*status->bossTimer)});
    text("countdown", *status->txt_StoryModeBossTimer);
    text("boss figure", *bossBar->txtHp);
    const engine::DrawCommand* figure = list.findText(bossBar->txtHp->text());
    ASSERT_NE(figure, nullptr);
    drawn.push_back({"boss bar", figure->rect});  // the figure's box is the bar

    for (size_t a = 0; a < drawn.size(); ++a)
        for (size_t b = a + 1; b < drawn.size(); ++b) {
            if (drawn[a].what == "boss bar" && drawn[b].what == "boss figure") continue;
            if (drawn[a].what == "boss figure" && drawn[b].what == "boss bar") continue;
            EXPECT_FALSE(overlaps(drawn[a].rect, drawn[b].rect))
                << drawn[a].what << " " << describe(drawn[a].rect) << " and " << drawn[b].what << " "
                << describe(drawn[b].rect);
        }
    // The figure is sized to its bar (at most a few bars high), not to a whole unit of the world.
    const engine::RectF& ink = drawn[3].rect;
    EXPECT_LE(ink.h, figure->rect.h * 3.0f)
        << "the boss figure " << describe(ink) << " dwarfs its bar " << describe(figure->rect);
    EXPECT_GE(ink.h, figure->rect.h) << "the boss figure " << describe(ink) << " is smaller than its bar";
}

}  // namespace
