// The classes behind each kind of live event: definition, progress record and controller. They are found by the kind's
// name, with which their own names begin. Each event adds its own from its registration function:
//
//     EventKinds::Current().Add<KittyBankGameEventController, KittyBankData, KittyBankProgressData>();
#pragma once

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "events/core/GameEventController.h"
#include "framework/json/CustomJsonConverter.h"
#include "framework/locator/Factory.h"
#include "framework/utility/StringExtensions.h"

namespace yumbo {

using EventDefinitions = std::vector<std::shared_ptr<const GameEventData>>;
using ProgressRecords = std::vector<std::shared_ptr<const ProgressData>>;

class EventKinds {
public:
    static EventKinds& Current();

    template <class Controller, class Definition, class Progress>
    void Add() {
        AddReaders<Definition, Progress>();
        _factory.Add<Controller>();
    }

    // For a tag that can be read but never runs, such as the common one of several kinds.
    template <class Definition, class Progress>
    void AddRecords(std::string tag) {
        AddReaders<Definition, Progress>();
        _idleTags.push_back(std::move(tag));
    }
    // Whether a definition of that name is read and then left alone, quietly.
    bool IsIdle(std::string_view name) const {
        return std::ranges::any_of(
            _idleTags, [&](const std::string& tag) { return StringExtensions::EqualsIgnoreCase(tag, name); });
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
    template <class Definition, class Progress>
    void AddReaders() {
        _definitions.Add<Definition>();
        _progress.Add<Progress>();
        _writers[typeid(Progress)] = [](Json& out, const ProgressData& record) {
            WriteJson(out, static_cast<const Progress&>(record));
        };
    }

    CustomJsonConverter<GameEventData> _definitions{"Name", "Data", false};
    CustomJsonConverter<ProgressData> _progress{"Name", "ProgressData", false};
    std::map<std::type_index, void (*)(Json&, const ProgressData&)> _writers;
    Factory<GameEventController> _factory{"GameEventController"};
    std::vector<std::string> _idleTags;
};

}  // namespace yumbo
