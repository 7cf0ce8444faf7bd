// Covers the power overlay over the home screen as it is drawn: its arrow points up for a gain and down for a
// loss, and at rest the panel covers none of the home screen's rows.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawPass.h"
#include "engine/render/Screenshot.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEvent.h"
#include "game/core/IngameNotificationCenter.h"
#include "game/home/HomeSceneFixture.h"
#include "game/screens/hero/PopupPowerDelicate.h"

namespace {

// The size of the frame in pixels, shared by the screenshots, the software renderer and the flip
// in drawnRect, so all of them speak of the same pixels.
constexpr int kWidth = 360;
constexpr int kHeight = 640;

// World y grows upwards and drawn y downwards, so the top edge is the height less the y of corner
// 1: corners at y 600 and 640 give a top of 0 and a height of 40. Only corners 0, 1 and 2 are
// read, which fits an unrotated rectangle. The object must have a RectTransform, as the result of
// rectOf is not checked.
engine::RectF drawnRect(const engine::GameObject& object) {
    const auto corners = engine::ui::rectOf(object)->worldCorners();
    return {corners[0].x, static_cast<float>(kHeight) - corners[1].y, corners[2].x - corners[0].x,
            corners[1].y - corners[0].y};
}

// The comparisons are strict, so rectangles that merely touch do not overlap: a panel ending at y
// 40 leaves a row starting at y 40 uncovered.
bool overlaps(const engine::RectF& a, const engine::RectF& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Every object of the world with this name, active or not.
void collect(const engine::Transform& at, const std::string& name,
             std::vector<const engine::GameObject*>& out) {
    // A match does not stop the descent, so a match nested in another is found as well. Results
    // are appended to out and it is never cleared, which lets a caller gather over several roots.
    if (at.gameObject().name() == name) out.push_back(&at.gameObject());
    for (int32_t i = 0; i < at.childCount(); ++i)
        collect(*at.child(i), name, out);
}

std::string describe(const engine::RectF& r) {
    return "(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + " x " +
           std::to_string(r.h) + ")";
}

// Both tests load the real home scene, post a change through showChange and then examine the frame
// the renderer would draw. arrowRows goes as far as the pixels, since the arrow's direction shows
// only there; the overlap test compares rectangles instead.
class PowerOverlaySeenTest : public hometest::HomeSceneFixture {
protected:
    PopupPowerDelicate* showChange(double from, double to) {
        PopupPowerDelicate* popup = PopupPowerDelicate::Instance();
        if (popup == nullptr) return nullptr;
        // The overlay measures from its own baseline, and an earlier pass has moved it: after the
        // gain it stands at 1100, so a loss from 1000 to 900 would otherwise count as 200.
        popup->old_power = from;
        IngameNotificationCenter::Values data{{"power", to}, {"old_power", from}};
        IngameNotificationCenter::DefaultCenter().PostNotification(
            GameConstants::GameEvent::EVENT_HERO_MAIN_STAT_CHANGED, &data);
        // The panel hides 1.5 s after it is shown, at about 1.75 s, so the caller has close to a
        // second left to examine it at rest.
        run(0.8);  // shown after 0.25 s, at rest 0.3 s later
        return popup;
    }

    void keepScreenshot(const std::string& name) {
        const std::filesystem::path shot = folder / name;
        std::string error;
        // A failed ASSERT leaves only this helper, not the calling test; it does skip the copy
        // below.
        ASSERT_TRUE(engine::writeScreenshot(engine, shot, kWidth, kHeight, error)) << error;
        // The variable names a directory that must already exist. copy_file is called without an
        // error code, so a failed copy throws.
        if (const char* keep = std::getenv("VEXBOLT_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(shot, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // The rows of pixels of the arrow's rectangle in the arrow's colour, top to bottom: how many pixels
    // each row holds.
    std::vector<int> arrowRows(const PopupPowerDelicate& popup, bool gain) {
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        std::string error;
        const std::unique_ptr<engine::SoftwareRenderer> renderer =
            engine::SoftwareRenderer::create(kWidth, kHeight, error);
        if (!renderer) {
            // ASSERT macros need a function returning void, so the failure is recorded by hand.
            // The empty result then stops the caller at its check on the number of rows.
            ADD_FAILURE() << error;
            return {};
        }
        renderer->clear(engine::Color::black());
        renderer->draw(list);
        // The arrow's destination, unrotated (it turns about its centre and is square).
        engine::RectF rect;
        // The draw list tells where the arrow was placed, and the pixels are then read only inside
        // that rectangle, which keeps the rest of the home screen out of the count.
        for (const engine::DrawCommand& command : list.commands())
            if (command.op == engine::DrawOp::Sprite && list.string(command) == popup.imgArrow->sprite())
                rect = command.rect;
        std::vector<int> rows;
        for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.h); ++y) {
            int count = 0;
            for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.w); ++x) {
                const uint32_t rgba = renderer->pixelRgba8(x, y);
                // Red sits in the top byte and alpha in the lowest: 0x5AE65AFF splits into red 90,
                // green 230 and blue 90.
                const int r = static_cast<int>(rgba >> 24 & 0xFF);
                const int g = static_cast<int>(rgba >> 16 & 0xFF);
                const int b = static_cast<int>(rgba >> 8 & 0xFF);
                const int main = gain ? g : r;
                const int other = gain ? r : g;
                // The expected channel must be bright and lead both others by more than 60. Green
                // (90, 230, 90) passes for a gain; white fails because no channel leads, and an
                // edge pixel blended half into black, with green at 115, is too dark.
                if (main > 150 && main > other + 60 && main > b + 60) ++count;
            }
            rows.push_back(count);
        }
        return rows;
    }
};

// The row holding the most arrow pixels is the base of the head: above the middle for an arrow pointing up.
TEST_F(PowerOverlaySeenTest, TheArrowPointsUpForAGainAndDownForALoss) {
    ASSERT_NE(loadHome(), nullptr);
    for (const bool gain : {true, false}) {
        SCOPED_TRACE(gain ? "gain" : "loss");
        PopupPowerDelicate* popup = showChange(1000, gain ? 1100 : 900);
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->powerPanel->activeInHierarchy());
        keepScreenshot(gain ? "power_gain.png" : "power_loss.png");
        const std::vector<int> rows = arrowRows(*popup, gain);
        ASSERT_GT(rows.size(), 8u);
        // The strict comparison keeps the topmost row when several are equally wide.
        size_t widest = 0;
        for (size_t y = 0; y < rows.size(); ++y)
            if (rows[y] > rows[widest]) widest = y;
        // With no matching pixel widest stays 0, which would pass as an arrow pointing up, so an
        // empty count has to fail first.
        ASSERT_GT(rows[widest], 0) << "no arrow drawn";
        // With 20 rows the middle is 10: a gain needs its widest row among 0 to 9, a loss among 10
        // to 19.
        if (gain)
            EXPECT_LT(widest, rows.size() / 2) << "the head is below the middle";
        else
            EXPECT_GE(widest, rows.size() / 2) << "the head is above the middle";
        run(2.0);  // hidden again
    }
}

