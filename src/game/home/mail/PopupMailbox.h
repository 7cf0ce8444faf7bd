// The mailbox: the stored mails by id, highest first, those that want the player before those done with,
// deleted and expired mails left out. It asks the server for the mails when it opens or reloads and
// rebuilds when they arrive; a tap on a row opens the mail.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/database/records/MailTables.h"
#include "game/ui/SingletonPopup.h"

// One row: title, body preview, expiry line, date, the chest picture and the badge.
class ItemMail : public engine::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mail/ItemMail";
    static constexpr float kWidth = 580.0f;
    static constexpr float kHeight = 124.0f;
    static engine::GameObject* BuildTemplate();

    void SetMail(const std::shared_ptr<DBMail>& mail);
    void ShowNotice(bool isShow);
    void OnClickMail();
    // The selected look when `mailId` is this row's mail, then the badge again.
    void SetSelected(int32_t mailId);

    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtTime;
    engine::Handle<engine::ui::Text> txtDesc;
    engine::Handle<engine::ui::Text> txtDate;
    std::function<void(const std::shared_ptr<DBMail>&)> ClickMail;
    engine::Handle<engine::GameObject> bg_selected;
    std::string sprChestClose = "ChestAnimation/chest_1_closed";
    std::string sprChestOpen = "ChestAnimation/chest_1_open";
    engine::Handle<engine::ui::Image> imgChest;
    engine::Handle<engine::ui::Image> background;
    std::shared_ptr<DBMail> _mail;
    engine::Handle<engine::GameObject> icon_notice;
};

class PopupMailbox : public SingletonPopup<PopupMailbox> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mail/PopupMailbox";
    static constexpr const char* kObjectName = "PopupMailbox";

    static PopupMailbox* getInstance();
    static engine::GameObject* BuildTemplate();

    // Shows the stored mails (the empty state when building fails), registers as the full-screen mail
    // popup and asks the server for the mails.
    void Show() override;
    // Rebuilds the rows; false, with the empty state shown, when building fails.
    bool ShowMail();
    void ClickMail(const std::shared_ptr<DBMail>& mail);
    // Removes the popup and posts "OnMailClose".
    void ClickBack();
    void OnHideMail();
    void OnReloadMail();
    void Hide() override;

    std::optional<engine::Template> itemMail;
    engine::Handle<engine::GameObject> listMailItem;
    engine::Handle<engine::GameObject> m_LayoutMailEmpty;
    std::vector<engine::Handle<ItemMail>> listItemMails;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    // Asks the server for the mails and rebuilds when they arrive while the popup is shown.
    void FetchAndRebuild();

    engine::Subscription hideMail_;
    engine::Subscription reloadMail_;
};
