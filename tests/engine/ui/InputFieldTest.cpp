// Input fields: focusing by tap, typed text and Backspace, the character limit, the content types, the end
// of an edit (Return or selecting elsewhere), masked labels and the placeholder.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/InputField.h"

namespace engine::ui {
namespace {

// Drives one input field by taps, typed text and keys, or straight through its setters, and checks
// what it keeps, shows and reports. SetUp wires a label and a placeholder to the field and records
// the text passed to its two events, in order, in changes and ended. Typed text reaches the field
// after a tap has focused it.
class InputFieldTest : public testing::UiTest {
protected:
    void SetUp() override {
        GameObject* object =
            createElement("Code", &canvas()->gameObject(), ElementOptions::at({0.5f, 0.5f}, {}, {300, 60}));
        object->addComponent<Image>();
        field = object->addComponent<InputField>();
        label = createText("Text", object, "", ElementOptions::stretch());
        placeholder = createText("Placeholder", object, "Enter code", ElementOptions::stretch());
        field->setTextComponent(label);
        field->setPlaceholder(placeholder);
        field->onValueChanged().addListener([this](const std::string& t) { changes.push_back(t); });
        field->onEndEdit().addListener([this](const std::string& t) { ended.push_back(t); });
        // A target in the canvas's bottom-left corner, clear of the field, for the tap at {10, 10}
        // that ends an edit.
        createImage("Elsewhere", &canvas()->gameObject(), ElementOptions::at({0, 0}, {0, 0}, {50, 50}));
    }
    InputField* field = nullptr;
    Text* label = nullptr;
    Text* placeholder = nullptr;
    std::vector<std::string> changes;
    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TypingIntoTheFocusedFieldAndEndingWithReturn) {
    driver.type("ignored");  // not focused yet
    EXPECT_TRUE(driver.click("Code"));
    EXPECT_TRUE(field->isFocused());
    driver.type("ab");
    driver.type("cé");
    // é takes two bytes in UTF-8 and Backspace must remove both, or "abc" would be left with a
    // stray byte.
    driver.pressKey(Key::Backspace);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_EQ(label->text(), "abc");
    EXPECT_FALSE(placeholder->enabled());
    driver.pressKey(Key::Return);
    EXPECT_FALSE(field->isFocused());
    // One change per call of type, not per character; the text typed before the tap and the Return
    // add none.
    EXPECT_EQ(changes, (std::vector<std::string>{"ab", "abcé", "abc"}));
    EXPECT_EQ(ended, (std::vector<std::string>{"abc"}));
}

TEST_F(InputFieldTest, SelectingSomethingElseEndsTheEdit) {
    driver.click("Code");
    driver.type("x");
    driver.clickAt({10, 10});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"x"}));
}

TEST_F(InputFieldTest, CharacterLimitCountsCharacters) {
    field->setCharacterLimit(3);
    field->setText("héllo");
    // Three characters but four bytes: a limit counted in bytes would stop at "hé".
    EXPECT_EQ(field->text(), "hél");
    driver.click("Code");
    driver.type("z");
    EXPECT_EQ(field->text(), "hél");
    // Lowering the limit also cuts the text already held, with no new setText.
    field->setCharacterLimit(2);
    EXPECT_EQ(field->text(), "hé");
}

TEST_F(InputFieldTest, ContentTypesKeepOnlyWhatTheyAllow) {
    struct Case {
        InputField::ContentType type;
        const char* typed;
        const char* kept;
    } const cases[] = {
        {InputField::ContentType::Standard, "a b\x01!", "a b!"},
        {InputField::ContentType::IntegerNumber, "-12-3.4x", "-1234"},
        {InputField::ContentType::DecimalNumber, "-1.5.2,", "-1.52"},
        {InputField::ContentType::Alphanumeric, "ab_1 2é", "ab12"},
        {InputField::ContentType::Name, "jOHN  o'neil", "John O'neil"},
        {InputField::ContentType::EmailAddress, "a..b@c@d.e", "a.b@cd.e"},
        {InputField::ContentType::Pin, "12a34", "1234"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        field->setContentType(c.type);
        // Set after the type, so the text meets the new filter. "-12-3.4x" keeps its leading minus
        // but loses the second one, the point and the letter.
        field->setText(c.typed);
        EXPECT_EQ(field->text(), c.kept);
    }
}

TEST_F(InputFieldTest, PasswordsShowMasked) {
    field->setContentType(InputField::ContentType::Password);
    field->setText("sé cret");
    // Seven characters, the space and the two-byte é included, give seven stars.
    EXPECT_EQ(label->text(), "*******");
    EXPECT_EQ(field->text(), "sé cret");
}

TEST_F(InputFieldTest, ReadOnlyAndNotInteractableFieldsTakeNoTyping) {
    field->setReadOnly(true);
    driver.click("Code");
    driver.type("a");
    EXPECT_EQ(field->text(), "");
    // Cleared so that the second half tests the other flag alone.
    field->setReadOnly(false);
    field->setInteractable(false);
    driver.click("Code");
    driver.type("a");
    EXPECT_EQ(field->text(), "");
}

}  // namespace
}  // namespace engine::ui
