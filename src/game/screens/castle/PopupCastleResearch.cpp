// The research popup.
#include "game/screens/castle/PopupCastleResearch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Log.h"
#include "engine/render/Color.h"
#include "engine/text/NumberFormat.h"
#include "engine/ui/Button.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBuilder.h"
#include "game/core/EnumNames.h"
#include "game/core/LanguageCategory.h"
#include "game/core/MyUtilsLayout.h"
#include "game/core/MyUtilsTime.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBUserProperty.h"
#include "game/database/records/ItemRewardData.h"
#include "game/player/GameUtils.h"
#include "game/resources/LanguageUtils.h"
#include "game/rules/OfflineLogic.h"
#include "game/scene/ScreenOpens.h"
#include "game/screens/castle/CastleScreenText.h"
#include "game/screens/castle/UICastle.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupOrder.h"
#include "game/ui/Toast.h"

namespace {

using engine::Color;
using engine::ui::ElementOptions;

constexpr const char* kSoulIcon = "Images/UI/research_material";
constexpr const char* kRubyIcon = "Images/UI/icon_ruby";
constexpr const char* kLockIcon = "Images/UI/World/icon_lock";
// Offsets are measured from the middle of the body panel. A 46-high node in a 54 tier step leaves
// 8 between rows, so changing either size means checking the other. Across, two neighbours are 150
// apart from centre to centre, and the room between them also has to hold the level label that
// sits beside each node.
constexpr float kTreeTop = 418.0f;
constexpr float kTierStep = 54.0f;
constexpr float kNodeStep = 150.0f;
constexpr float kNodeSize = 46.0f;

// Reads the progress record anew on each call, so a price check sees what is held now. Without a
// record the answer is 0, which makes any price above zero unaffordable.
int64_t soulsHeld() {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data != nullptr ? data->research_material : 0;
}

double rubiesHeld() {
    const auto gameData = DBHelper::GetGameData();
    return gameData ? gameData->ruby : 0;
}

// Hands back a clone, so the caller holds a snapshot that does not follow later changes to the
// stored research. Code that starts, skips or completes a research has to call this again, which
// UpdateUI does through UpdateUIResearchDetail. Null means that nothing is running.
std::shared_ptr<ResearchingPerk> runningResearch() {
    const DBUserProperty* data = DBHelper::GetProgress();
    return data != nullptr && data->researching_perk ? data->researching_perk->Clone() : nullptr;
}

void toast(const std::string& text) {
    if (Toast* shown = Toast::getInstance())
        shown->showToast(text, PopupCastleResearch::kToastSeconds, ToastType::Info);
}

using engine::ui::setShown;

// Swaps the face sprite only. A button that is not green can still be tapped, so the click
// handlers repeat the checks on price and state themselves.
void setGreen(const engine::Handle<engine::ui::Image>& button, bool green) {
    if (engine::ui::Image* face = button.get())
        face->setSprite(GameUtils::LoadButtonGreen(green).value_or(""));
}

void rebuild(const engine::Handle<engine::GameObject>& group) {
    if (engine::GameObject* live = group.get())
        MyUtils::ForceRebuildLayoutImmediate(engine::ui::ensureRect(*live));
}

engine::ui::Text* whiteLabel(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             engine::Vec2 size, float fontSize) {
    engine::ui::Text* text = PopupBuilder::Label(name, parent, position, size, fontSize);
    text->setColor(Color::white());
    // Labels and icons lie on top of buttons, so they must not take the tap meant for the button
    // beneath them.
    text->setRaycastTarget(false);
    return text;
}

engine::ui::Image* smallIcon(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                             float size, const char* sprite) {
    engine::ui::Image* image = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {size, size}), sprite);
    image->setPreserveAspect(true);
    image->setRaycastTarget(false);
    return image;
}

engine::GameObject* group(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                          engine::Vec2 size) {
    return engine::ui::createElement(name, parent, ElementOptions::at({0.5f, 0.5f}, position, size));
}

