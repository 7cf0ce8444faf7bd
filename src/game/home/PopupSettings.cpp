// The home settings popup: its template, the show on the info tab, the switches and drop-downs bound to
// the stored options, the tab switch, the info rows, the links, the copies to the clipboard, the delayed
// hide, and the account link through the settings' shared link flow.
#include "game/home/PopupSettings.h"

#include <initializer_list>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/log/Log.h"
#include "engine/loop/Time.h"
#include "engine/render/Color.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/HandleWrites.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiTweens.h"
#include "game/account/AccountLinkHelper.h"
#include "game/battle/session/GameDataManager.h"
#include "game/battle/session/InGameManager.h"
#include "game/core/AbbrevationUtils.h"
#include "game/core/BuildConfigs.h"
#include "game/core/EnumNames.h"
#include "game/core/GameEvent.h"
#include "game/core/LanguageCategory.h"
#include "game/database/GameDataStore.h"
#include "game/database/records/DBGameData.h"
#include "game/database/records/DBPlayer.h"
#include "game/database/records/DBUserProperty.h"
#include "game/hero/HeroModel.h"
#include "game/hero/HeroRoster.h"
#include "game/home/PopupFeedback.h"
#include "game/home/SceneHome.h"
#include "game/home/UIHeader.h"
#include "game/player/GameSetting.h"
#include "game/player/GameUtils.h"
#include "game/resources/GameUtilsLoaders.h"
#include "game/resources/LanguageUtils.h"
#include "game/server/ErrorMgr.h"
#include "game/server/GameConfigManager.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/sound/SoundConfig.h"
#include "game/sound/SoundManager.h"
#include "game/startup/AppVersionLabel.h"
#include "game/startup/SplashRestart.h"
#include "game/ui/AnimShowUI.h"
#include "game/ui/DroplistSetting.h"
#include "game/ui/PopupBuilder.h"
#include "game/ui/PopupLanguage.h"
#include "game/ui/PopupManager.h"
#include "game/ui/ScreenCalls.h"
#include "game/ui/UiText.h"
#include "platform/auth/Auth.h"
#include "platform/clipboard/Clipboard.h"
#include "platform/url/UrlOpener.h"

