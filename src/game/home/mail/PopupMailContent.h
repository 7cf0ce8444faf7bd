// One mail opened: its texts, a gift mail's reward with its claim, and the button that claims, deletes,
// follows a message's link or closes. Showing a mail marks it read.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/notify/NotificationCenter.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/database/records/MailTables.h"
#include "game/ui/SingletonPopup.h"

class MailContent : public engine::Component {
public:
    // Marks the mail read (and tells the server), then lays out its texts, gift and button.
    void SetMail(const std::shared_ptr<DBMail>& mail);
    // A claimed gift mail is deleted, an unclaimed one claimed, a message follows its action. Taps while
    // a claim runs are ignored.
    void ClickAction();
    // Grants the gift once through the rules, tells the server, shows the reward, then reloads.
    void GetReward(const std::shared_ptr<DBMail>& dbMail);
    // A "url" action opens its address when it is an http or https link the opener accepts; without
    // action data the content closes.
    void DoAction(const DBMail& mail);
    void OnReward(const std::function<void()>& nextAction) { static_cast<void>(nextAction); }
    void Clear();
    bool IsClaiming() const { return claiming_; }

    engine::Handle<engine::ui::Text> txtTitle;
    engine::Handle<engine::ui::Text> txtContent;
    engine::Handle<engine::GameObject> rewardHolder;
    engine::Handle<engine::GameObject> rewardParent;
    engine::Handle<engine::ui::Button> btnAction;
    engine::Handle<engine::ui::Text> btnText;
    engine::Handle<engine::ui::Image> btnImg;
    engine::Handle<engine::GameObject> obj_claim;
    engine::Handle<engine::ui::ScrollRect> m_Scrollbar;
    std::shared_ptr<DBMail> _mail;
    std::function<void()> actionHideMail;
    std::function<void()> actionReloadUI;

private:
    static engine::Task<void> ClaimTask(engine::Handle<MailContent> self, DBMail mail,
                                        std::function<void()> reload);

    bool claiming_ = false;
};

class PopupMailContent : public SingletonPopup<PopupMailContent> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mail/PopupMailContent";
    static constexpr const char* kObjectName = "PopupMailContent";

    static PopupMailContent* getInstance();
    static engine::GameObject* BuildTemplate();

    using SingletonPopup::Show;
    void Show(const std::shared_ptr<DBMail>& mail);
    // Post "OnReloadMail" and "OnHideMail".
    void ReloadMail();
    void HideMail();
    void OnHideMail();
    // With the home screen: its mail check, then the shown mail again as stored (and the mailbox's rows);
    // without it, or with the mail gone, the popup closes.
    void OnReloadMail();
    void ClickClose();
    void Hide() override;

    engine::Handle<MailContent> mailContent;
    std::shared_ptr<DBMail> _mail;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Subscription hideMail_;
    engine::Subscription reloadMail_;
};
