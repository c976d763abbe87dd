// The base of every module: checks a call against the module's settings asset, builds its address and headers, and
// sends it. A refusal is a failed Response at the end of the frame, never an exception. NetworkService owns the
// modules.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "online/modules/ModuleConfig.h"
#include "online/modules/NetworkServiceConfig.h"
#include "online/modules/TypedResponse.h"

namespace yumbo {

class BaseModule : public Object {
public:
    // An entry replaces the default header of its name, or without a value withdraws it.
    using ExtraHeader = std::vector<std::pair<std::string, std::optional<std::string>>>;

    // The module "Shop" reads the asset "ShopConfig".
    explicit BaseModule(std::string name) : _name(std::move(name)) {}

    // The client's settings must outlive the module.
    void Init(const NetworkServiceConfig& client, std::string trustedCertificate);
    bool Isinited() const { return _config.has_value(); }

    std::string PathConfig() const { return _name + "Config"; }
    std::string MessageConfigNotFound() const { return PathConfig() + " not found!"; }
    std::string NotInitializedMessage() const { return _name + " not initialized!"; }

    // Without data a call goes out as a GET, whatever method its API is listed with.
    Task<Response> ApiCall(APIType apiType, const ExtraHeader& extraHeader = {});
    // The object's members are the query of a Get API, and the body of any other. Null is refused.
    Task<Response> ApiCallWithMap(APIType apiType, const Json& data, const ExtraHeader& extraHeader = {});
    // For Post APIs only. Null is refused.
    template <class Body>
    Task<Response> ApiCallWithBody(APIType apiType, const Body& data, const ExtraHeader& extraHeader = {}) {
        return PostJsonText(apiType, ToJsonText(data), extraHeader);
    }

    // Any of the three calls, with its answer read as a T.
    template <class T>
    Task<TypedResponse<T>> Typed(Task<Response> call) {
        co_return TypedResponse<T>(co_await call);
    }

private:
    enum class FailureType { versionNotChecked, apiNotConfigured, apiBadFormatCall, notInitialized, notAuthorized };

    Task<Response> PostJsonText(APIType apiType, std::string body, const ExtraHeader& extraHeader);
    std::optional<FailureType> CheckFilters(APIType apiType, bool dataIsNull, bool isPostOnly) const;
    bool CheckInitialization() const;
    Task<Response> DenyApi(FailureType failure);
    HttpHeaders FixHeader(const ExtraHeader& extraHeader) const;
    Task<Response> SendRequest(APIType apiType, std::string url, ExtraHeader extraHeader,
                               std::optional<std::string> postData);

    std::string _name;
    const NetworkServiceConfig* _client = nullptr;
    std::string _trustedCertificate;
    std::optional<ModuleConfig> _config;
    HttpHeaders _defaultHeader;
};

}  // namespace yumbo
