// The reward icon widget: its look per reward kind, its texts and its template.
#include "game/ui/ItemReward.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/DBHelperRolls.h"
#include "game/database/records/GearTables.h"
#include "game/database/records/HeroTables.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/NamePart.h"
#include "game/ui/BattlePassToken.h"
#include "game/ui/GameUiTemplates.h"
#include "game/ui/WidgetVisibility.h"

namespace {

// Where the frame sprite of a kind comes from.
enum class FrameFrom : uint8_t { Unchanged, Fixed, RecordRarity, HeroRarity };
// What a kind does to the plate behind the count. Unchanged leaves it as the previous record left
// it, which matters when a list reuses a widget for a different kind.
enum class Plate : uint8_t { Unchanged, Shown, Hidden };

// The defaults for one reward kind. fixedFrame is read only when frame is Fixed, so the Common in
// other rows has no effect. UpdateUI may still override the visibility values for skins, for
// shards without a folder and for records that hide their count or background.
struct KindLook {
    const char* icon;  // a fixed icon path; null when the kind shows none or builds its path from the record
    FrameFrom frame;
    ItemRarity fixedFrame;
    Plate plate;
    bool iconShown;
    bool frameShown;
};

using R = ItemRarity;
using F = FrameFrom;
using P = Plate;

// Indexed by the kind's value.
constexpr std::array<KindLook, 36> kLooks = {{
    {"Images/UI/gold", F::Fixed, R::Rare, P::Unchanged, true, true},                  // gold
    {"Images/UI/icon_exp", F::Fixed, R::Rare, P::Unchanged, true, true},              // exp
    {nullptr, F::Fixed, R::Legendary, P::Unchanged, true, true},                      // ruby
    {nullptr, F::RecordRarity, R::Common, P::Shown, true, true},                      // shard
    {nullptr, F::HeroRarity, R::Common, P::Unchanged, true, true},                    // hero
    {"Images/UI/hero_material", F::Fixed, R::Rare, P::Unchanged, true, true},         // hero_material
    {"Images/UI/hero_upgrade", F::Fixed, R::Legendary, P::Unchanged, true, true},     // hero_upgrade
    {"Images/UI/research_material", F::Fixed, R::Rare, P::Unchanged, true, true},     // research_material
    {"Images/UI/graveyard_shovel", F::Fixed, R::UnCommon, P::Unchanged, true, true},  // graveyard_shovel
    {"Images/UI/graveyard_sword", F::Fixed, R::UnCommon, P::Unchanged, true, true},   // graveyard_sword
    {"Images/UI/graveyard_TNT", F::Fixed, R::UnCommon, P::Unchanged, true, true},     // graveyard_TNT
    {"Images/UI/relic_material", F::Fixed, R::Rare, P::Unchanged, true, true},        // relic_material
    {"Images/UI/trait_material", F::Fixed, R::Rare, P::Unchanged, true, true},        // trait_material
    {nullptr, F::Unchanged, R::Common, P::Unchanged, false, false},                   // gloves_material
    {nullptr, F::RecordRarity, R::Common, P::Unchanged, true, true},                  // equipment
    {nullptr, F::Unchanged, R::Common, P::Hidden, false, true},                       // chest
    {nullptr, F::Unchanged, R::Common, P::Shown, true, true},                         // material
    {nullptr, F::Unchanged, R::Common, P::Unchanged, true, true},                     // token
    {"Images/Arena/arena_token", F::Unchanged, R::Common, P::Shown, true, true},      // arena_token
    {"Images/Arena/arena_ticket", F::Unchanged, R::Common, P::Shown, true, true},     // arena_ticket
    {nullptr, F::Unchanged, R::Common, P::Shown, false, false},                       // bp_token
    {nullptr, F::Unchanged, R::Common, P::Shown, true, true},                         // key
    {nullptr, F::Unchanged, R::Common, P::Shown, false, false},                       // skin (by random_item)
    {"Images/UI/challenge_token", F::Fixed, R::Epic, P::Shown, true, true},           // challenge_token
    {nullptr, F::Unchanged, R::Common, P::Unchanged, false, false},                   // gacha_box
    {"Images/UI/daily_quest_token", F::Fixed, R::Epic, P::Shown, true, true},         // daily_quest_token
    {"Images/UI/weekly_quest_token", F::Fixed, R::Epic, P::Shown, true, true},        // weekly_quest_token
    {"Images/UI/season_event_token", F::Fixed, R::Epic, P::Shown, true, true},        // season_event_token
    {"Images/UI/chest_common", F::Fixed, R::Common, P::Shown, true, true},            // summon_box
    {"Images/UI/chest_uncommon", F::Fixed, R::UnCommon, P::Shown, true, true},        // large_summon_box
    {"Images/UI/chest_rare", F::Fixed, R::Rare, P::Shown, true, true},                // mega_summon_box
    {"Images/UI/orange_shining_box", F::Fixed, R::Epic, P::Shown, true, true},        // orange_shining_box
    {nullptr, F::RecordRarity, R::Common, P::Unchanged, true, true},                  // gloves
    {nullptr, F::RecordRarity, R::Common, P::Shown, true, true},                      // alchemy_fragment
    {"Images/UI/luminous", F::Fixed, R::Rare, P::Unchanged, true, true},              // luminous
    {"Images/UI/hero_stone", F::Fixed, R::Common, P::Unchanged, true, true},          // hero_stone
}};

// Stands in for a kind outside the table: icon and frame are hidden, while the plate and the
// frame's sprite are left alone.
constexpr KindLook kUnknownLook = {nullptr, F::Unchanged, R::Common, P::Unchanged, false, false};

// The index stays signed until it has been checked, so a negative value is rejected instead of
// turning into a huge size_t. With 36 rows, 0 to 35 are valid. The result refers to a constant at
// namespace scope and can be held freely.
const KindLook& lookOf(RewardType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kLooks.size())) return kUnknownLook;
    return kLooks[static_cast<size_t>(index)];
}

