// The reveal of a fuse-all: the items fused at their top level, then the shards each receiving item got,
// popping in one after the other across both lists; OK runs the callback of the latest reveal.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "game/screens/gear/EnhanceResult.h"
#include "game/screens/gear/ItemEnhanceResult.h"
#include "game/ui/SingletonPopup.h"

class PopupFuse : public SingletonPopup<PopupFuse> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupEnhanceFuse/PopupFuse";
    static engine::GameObject* BuildTemplate();
    static PopupFuse* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupFuse", &BuildTemplate);
    }

    engine::Handle<engine::GameObject> maxLevelItemList, fusedItemList;
    engine::Handle<engine::ui::Button> buttonOK;
    std::optional<engine::Template> maxLevelItemPref, fuseItemPref;
    FuseResult data;
    std::function<void()> callback;

    // `title` is not shown.
    void ShowAnimReveal(const std::string& title, FuseResult result, std::function<void()> onOk);
    void OnClickOkButton();

private:
    void layOut();
};
