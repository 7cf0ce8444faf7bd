// The full build label.
#include "game/startup/AppVersionLabel.h"

#include <exception>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "game/core/Constants.h"
#include "game/database/DBHelperConfig.h"
#include "game/database/GameDataStore.h"
#include "game/server/APIHelper.h"
#include "game/server/APIService.h"
#include "game/services/GamePlayerPrefs.h"
#include "game/services/MyFirebase.h"
#include "game/services/ServerSettings.h"
#include "game/startup/BuildInfo.h"
#include "platform/device/DeviceInfo.h"

// Builds a one-line description of the player, build and server and writes it into a text
// component. The start step blanks the label and schedules UpdateVersionInfo, which calls
// BuildVersionInfo, which in turn asks ServerEnvironment for the server name. Errors travel back
// up as exceptions and are caught only in UpdateVersionInfo.
std::string AppVersionLabel::ServerEnvironment() {
    const APIService* service = APIService::getInstance();
    const std::string endpoint = service != nullptr ? service->API_ENDPOINT : std::string();
    const ServerSettings& settings = ServerSettings::current();
    // Without the empty check, a missing endpoint would match a base URL that is itself empty and
    // be reported as live.
    if (!endpoint.empty() && endpoint == settings.BaseUrl(ServerMode::Live)) return "Live";
    if (!endpoint.empty() && endpoint == settings.BaseUrl(ServerMode::Review)) return "Review";
    return "Test";
}

std::string AppVersionLabel::BuildVersionInfo() {
    const std::string environment = ServerEnvironment();
    std::string name;
    if (const std::shared_ptr<DBPlayer> player = DBHelper::GetPlayer()) {
        // The game id wins over the username. With neither, or with no player, the name stays
        // empty and the label begins with its separator.
        name = player->game_id.value_or("");
        if (name.empty()) name = player->username.value_or("");
    }
    const std::string version = platform::deviceInfo().appVersion + GetBuildNum::GetIOSBuildNum();
    if (!Constants::TEST_MODE)
        return name + "-" + version + "-" + APIHelper::CONFIG_SET_NAME + "-" + environment;
    const std::shared_ptr<DBGameData> gameData = DBHelper::GetGameData();
    // Only the test label needs the progress record, so outside test mode a missing record cannot
    // fail the build of the text.
    if (!gameData || !gameData->data) throw std::runtime_error("no progress record");
    return name + ":Version " + environment + "-" + version + "." +
           std::to_string(Constants::CONFIG_VERSION) + "(" + DBHelper::GetConfigSetName().value_or("") +
           ") Date:" + BuildInfo::BUILD_TIME +
           " Map: " + std::to_string(GamePlayerPrefs::GetInt("pref_user_map_segment", 0)) +
           " Segment: " + gameData->data->user_segment.value_or("") +
           " c:" + MyFirebase::GetRemoteConfigString("client_name", "");
}

void AppVersionLabel::UpdateVersionInfo() {
    engine::ui::Text* label = text.get();
    if (label == nullptr) return;
    try {
        // The whole text is built before setText runs, so an exception leaves the current label in
        // place.
        label->setText(BuildVersionInfo());
    } catch (const std::exception& e) {
        engine::log::warn("Version label left as it was: {}", e.what());
    }
}

void AppVersionLabel::start() {
    // A text component assigned beforehand is kept; otherwise the one on this object is used, if
    // there is one.
    if (!text) text = gameObject().getComponent<engine::ui::Text>();
    if (engine::ui::Text* label = text.get()) label->setText("");
    callDelayed(kUpdateDelaySeconds, engine::TimeKind::Real, [this] { UpdateVersionInfo(); });
}