// The icon folders of shards by sub-value; other sub-values have no main icon.
std::optional<std::string_view> shardFolder(std::string_view subValue) {
    // The returned views point at string literals, so they outlive the call. Each folder ends in a
    // slash because applyShard appends the name code directly, and the match is exact, including
    // letter case.
    static constexpr std::pair<std::string_view, std::string_view> folders[] = {
        {"pet", "Images/UI/Pet/"},
        {"weapon", "Images/UI/Gear/weapon/"},
        {"belt", "Images/UI/Gear/belt/"},
        {"helmet", "Images/UI/Gear/helmet/"},
        {"gloves", "Images/UI/Gear/gloves/"},
        {"skill", "Images/UI/Skill/"},
        {"armor", "Images/UI/Gear/armor/"},
        {"boots", "Images/UI/Gear/boots/"},
    };
    for (const auto& [kind, folder] : folders)
        if (kind == subValue) return folder;
    return std::nullopt;
}

// Lets paths and keys be concatenated without testing each optional; a missing value simply adds
// nothing.
std::string text(const std::optional<std::string>& value) {
    return value.value_or(std::string());
}

// A gear piece shows its picture; a random piece, or one whose row has gone, the random gear picture.
std::string equipmentIcon(const std::optional<std::string>& nameCode) {
    // The folder is named after the type in the equipment table, which the record's code alone
    // does not give. A row of type "belt" with code "b1" yields "Images/UI/Gear/belt/b1"; a
    // missing code, row or type falls through to the random picture.
    if (nameCode && !nameCode->empty())
        if (const std::shared_ptr<DBEquipment> row = DBHelper::GetDBEquipmentByNameCode(nameCode);
            row && row->type && !row->type->empty())
            return "Images/UI/Gear/" + *row->type + "/" + *nameCode;
    return "Images/Equipment/random_equipment";
}