// A green action button with a caption above and a price (icon and amount) below.
engine::ui::Button* priceButton(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                                const std::string& caption, const char* priceIcon,
                                engine::Handle<engine::ui::Text>& price) {
    // The button is returned for wiring its click, and the amount label goes out through `price`,
    // so the popup can rewrite the number later without searching the children.
    engine::ui::Button* button =
        engine::ui::createButton(name, parent, ElementOptions::at({0.5f, 0.5f}, position, {220.0f, 86.0f}));
    if (auto* face = button->gameObject().getComponent<engine::ui::Image>()) {
        face->setSprite("Images/UI/btn_green");
        face->setType(engine::ui::Image::Type::Sliced);
    }
    whiteLabel("Text", &button->gameObject(), {0.0f, 18.0f}, {210.0f, 36.0f}, 28.0f)->setText(caption);
    smallIcon("imgPriceIcon", &button->gameObject(), {-44.0f, -20.0f}, 30.0f, priceIcon);
    engine::ui::Text* amount =
        whiteLabel("txtPrice", &button->gameObject(), {16.0f, -20.0f}, {110.0f, 32.0f}, 26.0f);
    price = amount;
    return button;
}

std::string researchText(const std::string& key) {
    return LanguageUtils::GetLocalizeShort(key, LanguageCategory::Research);
}

