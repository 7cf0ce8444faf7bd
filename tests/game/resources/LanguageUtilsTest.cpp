// Covers localised text: key forms and fallbacks, the shipped language file, self-localising labels and the
// language picker with the language change road.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/ResetRegistry.h"
#include "engine/ui/UiBuilder.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/ErrorCode.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/ui/GameUiFixture.h"
#include "game/ui/LocalizeText.h"
#include "game/ui/PopupLanguage.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "support/TestFolders.h"

namespace {

// Exercises text lookup from the table up to the labels and the language picker. These few texts
// are loaded before each test into the one shared LocalizationTable, under keys made of category,
// slash and code, or the bare code when there is no category. The chosen language lives both in
// the stored preferences and in the table, and ChangeLanguage has to move both and refresh the
// labels on show. Tests that need other texts reset the table first.
constexpr const char* kTexts = R"({
  "Default/exit": {"en": "Exit", "pt": "Sair"},
  "Default/empty": {"en": ""},
  "Home/title": {"en": "Home", "pt": "Início"},
  "bare_code": {"en": "Bare"},
  "Default/broken": "not an object"
})";

class LanguageUtilsTest : public gameui::GameUiTest {
protected:
    // The table is shared by the whole process, so the texts are loaded again for each test, after
    // the base set-up.
    void SetUp() override {
        GameUiTest::SetUp();
        LocalizationTable::getInstance().LoadFromText(kTexts);
    }

    // A label with a LocalizeText under a canvas, showing `initial`.
    UI::Common::LocalizeText* label(const std::string& code, const std::string& initial, bool isCap = false) {
        // The first label creates the canvas and later labels of the same test share it.
        if (canvas == nullptr) canvas = engine::ui::createCanvas("Canvas");
        engine::ui::Text* text = engine::ui::createText("Label_" + code, &canvas->gameObject(), initial);
        // The object is inactive while the component is added and filled in, so that it is first
        // enabled with its code, category and capital flag set. Otherwise it could translate with
        // an empty code.
        text->gameObject().setActive(false);
        auto* localize = text->gameObject().addComponent<UI::Common::LocalizeText>();
        localize->name_code = code;
        localize->isCap = isCap;
        localize->category = LanguageCategory::Home;
        text->gameObject().setActive(true);
        return localize;
    }
    static std::string shown(UI::Common::LocalizeText* localize) {
        const auto* text = localize->gameObject().getComponent<engine::ui::Text>();
        return text != nullptr ? text->text() : "<no label>";
    }

    engine::ui::Canvas* canvas = nullptr;
};

TEST_F(LanguageUtilsTest, LookupsFallBackToTheirDefault) {
    // The entry "empty" has a translation, but an empty one, and "broken" is no object at all;
    // both count as missing. "exit" is found as "Default/exit" but not without its category.
    struct Case {
        std::string code, fallback, category, expected;
    } cases[] = {
        {"exit", "x", "Default", "Exit"},
        {"missing", "fallback", "Default", "fallback"},
        {"empty", "fallback", "Default", "fallback"},
        {"broken", "fallback", "Default", "fallback"},
        {"bare_code", "fallback", "", "Bare"},
        {"exit", "fallback", "", "fallback"},  // the bare key "exit" does not exist
    };
    for (const Case& c : cases)
        EXPECT_EQ(LanguageUtils::GetLocalizeString(c.code, c.fallback, c.category), c.expected) << c.code;
    // The short form has no fallback argument and answers with the code itself.
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("retry", LanguageCategory::Default), "retry");
    EXPECT_EQ(LanguageUtils::GetLocalizeString("title", "-", LanguageCategory::Home), "Home");
    EXPECT_TRUE(LanguageUtils::CheckExist("exit"));
    // Existence follows the same rule as lookup: the key is there, but its text is empty.
    EXPECT_FALSE(LanguageUtils::CheckExist("empty"));
    // The loaded texts hold no purchase message, so this is the built-in English default.
    EXPECT_EQ(LanguageUtils::GetPurchaseSuccessMsg(), "Purchase Successfully!");
}

TEST_F(LanguageUtilsTest, TheStoredLanguageReachesTheTable) {
    // The language is saved before the table is reset and filled again; nothing here sets it on
    // the table directly, so "Sair" proves it was read from the preferences.
    GamePlayerPrefs::SaveLocalize("pt");
    LocalizationTable::getInstance().Reset();
    LocalizationTable::getInstance().LoadFromText(kTexts);
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default), "Sair");
    LanguageUtils::ChangeLanguage("en");
    EXPECT_EQ(GamePlayerPrefs::GetLocalize(), "en");
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default), "Exit");
}

TEST_F(LanguageUtilsTest, TheProcessResetForgetsTheTextsAndTheLanguage) {
    LocalizationTable& table = LocalizationTable::getInstance();
    table.SetCurrentLanguage("pt");
    // Confirms that texts and language are really in place before the reset; otherwise the checks
    // after it could pass on an empty table.
    ASSERT_EQ(LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default), "Sair");
    ASSERT_TRUE(engine::resetProcessState());
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_NE(table.CurrentLanguage(), "pt");
}

