// The classes behind each kind of live event: definition, progress record and controller. They are found by the kind's
// name, with which their own names begin. Each event adds its own from its registration function:
//
//     EventKinds::Current().Add<KittyBankGameEventController, KittyBankData, KittyBankProgressData>();
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "events/core/GameEventController.h"
#include "framework/json/CustomJsonConverter.h"
#include "framework/locator/Factory.h"

namespace yumbo {

using EventDefinitions = std::vector<std::shared_ptr<const GameEventData>>;
using ProgressRecords = std::vector<std::shared_ptr<const ProgressData>>;

class EventKinds {
public:
    static EventKinds& Current();

    template <class Controller, class Definition, class Progress>
    void Add() {
        AddRecords<Definition, Progress>();
        _factory.Add<Controller>();
    }

    // For a tag that can be read but never runs.
    template <class Definition, class Progress>
    void AddRecords() {
        _definitions.Add<Definition>();
        _progress.Add<Progress>();
        _writers[typeid(Progress)] = [](Json& out, const ProgressData& record) {
            WriteJson(out, static_cast<const Progress&>(record));
        };
    }

    // One record with an unknown tag fails the whole list, with a JsonError.
    EventDefinitions ReadDefinitions(std::string_view text) const;
    ProgressRecords ReadProgress(std::string_view text) const;
    // With the fields of the record's own class.
    void Write(Json& out, const ProgressData& record) const { _writers.at(typeid(record))(out, record); }

    // Logs an error and gives null for an unknown name.
    std::unique_ptr<GameEventController> CreateController(std::string_view name) {
        return _factory.CreateInstance(name);
    }

private:
    CustomJsonConverter<GameEventData> _definitions{"Name", "Data", false};
    CustomJsonConverter<ProgressData> _progress{"Name", "ProgressData", false};
    std::map<std::type_index, void (*)(Json&, const ProgressData&)> _writers;
    Factory<GameEventController> _factory{"GameEventController"};
};

}  // namespace yumbo
