/*
 * Checks calls to the server's APIs and sends them. Each public call runs CheckFilters first; a
 * refusal goes to DenyApi, which makes a failed response of it, and an accepted call goes to
 * SendRequest with its address and body. Init has to succeed before any call can pass, because the
 * address, the method and the default headers all come from what it loads.
 */
#include "online/modules/BaseModule.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/scene/Assets.h"
#include "online/modules/NetworkLogger.h"
#include "online/modules/QueryBuilder.h"

namespace yumbo {

void BaseModule::Init(const NetworkServiceConfig& client, std::string trustedCertificate) {
    const auto asset = Assets::Load<ModuleConfig>(Assets::kResources, PathConfig());
    // Returns before anything is set, so on a fresh module _config stays empty and each later call
    // is refused as notInitialized.
    if (!asset) return NetworkLogger::LogError(MessageConfigNotFound());
    _config = *asset;
    _client = &client;
    _trustedCertificate = std::move(trustedCertificate);
    // Built once, here, while the timeout is read from the client's settings at each request.
    _defaultHeader = {{Terminology::XApiKey, client._xApiKey},
                      {Terminology::ContentType, Terminology::ApplicationJson}};
}

Task<Response> BaseModule::ApiCall(APIType apiType, const ExtraHeader& extraHeader) {
    // The two false values switch off the checks for null data and for a Post method, as this call
    // has no data.
    if (const auto failure = CheckFilters(apiType, false, false)) return DenyApi(*failure);
    return SendRequest(apiType, _config->GetUrl(apiType, *_client), extraHeader, std::nullopt);
}

Task<Response> BaseModule::ApiCallWithMap(APIType apiType, const Json& data, const ExtraHeader& extraHeader) {
    if (const auto failure = CheckFilters(apiType, json::IsNull(data), false)) return DenyApi(*failure);
    // With the data {"page": 2}, a Get API receives it in the address and no body; any other
    // method receives it as the JSON text of the body.
    if (_config->GetApiMethodType(apiType) == MethodType::Get) {
        return SendRequest(apiType, _config->GetUrlQueryParams(apiType, data, *_client), extraHeader, std::nullopt);
    }
    return SendRequest(apiType, _config->GetUrl(apiType, *_client), extraHeader, json::Print(data));
}

Task<Response> BaseModule::PostJsonText(APIType apiType, std::string body, const ExtraHeader& extraHeader) {
    // The data is already text here, so null shows as the bare word. A string that reads null
    // would be printed with quotes and pass.
    if (const auto failure = CheckFilters(apiType, body == "null", true)) return DenyApi(*failure);
    return SendRequest(apiType, _config->GetUrl(apiType, *_client), extraHeader, std::move(body));
}

// Gives the reason for a refusal, or nothing if the call may go out. The order matters: the first
// check guards the use of _config in the second, which would otherwise read an empty optional.
std::optional<BaseModule::FailureType> BaseModule::CheckFilters(APIType apiType, bool dataIsNull,
                                                                bool isPostOnly) const {
    if (!CheckInitialization()) return FailureType::notInitialized;
    const MethodType methodType = _config->GetApiMethodType(apiType);
    if (methodType == MethodType::None) {
        Log::Warning("call api <{}> failed. api-name not found!", EnumName(apiType));
        return FailureType::apiNotConfigured;
    }
    if (dataIsNull) {
        Log::Warning("call api <{}> failed. data is null!", EnumName(apiType));
        return FailureType::apiBadFormatCall;
    }
    if (isPostOnly && methodType != MethodType::Post) {
        NetworkLogger::LogWarning(
            fmt::format("call api <{}>failed. this overload of api-call is only for post request", EnumName(apiType)));
        return FailureType::apiBadFormatCall;
    }
    return std::nullopt;
}

bool BaseModule::CheckInitialization() const {
    if (!Isinited()) NetworkLogger::LogWarning(NotInitializedMessage());
    return Isinited();
}

Task<Response> BaseModule::DenyApi(FailureType failure) {
    // Puts the refusal off to the end of the frame, so the caller holds its task before the
    // failure arrives, as with a real answer.
    co_await EndOfFrame();
    switch (failure) {
        case FailureType::versionNotChecked: co_return Response(ErrorModel::VersionError());
        case FailureType::apiNotConfigured: co_return Response(ErrorModel::ApiNotConfigured());
        case FailureType::apiBadFormatCall: co_return Response(ErrorModel::ApiCallBadFormat());
        case FailureType::notInitialized: co_return Response(ErrorModel::NotInitializedError());
        case FailureType::notAuthorized: co_return Response(ErrorModel::NotAuthorizedError());
    }
    co_return Response(ErrorModel::NotDefinedError());
}

// Works on a copy, so the extra entries affect this one call. They are applied in order, and for a
// repeated name the later entry wins. An extra entry for ContentType without a value leaves just
// XApiKey of the two defaults; an entry without a value for a name that is not there changes
// nothing.
HttpHeaders BaseModule::FixHeader(const ExtraHeader& extraHeader) const {
    HttpHeaders headers = _defaultHeader;
    for (const auto& [name, value] : extraHeader) {
        const auto same = std::ranges::find(headers, name, &HttpHeaders::value_type::first);
        if (same == headers.end()) {
            if (value) headers.emplace_back(name, *value);
        } else if (value) {
            same->second = *value;
        } else {
            headers.erase(same);
        }
    }
    return headers;
}

// Takes its arguments by value because it is a coroutine: it can still be running after ApiCall
// has returned and a temporary header list of the caller is gone.
Task<Response> BaseModule::SendRequest(APIType apiType, std::string url, ExtraHeader extraHeader,
                                       std::optional<std::string> postData) {
    // Comes before the test for an empty address, so prepared answers work without any server
    // address. An API that has none gets NullError.
    if (_config->_fakeServer) {
        const std::optional<std::string> canned = _config->GetFakeResponse(apiType);
        co_return canned ? Response(*canned) : Response(ErrorModel::NullError());
    }
    // A game that plays without a server, as it does by choice or while it writes its first saves, has nothing to ask:
    // that is no failed request.
    if (url.empty()) co_return Response(ErrorModel::ApiNotConfigured());
    const HttpOptions options{std::chrono::seconds(_client->_timeoutSeconds), _trustedCertificate};
    co_return co_await QueryBuilder::SendRequest({url, FixHeader(extraHeader), postData, options});
}

}  // namespace yumbo
