// What all modules share: the settings asset "NetworkConfig".
#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/core/Record.h"

namespace yumbo {

struct LogConfig {
    bool _logAssert = true;  // Information.
    bool _logWarnings = true;
    bool _logErrors = true;
    Color _colorAssert = Color::Hex(0x0000FF);
    Color _colorWarnings = Color::Hex(0xFFEB04);
    Color _colorErrors = Color::Hex(0xFF0000);

    // As "#RRGGBB".
    std::string ColorAssertString() const;
    std::string ColorWarningsString() const;
    std::string ColorErrorsString() const;
};
RECORD(LogConfig, _logAssert, _logWarnings, _logErrors, _colorAssert, _colorWarnings, _colorErrors)

struct NetworkServiceConfig {
    std::string _server;  // Empty: the module address of OnlineSettings.
    std::string _testServer = "http://localhost:5000/api";
    bool _useTestServer = false;
    std::string _xApiKey;
    int _timeoutSeconds = 30;
    // These three are carried in the asset; nothing acts on them yet.
    bool _checkInternetAutomaticly = true;
    int _checkInternetPeriod = 20;
    bool _forceCheckVersion = false;
    LogConfig _log;

    void SetServer(bool isTestServer) { _useTestServer = isTestServer; }
};
RECORD(NetworkServiceConfig, _server, _testServer, _useTestServer, _xApiKey, _timeoutSeconds, _checkInternetAutomaticly,
       _checkInternetPeriod, _forceCheckVersion, _log)

namespace Terminology {
inline constexpr char Authorization[] = "Authorization";
inline constexpr char ContentType[] = "Content-Type";
inline constexpr char XApiKey[] = "x-api-key";
inline constexpr char ApplicationJson[] = "application/json";
inline constexpr char SessionToken[] = "sessionToken";
inline constexpr char PlayerId[] = "playerId";
}  // namespace Terminology

}  // namespace yumbo
