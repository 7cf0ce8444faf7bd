// The build-settings asset: service identifiers of ads, push, attribution and sign-in, community links and
// the addresses of outside services.
// Its values live in the package file "BuildConfig/BuildConfigs.json", never in code; nothing logs its keys
// and tokens (the Facebook app id is a public identifier, written to the test log at sign-in start).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BuildConfigs {
public:
    std::string MaxInterAndroid;
    std::string MaxRewardAndroid;
    std::string MaxInterIOS;
    std::string MaxRewardIOS;
    std::string IronSrcKeyAndroid;
    std::string IronSrcKeyIOS;
    std::string OneSignalKey;
    std::string AdjustKey;
    std::vector<int32_t> AdjustSecrets = std::vector<int32_t>(5, 0);  // secret id and four info values
    std::string AdjustIAPToken;
    std::string AdjustIAPValidatedToken;
    std::string AdjustDeeplinkToken;
    std::string AdjustDeeplinkSeasonEventToken;
    std::string AdjustLevelCompleteToken;
    std::string URL_DISCORD;
    std::string URL_FANPAGE;
    // The settings popup's fixed links: the terms of service, the privacy policy and the chat-server invite.
    std::string URL_TERMS_OF_SERVICE;
    std::string URL_PRIVACY_POLICY;
    std::string URL_SUPPORT;
    std::string AppsFlyerKey;  // the attribution key of the remote configuration's defaults
    std::string MailFeedback;  // the makers' feedback address
    std::string FacebookAppId;
    std::string FacebookGraphUrl;  // base address of the graph service's public pictures, ending in "/"
    std::string CountryLookupUrl;  // the IP-geolocation service; empty: the country is never looked up
    std::string UAToken;           // the token the user-acquisition reporting starts with
    // The text that, typed as a gift code, turns on tester mode; empty: the build has no such text.
    std::string TesterAccessCode;

    static constexpr const char* RESOURCE_PATH = "BuildConfig/BuildConfigs";
    // The release build's settings beside them: the members it names replace those of RESOURCE_PATH (it
    // ships the tester access code empty).
    static constexpr const char* RELEASE_RESOURCE_PATH = "BuildConfig/BuildConfigs.release";

    // The settings of the package folder, loaded once; null while the file is missing or unreadable (the
    // next call tries again). A missing release file leaves the settings as they are; an unreadable one
    // makes the whole settings unreadable.
    static std::shared_ptr<const BuildConfigs> NullableInstance();
    // Forgets the loaded settings (the package folder changed) and goes back to this build's choice of the
    // release file.
    static void Reset();
    // Whether the release file is laid over the settings: always in a release build, else on request.
    static bool UsesReleaseSettings();
    // Reads the release file (or not) from the next load on, until Reset().
    static void UseReleaseSettings(bool use);
};
