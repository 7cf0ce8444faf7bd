// The mastery tab: its trees, detail area, level-up and reset.
#include "game/screens/loadout/UILoadoutMastery.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

#include "engine/core/Transform.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/battle/session/GameDataManager.h"
#include "game/core/CallFuncDelay.h"
#include "game/core/NoticeType.h"
#include "game/core/SimpleLog.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/DBHelperConfigTables.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/resources/ResourceStore.h"
#include "game/screens/loadout/LoadoutTab.h"
#include "game/screens/loadout/PopupMasteryInformation.h"
#include "game/server/ErrorCode.h"
#include "game/ui/MyUtilsObjects.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/SingletonPopup.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;
using Tab = UILoadoutMastery::MasteryTab;

// The two point sprites are copied into the tab in Create; showPointIcons later puts the one for
// the shown tree both beside the balance and on the enhance price.
constexpr const char* kCommonPointSprite = "Images/UI/Mastery/icon_point_common";
constexpr const char* kPromotionPointSprite = "Images/UI/Mastery/icon_point_promotion";
constexpr const char* kRubySprite = "Images/UI/Icon/icon_ruby";
constexpr float kToastSeconds = 2.0f;
// The detail area and the buttons under the trees.
constexpr float kDetailHeight = 300.0f;
// Shared by the tab buttons, the panel background and the scroll views: the tabs are 6 units lower
// than this, the views begin 4 units below it. Changing it moves all three together.
constexpr float kTabRowHeight = 60.0f;

// Short form for the captions here: the text is looked up in the Mastery category.
std::string shortText(const std::string& code) {
    return LanguageUtils::GetLocalizeShort(code, LanguageCategory::Mastery);
}

// Every "{0}" of a localised format takes the value.
std::string fillFormat(std::string format, const std::string& value) {
    // The search resumes after the inserted value, so a value that itself held "{0}" is not filled
    // again and the loop ends. With "5%", "ATK +{0}, DEF +{0}" becomes "ATK +5%, DEF +5%"; a
    // format without the slot comes back unchanged, and so does an empty one.
    static constexpr std::string_view kSlot = "{0}";
    for (size_t at = format.find(kSlot); at != std::string::npos; at = format.find(kSlot, at + value.size()))
        format.replace(at, kSlot.size(), value);
    return format;
}

// Takes a fraction, not a percentage: 0.25 is scaled to 25 before the sign is added. Passing a
// value that is already in percent would show it a hundred times too large.
std::string percent(float fraction) {
    return engine::formatGeneral(fraction * 100.0f, 7) + "%";
}

// Does nothing when the handle has no live object, so callers need not check; paint and showScroll
// below keep the same rule.
void showObject(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* live = object.get()) live->setActive(shown);
}

// Shared look of the tab's texts: centred, white and not a raycast target, so a label lying on a
// button does not take the button's clicks. Callers change alignment, weight or colour afterwards.
engine::ui::Text* label(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                        engine::Vec2 position, engine::Vec2 size, float fontSize) {
    engine::ui::Text* text =
        engine::ui::createText(name, parent, "", ElementOptions::at(anchor, position, size));
    text->setFontSize(fontSize);
    text->setColor(Color::white());
    text->setAlignment(engine::ui::Alignment::MiddleCenter);
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Image* iconAt(const std::string& name, engine::GameObject* parent, engine::Vec2 anchor,
                          engine::Vec2 position, float size, const std::string& sprite) {
    engine::ui::Image* image =
        engine::ui::createImage(name, parent, ElementOptions::at(anchor, position, {size, size}), sprite);
    // The box is square; keeping the aspect stops a sprite that is not square from being stretched
    // to fill it.
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

// Adds a hidden dot at the parent's top right corner under the name that MyUtils defines. UpdateUI
// and CheckNoti later pass the same parents to ShowNoticeOnObject, so the dot has to be a child of
// exactly the object they pass.
void notice(engine::GameObject* parent) {
    engine::ui::Image* dot = engine::ui::createImage(
        MyUtils::kNoticeIconName, parent, ElementOptions::at({1.0f, 1.0f}, {-8.0f, -8.0f}, {24, 24}),
        MyUtils::kNoticeClaimablePath);
    dot->setRaycastTarget(false);
    dot->gameObject().setActive(false);
}

// A button with its caption over a price line: an icon and a number.
engine::ui::Button* priceButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                const std::string& sprite, engine::ui::Text** caption,
                                engine::ui::Image** icon, engine::ui::Text** price) {
    // Returns the button and hands its three changeable parts back through the pointers, which
    // must not be null. The icon's picture is left to others: buildDetail sets the ruby on the
    // reset button, showPointIcons the point sprite on the enhance button.
    engine::ui::Button* button =
        PopupBuilder::CaptionButton(name, parent, position, {250.0f, 110.0f}, Color::white());
    engine::GameObject* root = &button->gameObject();
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*root);
    // The button is re-anchored to the bottom centre of its parent, so the position has to be set
    // again after the anchors: the same numbers now count from that edge.
    rect.setAnchorMin({0.5f, 0.0f});
    rect.setAnchorMax({0.5f, 0.0f});
    rect.setAnchoredPosition(position);
    if (auto* face = root->getComponent<engine::ui::Image>()) {
        face->setSprite(sprite);
        face->setType(engine::ui::Image::Type::Sliced);
    }
    engine::ui::Text* text = PopupBuilder::CaptionOf(button);
    engine::ui::RectTransform& textRect = engine::ui::ensureRect(text->gameObject());
    // The caption keeps the upper part of the 110-unit button, from 52 units above the bottom to 8
    // below the top, which leaves the lower strip to the icon and the price, both placed at height
    // 32.
    textRect.setOffsetMin({0.0f, 52.0f});
    textRect.setOffsetMax({0.0f, -8.0f});
    text->setFontSize(26.0f);
    text->setOutline(Color::black(), 2.0f);
    *caption = text;
    *icon = iconAt("ImgPrice", root, {0.5f, 0.0f}, {-36.0f, 32.0f}, 36.0f, std::string());
    engine::ui::Text* amount = label("TxtPrice", root, {0.5f, 0.0f}, {30.0f, 32.0f}, {90.0f, 36.0f}, 26.0f);
    amount->setBold(true);
    amount->setOutline(Color::black(), 2.0f);
    amount->setAlignment(engine::ui::Alignment::MiddleLeft);
    *price = amount;
    notice(root);
    return button;
}