TEST_F(PowerOverlaySeenTest, AtRestThePanelAndItsArrowCoverNoRowOfTheHomeScreen) {
    ASSERT_NE(loadHome(), nullptr);
    for (const bool gain : {true, false}) {
        SCOPED_TRACE(gain ? "gain" : "loss");
        PopupPowerDelicate* popup = showChange(1000, gain ? 1100 : 900);
        ASSERT_NE(popup, nullptr);
        const engine::GameObject* panel = popup->powerPanel.get();
        ASSERT_TRUE(panel != nullptr && panel->activeInHierarchy());
        // Measured at rest, since a rectangle taken during the slide would lie elsewhere.
        const engine::RectF at = drawnRect(*panel);
        EXPECT_GE(at.y, 0.0f);
        EXPECT_LE(at.y + at.h, static_cast<float>(kHeight));
        engine::DrawList list;
        engine::FrameRenderer::main().buildFrame(engine.world(), {kWidth, kHeight}, list);
        int32_t arrows = 0;
        for (const engine::DrawCommand& command : list.commands()) {
            // The operation is tested first, so the string is looked up only for sprite commands.
            if (command.op != engine::DrawOp::Sprite || list.string(command) != popup->imgArrow->sprite())
                continue;
            const engine::RectF& arrow = command.rect;
            EXPECT_TRUE(arrow.x >= at.x && arrow.y >= at.y && arrow.x + arrow.w <= at.x + at.w &&
                        arrow.y + arrow.h <= at.y + at.h)
                << "the arrow " << describe(arrow) << " outside its panel " << describe(at);
            ++arrows;
        }
        // Without this count an arrow that was never drawn would pass, as the loop above would
        // have checked nothing.
        EXPECT_EQ(arrows, 1);
        int32_t checked = 0;
        for (const char* name : {"Bar", "UILoadoutHero", "txt_RoomName", "ProgressBar", "BossTimer",
                                 "txt_StoryModeBossTimer", "PowerHolder", "MainUpgradeItem"}) {
            std::vector<const engine::GameObject*> rows;
            for (const engine::GameObject* root : engine.world().roots())
                collect(root->transform(), name, rows);
            for (const engine::GameObject* row : rows) {
                // Inactive rows are not on screen and cannot be covered. The null test must come
                // before drawnRect, which uses the RectTransform unchecked.
                if (!row->activeInHierarchy() || engine::ui::rectOf(*row) == nullptr) continue;
                const engine::RectF rect = drawnRect(*row);
                EXPECT_FALSE(overlaps(at, rect))
                    << name << " " << describe(rect) << " under " << describe(at);
                ++checked;
            }
        }
        // Keeps the overlap check from passing on nothing: if the names no longer matched active
        // rows, no rectangle would have been compared.
        EXPECT_GE(checked, 5);
        run(2.0);  // hidden again
    }
}

}  // namespace
