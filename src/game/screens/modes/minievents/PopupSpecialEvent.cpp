// The special-event hub and the layout of its cards.
#include "game/screens/modes/minievents/PopupSpecialEvent.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsText.h"
#include "game/modes/minievents/DBHelperMiniEvent.h"
#include "game/modes/minievents/MiniEventUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/OnlineOnlyCaption.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"

namespace {

using engine::Color;
using engine::Vec2;
using engine::ui::ElementOptions;

// Builds the special-event hub in code and runs its showing, hiding and card visibility.
// BuildTemplate lays out the panel, the scrolling column and the three inactive cards, whose
// colours and pictures come from template data with built-in defaults. On awake the popup appends
// its own Hide to each card's ONClickPlay, so a card that runs it closes the hub. Show counts each
// opening, and Hide uses that count to tell whether its delayed second half is still wanted.
constexpr Vec2 kPanelSize{600.0f, 980.0f};
constexpr Vec2 kCardSize{560.0f, 250.0f};
// Measured from the panel's top edge: the title is centred 46 below it and is 56 high, so it ends
// at 74 and the list starts clear of it at 110.
constexpr float kListTop = -110.0f;

// How a card looks: its colour, the event's picture and its token's picture.
struct CardLook {
    // A hex string such as "#3A64A8", turned into a colour by MyUtils::ParseColor when the card is
    // built.
    std::string colour;
    std::string sprite;
    std::string token;
};

CardLook builtInLook(MiniEventType type) {
    switch (type) {
        case MiniEventType::WhackAMole:
            return {"#4F8A3A", "Images/UI/MiniEvent/SpecialEvent/icon_whackamole",
                    "Images/UI/MiniEvent/WhackAMole/icon_token"};
        case MiniEventType::PunBall:
            return {"#84489A", "Images/UI/MiniEvent/SpecialEvent/icon_punball",
                    "Images/UI/MiniEvent/SpecialEvent/token_punball"};
        // Covers Monopoly and also any type without a case of its own, so a look is always
        // complete.
        default:
            return {"#3A64A8", "Images/UI/MiniEvent/SpecialEvent/icon_monopoly",
                    "Images/UI/Monopoly/icon_token"};
    }
}

// The card's look from the template data: the built-in one for a missing file, card or field.
CardLook cardLook(MiniEventType type) {
    // Starting from the full built-in look lets each early return below hand back something
    // usable, with the file's values laid over it one by one.
    CardLook look = builtInLook(type);
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> text =
        resources != nullptr ? resources->loadText(PopupSpecialEvent::kTemplateData) : std::nullopt;
    if (!text) {
        engine::log::warn("{}: not found, the built-in card looks are used",
                          PopupSpecialEvent::kTemplateData);
        return look;
    }
    // With exceptions off, malformed text yields a discarded value that is not an object, so a
    // broken file takes the same warning path as one without cards.
    const nlohmann::json data = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    const auto cards = data.is_object() ? data.find("cards") : data.end();
    if (!data.is_object() || cards == data.end() || !cards->is_object()) {
        engine::log::warn("{}: no cards, the built-in card looks are used", PopupSpecialEvent::kTemplateData);
        return look;
    }
    // Cards are keyed by the enum's name. A missing card is accepted without a warning, unlike a
    // missing file or a missing "cards" object.
    const auto card = cards->find(EnumToString(type));
    if (card == cards->end() || !card->is_object()) return look;
    // Overwrites a field only when the key holds a string. A card that gives just "colour" keeps
    // the built-in sprite and token, and a number under "colour" is ignored.
    const auto read = [&card](const char* key, std::string& into) {
        const auto found = card->find(key);
        if (found != card->end() && found->is_string()) into = found->get<std::string>();
    };
    read("colour", look.colour);
    read("sprite", look.sprite);
    read("token_sprite", look.token);
    return look;
}

// The English wording goes along as the fallback for the code, so each caller supplies both.
std::string text(const std::string& code, const std::string& english) {
    return LanguageUtils::GetLocalizeString(code, english, LanguageCategory::MiniEvent);
}

engine::ui::Text* whiteLabel(const std::string& name, engine::GameObject* parent, Vec2 position, Vec2 size,
                             float fontSize) {
    engine::ui::Text* label = PopupBuilder::Label(name, parent, position, size, fontSize);
    label->setColor(Color::white());
    label->setOutline(Color::black(), 2.0f);
    // Labels stay out of hit testing, so they can't take a tap or a drag meant for what lies under
    // them.
    label->setRaycastTarget(false);
    return label;
}

// The position counts from the parent's centre, and the box is square; keeping the aspect fits a
// picture of another shape inside it without stretching.
engine::ui::Image* picture(const std::string& name, engine::GameObject* parent, Vec2 position, float size,
                           const std::string& sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// One card in the list: picture, name, tokens, countdown and the play button with its notice badge.
template <class Card>
Card* buildCard(engine::GameObject* list, MiniEventType type, const std::string& englishName,
                void (Card::*onPlay)()) {
    // Card is the concrete class, so onPlay can point to that class's own click method and the
    // returned pointer fits the popup's typed handle.
    const CardLook look = cardLook(type);
    engine::ui::Image* face =
        engine::ui::createImage("MiniEvent_" + EnumToString(type), list,
                                ElementOptions::at({0.5f, 1.0f}, {}, kCardSize), PopupBuilder::kBoxSprite);
    face->setType(engine::ui::Image::Type::Sliced);
    face->setColor(MyUtils::ParseColor(look.colour));
    engine::GameObject* row = &face->gameObject();
    // The column doesn't stretch its children, so these preferred sizes are what gives a card its
    // width and height in the list.
    auto* size = row->addComponent<engine::ui::LayoutElement>();
    size->setPreferredWidth(kCardSize.x);
    size->setPreferredHeight(kCardSize.y);
    row->setActive(false);  // the card wakes once the hub shows it
    // Added while the row is inactive, so the card doesn't wake before its texts and play button
    // are assigned below. Activating the row earlier would run its start-up on empty handles.
    Card* card = row->addComponent<Card>();

    picture("imgEvent", row, {-175.0f, 10.0f}, 170.0f, look.sprite);
    engine::ui::Text* name = whiteLabel("txtName", row, {80.0f, 80.0f}, {360.0f, 56.0f}, 36.0f);
    // The card's eventName doubles as the text code, so the component has to exist before the name
    // label can be filled.
    name->setText(text(card->eventName, englishName));
    picture("imgToken", row, {-40.0f, 18.0f}, 44.0f, look.token);
    engine::ui::Text* tokens = whiteLabel("txtToken", row, {40.0f, 18.0f}, {110.0f, 44.0f}, 32.0f);
    tokens->setAlignment(engine::ui::Alignment::MiddleLeft);
    card->txtToken = tokens;
    engine::ui::Text* time = whiteLabel("txtTimeLeft", row, {-75.0f, -85.0f}, {380.0f, 40.0f}, 24.0f);
    time->setColor(Color::fromRgba8(255, 230, 140));
    // The countdown stays on one line; a long translation shrinks from 24 down to 14 instead of
    // wrapping into the space below.
    time->setWrap(false);
    time->setBestFit(14.0f);
    card->txtTimeLeft = time;

    engine::ui::Button* play =
        engine::ui::createButton("btnPlay" + EnumToString(type), row,
                                 ElementOptions::at({0.5f, 0.5f}, {180.0f, -40.0f}, {180.0f, 80.0f}), " ");
    if (auto* buttonFace = play->gameObject().getComponent<engine::ui::Image>()) {
        buttonFace->setSprite("Images/UI/btn_green");
        buttonFace->setType(engine::ui::Image::Type::Sliced);
    }
    if (engine::ui::Text* caption = PopupBuilder::CaptionOf(play)) {
        caption->setText(text("special_event_play", "Play"));
        caption->setFontSize(30.0f);
        caption->setColor(Color::white());
        caption->setOutline(Color::black(), 2.0f);
    }
    engine::ui::Image* badge =
        engine::ui::createImage(MyUtils::kNoticeIconName, &play->gameObject(),
                                ElementOptions::at({1.0f, 1.0f}, {-6.0f, -6.0f}, {26.0f, 26.0f}));
    badge->setRaycastTarget(false);
    // Off at first; the card's own UpdateUI decides about the notice.
    badge->gameObject().setActive(false);
    card->playButton = &play->gameObject();
    // States the same need as the tap itself, which opens the game only once the server clock is
    // synchronised.
    OnlineOnlyCaption::Attach(&play->gameObject(), OnlineOnlyCaption::Need::SyncedClock, 24.0f, 17.0f);
    PopupBuilder::OnClick(play, card, onPlay);
    return card;
}

}  // namespace

PopupSpecialEvent* PopupSpecialEvent::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, kObjectName, &BuildTemplate);
}

