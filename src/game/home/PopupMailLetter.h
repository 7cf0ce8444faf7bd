// The letter of the older mailbox shell: a title, an expiry line and a text, all fixed by its template.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

class PopupMailLetter : public SingletonPopup<PopupMailLetter> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupMenu/PopupMailBox/PopupMailLetter";

    static PopupMailLetter* getInstance();
    static engine::GameObject* BuildTemplate();

    void ClickClose() { Hide(); }

    engine::Handle<engine::ui::Text> m_LetterTitile;
    engine::Handle<engine::ui::Text> m_ExpireDate;
    engine::Handle<engine::ui::Text> m_LetterContent;
};
