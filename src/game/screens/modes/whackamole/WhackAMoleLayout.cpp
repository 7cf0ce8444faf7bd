// The whack-a-mole field's template: nine holes in a 3 x 3 grid, the hammer, the countdown cover, the
// score and time texts, the special-mole notice and the reward display. Sizes come from the layout data.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/LanguageCategory.h"
#include "game/resources/LanguageUtils.h"
#include "game/screens/modes/whackamole/MoleHole.h"
#include "game/screens/modes/whackamole/MoleHolePlayField.h"
#include "game/screens/modes/whackamole/WhackAMoleRewardShower.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::ElementOptions;

// Turns a set of layout values into the game field's object tree. The values start as built-in
// defaults, and each usable entry of the JSON data replaces one of them, so a missing or partial
// file still gives a complete field. BuildTemplate then creates the elements and stores them in
// the MoleHolePlayField handles through which the game later drives them. Parts that belong to a
// certain moment of play start hidden or transparent. The flying score text is a separate
// template, because it is created apart from the field.
constexpr const char* kLayoutData = "templates/ui/PopupWhackAMole.json";

// The defaults fit together: holes of 170 at a spacing of 186 by 178 leave gaps of 16 and 8, and
// the grid is 2 x 186 + 170 = 542 wide inside a field of 580. Change sizes and spacing together,
// here and in the data.
struct FieldLook {
    Vec2 fieldSize{580.0f, 700.0f};
    Vec2 holeSize{170.0f, 170.0f};
    Vec2 holeSpacing{186.0f, 178.0f};
    Vec2 holesCentre{0.0f, -30.0f};
    Vec2 hitboxSize{120.0f, 130.0f};
    float moleScale = 48.0f;
    Vec2 moleOffset{0.0f, -10.0f};
    Vec2 hammerSize{70.0f, 70.0f};
    float hammerScale = 70.0f;
    Color pitColor = Color::fromRgba8(58, 42, 34);
    Color fieldColor = Color::fromRgba8(111, 160, 74);
    float flyTextSize = 40.0f;
};

