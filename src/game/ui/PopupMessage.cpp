// The message box and its template.
#include "game/ui/PopupMessage.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/server/NoticeCalls.h"
#include "game/ui/BackButton.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/UiText.h"

namespace {

using PopupBuilder::SetShown;
using PopupBuilder::SetText;

// Runs the one message box, which is kept across scene loads and reused: a new message overwrites
// the current one instead of queueing. The static Show and Show2Btns fetch the box and pass on to
// ShowWithMsg or ShowWith2Btns, which set texts, buttons and actions and then open it. The button
// handlers share click, which runs the stored action and closes the box unless it was shown again
// or told to stay. Pending, ClickMiddle and ClearPending let other code read, answer and discard
// the box.
bool isShown(const engine::Handle<engine::ui::Button>& button) {
    engine::ui::Button* live = button.get();
    return live != nullptr && live->gameObject().activeSelf();
}

}  // namespace

engine::Handle<PopupMessage>& PopupMessage::instance() {
    static engine::Handle<PopupMessage> live;
    return live;
}

// The first box to wake becomes the instance. A later one destroys itself and returns before it
// can replace that instance.
void PopupMessage::awake() {
    if (instance() && instance().get() != this) {
        engine::destroy(&gameObject());
        return;
    }
    instance() = this;
    engine::dontDestroyOnLoad(&gameObject());
    gameObject().setName("PopupMessage");
}

// Looks in three places, cheapest first: the recorded instance, an active box already in the
// world, then a new one from the template. Returns null when there is no world or the popup can't
// be created, so callers must check.
PopupMessage* PopupMessage::getInstance() {
    if (PopupMessage* live = instance().get()) return live;
    engine::World* world = engine::World::current();
    if (world == nullptr) return nullptr;
    PopupMessage* found = nullptr;
    world->forEachObject([&](const engine::GameObject& object) {
        if (object.activeInHierarchy()) found = object.getComponent<PopupMessage>();
        // Returning false at the first box found ends the search.
        return found == nullptr;
    });
    if (found != nullptr) {
        instance() = found;
        return found;
    }
    engine::GameObject* object = popup_detail::InstantiatePopup(kTemplatePath, "PopupMessage");
    if (object == nullptr) return nullptr;
    // The instance isn't recorded here; awake does that for the new box.
    return object->getComponent<PopupMessage>();
}

// The back key answers the box with its middle button, or with the left one of a two-button box (the
// caller's cancel, later or exit), and takes the key alone: a popup beneath stays open.
engine::GameObject* PopupMessage::BuildTemplate() {
    using engine::Color;
    engine::GameObject* root = PopupBuilder::Root("PopupMessage", PopupOrder::Noti);
    auto* message = root->addComponent<PopupMessage>();
    message->popupBG = PopupBuilder::Dimmer(root);
    engine::ui::Image* panel = PopupBuilder::Panel("Popup", root, {560.0f, 380.0f});
    message->popup = panel;
    engine::GameObject* body = &panel->gameObject();
    engine::ui::Text* title = PopupBuilder::Label("Title", body, {0.0f, 145.0f}, {520.0f, 50.0f}, 34.0f);
    title->setBold(true);
    // A long title ("NO INTERNET CONNECTION!") shrinks to one line inside the panel.
    title->setWrap(false);
    title->setBestFit(22.0f);
    title->setColor(Color::fromRgba8(255, 214, 90));
    title->setText("NOTICE");
    message->m_LbTitle = title;
    engine::ui::Text* text = PopupBuilder::Label("Msg", body, {0.0f, 20.0f}, {500.0f, 180.0f}, 26.0f);
    text->setColor(Color::fromRgba8(236, 236, 242));  // the label's default dark grey is lost on the panel
    message->m_LbMsg = text;
    PopupBuilder::MessageButtons(message, body, -130.0f);
    // Both buttons can carry the back key because the two forms never show them together:
    // ShowWithMsg hides the left one and ShowWith2Btns hides the middle one.
    for (engine::ui::Button* answer : {message->m_BtnLeft.get(), message->m_BtnMiddle.get()})
        answer->gameObject().addComponent<Utils::BackButton>()->setRank(Utils::BackButton::Rank::Message);
    return root;
}

void PopupMessage::ShowWithMsg(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                               std::function<void()> onClickMiddle, bool /*disableHide*/) {
    // Counts shows so that click can tell whether an action reused the box.
    ++shows_;
    SetText(m_LbMsg, msg);
    SetShown(m_BtnLeft, false);
    SetShown(m_BtnRight, false);
    SetText(m_LbMiddle, lbMiddle);
    SetShown(m_BtnMiddle, true);
    m_OnClickMiddle = std::move(onClickMiddle);
    if (engine::ui::Text* label = m_LbTitle.get()) {
        // An empty title hides the label; otherwise it is switched on again and filled in
        // capitals, so "Notice" becomes "NOTICE".
        label->gameObject().setActive(!title.empty());
        if (!title.empty()) label->setText(UiText::ToUpper(title));
    }
    engine::log::info("Message [{}]: {}", title, msg);
    Popup::Show();
}