// Plain general form below a million (no grouping), letter notation from there.
std::string countText(double count) {
    // The negated test is deliberate: comparisons with NaN are false, so "count <= 1" would let it
    // through. A count of 1, 0 or less also gives empty text, so a single item carries no number.
    if (!(count > 1)) return std::string();  // also a count that is no number
    // 999999 still takes this branch; exactly 1000000 is the first count to get letters.
    if (count < 1000000.0) return engine::formatGeneral(count, 15);
    return AbbrevationUtils::AbbreviateNumber(count, 0, 4, 3);
}

}  // namespace

// Works on its own copy of the record, so later redraws through UpdateUI do not depend on the
// caller's object.
void ItemReward::SetData(const ItemRewardData& record) {
    data = record;
    UpdateUI(false);
}

// Clears what the earlier record left, lets applyKind choose sprites and start loads, then settles
// visibility. The record's own hide flags come last so that they win over the kind's defaults.
void ItemReward::UpdateUI(bool showAnim) {
    if (engine::ui::Text* count = txtCount.get()) count->setText(countText(data.count));
    // Hidden until update receives the new mini icon, so a shard does not briefly show the
    // previous one.
    ShowPart(miniIcon, false);
    if (!showAnim) ShowPart(skelGraphic, false);
    // A load started for an earlier record must never put its icon on this one.
    taskReward.reset();
    // Both requests must be dropped before applyKind, which may fill them again; clearing them
    // afterwards would discard the new loads. A kind that loads nothing leaves both empty, and
    // update then has nothing to apply.
    miniIconRequest_.reset();

    const KindLook& look = lookOf(data.type);
    applyKind();
    bool frameShown = look.frameShown;
    Plate plate = look.plate;
    // The table cannot express skins, because their look depends on random_item. A random skin
    // shows the frame without the plate, a specific one the plate without the frame. In both cases
    // the frame keeps its earlier sprite, as the kind's frame source is Unchanged.
    if (data.type == RewardType::skin) {
        frameShown = data.random_item;
        plate = data.random_item ? Plate::Hidden : Plate::Shown;
    }
    if (plate != Plate::Unchanged) ShowPart(bgTextCount, plate == Plate::Shown);

    // The table marks shards as having an icon, but a sub-value without a folder has no picture to
    // load, so the image is hidden here to match applyShard.
    const bool shardWithoutIcon = data.type == RewardType::shard && !shardFolder(text(data.subValue));
    ShowPart(imageReward, look.iconShown && !shardWithoutIcon);
    // In the template the mini icon is a child of this plate, so hiding the plate for other kinds
    // hides the mini icon too.
    ShowPart(miniIconColor, data.type == RewardType::shard);
    // Must follow the plate step above, or a kind with a Shown plate would bring the count back. A
    // false hide_count does not show the plate by itself.
    if (data.hide_count) ShowPart(bgTextCount, false);
    ShowPart(normalBg, !data.hide_bg && frameShown);
}

