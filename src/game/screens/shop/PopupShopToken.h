// The shop-token information popup: the token's picture, its name, subtitle and description.
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

namespace UI::Shop {

class PopupShopToken : public SingletonPopup<PopupShopToken> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Shop/PopupShopToken";

    static PopupShopToken* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupShopToken");
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::ui::Image> img;
    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtSubTitle;
    engine::Handle<engine::ui::Text> txtDesc;

    using SingletonPopup::Show;
    // Shows the built-in picture at `iconPath` and the short texts of `name_code` + "_name", "_subtitle"
    // and "_desc".
    void Show(const std::string& iconPath, const std::string& name_code);
};

}  // namespace UI::Shop
