// Fixtures whose server is a ScriptedServer.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "online/hub/FOnlineService.h"
#include "online/hub/SocialProfile.h"
#include "support/FrameworkTest.h"
#include "support/LoadedProfile.h"
#include "support/ScriptedServer.h"

namespace yumbo {

class ScriptedTest : public FrameworkTest {
protected:
    ScriptedTest();

    // Runs frames in real time, since the test itself is the server that a virtual clock would wait for.
    void PumpUntil(const std::function<bool()>& condition);
    // Gives the request.
    std::string Serve(int status, std::string_view body);
    static std::chrono::milliseconds TimeOf(const std::function<void()>& action);

    // A callback that notes its name and its values among the reports.
    template <class... Args>
    Callback<Args...> Note(std::string name) {
        return Bind(this, [=, this](Args... args) {
            reports += (reports.empty() ? "" : "; ") + (name + ... + (" " + Describe(args)));
        });
    }
    template <class... Args>
    Callback<Args...> Ok() {
        return Note<Args...>("ok");
    }
    template <class... Args>
    Callback<Args..., HttpStatusCode> Failed() {
        return Note<Args..., HttpStatusCode>("failed");
    }
    template <class... Args>
    void NoteEvent(ETypeEvent id, std::string name) {
        Events().ListenToEvent<Args...>(EventId<Args...>(id), Note<Args...>(name));
    }

    // Waits for a report, then takes all there are.
    std::string TakeReports();

    ScriptedServer server;
    std::string reports;

private:
    template <class T>
    static std::string Describe(const T& value) {
        if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (requires { value.ToString(); }) {
            return value.ToString();
        } else {
            return ToJsonText(value);
        }
    }
    template <class... Args>
    static EventFor<Args...> EventId(ETypeEvent id) {
        if constexpr (sizeof...(Args) == 0) {
            return id;
        } else {
            return UncheckedEvent{id};
        }
    }
};

// The hub with the real profile of player 1234: session "tok", zone "New Land", level 31, 250 coins, no team.
class HubTest : public ScriptedTest {
protected:
    // `adjust`, if any, changes the settings that the hub is made with.
    explicit HubTest(OnlineSettings (*adjust)(OnlineSettings) = nullptr);

    // Signing key N is eight bytes of the value N.
    static OnlineSettings Settings();

    // An awaited callback that reports as Note does.
    template <class Value>
    static IOnlineService::Awaited<Value> Awaitable(Callback<Value> callback) {
        return [callback](Value value) {
            callback(value);
            return Task<>();
        };
    }
    void Authenticate() { hub->Authenticate(Awaitable(Ok<AuthenticationResult>()), Awaitable(Failed()), false); }
    void UpdateGameData() { hub->UpdateGameData(Awaitable(Ok<PlayerServerData>()), Failed()); }

    LoadedProfile profile;
    SocialProfile team;
    std::optional<FOnlineService> hub;
};

}  // namespace yumbo
