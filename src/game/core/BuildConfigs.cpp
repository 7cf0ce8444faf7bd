// Loading the build-settings asset from the package folder.
#include "game/core/BuildConfigs.h"

#include <fstream>
#include <mutex>
#include <sstream>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/database/JsonForm.h"

namespace {

std::mutex instanceMutex;
std::shared_ptr<const BuildConfigs> cached;

std::shared_ptr<const BuildConfigs> load() {
    const auto file = engine::folders().packageDir / (std::string(BuildConfigs::RESOURCE_PATH) + ".json");
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::ostringstream contents;
    contents << in.rdbuf();
    std::string text = std::move(contents).str();
    auto configs = std::make_shared<BuildConfigs>();
    try {
        OrderedJson json = OrderedJson::parse(text);
        // A list given in the file replaces the default one instead of adding to it.
        if (json.is_object())
            for (const auto& [name, value] : json.items())
                if (equalsIgnoringCase(name, "AdjustSecrets")) configs->AdjustSecrets.clear();
        JsonForm::ReadInto(json, *configs);
    } catch (const std::exception&) {
        // The reason is left out: it could quote a key.
        engine::log::error("The build settings {} do not read", file.string());
        return nullptr;
    }
    return configs;
}

}  // namespace

std::shared_ptr<const BuildConfigs> BuildConfigs::NullableInstance() {
    // The settings belong to the package folder of the run, which a test changes.
    static const engine::ResetEntry reset("build settings", engine::ResetStage::Settings, [] { Reset(); });
    std::lock_guard lock(instanceMutex);
    if (!cached) cached = load();
    return cached;
}

void BuildConfigs::Reset() {
    std::lock_guard lock(instanceMutex);
    cached.reset();
}

const RecordFields<BuildConfigs>& BuildConfigs::fields() {
    static const auto list =
        RecordFields<BuildConfigs>::plain()
            .field("MaxInterAndroid", &BuildConfigs::MaxInterAndroid)
            .field("MaxRewardAndroid", &BuildConfigs::MaxRewardAndroid)
            .field("MaxInterIOS", &BuildConfigs::MaxInterIOS)
            .field("MaxRewardIOS", &BuildConfigs::MaxRewardIOS)
            .field("IronSrcKeyAndroid", &BuildConfigs::IronSrcKeyAndroid)
            .field("IronSrcKeyIOS", &BuildConfigs::IronSrcKeyIOS)
            .field("OneSignalKey", &BuildConfigs::OneSignalKey)
            .field("AdjustKey", &BuildConfigs::AdjustKey)
            .field("AdjustSecrets", &BuildConfigs::AdjustSecrets)
            .field("AdjustIAPToken", &BuildConfigs::AdjustIAPToken)
            .field("AdjustIAPValidatedToken", &BuildConfigs::AdjustIAPValidatedToken)
            .field("AdjustDeeplinkToken", &BuildConfigs::AdjustDeeplinkToken)
            .field("AdjustDeeplinkSeasonEventToken", &BuildConfigs::AdjustDeeplinkSeasonEventToken)
            .field("AdjustLevelCompleteToken", &BuildConfigs::AdjustLevelCompleteToken)
            .field("URL_DISCORD", &BuildConfigs::URL_DISCORD)
            .field("URL_FANPAGE", &BuildConfigs::URL_FANPAGE)
            .field("AppsFlyerKey", &BuildConfigs::AppsFlyerKey)
            .field("MailFeedback", &BuildConfigs::MailFeedback)
            .field("FacebookAppId", &BuildConfigs::FacebookAppId)
            .field("FacebookGraphUrl", &BuildConfigs::FacebookGraphUrl)
            .field("CountryLookupUrl", &BuildConfigs::CountryLookupUrl)
            .field("UAToken", &BuildConfigs::UAToken)
            .field("TesterAccessCode", &BuildConfigs::TesterAccessCode);
    return list;
}
