// One graveyard cell view.
#include "game/screens/castle/graveyard/GraveyardGameplayItem.h"

#include <cmath>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "engine/log/Log.h"
#include "engine/random/Random.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/MyUtilsText.h"
#include "game/screens/castle/graveyard/GraveyardScreenText.h"
#include "game/tutorial/PopupTutorialMask.h"
#include "game/ui/CountFXManager.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using Item = CastleGraveyardItemType;
using Part = GraveyardCellPart;
using Picture = GraveyardCellPicture;

// Builds and drives a single cell of the graveyard board. BuildTemplate assembles the object tree
// from a JSON file laid over built-in values; after that SetGrave binds a record and UpdateUI
// draws it by hiding the parts and showing the one GraveyardCellLooks picks. Digging goes another
// way: Dig puts a dirt cloud over the cell, shows the reward and starts a count effect or a toast.
// The view reads its record and never writes to it. The selection box is separate from all this,
// and flash_ decides whether a pending timer may still hide it.
constexpr float kDefaultCell = 96.0f;
// The order is shared: readCellData fills pictures by this index and BuildTemplate copies them
// into its fields list by the same index, so a change here has to be made there too. The names
// also end the default sprite paths and are matched against the data file.
constexpr const char* kPictureNames[] = {"soul1",  "soul2", "soul3",    "grave1", "grave2", "grave3",
                                         "grave4", "ruby",  "xp_shard", "sword",  "shovel", "TNT"};

// What the template data gives the cell; the built-in look where the file or a member is missing.
struct CellTemplateData {
    engine::Vec2 cellSize{kDefaultCell, kDefaultCell};
    std::vector<std::string> pictures;  // in kPictureNames order
    std::string enemy = "Images/UI/Castle/Graveyard/enemy";
    std::string gate = "Images/UI/Castle/Graveyard/gate";
    std::string dirt = "Images/UI/Castle/Graveyard/dirt";
    std::string box = "Images/UI/Castle/Graveyard/selected_box";
    Color green = Color::fromRgba8(64, 220, 96);
    Color red = Color::fromRgba8(230, 56, 56);
};

// A missing key, a value that is not text and an empty text are treated alike: the caller's value
// stands.
std::string textOf(const nlohmann::json& object, const char* key, const std::string& otherwise) {
    const auto found = object.find(key);
    return found != object.end() && found->is_string() && !found->get<std::string>().empty()
               ? found->get<std::string>()
               : otherwise;
}

CellTemplateData readCellData() {
    CellTemplateData look;
    // Filled first, so that each early return below hands back a complete look with one path per
    // name, which BuildTemplate indexes without a check.
    for (const char* name : kPictureNames)
        look.pictures.push_back(std::string("Images/UI/Castle/Graveyard/") + name);
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(GraveyardGameplayItem::kTemplateData) : std::nullopt;
    if (!text) {
        engine::log::warn("{}: not found, the built-in cell look is used",
                          GraveyardGameplayItem::kTemplateData);
        return look;
    }
    // With exceptions off, broken JSON gives a discarded value rather than a throw; it is not an
    // object, so the next test catches it.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (!data.is_object()) {
        engine::log::warn("{}: not an object, the built-in cell look is used",
                          GraveyardGameplayItem::kTemplateData);
        return look;
    }
    if (const auto size = data.find("cell_size"); size != data.end() && size->is_array() &&
                                                  size->size() == 2 && (*size)[0].is_number() &&
                                                  (*size)[1].is_number()) {
        // Whole units, and both or neither: 96.7 by 80 is taken as 96 by 80, while 0.5 by 80
        // floors to 0 and leaves the default 96 by 96.
        const float w = std::floor((*size)[0].get<float>());
        const float h = std::floor((*size)[1].get<float>());
        if (w >= 1.0f && h >= 1.0f) look.cellSize = {w, h};
    }
    if (const auto pictures = data.find("pictures"); pictures != data.end() && pictures->is_array())
        for (const nlohmann::json& picture : *pictures) {
            if (!picture.is_object()) continue;
            const std::string name = textOf(picture, "name", "");
            // A name outside the list matches nothing and is ignored. If a name comes twice the
            // later sprite wins, and an entry without a sprite keeps the path already there.
            for (size_t i = 0; i < std::size(kPictureNames); ++i)
                if (name == kPictureNames[i]) look.pictures[i] = textOf(picture, "sprite", look.pictures[i]);
        }
    look.enemy = textOf(data, "enemy_sprite", look.enemy);
    look.gate = textOf(data, "gate_sprite", look.gate);
    look.dirt = textOf(data, "dirt_sprite", look.dirt);
    look.box = textOf(data, "selected_box_sprite", look.box);
    // A key that is present but not text falls back to the built-in colour written in hex: 40DC60
    // is 64, 220, 96.
    if (data.contains("color_selected_green"))
        look.green = MyUtils::ParseColor(textOf(data, "color_selected_green", "40DC60"));
    if (data.contains("color_selected_red"))
        look.red = MyUtils::ParseColor(textOf(data, "color_selected_red", "E63838"));
    return look;
}