// A tree tab of the main panel: a border behind its background and its label.
engine::GameObject* treeTab(MasteryMainPanel* panel, engine::GameObject* parent, const char* name, float x,
                            engine::Handle<engine::ui::Image>& border, engine::Handle<engine::ui::Image>& bg,
                            engine::Handle<engine::ui::Text>& text, void (MasteryMainPanel::*onClick)()) {
    // The frame is the visible border and the button lies 4 units inside it, so the two colours
    // can be painted separately. The handles are references to the panel's own fields and are
    // filled here. With x at -145 and 145 and a width of 280, the two tabs stand 10 units apart.
    engine::ui::Image* frame = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 1.0f}, {x, -kTabRowHeight / 2}, {280.0f, kTabRowHeight - 6}),
        PopupBuilder::kBoxSprite);
    frame->setType(engine::ui::Image::Type::Sliced);
    border = frame;
    engine::ui::Button* button =
        engine::ui::createButton("Button", &frame->gameObject(), ElementOptions::stretch());
    engine::ui::RectTransform& inner = engine::ui::ensureRect(button->gameObject());
    inner.setOffsetMin({4.0f, 4.0f});
    inner.setOffsetMax({-4.0f, -4.0f});
    engine::ui::Image* face = button->gameObject().getComponent<engine::ui::Image>();
    face->setSprite(PopupBuilder::kBoxSprite);
    face->setType(engine::ui::Image::Type::Sliced);
    bg = face;
    engine::ui::Text* caption =
        label("Text", &button->gameObject(), {0.5f, 0.5f}, {}, {260.0f, 44.0f}, 28.0f);
    caption->setBold(true);
    caption->setOutline(Color::black(), 2.0f);
    text = caption;
    PopupBuilder::OnClick(button, panel, onClick);
    // The dot hangs on the frame, not on the inner button, and the frame is what is returned:
    // CheckNoti asks for the notice on that returned object, so both must stay the same one.
    notice(&frame->gameObject());
    return &frame->gameObject();
}

// One tree's scroll view: the content, its line holder and, drawn over the lines, its node holder; both
// holders fill the content and place their children from its bottom centre.
engine::ui::ScrollRect* treeView(const char* name, engine::GameObject* parent,
                                 engine::Handle<engine::GameObject>& content,
                                 engine::Handle<engine::GameObject>& lineHolder,
                                 engine::Handle<engine::GameObject>& holder) {
    // Fills the three handles it is given. If the scroll view has no content they stay unset, and
    // initTree then logs a warning for a tree with rows instead of building nodes.
    engine::ui::ScrollRect* scroll = engine::ui::createScrollView(name, parent, ElementOptions::stretch(),
                                                                  engine::ui::ScrollViewOptions{});
    engine::ui::RectTransform& rect = engine::ui::ensureRect(scroll->gameObject());
    rect.setOffsetMin({8.0f, 8.0f});
    rect.setOffsetMax({-8.0f, -kTabRowHeight - 4});
    // The view's own face is made fully transparent, so the panel background shows behind the
    // tree.
    if (auto* face = scroll->gameObject().getComponent<engine::ui::Image>())
        face->setColor(Color::fromRgba8(0, 0, 0, 0));
    engine::ui::RectTransform* inner = scroll->content();
    if (inner == nullptr) return scroll;
    engine::GameObject* inside = &inner->gameObject();
    content = inside;
    // Both holders stretch over the same content, so a point means the same place in each.
    // placeLines relies on this when it gives node positions from one holder to a line living in
    // the other.
    lineHolder = engine::ui::createElement("LineHolder", inside, ElementOptions::stretch());
    holder = engine::ui::createElement("MasteryHolder", inside, ElementOptions::stretch());
    return scroll;
}