// A line from `from` to `to` (the parent's coordinates), drawn behind the nodes.
engine::ui::Image* conditionLine(engine::GameObject* parent, engine::Vec2 from, engine::Vec2 to) {
    // The image is a thin bar centred on the midpoint, as long as the distance and turned to
    // match. From (0, 364) to (150, 310), dx is 150 and dy is -54, so the bar sits at (75, 337),
    // is about 159.4 long and is turned by about -19.8 degrees.
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    engine::ui::Image* line = engine::ui::createImage(
        "ConditionLine", parent,
        ElementOptions::at({0.5f, 0.5f}, {(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f},
                           {std::sqrt(dx * dx + dy * dy), 4.0f}),
        PopupBuilder::kBoxSprite);
    // atan2 gives radians while the rotation is set in degrees, hence the factor 180 / pi.
    line->gameObject().transform().setLocalRotationZ(std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>);
    line->setColor(Color::black());
    line->setRaycastTarget(false);
    return line;
}

// The nodes tier by tier from the top, each tier centred, with the lines from the nodes each one requires.
void buildTree(PopupCastleResearch* popup, engine::GameObject* body) {
    // The line group is created before the node holder, so it comes first among the body's
    // children. Swapping the two would put the lines over the nodes.
    engine::GameObject* lines = group("ConditionLines", body, {0.0f, 0.0f}, {600.0f, 720.0f});
    engine::GameObject* holder = group("listResearchHolder", body, {0.0f, 0.0f}, {600.0f, 720.0f});
    const ResearchMap map = CastleResearchUtils::GetResearchMap();
    const ResearchRows tiers = CastleResearchUtils::GetListResearchRow(map);
    std::vector<std::pair<ResearchType, engine::Vec2>> placed;
    for (const auto& [tier, nodes] : tiers) {
        // Tiers count from 1: tier 1 lies at 418 and tier 3 at 418 - 2 * 54 = 310.
        const float y = kTreeTop - static_cast<float>(tier - 1) * kTierStep;
        const float count = static_cast<float>(nodes.size());
        // Centres the row on x = 0 whatever its length. Three nodes land at -150, 0 and 150, two
        // nodes at -75 and 75.
        for (size_t i = 0; i < nodes.size(); ++i)
            placed.emplace_back(nodes[i],
                                engine::Vec2{(static_cast<float>(i) - (count - 1.0f) / 2.0f) * kNodeStep, y});
    }
    const auto positionOf = [&placed](ResearchType type) {
        for (const auto& [node, position] : placed)
            if (node == type) return position;
        return engine::Vec2{};
    };
    // The widgets are appended in tier order, left to right, and that order is a contract:
    // InitResearchItems later binds nodes to them by position in the list and not by name.
    for (const auto& [type, position] : placed) {
        ResearchItem* item =
            ResearchItem::Create("ResearchItem_" + EnumToString(type), holder, position, kNodeSize, true);
        const ResearchNodePlace* place = map.get(type);
        // A tier with no row above it finds nothing here, so its nodes get no lines.
        const std::vector<ResearchType>* previous = place != nullptr ? tiers.get(place->tier - 1) : nullptr;
        if (previous != nullptr)
            for (const int32_t link : place->links)
                if (link >= 0 && static_cast<size_t>(link) < previous->size())
                    item->listConditionLine.emplace_back(
                        conditionLine(lines, positionOf((*previous)[static_cast<size_t>(link)]), position));
        popup->listResearchItem.emplace_back(item);
    }
}

void buildDetail(PopupCastleResearch* popup, engine::GameObject* body) {
    engine::ui::Image* box =
        PopupBuilder::Box("detailBox", body, {590.0f, 330.0f}, Color::fromRgba8(40, 44, 72));
    engine::ui::ensureRect(box->gameObject()).setAnchoredPosition({0.0f, -386.0f});
    engine::GameObject* panel = &box->gameObject();
    popup->detailPanel = panel;

    // This widget gets no onClickItem, so a tap on the large icon does nothing. It is kept out of
    // listResearchItem, so index lookups and the refresh loops pass it by, and
    // UpdateUIResearchDetail has to redraw it.
    popup->selectedResearchItem =
        ResearchItem::Create("selectedResearchItem", panel, {-215.0f, 92.0f}, 90.0f);
    popup->imgBtnLocked = smallIcon("imgBtnLocked", panel, {-172.0f, 132.0f}, 34.0f, kLockIcon);

    engine::GameObject* name = group("researchNameGroup", panel, {60.0f, 128.0f}, {420.0f, 44.0f});
    popup->researchNameGroup = name;
    popup->txtResearchName = whiteLabel("txtResearchName", name, {}, {420.0f, 44.0f}, 32.0f);
    popup->txtResearchName->setColor(Color::fromRgba8(255, 214, 64));

    popup->txtDetailOld = whiteLabel("txtDetailOld", panel, {60.0f, 90.0f}, {420.0f, 34.0f}, 26.0f);
    engine::GameObject* next = group("panelDetailNew", panel, {60.0f, 58.0f}, {420.0f, 34.0f});
    popup->panelDetailNew = next;
    popup->txtDetailNew = whiteLabel("txtDetailNew", next, {}, {420.0f, 34.0f}, 26.0f);
    popup->txtDetailNew->setColor(Color::fromRgba8(120, 230, 120));
    engine::GameObject* time = group("researchTime", panel, {60.0f, 26.0f}, {420.0f, 32.0f});
    popup->researchTime = time;
    popup->txtResearchTime = whiteLabel("txtResearchTime", time, {}, {420.0f, 32.0f}, 24.0f);

    engine::GameObject* running = group("researchingPanel", panel, {0.0f, -28.0f}, {560.0f, 70.0f});
    popup->researchingPanel = running;
    popup->txtResearching = whiteLabel("txtResearching", running, {0.0f, 16.0f}, {560.0f, 34.0f}, 26.0f);
    popup->txtResearching->setColor(Color::fromRgba8(120, 200, 255));
    popup->txtCurrentResearchTime =
        whiteLabel("txtCurrentResearchTime", running, {0.0f, -18.0f}, {560.0f, 32.0f}, 26.0f);

    // The enhance button, the skip button and the max plate share the same spot at (0, -112).
    // UpdateUIResearchDetail must leave at most one of them shown.
    engine::ui::Button* enhance = priceButton("btnEnhance", panel, {0.0f, -112.0f}, researchText("research"),
                                              kSoulIcon, popup->txtPrice);
    PopupBuilder::OnClick(enhance, popup, &PopupCastleResearch::OnClickEnhance);
    popup->imgBtnEnhance = enhance->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Button* skip = priceButton("btnSkipResearch", panel, {0.0f, -112.0f}, researchText("skip"),
                                           kRubyIcon, popup->txtSkipPrice);
    PopupBuilder::OnClick(skip, popup, &PopupCastleResearch::OnClickSkipResearch);
    popup->imgBtnSkipResearch = skip->gameObject().getComponent<engine::ui::Image>();
    engine::ui::Image* max = engine::ui::createImage(
        "btnMax", panel, ElementOptions::at({0.5f, 0.5f}, {0.0f, -112.0f}, {220.0f, 86.0f}),
        "Images/UI/btn_gray");
    max->setType(engine::ui::Image::Type::Sliced);
    whiteLabel("Text", &max->gameObject(), {}, {210.0f, 60.0f}, 34.0f)->setText(researchText("research_max"));
    popup->btnMax = &max->gameObject();
}

}  // namespace

