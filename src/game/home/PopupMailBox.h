// The mailbox shell the main menu opens: a static popup with its title, one letter row and a close button;
// it shows no stored mails. Its hide completes 0.1 s of real time after the request, while its hide
// animation plays.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DelayedHide.h"
#include "game/ui/SingletonPopup.h"

// The shell's letter row: a tap opens the letter.
class MailboxItem : public engine::Component {
public:
    void OnClickOpenMailLetter();
};

class PopupMailBox : public SingletonPopup<PopupMailBox> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Popup/PopupMenu/PopupMailBox/PopupMailBox";
    static constexpr double kHideDelaySeconds = 0.1;

    static PopupMailBox* getInstance();
    static engine::GameObject* BuildTemplate();

    engine::Handle<AnimShowUI> animShowUI;

    void Show() override;
    void Hide() override;
    void RemovePopup() override;

private:
    DelayedHide pendingHide_;
};
