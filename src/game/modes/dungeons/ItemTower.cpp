// The tower card and the endless-floor label.
#include "game/modes/dungeons/ItemTower.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsText.h"
#include "game/database/records/ProgressionTables.h"
#include "game/player/GameUtils.h"
#include "game/player/UserData.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/Toast.h"

namespace {

using engine::ui::ElementOptions;

// Raycasts are off so that a label lying over the card does not catch the clicks meant for the
// card's button.
engine::ui::Text* towerLabel(const char* name, engine::GameObject* parent, const ElementOptions& at,
                             float size,
                             engine::ui::Alignment alignment = engine::ui::Alignment::MiddleLeft) {
    engine::ui::Text* text = engine::ui::createText(name, parent, "", at);
    text->setFontSize(size);
    text->setAlignment(alignment);
    text->setColor(engine::Color::fromRgba8(240, 240, 246));
    text->setRaycastTarget(false);
    return text;
}

// Takes no raycasts, for the same reason as the labels.
engine::ui::Image* towerImage(const char* name, engine::GameObject* parent, const ElementOptions& at,
                              engine::Color color) {
    engine::ui::Image* image = engine::ui::createImage(name, parent, at);
    image->setColor(color);
    image->setRaycastTarget(false);
    return image;
}

// An image without a stored picture is hidden rather than drawn as a blank box.
void showSprite(const engine::Handle<engine::ui::Image>& image, const SpritePath& sprite) {
    engine::ui::Image* live = image.get();
    if (live == nullptr) return;
    // The active state is set on each call in both directions, so a picture hidden for one row
    // comes back when the next row has one.
    live->setSprite(sprite.value_or(std::string()));
    live->gameObject().setActive(sprite.has_value());
}

}  // namespace

// Builds the card with empty texts and keeps handles to its parts on the component; SetTower fills
// them later through those handles.
engine::GameObject* ItemTower::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "ItemTower", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {520.0f, 160.0f}));
    auto* card = root->addComponent<ItemTower>();
    engine::ui::Image* bg = engine::ui::createImage("Bg", root, ElementOptions::stretch());
    bg->setColor(engine::Color::fromRgba8(36, 40, 60));
    // No listener is attached here. The card finds this button on its own object when it wakes and
    // connects the click then.
    root->addComponent<engine::ui::Button>();

    const engine::Color plain = engine::Color::fromRgba8(255, 255, 255);
    card->imgTower = towerImage("ImgTower", root,
                                ElementOptions::at({0.0f, 0.5f}, {12.0f, 0.0f}, {136.0f, 136.0f}), plain);
    card->imgElement = towerImage("ImgElement", root,
                                  ElementOptions::at({0.0f, 1.0f}, {8.0f, -8.0f}, {44.0f, 44.0f}), plain);
    card->txtName = towerLabel("TxtName", root,
                               ElementOptions::at({0.0f, 1.0f}, {164.0f, -16.0f}, {340.0f, 40.0f}), 28.0f);
    card->txtFloor = towerLabel("TxtFloor", root,
                                ElementOptions::at({0.0f, 0.5f}, {164.0f, 6.0f}, {340.0f, 32.0f}), 20.0f);
    card->txtReached = towerLabel("TxtReached", root,
                                  ElementOptions::at({0.0f, 0.0f}, {164.0f, 20.0f}, {180.0f, 28.0f}), 18.0f);
    card->imgKey =
        towerImage("ImgKey", root, ElementOptions::at({1.0f, 0.0f}, {-124.0f, 18.0f}, {36.0f, 36.0f}), plain);
    card->txtKey =
        towerLabel("TxtKey", root, ElementOptions::at({1.0f, 0.0f}, {-16.0f, 20.0f}, {100.0f, 32.0f}), 24.0f);
    return root;
}

void ItemTower::awake() {
    if (auto* button = gameObject().getComponent<engine::ui::Button>()) {
        // The listener holds a handle and not a bare pointer, so a click that arrives after the
        // card is gone does nothing.
        const engine::Handle<ItemTower> self(this);
        button->onClick().addListener([self] {
            if (ItemTower* live = self.get()) live->Click();
        });
    }
}

void ItemTower::SetTower(const std::shared_ptr<DBTower>& row) {
    _dbTower = row;
    // A null row is still stored, but the texts and pictures stay as the previous row left them.
    if (!row) return;
    // The name code serves twice: as the key of the localised name and as the file name of the
    // tower's picture.
    const std::string nameCode = row->name_code.value_or("");
    if (engine::ui::Text* name = txtName.get())
        name->setText(LanguageUtils::GetLocalizeShort(nameCode, LanguageCategory::Default));
    if (engine::ui::Text* floor = txtFloor.get())
        floor->setText(std::to_string(row->floor) + " floors with 20 rooms");
    // A row without a data part asks for the icon of element 0.
    showSprite(imgElement, GameUtils::LoadElementImg(row->data ? row->data->enemy_v : 0));
    showSprite(imgKey, GameUtils::LoadKeyIcon(row->price_unit.value_or("")));
    // Only the held count stands inside the colour tag; a price of 3 reads 0/3 with just the 0
    // coloured. The count is a fixed 0 and is not read from the player's keys.
    if (engine::ui::Text* key = txtKey.get())
        key->setText("<color='#" + MyUtils::GetPriceColorCode(false) + "'>0</color>/" +
                     std::to_string(row->price));
    // A tower with the name code "abc" loads "Images/Tower/abc"; without a stored picture the
    // image is hidden.
    showSprite(imgTower, GameUtils::LoadImage("", "Images/Tower/" + nameCode));
}

// The stored row is not consulted, so the answer is the same for every tower and agrees with the 0
// keys shown on the card. Without a live toast the click has no effect.
void ItemTower::Click() {
    if (Toast* toast = Toast::getInstance()) toast->showToast(kNotEnoughKeys, kToastSeconds, ToastType::Info);
}

// The label is empty until SetUp is called on the component.
engine::GameObject* EndlessInfo::BuildTemplate() {
    engine::GameObject* root = engine::ui::createElement(
        "EndlessInfo", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {300.0f, 48.0f}));
    auto* label = root->addComponent<EndlessInfo>();
    engine::ui::Image* bg = engine::ui::createImage("Bg", root, ElementOptions::stretch());
    bg->setColor(engine::Color::fromRgba8(20, 22, 34, 200));
    // Both the background and the label ignore raycasts, so the strip does not block clicks on
    // what lies beneath it.
    bg->setRaycastTarget(false);
    label->txtInfo =
        towerLabel("TxtInfo", root, ElementOptions::stretch(), 26.0f, engine::ui::Alignment::MiddleCenter);
    return root;
}

// The level is read once per call and the text does not follow it afterwards, so SetUp has to run
// again when the level changes. With the word "Floor" and level 12 it reads "Floor 12".
void EndlessInfo::SetUp() {
    if (engine::ui::Text* info = txtInfo.get())
        info->setText(LanguageUtils::GetLocalizeShort("floor", LanguageCategory::Default) + " " +
                      std::to_string(UserData::GetEndlessLevel()));
}