// Builds the frame between the detail area, 300 units from the bottom, and the title row, 84 from
// the top. The background is created before the tabs and the views so that it lies behind them,
// and it ignores raycasts.
void buildMainPanel(UILoadoutMastery* tab, engine::GameObject* root) {
    engine::ui::Image* border = engine::ui::createImage("MasteryMainPanel", root, ElementOptions::stretch(),
                                                        PopupBuilder::kBoxSprite);
    border->setType(engine::ui::Image::Type::Sliced);
    engine::GameObject* frame = &border->gameObject();
    engine::ui::RectTransform& rect = engine::ui::ensureRect(*frame);
    rect.setOffsetMin({16.0f, kDetailHeight});
    rect.setOffsetMax({-16.0f, -84.0f});
    auto* panel = frame->addComponent<MasteryMainPanel>();
    panel->imgPanelBorder = border;
    engine::ui::Image* bg =
        engine::ui::createImage("PanelBg", frame, ElementOptions::stretch(), PopupBuilder::kBoxSprite);
    bg->setType(engine::ui::Image::Type::Sliced);
    bg->setRaycastTarget(false);
    engine::ui::RectTransform& bgRect = engine::ui::ensureRect(bg->gameObject());
    bgRect.setOffsetMin({4.0f, 4.0f});
    bgRect.setOffsetMax({-4.0f, -kTabRowHeight + 2});
    panel->imgPanelBg = bg;
    panel->colorTabDeactive = Color::fromRgba8(58, 62, 84);
    panel->colorTabDeactiveBorder = Color::fromRgba8(30, 32, 46);
    panel->colorCommon = Color::fromRgba8(64, 128, 204);
    panel->colorCommonBorder = Color::fromRgba8(170, 214, 255);
    panel->colorPromotion = Color::fromRgba8(150, 84, 200);
    panel->colorPromotionBorder = Color::fromRgba8(226, 180, 255);
    panel->colorPanelCommon = Color::fromRgba8(96, 122, 160);
    panel->colorPanelPromotion = Color::fromRgba8(124, 100, 156);
    // The returned frames are kept on the tab for CheckNoti, while the colours and images stay on
    // the panel, which repaints them when the tree changes.
    tab->tabCommon = treeTab(panel, frame, "TabCommon", -145.0f, panel->imgCommonBorder, panel->imgCommonBg,
                             panel->txtCommon, &MasteryMainPanel::OnClickCommon);
    tab->tabPromotion =
        treeTab(panel, frame, "TabPromotion", 145.0f, panel->imgPromotionBorder, panel->imgPromotionBg,
                panel->txtPromotion, &MasteryMainPanel::OnClickPromotion);
    panel->scrollViewCommon =
        treeView("ScrollCommon", frame, panel->commonContent, panel->commonLineHolder, panel->commonHolder);
    panel->scrollViewPromotion = treeView("ScrollPromotion", frame, panel->promotionContent,
                                          panel->promotionLineHolder, panel->promotionHolder);
    // Both views fill the same area, so just one may be active at a time; the common tree is the
    // one shown first.
    panel->scrollViewPromotion->gameObject().setActive(false);
    tab->mainPanel = panel;
}

void buildDetail(UILoadoutMastery* tab, engine::GameObject* root) {
    // The large node in the detail area is another instance of the tree's node template. If the
    // template cannot be loaded, selectedMastery stays unset, which ShowMastery checks before
    // using it.
    if (const auto item = ResourceStore::LoadTemplate(MasteryItem::kTemplatePath)) {
        engine::GameObject* shown = item->instantiate(&root->transform());
        shown->setName("SelectedMastery");
        engine::ui::RectTransform& rect = engine::ui::ensureRect(*shown);
        rect.setAnchorMin({0.5f, 0.0f});
        rect.setAnchorMax({0.5f, 0.0f});
        rect.setAnchoredPosition({-220.0f, 210.0f});
        tab->selectedMastery = shown->getComponent<MasteryItem>();
    }
    engine::ui::Text* old =
        label("TxtDetailOld", root, {0.5f, 0.0f}, {98.0f, 240.0f}, {324.0f, 44.0f}, 28.0f);
    old->setAlignment(engine::ui::Alignment::MiddleLeft);
    // Descriptions vary in length with language and stat; without wrapping they stay on one line,
    // and best fit adapts the font size to the box.
    old->setWrap(false);
    old->setBestFit(18.0f);
    tab->txtDetailOld = old;
    // The arrow and the new value share one parent, so UpdateUI can hide both with a single call
    // when there is no next level.
    engine::GameObject* next = engine::ui::createElement(
        "DetailNew", root, ElementOptions::at({0.5f, 0.0f}, {70.0f, 186.0f}, {380.0f, 44.0f}));
    label("TxtArrow", next, {0.0f, 0.5f}, {14.0f, 0.0f}, {28.0f, 40.0f}, 28.0f)->setText(">");
    engine::ui::Text* after =
        label("TxtDetailNew", next, {0.5f, 0.5f}, {28.0f, 0.0f}, {324.0f, 44.0f}, 28.0f);
    after->setAlignment(engine::ui::Alignment::MiddleLeft);
    after->setColor(Color::fromRgba8(120, 240, 120));
    after->setWrap(false);
    after->setBestFit(18.0f);
    tab->txtDetailNew = after;
    tab->detailNew = next;

    // These three are reused for both buttons. The values of the first call have to be stored in
    // the tab before the second call overwrites them.
    engine::ui::Text* caption = nullptr;
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* price = nullptr;
    engine::ui::Button* reset =
        priceButton("BtnReset", root, {-150.0f, 74.0f}, "Images/UI/btn_purple", &caption, &icon, &price);
    PopupBuilder::OnClick(reset, tab, &UILoadoutMastery::OnClickReset);
    tab->txtReset = caption;
    icon->setSprite(kRubySprite);
    tab->txtResetPrice = price;
    tab->imgBtnReset = reset->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Button* enhance =
        priceButton("BtnEnhance", root, {150.0f, 74.0f}, "Images/UI/btn_green", &caption, &icon, &price);
    PopupBuilder::OnClick(enhance, tab, &UILoadoutMastery::OnClickEnhance);
    tab->txtEnhance = caption;
    tab->imgPointPrice = icon;
    tab->txtEnhancePrice = price;
    tab->btnEnhance = enhance;
    tab->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();
}

}  // namespace

