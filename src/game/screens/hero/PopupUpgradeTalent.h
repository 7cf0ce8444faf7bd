// The result of a talent draw: the drawn talent's row, name and description, and a hint to tap to close
// shown after a second. A single instance of its own, kept across scene loads, destroyed when dismissed.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/database/records/PlayerTables.h"
#include "game/database/records/ProgressionTables.h"
#include "game/screens/hero/ItemUpgrade.h"
#include "game/ui/AnimShowUI.h"

class PopupUpgradeTalent : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Upgrade/PopupUpgradeTalent";
    static engine::GameObject* BuildTemplate();

    // The live popup, else a new one from the template (null when it cannot be made).
    static PopupUpgradeTalent* getInstance();
    static PopupUpgradeTalent* Instance();

    engine::Handle<ItemUpgrade> m_ItemUpgrade;
    std::shared_ptr<DBPlayerUpgrade> m_UpgradeConfig;
    std::shared_ptr<DBUpgrade> m_CurUpgrade;
    engine::Handle<engine::ui::Text> m_LbName, m_LbDesc;
    engine::Handle<engine::GameObject> m_LbTapToContinue;
    std::vector<engine::Handle<AnimShowUI>> m_ListAnim;

    void Show(const std::shared_ptr<DBPlayerUpgrade>& upgradeConfig);
    void UpdateUI();
    // Deactivates and destroys the popup.
    void Hide();

protected:
    void awake() override;
    void onDestroy() override;

private:
    static engine::Handle<PopupUpgradeTalent>& instance();
    bool animsGathered_ = false;
};
