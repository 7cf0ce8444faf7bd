// The link conflict popup: the server's save and this device's save side by side (chapter, hero power,
// last save date, hero), with the choice of which save the linked account keeps. The two save choices need
// a network connection; closing does not.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/account/LinkFBInfo.h"
#include "game/ui/SingletonPopup.h"

class PopupLinkFB : public SingletonPopup<PopupLinkFB> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupLinkFB";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupLinkFB* getInstance();
    static engine::GameObject* BuildTemplate();

    // Fills both sides and keeps the handler, which the first press of a choice calls once.
    using SingletonPopup::Show;
    void Show(const LinkFBInfo& info, std::function<void(LinkFBResult)> handler);
    // Completes with the first choice reported; None when the popup cannot be made or goes unanswered.
    static engine::Task<LinkFBResult> ShowAsync(LinkFBInfo info);

    // Offline: the no-internet message, and the popup stays for another choice.
    void OnClickSyncServer();
    void OnClickOverrideServer();
    void ClickClose() { Choose(LinkFBResult::None); }

    // The local side.
    engine::Handle<engine::ui::Text> l_Chapter;
    engine::Handle<engine::ui::Text> l_Power;
    engine::Handle<engine::ui::Text> l_LastSavedTime;
    engine::Handle<engine::ui::Image> l_HeroImg;
    engine::Handle<engine::ui::HorizontalLayoutGroup> l_PowerHolder;
    // The server side.
    engine::Handle<engine::ui::Text> s_Chapter;
    engine::Handle<engine::ui::Text> s_Power;
    engine::Handle<engine::ui::Text> s_LastSavedTime;
    engine::Handle<engine::ui::Image> s_HeroImg;
    engine::Handle<engine::ui::HorizontalLayoutGroup> s_PowerHolder;
    std::function<void(LinkFBResult)> ClickAction;

    // The short form of a power; "Unknown" for a server save's power of 1 or less.
    static std::string PowerText(double power);
    static std::string ServerPowerText(double power);
    static std::string LastSaveText(const std::optional<std::string>& date);

private:
    void FillServerSide(const LinkFBInfo& info);
    void FillLocalSide();
    void RebuildPowerHolders();
    void Choose(LinkFBResult result);
    void ChooseOnline(LinkFBResult result);
};