// ---- the main panel ----

void MasteryMainPanel::awake() {
    // treeTab binds both texts after the component has been added to its frame, so these captions
    // depend on awake running later than that.
    PopupBuilder::SetText(txtCommon, shortText("Common"));
    PopupBuilder::SetText(txtPromotion, shortText("Promotion"));
}

// The panel knows nothing of the trees: it forwards the click to a callback that InitPopup sets,
// and ignores clicks until then.
void MasteryMainPanel::OnClickCommon() {
    if (onClickTabCommon) onClickTabCommon();
}

void MasteryMainPanel::OnClickPromotion() {
    if (onClickTabPromotion) onClickTabPromotion();
}

namespace {

void paint(const engine::Handle<engine::ui::Image>& image, Color color) {
    if (engine::ui::Image* live = image.get()) live->setColor(color);
}

void showScroll(const engine::Handle<engine::ui::ScrollRect>& scroll, bool shown) {
    if (engine::ui::ScrollRect* live = scroll.get()) live->gameObject().setActive(shown);
}

}  // namespace

// Changes looks and visibility, nothing else; the choice of tree is kept in the tab's currentTab.
// Each of the six images is painted in both variants, so no colour of the other tab is left
// behind.
void MasteryMainPanel::ShowTabCommon() {
    paint(imgPanelBg, colorPanelCommon);
    paint(imgPanelBorder, colorCommonBorder);
    paint(imgCommonBg, colorCommon);
    paint(imgCommonBorder, colorCommonBorder);
    paint(imgPromotionBg, colorTabDeactive);
    paint(imgPromotionBorder, colorTabDeactiveBorder);
    showScroll(scrollViewCommon, true);
    showScroll(scrollViewPromotion, false);
}

void MasteryMainPanel::ShowTabPromotion() {
    paint(imgPanelBg, colorPanelPromotion);
    paint(imgPanelBorder, colorPromotionBorder);
    paint(imgCommonBg, colorTabDeactive);
    paint(imgCommonBorder, colorTabDeactiveBorder);
    paint(imgPromotionBg, colorPromotion);
    paint(imgPromotionBorder, colorPromotionBorder);
    showScroll(scrollViewCommon, false);
    showScroll(scrollViewPromotion, true);
}

// ---- the tab ----

UILoadoutMastery* UILoadoutMastery::Create(engine::GameObject* parent, float topInset) {
    // The templates must be registered before buildDetail below, which loads the node template at
    // once; initTree and placeLines load theirs later.
    popup_detail::RegisterTemplateOnce(MasteryItem::kTemplatePath, &MasteryItem::BuildTemplate);
    popup_detail::RegisterTemplateOnce(MasteryLineCondition::kTemplatePath,
                                       &MasteryLineCondition::BuildTemplate);
    // Built hidden: the first showing builds the trees.
    auto* tab = LoadoutTab::CreatePanel<UILoadoutMastery>("UILoadoutMastery", parent, topInset);
    engine::GameObject* root = &tab->gameObject();
    // Kept as paths rather than images, because showPointIcons swaps the sprite of the same two
    // images whenever the tree changes.
    tab->imgCommonPoint = kCommonPointSprite;
    tab->imgPromotionPoint = kPromotionPointSprite;

    engine::ui::Button* guide =
        PopupBuilder::CaptionButton("BtnGuide", root, {}, {56.0f, 56.0f}, Color::fromRgba8(70, 110, 180));
    engine::ui::RectTransform& guideRect = engine::ui::ensureRect(guide->gameObject());
    guideRect.setAnchorMin({0.5f, 1.0f});
    guideRect.setAnchorMax({0.5f, 1.0f});
    guideRect.setAnchoredPosition({-272.0f, -38.0f});
    PopupBuilder::CaptionOf(guide)->setText("?");
    PopupBuilder::OnClick(guide, tab, &UILoadoutMastery::OnClickOpenMasteryGuide);
    engine::ui::Text* title =
        label("TxtTitle", root, {0.5f, 1.0f}, {-110.0f, -38.0f}, {240.0f, 50.0f}, 32.0f);
    title->setBold(true);
    title->setAlignment(engine::ui::Alignment::MiddleLeft);
    tab->txtTitle = title;
    tab->imgPoint = iconAt("ImgPoint", root, {0.5f, 1.0f}, {150.0f, -38.0f}, 44.0f, kCommonPointSprite);
    engine::ui::Text* points =
        label("TxtPoint", root, {0.5f, 1.0f}, {236.0f, -38.0f}, {120.0f, 50.0f}, 32.0f);
    points->setBold(true);
    points->setAlignment(engine::ui::Alignment::MiddleLeft);
    tab->txtPoint = points;

    buildMainPanel(tab, root);
    buildDetail(tab, root);
    return tab;
}

// The key under which the points of a tree are stored, spelled like the row types that InitPopup
// sorts by. Reading, spending and refunding points all go through it, so they reach the same
// balance.
std::string UILoadoutMastery::TreeText(MasteryTab tab) {
    return tab == MasteryTab::promotion ? "promotion" : "common";
}

void UILoadoutMastery::onEnable() {
    // InitPopup ends in ShowTabCommon, which already runs UpdateUI, hence the early return. Later
    // showings keep the tree and the selection and refresh just the detail area and the notices.
    if (first_load) {
        InitPopup();
        first_load = false;
        return;
    }
    UpdateUI();
}

