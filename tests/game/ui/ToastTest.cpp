// Covers toasts: a toast pops in, stays its time and goes; toasts in a row wait their turn, each shown for
// its whole time; an extra toast lives beside the shared one.
#include <gtest/gtest.h>

#include "GameUiFixture.h"
#include "game/ui/Toast.h"

namespace {

class ToastTest : public gameui::GameUiTest {
protected:
    std::optional<std::string> shownText() { return driver.text("Txt"); }
};

TEST_F(ToastTest, TwoToastsInARowAreEachShownForTheirTime) {
    Toast* toast = Toast::getInstance();
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(Toast::getInstance(), toast);
    const engine::Handle<Toast> shared(toast);
    toast->showToast("first", 1.0f, ToastType::Info);
    Toast::getInstance()->showToast("second", 1.5f, ToastType::Warning);
    EXPECT_EQ(toast->WaitingCount(), 1u);

    run(1.1);  // first: 0.1 s in, 1 s held
    EXPECT_EQ(shownText(), "first");
    run(0.2);  // first faded out; second started on the same object
    EXPECT_EQ(shownText(), "second");
    const engine::ui::Text* label = driver.find<engine::ui::Text>("Txt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color().r, 1.0f);  // a warning is red
    EXPECT_EQ(label->color().g, 0.0f);
    run(1.5);
    EXPECT_EQ(shownText(), "second");
    run(0.2);
    EXPECT_EQ(driver.find("Toast"), nullptr);
    EXPECT_FALSE(shared) << "the shared toast went with the last one";
    // By id: a new toast may be given the old one's address.
    Toast* next = Toast::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_FALSE(next->id() == shared.id()) << "the next toast is a new object";
}

TEST_F(ToastTest, AToastPopsInFromLargeAndComesBackAsANewObjectNextTime) {
    Toast* toast = Toast::getInstance();
    engine::Handle<Toast> first(toast);
    engine::GameObject* holder = toast->mainTextHolder.get();
    ASSERT_NE(holder, nullptr);
    toast->showToast("hello", 0.5f, ToastType::Info);
    engine.runFrames(1);
    EXPECT_GT(holder->transform().localScale().x, 1.5f);
    run(0.3);
    EXPECT_FLOAT_EQ(holder->transform().localScale().x, 1.0f);
    run(0.5);
    EXPECT_FALSE(first);
    Toast* next = Toast::getInstance();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(engine::Handle<Toast>(next), first);
}

TEST_F(ToastTest, AnExtraToastLivesBesideTheSharedOne) {
    Toast* shared = Toast::getInstance();
    Toast* extra = Toast::newInstance();
    ASSERT_NE(extra, nullptr);
    EXPECT_NE(extra, shared);
    shared->showToast("shared", 2.0f, ToastType::Info);
    extra->showToast("extra", 0.5f, ToastType::Info);
    engine::Handle<Toast> extraHandle(extra);
    engine.runFrames(2);
    EXPECT_TRUE(extraHandle);
    EXPECT_EQ(Toast::getInstance(), shared);
    run(1.0);
    EXPECT_FALSE(extraHandle);
    EXPECT_EQ(shownText(), "shared");
}

TEST_F(ToastTest, ComingSoonIsUpperCasedForOneSecond) {
    Toast::ShowComingSoon();
    run(0.2);
    EXPECT_EQ(shownText(), "COMING SOON!");
    run(1.2);
    EXPECT_EQ(driver.find("Toast"), nullptr);
}

}  // namespace