engine::GameObject* PopupCastleResearch::BuildTemplate() {
    engine::GameObject* root = PopupBuilder::Root("PopupCastleResearch", PopupOrder::Noti);
    auto* popup = root->addComponent<PopupCastleResearch>();
    PopupBuilder::Dimmer(root);
    engine::GameObject* body = &PopupBuilder::Panel("Popup", root, {620.0f, 1120.0f})->gameObject();
    whiteLabel("txtTitle", body, {0.0f, 524.0f}, {440.0f, 56.0f}, 38.0f)
        ->setText(researchText("research_title"));
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {272.0f, 524.0f}, {56, 56});
    PopupBuilder::OnClick(close, popup, &PopupCastleResearch::Hide);

    smallIcon("imgResearchMaterial", body, {-50.0f, 468.0f}, 40.0f, kSoulIcon);
    popup->txtResearchMaterial =
        whiteLabel("txtResearchMaterial", body, {50.0f, 468.0f}, {160.0f, 40.0f}, 30.0f);
    popup->txtResearchMaterial->setAlignment(engine::ui::Alignment::MiddleLeft);

    buildTree(popup, body);
    buildDetail(popup, body);
    // The template is handed over inactive. The nodes have no research data yet; InitPopup
    // supplies it on the first Show.
    root->setActive(false);
    return root;
}

// Only the first Show binds nodes to widgets and selects one. Later ones keep the binding and the
// selection, and just redraw from the stored data.
void PopupCastleResearch::Show() {
    SingletonPopup::Show();
    if (first_load) {
        InitPopup();
        first_load = false;
    } else {
        UpdateUI();
    }
}

void PopupCastleResearch::Hide() {
    // The hub exists only while its screen does, so the pointer is checked first.
    if (UICastle* hub = UICastle::Live()) hub->UpdateUI();
    SingletonPopup::Hide();
}

// Updates the time at once, because the repeating call first fires a full second later and the
// label would show an old time until then. The callback holds a handle and not `this`, so a tick
// after the popup is destroyed does nothing.
void PopupCastleResearch::onEnable() {
    UpdateResearchingTime();
    const engine::Handle<PopupCastleResearch> self(this);
    callRepeating(
        kTimerSeconds, kTimerSeconds, engine::TimeKind::Game,
        [self] {
            if (PopupCastleResearch* live = self.get()) live->UpdateResearchingTime();
        },
        "research_time");
}

void PopupCastleResearch::onDisable() {
    // The name must match the one given to callRepeating in onEnable. Otherwise the old timer
    // would keep ticking and each new enable would add another.
    cancelDelayed("research_time");
    SingletonPopup::onDisable();
}