// Parts start hidden because the cell shows nothing until a record is drawn. They let clicks
// through, so the button on the root gets them.
engine::ui::Image* cellImage(const std::string& name, engine::GameObject* parent, engine::Vec2 size,
                             const std::string& sprite = {}) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at({0.5f, 0.5f}, {}, size), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    image->gameObject().setActive(false);
    return image;
}

void toast(const std::string& text, ToastType type) {
    if (Toast* shown = Toast::getInstance()) shown->showToast(text, GraveyardCellLooks::kToastSeconds, type);
}

}  // namespace

// Reads and parses the data file on each call; nothing is cached.
engine::Vec2 GraveyardGameplayItem::CellSize() {
    return readCellData().cellSize;
}

// Child order is draw order, which is why the dirt cloud and the selection box are created last:
// they have to cover the grave and the reward.
engine::GameObject* GraveyardGameplayItem::BuildTemplate() {
    const CellTemplateData look = readCellData();
    const engine::Vec2 cell = look.cellSize;
    engine::ui::Button* button = engine::ui::createButton("GraveyardGameplayItem", nullptr,
                                                          ElementOptions::at({0.5f, 0.5f}, {}, cell));
    engine::GameObject* root = &button->gameObject();
    // Fully transparent, not removed: the other images and the text take no raycasts, which leaves
    // this face to receive the click.
    if (auto* face = root->getComponent<engine::ui::Image>()) face->setColor(Color::fromRgba8(0, 0, 0, 0));
    auto* item = root->addComponent<GraveyardGameplayItem>();
    std::string* const fields[] = {&item->soul1,    &item->soul2,  &item->soul3,  &item->grave1,
                                   &item->grave2,   &item->grave3, &item->grave4, &item->ruby,
                                   &item->xp_shard, &item->sword,  &item->shovel, &item->TNT};
    for (size_t i = 0; i < std::size(fields); ++i)
        *fields[i] = look.pictures[i];
    item->colorSelectedGreen = look.green;
    item->colorSelectedRed = look.red;

    const engine::Vec2 inner{cell.x - 8.0f, cell.y - 8.0f};
    item->imgGrave = cellImage("imgGrave", root, inner);
    item->imgSoul = cellImage("imgSoul", root, inner * 0.8f);
    item->imgReward = cellImage("imgReward", root, inner * 0.7f);
    item->imgItem = cellImage("imgItem", root, inner * 0.7f);
    item->enemy = &cellImage("enemy", root, inner * 0.85f, look.enemy)->gameObject();
    item->gate = &cellImage("gate", root, inner * 0.9f, look.gate)->gameObject();

    engine::ui::Image* bar = engine::ui::createImage(
        "hpbar", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 10.0f}, {cell.x - 20.0f, 10.0f}));
    bar->setColor(Color::fromRgba8(30, 24, 30));
    bar->setRaycastTarget(false);
    engine::ui::Image* fill =
        engine::ui::createImage("filler", &bar->gameObject(), ElementOptions::stretch());
    fill->setColor(Color::fromRgba8(232, 64, 72));
    fill->setType(engine::ui::Image::Type::Filled);
    fill->setRaycastTarget(false);
    item->filler = fill;
    item->hpbar = &bar->gameObject();
    bar->gameObject().setActive(false);

    engine::ui::Text* count = engine::ui::createText(
        "txtRewardCount", root, "", ElementOptions::at({1.0f, 0.0f}, {-22.0f, 16.0f}, {44.0f, 28.0f}));
    count->setFontSize(22.0f);
    count->setColor(Color::white());
    count->setRaycastTarget(false);
    count->gameObject().setActive(false);
    item->txtRewardCount = count;

    item->dirt = cellImage("dirt", root, cell, look.dirt);
    engine::ui::Image* box = cellImage("selectedBox", root, cell, look.box);
    box->setType(engine::ui::Image::Type::Sliced);
    // Undoes the aspect lock from cellImage: the sliced frame has to stretch to the whole cell,
    // whatever its sprite's proportions.
    box->setPreserveAspect(false);
    item->selectedBox = box;

    const engine::Handle<GraveyardGameplayItem> self(item);
    button->onClick().addListener([self] {
        if (GraveyardGameplayItem* live = self.get()) live->OnClickItem();
    });
    return root;
}

