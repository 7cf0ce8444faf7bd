// Covers the message-box queue: requests wait oldest first, the middle button runs its action and closes.
#include <gtest/gtest.h>

#include "game/ui/PopupMessage.h"

namespace {

TEST(PopupMessageTest, RequestsWaitUntilTheirButtonIsPressed) {
    PopupMessage::ClearPending();
    int clicks = 0;
    PopupMessage::Show(
        "first", "Notice", "OK", [&] { ++clicks; }, false);
    PopupMessage::Show("second", "", "Close", nullptr, true);
    ASSERT_EQ(PopupMessage::Pending().size(), 2u);
    EXPECT_EQ(PopupMessage::Pending()[0].title, "NOTICE");
    EXPECT_EQ(PopupMessage::Pending()[1].title, "");
    EXPECT_TRUE(PopupMessage::Pending()[1].disableHide);

    EXPECT_TRUE(PopupMessage::ClickMiddle());
    EXPECT_EQ(clicks, 1);
    ASSERT_EQ(PopupMessage::Pending().size(), 1u);
    EXPECT_EQ(PopupMessage::Pending()[0].msg, "second");
    EXPECT_TRUE(PopupMessage::ClickMiddle());
    EXPECT_FALSE(PopupMessage::ClickMiddle());
    EXPECT_EQ(clicks, 1);
}

}  // namespace