// Icon, frame sprite and the battle-pass mark of the record's kind.
void ItemReward::applyKind() {
    // Sets the frame sprite first, then the icon. Kinds with a fixed path finish early; only those
    // with a null icon reach the second switch, where the path is built from the record. Apart
    // from the battle-pass mark, visibility is left to UpdateUI.
    const KindLook& look = lookOf(data.type);
    switch (look.frame) {
        case FrameFrom::Fixed:
            GetBgRaritySprite(look.fixedFrame);
            break;
        case FrameFrom::RecordRarity:
            GetBgRaritySprite(data.rarity);
            break;
        case FrameFrom::HeroRarity: {
            // A name code that matches no hero has no rarity to show: it gets the common frame.
            const std::shared_ptr<DBHeroConfig> hero = DBHelper::GetHeroConfigByNameCode(data.e_name_code);
            // The table's rarity number is cast without a range check; GetBgRaritySprite gives the
            // common frame for values it does not list.
            GetBgRaritySprite(hero ? static_cast<ItemRarity>(hero->rarity) : ItemRarity::Common);
            break;
        }
        case FrameFrom::Unchanged:
            break;
    }
    // Only battle-pass tokens show the mark; a widget that showed one before drops it.
    ShowPart(battlePassToken, data.type == RewardType::bp_token);

    if (look.icon != nullptr) {
        startIconLoad(GameUtils::LoadImageAsync(look.icon));
        return;
    }
    switch (data.type) {
        case RewardType::ruby:
            // This sprite is set at once instead of through taskReward. UpdateUI has already
            // dropped the earlier request, so no late load can replace it.
            if (engine::ui::Image* icon = imageReward.get())
                icon->setSprite(GameUtils::LoadImage("icon_ruby", "Images/UI/icon_ruby").value_or(""));
            break;
        case RewardType::shard:
            applyShard();
            break;
        case RewardType::hero:
            startIconLoad(
                GameUtils::LoadImageAsync("Images/Characters/Heroes/HeroIcon/" + text(data.e_name_code)));
            break;
        // No sprite is set here: the look hides the main icon, and the frame keeps the sprite it
        // had.
        case RewardType::chest:
            SimpleLog::Log("Show chest anim");
            break;
        case RewardType::material: {
            // A material without a code stands for a random one and gets the icon named "random".
            const std::string code = text(data.e_name_code);
            startIconLoad(GameUtils::LoadMaterialIconAsync(code.empty() ? std::string("random") : code));
            break;
        }
        case RewardType::token:
            // The sub-value is lower-cased to form the file name: "Star" gives
            // "Images/Event/token_star".
            startIconLoad(
                GameUtils::LoadImageAsync("Images/Event/token_" + ToLowerAscii(text(data.subValue))));
            break;
        case RewardType::key:
            // The code goes into the path as stored, without the lower-casing that token and
            // alchemy_fragment apply.
            startIconLoad(GameUtils::LoadImageAsync("Images/UI/key_" + text(data.e_name_code)));
            break;
        case RewardType::equipment:
            startIconLoad(GameUtils::LoadImageAsync(equipmentIcon(data.e_name_code)));
            break;
        case RewardType::gloves:
            // The folder is fixed for this kind, so no equipment row is looked up as it is for
            // equipment.
            startIconLoad(GameUtils::LoadImageAsync("Images/UI/Gear/gloves/" + text(data.e_name_code)));
            break;
        case RewardType::alchemy_fragment:
            startIconLoad(GameUtils::LoadImageAsync("Images/UI/Alchemy/Fragments/fragment_" +
                                                    ToLowerAscii(text(data.e_name_code))));
            break;
        // Reached by gloves_material, bp_token, skin, gacha_box and values outside the table.
        // Their looks hide the main icon, so no load is started.
        default:
            break;
    }
}

// A shard can have two loads pending at once, the main icon in taskReward and the type icon in
// miniIconRequest_, and they may finish in either order. Sub-value "belt" with code "b1" requests
// "Images/UI/Gear/belt/b1" and the mini icon "icon_belt".
void ItemReward::applyShard() {
    const std::string subValue = text(data.subValue);
    if (std::optional<std::string_view> folder = shardFolder(subValue)) {
        startIconLoad(GameUtils::LoadImageAsync(std::string(*folder) + text(data.e_name_code)));
    } else if (engine::ui::Image* icon = imageReward.get()) {
        icon->setSprite("");  // no main icon: not the one an earlier record left
    }
    // Requested for sub-values without a folder as well, since the coloured plate and this icon
    // are then all that tells the shard's type.
    miniIconRequest_ = GameUtils::LoadImageAsync("Images/UI/EquipmentType/MiniIcon/icon_" + subValue);
    if (engine::ui::Image* plate = miniIconColor.get())
        plate->setColor(GameUtils::GetEquipmentMiniIconColor(data.subValue));
}