const std::string& GraveyardGameplayItem::PictureSprite(GraveyardCellPicture picture) const {
    // Static, so the reference returned for a picture without a sprite stays valid after the call.
    static const std::string none;
    switch (picture) {
        case Picture::Grave1:
            return grave1;
        case Picture::Grave2:
            return grave2;
        case Picture::Grave3:
            return grave3;
        case Picture::Grave4:
            return grave4;
        case Picture::Soul1:
            return soul1;
        case Picture::Soul2:
            return soul2;
        case Picture::Soul3:
            return soul3;
        case Picture::Ruby:
            return ruby;
        case Picture::XpShard:
            return xp_shard;
        case Picture::Sword:
            return sword;
        case Picture::Shovel:
            return shovel;
        case Picture::TNT:
            return TNT;
        default:
            return none;
    }
}

engine::GameObject* GraveyardGameplayItem::PartObject(GraveyardCellPart part) const {
    const auto objectOf = [](const engine::Handle<engine::ui::Image>& image) -> engine::GameObject* {
        return image.get() != nullptr ? &image->gameObject() : nullptr;
    };
    switch (part) {
        case Part::Grave:
            return objectOf(imgGrave);
        case Part::Soul:
            return objectOf(imgSoul);
        case Part::Reward:
            return objectOf(imgReward);
        case Part::Item:
            return objectOf(imgItem);
        case Part::Enemy:
            return enemy.get();
        case Part::Gate:
            return gate.get();
        default:
            return nullptr;
    }
}

// The selection box is not touched, so a repaint leaves a highlight in place. The dirt cloud is
// hidden too, so an UpdateUI straight after Dig cuts the cloud short.
void GraveyardGameplayItem::hideParts() {
    for (const Part part : {Part::Soul, Part::Grave, Part::Reward, Part::Item, Part::Enemy, Part::Gate})
        if (engine::GameObject* object = PartObject(part)) object->setActive(false);
    if (engine::ui::Image* cloud = dirt.get()) cloud->gameObject().setActive(false);
    if (engine::GameObject* bar = hpbar.get()) bar->setActive(false);
}

void GraveyardGameplayItem::showLook(const GraveyardCellLook& look) {
    engine::GameObject* object = PartObject(look.part);
    if (object == nullptr) return;
    // A look without a picture leaves the part's sprite alone; the enemy and gate got theirs when
    // the template was built.
    if (look.picture != Picture::None)
        if (auto* image = object->getComponent<engine::ui::Image>())
            image->setSprite(PictureSprite(look.picture));
    object->setActive(true);
}

void GraveyardGameplayItem::UpdateUI() {
    hideParts();
    const CastleGraveyardItemData* cell = data.get();
    if (cell == nullptr || cell->type() == Item::None) return;
    if (!cell->is_dig) {
        // Drawn anew on each repaint and not stored in the record, so a covered cell need not look
        // the same after the next UpdateUI.
        const bool second = engine::random().cosmetic().Range(0, 2) == 1;
        const GraveyardCellLook look = GraveyardCellLooks::LookOf(cell, second);
        showLook(look);
        if (look.hpBar) {
            if (engine::GameObject* bar = hpbar.get()) bar->setActive(true);
            // A fixed half: no value from the record goes into the bar.
            if (engine::ui::Image* fill = filler.get()) fill->setFillAmount(0.5f);
        }
        if (engine::ui::Text* count = txtRewardCount.get()) count->gameObject().setActive(false);
        return;
    }
    if (cell->type() == Item::Grave) return;
    ShowReward();
}

// The record is shared, not copied: a later change to it shows after the next UpdateUI. A null
// record is allowed and leaves the parts hidden once drawn.
void GraveyardGameplayItem::SetGrave(std::shared_ptr<CastleGraveyardItemData> cell, bool update_ui) {
    data = std::move(cell);
    if (update_ui) UpdateUI();
}

