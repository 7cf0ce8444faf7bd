// The relic catalogue: one collapsible section per relic class listing every relic of the class, owned or
// not, with its slot, name and description. Sections fill once, at the first show; later shows carry the
// level changes of owned relics into the entries' models, while the texts keep what the first show built.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/RelicUtils.h"
#include "game/screens/loadout/RelicItem.h"
#include "game/ui/SingletonPopup.h"

class RelicCatalogueDetailItem : public engine::Component {
public:
    static constexpr float kHeight = 130.0f;
    static RelicCatalogueDetailItem* Create(const std::string& name, engine::GameObject* parent);

    RelicModel model;
    engine::Handle<RelicItem> relicItem;
    engine::Handle<engine::ui::Text> txtName, txtDesc;
    engine::Handle<engine::ui::Image> imgBg;
    std::string str_desc;

    void SetRelic(const std::string& namecode);
    void UpdateUI();
    // Level 0 stands for the stored level; the texts shown are not rebuilt.
    void UpdateRelic(int32_t level);
};

class RelicCatalogueItem : public engine::Component {
public:
    static constexpr float kHeaderHeight = 84.0f;
    static RelicCatalogueItem* Create(const std::string& name, engine::GameObject* parent);

    bool is_show_detail = false;
    RelicClass relicClass = RelicClass::Mask;
    // Relic name code -> (the level last shown, its entry).
    std::map<std::string, std::pair<int32_t, engine::Handle<RelicCatalogueDetailItem>>> cache_relic_detail;
    engine::Handle<engine::ui::Text> txtClass;
    engine::Handle<engine::GameObject> panelDetail;
    std::vector<engine::Handle<RelicCatalogueDetailItem>> listDetailItem;
    engine::Handle<engine::ui::Image> imgArrow, imgClass;
    std::function<void()> onClickDetail;

    void InitUI(int32_t relic_class);
    void UpdateUI();
    void ShowDetail(bool is_show);
    void OnClickTab();
};

class PopupRelicCatalogue : public SingletonPopup<PopupRelicCatalogue> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Relic/PopupRelicCatalogue";
    static PopupRelicCatalogue* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupRelicCatalogue", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    bool first_load = true;
    // Section i shows class number i.
    std::vector<engine::Handle<RelicCatalogueItem>> listItem;
    engine::Handle<engine::GameObject> itemHolder;

    void Show() override;
    void InitPopup();
    void UpdateUI();
    void UpdateScrollView();
};