void UILoadoutMastery::InitPopup() {
    // Splits the rows by type and keeps their order, which matters: a row's place in its list is
    // the node's index, its id, and the number by which other rows name it in their requirements.
    // Null rows and other types are dropped before numbering, so they take no index.
    listDBMasteryCommon.clear();
    listDBMasteryPromotion.clear();
    for (const auto& row : DBHelper::GetListDBMastery()) {
        if (!row) continue;
        if (row->type == "common")
            listDBMasteryCommon.push_back(row);
        else if (row->type == "promotion")
            listDBMasteryPromotion.push_back(row);
    }
    // Read before the first UpdateUI, which compares the price with the rubies held.
    mastery_reset_price = DBHelper::GetConfigInt("mastery_reset_price", kDefaultResetPrice);
    PopupBuilder::SetText(txtTitle, shortText("Mastery"));
    PopupBuilder::SetText(txtReset, shortText("Reset"));
    PopupBuilder::SetText(txtEnhance, shortText("Enhance"));
    PopupBuilder::SetText(txtResetPrice, std::to_string(mastery_reset_price));
    if (MasteryMainPanel* panel = mainPanel.get()) {
        if (!panel->uiMastery) panel->uiMastery = this;
        // The callbacks hold a handle instead of the bare pointer, so a click that arrives after
        // the tab is gone finds null and does nothing.
        const engine::Handle<UILoadoutMastery> self(this);
        panel->onClickTabCommon = [self] {
            if (UILoadoutMastery* live = self.get()) live->OnClickTabCommon();
        };
        panel->onClickTabPromotion = [self] {
            if (UILoadoutMastery* live = self.get()) live->OnClickTabPromotion();
        };
        // initTree works on the tab's own copies of these handles, so they have to be taken over
        // before the two trees are built.
        commonContent = panel->commonContent;
        promotionContent = panel->promotionContent;
        masteryCommonHolder = panel->commonHolder;
        masteryPromotionHolder = panel->promotionHolder;
        masteryCommonLineHolder = panel->commonLineHolder;
        masteryPromotionLineHolder = panel->promotionLineHolder;
    }
    InitMasteryCommon();
    InitMasteryPromotion();
    // Called directly rather than through OnClickTabCommon, which would skip the work if the
    // common tree already counted as shown.
    ShowTabCommon();
}

void UILoadoutMastery::InitMasteryGraph() {
    InitMasteryCommon();
    InitMasteryPromotion();
}

void UILoadoutMastery::InitMasteryCommon() {
    initTree(MasteryTab::common);
}

void UILoadoutMastery::InitMasteryPromotion() {
    initTree(MasteryTab::promotion);
}

// Rebuilds one tree from scratch. Nodes are created at once, while the lines follow in delayed
// calls to placeLines, one per node. The old children and handles are cleared first, so the index
// of a row and that of its item stay equal.
void UILoadoutMastery::initTree(MasteryTab tab) {
    const bool promotion = tab == MasteryTab::promotion;
    const RecordList<DBMastery>& rows = promotion ? listDBMasteryPromotion : listDBMasteryCommon;
    std::vector<engine::Handle<MasteryItem>>& items =
        promotion ? listMasteryPromotionItem : listMasteryCommonItem;
    engine::GameObject* holder = (promotion ? masteryPromotionHolder : masteryCommonHolder).get();
    engine::GameObject* lineHolder = (promotion ? masteryPromotionLineHolder : masteryCommonLineHolder).get();
    engine::GameObject* content = (promotion ? promotionContent : commonContent).get();
    if (holder != nullptr) MyUtils::RemoveAllChildrenObject(holder);
    if (lineHolder != nullptr) MyUtils::RemoveAllChildrenObject(lineHolder);
    items.clear();
    // The group of a row's condition is its tier; a missing row or condition counts as tier 0, the
    // lowest.
    const auto groupOf = [](const std::shared_ptr<DBMastery>& row) {
        return row && row->condition ? row->condition->group : 0;
    };
    // An empty tree has no last row: it keeps the height of a single tier.
    const int32_t lastTier = rows.empty() ? 0 : groupOf(rows.back());
    // Only the height changes. The last row is taken to have the highest tier, so rows must be
    // ordered by group. Nodes stand at tier * kTierSpacing + 100, so the extra 200 leaves 100
    // units below the lowest tier and 100 above the highest.
    if (content != nullptr)
        engine::ui::ensureRect(*content).setSizeDelta({engine::ui::ensureRect(*content).sizeDelta().x,
                                                       static_cast<float>(lastTier) * kTierSpacing + 200.0f});
    // Tier 0 stands lowest: a tree taller than its view opens scrolled to its bottom.
    if (MasteryMainPanel* panel = mainPanel.get())
        if (engine::ui::ScrollRect* scroll =
                (promotion ? panel->scrollViewPromotion : panel->scrollViewCommon).get())
            scroll->setVerticalNormalizedPosition(0.0f);
    const auto prefab = ResourceStore::LoadTemplate(masteryItem_Pref);
    if (!prefab || holder == nullptr) {
        if (!rows.empty())
            SimpleLog::LogWarning("UILoadoutMastery: no node template or holder; the tree stays empty");
        return;
    }
    // Nodes per tier are counted in a pass of their own, because centring a tier needs its full
    // size before its first node is placed.
    std::map<int32_t, int32_t> tierSize;
    for (const auto& row : rows)
        ++tierSize[groupOf(row)];
    std::map<int32_t, int32_t> tierSeen;
    const engine::Handle<UILoadoutMastery> self(this);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int32_t index = static_cast<int32_t>(i);
        engine::GameObject* object = prefab->instantiate(&holder->transform());
        MasteryItem* item = object->getComponent<MasteryItem>();
        item->SetMastery(rows[i]);
        item->id = index;
        object->setName((promotion ? "MasteryItemPromotion" : "MasteryItemCommon") + std::to_string(index));
        // The callback gets the item's id, set just above to the row index, and OnClickItem uses
        // that number as an index into the shown rows.
        item->onClickItem = [self](int32_t at) {
            if (UILoadoutMastery* live = self.get()) live->OnClickItem(at);
        };
        const int32_t tier = groupOf(rows[i]);
        const int32_t n = tierSize[tier];
        const int32_t b = tierSeen[tier]++;
        // Centres a tier around x = 0. With n = 3 the factors are -1, 0 and 1; with n = 2 they are
        // -0.5 and 0.5; a single node stands at 0. The factor is multiplied by kNodeSpacing.
        const engine::Vec2 position{(static_cast<float>(b) + static_cast<float>(1 - n) / 2.0f) * kNodeSpacing,
                                    static_cast<float>(tier) * kTierSpacing + 100.0f};
        // Common nodes take their place now; promotion nodes wait for placeLines, which sets the
        // same position when their turn comes.
        if (!promotion) engine::ui::ensureRect(*object).setAnchoredPosition(position);
        items.emplace_back(item);
        // The calls are staggered by index: node 0 is due after one step, node 4 after five. The
        // item is stored in the list before its call is scheduled, since placeLines finds it again
        // by index. The tree is captured as well, because the player may have switched tabs by
        // then.
        CallFuncDelay::CallFunc(
            static_cast<float>(index + 1) * kLineStepSeconds, false,
            [self, tab, index, position] {
                if (UILoadoutMastery* live = self.get()) live->placeLines(tab, index, position);
            },
            aliveCheck());
    }
}