// Accepts exactly two numbers, x then y. With anything else the target keeps its default, so one
// bad entry does not disturb the others.
void readPair(const nlohmann::json& data, const char* key, Vec2& into) {
    const auto found = data.find(key);
    if (found == data.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number())
        return;
    into = {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

void readLayoutNumber(const nlohmann::json& data, const char* key, float& into) {
    if (const auto found = data.find(key); found != data.end() && found->is_number())
        into = found->get<float>();
}

// Expects "#RRGGBB". For example "#6FA04A" gives 111, 160, 74, the default field colour. Other
// lengths or a missing "#" leave the default.
void readColor(const nlohmann::json& data, const char* key, Color& into) {
    const auto found = data.find(key);
    if (found == data.end() || !found->is_string()) return;
    const std::string text = found->get<std::string>();
    if (text.size() != 7 || text[0] != '#') return;
    // stoul throws when the text does not begin with a number. The target is assigned only after
    // parsing, so it still holds its default then.
    try {
        const unsigned long rgb = std::stoul(text.substr(1), nullptr, 16);
        // The casts keep the low eight bits, which cuts the higher channels off after each shift.
        into = Color::fromRgba8(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                static_cast<uint8_t>(rgb));
    } catch (const std::exception&) {
    }
}

// Reads the data anew on each call, once for the field and once for a fly text template. Absent
// resources count as a missing file.
FieldLook readLook() {
    FieldLook look;
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(kLayoutData) : std::nullopt;
    if (!text) {
        engine::log::warn("{}: not found, the built-in whack-a-mole layout is used", kLayoutData);
        return look;
    }
    // With exceptions off, malformed JSON yields a discarded value. That is not an object, so the
    // check below catches broken syntax as well as a wrong top-level type.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object()) {
        engine::log::warn("{}: not an object, the built-in whack-a-mole layout is used", kLayoutData);
        return look;
    }
    readPair(data, "field_size", look.fieldSize);
    readPair(data, "hole_size", look.holeSize);
    readPair(data, "hole_spacing", look.holeSpacing);
    readPair(data, "holes_centre", look.holesCentre);
    readPair(data, "hitbox_size", look.hitboxSize);
    readLayoutNumber(data, "mole_scale", look.moleScale);
    readPair(data, "mole_offset", look.moleOffset);
    readPair(data, "hammer_size", look.hammerSize);
    readLayoutNumber(data, "hammer_scale", look.hammerScale);
    readColor(data, "pit_color", look.pitColor);
    readColor(data, "field_color", look.fieldColor);
    readLayoutNumber(data, "fly_text_size", look.flyTextSize);
    return look;
}

engine::ui::Text* label(const std::string& name, engine::GameObject* parent, Vec2 position, Vec2 size,
                        float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setOutline(Color::black(), 2.0f);
    text->setRaycastTarget(false);
    // The remaining time is written with a colour tag, which would appear as plain characters
    // without rich text.
    text->setRichText(true);
    return text;
}

// The button's object is the hole itself: it carries the MoleHole component, and its image serves
// as the pit. Figure, hitbox and health text are children, so they move with it.
MoleHole* buildHole(engine::GameObject* parent, int32_t index, Vec2 position, const FieldLook& look) {
    engine::ui::Button* button =
        engine::ui::createButton("MoleHole" + std::to_string(index), parent,
                                 ElementOptions::at({0.5f, 0.5f}, position, look.holeSize));
    engine::GameObject* root = &button->gameObject();
    auto* hole = root->addComponent<MoleHole>();
    if (auto* pit = root->getComponent<engine::ui::Image>()) pit->setColor(look.pitColor);
    engine::GameObject* figureObject = engine::ui::createElement(
        "animHole", root, ElementOptions::at({0.5f, 0.5f}, look.moleOffset, look.holeSize));
    auto* figure = figureObject->addComponent<engine::SkeletonGraphic>(MoleHole::kSkeletonName);
    // Unscaled time keeps the figure animating at normal speed whatever the game's time scale is.
    figure->setUseUnscaledTime(true);
    // The same scale goes to both axes, so the figure keeps its proportions.
    figure->skeleton().setScaleX(look.moleScale);
    figure->skeleton().setScaleY(look.moleScale);
    // Fully transparent but still active, so an empty hole shows only its pit.
    figure->setColor(Color::white().withAlpha(0.0f));
    hole->animHole = figure;
    engine::GameObject* hitbox =
        engine::ui::createElement("hitbox", root, ElementOptions::at({0.5f, 0.5f}, {}, look.hitboxSize));
    hole->hitbox = hitbox->getComponent<engine::ui::RectTransform>();
    // Placed as a share of the hole's size, so it stays at the upper right when the data changes
    // it. A hole of 170 puts it at 54.4, 61.2.
    engine::ui::Text* health =
        label("txtHealth", root, {look.holeSize.x * 0.32f, look.holeSize.y * 0.36f}, {56.0f, 40.0f}, 30.0f);
    health->setColor(Color::fromRgba8(255, 90, 90));
    health->gameObject().setActive(false);
    hole->txtHealth = health;
    return hole;
}

}  // namespace

// Builder for the txtPointFlyEffectObj template, made without a parent. No colour is set, since
// FlyTextColor derives one from the text shown.
engine::GameObject* MoleHolePlayField::BuildFlyText() {
    const FieldLook look = readLook();
    engine::GameObject* root = engine::ui::createElement(
        "TxtPointFly", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {160.0f, 60.0f}));
    auto* text = root->addComponent<engine::ui::Text>();
    text->setFontSize(look.flyTextSize);
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setOutline(Color::black(), 2.0f);
    text->setRaycastTarget(false);
    return root;
}