// The order matters. The rows must be loaded before widgets can be bound, and only bound widgets
// can be asked for their unlock. The selection comes last because it copies level and unlock from
// the chosen widget and then draws everything; selected_index starts at -1, so choosing 0 is not
// taken for a repeat.
void PopupCastleResearch::InitPopup() {
    dbResearch = DBHelper::GetListDBResearch();
    InitResearchItems();
    InitResearchMap();
    UpdateAllResearchUnlock();
    OnSelectResearch(0);
}

// Walks the research table and gives each run of equal types one widget. With rows
// ImprovedCooking, ImprovedCooking, B, B, widget 0 is bound at row 0 and widget 1 at row 2. The
// rows of a type must stay together, and the types must follow the tier order in which buildTree
// made the widgets, or a node would appear at another node's place in the tree.
void PopupCastleResearch::InitResearchItems() {
    const engine::Handle<PopupCastleResearch> self(this);
    std::string current = kFirstNode;
    size_t next = 0;
    for (size_t row = 0; row < dbResearch.size(); ++row) {
        // The first widget takes the first node; each later change of type takes the next one.
        if (row > 0) {
            // A null row reads as an empty type, so it ends the current run like any other change
            // of type.
            const std::string type = dbResearch[row] ? dbResearch[row]->type.value_or("") : std::string();
            if (type == current) continue;
            // Remembered before the name is checked, so a run of rows with an unknown type warns
            // once and not on every row.
            current = type;
        }
        const std::string& type = current;
        const std::optional<ResearchType> node = EnumFromName<ResearchType>(type);
        if (!node) {
            engine::log::warn("PopupCastleResearch: research row {} names no research node \"{}\"; skipped",
                              row, type);
            // Skipping here uses up no widget; the next known type takes the one this type would
            // have had.
            continue;
        }
        if (next >= listResearchItem.size()) {
            engine::log::warn("PopupCastleResearch: no node widget left for \"{}\"; skipped", type);
            continue;
        }
        ResearchItem* item = listResearchItem[next++].get();
        if (item == nullptr) continue;
        item->SetResearch(*node);
        // The widget keeps this callback, so it holds a handle to the popup and checks it on each
        // tap.
        item->onClickItem = [self](ResearchItem* tapped) {
            if (PopupCastleResearch* live = self.get()) live->OnClickItem(tapped);
        };
    }
}

// UpdateResearchItem needs both tables: the map gives a node's tier, the rows give the nodes of
// the tier below.
void PopupCastleResearch::InitResearchMap() {
    research_map = CastleResearchUtils::GetResearchMap();
    list_research_row = CastleResearchUtils::GetListResearchRow(research_map);
}

void PopupCastleResearch::UpdateAllResearchUnlock() {
    for (const auto& handle : listResearchItem)
        if (ResearchItem* item = handle.get(); item != nullptr && !item->dbResearch.empty())
            item->SetUnlock(CastleResearchUtils::IsResearchUnlock(item->researchType));
}

// Redraws the souls held, the detail panel and every bound node. The detail panel goes first and
// uses the level already kept in the selected widget, so code that has just raised a level
// refreshes that widget before calling this.
void PopupCastleResearch::UpdateUI() {
    PopupBuilder::SetText(txtResearchMaterial, std::to_string(soulsHeld()));
    UpdateUIResearchDetail();
    for (const auto& handle : listResearchItem)
        if (ResearchItem* item = handle.get(); item != nullptr && !item->dbResearch.empty())
            item->UpdateResearch();
}

ResearchItem* PopupCastleResearch::SelectedItem() const {
    if (selected_index < 0 || static_cast<size_t>(selected_index) >= listResearchItem.size()) return nullptr;
    return listResearchItem[static_cast<size_t>(selected_index)].get();
}