void UILoadoutMastery::placeLines(MasteryTab tab, int32_t index, engine::Vec2 position) {
    MasteryItem* item = GetMasteryItem(index, tab);
    if (item == nullptr) return;
    engine::ui::RectTransform& rect = engine::ui::ensureRect(item->gameObject());
    // This comes before the tier check below: a tier 0 promotion node draws no line but still
    // needs its position.
    if (tab == MasteryTab::promotion) rect.setAnchoredPosition(position);
    if (item->Group() == 0 || !item->dbMastery || !item->dbMastery->condition) return;
    engine::GameObject* lineHolder =
        (tab == MasteryTab::promotion ? masteryPromotionLineHolder : masteryCommonLineHolder).get();
    const auto prefab = ResourceStore::LoadTemplate(lineConsition_Pref);
    if (lineHolder == nullptr || !prefab) return;
    item->listLineCondition.clear();
    // Each entry is the index of a node in the same tree. An index outside the tree is logged and
    // skipped, and the other lines are still drawn.
    for (int32_t required : item->dbMastery->condition->require) {
        MasteryItem* target = GetMasteryItem(required, tab);
        if (target == nullptr) {
            SimpleLog::LogWarning("UILoadoutMastery: node", item->dbMastery->mastery_id.value_or(""),
                                  "requires node", required, "which its tree does not have; no line drawn");
            continue;
        }
        engine::GameObject* object = prefab->instantiate(&lineHolder->transform());
        MasteryLineCondition* line = object->getComponent<MasteryLineCondition>();
        // The line holds the record of the required node, not of the node it leads to; it is set
        // before UpdateLineActive so that the line's state can be taken from it.
        line->dbMastery_condition = target->dbMastery;
        // Uses the places both nodes have at this moment. A promotion node is placed by its own
        // delayed call, so the nodes it requires should come earlier in the list; otherwise the
        // line would end where the target stood before.
        line->SetLine(rect.anchoredPosition(),
                      engine::ui::ensureRect(target->gameObject()).anchoredPosition());
        line->UpdateLineActive();
        // Keyed by the required index: if node 5 requires node 2, node 5 holds the line under 2,
        // and UpdateItem(2) finds it there.
        item->listLineCondition.set(required, engine::Handle<MasteryLineCondition>(line));
    }
}

// ShownRows and ShownItems follow currentTab, so currentTab must be changed before anything that
// reads them.
const RecordList<DBMastery>& UILoadoutMastery::ShownRows() const {
    return currentTab == MasteryTab::promotion ? listDBMasteryPromotion : listDBMasteryCommon;
}

const std::vector<engine::Handle<MasteryItem>>& UILoadoutMastery::ShownItems() const {
    return currentTab == MasteryTab::promotion ? listMasteryPromotionItem : listMasteryCommonItem;
}

void UILoadoutMastery::showPointIcons(const std::string& sprite) {
    if (engine::ui::Image* image = imgPoint.get()) image->setSprite(sprite);
    if (engine::ui::Image* image = imgPointPrice.get()) image->setSprite(sprite);
}

void UILoadoutMastery::ShowTabCommon() {
    // Set first, because ShowMastery and the UpdateUI it calls pick their rows and points by it.
    // The selection goes back to node 0, since an index of one tree means nothing in the other.
    currentTab = MasteryTab::common;
    if (MasteryMainPanel* panel = mainPanel.get()) panel->ShowTabCommon();
    ShowMastery(0);
    showPointIcons(imgCommonPoint);
}

