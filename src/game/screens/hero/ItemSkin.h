// A tile of one of a hero's skins: the skin's avatar template inside a holder, a lock mark while the skin is
// locked and a selection mark.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiEvent.h"
#include "game/hero/HeroModel.h"

class ItemSkin : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Skin/ItemSkin";
    static constexpr const char* kAvatarFolder = "Prefabs/UI/Items/Skin/Hero/";
    static engine::GameObject* BuildTemplate();

    std::shared_ptr<HeroSkin> m_SkinData;
    engine::Handle<engine::GameObject> m_SkinAvaHolder;
    engine::Handle<engine::ui::Image> m_ImgLock;
    engine::Handle<engine::ui::Image> m_ImgSelected;
    engine::ui::UiEvent<std::shared_ptr<HeroSkin>> m_OnClickSkinAva;

    // Keeps a copy of the skin and updates.
    void SetSkin(const HeroSkin& skin);
    // Empties the holder and creates the avatar template kAvatarFolder + hero name code + "/Skin_" + skin
    // name code in it; without that template nothing more changes, else the lock shows while locked.
    void UpdateUI();
    void SetSelected(bool isSelect);
    void OnClickHeroAva();

protected:
    void start() override;
};
