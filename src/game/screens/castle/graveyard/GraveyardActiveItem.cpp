// A graveyard tool button.
#include "game/screens/castle/graveyard/GraveyardActiveItem.h"

#include <fmt/format.h>

#include <string>

#include "engine/render/Color.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/database/DBHelperConfig.h"
#include "game/ui/PopupBuilder.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

// Builds one tool button and keeps its visible state. Build stacks the face, the selection border,
// the icon and two label groups, keeps the parts that change later as handles on the component,
// and sends the tap to OnClickItem. That only passes the tool's type on to ONClickItem; the
// selection and the count come in from outside through SetActive and SetUI. awake reads the tool's
// two ad settings from the config.
constexpr engine::Vec2 kButtonSize{150.0f, 120.0f};

// Changes only A to Z, byte by byte, so the result does not depend on the locale and other bytes
// pass through: "Shovel" gives "shovel".
std::string lowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

engine::ui::Text* whiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    text->setRaycastTarget(false);
    return text;
}

}  // namespace

GraveyardActiveItem* GraveyardActiveItem::Build(engine::GameObject* parent, CastleGraveyardItemType type,
                                                engine::Vec2 position, const std::string& icon) {
    const std::string name = "GraveyardActiveItem" + EnumToString(type);
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, kButtonSize));
    engine::GameObject* root = &button->gameObject();
    if (auto* face = root->getComponent<engine::ui::Image>()) {
        face->setSprite(PopupBuilder::kBoxSprite);
        face->setType(engine::ui::Image::Type::Sliced);
        face->setColor(Color::fromRgba8(60, 52, 84));
    }
    auto* item = root->addComponent<GraveyardActiveItem>();
    item->itemType = type;
    item->btnItem = button;

    engine::ui::Image* border = engine::ui::createImage("activeBorder", root, ElementOptions::stretch(),
                                                        "Images/UI/Castle/Graveyard/selected_box");
    border->setType(engine::ui::Image::Type::Sliced);
    border->setColor(Color::fromRgba8(255, 214, 64));
    border->setRaycastTarget(false);
    border->gameObject().setActive(false);
    item->activeBorder = &border->gameObject();

    // Raised by 14, the 72-unit icon spans heights -22 to 50, just clear of the count below it,
    // which spans -57 to -23.
    engine::ui::Image* picture = engine::ui::createImage(
        "icon", root, ElementOptions::at({0.5f, 0.5f}, {0.0f, 14.0f}, {72, 72}), icon);
    picture->setPreserveAspect(true);
    picture->setRaycastTarget(false);

    engine::GameObject* active = engine::ui::createElement("activeLabel", root, ElementOptions::stretch());
    item->txtCount = whiteLabel("txtCount", active, {0.0f, -40.0f}, {140.0f, 34.0f}, 28.0f);
    item->activeLabel = active;

    // Both label groups fill the same area and write at height -40, so just one of them may be
    // active at a time; the build leaves the count group on.
    engine::GameObject* ads = engine::ui::createElement("adsLabel", root, ElementOptions::stretch());
    engine::ui::Image* adIcon = engine::ui::createImage(
        "adsItemIcon", ads, ElementOptions::at({0.5f, 0.5f}, {-30.0f, -40.0f}, {30, 30}),
        "Images/UI/Icon/advertise");
    adIcon->setRaycastTarget(false);
    item->adsItemIcon = adIcon;
    item->txtAdsRewardCount = whiteLabel("txtAdsRewardCount", ads, {20.0f, -40.0f}, {70.0f, 30.0f}, 22.0f);
    item->txtAdsCount = whiteLabel("txtAdsCount", ads, {0.0f, 46.0f}, {140.0f, 24.0f}, 18.0f);
    ads->setActive(false);
    item->adsLabel = ads;

    // A handle and not the raw pointer, since the listener may be called when the item is already
    // gone.
    const engine::Handle<GraveyardActiveItem> self(item);
    button->onClick().addListener([self] {
        if (GraveyardActiveItem* live = self.get()) live->OnClickItem();
    });
    return item;
}

void GraveyardActiveItem::awake() {
    const std::string typeName = EnumToString(itemType);
    // For Shovel the keys are graveyard_daily_ads_Shovel and graveyard_reward_ads_shovel: the
    // first keeps the member name's case, the second is lowered.
    max_ad = DBHelper::GetConfigInt(fmt::format(kDailyAdsKey, typeName), 2);
    reward_ads_count = DBHelper::GetConfigInt(kRewardAdsKey + lowerAscii(typeName), 1);
    PopupBuilder::SetText(txtAdsRewardCount, fmt::format("x{0}", reward_ads_count));
}

void GraveyardActiveItem::SetUI(int32_t count, bool /*showAD*/) {
    if (engine::GameObject* ads = adsLabel.get()) ads->setActive(false);
    if (engine::GameObject* active = activeLabel.get()) active->setActive(true);
    currentCount = count;
    PopupBuilder::SetText(txtCount, std::to_string(count));
}

// Touches this button alone, so whoever selects a tool must also switch off the border of the one
// selected before.
void GraveyardActiveItem::SetActive(bool isActive) {
    if (engine::GameObject* border = activeBorder.get()) border->setActive(isActive);
}

void GraveyardActiveItem::OnClickItem() {
    // Without a callback the tap is ignored; calling an empty std::function would throw.
    if (ONClickItem) ONClickItem(itemType);
}