void GraveyardGameplayItem::ShowReward() {
    // UpdateUI comes here with the parts already hidden, but Dig comes with the covered look still
    // up, so the grave is turned off here.
    if (engine::ui::Image* grave = imgGrave.get()) grave->gameObject().setActive(false);
    const CastleGraveyardItemData* cell = data.get();
    if (cell == nullptr) return;
    // The reward as it shows once uncovered, whatever the record's flag says now.
    CastleGraveyardItemData shown = *cell;
    shown.is_dig = true;
    const GraveyardCellLook look = GraveyardCellLooks::LookOf(&shown, false);
    if (engine::ui::Text* count = txtRewardCount.get()) {
        count->gameObject().setActive(look.showCount);
        if (look.showCount) count->setText(std::to_string(cell->reward_count));
    }
    showLook(look);
}

// Enemy and gate announce themselves with a toast and have no count. For the rest, CountOf gives
// the kind of count and the part it starts from, and a kind of None ends it quietly.
void GraveyardGameplayItem::ShowAnimCount() {
    const CastleGraveyardItemData* cell = data.get();
    if (cell == nullptr) return;
    if (cell->type() == Item::Enemy) {
        if (engine::GameObject* monster = enemy.get()) monster->setActive(true);
        toast(GraveyardScreenText::NewMonster(), ToastType::Warning);
        return;
    }
    if (cell->type() == Item::Gate) {
        toast(GraveyardScreenText::GateAppeared(), ToastType::Info);
        return;
    }
    const GraveyardUncoverCount count = GraveyardCellLooks::CountOf(cell->type());
    if (count.kind == CountFXManager::CountType::None) return;
    engine::GameObject* from = PartObject(count.from);
    auto* start = from != nullptr ? from->getComponent<engine::ui::RectTransform>() : nullptr;
    if (start == nullptr) return;
    if (CountFXManager* manager = CountFXManager::getInstance())
        manager->StartCountFX(start, count.kind, cell->reward_count);
}

// Plays the uncovering only: is_dig in the record is not changed here, and ShowReward draws the
// uncovered look either way.
void GraveyardGameplayItem::Dig() {
    ShowDirt();
    ShowReward();
    ShowAnimCount();
}

void GraveyardGameplayItem::ShowDirt() {
    engine::ui::Image* cloud = dirt.get();
    if (cloud == nullptr) return;
    // An older fade still running would go on lowering the alpha, and its end would hide the new
    // cloud. The alpha is then set back to 1 because a finished fade leaves it at 0.
    dirtFade_.kill();
    cloud->setAlpha(1.0f);
    cloud->gameObject().setActive(true);
    const engine::Handle<engine::ui::Image> self(cloud);
    dirtFade_ =
        engine::ui::DOFade(*cloud, 0.0f, kDirtFadeSeconds).setDelay(kDirtHoldSeconds).onComplete([self] {
            if (engine::ui::Image* live = self.get()) live->gameObject().setActive(false);
        });
}

void GraveyardGameplayItem::ShowSelectedBox(bool green) {
    ShowSelectedBoxHover(true, green);
    // Counted after the call above, which raises flash_ too. From 4, the call makes 5 and this
    // makes 6, which the timer keeps; a hover in between makes 7, and the timer then leaves the
    // box alone.
    const uint64_t flash = ++flash_;
    const engine::Handle<GraveyardGameplayItem> self(this);
    CallFuncDelay::CallFunc(kSelectedFlashSeconds, true, [self, flash] {
        if (GraveyardGameplayItem* live = self.get(); live != nullptr && live->flash_ == flash)
            live->ShowSelectedBoxHover(false, true);
    });
}

void GraveyardGameplayItem::ShowSelectedBoxHover(bool show, bool green) {
    engine::ui::Image* box = selectedBox.get();
    if (box == nullptr) return;
    ++flash_;  // a pending flash timer leaves this box as it is now
    box->setColor(green ? colorSelectedGreen : colorSelectedRed);
    box->gameObject().setActive(show);
}

void GraveyardGameplayItem::OnClickItem() {
    // Cell clicks count only while the tutorial mask is up. The board's OnPointUp reaches the same
    // rule from the pointer position, and letting both through at other times could use the tool
    // twice for one tap.
    if (PopupTutorialMask::m_IsShowing && onClickItem) onClickItem(index);
}
