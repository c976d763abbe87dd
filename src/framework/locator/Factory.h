/*
 * Creates objects by name through a table of function pointers. Add instantiates one Create
 * function per class and files its address under the class's short name; CreateInstance looks the
 * name up and calls it. A class can be made only after it was added.
 */
#pragma once

#include <map>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "framework/locator/IFactory.h"
#include "framework/utility/StringExtensions.h"
#include "framework/utility/TypeName.h"

namespace yumbo {

// Files the classes of a family under their names less a suffix:
//
//     Factory<IRewardController, const Reward&> factory("RewardController");
//     factory.Add<CoinRewardController, LifeRewardController>();
//     factory.CreateInstance("Coin", reward);
template <class TObject, class... Args>
class Factory : public Object, public IFactory<TObject, Args...> {
public:
    explicit Factory(std::string suffixPhrase) : _suffixPhrase(std::move(suffixPhrase)) {}

    // Throws when two classes have the same short name.
    template <class... Classes>
    void Add() {
        (AddCreator(typeid(Classes), &Create<Classes>), ...);
    }

    // Lets a caller test a name without the error that CreateInstance logs for an unknown one.
    bool Makes(std::string_view objectName) const { return _objects.contains(objectName); }

    std::unique_ptr<TObject> CreateInstance(std::string_view objectName, Args... args) override {
        const auto found = _objects.find(objectName);
        if (found != _objects.end()) return found->second(std::forward<Args>(args)...);
        Log::Error("There is No Game Event Controller With Name : {}", objectName);
        return nullptr;
    }

private:
    using Creator = std::unique_ptr<TObject> (*)(Args...);

    // Each instantiation has the same signature, so its address fits Creator. The result is
    // deleted through TObject, which therefore needs a virtual destructor when T is a derived
    // class.
    template <class T>
    static std::unique_ptr<TObject> Create(Args... args) {
        return std::make_unique<T>(std::forward<Args>(args)...);
    }

    void AddCreator(const std::type_info& type, Creator creator) {
        // With the suffix "RewardController", CoinRewardController is filed as "Coin".
        const std::string shortName = StringExtensions::Replace(SimpleTypeName(type), _suffixPhrase, "");
        if (!_objects.emplace(shortName, creator).second) {
            throw std::invalid_argument("The factory already has a class with the short name " + shortName);
        }
    }

    std::string _suffixPhrase;
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Creator, std::less<>> _objects;
};

}  // namespace yumbo
