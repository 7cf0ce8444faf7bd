// The search result: the found relic's icon, name and description.
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/loadout/RelicUtils.h"
#include "game/ui/SingletonPopup.h"

// Single-instance popup that shows one relic at a time, built by BuildTemplate when getInstance
// needs it and filled by Show through the handles below.
class PopupRelicSummon : public SingletonPopup<PopupRelicSummon> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Relic/PopupRelicSummon";
    static PopupRelicSummon* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupRelicSummon", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Text> txtTitle, txtName, txtDesc;
    engine::Handle<engine::ui::Image> imgIcon;

    using SingletonPopup::Show;
    // Takes the model by reference and stores no copy, so a later change needs another call.
    void Show(const RelicModel& model);
};
