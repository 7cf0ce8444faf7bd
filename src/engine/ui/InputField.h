// A one-line text input: focused by a tap, it takes typed text (checked against its content type and
// character limit), Backspace and Return; it shows its text (or masked, for passwords and PINs) in a text
// label, and a placeholder while empty. Ending an edit (Return, or selecting something else) raises
// onEndEdit.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/EventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class InputField : public Selectable, public IPointerClickHandler, public IUpdateSelectedHandler {
public:
    enum class ContentType {
        Standard,
        IntegerNumber,
        DecimalNumber,
        Alphanumeric,
        Name,
        EmailAddress,
        Password,
        Pin
    };

    const std::string& text() const { return text_; }
    // Keeps what the content type and the limit allow, then raises onValueChanged when it changed.
    void setText(std::string utf8);
    void setTextWithoutNotify(std::string utf8);
    // In characters (code points); 0 for none. A shorter limit cuts the text.
    int32_t characterLimit() const { return characterLimit_; }
    void setCharacterLimit(int32_t limit);
    ContentType contentType() const { return contentType_; }
    void setContentType(ContentType type);
    bool readOnly() const { return readOnly_; }
    void setReadOnly(bool value) { readOnly_ = value; }

    Text* textComponent() const { return textComponent_.get(); }
    void setTextComponent(Text* text);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void setPlaceholder(Graphic* graphic);

    UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
    UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }
    UiEvent<const std::string&>& onSubmit() { return onSubmit_; }

    bool isFocused() const { return focused_; }
    // Focuses it (selects it) / ends the edit.
    void activate();
    void deactivate();

    // Appends typed text as the keyboard would, character by character.
    void typeText(std::string_view utf8);
    void backspace();

    void onPointerClick(PointerEventData& data) override;
    void onUpdateSelected(BaseEventData& data) override;
    void onSelect(BaseEventData& data) override;
    void onDeselect(BaseEventData& data) override;

protected:
    void onEnable() override;

private:
    void assign(std::string utf8, bool notify);
    // The character to insert after `current` (maybe changed, as a name capitalises), or empty to refuse.
    std::string validate(const std::string& current, std::string_view character) const;
    void refreshLabel();

    std::string text_;
    int32_t characterLimit_ = 0;
    ContentType contentType_ = ContentType::Standard;
    bool readOnly_ = false;
    bool focused_ = false;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    UiEvent<const std::string&> onValueChanged_;
    UiEvent<const std::string&> onEndEdit_;
    UiEvent<const std::string&> onSubmit_;
};

// Splits UTF-8 into its characters (code points, each as its bytes); invalid bytes count as one each.
std::vector<std::string_view> utf8Characters(std::string_view text);

}  // namespace engine::ui