namespace {

using engine::Color;
using engine::ui::Alignment;
using engine::ui::ElementOptions;

// Builds the settings popup in code and keeps it in step with the stored options. ShowSettings
// goes through ShowPopup, which loads the stored values into the controls and records the tab
// highlight's rest position, and then opens the info tab; the tab switch relies on that order.
// Changes to a control are saved at once through its listener. Closing runs either through Hide,
// which finishes later in OnHideFinish, or through RemovePopup, which acts at once; both resume
// the game. Callbacks that can outlive the popup hold it through a handle and check it before use.
constexpr const char* kPlayerIdPrefix = "Player ID: ";

const Color kRowColor = Color::fromRgba8(46, 58, 86);
const Color kCaptionColor = Color::fromRgba8(210, 216, 232);
const Color kValueColor = Color::fromRgba8(255, 226, 120);
const Color kButtonColor = Color::fromRgba8(70, 120, 180);

// ---- the template's authored values ----

std::vector<MyDropListData> optionsOf(const nlohmann::json& data, const char* key,
                                      std::vector<MyDropListData> fallback) {
    // A missing key or a value that is not an array gives the fallback silently. An empty array is
    // accepted as it is and yields no options.
    const auto list = data.find(key);
    if (list == data.end() || !list->is_array()) return fallback;
    std::vector<MyDropListData> options;
    for (const nlohmann::json& entry : *list) {
        // One bad entry rejects the whole list, not just itself: the index of an option is what
        // gets saved, so skipping an entry would shift the meaning of those after it.
        if (!entry.is_object() || !entry.contains("text") || !entry["text"].is_string()) {
            engine::log::warn("{}: an option of {} has no text; the built-in options are used",
                              PopupSettings::kTemplateData, key);
            return fallback;
        }
        MyDropListData option;
        option.text = entry["text"].get<std::string>();
        if (entry.contains("sprite") && entry["sprite"].is_string())
            option.sprite = entry["sprite"].get<std::string>();
        if (entry.contains("category") && entry["category"].is_string()) {
            const std::string name = entry["category"].get<std::string>();
            // A category name the enum does not know is ignored, and the option keeps its default
            // category.
            if (const std::optional<LanguageCategory> category = EnumFromName<LanguageCategory>(name))
                option.translationCategory = *category;
        }
        options.push_back(std::move(option));
    }
    return options;
}

// Sets only the text; sprite and category keep the defaults of MyDropListData.
std::vector<MyDropListData> plainOptions(std::initializer_list<const char*> texts) {
    std::vector<MyDropListData> options;
    for (const char* settingsText : texts) {
        MyDropListData option;
        option.text = settingsText;
        options.push_back(std::move(option));
    }
    return options;
}

// Returns a JSON object in every case, so the callers can look up keys without checking for a
// failed load first.
nlohmann::json templateData() {
    engine::Resources* resources = engine::Resources::current();
    const std::optional<std::string> settingsText =
        resources != nullptr ? resources->loadText(PopupSettings::kTemplateData) : std::nullopt;
    if (!settingsText) {
        engine::log::warn("{}: not found, the built-in values are used", PopupSettings::kTemplateData);
        return nlohmann::json::object();
    }
    // The third argument turns exceptions off: malformed text gives a discarded value, caught by
    // the next check, instead of a throw while the template is being built.
    nlohmann::json parsed = nlohmann::json::parse(*settingsText, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        engine::log::warn("{}: not a JSON object, the built-in values are used",
                          PopupSettings::kTemplateData);
        return nlohmann::json::object();
    }
    return parsed;
}

// ---- template pieces ----

engine::ui::Text* settingsText(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                               engine::Vec2 size, float fontSize, Alignment alignment, Color color) {
    // Positions are offsets from the parent's centre, since the anchor is {0.5, 0.5}. The text
    // starts empty; callers with a fixed caption set it on the returned label.
    engine::ui::Text* label =
        engine::ui::createText(name, parent, "", ElementOptions::at({0.5f, 0.5f}, position, size));
    label->setFontSize(fontSize);
    label->setAlignment(alignment);
    label->setColor(color);
    // Labels lie on top of buttons, switches and drop-downs, and must let the tap through to them.
    label->setRaycastTarget(false);
    return label;
}

// The caption size follows the height: 62 units gives 24 and 58 gives 20, the limit being 60.
engine::ui::Button* button(const std::string& name, engine::GameObject* parent, engine::Vec2 position,
                           engine::Vec2 size, const std::string& caption, Color color = kButtonColor) {
    engine::ui::Button* made = PopupBuilder::CaptionButton(name, parent, position, size, color);
    engine::ui::Text* label = PopupBuilder::CaptionOf(made);
    label->setText(caption);
    label->setFontSize(size.y >= 60.0f ? 24.0f : 20.0f);
    return made;
}

// Adds a click listener that keeps a handle to the popup, not the raw pointer, so a click arriving
// after the popup is gone does nothing. The action gets the live popup as an argument and need not
// capture it.
template <class F>
void onClick(engine::ui::Button* target, PopupSettings* popup, F action) {
    const engine::Handle<PopupSettings> self(popup);
    target->onClick().addListener([self, action] {
        if (PopupSettings* live = self.get()) action(*live);
    });
}

// Makes a 520 x 62 background strip. Box takes no position, so the height is set on the rect
// afterwards. The strip ignores raycasts and returns its object, so that the caller can fill it.
engine::GameObject* row(const std::string& name, engine::GameObject* parent, float y) {
    engine::ui::Image* box = PopupBuilder::Box(name, parent, {520.0f, 62.0f}, kRowColor);
    if (auto* rect = box->gameObject().getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition({0.0f, y});
    box->setRaycastTarget(false);
    return &box->gameObject();
}

// A row of the info tab: its label on the left, its value on the right.
engine::GameObject* infoRow(const std::string& name, engine::GameObject* parent, float y,
                            engine::Handle<engine::ui::Text>& label,
                            engine::Handle<engine::ui::Text>& value) {
    // Fills the two handles passed by reference, so the caller's popup fields point at the new
    // labels. The label spans -245 to 5 and the value -5 to 245 within the 520-unit row, and their
    // opposite alignments keep the texts apart.
    engine::GameObject* box = row(name, parent, y);
    label = settingsText("Label", box, {-120.0f, 0.0f}, {250.0f, 50.0f}, 24.0f, Alignment::MiddleLeft,
                         kCaptionColor);
    value = settingsText("Value", box, {120.0f, 0.0f}, {250.0f, 50.0f}, 24.0f, Alignment::MiddleRight,
                         kValueColor);
    return box;
}

// A switch with its caption: the green "ON" face shows while it is on.
engine::ui::Toggle* switchRow(const std::string& name, const std::string& caption, engine::GameObject* parent,
                              engine::Vec2 position) {
    engine::ui::Image* box = PopupBuilder::Box(name + "Row", parent, {250.0f, 62.0f}, kRowColor);
    if (auto* rect = box->gameObject().getComponent<engine::ui::RectTransform>())
        rect->setAnchoredPosition(position);
    box->setRaycastTarget(false);
    settingsText("Caption", &box->gameObject(), {-42.0f, 0.0f}, {150.0f, 50.0f}, 20.0f, Alignment::MiddleLeft,
                 kCaptionColor)
        ->setText(caption);
    // The gray face is the part that takes the tap; the ON image and both texts on it have their
    // raycast off.
    engine::ui::Image* face = engine::ui::createImage(
        name, &box->gameObject(), ElementOptions::at({0.5f, 0.5f}, {78.0f, 0.0f}, {80.0f, 42.0f}),
        "Images/UI/btn_gray");
    engine::ui::Text* off = settingsText("Off", &face->gameObject(), {}, {80.0f, 42.0f}, 18.0f,
                                         Alignment::MiddleCenter, Color::fromRgba8(240, 240, 240));
    off->setText("OFF");
    // Stretched over the whole face and created after the OFF text, so it covers that text when
    // shown.
    engine::ui::Image* on =
        engine::ui::createImage("On", &face->gameObject(), ElementOptions::stretch(), "Images/UI/btn_green");
    on->setRaycastTarget(false);
    engine::ui::Text* onText = settingsText("Text", &on->gameObject(), {}, {80.0f, 42.0f}, 18.0f,
                                            Alignment::MiddleCenter, Color::fromRgba8(255, 255, 255));
    onText->setText("ON");
    auto* toggle = face->gameObject().addComponent<engine::ui::Toggle>();
    // The toggle shows and hides this graphic with its state, which is all that switches between
    // the two faces.
    toggle->setGraphic(on);
    return toggle;
}

// A drop-down with its caption above it.
DroplistSetting* dropList(const std::string& name, const std::string& caption, engine::GameObject* parent,
                          engine::Vec2 position, std::vector<MyDropListData> options) {
    // With a box 50 high and a caption 30 high, an offset of 40 makes them just touch: at y 130
    // the box ends at 155 and the caption covers 155 to 185.
    settingsText(name + "Caption", parent, {position.x, position.y + 40.0f}, {250.0f, 30.0f}, 20.0f,
                 Alignment::MiddleCenter, kCaptionColor)
        ->setText(caption);
    engine::ui::Image* box = engine::ui::createImage(
        name, parent, ElementOptions::at({0.5f, 0.5f}, position, {250.0f, 50.0f}), "Images/UI/btn_blue");
    auto* dropdown = box->gameObject().addComponent<engine::ui::Dropdown>();
    dropdown->setCaptionText(settingsText("Label", &box->gameObject(), {}, {240.0f, 46.0f}, 22.0f,
                                          Alignment::MiddleCenter, Color::fromRgba8(255, 255, 255)));
    // DroplistSetting sits on the same object as the drop-down it controls. It only receives the
    // options here; SetupJoystick and SetupFPS initialize the list when the popup is shown.
    auto* setting = box->gameObject().addComponent<DroplistSetting>();
    setting->m_ControlDropdown = dropdown;
    setting->m_MyOptionDataList = std::move(options);
    return setting;
}

// Creates the info panel and stores its labels in the popup's handles. Only fixed captions are
// written here; the names and values come from UpdateUIUserInfo each time the tab is opened.
void buildInfoTab(PopupSettings* popup, engine::GameObject* body) {
    engine::GameObject* panel = engine::ui::createElement("panelUserInfo", body, ElementOptions::stretch());
    popup->panelUserInfo = panel;
    engine::ui::Image* avatar = engine::ui::createImage(
        "imgCurrentHero", panel, ElementOptions::at({0.5f, 0.5f}, {-185.0f, 300.0f}, {130.0f, 130.0f}));
    // A plain tint that stands in until a hero portrait is loaded; UpdateUIUserInfo sets it to
    // white together with the sprite.
    avatar->setColor(Color::fromRgba8(90, 100, 130));
    avatar->setPreserveAspect(true);
    avatar->setRaycastTarget(false);
    popup->imgCurrentHero = avatar;
    popup->txtPlayerName = settingsText("txtPlayerName", panel, {60.0f, 345.0f}, {330.0f, 44.0f}, 30.0f,
                                        Alignment::MiddleLeft, Color::fromRgba8(255, 255, 255));
    settingsText("LevelCaption", panel, {-45.0f, 295.0f}, {90.0f, 34.0f}, 22.0f, Alignment::MiddleLeft,
                 kCaptionColor)
        ->setText("LEVEL");
    popup->txtLevel = settingsText("txtLevel", panel, {100.0f, 295.0f}, {200.0f, 34.0f}, 24.0f,
                                   Alignment::MiddleLeft, kValueColor);
    settingsText("PowerCaption", panel, {-45.0f, 250.0f}, {90.0f, 34.0f}, 22.0f, Alignment::MiddleLeft,
                 kCaptionColor)
        ->setText("POWER");
    popup->txtPower = settingsText("txtPower", panel, {100.0f, 250.0f}, {200.0f, 34.0f}, 24.0f,
                                   Alignment::MiddleLeft, kValueColor);
    // The rows stack from the top; a hidden optional row leaves no gap.
    engine::GameObject* rows = engine::ui::createElement(
        "Rows", panel, ElementOptions::at({0.5f, 0.5f}, {0.0f, -30.0f}, {520.0f, 380.0f}));
    // The layout group places the rows, which is why they are created with y 0. All five fit: 5 x
    // 62 plus 4 gaps of 12 is 358, within the column's 380.
    auto* column = rows->addComponent<engine::ui::VerticalLayoutGroup>();
    column->setSpacing(12.0f);
    column->setChildAlignment(Alignment::UpperCenter);
    column->setChildForceExpandWidth(false);
    column->setChildForceExpandHeight(false);
    infoRow("itemInfoStage", rows, 0.0f, popup->txtStage, popup->txtPlayerStage);
    infoRow("itemInfoHero", rows, 0.0f, popup->txtHero, popup->txtPlayerHero);
    // The graveyard, boss raid and gold rush rows keep a handle to the row itself, because they
    // are hidden for a player without that progress. The stage and hero rows are always shown and
    // need none.
    popup->itemInfoGraveyard =
        infoRow("itemInfoGraveyard", rows, 0.0f, popup->txtGraveyardFloor, popup->txtPlayerGraveyardFloor);
    popup->itemInfoBossRaid =
        infoRow("itemInfoBossRaid", rows, 0.0f, popup->txtBossRaidFloor, popup->txtPlayerBossRaidFloor);
    popup->itemInfoGoldRush =
        infoRow("itemInfoGoldRush", rows, 0.0f, popup->txtGoldRushFloor, popup->txtPlayerGoldRushFloor);
    // Both panels start hidden; OnClickSwitchTab is what turns one of them on.
    panel->setActive(false);
}

// Creates the settings panel and wires its buttons. Two-column controls sit at x -135 and 135 with
// a width of 250, leaving a gap of 20; rows of three sit at -180, 0 and 180. The switches and
// drop-downs get no listeners here: that happens when the popup is shown.
void buildSettingsTab(PopupSettings* popup, engine::GameObject* body, const nlohmann::json& data) {
    engine::GameObject* panel = engine::ui::createElement("panelSetting", body, ElementOptions::stretch());
    popup->panelSetting = panel;
    popup->m_ToggleMusic = switchRow("m_ToggleMusic", "MUSIC", panel, {-135.0f, 360.0f});
    popup->m_ToggleSound = switchRow("m_ToggleSound", "SOUND", panel, {135.0f, 360.0f});
    popup->m_ToggleVibration = switchRow("m_ToggleVibration", "VIBRATION", panel, {-135.0f, 290.0f});
    popup->m_ToogleNotification = switchRow("m_ToogleNotification", "NOTIFICATION", panel, {135.0f, 290.0f});
    popup->m_ToggleAutoSleep = switchRow("m_ToggleAutoSleep", "AUTO SLEEP", panel, {-135.0f, 220.0f});

    popup->m_JoystickSetting =
        dropList("m_JoystickSetting", "JOYSTICK", panel, {-135.0f, 130.0f},
                 optionsOf(data, "joystick_options", plainOptions({"Fixed", "Floating", "Dynamic"})));
    popup->m_FPSSettings = dropList("m_FPSSettings", "FRAME RATE", panel, {135.0f, 130.0f},
                                    optionsOf(data, "fps_options", plainOptions({"30 FPS", "60 FPS"})));

    // Created with an empty caption, which OnLocalizeChange fills with the current language when
    // the popup is enabled.
    engine::ui::Button* language = button("m_BtnLocalize", panel, {-135.0f, 50.0f}, {250.0f, 62.0f}, "");
    popup->m_BtnLocalize = language;
    popup->txtLanguage = PopupBuilder::CaptionOf(language);
    // The action strings given here must match the branches in OnClickActionButton, which ignores
    // a string it does not know.
    onClick(language, popup, [](PopupSettings& live) { live.OnClickActionButton("language"); });
    engine::ui::Button* gift = button("m_BtnGiftCode", panel, {135.0f, 50.0f}, {250.0f, 62.0f}, "GIFT CODE",
                                      Color::fromRgba8(200, 140, 50));
    popup->m_BtnGiftCode = gift;
    onClick(gift, popup, [](PopupSettings& live) { live.OnClickActionButton("gift_code"); });

    engine::ui::Button* discord =
        button("m_BtnDiscord", panel, {-180.0f, -25.0f}, {165.0f, 58.0f}, "DISCORD");
    popup->m_BtnDiscord = discord;
    onClick(discord, popup, [](PopupSettings& live) { live.OnClickActionButton("discord"); });
    engine::ui::Button* fanpage = button("m_BtnFanpage", panel, {0.0f, -25.0f}, {165.0f, 58.0f}, "FANPAGE");
    popup->m_BtnFanpage = fanpage;
    onClick(fanpage, popup, [](PopupSettings& live) { live.OnClickActionButton("facebook"); });
    engine::ui::Button* feedback =
        button("m_BtnFeedback", panel, {180.0f, -25.0f}, {165.0f, 58.0f}, "FEEDBACK");
    popup->m_BtnFeedback = feedback;
    onClick(feedback, popup, [](PopupSettings& live) { live.OnClickActionButton("feedback"); });

    engine::GameObject* account = row("Account", panel, -105.0f);
    popup->m_LbUserName = settingsText("m_LbUserName", account, {-110.0f, 0.0f}, {280.0f, 50.0f}, 22.0f,
                                       Alignment::MiddleLeft, Color::fromRgba8(255, 255, 255));
    engine::ui::Button* login = button("m_BtnLogin", account, {150.0f, 0.0f}, {200.0f, 52.0f}, "LINK ACCOUNT",
                                       Color::fromRgba8(59, 89, 152));
    popup->m_BtnLogin = login;
    onClick(login, popup, [](PopupSettings& live) { live.ClickLoginCall(); });

    engine::GameObject* id = row("PlayerId", panel, -175.0f);
    popup->m_LbPlayerID = settingsText("m_LbPlayerID", id, {-60.0f, 0.0f}, {380.0f, 50.0f}, 22.0f,
                                       Alignment::MiddleLeft, kCaptionColor);
    onClick(button("BtnCopyID", id, {200.0f, 0.0f}, {100.0f, 46.0f}, "COPY"), popup,
            [](PopupSettings& live) { live.OnClickCopyID(); });

    engine::GameObject* version = row("Version", panel, -245.0f);
    engine::ui::Text* versionText = settingsText("m_LbAppversion", version, {-60.0f, 0.0f}, {380.0f, 50.0f},
                                                 16.0f, Alignment::MiddleLeft, kCaptionColor);
    // The component is pointed at the label through its text field; OnClickCopyVersion later reads
    // the version back through the same field.
    auto* versionLabel = versionText->gameObject().addComponent<AppVersionLabel>();
    versionLabel->text = versionText;
    popup->m_LbAppversion = versionLabel;
    onClick(button("BtnCopyVersion", version, {200.0f, 0.0f}, {100.0f, 46.0f}, "COPY"), popup,
            [](PopupSettings& live) { live.OnClickCopyVersion(); });

    const Color linkColor = Color::fromRgba8(90, 100, 120);
    onClick(button("BtnTermOfService", panel, {-180.0f, -325.0f}, {165.0f, 50.0f}, "TERMS", linkColor), popup,
            [](PopupSettings& live) { live.OnClickTermOfService(); });
    onClick(button("BtnPrivacyPolicy", panel, {0.0f, -325.0f}, {165.0f, 50.0f}, "PRIVACY", linkColor), popup,
            [](PopupSettings& live) { live.OnClickPrivacyPolicy(); });
    onClick(button("BtnSupport", panel, {180.0f, -325.0f}, {165.0f, 50.0f}, "SUPPORT", linkColor), popup,
            [](PopupSettings& live) { live.OnClickSupport(); });

    // The gift code and the account link are not offered in the middle of a fight.
    popup->btnHideIngames = {&gift->gameObject(), account};
    // Hidden until the settings tab is chosen.
    panel->setActive(false);
}

// The caption of the tab shown in the strip's dark colour over the yellow highlight, the other in white.
void colourTabCaptions(PopupSettings& popup, int32_t shownTab) {
    // The same dark colour as the strip's background, so it reads well on yellow but would vanish
    // on the strip. Each switch must therefore recolour both captions.
    const Color onHighlight = Color::fromRgba8(30, 38, 60);
    const Color onStrip = Color::white();
    if (engine::ui::Text* info = popup.m_TxtTabInfo.get())
        info->setColor(shownTab == 1 ? onHighlight : onStrip);
    if (engine::ui::Text* settings = popup.m_TxtTabSetting.get())
        settings->setColor(shownTab == 2 ? onHighlight : onStrip);
}

// Builds the strip from back to front: background, highlight, then the two buttons. The tabs are
// 256 wide at x -130 and 130, leaving 4 units between them, and sit symmetrically about the
// strip's centre, which DoAnimSwitchTab relies on.
void buildTabs(PopupSettings* popup, engine::GameObject* body) {
    engine::GameObject* strip = engine::ui::createElement(
        "Tabs", body, ElementOptions::at({0.5f, 0.5f}, {0.0f, 440.0f}, {520.0f, 66.0f}));
    engine::ui::Image* back = engine::ui::createImage("Back", strip, ElementOptions::stretch());
    back->setColor(Color::fromRgba8(30, 38, 60));
    back->setRaycastTarget(false);
    // Starts at x -130, under the info tab. SetupTab records this as the rest position, so moving
    // it here moves both ends of the slide.
    engine::ui::Image* highlight = engine::ui::createImage(
        "m_SelectedTab", strip, ElementOptions::at({0.5f, 0.5f}, {-130.0f, 0.0f}, {256.0f, 60.0f}),
        "Images/UI/btn_yellow");
    highlight->setRaycastTarget(false);
    popup->m_SelectedTab = highlight->gameObject().getComponent<engine::ui::RectTransform>();
    // Fully transparent button faces let the highlight behind them show through.
    const Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    engine::ui::Button* info = button("BtnTabInfo", strip, {-130.0f, 0.0f}, {256.0f, 60.0f}, "INFO", clear);
    popup->m_TxtTabInfo = PopupBuilder::CaptionOf(info);
    onClick(info, popup, [](PopupSettings& live) { live.OnClickSwitchTab(1); });
    engine::ui::Button* settings =
        button("BtnTabSetting", strip, {130.0f, 0.0f}, {256.0f, 60.0f}, "SETTINGS", clear);
    popup->m_TxtTabSetting = PopupBuilder::CaptionOf(settings);
    onClick(settings, popup, [](PopupSettings& live) { live.OnClickSwitchTab(2); });
    colourTabCaptions(*popup, 1);  // the highlight starts under the info tab
}

void openLink(const std::string& link) {
    // An empty link is how buildLink reports missing build settings; the click then does nothing.
    if (link.empty()) return;
    platform::openUrl(link);
}

// A link of the build settings; empty while they cannot be read.
std::string buildLink(std::string BuildConfigs::*field) {
    // The shared pointer is held in a local while the field is read, and the string is returned as
    // a copy, so it does not depend on the settings staying loaded.
    const std::shared_ptr<const BuildConfigs> loaded = BuildConfigs::NullableInstance();
    return loaded ? (*loaded).*field : std::string();
}

using engine::ui::setShown;

}  // namespace

// ---- template ----------------------------------------------------------------------------------------

PopupSettings* PopupSettings::getInstance() {
    return SingletonPopup::getInstance(kTemplatePath, "PopupSettings", &BuildTemplate);
}

engine::GameObject* PopupSettings::BuildTemplate() {
    // Read once per template build and used only for the two option lists.
    const nlohmann::json data = templateData();
    engine::GameObject* root = PopupBuilder::Root("PopupSettings", PopupOrder::Transparent);
    auto* popup = root->addComponent<PopupSettings>();
    PopupBuilder::Dimmer(root);
    engine::ui::Image* panel = PopupBuilder::Panel("Popup", root, {600.0f, 1040.0f}, false);
    engine::GameObject* body = &panel->gameObject();
    popup->animShowUI = body->addComponent<AnimShowUI>();
    // The tabs come first and the panels after them. Both panels stretch over the whole body, so
    // their contents are placed relative to the body's centre.
    buildTabs(popup, body);
    buildInfoTab(popup, body);
    buildSettingsTab(popup, body, data);
    engine::ui::Button* close = PopupBuilder::CloseButton(body, {275.0f, 495.0f}, {56.0f, 56.0f});
    PopupBuilder::OnClick(close, popup, &PopupSettings::OnClickExit);
    root->setActive(false);
    return root;
}

// ---- showing -----------------------------------------------------------------------------------------

void PopupSettings::ShowSettings(bool isInGame) {
    // Must come before the tab switch below: it records the highlight's rest position, without
    // which the slide would aim at (0, 0).
    ShowPopup();
    for (const engine::Handle<engine::GameObject>& object : btnHideIngames)
        setShown(object, !isInGame);
    // Undone by ResumeGame, which both OnHideFinish and RemovePopup call.
    if (isInGame) InGameManager::PauseGame();
    // With one language or none there is nothing to choose, so the button is hidden.
    if (engine::ui::Button* language = m_BtnLocalize.get())
        language->gameObject().setActive(MyFirebase::GetEnableLanguages().size() > 1);
    (void)platform::auth();
    UpdateLogin();
    // Every show starts on the info tab, whichever tab was open last, and this also refreshes the
    // player's figures.
    OnClickSwitchTab(1);
}

void PopupSettings::ShowPopup() {
    // A show before a requested hide completed keeps the popup up.
    pendingHide_.Cancel();
    SingletonPopup::Show();
    // On a later show the listeners are already bound, so the values below are set without
    // notifying; otherwise loading a stored value would run the save code.
    bindToggles();
    GameSetting* setting = GameSetting::getInstance();
    if (engine::ui::Toggle* music = m_ToggleMusic.get())
        music->setIsOnWithoutNotify(SoundManager::GetMusicOn());
    if (engine::ui::Toggle* sound = m_ToggleSound.get())
        sound->setIsOnWithoutNotify(SoundManager::GetSoundOn());
    // Applies the stored music and sound state, since setting the switches quietly did not run the
    // listeners that do so.
    SoundManager::UpdateSoundMusicSetup();
    if (engine::ui::Toggle* vibration = m_ToggleVibration.get())
        vibration->setIsOnWithoutNotify(setting->VIBRATION);
    if (engine::ui::Toggle* notification = m_ToogleNotification.get())
        notification->setIsOnWithoutNotify(setting->NOTIFICATION);
    if (engine::ui::Toggle* sleep = m_ToggleAutoSleep.get()) sleep->setIsOnWithoutNotify(setting->AUTO_SLEEP);
    SetupJoystick();
    SetupFPS();
    SetupTab();
    // Gives the popup manager the object now on screen. After this the header is told that a popup
    // is up; the closing paths tell it the reverse.
    if (PopupManager* holder = PopupManager::getInstance()) holder->m_PopupSetting = &gameObject();
    if (UIHeader* header = UIHeader::Instance()) header->ShowAPopup();
}

// Each listener is added once per popup, so one change saves once however often the popup was shown.
void PopupSettings::bindToggles() {
    if (togglesBound_) return;
    togglesBound_ = true;
    if (engine::ui::Toggle* music = m_ToggleMusic.get()) {
        // The toggle listeners capture nothing and reach the settings through static calls, so
        // they do not depend on the popup's lifetime.
        music->onValueChanged().addListener([](bool on) {
            SoundManager::SetMusicOn(on);
            SoundManager::UpdateSoundMusicSetup();
        });
    }
    if (engine::ui::Toggle* sound = m_ToggleSound.get()) {
        sound->onValueChanged().addListener([](bool on) {
            SoundManager::SetSoundOn(on);
            SoundManager::UpdateSoundMusicSetup();
        });
    }
    if (engine::ui::Toggle* vibration = m_ToggleVibration.get())
        vibration->onValueChanged().addListener(
            [](bool on) { GameSetting::getInstance()->SaveSetting_Vibration(on); });
    if (engine::ui::Toggle* notification = m_ToogleNotification.get())
        notification->onValueChanged().addListener(
            [](bool on) { GameSetting::getInstance()->SaveSetting_Notification(on); });
    if (engine::ui::Toggle* sleep = m_ToggleAutoSleep.get())
        sleep->onValueChanged().addListener(
            [](bool on) { GameSetting::getInstance()->SaveSetting_AutoSleep(on); });
}

// Runs on every show. The handler is assigned, not added, so repeated shows leave just one. The
// option's index is saved as it is and read back as JOYSTICK_TYPE: with the built-in list 0 is
// Fixed, 1 Floating and 2 Dynamic, so reordering the options would change what a saved choice
// means.
void PopupSettings::SetupJoystick() {
    DroplistSetting* list = m_JoystickSetting.get();
    if (list == nullptr) return;
    list->InitializeDroplist();
    list->SetValue(GameSetting::getInstance()->JOYSTICK_TYPE);
    list->onValueChanged = [](int32_t index) {
        GameSetting::getInstance()->SaveSettings_JoystickType(index);
    };
}

void PopupSettings::SetupFPS() {
    DroplistSetting* list = m_FPSSettings.get();
    if (list == nullptr) return;
    list->InitializeDroplist();
    list->SetValue(GameSetting::getInstance()->FPS_MODE);
    list->onValueChanged = [](int32_t index) {
        GameSetting::getInstance()->SaveSetting_FPS(index);
        // Index 0 gives 30 and every other index 60, so the order of the options matters here too.
        // The target is set before SetupFPS is called.
        GameConfigManager::SetTargetFPS(index != 0 ? 60 : 30);
        GameConfigManager::SetupFPS();
    };
}

// ---- tabs --------------------------------------------------------------------------------------------

void PopupSettings::SetupTab() {
    engine::ui::RectTransform* highlight = m_SelectedTab.get();
    if (highlight == nullptr) return;
    // Recorded only while still zero, that is, on the first show. Later the highlight may rest
    // under the settings tab at x 130; recording it then would swap the two directions of the
    // slide.
    if (m_TabHandlePosition.x == 0.0f && m_TabHandlePosition.y == 0.0f)
        m_TabHandlePosition = highlight->anchoredPosition();
}

// Hides the panel of the current tab first and then shows the new one. Choosing the open tab again
// hides and reshows it, which for tab 1 also refreshes the figures. A number other than 1 or 2
// leaves both panels hidden and the captions as they were.
void PopupSettings::OnClickSwitchTab(int32_t tab) {
    if (currentTab == 2) setShown(panelSetting, false);
    if (currentTab == 1) setShown(panelUserInfo, false);
    if (tab == 2) {
        setShown(panelSetting, true);
        DoAnimSwitchTab(-1);
    } else if (tab == 1) {
        setShown(panelUserInfo, true);
        // The info tab is filled on each opening, so it shows the progress as it is now.
        UpdateUIUserInfo();
        DoAnimSwitchTab(1);
    }
    if (tab == 1 || tab == 2) colourTabCaptions(*this, tab);
    currentTab = tab;
}

// Takes a direction, not a tab number: 1 slides to the recorded position and -1 to its mirror
// image. With the recorded (-130, 0), the info tab gives x -130 and the settings tab x 130.
void PopupSettings::DoAnimSwitchTab(int32_t tabIndex) {
    engine::ui::RectTransform* highlight = m_SelectedTab.get();
    if (highlight == nullptr) return;
    // Stops a slide still under way, so that two quick taps do not leave two tweens moving the
    // same rect.
    engine::ui::DOKill(*highlight);
    const float factor = static_cast<float>(tabIndex);
    // Real time: the popup may hold a paused battle.
    engine::ui::DOAnchorPos(*highlight, {m_TabHandlePosition.x * factor, m_TabHandlePosition.y * factor},
                            kTabSlideSeconds)
        .setEase(engine::Ease::InOutBack)
        .setIgnoreTimeScale(true);
}

// ---- contents ----------------------------------------------------------------------------------------

void PopupSettings::UpdateLogin() {
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    PopupBuilder::SetText(m_LbUserName, player ? player->username.value_or("") : "");
    PopupBuilder::SetText(m_LbPlayerID,
                          kPlayerIdPrefix + (player ? player->game_id.value_or("") : std::string()));
}

void PopupSettings::UpdateUIUserInfo() {
    // The optional rows are hidden first and shown again only where there is data, so a row from
    // an earlier refresh cannot remain. This also covers the early return further down.
    setShown(itemInfoGraveyard, false);
    setShown(itemInfoBossRaid, false);
    setShown(itemInfoGoldRush, false);
    const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer();
    const std::string name = player ? player->username.value_or("") : "";
    PopupBuilder::SetText(txtPlayerName, UiText::ToUpper(name));
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // Without game data the level reads 0.
    PopupBuilder::SetText(txtLevel, std::to_string(gameData ? gameData->level : 0));
    // Without a current hero, or without a portrait for it, the avatar keeps what it showed
    // before.
    if (const std::shared_ptr<HeroModel> hero = DBHelper::GetCurrentHero()) {
        engine::ui::Image* avatar = imgCurrentHero.get();
        if (avatar != nullptr) {
            if (SpritePath sprite = GameUtilsLoaders::LoadHeroAva(hero->m_NameCode)) {
                avatar->setSprite(*sprite);
                // White leaves the sprite's own colours unchanged; the placeholder tint would
                // darken it.
                avatar->setColor(Color::fromRgba8(255, 255, 255));
            }
        }
    }
    // Power comes from the run's hero stats, so without a GameDataManager it shows as the
    // abbreviation of 0.
    double power = 0.0;
    if (GameDataManager* run = GameDataManager::getInstance()) power = run->m_HeroMainStat.CalcPower();
    PopupBuilder::SetText(txtPower, AbbrevationUtils::AbbreviateNumber(power, 1, 4, 3));

    PopupBuilder::SetText(txtStage,
                          LanguageUtils::GetLocalizeString("stage", "Stage", LanguageCategory::Home));
    // The progress record may be missing even when the game data is there. The stage value is then
    // left untouched, while the hero count below is still written.
    const std::shared_ptr<DBUserProperty> progress = gameData ? gameData->data : nullptr;
    if (progress && progress->current_story_mode_chapter) {
        const StoryModeChapterData& chapter = *progress->current_story_mode_chapter;
        PopupBuilder::SetText(txtPlayerStage, GameUtils::GetStoryModeChapterName(
                                                  chapter.world_id, chapter.level, chapter.chapter));
    }
    PopupBuilder::SetText(
        txtHero, LanguageUtils::GetLocalizeString("player_heroes", "Player Heroes", LanguageCategory::Home));
    const std::vector<std::shared_ptr<HeroModel>> heroes = DBHelper::GetAllPlayersHeroModels();
    // A null entry is not counted as owned but does count in the total. Ten entries with three
    // unlocked heroes give "3/10".
    size_t owned = 0;
    for (const std::shared_ptr<HeroModel>& hero : heroes)
        if (hero && hero->m_IsUnlock) ++owned;
    PopupBuilder::SetText(txtPlayerHero, std::to_string(owned) + "/" + std::to_string(heroes.size()));
    // All that follows reads the progress record; without it the three optional rows stay hidden.
    if (!progress) return;

    if (progress->graveyard_data) {
        setShown(itemInfoGraveyard, true);
        PopupBuilder::SetText(
            txtGraveyardFloor,
            LanguageUtils::GetLocalizeString("Graveyard", "Graveyard", LanguageCategory::GameFeatures));
        PopupBuilder::SetText(txtPlayerGraveyardFloor,
                              LanguageUtils::GetLocalizeString("floor", "Floor", LanguageCategory::Home) +
                                  " - " + std::to_string(progress->graveyard_data->level));
    }
    // Tells "no entry" apart from a level of 0: both a missing table and a missing mode give no
    // value and keep the row hidden, while a stored 0 shows as "Level - 0".
    const auto bestLevel = [&](GameMode mode) -> std::optional<int32_t> {
        if (!progress->dungeon_best_level) return std::nullopt;
        const auto& levels = *progress->dungeon_best_level;
        const auto entry = levels.find(mode);
        if (entry == levels.end()) return std::nullopt;
        return entry->second;
    };
    // Looked up once, for the two dungeon rows.
    const std::string levelWord = LanguageUtils::GetLocalizeString("level", "Level", LanguageCategory::Home);
    if (const std::optional<int32_t> level = bestLevel(GameMode::BossRaid)) {
        setShown(itemInfoBossRaid, true);
        PopupBuilder::SetText(txtBossRaidFloor, LanguageUtils::GetLocalizeString(
                                                    "BossRaid", "Boss Raid", LanguageCategory::GameFeatures));
        PopupBuilder::SetText(txtPlayerBossRaidFloor, levelWord + " - " + std::to_string(*level));
    }
    if (const std::optional<int32_t> level = bestLevel(GameMode::GoldRush)) {
        setShown(itemInfoGoldRush, true);
        PopupBuilder::SetText(txtGoldRushFloor, LanguageUtils::GetLocalizeString(
                                                    "GoldRush", "Gold Rush", LanguageCategory::GameFeatures));
        PopupBuilder::SetText(txtPlayerGoldRushFloor, levelWord + " - " + std::to_string(*level));
    }
}

// ---- actions -----------------------------------------------------------------------------------------

void PopupSettings::OnClickActionButton(const std::string& action) {
    // Both names open the Discord link. The template's SUPPORT button does not come through here
    // but calls OnClickSupport, which uses a link of its own.
    if (action == "support" || action == "discord") {
        openLink(buildLink(&BuildConfigs::URL_DISCORD));
    } else if (action == "facebook") {
        // The remote value is asked for first, with the fanpage link of the build settings as the
        // default. If the result is empty, openLink ignores it.
        openLink(MyFirebase::GetRemoteConfigString(MyFirebase::KEY_FACEBOOK_URL,
                                                   buildLink(&BuildConfigs::URL_FANPAGE)));
    } else if (action == "language") {
        if (UI::Home::PopupLanguage* language = UI::Home::PopupLanguage::getInstance()) language->Show();
    } else if (action == "feedback") {
        if (PopupFeedback* feedback = PopupFeedback::getInstance()) feedback->Show();
    } else if (action == "gift_code") {
        // The gift code screen is reached through a callback; with none registered the tap has no
        // effect.
        ScreenCalls::GiftCodeOpens.callIfAny();
    }
}

void PopupSettings::OnClickTermOfService() {
    openLink(buildLink(&BuildConfigs::URL_TERMS_OF_SERVICE));
}

void PopupSettings::OnClickPrivacyPolicy() {
    openLink(buildLink(&BuildConfigs::URL_PRIVACY_POLICY));
}

void PopupSettings::OnClickSupport() {
    openLink(buildLink(&BuildConfigs::URL_SUPPORT));
}

void PopupSettings::OnClickCopyVersion() {
    // Two steps can fail, the label component and the text it points to; in either case the
    // clipboard keeps its content.
    const AppVersionLabel* label = m_LbAppversion.get();
    const engine::ui::Text* shown = label != nullptr ? label->text.get() : nullptr;
    if (shown == nullptr) return;
    platform::clipboard().setText(shown->text());
}

void PopupSettings::OnClickCopyID() {
    // Copies the line as displayed, with the prefix in front of the id.
    if (const engine::ui::Text* id = m_LbPlayerID.get()) platform::clipboard().setText(id->text());
}

void PopupSettings::OnLocalizeChange() {
    // Appended to a named settingsText: g++ 12 warns falsely about "[" + a temporary in the release build.
    std::string label = "[";
    // For a stored code of "en" the caption becomes "[EN] LANGUAGE".
    label += UiText::ToUpper(GamePlayerPrefs::GetLocalize());
    label += "] LANGUAGE";
    PopupBuilder::SetText(txtLanguage, label);
}

// Listens for language changes only while the popup is enabled; onDisable drops the observer
// again.
void PopupSettings::onEnable() {
    const engine::Handle<PopupSettings> self(this);
    localizeObserver_ = engine::notifications().AddObserver(
        std::string(GameConstants::GameEvent::EVENT_LOCALIZE_CHANGE), [self](const engine::Notification&) {
            if (PopupSettings* live = self.get()) live->OnLocalizeChange();
        });
    // The language may have changed while the popup was disabled and not listening, so the caption
    // is brought up to date at once.
    OnLocalizeChange();
}

void PopupSettings::onDisable() {
    // Releasing the observer ends the subscription, and the next onEnable makes a new one.
    localizeObserver_.reset();
    SingletonPopup::onDisable();
}

// ---- closing -----------------------------------------------------------------------------------------

void PopupSettings::OnClickExit() {
    engine::Time::setTimeScale(1.0f);
    RemovePopup();
}

// Only starts the closing. The popup stays active while its animation plays, and the game resumes
// when the delay ends and OnHideFinish runs. A show or a removal before that cancels the request.
void PopupSettings::Hide() {
    const engine::Handle<PopupSettings> self(this);
    pendingHide_.Request(*this, kHideDelaySeconds, [self] {
        if (PopupSettings* live = self.get()) live->OnHideFinish();
    });
    if (AnimShowUI* anim = animShowUI.get()) anim->AnimHide();
}

void PopupSettings::OnHideFinish() {
    // Qualified on purpose: the popup's own Hide() would start another delay and never finish.
    SingletonPopup::Hide();
    InGameManager::ResumeGame(0);
    if (UIHeader* header = UIHeader::Instance()) header->HideAPopup();
}

void PopupSettings::RemovePopup() {
    // Comes first, so that OnHideFinish cannot run later for a popup already taken down here.
    pendingHide_.Cancel();
    // Called even when the popup is already inactive, unlike the header notice below.
    InGameManager::ResumeGame(0);
    // An inactive popup has been through its hide already, and OnHideFinish has told the header;
    // doing both again would report one closing twice.
    if (gameObject().activeInHierarchy()) {
        SingletonPopup::Hide();
        if (UIHeader* header = UIHeader::Instance()) header->HideAPopup();
    }
    // The base removal comes last, after the steps that still use this object.
    SingletonPopup::RemovePopup();
}

// ---- account link ------------------------------------------------------------------------------------

void PopupSettings::ClickLoginCall() {
    // A click listener cannot wait for a coroutine, so the flow is started on its own and this
    // call returns without its result.
    engine::spawn(ClickLogin());
}

engine::Task<void> PopupSettings::ClickLogin() {
    // The flow holds the popup through a handle: a popup hidden or removed meanwhile skips its own steps,
    // while the link itself and the overlay's hide still happen.
    const engine::Handle<PopupSettings> self(this);
    AccountLinkHelper::Ends ends;
    // The callbacks capture the handle and not this, since they may run after the popup is gone.
    ends.linked = [self](bool needReload, bool /*fromApple*/) {
        if (needReload) {
            // The reload does not depend on the popup being alive: GoToFlashScreen looks up the
            // live one itself.
            GoToFlashScreen();
            return;
        }
        if (PopupSettings* live = self.get()) live->RemovePopup();
    };
    ends.linkedLocally = [self](bool /*fromApple*/) {
        PopupSettings* live = self.get();
        // A popup that is already inactive needs no hide, and requesting one would run the closing
        // steps again.
        if (live != nullptr && live->gameObject().activeInHierarchy()) live->Hide();
    };
    ends.showError = [](int32_t errorCode) { ErrorMgr::ShowErrorCode(errorCode); };
    // The callbacks are moved into the flow, so ends must not be used after this line.
    engine::Task<void> flow = AccountLinkHelper::Link(std::move(ends));
    co_await std::move(flow);
}

// Tears down in order before restarting: the home scene's instance is cleared, the popup is
// removed, which also resumes a paused game, and the music is stopped. The restart comes last.
// Popup and sound steps are skipped when there is no instance, and the restart happens regardless.
void PopupSettings::GoToFlashScreen() {
    SceneHome::ClearInstance();
    if (PopupSettings* live = Instance()) live->RemovePopup();
    if (SoundConfig* sounds = SoundConfig::getInstance()) sounds->StopAllMusic();
    RestartThroughSplash();
}
