/*
 * Finds one API's settings by type and builds its request address from them. The method, flag and
 * fake-response getters go through GetApi, so an unlisted API is logged there and then reads as
 * the field type's empty value. GetUrlQueryParams extends what GetUrl returns and passes an empty
 * address on unchanged.
 */
#include "online/modules/ModuleConfig.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "online/modules/NetworkServiceConfig.h"
#include "online/transport/Url.h"

namespace yumbo {
namespace {

template <class Field>
Field FieldOf(const ApiSettings* api, Field ApiSettings::* field) {
    return api ? api->*field : Field{};
}

// Serves ModuleConfig and NetworkServiceConfig alike, so both must keep these three member names.
template <class Config>
const std::string& BaseAddress(const Config& config) {
    return config._useTestServer ? config._testServer : config._server;
}

// Texts go in without their JSON quotes, so "abc" gives abc; 5 gives 5, and null gives an empty
// value.
std::string TextForm(const Json& value) {
    if (json::IsNull(value)) return "";
    return json::IsText(value) ? FromJson<std::string>(value) : json::Print(value);
}

}  // namespace

const ApiSettings* ModuleConfig::GetApi(APIType apiType) const {
    const auto found = std::ranges::find(_api, apiType, &ApiSettings::_type);
    // Points into _api, so it is valid until that vector changes.
    if (found != _api.end()) return &*found;
    Log::Warning("Api <type:{}> not defined!", EnumName(apiType));
    return nullptr;
}

MethodType ModuleConfig::GetApiMethodType(APIType apiType) const {
    return FieldOf(GetApi(apiType), &ApiSettings::_methodType);
}

bool ModuleConfig::HasAutorization(APIType apiType) const {
    return FieldOf(GetApi(apiType), &ApiSettings::_useAutorization);
}

bool ModuleConfig::IsNeedCheckVersion(APIType apiType) const {
    return FieldOf(GetApi(apiType), &ApiSettings::_needCheckVersion);
}

std::optional<std::string> ModuleConfig::GetFakeResponse(APIType apiType) const {
    return FieldOf(GetApi(apiType), &ApiSettings::_fakeResponse);
}

std::string ModuleConfig::GetUrl(APIType apiType, const NetworkServiceConfig& client) const {
    const ApiSettings* api = GetApi(apiType);
    const std::string& base = _overrideBaseServer ? BaseAddress(*this) : BaseAddress(client);
    return api && !base.empty() ? base + "/" + api->_subUrl : "";
}

std::string ModuleConfig::GetUrlQueryParams(APIType apiType, const Json& parameters,
                                            const NetworkServiceConfig& client) const {
    std::string url = GetUrl(apiType, client);
    if (url.empty()) return url;
    url += "/?";
    for (const std::string& name : json::Keys(parameters)) {
        url += PercentEncode(name) + "=" + PercentEncode(TextForm(*json::Find(parameters, name))) + "&";
    }
    // Drops the last "&". Without parameters it drops the "?" instead, and the address ends in
    // "/".
    url.pop_back();
    return url;
}

}  // namespace yumbo
