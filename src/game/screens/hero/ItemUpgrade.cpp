// A talent row and its template.
#include "game/screens/hero/ItemUpgrade.h"

#include <string_view>
#include <tuple>

#include "engine/ui/UiBuilder.h"
#include "game/core/MyUtilsLayout.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"

namespace {

constexpr const char* kSelectSkeleton = "TalentSelect";
constexpr const char* kUnlockSkeleton = "TalentUnlock";

// Talents with these two name codes read "MAX" whatever level their row holds. StartPerk at level
// 1 shows "MAX", while a talent with another code at level 3 shows "3".
bool levelShownAsMax(const std::string& name) {
    return name == "StartPerk" || name == "RerollPerk";
}

// Plays the animation once on track 0, so a new call replaces what that track was playing. The
// object is switched on first because hide() and the template leave it inactive. A figure that is
// gone is skipped.
void play(const engine::Handle<engine::SkeletonGraphic>& handle, std::string_view animation) {
    engine::SkeletonGraphic* figure = handle.get();
    if (figure == nullptr) return;
    figure->gameObject().setActive(true);
    figure->state().setAnimation(0, animation, false);
    figure->state().update(0);
}

void hide(const engine::Handle<engine::SkeletonGraphic>& handle) {
    if (engine::SkeletonGraphic* figure = handle.get()) figure->gameObject().setActive(false);
}

}  // namespace

engine::GameObject* ItemUpgrade::BuildTemplate() {
    using engine::Color;
    using engine::ui::ElementOptions;
    engine::ui::Button* root =
        engine::ui::createButton("ItemUpgrade", nullptr, ElementOptions::at({0.5f, 0.5f}, {}, {130, 160}));
    root->gameObject().getComponent<engine::ui::Image>()->setColor(Color::fromRgba8(52, 58, 86));
    auto* item = root->gameObject().addComponent<ItemUpgrade>();
    engine::GameObject* object = &root->gameObject();
    // The listener keeps a handle rather than a raw pointer, so a tap that arrives after the
    // component is gone finds null and does nothing.
    engine::Handle<ItemUpgrade> self(item);
    root->onClick().addListener([self] {
        if (ItemUpgrade* live = self.get()) live->OnClick();
    });
    // The level above the icon, the name below it, each clear of the icon's frame.
    item->imgUpgradeIcon =
        engine::ui::createImage("ImgUpgradeIcon", object, ElementOptions::at({0.5f, 0.5f}, {0, 4}, {84, 84}));
    // The icon takes no pointer hits, so a tap on it goes to the root button. The lock shade below
    // is set the same way, which keeps a locked talent tappable.
    item->imgUpgradeIcon->setRaycastTarget(false);
    engine::GameObject* open = engine::ui::createElement("LayoutOpen", object, ElementOptions::stretch());
    item->layoutOpen = open;
    item->txtUpgradeName = engine::ui::createText("TxtUpgradeName", open, "",
                                                  ElementOptions::at({0.5f, 0.0f}, {0, 20}, {126, 30}));
    item->txtUpgradeName->setColor(Color::white());
    item->txtUpgradeName->setAlignment(engine::ui::Alignment::MiddleCenter);
    engine::ui::Image* lock = engine::ui::createImage("LayoutLock", object, ElementOptions::stretch());
    lock->setColor(Color::fromRgba8(0, 0, 0, 140));
    lock->setRaycastTarget(false);
    item->layoutLock = &lock->gameObject();
    item->txtLevel = engine::ui::createText("TxtLevel", object, "0",
                                            ElementOptions::at({0.5f, 1.0f}, {0, -18}, {120, 28}));
    item->txtLevel->setColor(Color::white());
    item->txtLevel->setFontSize(20.0f);
    item->txtLevel->setBold(true);
    item->txtLevel->setAlignment(engine::ui::Alignment::MiddleCenter);
    engine::ui::Image* info =
        engine::ui::createImage("PopupInfo", object, ElementOptions::at({0.5f, 1.0f}, {0, 60}, {220, 90}));
    info->setColor(Color::fromRgba8(20, 22, 34, 235));
    item->txtInfo = engine::ui::createText("TxtInfo", &info->gameObject(), "", ElementOptions::stretch());
    // The panel starts hidden; ShowInfo switches it on and off.
    info->gameObject().setActive(false);
    item->popupInfo = &info->gameObject();
    // Both figures are built alike and start inactive until play() switches one on. The tuple
    // carries the address of the handle to fill, so the loop can store each figure in its own
    // member.
    for (const auto& [name, skeleton, target] :
         {std::tuple{"AnimSelect", kSelectSkeleton, &item->m_AnimSelect},
          std::tuple{"AnimUnlock", kUnlockSkeleton, &item->m_AnimUnlock}}) {
        engine::GameObject* anim = engine::ui::createElement(name, object, ElementOptions::stretch());
        auto* figure = anim->addComponent<engine::SkeletonGraphic>(skeleton);
        // Unscaled time keeps the draw animations running at normal speed while game time is
        // slowed or paused.
        figure->setUseUnscaledTime(true);
        anim->setActive(false);
        *target = figure;
    }
    return object;
}