// Runs the hub's hide after whatever ONClickPlay held before, rather than replacing it. The old
// callback is moved into the new one before the assignment takes place, so it isn't lost. The ball
// game doesn't run ONClickPlay, so the hub stays open behind it despite the wrapping.
void PopupSpecialEvent::awake() {
    SingletonPopup::awake();
    const engine::Handle<PopupSpecialEvent> self(this);
    const auto addHide = [self](MiniEventButton* card) {
        if (card == nullptr) return;
        card->ONClickPlay = [previous = std::move(card->ONClickPlay), self] {
            if (previous) previous();
            // The popup is looked up through its handle when the callback runs, since the earlier
            // callback has run by then and the popup may be gone.
            if (PopupSpecialEvent* live = self.get()) live->Hide();
        };
    };
    addHide(monopoly.get());
    addHide(whackAMole.get());
    addHide(punBall.get());
}

void PopupSpecialEvent::Show() {
    // Every opening gets a new number, which makes any hide scheduled before it out of date.
    ++shows_;
    // Shown again while a hide is pending: the hide animation gives way to the show animation.
    const bool stillShown = gameObject().activeSelf();
    // The active state has to be read before this call, because afterwards the popup would count
    // as shown in either case.
    SingletonPopup::Show();
    if (stillShown)
        if (AnimShowUI* anim = animShowUI.get()) anim->StartAnim(true);
    // The day check comes before UpdateUI activates the cards, so whatever it changes is in place
    // when they display their tokens.
    DBHelper::CheckNewDayAllMiniEvent();
    UpdateUI();
}

