// Names of the keys, for logs and debugging.
#include <array>
#include <string>

#include "engine/input/InputEvent.h"

namespace engine {
namespace {

// Turns key values into readable text, and gamepad button numbers into keys. The name table is a
// function-local static indexed by the key's numeric value, so it is built on the first lookup and
// shared by later ones. Letters, digits, function keys and gamepad buttons are filled by offset
// from the first key of their run, which relies on those enumerators being consecutive in Key.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

// Built once: the letters, digits, function keys and gamepad buttons are made from their ranges.
const std::array<std::string, kKeyCount>& names() {
    static const std::array<std::string, kKeyCount> table = [] {
        std::array<std::string, kKeyCount> t;
        auto at = [&t](Key key) -> std::string& { return t[static_cast<size_t>(key)]; };
        at(Key::Unknown) = "Unknown";
        at(Key::Escape) = "Escape";
        at(Key::Return) = "Return";
        at(Key::Backspace) = "Backspace";
        at(Key::Delete) = "Delete";
        at(Key::Tab) = "Tab";
        at(Key::Space) = "Space";
        at(Key::Left) = "Left";
        at(Key::Right) = "Right";
        at(Key::Up) = "Up";
        at(Key::Down) = "Down";
        at(Key::Home) = "Home";
        at(Key::End) = "End";
        at(Key::LeftShift) = "LeftShift";
        at(Key::RightShift) = "RightShift";
        at(Key::LeftControl) = "LeftControl";
        at(Key::RightControl) = "RightControl";
        at(Key::LeftAlt) = "LeftAlt";
        at(Key::RightAlt) = "RightAlt";
        for (int i = 0; i < 26; ++i)
            t[static_cast<size_t>(Key::A) + static_cast<size_t>(i)] =
                std::string(1, static_cast<char>('A' + i));
        for (int i = 0; i < 10; ++i) {
            std::string name = "Digit";
            name += static_cast<char>('0' + i);
            t[static_cast<size_t>(Key::Digit0) + static_cast<size_t>(i)] = name;
        }
        // The offset starts at 0 but the names start at 1: i = 0 fills F1 and i = 11 fills F12.
        for (int i = 0; i < 12; ++i) {
            std::string name = "F";
            name += std::to_string(i + 1);
            t[static_cast<size_t>(Key::F1) + static_cast<size_t>(i)] = name;
        }
        at(Key::Keypad1) = "Keypad1";
        at(Key::Keypad2) = "Keypad2";
        at(Key::MouseLeft) = "MouseLeft";
        at(Key::MouseRight) = "MouseRight";
        at(Key::MouseMiddle) = "MouseMiddle";
        for (int i = 0; i < 20; ++i) {
            std::string name = "GamepadButton";
            name += std::to_string(i);
            t[static_cast<size_t>(Key::GamepadButton0) + static_cast<size_t>(i)] = name;
        }
        return t;
    }();
    return table;
}

}  // namespace

// The pointer refers into the static table, so the caller must not free it. A value past the table
// gives "Unknown"; a slot left without a name would give an empty string.
const char* keyName(Key key) {
    const auto index = static_cast<size_t>(key);
    return index < kKeyCount ? names()[index].c_str() : "Unknown";
}

// Accepts 0 to 19, the twenty buttons the table names: 13 gives the key 13 places after
// GamepadButton0, while -1 and 20 give Unknown.
Key gamepadButton(int32_t button) {
    if (button < 0 || button > 19) return Key::Unknown;
    return static_cast<Key>(static_cast<int32_t>(Key::GamepadButton0) + button);
}

}  // namespace engine