// Polls the two pending loads independently, so a slow main icon does not hold back the mini icon.
void ItemReward::update() {
    if (taskReward && taskReward->isDone) {
        // Taking the request out of its slot makes sure it is applied once, and the local keeps it
        // alive while its asset is read. A load that ended without an asset sets an empty sprite,
        // which removes the earlier record's picture.
        SpriteRequest done = std::move(taskReward);
        taskReward.reset();
        if (engine::ui::Image* icon = imageReward.get()) icon->setSprite(done->asset.value_or(""));
    }
    if (miniIconRequest_ && miniIconRequest_->isDone) {
        SpriteRequest done = std::move(miniIconRequest_);
        miniIconRequest_.reset();
        // UpdateUI hid the mini icon, so it is shown again only once its new sprite is in place.
        if (engine::ui::Image* mini = miniIcon.get()) {
            mini->setSprite(done->asset.value_or(""));
            mini->gameObject().setActive(true);
        }
    }
}

// Releases both requests, so a destroyed widget no longer holds on to loads it started.
void ItemReward::onDestroy() {
    taskReward.reset();
    miniIconRequest_.reset();
}

// Paths come from this widget's bg_ fields, which BuildTemplate fills; a field left empty gives an
// empty sprite. The path is returned even when no frame is attached. Whether the frame is visible
// is decided elsewhere, in UpdateUI and the BPBG methods.
std::string ItemReward::GetBgRaritySprite(ItemRarity rarity) {
    std::string sprite;
    switch (rarity) {
        case ItemRarity::UnCommon:
            sprite = bg_uncommon;
            break;
        case ItemRarity::Rare:
            sprite = bg_rare;
            break;
        case ItemRarity::Epic:
            sprite = bg_epic;
            break;
        case ItemRarity::Legendary:
            sprite = bg_legendary;
            break;
        case ItemRarity::Mythic:
            sprite = bg_mythic;
            break;
        case ItemRarity::Exotic:
            sprite = bg_exotic;
            break;
        default:
            sprite = bg_common;
            break;
    }
    if (engine::ui::Image* frame = normalBg.get()) frame->setSprite(sprite);
    return sprite;
}

// Most branches only build a key, and the single lookup at the end turns it into text. Heroes and
// the kinds without a description return early and never reach that lookup.
std::string ItemReward::GetInfo() const {
    const std::string code = text(data.e_name_code);
    std::string key;
    switch (data.type) {
        case RewardType::hero: {
            // A hero is described by its name from the hero table, not by a key. A hero row
            // without a name gives empty text, while a code that matches no row gives the general
            // "hero" text.
            if (const std::shared_ptr<DBHeroConfig> hero =
                    DBHelper::GetHeroConfigByNameCode(data.e_name_code))
                return hero->hero_name.value_or("");
            return LanguageUtils::GetLocalizeString("hero", "Hero", LanguageCategory::Equipment);
        }
        case RewardType::equipment:
            // Without a code the piece is random, so its rarity picks the text; otherwise the code
            // does, lower-cased: "Belt_A" becomes "info_belt_a".
            key = code.empty() ? "info_equipment_random_" + EnumToString(data.rarity)
                               : "info_" + ToLowerAscii(code);
            break;
        case RewardType::material:
            key = "info_m_" + code;
            break;
        case RewardType::key:
            key = "info_key_" + code;
            break;
        case RewardType::skin:
            key = "skin_" + code;
            break;
        case RewardType::alchemy_fragment:
            key = "info_alchemy_fragment_" + code;
            break;
        case RewardType::arena_token:
        case RewardType::arena_ticket:
        case RewardType::gacha_box:
        case RewardType::gloves:
            return std::string();
        default: {
            // Only values from 0 to hero_stone are turned into a name. A kind added after
            // hero_stone would get empty text until this bound is moved.
            const auto value = static_cast<int32_t>(data.type);
            if (value < 0 || value > static_cast<int32_t>(RewardType::hero_stone)) return std::string();
            key = "info_" + ToLowerAscii(EnumToString(data.type));
            break;
        }
    }
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Info_Item);
}

