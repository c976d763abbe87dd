// The hub's frame: start-up, request generations, and the probes that judge connectivity.
#include "online/hub/FOnlineService.h"

#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "framework/events/IEventManager.h"
#include "framework/locator/CServiceLocator.h"
#include "market/api/IMarketManager.h"
#include "online/hub/Operation.h"
#include "online/hub/TeamChannelHandlers.h"
#include "online/realtime/RealTimeService.h"
#include "online/rest/KelmServer.h"

namespace yumbo {
namespace {

// Each bounds the whole exchange, name lookup included.
constexpr std::chrono::milliseconds kInternetCheckTimeout{3400};
constexpr std::chrono::milliseconds kBackendCheckTimeout{3500};
// For a probe that cannot even start, because every worker waits on a silent server.
constexpr double kInternetCheckLimitSeconds = 5;

// Only statuses from 400 up count as failures here, so a redirect such as 302 passes and is left
// to the callers, which compare the status with OK themselves.
bool IsProbeFailure(const HttpAnswer& answer) {
    return answer.failure != HttpAnswer::Failure::None || answer.status >= static_cast<int>(HttpStatusCode::BadRequest);
}

}  // namespace

// The members are built in the order in which the header declares them, and each needs an earlier
// one: the client reads _settings, since the parameter has been moved from by then, the channel
// takes its address from the client, and the handlers take the channel. Reordering the fields
// would hand out objects that do not exist yet.
FOnlineService::FOnlineService(OnlineSettings settings)
    : _settings(std::move(settings)),
      _backend(std::make_unique<KelmServer>(_settings)),
      _realTime(std::make_unique<RealTimeService>(_backend->ServerURI(), _settings.Options(),
                                                  TeamChannelHandlers::ConnectionEvents())),
      _handlers(std::make_unique<TeamChannelHandlers>(*_realTime, _branchId)) {
    CServiceLocator::Register<IOnlineService>(this);
}

// Defaulted here and not in the header, because the unique_ptr members can only delete types that
// are complete, and the header merely declares them.
FOnlineService::~FOnlineService() = default;

// Resolves the profile that nearly every operation dereferences without a check. The channel's
// handlers are registered before the event manager is looked up, so they are in place even when
// there is none; only the automatic stops below are lost then.
void FOnlineService::Initialization() {
    _playerProfile = CServiceLocator::Resolve<IPlayerProfile>();
    _handlers->RegisterMethods();

    const Ref<IEventManager> events = CServiceLocator::Resolve<IEventManager>();
    if (!events) return Log::Error("eventManager in online service is null");
    events->ListenToEvent(ETypeEvent::OnStartLoadingGamePlay, Bind(this, &FOnlineService::StopRealTime));
    events->ListenToEvent(ETypeEvent::OnApplicationQuit, Bind(this, &FOnlineService::StopRealTime));
}

void FOnlineService::StopRealTime() { _realTime->StopService(); }

// The generation changes before the channel begins to stop, so an answer that arrives during the
// stop already counts as outdated.
Task<> FOnlineService::ResetServices() {
    ++_branchId;
    return _realTime->StopServiceAsync();
}

std::int64_t FOnlineService::PlayerId() const { return _playerProfile->PlayerId(); }

std::string FOnlineService::Token() const { return _playerProfile->SessionToken(); }

std::string FOnlineService::MarketId() const { return Service<IMarketManager>().MarketName(); }

// Works on its own copy and stamps it with the current generation. An operation stamped 3 becomes
// outdated once ResetServices has moved _branchId to 4.
Operation FOnlineService::GenerationGuarded(Operation operation) const {
    operation.generation = _branchId;
    return operation;
}

// An operation without a stamp is never outdated, so its answer is delivered across a reset.
bool FOnlineService::IsOutdated(const Operation& operation) const {
    return operation.generation && *operation.generation != _branchId;
}

// Does not look at the generation: one of the two callbacks runs even if the services were reset
// during the wait.
Task<> FOnlineService::OnStatus(Task<HttpStatusCode> request, Operation operation, std::function<void()> handle) {
    const HttpStatusCode status = co_await request;
    if (status == HttpStatusCode::OK) co_return handle();
    operation.onFailed(status);
}

Task<> FOnlineService::OnText(Task<RequestResult> request, Operation operation,
                              std::function<void(const std::string&)> handle) {
    const RequestResult result = co_await request;
    // Checked before success and refusal are told apart, so an outdated answer reaches neither
    // callback and is not logged through onRefused either.
    if (IsOutdated(operation)) co_return;
    if (result.Success()) co_return handle(result.resultString);
    if (operation.onRefused) operation.onRefused(result.resultCode);
    operation.onFailed(result.resultCode);
}

// Turns an exception into an answer with a Local failure and status 0, so the callers judge one
// value and need no handler of their own.
Task<HttpAnswer> FOnlineService::Probe(std::chrono::milliseconds timeout) {
    const HttpRequest request{.url = _settings.probeAddress, .options = {timeout, _settings.trustedCertificate}};
    try {
        co_return co_await RunOnWorker([request] { return Exchange(request); });
    } catch (const std::exception& error) {
        co_return HttpAnswer{HttpAnswer::Failure::Local, 0, error.what(), {}};
    }
}

void FOnlineService::CheckInternetConnection(Callback<> onSuccess, OnFailed onFailed, std::stop_token token) {
    FinishProbe(onSuccess, GenerationGuarded({onFailed}), token);
}

// Polls the probe instead of awaiting it, because an await could not be given up. A probe begun at
// 10.0 s is reported as unavailable from 15.0 s on, even if no worker has taken it up.
Task<> FOnlineService::FinishProbe(Callback<> onSuccess, Operation operation, std::stop_token token) {
    const Task<HttpAnswer> probe = Probe(kInternetCheckTimeout);
    const double limit = Time::UnscaledNow() + kInternetCheckLimitSeconds;
    co_await Until([=] { return probe.IsDone() || Time::UnscaledNow() >= limit; });
    if (!probe.IsDone()) co_return operation.onFailed(HttpStatusCode::ServiceUnavailable);

    const HttpAnswer answer = probe.Result();
    if (answer.failure == HttpAnswer::Failure::Local) co_return operation.FailLocally();
    if (IsProbeFailure(answer)) co_return operation.onFailed(HttpStatusCode::ServiceUnavailable);
    // Stands after the failure checks: a probe that failed is reported even when the token was
    // stopped, while one that got through is dropped silently.
    if (IsOutdated(operation) || token.stop_requested()) co_return;

    const auto status = static_cast<HttpStatusCode>(answer.status);
    // A status below 400 other than OK, such as 204, is passed on as it is, whereas 400 and above
    // was reported as ServiceUnavailable before this point.
    if (status != HttpStatusCode::OK) co_return operation.onFailed(status);
    operation.Attempt(AsStep(onSuccess));
}

// Asks the same probe address as CheckInternetConnection, with a slightly longer timeout but
// without the limit on waiting for a worker. Only a status of exactly OK gives true; a local
// failure carries status 0 and gives false.
Task<bool> FOnlineService::IsConnectionToBackendAvailable() {
    const HttpAnswer answer = co_await Probe(kBackendCheckTimeout);
    if (IsProbeFailure(answer)) Log::Error("The connectivity probe failed: {}", answer.reason);
    co_return answer.status == static_cast<int>(HttpStatusCode::OK);
}

void FOnlineService::TryToGetZoneId(Callback<std::string> onSuccess) {
    OnRecord<ZoneResult>(_backend->RetriveZoneId(), {OnFailed{}},
                         [=](const ZoneResult& zone) { onSuccess(zone.country); });
}

}  // namespace yumbo