TEST_F(LanguageUtilsTest, ShippedFileCarriesEveryTextTheSharedScreensUse) {
    LocalizationTable& table = LocalizationTable::getInstance();
    // Drops the texts from the set-up, so that the answers below can come only from the shipped
    // file.
    table.Reset();
    ASSERT_TRUE(table.Load());
    for (const char* key : {"Default/notice", "Default/exit", "Default/retry", "Default/ok", "Default/cancel",
                            "Default/shop", "Default/coming_soon", "Shop/do_you_want_buy", "ErrorCode/-1",
                            "ErrorCode/7", "ErrorCode/508", "ErrorCode/2902"})
        EXPECT_TRUE(table.GetTranslation(key).has_value()) << key;
    // Every named error code has its English message.
    std::ifstream in(std::filesystem::path(VEXBOLT_SOURCE_DIR) / "assets" / LocalizationTable::kDataPath);
    // The file is read from the source tree and parsed directly, without the table. If it cannot
    // be opened or is not valid JSON, the parser throws and the test fails.
    const nlohmann::json document = nlohmann::json::parse(in);
    ASSERT_TRUE(document.is_object());
    for (int32_t code : {ErrorCode::AUTHENTICATION_ERROR, ErrorCode::MERCHANT_NOT_ENOUGH_RUBY,
                         ErrorCode::GRAVEYARD_PROGRESS_REWARD_NOT_CLAIMABLE})
        EXPECT_TRUE(document.contains("ErrorCode/" + std::to_string(code))) << code;
}

TEST_F(LanguageUtilsTest, AMissingOrBrokenFileLeavesTheTableEmpty) {
    LocalizationTable& table = LocalizationTable::getInstance();
    EXPECT_FALSE(table.LoadFromText("{not json"));
    // The set-up had loaded "Exit" for this code. Getting the code back shows that a failed load
    // also clears the earlier texts.
    EXPECT_EQ(LanguageUtils::GetLocalizeShort("exit", LanguageCategory::Default), "exit");
    // The package folder is moved to one that was never created, and the reset follows so that
    // Load starts from nothing.
    engine::setFolders({folder / "no-package", folder / "data"});
    table.Reset();
    EXPECT_FALSE(table.Load());
    EXPECT_EQ(LanguageUtils::GetLocalizeString("notice", "Notice?", LanguageCategory::Default), "Notice?");
}

TEST_F(LanguageUtilsTest, EnabledLabelsChangeAtOnceDisabledOnesWhenEnabled) {
    GamePlayerPrefs::SaveLocalize("en");
    UI::Common::LocalizeText* enabled = label("title", "...");
    UI::Common::LocalizeText* capped = label("title", "...", true);
    // This code has no translation, so the label keeps its own first text, yet the capital flag
    // still applies to it.
    UI::Common::LocalizeText* untranslated = label("nothing", "keep me", true);
    UI::Common::LocalizeText* disabled = label("title", "...");
    EXPECT_EQ(shown(enabled), "Home");
    EXPECT_EQ(shown(capped), "HOME");
    EXPECT_EQ(shown(untranslated), "KEEP ME");
    // Switched off only after it has shown "Home", so it has an old text to keep through the
    // change.
    disabled->gameObject().setActive(false);

    LanguageUtils::ChangeLanguage("pt");
    EXPECT_EQ(shown(enabled), "Início");
    // The accented letter is raised too, so capitals must work on UTF-8 text and not only on
    // ASCII.
    EXPECT_EQ(shown(capped), "INÍCIO");
    EXPECT_EQ(shown(untranslated), "KEEP ME");
    // A disabled label misses the change and keeps its old text; enabling it is what brings it up
    // to date.
    EXPECT_EQ(shown(disabled), "Home");
    disabled->gameObject().setActive(true);
    EXPECT_EQ(shown(disabled), "Início");
}

TEST_F(LanguageUtilsTest, PickerListsTheEnabledLanguagesAndAPickSwitchesTheTexts) {
    // Set before the picker is shown, since the list is built from it. The space after the comma
    // must not end up in the code: the second button's action is exactly "pt".
    platform::remoteConfigStandIn().activate({{"language_enable", "en, pt"}});
    UI::Common::LocalizeText* title = label("title", "...");
    UI::Home::PopupLanguage* picker = UI::Home::PopupLanguage::getInstance();
    ASSERT_NE(picker, nullptr);
    picker->Show();
    // Frames are run before the list is read, to give the picker time to build it.
    engine.runFrames(2);
    engine::GameObject* holder = picker->listHolder.get();
    ASSERT_NE(holder, nullptr);
    auto buttons = holder->getComponentsInChildren<ActionButton>();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0]->action, "en");
    EXPECT_EQ(buttons[1]->action, "pt");
    const auto* chosen = buttons[0]->gameObject().getComponent<engine::ui::Image>();
    const auto* other = buttons[1]->gameObject().getComponent<engine::ui::Image>();
    ASSERT_TRUE(chosen != nullptr && other != nullptr);
    EXPECT_EQ(chosen->sprite(), UI::Home::PopupLanguage::kSelectedSprite);
    EXPECT_NE(other->sprite(), UI::Home::PopupLanguage::kSelectedSprite);

    std::string storedWhenPosted;
    // The observer notes the stored language at the moment of the notification, not after the
    // click has finished. The subscription is held in a variable so that it lasts until then.
    engine::Subscription seen = engine::notifications().AddObserver(
        "OnLocalizeChange",
        [&](const engine::Notification&) { storedWhenPosted = GamePlayerPrefs::GetLocalize(); });
    buttons[1]->OnClick();
    // The preference must be saved before the notification goes out; in the other order an
    // observer would still read the old language.
    EXPECT_EQ(storedWhenPosted, "pt");
    EXPECT_EQ(shown(title), "Início");
    // A pick also closes the picker, leaving no current instance.
    EXPECT_EQ(UI::Home::PopupLanguage::Instance(), nullptr);
}

}  // namespace
