/*
 * Lets command-line options write straight into the server's settings, then opens a local server
 * with them, prints its address and waits for SIGINT or SIGTERM. The server is a local of the body
 * given to RunProgram, so it lives until sigwait returns and is destroyed as the body ends.
 */
#include <csignal>
#include <cstdio>

#include <CLI/CLI.hpp>

#include "engine/core/Device.h"
#include "engine/core/World.h"
#include "engine/host/CommandLine.h"
#include "standins/server/LocalServer.h"

int main(int argc, char** argv) {
    using namespace yumbo;

    server::ServerOptions settings{.assetFolder = World({}).Outside().assetFolder, .listen = {.port = 8443}};
    server::ListenOptions& listen = settings.listen;

    CLI::App options("Yumbo's local game server, for several players.", "yumbo-server");
    options.set_version_flag("--version", std::string("Yumbo ") + Device::kAppVersion);
    options.add_option("--data", settings.dataFolder, "Where the server keeps its state")->type_name("DIR")->required();
    options.add_option("--port", listen.port, "0 for any free one")->type_name("N")->capture_default_str();
    options.add_option("--host", listen.host, "The address to listen on")->type_name("IP")->capture_default_str();
    CLI::Option* certificate =
        options.add_option("--certificate", listen.certificate, "Speak TLS, with this chain")->type_name("PEM");
    CLI::Option* key =
        options.add_option("--key", listen.privateKey, "The certificate's private key")->type_name("PEM");
    // Each needs the other, so --certificate without --key, or the reverse, is refused by the
    // parser.
    certificate->needs(key);
    key->needs(certificate);

    return RunProgram(options, argc, argv, [&] {
        // Blocked before the server's thread exists, so that only sigwait receives them.
        sigset_t stops;
        sigemptyset(&stops);
        for (const int stop : {SIGINT, SIGTERM}) sigaddset(&stops, stop);
        pthread_sigmask(SIG_BLOCK, &stops, nullptr);

        server::LocalServer server(settings);
        server.Open();
        std::printf("Listening on %s\n", server.Address().c_str());
        // Output to a pipe is buffered in full, so without the flush a program waiting for this
        // line might not see it while the server runs.
        std::fflush(stdout);
        int received = 0;
        sigwait(&stops, &received);
    });
}
