// The alchemy's information popups: the two pages the popup's info button opens, and the fragment page the
// fragment tab opens.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/SingletonPopup.h"

class PopupAlchemyItemInfo : public SingletonPopup<PopupAlchemyItemInfo> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupAlchemyItemInfo";
    static PopupAlchemyItemInfo* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAlchemyItemInfo", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();

    engine::Handle<engine::GameObject> m_Panel1, m_Panel2;

    // Page 1 shown, page 2 hidden.
    void Show() override;
    void OnClickNext();
};

class PopupAlchemyFragmentInfo : public SingletonPopup<PopupAlchemyFragmentInfo> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/Castle/Alchemy/PopupAlchemyFragmentInfo";
    static PopupAlchemyFragmentInfo* getInstance() {
        return SingletonPopup::getInstance(kTemplatePath, "PopupAlchemyFragmentInfo", &BuildTemplate);
    }
    static engine::GameObject* BuildTemplate();
};