std::string ItemReward::GetNameTitle() const {
    return data.GetRewardName();
}

// Epic and Mythic have highlights of their own; the other rarities, Legendary included, share the
// blue one.
std::string ItemReward::GetAnim(ItemRarity rarity) {
    if (rarity == ItemRarity::Epic) return "item_purple";
    if (rarity == ItemRarity::Mythic) return "item_yellow";
    return "item_blue";
}

// Only starts the animation and does not make the graphic visible. The template creates it
// inactive and UpdateUI(false) hides it again, so the caller has to activate it.
void ItemReward::ShowAnim(const std::string& name) {
    SimpleLog::Log("Show anim", name);
    if (engine::SkeletonGraphic* graphic = skelGraphic.get()) graphic->state().setAnimation(0, name, true);
}

// Overrides the frame visibility chosen by UpdateUI, including hide_bg, until the next redraw
// decides it again. The sprite is not changed.
void ItemReward::ShowBPBG() {
    ShowPart(normalBg, true);
}

void ItemReward::HideBPBG() {
    ShowPart(normalBg, false);
}

// UpdateUI does not touch the check mark, so a widget reused for another record keeps it until
// this is called.
void ItemReward::ShowChecked(bool show) {
    ShowPart(checkIcon, show);
}

void ItemReward::ClickItem() {
    SimpleLog::Log("Reward item click", data.itemId, OnClickAction ? "not_null" : "null");
    if (OnClickAction) {
        // Replacing or clearing OnClickAction during the call would destroy the function while it
        // is still running; the local copy lasts until the call returns.
        std::function<void(ItemReward*)> action = OnClickAction;  // the action may replace the stored one
        action(this);
    }
}

// A null parent creates the widget without a parent transform. The result is null when there is no
// current Resources, when instantiation fails or when the object has no ItemReward, so callers
// must check it.
ItemReward* ItemReward::Create(engine::GameObject* parent) {
    engine::Resources* resources = engine::Resources::current();
    if (resources == nullptr) return nullptr;
    // Comes before instantiate so that kTemplatePath is known by the time it is looked up.
    GameUiTemplates::EnsureRegistered(*resources);
    engine::GameObject* object =
        resources->instantiate(kTemplatePath, parent != nullptr ? &parent->transform() : nullptr);
    return object != nullptr ? object->getComponent<ItemReward>() : nullptr;
}

