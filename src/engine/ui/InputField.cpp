// Input field editing, validation and keyboard handling.
#include "engine/ui/InputField.h"

#include <cctype>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/InputSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine::ui {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// The high bits of the first byte tell the length: 0xC3 is 110xxxxx, so 2 bytes. Stray
// continuation bytes and invalid leads give 1, so the split always moves forward.
size_t utf8Length(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

// The views point into the caller's bytes, so they must not be used after that string changes or
// dies.
std::vector<std::string_view> utf8Characters(std::string_view text) {
    std::vector<std::string_view> out;
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8Length(static_cast<unsigned char>(text[i]));
        // A sequence cut off by the end of the text, or broken by a byte that is no continuation,
        // yields its lead byte alone. The bytes E2 82 41 become three characters: E2, 82 and 'A'.
        if (i + n > text.size()) n = 1;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
                n = 1;
                break;
            }
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

void InputField::setTextComponent(Text* text) {
    textComponent_ = text;
    refreshLabel();
}

void InputField::setPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    refreshLabel();
}

void InputField::setCharacterLimit(int32_t limit) {
    characterLimit_ = std::max(limit, 0);
    // Runs the present text through the new limit, so listeners hear of a cut. Raising the limit
    // later does not bring cut characters back.
    assign(text_, true);
}

void InputField::setContentType(ContentType type) {
    contentType_ = type;
    assign(text_, true);
}

void InputField::setText(std::string utf8) {
    assign(std::move(utf8), true);
}

void InputField::setTextWithoutNotify(std::string utf8) {
    assign(std::move(utf8), false);
}

// Rebuilds the text from nothing, checking each character against those kept before it. Refused
// characters do not use up the limit: an integer field limited to 3 turns "a1b2c3" into "123".
// Unlike typing, this also works on a read-only field.
void InputField::assign(std::string utf8, bool notify) {
    std::string kept;
    int32_t count = 0;
    for (std::string_view c : utf8Characters(utf8)) {
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        const std::string accepted = validate(kept, c);
        if (accepted.empty()) continue;
        kept += accepted;
        ++count;
    }
    if (kept == text_) {
        // The label can be stale even when the text is the same: switching from Standard to
        // Password keeps "abc" but must now show "***".
        refreshLabel();
        return;
    }
    text_ = std::move(kept);
    refreshLabel();
    if (notify) onValueChanged_.invoke(text_);
}

std::string InputField::validate(const std::string& current, std::string_view character) const {
    if (character.empty()) return {};
    // A multi-byte character leaves c as '\0', so the plain comparisons below, such as c == '-',
    // cannot match it.
    const char c = character.size() == 1 ? character[0] : '\0';
    const bool ascii = character.size() == 1;
    if (ascii && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) return {};  // control characters
    const char previous = current.empty() ? '\0' : current.back();
    switch (contentType_) {
        case ContentType::Standard:
        case ContentType::Password:
            return std::string(character);
        case ContentType::Pin:
            return ascii && isDigit(c) ? std::string(1, c) : std::string{};
        case ContentType::IntegerNumber:
            if (ascii && isDigit(c)) return std::string(1, c);
            if (c == '-' && current.empty()) return "-";
            return {};
        case ContentType::DecimalNumber:
            if (ascii && isDigit(c)) return std::string(1, c);
            if (c == '-' && current.empty()) return "-";
            // One separator in all, of either kind: "1.5,2" becomes "1.52".
            if ((c == '.' || c == ',') && current.find_first_of(".,") == std::string::npos)
                return std::string(1, c);
            return {};
        case ContentType::Alphanumeric:
            return ascii && (isDigit(c) || isLetter(c)) ? std::string(1, c) : std::string{};
        case ContentType::Name:
            if (ascii && isLetter(c)) {
                // Words start with a capital and go on in lower case, except that a letter after
                // an apostrophe keeps the case it was given: "o'BRIEN" becomes "O'Brien", but
                // "o'brien" becomes "O'brien".
                const bool wordStart = current.empty() || previous == ' ';
                if (wordStart && isLower(c)) return std::string(1, static_cast<char>(std::toupper(c)));
                if (!wordStart && previous != '\'' && isUpper(c))
                    return std::string(1, static_cast<char>(std::tolower(c)));
                return std::string(1, c);
            }
            if (c == ' ' && !current.empty() && previous != ' ' && previous != '\'') return " ";
            if (c == '\'' && !current.empty() && previous != ' ' && previous != '\'' &&
                current.find('\'') == std::string::npos)
                return "'";
            return {};
        case ContentType::EmailAddress: {
            if (!ascii) return {};
            if (isLetter(c) || isDigit(c)) return std::string(1, c);
            if (c == '@') return current.find('@') == std::string::npos ? "@" : std::string{};
            if (c == '.') return previous != '.' && !current.empty() ? "." : std::string{};
            static constexpr std::string_view kAllowed = "!#$%&'*+-/=?^_`{|}~";
            return kAllowed.find(c) != std::string_view::npos ? std::string(1, c) : std::string{};
        }
    }
    return {};
}