// Takes no title and leaves the label alone; the Show2Btns overload with a title sets it
// afterwards.
void PopupMessage::ShowWith2Btns(const std::string& msg, const std::string& lbLeft,
                                 std::function<void()> onClickLeft, const std::string& lbRight,
                                 std::function<void()> onClickRight, bool disableHideValue) {
    ++shows_;
    SetText(m_LbMsg, msg);
    SetShown(m_BtnLeft, true);
    SetText(m_LbLeft, lbLeft);
    m_OnClickLeft = std::move(onClickLeft);
    SetShown(m_BtnRight, true);
    SetText(m_LbRight, lbRight);
    m_OnClickRight = std::move(onClickRight);
    SetShown(m_BtnMiddle, false);
    // Pending copies this action without looking at the button, so a leftover from an earlier
    // one-button message would be reported with this box.
    m_OnClickMiddle = nullptr;
    // When true, click leaves the box open after the action has run.
    disableHide = disableHideValue;
    engine::log::info("Message: {} [{} | {}]", msg, lbLeft, lbRight);
    Popup::Show();
}

void PopupMessage::Show(const std::string& msg, const std::string& title, const std::string& lbMiddle,
                        std::function<void()> onClickMiddle, bool /*disableHide*/) {
    PopupMessage* box = getInstance();
    // The text goes to the log so that it isn't lost; the action does not run.
    if (box == nullptr) {
        engine::log::error("No message box to show [{}]: {}", title, msg);
        return;
    }
    box->ShowWithMsg(msg, title, lbMiddle, std::move(onClickMiddle), false);
}

void PopupMessage::Show2Btns(const std::string& msg, const std::string& title, const std::string& lbLeft,
                             std::function<void()> onClickLeft, const std::string& lbRight,
                             std::function<void()> onClickRight, bool disableHide) {
    PopupMessage* box = getInstance();
    if (box == nullptr) {
        engine::log::error("No message box to show [{}]: {}", title, msg);
        return;
    }
    box->ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), disableHide);
    // The title goes in as given, while ShowWithMsg turns it into capitals.
    SetText(box->m_LbTitle, title);
}

void PopupMessage::Show2Btns(const std::string& msg, const std::string& lbLeft,
                             std::function<void()> onClickLeft, const std::string& lbRight,
                             std::function<void()> onClickRight, bool disableHide) {
    PopupMessage* box = getInstance();
    if (box == nullptr) {
        engine::log::error("No message box to show: {}", msg);
        return;
    }
    box->ShowWith2Btns(msg, lbLeft, std::move(onClickLeft), lbRight, std::move(onClickRight), disableHide);
}

void PopupMessage::HidePopup() {
    // Reads the recorded instance rather than calling getInstance, so hiding never creates a box.
    if (PopupMessage* box = instance().get()) box->Popup::Hide();
}

void PopupMessage::ShowNoInternet() {
    // With no action, OK simply closes the box.
    Show("Please connect your device to internet and try again.", "No internet connection!", "OK", nullptr,
         false);
}

// Works out whether the box should close after an answer. If shows_ is 4 before the action and the
// action shows another message, it becomes 5; the numbers differ, and the new message stays open
// instead of being closed by the old click.
void PopupMessage::click(const std::function<void()>& action) {
    // A closing box has been answered: a second tap or back press in its last frames runs nothing.
    if (IsClosing()) return;
    const uint64_t before = shows_;
    // The action may destroy the box, so it is looked up again through the handle before its
    // fields are read.
    engine::Handle<PopupMessage> self(this);
    if (action) {
        std::function<void()> run = action;  // the action may replace the stored one
        run();
    }
    PopupMessage* box = self.get();
    if (box == nullptr || box->shows_ != before || box->disableHide) return;
    HidePopup();
}

void PopupMessage::OnClickMiddle() {
    click(m_OnClickMiddle);
}

void PopupMessage::OnClickLeft() {
    click(m_OnClickLeft);
}

void PopupMessage::OnClickRight() {
    click(m_OnClickRight);
}

// Describes the message now on screen as a list of zero or one entries, read back from the
// widgets. The list is static and refilled on each call, so a caller who needs the entry for
// longer must copy it.
const std::deque<PopupMessage::Request>& PopupMessage::Pending() {
    static std::deque<Request> shown;
    shown.clear();
    PopupMessage* box = instance().get();
    if (box == nullptr || box->IsClosing() || !box->gameObject().activeInHierarchy()) return shown;
    Request request;
    if (engine::ui::Text* msg = box->m_LbMsg.get()) request.msg = msg->text();
    engine::ui::Text* title = box->m_LbTitle.get();
    // A hidden label still holds the title of an earlier message, so its text counts only while it
    // is switched on.
    if (title != nullptr && title->gameObject().activeSelf()) request.title = title->text();
    if (isShown(box->m_BtnMiddle))
        if (engine::ui::Text* caption = box->m_LbMiddle.get()) request.lbMiddle = caption->text();
    request.onClickMiddle = box->m_OnClickMiddle;
    request.disableHide = box->disableHide;
    shown.push_back(std::move(request));
    return shown;
}

// Answers the box from code and tells whether it could. A two-button box gives false, because its
// middle button is hidden, and so does a box that is already closing.
bool PopupMessage::ClickMiddle() {
    PopupMessage* box = instance().get();
    if (box == nullptr || box->IsClosing() || !isShown(box->m_BtnMiddle)) return false;
    box->OnClickMiddle();
    return true;
}

void PopupMessage::ClearPending() {
    // Destroys the box at once, without running its actions. The handle is then cleared, so the
    // next getInstance starts a fresh search.
    if (PopupMessage* box = instance().get()) engine::destroyImmediate(&box->gameObject());
    instance().reset();
}

namespace {

// Constructed during static initialisation, these put the box behind the notice calls, so code
// that uses those slots needs no include of this popup.
const UpCallInstall showsMessage(NoticeCalls::ShowsMessage, &PopupMessage::Show);
const UpCallInstall showsChoice(NoticeCalls::ShowsChoice, &PopupMessage::Show2Btns);

}  // namespace
