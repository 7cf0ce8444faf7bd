// One talent of the talent screen: locked (not owned) or open with its level and name, its icon, an info
// panel, and the two animations of a draw (the selection glow and confirm, the unlock and level-up).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/PlayerTables.h"
#include "game/resources/ResourceStore.h"

class ItemUpgrade : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Upgrade/ItemUpgrade";
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> layoutLock, layoutOpen, popupInfo;
    engine::Handle<engine::ui::Text> txtUpgradeName, txtLevel, txtInfo;
    engine::Handle<engine::ui::Image> imgUpgradeIcon;
    engine::Handle<engine::SkeletonGraphic> m_AnimSelect, m_AnimUnlock;

    std::shared_ptr<DBPlayerUpgrade> _playerUpgrade;
    std::string _name_code;
    bool isShowPopup = false;
    // Raised on a tap with the owned talent row, or null for a talent not owned.
    std::function<void(std::shared_ptr<DBPlayerUpgrade>)> clickUpgrade;

    void SetUpgrade(const std::shared_ptr<DBPlayerUpgrade>& row);
    void SetEmpty(const std::string& name_code);
    // For an owned talent the panel shows the talent's text at its owned level.
    void ShowInfo(bool isShow);
    void TogglePopup();
    void OnClick();
    const std::string& GetNameCode() const { return _name_code; }

    void DoAnimate() { ShowAnimHighlight(); }
    void ShowAnimHighlight();
    void ShowAnimConfirm();
    void ShowAnimUnlock();
    void ShowAnimLevelUp();

protected:
    void update() override;

private:
    void loadIcon();
    SpriteRequest iconRequest_;
};
