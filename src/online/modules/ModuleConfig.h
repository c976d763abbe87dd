// One module's settings asset: the sub-path and method of each of its APIs, and optionally a server of its own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Record.h"
#include "online/modules/APIType.h"

namespace yumbo {

struct NetworkServiceConfig;

enum class MethodType { None, Post, Get };
NAMED_ENUM(MethodType, None, Post, Get)

struct ApiSettings {
    APIType _type = APIType::Login;
    std::string _subUrl;
    MethodType _methodType = MethodType::None;
    bool _useAutorization = false;  // Neither flag changes a request yet.
    bool _needCheckVersion = false;
    std::optional<std::string> _fakeResponse;
};
RECORD(ApiSettings, _type, _subUrl, _methodType, _useAutorization, _needCheckVersion, _fakeResponse)

struct ModuleConfig {
    std::string _server;
    std::string _testServer;
    bool _useTestServer = false;
    bool _overrideBaseServer = false;  // Use the addresses above, not the client's.
    bool _fakeServer = false;          // Answer from the canned texts, without any exchange.
    std::vector<ApiSettings> _api;

    // Each of these warns about an API that is not listed, and gives null, None, false or nothing.
    const ApiSettings* GetApi(APIType apiType) const;
    MethodType GetApiMethodType(APIType apiType) const;
    bool HasAutorization(APIType apiType) const;
    bool IsNeedCheckVersion(APIType apiType) const;
    std::optional<std::string> GetFakeResponse(APIType apiType) const;

    // Also empty when no server is configured.
    std::string GetUrl(APIType apiType, const NetworkServiceConfig& client) const;
    std::string GetUrlQueryParams(APIType apiType, const Json& parameters, const NetworkServiceConfig& client) const;

    void SetServer(bool isTestServer) { _useTestServer = _overrideBaseServer = isTestServer; }
};
RECORD(ModuleConfig, _server, _testServer, _useTestServer, _overrideBaseServer, _fakeServer, _api)

}  // namespace yumbo
