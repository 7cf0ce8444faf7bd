// Loading the build-settings asset from the package folder.
#include "game/core/BuildConfigs.h"

#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string_view>
#include <variant>

#include "engine/core/ResetRegistry.h"
#include "engine/log/Log.h"
#include "engine/storage/Folders.h"
#include "game/core/Constants.h"
#include "game/core/JsonValueCodecs.h"
#include "game/core/StringCase.h"

namespace {

std::mutex instanceMutex;
std::shared_ptr<const BuildConfigs> cached;
bool useRelease = Constants::IS_RELEASE_BUILD;

struct Field {
    const char* name;
    std::variant<std::string BuildConfigs::*, std::vector<int32_t> BuildConfigs::*> member;
};

const Field fields[] = {
    {"MaxInterAndroid", &BuildConfigs::MaxInterAndroid},
    {"MaxRewardAndroid", &BuildConfigs::MaxRewardAndroid},
    {"MaxInterIOS", &BuildConfigs::MaxInterIOS},
    {"MaxRewardIOS", &BuildConfigs::MaxRewardIOS},
    {"IronSrcKeyAndroid", &BuildConfigs::IronSrcKeyAndroid},
    {"IronSrcKeyIOS", &BuildConfigs::IronSrcKeyIOS},
    {"OneSignalKey", &BuildConfigs::OneSignalKey},
    {"AdjustKey", &BuildConfigs::AdjustKey},
    {"AdjustSecrets", &BuildConfigs::AdjustSecrets},
    {"AdjustIAPToken", &BuildConfigs::AdjustIAPToken},
    {"AdjustIAPValidatedToken", &BuildConfigs::AdjustIAPValidatedToken},
    {"AdjustDeeplinkToken", &BuildConfigs::AdjustDeeplinkToken},
    {"AdjustDeeplinkSeasonEventToken", &BuildConfigs::AdjustDeeplinkSeasonEventToken},
    {"AdjustLevelCompleteToken", &BuildConfigs::AdjustLevelCompleteToken},
    {"URL_DISCORD", &BuildConfigs::URL_DISCORD},
    {"URL_FANPAGE", &BuildConfigs::URL_FANPAGE},
    {"URL_TERMS_OF_SERVICE", &BuildConfigs::URL_TERMS_OF_SERVICE},
    {"URL_PRIVACY_POLICY", &BuildConfigs::URL_PRIVACY_POLICY},
    {"URL_SUPPORT", &BuildConfigs::URL_SUPPORT},
    {"AppsFlyerKey", &BuildConfigs::AppsFlyerKey},
    {"MailFeedback", &BuildConfigs::MailFeedback},
    {"FacebookAppId", &BuildConfigs::FacebookAppId},
    {"FacebookGraphUrl", &BuildConfigs::FacebookGraphUrl},
    {"CountryLookupUrl", &BuildConfigs::CountryLookupUrl},
    {"UAToken", &BuildConfigs::UAToken},
    {"TesterAccessCode", &BuildConfigs::TesterAccessCode},
};

// The field a file member names: exactly, else ignoring letter case; null for none.
const Field* findField(std::string_view name) {
    for (const Field& field : fields)
        if (name == field.name) return &field;
    for (const Field& field : fields)
        if (equalsIgnoringCase(name, field.name)) return &field;
    return nullptr;
}

// Reads the file's JSON form into `configs`: absent members keep their values and unknown ones are skipped;
// null gives the defaults. Fails with JsonFormError on anything else than an object, or a value that does
// not fit its field.
void readInto(const OrderedJson& json, BuildConfigs& configs) {
    if (json.is_null()) {
        configs = BuildConfigs();
        return;
    }
    if (!json.is_object()) codec::jsonMismatch(json, "an object");
    for (const auto& [name, value] : json.items())
        if (const Field* field = findField(name))
            std::visit([&](auto member) { codec::readMemberJson(value, configs.*member); }, field->member);
}

// The file's text; nothing when it cannot be opened.
std::optional<std::string> readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return std::move(contents).str();
}

// Lays the file's members over `configs`; false when the text does not read.
bool apply(const std::filesystem::path& file, const std::string& text, BuildConfigs& configs) {
    try {
        OrderedJson json = OrderedJson::parse(text);
        // A list given in the file replaces the earlier one instead of adding to it.
        if (json.is_object())
            for (const auto& [name, value] : json.items())
                if (equalsIgnoringCase(name, "AdjustSecrets")) configs.AdjustSecrets.clear();
        readInto(json, configs);
    } catch (const std::exception&) {
        // The reason is left out: it could quote a key.
        engine::log::error("The build settings {} do not read", file.string());
        return false;
    }
    return true;
}

std::shared_ptr<const BuildConfigs> load(bool release) {
    const auto& package = engine::folders().packageDir;
    const auto file = package / (std::string(BuildConfigs::RESOURCE_PATH) + ".json");
    const std::optional<std::string> text = readText(file);
    if (!text) return nullptr;
    auto configs = std::make_shared<BuildConfigs>();
    if (!apply(file, *text, *configs)) return nullptr;
    if (release) {
        const auto releaseFile = package / (std::string(BuildConfigs::RELEASE_RESOURCE_PATH) + ".json");
        if (const std::optional<std::string> releaseText = readText(releaseFile))
            if (!apply(releaseFile, *releaseText, *configs)) return nullptr;
    }
    return configs;
}

}  // namespace

std::shared_ptr<const BuildConfigs> BuildConfigs::NullableInstance() {
    // The settings belong to the package folder of the run, which a test changes.
    static const engine::ResetEntry reset("build settings", engine::ResetStage::Settings, [] { Reset(); });
    std::lock_guard lock(instanceMutex);
    if (!cached) cached = load(useRelease);
    return cached;
}

void BuildConfigs::Reset() {
    std::lock_guard lock(instanceMutex);
    cached.reset();
    useRelease = Constants::IS_RELEASE_BUILD;
}

bool BuildConfigs::UsesReleaseSettings() {
    std::lock_guard lock(instanceMutex);
    return useRelease;
}

void BuildConfigs::UseReleaseSettings(bool use) {
    std::lock_guard lock(instanceMutex);
    if (useRelease != use) cached.reset();
    useRelease = use || Constants::IS_RELEASE_BUILD;
}