ResearchItem* PopupCastleResearch::ItemOf(const std::string& type) const {
    for (const auto& handle : listResearchItem)
        if (ResearchItem* item = handle.get();
            item != nullptr && !item->dbResearch.empty() && item->TypeName() == type)
            return item;
    return nullptr;
}

// Compares widget pointers. Gives -1 for a widget outside the tree, which OnClickItem then
// ignores.
int32_t PopupCastleResearch::indexOf(const ResearchItem* item) const {
    for (size_t i = 0; i < listResearchItem.size(); ++i)
        if (listResearchItem[i].get() == item) return static_cast<int32_t>(i);
    return -1;
}

void PopupCastleResearch::OnSelectResearch(int32_t index) {
    if (listResearchItem.empty()) return;
    // With 24 widgets, 30 becomes 23 and -5 becomes 0. The empty list is ruled out first, because
    // the upper bound would be -1 and std::clamp requires the low bound not to exceed the high
    // one.
    index = std::clamp(index, 0, static_cast<int32_t>(listResearchItem.size()) - 1);
    if (index == selected_index) return;
    ResearchItem* chosen = listResearchItem[static_cast<size_t>(index)].get();
    // Checked before anything is changed, so a destroyed widget leaves the old selection whole.
    if (chosen == nullptr) return;
    if (ResearchItem* detail = selectedResearchItem.get())
        detail->SetResearch(chosen->researchType, chosen->current_level, chosen->IS_UNLOCK);
    // SelectedItem reads selected_index, so the old highlight has to be cleared before the index
    // moves on.
    if (ResearchItem* old = SelectedItem()) old->SetSelected(false);
    selected_index = index;
    chosen->SetSelected(true);
    UpdateUI();
}

void PopupCastleResearch::OnClickItem(ResearchItem* item) {
    const int32_t index = indexOf(item);
    if (index >= 0) OnSelectResearch(index);
}