// Continues from the present text, which counts towards the limit: with a limit of 5, typing
// "defg" after "abc" gives "abcde". A whole batch raises onValueChanged once, and not at all if
// everything was refused.
void InputField::typeText(std::string_view utf8) {
    if (readOnly_ || !isInteractable()) return;
    std::string next = text_;
    int32_t count = static_cast<int32_t>(utf8Characters(text_).size());
    for (std::string_view c : utf8Characters(utf8)) {
        if (characterLimit_ > 0 && count >= characterLimit_) break;
        const std::string accepted = validate(next, c);
        if (accepted.empty()) continue;
        next += accepted;
        ++count;
    }
    if (next == text_) return;
    text_ = std::move(next);
    refreshLabel();
    onValueChanged_.invoke(text_);
}

void InputField::backspace() {
    if (readOnly_ || !isInteractable() || text_.empty()) return;
    const auto chars = utf8Characters(text_);
    // Removes a whole code point, both bytes of a two-byte letter for example, so the text is
    // never left ending in half a character.
    text_.resize(text_.size() - chars.back().size());
    refreshLabel();
    onValueChanged_.invoke(text_);
}

void InputField::refreshLabel() {
    if (Text* label = textComponent_.get()) {
        // One star for each code point, not each byte, so the mask is as long as the text the user
        // typed.
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin)
            label->setText(std::string(utf8Characters(text_).size(), '*'));
        else
            label->setText(text_);
    }
    if (Graphic* p = placeholder_.get()) p->setEnabled(text_.empty());
}

void InputField::activate() {
    if (!isInteractable()) return;
    focused_ = true;
    select();
}

void InputField::deactivate() {
    // onDeselect calls this whether or not an edit is running; the check keeps onEndEdit to one
    // call per edit. The flag is cleared before the listeners run, so a nested call returns here.
    if (!focused_) return;
    focused_ = false;
    onEndEdit_.invoke(text_);
}

void InputField::onPointerClick(PointerEventData& /*data*/) {
    activate();
}

void InputField::onSelect(BaseEventData& data) {
    Selectable::onSelect(data);
    // Selection that did not come from a click, such as through EventSystem::setSelectedObject,
    // starts an edit as well.
    if (isInteractable()) focused_ = true;
}

void InputField::onDeselect(BaseEventData& data) {
    Selectable::onDeselect(data);
    deactivate();
}

void InputField::onUpdateSelected(BaseEventData& /*data*/) {
    if (!focused_) return;
    const InputSystem* input = InputSystem::current();
    if (input == nullptr) return;
    // Return is handled last, so characters typed in the same frame are part of the submitted
    // text.
    if (input->keyDown(Key::Backspace)) backspace();
    if (!input->typedText().empty()) typeText(input->typedText());
    if (input->keyDown(Key::Return)) {
        // Submit listeners run while the field is still focused, before onEndEdit. They may move
        // the selection themselves, so it is read only afterwards; if that already ended the edit,
        // deactivate() does nothing.
        onSubmit_.invoke(text_);
        if (EventSystem* events = EventSystem::current(); events && events->selectedObject() == &gameObject())
            events->setSelectedObject(nullptr);  // ends the edit through the deselect
        else
            deactivate();
    }
}

void InputField::onEnable() {
    Selectable::onEnable();
    refreshLabel();
}

}  // namespace engine::ui