// Gives the open look and accepts a null row: the name code is then empty and the level reads "0".
// A tile can be reused, so whatever an earlier SetEmpty or animation left behind is reset here.
void ItemUpgrade::SetUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row) {
    _playerUpgrade = row;
    // Set before the level, name and icon below, which are all derived from it. A row without a
    // name gives an empty code.
    _name_code = row && row->upgrade_name ? *row->upgrade_name : std::string();
    if (engine::GameObject* lock = layoutLock.get()) lock->setActive(false);
    if (engine::GameObject* open = layoutOpen.get()) open->setActive(true);
    hide(m_AnimSelect);
    hide(m_AnimUnlock);
    if (engine::ui::Text* level = txtLevel.get())
        level->setText(levelShownAsMax(_name_code) ? std::string("MAX")
                                                   : std::to_string(row ? row->level : 0));
    if (engine::ui::Text* name = txtUpgradeName.get()) {
        // SetEmpty switches the name off, so a tile that was locked before needs it back on.
        name->gameObject().setActive(true);
        name->setText(LanguageUtils::GetLocalizeShort(_name_code, LanguageCategory::Default));
    }
    loadIcon();
    isShowPopup = false;
}

// Gives the locked look. Clearing the row is what makes OnClick pass null and ShowInfo stop before
// it looks up a level; the name code stays, since the icon is still loaded from it.
void ItemUpgrade::SetEmpty(const std::string& name_code) {
    _name_code = name_code;
    _playerUpgrade = nullptr;
    if (engine::GameObject* lock = layoutLock.get()) lock->setActive(true);
    hide(m_AnimSelect);
    if (engine::ui::Text* level = txtLevel.get()) level->setText("0");
    if (engine::ui::Text* name = txtUpgradeName.get()) name->gameObject().setActive(false);
    loadIcon();
    isShowPopup = false;
}

// Only starts the load; update() picks up the result. Assigning the member drops the request
// before it, so when a tile changes from one talent to another during a load, the first icon can't
// arrive late and replace the second.
void ItemUpgrade::loadIcon() {
    iconRequest_ = GameUtilsLoaders::LoadImageAsync("Images/Upgrade/" + _name_code);
}

// Polls the pending icon each frame and handles a finished request once, then clears it so later
// frames return at the first check.
void ItemUpgrade::update() {
    if (!iconRequest_ || !iconRequest_->isDone) return;
    const SpriteRequest done = std::move(iconRequest_);
    iconRequest_ = nullptr;
    // A load that ended without an asset leaves the sprite shown so far.
    if (done->asset)
        if (engine::ui::Image* icon = imgUpgradeIcon.get()) icon->setSprite(*done->asset);
}

void ItemUpgrade::ShowInfo(bool isShow) {
    engine::GameObject* info = popupInfo.get();
    if (info == nullptr) return;
    info->setActive(isShow);
    // Without an owned row there is no level to look up, so only the panel's visibility changes.
    if (!isShow || !_playerUpgrade) return;
    const auto row = DBHelper::GetUpgradeAt(_name_code, _playerUpgrade->level);
    if (engine::ui::Text* text = txtInfo.get()) {
        // The panel takes the name from the Talent category and the tile from Default, so the two
        // texts may differ. With a config row for level 3 the panel reads the name followed by "
        // Lv 3", without one just the name.
        const std::string name = LanguageUtils::GetLocalizeShort(_name_code, LanguageCategory::Talent);
        text->setText(row ? name + " Lv " + std::to_string(row->level) : name);
    }
    // Comes after the text is set, so the panel is laid out for the new text at once.
    if (auto* rect = info->getComponent<engine::ui::RectTransform>())
        MyUtils::ForceRebuildLayoutImmediate(*rect);
}

// The flag decides the direction, not the panel's active state, and a direct ShowInfo call doesn't
// change the flag.
void ItemUpgrade::TogglePopup() {
    isShowPopup = !isShowPopup;
    ShowInfo(isShowPopup);
}

void ItemUpgrade::OnClick() {
    if (clickUpgrade) {
        // Runs a copy, because the callback may replace or clear clickUpgrade, which would destroy
        // the function while it is still running.
        auto callback = clickUpgrade;
        callback(_playerUpgrade);
    }
}

// The select and unlock figures share the tile's area, so each of these four methods hides one and
// plays the other.
void ItemUpgrade::ShowAnimHighlight() {
    hide(m_AnimUnlock);
    play(m_AnimSelect, "Glow");
}

void ItemUpgrade::ShowAnimConfirm() {
    play(m_AnimSelect, "Confirm");
    hide(m_AnimUnlock);
}

void ItemUpgrade::ShowAnimUnlock() {
    hide(m_AnimSelect);
    play(m_AnimUnlock, "Unlock");
}

void ItemUpgrade::ShowAnimLevelUp() {
    hide(m_AnimSelect);
    play(m_AnimUnlock, "Level_Up");
}