// Works in two steps: the animation starts now, and the popup is really hidden after kHideDelay.
// Until then it is still active, which is the state Show detects with stillShown.
void PopupSpecialEvent::Hide() {
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
    const engine::Handle<PopupSpecialEvent> self(this);
    // If the count is 3 when Hide is called and the hub is shown again before the delay ends, the
    // count becomes 4; the callback compares 4 with 3 and leaves the popup open.
    const uint64_t shown = shows_;
    CallFuncDelay::CallFunc(kHideDelay, true, [self, shown] {
        PopupSpecialEvent* live = self.get();
        // The base class is named explicitly: a plain Hide would come back to this method and
        // schedule another delay instead of closing.
        if (live != nullptr && live->shows_ == shown) live->SingletonPopup::Hide();
    });
}

void PopupSpecialEvent::UpdateUI() {
    struct Entry {
        MiniEventButton* card;
        MiniEventType type;
    };
    const Entry entries[] = {{monopoly.get(), MiniEventType::Monopoly},
                             {whackAMole.get(), MiniEventType::WhackAMole},
                             {punBall.get(), MiniEventType::PunBall}};
    // Every card is switched off before any is switched on, so one that was already visible passes
    // through onDisable and onEnable again and refreshes. Locked events simply stay off.
    for (const Entry& entry : entries)
        if (entry.card != nullptr) entry.card->gameObject().setActive(false);
    for (const Entry& entry : entries)
        if (entry.card != nullptr && MiniEventUtils::IsMiniEventUnlock(entry.type))
            entry.card->gameObject().setActive(true);
}