// Draws one of three states for the selected node: below its last level and running, below its
// last level and not running, or at its last level. It also refreshes currentResearching and
// enhance_price, which the timer and OnClickEnhance read later, so both depend on this having run.
void PopupCastleResearch::UpdateUIResearchDetail() {
    ResearchItem* w = SelectedItem();
    if (w == nullptr || w->dbResearch.empty()) return;
    if (ResearchItem* detail = selectedResearchItem.get()) {
        // The large icon is never greyed. A locked node is marked here by the lock icon instead,
        // which follows the tree widget's own IS_UNLOCK.
        detail->IS_UNLOCK = true;
        detail->UpdateResearch();
    }
    // Everything optional is hidden first, so each branch below only turns on what it needs and
    // nothing stays over from the node shown before.
    setShown(researchingPanel, false);
    setShown(imgBtnEnhance, false);
    setShown(imgBtnSkipResearch, false);
    setShown(imgBtnLocked, false);
    setShown(btnMax, false);
    setShown(researchTime, false);
    currentResearching = runningResearch();

    const std::string name = w->TypeName();
    const std::string shortName = LanguageUtils::GetLocalizeShort(name, LanguageCategory::Research);
    PopupBuilder::SetText(txtResearchName, shortName);
    const DBResearch& first = *w->dbResearch.front();
    std::string format = LanguageUtils::GetLocalizeString(
        fmt::format("research_{}_desc", first.boost.value_or("")), "Value +{0}", LanguageCategory::Research);
    // Percent boosts are stored as fractions. A value of 0.05 is shown as 5.0 and the format gains
    // a % sign, so the fallback text reads "Value +5.0%". Other values are shown without decimals.
    const bool percent = first.value_type == "percent";
    if (percent) format += "%";
    const auto shown = [&](float value) {
        return percent ? engine::formatFixed(static_cast<double>(value) * 100, 1)
                       : engine::formatFixed(static_cast<double>(value), 0);
    };
    const int32_t L = w->current_level;
    const int32_t n = w->RowCount();
    PopupBuilder::SetText(txtDetailOld, CastleScreenText::FillSlot(format, shown(w->GetResearchValue(L))));

    // L is the level reached. The bonus is previewed for L + 1, while time and price are looked up
    // with L, the level the step starts from.
    if (L < n) {
        PopupBuilder::SetText(txtDetailNew,
                              CastleScreenText::FillSlot(format, shown(w->GetResearchValue(L + 1))));
        setShown(panelDetailNew, true);
        setShown(researchTime, true);
        PopupBuilder::SetText(txtResearchTime,
                              MyUtils::FormatTimeSecondsSimple(static_cast<int>(w->GetResearchTime(L))));
        if (currentResearching && currentResearching->type == name) {
            const double remaining = currentResearching->GetTimeRemain(nullptr);
            // The time may have run out while the popup was closed or another node was selected,
            // so completion is checked here as well as in the timer.
            if (remaining <= 0) {
                DoCompleteCurrentResearch();
                // DoCompleteCurrentResearch has already redrawn the whole popup through UpdateUI.
                // Going on would draw over it with the old L and the old remaining time.
                return;
            }
            setShown(researchingPanel, true);
            setShown(imgBtnSkipResearch, true);
            PopupBuilder::SetText(txtResearching, researchText("Researching") + " " + shortName);
            PopupBuilder::SetText(txtCurrentResearchTime,
                                  MyUtils::FormatTimeSecondsSimple(static_cast<int>(remaining)));
            const int32_t price = CastleResearchUtils::GetSkipResearchPrice(remaining);
            PopupBuilder::SetText(txtSkipPrice, std::to_string(price));
            setGreen(imgBtnSkipResearch, rubiesHeld() >= price);
        } else {
            setShown(imgBtnLocked, !w->IS_UNLOCK);
            enhance_price = w->GetResearchPrice(L);
            PopupBuilder::SetText(txtPrice, std::to_string(enhance_price));
            // The button is shown even when the research cannot start, because OnClickEnhance
            // explains why by a toast. Green needs all three: enough souls, a node that can be
            // researched and no research running anywhere in the tree.
            setShown(imgBtnEnhance, true);
            setGreen(imgBtnEnhance, soulsHeld() >= enhance_price && w->CanResearch() && !currentResearching);
        }
    } else {
        PopupBuilder::SetText(txtDetailNew, "");
        setShown(panelDetailNew, false);
        setShown(btnMax, true);
    }
    // The layouts are rebuilt a moment later, after the new texts are set. Only the two handles
    // are captured, so the call does no harm if the popup is gone by then.
    const engine::Handle<engine::GameObject> panel = detailPanel;
    const engine::Handle<engine::GameObject> nameGroup = researchNameGroup;
    callDelayed(kRelayoutDelay, engine::TimeKind::Game, [panel, nameGroup] {
        rebuild(panel);
        rebuild(nameGroup);
    });
}

// The checks run in a fixed order: a running research blocks everything, then comes the price,
// then the start, and last the hint for a locked node. The price is compared only when the node
// could be researched, so a locked node gives the prerequisite message and not the one about
// material.
void PopupCastleResearch::OnClickEnhance() {
    ResearchItem* w = SelectedItem();
    if (w == nullptr || w->dbResearch.empty()) return;
    if (const auto running = runningResearch()) {
        toast("Researching " + running->type.value_or(""));
        return;
    }
    // enhance_price is the amount last drawn on the button, set by UpdateUIResearchDetail for the
    // selected node.
    if (w->CanResearch() && soulsHeld() < enhance_price) {
        toast("Not enough material");
        const engine::Handle<PopupCastleResearch> self(this);
        // Both callbacks may run long after this click, so each looks the popup up through its
        // handle. One closes this popup, the other redraws it with the amounts held by then.
        ScreenOpens::PopupNotEnoughResource2.callIfAny(
            RewardType::research_material, EnumToString(GameFeature::Graveyard), 0,
            [self] {
                if (PopupCastleResearch* live = self.get()) live->Hide();
            },
            [self] {
                if (PopupCastleResearch* live = self.get()) live->UpdateUI();
            });
        return;
    }
    if (w->CanResearch()) {
        // The level passed is the one to reach: a node at level 2 asks for 3. Any reply other than
        // success 1 leaves the screen as it is.
        const auto reply = OfflineLogic::DoResearch(w->TypeName(), w->current_level + 1);
        if (reply && reply->success == 1) UpdateUI();
        return;
    }
    if (!w->IS_UNLOCK)
        toast(LanguageUtils::GetLocalizeString("noti_research_locked", "Need prerequisite research",
                                               LanguageCategory::Research));
}