void UILoadoutMastery::ShowTabPromotion() {
    currentTab = MasteryTab::promotion;
    if (MasteryMainPanel* panel = mainPanel.get()) panel->ShowTabPromotion();
    ShowMastery(0);
    showPointIcons(imgPromotionPoint);
}

// Selects a node and refreshes the detail area. An index outside the rows, such as 0 in an empty
// tree, is still stored, but the large node is hidden and UpdateUI treats it as no selection.
void UILoadoutMastery::ShowMastery(int32_t index) {
    selected_index = index;
    const RecordList<DBMastery>& rows = ShownRows();
    MasteryItem* shown = selectedMastery.get();
    const bool hasRow = index >= 0 && static_cast<size_t>(index) < rows.size();
    if (shown != nullptr) {
        shown->gameObject().setActive(hasRow);
        if (hasRow) shown->SetMastery(rows[static_cast<size_t>(index)]);
    }
    UpdateUI();
}

// Recomputes the detail area from the stored progress and keeps the result in levelup_status.
// OnClickEnhance acts on that stored status without asking again, so this has to run after any
// change of level, points or selection.
void UILoadoutMastery::UpdateUI() {
    const RecordList<DBMastery>& rows = ShownRows();
    const bool hasRow = selected_index >= 0 && static_cast<size_t>(selected_index) < rows.size();
    const std::shared_ptr<DBMastery> row = hasRow ? rows[static_cast<size_t>(selected_index)] : nullptr;
    levelup_status =
        row && row->mastery_id ? MasteryUtils::GetLevelUpStatus(*row->mastery_id) : MasteryLevelUpStatus{};
    // The key is built from the row's boost: "atk" would give "mastery_atk_desc". The one format
    // serves both the current and the next value.
    const std::string format =
        row ? shortText("mastery_" + row->boost.value_or("") + "_desc") : std::string();
    PopupBuilder::SetText(txtDetailOld, row ? fillFormat(format, percent(levelup_status.current_value)) : "");
    engine::ui::Button* enhance = btnEnhance.get();
    if (engine::ui::Image* face = imgBtnReset.get()) face->gameObject().setActive(true);
    if (enhance != nullptr) {
        // The button and its notice are switched off first and come back further down just for an
        // unlocked node below its top level, so nothing of the previous selection remains.
        enhance->gameObject().setActive(false);
        MyUtils::ShowNoticeOnObject(&enhance->gameObject(), false, NoticeType::Notice);
    }
    // The reset is free; its picture tells whether the rubies of its shown price are held.
    const auto gameData = DBHelper::GetGameData();
    // Without game data the balance counts as 0. The flag below is also true while the selected
    // node is below level 1, whatever the balance.
    const double ruby = gameData ? gameData->ruby : 0.0;
    if (engine::ui::Image* face = imgBtnReset.get())
        face->setSprite(
            GameUtils::LoadButtonPurple(ruby >= mastery_reset_price || levelup_status.current_level < 1)
                .value_or(std::string()));
    const DBUserProperty* data = DBHelper::GetProgress();
    PopupBuilder::SetText(txtPoint,
                          std::to_string(data != nullptr ? data->GetMasteryPoint(TreeText(currentTab)) : 0));
    // False without a row too. A locked node below its top level therefore still shows its next
    // value, though it gets no enhance button.
    const bool belowMax = row && levelup_status.current_level < levelup_status.max_level;
    if (row && levelup_status.error_code != ErrorCode::MASTERY_LOCKED && belowMax && enhance != nullptr) {
        enhance->gameObject().setActive(true);
        PopupBuilder::SetText(txtEnhancePrice, std::to_string(row->cost));
        if (engine::ui::Image* face = imgBtnEnhance.get())
            face->setSprite(GameUtils::LoadButtonGreen(levelup_status.can_levelup).value_or(std::string()));
        MyUtils::ShowNoticeOnObject(&enhance->gameObject(), levelup_status.can_levelup, NoticeType::Notice);
    }
    showObject(detailNew, belowMax);
    // At the top level the old text is left in place, which does no harm because its parent has
    // just been hidden.
    if (belowMax) PopupBuilder::SetText(txtDetailNew, fillFormat(format, percent(levelup_status.next_value)));
    CheckNoti();
}

// Checks both trees whichever is shown, as each has its own points; the dot on the other tab tells
// the player that something can be raised there.
void UILoadoutMastery::CheckNoti() {
    MyUtils::ShowNoticeOnObject(tabCommon.get(), MasteryUtils::IsMasteryUpgradeAble(MasteryType::Common),
                                NoticeType::Notice);
    MyUtils::ShowNoticeOnObject(
        tabPromotion.get(), MasteryUtils::IsMasteryUpgradeAble(MasteryType::Promotion), NoticeType::Notice);
}

MasteryItem* UILoadoutMastery::GetMasteryItem(int32_t index, MasteryTab tab) const {
    const auto& items = tab == MasteryTab::promotion ? listMasteryPromotionItem : listMasteryCommonItem;
    // Null means either an index outside the tree or an item that no longer lives; callers have to
    // check the result.
    if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
    return items[static_cast<size_t>(index)].get();
}

std::vector<MasteryItem*> UILoadoutMastery::GetListMasteryItemByGroup(int32_t group, MasteryTab tab) const {
    std::vector<MasteryItem*> found;
    for (const auto& handle : tab == MasteryTab::promotion ? listMasteryPromotionItem : listMasteryCommonItem)
        if (MasteryItem* item = handle.get(); item != nullptr && item->Group() == group)
            found.push_back(item);
    return found;
}