void PopupSpecialEvent::ScrollToCategory(SpecialEventCategory category) {
    engine::ui::ScrollRect* scroll = scrollRect.get();
    if (scroll == nullptr) return;
    switch (category) {
        case SpecialEventCategory::Monopoly:
            // 1 is the top of the list, where this card is built first.
            scroll->setVerticalNormalizedPosition(1.0f);
            return;
        case SpecialEventCategory::WhackAMole:
            scroll->setVerticalNormalizedPosition(0.0f);
            return;
        case SpecialEventCategory::PunBall: {
            MiniEventMonopoly* top = monopoly.get();
            MiniEventPunBall* ball = punBall.get();
            // The position is worked out from both cards' layout, so it needs the two of them; if
            // either is missing the list stays where it is.
            if (top == nullptr || ball == nullptr) return;
            const engine::ui::RectTransform& topRect = engine::ui::ensureRect(top->gameObject());
            const engine::ui::RectTransform& ballRect = engine::ui::ensureRect(ball->gameObject());
            const float below = ballRect.anchoredPosition().y + ballRect.size().y / 2.0f;
            if (below == 0.0f) return;  // no layout yet: nothing to scroll to
            scroll->setVerticalNormalizedPosition(1.0f - topRect.anchoredPosition().y / below);
            return;
        }
    }
}

engine::GameObject* PopupSpecialEvent::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root(kObjectName, PopupOrder::Transparent);
    // The component is added before the parts so that their handles can be stored in it as they
    // are made.
    auto* popup = root->addComponent<PopupSpecialEvent>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, kPanelSize)->gameObject();
    // A fade, not a scale: the scroll view loses its place while its viewport is scaled to nothing.
    body->addComponent<engine::ui::CanvasGroup>();
    AnimShowUI* anim = body->addComponent<AnimShowUI>();
    anim->m_AnimType = AnimShowUI::AnimType::Fade;
    popup->animShowUI = anim;
    whiteLabel("txtTitle", body, {0.0f, kPanelSize.y / 2.0f - 46.0f}, {440.0f, 56.0f}, 36.0f)
        ->setText(text("special_event_title", "Special Events"));
    engine::ui::Button* close =
        PopupBuilder::CloseButton(body, {kPanelSize.x / 2.0f - 36.0f, kPanelSize.y / 2.0f - 46.0f}, {56, 56});
    // The close button takes the animated Hide of this class, the same way out as after a game is
    // opened.
    PopupBuilder::OnClick(close, popup, &PopupSpecialEvent::Hide);

    engine::GameObject* area = engine::ui::createElement("ListArea", body);
    engine::ui::RectTransform& areaRect = engine::ui::ensureRect(*area);
    areaRect.setAnchorMin({0.0f, 0.0f});
    areaRect.setAnchorMax({1.0f, 1.0f});
    // An inset of 20 on each side leaves 600 - 40 = 560, exactly the width of a card, so changing
    // the panel or card width affects this too.
    areaRect.setOffsetMin({20.0f, 24.0f});
    areaRect.setOffsetMax({-20.0f, kListTop});
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(
        "scrollRect", area, ElementOptions::stretch(), engine::ui::ScrollViewOptions{});
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(24, 28, 46, 160));
    engine::GameObject* content = &scroll->content()->gameObject();
    auto* column = content->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(16.0f);
    column->setChildAlignment(engine::ui::Alignment::UpperCenter);
    // Without forced expansion the cards keep their preferred size and gather at the top instead
    // of being spread over the column.
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    // With 12 above and below, three cards take 3 * 250 + 2 * 16 + 24 = 806, against a list area
    // of 980 - 110 - 24 = 846.
    column->setPadding({0, 0, 12, 12});
    auto* fitter = content->addComponent<engine::ui::ContentSizeFitter>();
    // The content's height follows the cards that are active, so locked events leave no empty
    // stretch at the end of the list.
    fitter->setVerticalFit(engine::ui::ContentSizeFitter::Fit::PreferredSize);
    popup->scrollRect = scroll;

    // The order of these calls is the order of the cards in the column, which ScrollToCategory
    // depends on when it treats the monopoly card as the top.
    popup->monopoly = buildCard<MiniEventMonopoly>(content, MiniEventType::Monopoly, "Dice Board",
                                                   &MiniEventMonopoly::OnClickPlayMonopoly);
    popup->whackAMole = buildCard<MiniEventWhackAMole>(content, MiniEventType::WhackAMole, "Whack-a-Mole",
                                                       &MiniEventWhackAMole::OnClickPlayWhackAMole);
    popup->punBall = buildCard<MiniEventPunBall>(content, MiniEventType::PunBall, "Punball",
                                                 &MiniEventPunBall::OnClickPlayPunBall);
    // Left inactive so that nothing appears before Show, and so that the first Show doesn't take
    // the popup for one that is still open.
    root->setActive(false);
    return root;
}
