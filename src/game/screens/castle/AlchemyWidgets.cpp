// The alchemy screens' shared pieces.
#include "game/screens/castle/AlchemyWidgets.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/RewardShower.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;

// Reads the user property out of the game data, or gives null when either the game data or its
// property record is absent. The pointer is borrowed: callers in this file test it, read one value
// and let it go, and none of them stores it.
const DBUserProperty* alchemyProgress() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->data.get() : nullptr;
}

constexpr const char* kTemplateData = "templates/ui/PopupCastleAlchemy.json";

// A coroutine so that the grant and the shower live in its frame until the display has finished.
// In a plain function both would be destroyed on return, while the task made from the shower could
// still be running.
engine::Task<void> presentGrant(std::shared_ptr<const BaseRewardData> grant) {
    const RewardShower shower(std::move(grant), true);
    engine::Task<OpenNextAction> shown = shower.ShowReward(true, nullptr);
    co_await std::move(shown);
}

}  // namespace

namespace AlchemyWidgets {

engine::ui::Text* Label(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(engine::Color::white());
    // Labels are laid over buttons in the tabs, so a label that caught taps would keep them from
    // the button beneath it.
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Button* SpriteButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                 engine::Vec2 size, const std::string& sprite, engine::ui::Image** face) {
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
    engine::ui::Image* image = button->gameObject().getComponent<engine::ui::Image>();
    if (image != nullptr) {
        image->setSprite(sprite);
        image->setType(engine::ui::Image::Type::Sliced);
    }
    // Written even when no image was found, so the caller receives null and not whatever its
    // variable held. Callers that don't need the image may pass null for `face`.
    if (face != nullptr) *face = image;
    return button;
}

engine::ui::Image* Icon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                        engine::Vec2 size, const std::string& sprite) {
    engine::ui::Image* icon =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size), sprite);
    icon->setPreserveAspect(true);
    icon->setRaycastTarget(false);
    return icon;
}

std::string Text(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Alchemy);
}

// Starts from the defaults of Figure and replaces them field by field. A template with a usable
// skeleton but a scale of -1 therefore gives that skeleton at the default scale of 94, without a
// warning.
Figure FragmentFigure() {
    Figure figure;
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(kTemplateData) : std::nullopt;
    // With exceptions off, broken JSON yields a discarded value, which is not an object. A missing
    // file, broken text and a wrong root type thus all end in the one fallback below.
    const nlohmann::json data =
        text ? nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false) : nlohmann::json();
    const auto entry = data.is_object() ? data.find("fragment_figure") : data.end();
    if (!data.is_object() || entry == data.end() || !entry->is_object()) {
        engine::log::warn("{}: no fragment figure, the built-in one is used", kTemplateData);
        return figure;
    }
    const auto skeleton = entry->find("skeleton");
    if (skeleton != entry->end() && skeleton->is_string() && !skeleton->get<std::string>().empty())
        figure.skeleton = skeleton->get<std::string>();
    const auto scale = entry->find("scale");
    // The accepted range excludes both ends: 0 and 1000 keep the default. A zero or negative scale
    // would collapse or mirror the figure.
    if (scale != entry->end() && scale->is_number() && scale->get<double>() > 0.0 &&
        scale->get<double>() < 1000.0)
        figure.scale = scale->get<float>();
    return figure;
}

int32_t FragmentsHeld(HeroClass heroClass) {
    const DBUserProperty* data = alchemyProgress();
    // None has no fragments to look up, so it is answered here. For the other classes the enum's
    // name is the key under which the count is stored.
    if (data == nullptr || heroClass == HeroClass::None) return 0;
    return data->GetAlchemyFragment(EnumToString(heroClass));
}

int32_t HeroStonesHeld() {
    const DBUserProperty* data = alchemyProgress();
    return data != nullptr ? data->hero_stone : 0;
}

std::string FragmentIcon(HeroClass heroClass) {
    return GameUtils::LoadAlchemyFragmentIcon(heroClass).value_or("");
}

void ToastText(const std::string& key) {
    // The key is localised here, so callers pass a text key and not finished text. With no toast
    // instance the message is dropped.
    if (Toast* toast = Toast::getInstance()) toast->showToast(Text(key), kToastSeconds, ToastType::Info);
}

void PresentGrant(std::shared_ptr<const BaseRewardData> grant) {
    // A reply may carry no grant, and then there is nothing to show. Otherwise the display is
    // spawned and this returns without waiting for it, so callers must finish their own refresh
    // without relying on its end.
    if (!grant) return;
    engine::spawn(presentGrant(std::move(grant)));
}

}  // namespace AlchemyWidgets
