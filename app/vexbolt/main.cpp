// The game executable: parses options, prepares folders and logging, then runs the frame loop.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "AppOptions.h"
#include "GameApp.h"
#include "platform/http/HttpClient.h"

int main(int argc, char** argv) {
    // Options left off the command line keep the defaults of AppOptions, and the optional ones
    // stay unset.
    AppOptions options;
    CLI::App cli{"Vexbolt Siege"};
    // Leaving the flag off does not promise a window: runGame also goes headless when no display
    // is available.
    cli.add_flag("--headless", options.headless, "Run without a window (the default when no display exists)");
    // Zero must be refused: the frame loop tests frameCount >= frames before its first step, so 0
    // would end the game without a single frame.
    cli.add_option("--frames", options.frames, "Stop after N frames")->check(CLI::PositiveNumber);
    cli.add_option("--seconds", options.seconds, "Stop after S seconds")->check(CLI::PositiveNumber);
    cli.add_option("--seed", options.seed, "Seed of the random source");
    cli.add_option("--data-dir", options.dataDir, "Writable data folder");
    cli.add_option("--package-dir", options.packageDir,
                   "Read-only package folder (assets, shipped database)");
    cli.add_option("--server", options.serverUrl, "Game server URL, for example https://127.0.0.1:8443");
    cli.add_flag("--store-sandbox", options.storeSandbox,
                 "Serve play from a sandbox store: every product is sold and every purchase succeeds");
    cli.add_flag(
        "--ads-sandbox", options.adsSandbox,
        "Serve ads from a sandbox: every ad is ready and shows as a labelled test ad with a countdown; "
        "a rewarded one pays when closed after its countdown");
    cli.add_option("--remote-config", options.remoteConfigFile,
                   "JSON file of remote-configuration values that the fetch activates")
        ->check(CLI::ExistingFile);
    cli.add_option("--auth-key", options.authKeyFile,
                   "Ed25519 private key (PEM) that signs the sign-ins' ID tokens, for a local game server "
                   "started with the matching --auth-public-key")
        ->check(CLI::ExistingFile);
    cli.add_option("--auth-test-user", options.authTestUser,
                   "User id of the one local test identity that every social sign-in answers");
    // runGame does not look at what parseLevel returns, so a misspelt level has to be stopped
    // here.
    cli.add_option("--log-level", options.logLevel, "trace, debug, info, warn, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
    // The picture is written once the frame loop ends, so a headless run needs --frames, --seconds
    // or a quit from the game to get there.
    cli.add_option("--screenshot", options.screenshotPath,
                   "After the frames given, render the last frame headlessly to this PNG file");
    // The check runs only when the option is given; otherwise the string stays empty, which sends
    // rendererChoice to the stored setting.
    cli.add_option("--renderer", options.renderer,
                   "The window's renderer for this run: auto (accelerated where possible), gpu or software; "
                   "without it, the stored renderer setting (auto when unset)")
        ->check(CLI::IsMember({"auto", "gpu", "software"}));
    // This macro returns from main itself on a parse error or --help, so nothing below runs then.
    CLI11_PARSE(cli, argc, argv);
    // Checked before anything is made: the token must not travel in the clear to another host.
    if (!options.serverUrl.empty()) {
        // A returned string is the reason for refusing; an empty server URL means offline play and
        // skips the check.
        if (std::optional<std::string> refusal = platform::http::urlRefusal(options.serverUrl)) {
            std::fprintf(stderr, "vexbolt: --server refused: %s\n", refusal->c_str());
            return 1;
        }
    }

    // Catching here also ensures the stack unwinds, so the reset guards inside runGame run before
    // the process ends.
    try {
        return runGame(options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vexbolt: %s\n", e.what());
        return 1;
    }
}
