// The link conflict popup: the server's save summarised beside the choice of which save the linked account
// keeps. A least form: the summary texts and the three choices (close, take the server's save, keep this
// device's save).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Text.h"
#include "game/ui/SingletonPopup.h"

// The summary of the server's save.
struct LinkFBInfo {
    int32_t world = 0;
    int32_t level = 0;
    int32_t chapter = 0;
    double power = 0;
    std::optional<std::string> lastSavedTime;
    std::optional<std::string> heroNamecode;
};

enum class LinkFBResult : int32_t { None = 0, SyncServer = 1, OverrideServer = 2 };

class PopupLinkFB : public SingletonPopup<PopupLinkFB> {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Home/PopupLinkFB";

    // The live popup, else a new one from its template (registered on first use when missing).
    static PopupLinkFB* getInstance();
    static engine::GameObject* BuildTemplate();

    // Shows the summary and keeps the handler, which the first press of a choice calls once.
    using SingletonPopup::Show;
    void Show(const LinkFBInfo& info, std::function<void(LinkFBResult)> handler);
    // Completes with the first choice reported; None when the popup cannot be made.
    static engine::Task<LinkFBResult> ShowAsync(LinkFBInfo info);

    // The choices of the three buttons; each removes the popup.
    void ClickClose() { Choose(LinkFBResult::None); }
    void ClickSyncServer() { Choose(LinkFBResult::SyncServer); }
    void ClickOverrideServer() { Choose(LinkFBResult::OverrideServer); }

    engine::Handle<engine::ui::Text> s_Chapter;
    engine::Handle<engine::ui::Text> s_Power;
    engine::Handle<engine::ui::Text> s_LastSavedTime;
    std::function<void(LinkFBResult)> ClickAction;

private:
    void Choose(LinkFBResult result);
};
