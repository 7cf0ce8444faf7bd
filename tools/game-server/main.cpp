// vexbolt-game-server: the loopback game server. Prints "listening on 127.0.0.1:PORT" once it serves and
// runs until interrupted.
#include <signal.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>

#include "GameServer.h"

int main(int argc, char** argv) {
    // The options below are bound to these fields by reference, so whatever GameServerOptions
    // starts with is the default shown in the help.
    gameserver::GameServerOptions options;
    CLI::App app{"Vexbolt Siege game server, for tests and online play on this machine"};
    app.add_option("--host", options.host, "Address to listen on: 127.0.0.1 (or localhost) only")
        ->capture_default_str();
    app.add_option("--port", options.port, "Port to listen on; 0 picks a free one")->capture_default_str();
    app.add_option("--db", options.dbPath, "The server's SQLite store (in memory when not given)");
    app.add_option(
        "--assets", options.assetsDir,
        "Assets folder whose db/ holds configuration versions and tables and images/ the pictures");
    app.add_option("--cert", options.certFile, "TLS certificate chain (PEM); needs --key");
    app.add_option("--key", options.keyFile, "TLS private key (PEM); needs --cert");
    app.add_option("--auth-public-key", options.authPublicKeyFile,
                   "The authentication service's Ed25519 public key (PEM) that checks social sign-ins; "
                   "without it they are refused");
    app.add_option("--max-body", options.maxBodyBytes, "Largest request body accepted, in bytes")
        ->capture_default_str();
    // The lifetime passes through a whole number for the command line. It is computed before
    // add_option because capture_default_str reads the variable at that moment. Division drops
    // part days, so a default of 36 hours would become 1 day.
    int64_t tokenDays = std::chrono::duration_cast<std::chrono::hours>(options.tokenLifetime).count() / 24;
    app.add_option("--token-days", tokenDays, "Days a token works after it was issued")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    int64_t idTokenMinutes = std::chrono::duration_cast<std::chrono::minutes>(options.idTokenMaxAge).count();
    app.add_option("--id-token-minutes", idTokenMinutes,
                   "Minutes after its issue time that a social sign-in's ID token is still taken")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--auth-audience", options.authAudience,
                   "The audience a social sign-in's ID token must name")
        ->capture_default_str();
    // Returns from main on --help or a bad argument, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // Converted back only now, since parsing fills the local numbers: 7 days become 168 hours.
    options.tokenLifetime = std::chrono::hours(24 * tokenDays);
    options.idTokenMaxAge = std::chrono::minutes(idTokenMinutes);

    // Blocked before the workers start, so that only the wait below takes the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Threads inherit this mask from the one that creates them. A stop signal that arrives during
    // start-up stays pending until sigwait takes it.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    gameserver::GameServer server(options);
    try {
        int32_t port = server.start();
        // std::endl flushes, so a program reading this output through a pipe sees the port at
        // once.
        std::cout << "listening on 127.0.0.1:" << port << std::endl;
    } catch (const std::exception& failure) {
        std::cerr << "vexbolt-game-server: " << failure.what() << std::endl;
        return 1;
    }
    int received = 0;
    // Waiting here lets the shutdown run as ordinary code on the main thread, free of the limits
    // on signal handlers. Either signal leads to the same stop and exit code 0.
    sigwait(&stopSignals, &received);
    server.stop();
    return 0;
}
