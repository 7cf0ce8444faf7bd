// Covers the clear-data confirmation: Cancel without an action just closes, disableHide keeps it open
// after Delete, and a show after a close builds a fresh dialog holding the new actions.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"
#include "game/screens/account/PopupClearData.h"
#include "game/ui/GameUiFixture.h"

namespace {

// Drives the clear-data dialog through its static entry points: a test shows it with callbacks,
// advances frames with run(), clicks a button by object name, then checks the callback counts and
// the singleton. A finished close is seen as a null Instance() together with a failed find by
// name, so time has to pass between the click and those checks. The later tests cover a duplicate
// instance and the colours drawn in a screenshot.
class PopupClearDataTest : public gameui::GameUiTest {};

TEST_F(PopupClearDataTest, CancelWithoutAnActionJustCloses) {
    int deletes = 0;
    PopupClearData::ShowClearPopup([&] { ++deletes; }, nullptr, false);
    run(0.4);
    PopupClearData* dialog = PopupClearData::Instance();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->m_BtnDelete->gameObject().activeSelf());
    EXPECT_TRUE(dialog->m_BtnCancel->gameObject().activeSelf());
    EXPECT_TRUE(driver.click("BtnCancel"));
    EXPECT_EQ(deletes, 0);
    run(0.3);
    EXPECT_EQ(driver.find("PopupClearData"), nullptr);
    EXPECT_EQ(PopupClearData::Instance(), nullptr);
}

// The four rows cross both buttons with both disableHide values. They share one scene, so a row
// has to end with no dialog before the next one shows its own.
TEST_F(PopupClearDataTest, EachButtonRunsItsActionAndClosesUnlessDisableHide) {
    struct Case {
        const char* button;
        bool disableHide;
    } cases[] = {{"BtnDelete", true}, {"BtnCancel", true}, {"BtnDelete", false}, {"BtnCancel", false}};
    for (const Case& c : cases) {
        int deletes = 0;
        int cancels = 0;
        PopupClearData::ShowClearPopup([&] { ++deletes; }, [&] { ++cancels; }, c.disableHide);
        run(0.4);
        EXPECT_TRUE(driver.click(c.button)) << c.button;
        const bool isDelete = std::string(c.button) == "BtnDelete";
        // No frame runs between the click and these counts, so the action has to run inside the
        // click itself.
        EXPECT_EQ(deletes, isDelete ? 1 : 0) << c.button;
        EXPECT_EQ(cancels, isDelete ? 0 : 1) << c.button;
        run(0.3);
        PopupClearData* dialog = PopupClearData::Instance();
        if (c.disableHide) {
            ASSERT_NE(dialog, nullptr) << c.button;
            EXPECT_FALSE(dialog->IsClosing()) << c.button;
            EXPECT_TRUE(dialog->gameObject().activeInHierarchy()) << c.button;
            // With disableHide the click leaves the dialog up, so it is closed by hand here and
            // the null checks below hold for all four rows.
            PopupClearData::HidePopup();
            run(0.3);
        }
        EXPECT_EQ(PopupClearData::Instance(), nullptr) << c.button;
        EXPECT_EQ(driver.find("PopupClearData"), nullptr) << c.button;
    }
}

TEST_F(PopupClearDataTest, ShowingAgainAfterACloseBuildsAFreshDialog) {
    int first = 0;
    PopupClearData::ShowClearPopup([&] { ++first; }, nullptr, false);
    run(0.4);
    // The handle turns false once the dialog is destroyed; a raw pointer would dangle and could
    // not show that.
    const engine::Handle<PopupClearData> old(PopupClearData::Instance());
    ASSERT_TRUE(old);
    EXPECT_TRUE(driver.click("BtnDelete"));
    run(0.3);
    EXPECT_FALSE(old) << "a close destroys the dialog";

    int second = 0;
    PopupClearData::ShowClearPopup([&] { ++second; }, nullptr, false);
    run(0.4);
    PopupClearData* fresh = PopupClearData::Instance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(driver.click("BtnDelete"));
    // A count still at 1 after the second Delete shows that the new dialog did not keep the
    // earlier callback.
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(PopupClearDataTest, ASecondCopyDestroysItself) {
    PopupClearData::ShowClearPopup(nullptr, nullptr, false);
    run(0.1);
    PopupClearData* first = PopupClearData::Instance();
    ASSERT_NE(first, nullptr);
    // Builds another instance while one is already registered. The handle watches it disappear,
    // and the registered dialog must stay the same object.
    engine::GameObject* copy = PopupClearData::BuildTemplate();
    const engine::Handle<engine::GameObject> copyHandle(copy);
    run(0.1);
    EXPECT_FALSE(copyHandle);
    EXPECT_EQ(PopupClearData::Instance(), first);
}

TEST_F(PopupClearDataTest, ScreenshotShowsCancelAndDelete) {
    PopupClearData::ShowClearPopup(nullptr, nullptr, false);
    run(0.6);
    const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "popup-clear-data.png";
    std::string error;
    ASSERT_TRUE(engine::writeScreenshot(engine, path, 640, 1280, error)) << error;
    std::optional<engine::Image> image = engine::readImage(path, error);
    ASSERT_TRUE(image) << error;
    // The shift drops the low byte of a pixel and leaves 0xRRGGBB to compare.
    auto rgb = [&](int x, int y) { return image->at(x, y) >> 8; };
    // Cancel green on the left, Delete red on the right, away from their captions.
    EXPECT_EQ(rgb(320 - 130 - 90, 640 + 130), 0x4AA854u);
    // Mirrors the Cancel sample around the centre line x 320: this one is at x 540 and that one at
    // x 100, both at y 770.
    EXPECT_EQ(rgb(320 + 130 + 90, 640 + 130), 0xC44038u);
    EXPECT_EQ(driver.text("BtnCancel"), "Cancel");
    EXPECT_EQ(driver.text("BtnDelete"), "Delete");
}

}  // namespace