void UILoadoutMastery::OnClickTabCommon() {
    // A click on the tab already shown is ignored; running it would throw the selection back to
    // node 0.
    if (currentTab != MasteryTab::common) ShowTabCommon();
}

void UILoadoutMastery::OnClickTabPromotion() {
    if (currentTab != MasteryTab::promotion) ShowTabPromotion();
}

void UILoadoutMastery::OnClickItem(int32_t index) {
    // Skips the node already selected. UpdateItem calls ShowMastery itself, because after a
    // level-up the same index does need a refresh.
    if (index != selected_index) ShowMastery(index);
}

void UILoadoutMastery::OnClickEnhance() {
    DBUserProperty* data = DBHelper::GetProgress();
    if (levelup_status.can_levelup && data != nullptr) {
        const std::string tree = TreeText(currentTab);
        // Level and points are both written before the one save. The widgets are refreshed after
        // it, as they read the stored values, and UpdateItem also renews levelup_status, so a
        // second click is judged by the new level and balance.
        data->SetMasteryLevel(levelup_status.namecode, levelup_status.current_level + 1);
        // The balance is held at 0 or above: 5 points less a need of 2 leaves 3, while 1 less 2
        // would give 0.
        data->SetMasteryPoint(std::max(0, data->GetMasteryPoint(tree) - levelup_status.require_point), tree);
        DBHelper::SaveGameData(DBHelper::GetGameData(), false);
        UpdateItem(selected_index);
        afterChange();
        return;
    }
    const char* message = nullptr;
    // Reached when the level-up is refused or there is no progress data. Codes without a message
    // here end silently.
    switch (levelup_status.error_code) {
        case ErrorCode::MASTERY_LOCKED:
            message = "Locked";
            break;
        case ErrorCode::MASTERY_MAX_LEVEL:
            message = "Max level";
            break;
        case ErrorCode::MASTERY_LEVELUP_NOT_ENOUGH_POINT:
            message = "Not enough point";
            break;
        default:
            return;
    }
    if (Toast* toast = Toast::getInstance()) toast->showToast(message, kToastSeconds, ToastType::Info);
}

void UILoadoutMastery::OnClickReset() {
    ResetMasteryPoint();
}

void UILoadoutMastery::OnClickOpenMasteryGuide() {
    if (PopupMasteryInformation* popup = PopupMasteryInformation::getInstance()) popup->Show();
}

// Refreshes a node after its level changed, then the nodes that depend on it, and finally the
// detail area through ShowMastery.
void UILoadoutMastery::UpdateItem(int32_t index) {
    if (MasteryItem* item = GetMasteryItem(index, currentTab)) {
        item->UpdateUI(false);
        // The tier above is looked at once the node is within one level of its maximum: with a
        // maximum of 5, at level 4 or 5, but not at 3.
        if (item->level + 1 >= item->MaxLevel())
            for (MasteryItem* next : GetListMasteryItemByGroup(item->Group() + 1, currentTab)) {
                MasteryLineCondition* line = nullptr;
                // Just the nodes holding a line to this one are refreshed; another node of that
                // tier has nothing under this index and is skipped.
                if (const auto* held = next->listLineCondition.get(index)) line = held->get();
                if (line == nullptr) continue;
                next->UpdateUI(false);
                line->UpdateLineActive();
            }
    }
    ShowMastery(index);
}

// Resets the shown tree and leaves the other as it is. Without progress data nothing happens.
void UILoadoutMastery::ResetMasteryPoint() {
    DBUserProperty* data = DBHelper::GetProgress();
    if (data == nullptr) return;
    const std::string tree = TreeText(currentTab);
    // The refund counts the stored levels, which the widgets show once refreshed.
    int32_t refund = 0;
    // Adds level times cost for each row: levels 3 and 1 at costs 1 and 2 give 3 + 2 = 5, so a
    // balance of 2 becomes 7. This matches what was spent as long as every level of a node costs
    // the same. Rows without an id add nothing.
    for (const auto& row : ShownRows())
        if (row && row->mastery_id) refund += data->GetMasteryLevel(*row->mastery_id) * row->cost;
    data->ResetMasteryPoint(data->GetMasteryPoint(tree) + refund, tree);
    DBHelper::SaveGameData(DBHelper::GetGameData(), false);
    // The widgets follow once the data is written and saved. ShowMastery(0) then renews the detail
    // area and levelup_status for the first node.
    UpdateAllItem();
    ShowMastery(0);
    afterChange();
}

// Covers the shown tree, the one a reset changes. Each node is refreshed along with the lines it
// holds to the nodes it requires.
void UILoadoutMastery::UpdateAllItem() {
    for (const auto& handle : ShownItems()) {
        MasteryItem* item = handle.get();
        if (item == nullptr) continue;
        item->UpdateUI(true);
        for (const auto& [required, line] : item->listLineCondition)
            if (MasteryLineCondition* live = line.get()) live->UpdateLineActive();
    }
}

// Carries a change beyond this tab, so it runs after the data is saved. A running battle, if there
// is one, updates the hero's mastery stats, and the home screen's notice check is called if one is
// registered.
void UILoadoutMastery::afterChange() {
    if (GameDataManager* run = GameDataManager::GetRunning()) run->m_HeroMainStat.UpdateMasteryStat(true);
    ScreenCalls::HomeChecksNotices.callIfAny();
}