// The root has no parent yet; the caller attaches and positions it.
engine::GameObject* MoleHolePlayField::BuildTemplate() {
    const FieldLook look = readLook();
    engine::GameObject* root = engine::ui::createElement(
        "MoleHolePlayField", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, look.fieldSize));
    auto* backdrop = root->addComponent<engine::ui::Image>();
    backdrop->setColor(look.fieldColor);
    backdrop->setRaycastTarget(false);
    auto* field = root->addComponent<MoleHolePlayField>();
    // The text line sits 40 below the field's upper edge: 700 x 0.5 - 40 = 310. Score and time
    // stand a quarter of the width, 145 by default, left and right of the middle.
    const float top = look.fieldSize.y * 0.5f - 40.0f;
    field->txtScore = label("txtScore", root, {-look.fieldSize.x * 0.25f, top}, {260.0f, 50.0f}, 32.0f);
    field->txtTimeRemain =
        label("txtTimeRemain", root, {look.fieldSize.x * 0.25f, top}, {260.0f, 50.0f}, 32.0f);

    engine::GameObject* holes = engine::ui::createElement(
        "holes", root, ElementOptions::at({0.5f, 0.5f}, look.holesCentre, look.fieldSize));
    for (int32_t i = 0; i < MOLE_HOLE_AMOUNT; ++i) {
        // Holes are numbered row by row from the top left. Index 0 gives column -1 and row 1, so
        // (-186, 178); index 4 is the centre; index 8 gives (186, -178). These are offsets within
        // the holder, which holesCentre shifts as a whole.
        const float column = static_cast<float>(i % 3 - 1);
        const float row = static_cast<float>(1 - i / 3);
        field->moleHoles[static_cast<size_t>(i)] =
            buildHole(holes, i, {column * look.holeSpacing.x, row * look.holeSpacing.y}, look);
    }

    engine::GameObject* notice = engine::ui::createElement(
        "txtSpecialMoleAppear", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, top - 48.0f}, {520.0f, 44.0f}));
    engine::ui::Text* noticeText = label("Text", notice, {}, {520.0f, 44.0f}, 28.0f);
    noticeText->setColor(Color::fromRgba8(255, 214, 64));
    noticeText->setText(LanguageUtils::GetLocalizeString("whack_a_mole_special_mole_appear",
                                                         "A special mole is coming this game!",
                                                         LanguageCategory::MiniEvent));
    notice->setActive(false);
    // The handle points to the holder, so switching it shows or hides the notice with its text.
    field->txtSpecialMoleAppear = notice;

    // The outer object is the one to be moved and its child plays the animation, so position and
    // swing do not interfere.
    engine::GameObject* hammerObject =
        engine::ui::createElement("hammer", root, ElementOptions::at({0.5f, 0.5f}, {}, look.hammerSize));
    engine::GameObject* hammerFigure =
        engine::ui::createElement("animHammer", hammerObject, ElementOptions::stretch());
    auto* hammerAnim = hammerFigure->addComponent<engine::SkeletonGraphic>(kHammerSkeleton);
    hammerAnim->setUseUnscaledTime(true);
    hammerAnim->skeleton().setScaleX(look.hammerScale);
    hammerAnim->skeleton().setScaleY(look.hammerScale);
    field->hammer = hammerObject->getComponent<engine::ui::RectTransform>();
    field->animHammer = hammerAnim;

    engine::GameObject* cover = engine::ui::createElement("coolDownHolder", root, ElementOptions::stretch());
    auto* dim = cover->addComponent<engine::ui::Image>();
    dim->setColor(Color::black().withAlpha(0.45f));
    dim->setRaycastTarget(false);  // taps during the countdown still swing the hammer
    engine::GameObject* countdown =
        engine::ui::createElement("animCountDown", cover, ElementOptions::stretch());
    // One skeleton serves both the countdown and the time-up animation, so the same cover is used
    // at either end of a game.
    auto* countdownAnim = countdown->addComponent<engine::SkeletonGraphic>(kCountDownSkeleton);
    countdownAnim->setUseUnscaledTime(true);
    field->animCountDown = countdownAnim;
    field->coolDownHolder = cover;

    field->whackAMoleRewardShower = WhackAMoleRewardShower::Build(root);
    // Shown by the field while it plays: the hammer from the first tap, the cover around a game.
    hammerObject->setActive(false);
    cover->setActive(false);
    return root;
}
