// TLS against a server that is not ours: `openssl s_server`, with a certificate made for the test.

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "online/OnlineTest.h"
#include "online/realtime/SocketChannel.h"
#include "online/transport/HttpUtility.h"
#include "support/Certificate.h"

namespace yumbo {
namespace {

// It answers every GET with a status page. Its certificate names 127.0.0.1 and nothing else.
class OpenSslServer {
public:
    // The shell prints its own process id and then becomes openssl through exec, so that id
    // belongs to the server. Port 0 lets the system choose a free port, which the server's ACCEPT
    // line reveals. If openssl cannot start, the output ends and port stays 0, which the test
    // checks.
    explicit OpenSslServer(const std::string& folder) {
        const Certificate certificate(folder);
        const std::string command =
            fmt::format("echo $$ && exec openssl s_server -accept 127.0.0.1:0 -key '{}' -cert '{}' -www 2>/dev/null",
                        certificate.key.string(), certificate.file.string());
        _output = popen(command.c_str(), "r");
        char line[256];
        while (port == 0 && std::fgets(line, sizeof line, _output)) {
            // Only the first line holds the id. It does not match the ACCEPT pattern, so the loop
            // reads on.
            if (_process == 0) _process = std::atoi(line);
            std::sscanf(line, "ACCEPT 127.0.0.1:%d", &port);
        }
    }
    ~OpenSslServer() {
        // pclose waits for the process to exit, and this server runs until it is stopped, so the
        // signal must come first. An id of 0 would signal the test's own process group.
        if (_process > 0) kill(_process, SIGTERM);
        pclose(_output);
    }

    int port = 0;

private:
    std::FILE* _output = nullptr;
    pid_t _process = 0;
};

using TlsTest = ScriptedTest;

TEST_F(TlsTest, OnlyATrustedCertificateForTheRightHostIsAccepted) {
    const std::string folder = environment.dataFolder.string();
    const OpenSslServer openSsl(folder);
    ASSERT_NE(openSsl.port, 0) << "the openssl program is needed";

    struct Case {
        const char* host;
        std::string trusted;
        bool isAccepted;
    };
    // All three rows call the same server; only the expected host name or the certificate given to
    // the client differs.
    for (const auto& [host, trusted, isAccepted] : {Case{"127.0.0.1", folder + "/cert.pem", true},
                                                    {"127.0.0.1", "", false},
                                                    {"localhost", folder + "/cert.pem", false}}) {
        SCOPED_TRACE(host + (" " + trusted));
        const HttpOptions options{.trustedCertificate = trusted};
        const RequestResult result =
            HttpUtility::GetHttp(fmt::format("https://{}:{}/", host, openSsl.port), {}, options);
        // A failed handshake comes back as NotFound, not as an exception.
        EXPECT_EQ(result.resultCode, isAccepted ? HttpStatusCode::OK : HttpStatusCode::NotFound);
        EXPECT_EQ(result.resultString.find("s_server") != std::string::npos, isAccepted);

        // Once the secure channel stands, the status page reads as a refused upgrade.
        SocketChannel channel(options, {Note("open"), Note<int>("closed"), [](const std::string&) {}}, {});
        channel.Run(fmt::format("wss://{}:{}/ws", host, openSsl.port), {});
        EXPECT_EQ(TakeReports(), isAccepted ? "closed 401" : "closed 404");
    }
}

}  // namespace
}  // namespace yumbo