void PopupCastleResearch::OnClickSkipResearch() {
    const auto running = runningResearch();
    if (!running) return;
    // The price depends on the time left, and the timer rewrites only the time label. It is
    // therefore worked out again at the click and not taken from the button's text.
    const int32_t price = CastleResearchUtils::GetSkipResearchPrice(running->GetTimeRemain(nullptr));
    if (rubiesHeld() < price) return;
    const auto reply = OfflineLogic::DoSkipResearch();
    if (!reply || reply->success != 1) return;
    // The skip button shows only while the selected node is the one being researched, so the
    // selected widget is the one whose level has to be read again. This happens before UpdateUI,
    // so the detail panel is drawn from the new level.
    if (ResearchItem* w = SelectedItem())
        if (ResearchItem* item = ItemOf(w->TypeName())) UpdateResearchItem(item);
    UpdateUI();
}

// Reached from the timer and from UpdateUIResearchDetail once no time is left. The finished node
// need not be the selected one, so its widget is found by the returned name and refreshed before
// the redraw.
void PopupCastleResearch::DoCompleteCurrentResearch() {
    if (const std::optional<std::string> completed = CastleResearchUtils::CompleteCurrentResearch())
        if (ResearchItem* item = ItemOf(*completed)) UpdateResearchItem(item);
    UpdateUI();
}

void PopupCastleResearch::UpdateResearchingTime() {
    engine::ui::Text* label = txtCurrentResearchTime.get();
    // The label sits inside researchingPanel, which shows only when the running research is the
    // selected node. With another node selected the tick ends here.
    if (label == nullptr || !label->gameObject().activeInHierarchy() || !currentResearching) return;
    const double remaining = currentResearching->GetTimeRemain(nullptr);
    if (remaining <= 0)
        DoCompleteCurrentResearch();
    else
        label->setText(MyUtils::FormatTimeSecondsSimple(static_cast<int>(remaining)));
}

void PopupCastleResearch::UpdateResearchItem(ResearchItem* item) {
    if (item == nullptr) return;
    item->UpdateResearch();
    if (item->current_level < item->RowCount()) return;
    // Links join a node only to the tier above it, so reaching the last level can matter only to
    // the tier directly below. When a tier 3 node is finished, the widgets of tier 4 are read
    // again. The lowest tier has no next row, and nothing more happens.
    const ResearchNodePlace* place = research_map.get(item->researchType);
    const std::vector<ResearchType>* tier =
        place != nullptr ? list_research_row.get(place->tier + 1) : nullptr;
    if (tier == nullptr) return;
    for (const ResearchType type : *tier)
        if (ResearchItem* next = ItemOf(EnumToString(type))) {
            // Set before UpdateResearch, which picks the background and the grey effect from
            // IS_UNLOCK.
            next->IS_UNLOCK = CastleResearchUtils::IsResearchUnlock(type);
            next->UpdateResearch();
        }
}

void PopupCastleResearch::UpdateResearchItem(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= listResearchItem.size()) return;
    if (ResearchItem* item = listResearchItem[static_cast<size_t>(index)].get()) item->UpdateResearch();
}

void PopupCastleResearch::OnResearchComplete() {
    UpdateUI();
}