// Builds the root button first, then the parts, and finally stores their handles in the widget.
// Optional parts start inactive and are switched on by the methods that need them.
engine::GameObject* ItemReward::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    // The root's own image takes the taps; it is drawn clear.
    engine::ui::Button* button =
        engine::ui::createButton("ItemReward", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {kSize, kSize}));
    engine::GameObject* root = &button->gameObject();
    if (auto* hit = root->getComponent<engine::ui::Image>()) hit->setColor(Color::clear());
    auto* widget = root->addComponent<ItemReward>();
    widget->bg_common = "Images/UI/Common/Item_Box/itembox_silver";
    widget->bg_uncommon = "Images/UI/Common/Item_Box/itembox_green";
    widget->bg_rare = "Images/UI/Common/Item_Box/itembox_blue";
    widget->bg_epic = "Images/UI/Common/Item_Box/itembox_purple";
    widget->bg_legendary = "Images/UI/Common/Item_Box/itembox_yellow";
    widget->bg_mythic = "Images/UI/Common/Item_Box/itembox_emerald";
    widget->bg_exotic = "Images/UI/Common/Item_Box/itembox_red";

    // Shared by the main icon and the battle-pass token, which take the same place. They do not
    // show together, because the bp_token look hides the main icon.
    const ElementOptions inset{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 6.0f}, {-36.0f, -36.0f}};
    engine::ui::Image* frame =
        engine::ui::createImage("NormalBg", root, ElementOptions::stretch(), widget->bg_common);
    engine::ui::Image* icon = engine::ui::createImage("ImageReward", root, inset);
    icon->setPreserveAspect(true);
    BattlePassToken* token = BattlePassToken::Create(root, inset);
    token->gameObject().setActive(false);

    engine::GameObject* highlight = engine::ui::createElement("SkelGraphic", root, ElementOptions::stretch());
    auto* skeleton = highlight->addComponent<engine::SkeletonGraphic>("ItemRewardHighlight");
    // Unscaled time keeps the highlight moving while game time is slowed or stopped.
    skeleton->setUseUnscaledTime(true);
    highlight->setActive(false);

    engine::ui::Image* plate = engine::ui::createImage(
        "MiniIconColor", root, ElementOptions::at({0.0f, 1.0f}, {26.0f, -26.0f}, {44.0f, 44.0f}));
    plate->gameObject().setActive(false);
    // Parented to the plate so that one visibility switch covers both.
    engine::ui::Image* mini = engine::ui::createImage("MiniIcon", &plate->gameObject(),
                                                      ElementOptions::at({0.5f, 0.5f}, {}, {34.0f, 34.0f}));
    mini->gameObject().setActive(false);

    // The width is 150 - 16 = 134, which leaves 8 on each side of the centred plate.
    engine::ui::Image* countPlate = engine::ui::createImage(
        "BgTextCount", root, ElementOptions::at({0.5f, 0.0f}, {0.0f, 20.0f}, {kSize - 16.0f, 36.0f}));
    countPlate->setColor(Color{0.0f, 0.0f, 0.0f, 0.45f});
    // Being a child of the plate, the number disappears with it; that is how hide_count works
    // without clearing the text.
    engine::ui::Text* count =
        engine::ui::createText("TxtCount", &countPlate->gameObject(), "", ElementOptions::stretch());
    count->setAlignment(engine::ui::Alignment::MiddleRight);
    count->setFontSize(26.0f);
    count->setBold(true);
    count->setColor(Color::white());
    count->setOutline(Color::black(), 2.0f);

    engine::ui::Image* check =
        engine::ui::createImage("CheckIcon", root, ElementOptions::at({0.5f, 0.5f}, {}, {64.0f, 64.0f}));
    check->setColor(Color::fromRgba8(80, 200, 90));
    check->gameObject().setActive(false);

    engine::GameObject* info = engine::ui::createElement("ItemInfo", root, ElementOptions::stretch());
    engine::ui::Text* infoText = engine::ui::createText("TxtInfo", info, "", ElementOptions::stretch());
    info->setActive(false);

    // With the parts ignoring raycasts, a tap anywhere on the widget reaches the root's clear
    // image and so the button. A new part drawn over the root needs the same treatment.
    for (engine::ui::Graphic* part :
         {static_cast<engine::ui::Graphic*>(frame), static_cast<engine::ui::Graphic*>(icon),
          static_cast<engine::ui::Graphic*>(plate), static_cast<engine::ui::Graphic*>(mini),
          static_cast<engine::ui::Graphic*>(countPlate), static_cast<engine::ui::Graphic*>(count),
          static_cast<engine::ui::Graphic*>(check), static_cast<engine::ui::Graphic*>(infoText)})
        part->setRaycastTarget(false);

    widget->normalBg = frame;
    widget->imageReward = icon;
    widget->battlePassToken = token;
    widget->skelGraphic = skeleton;
    widget->miniIconColor = plate;
    widget->miniIcon = mini;
    widget->bgTextCount = &countPlate->gameObject();
    widget->txtCount = count;
    widget->checkIcon = &check->gameObject();
    widget->itemInfo = info;
    widget->txtInfo = infoText;

    // The listener holds a handle, not a raw pointer, so a click that arrives after the widget is
    // gone finds null and does nothing.
    engine::Handle<ItemReward> self(widget);
    button->onClick().addListener([self] {
        if (ItemReward* live = self.get()) live->ClickItem();
    });
    return root;
}
