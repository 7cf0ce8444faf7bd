// A hero in a roster list: avatar, rarity frame and letter, name, level or the not-owned label, the
// selection mark and a grey-out while the hero is not owned. SetHeroData paints the whole look; UpdateUI
// repaints it when the owned state changed (and on its first call) and always rewrites the level text.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/HeroTables.h"
#include "game/ui/AbstractItemUI.h"
#include "game/ui/UIEffect.h"

class HeroModel;

class ItemHero : public AbstractItemUI {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Hero/ItemHero";
    static constexpr float kWidth = 110.0f;
    static constexpr float kHeight = 140.0f;
    // An item with its parts and a scale-in show animation; the avatar button calls OnClickHeroAva.
    static engine::GameObject* BuildTemplate();

    bool IS_UNLOCK = false;  // the owned state the look was last painted for
    std::shared_ptr<HeroModel> m_HeroData;
    engine::Handle<engine::ui::Image> m_ImgSelected;
    engine::Handle<engine::ui::Image> m_ImgRarity;
    std::function<void(std::shared_ptr<HeroModel>)> m_OnClickHeroAva;
    engine::Handle<engine::ui::Text> txtLevel;
    engine::Handle<engine::ui::Text> txtHeroName;
    engine::Handle<engine::ui::Image> avatarHeroImg;
    engine::Handle<engine::ui::Image> borderImg;
    engine::Handle<engine::ui::Button> btnSelect;
    engine::Handle<UIEffect> uiEffect;  // enabled while the hero is not owned

    // Holds the hero (none: the look stays as it was) and paints the whole look.
    void SetHeroData(const std::shared_ptr<HeroModel>& heroData);
    void UpdateUI();
    // The avatar and "Lv " + level.
    void UpdateSimpleIcon();
    // The avatar of the configured hero and "Lv " + `level`; `evolve` is not used.
    void SetBasicHero(const std::shared_ptr<DBHeroConfig>& heroConfig, int32_t level, int32_t evolve);
    // Computes the level-up status; the item has no notice mark to show it on.
    void CheckNotice();
    void SetSelected(bool isSelect);
    void OnClickHeroAva();
    // The delay also restarts the item's running show animations, so it takes effect on a fresh item.
    void SetDelayAnim(float delay) override;

private:
    void paintLook();
    void paintLevel();
    void showAvatar(const std::string& nameCode);

    bool painted_ = false;
};
