// An ordered list of records that is stored whole, as one JSON array in one file. The list and the file meet only in
// `Refresh` and `Save`; nothing is read or written behind the owner's back.
//
//     LocalDB<PurchaseResult> purchases{[](auto& db) { db.DBName("Purchases").UseSecurity().HashFileName(); }};
//
// `Update` finds a record by its `GetHashCode()`. `Delete` finds it by `==`; a type without `==` matches only the very
// element of `Collection()`.
#pragma once

#include <algorithm>
#include <mutex>
#include <span>

#include "player/storage/LocalDBBuilder.h"

namespace yumbo {

template <class T>
class LocalDB : public Object {
public:
    explicit LocalDB(const std::function<void(LocalDBBuilder<T>&)>& setupAction = {}) {
        LocalDBBuilder<T> builder;
        if (setupAction) setupAction(builder);
        if (!builder.Options.FileHandler) builder.UseDefaultFileHandler();
        _options = std::move(builder.Options);
    }

    const std::filesystem::path& FilePath() const { return _options.FileHandler->FilePath(); }
    bool ExistFile() const { return _options.FileHandler->IsFileExists(); }
    bool DeleteFile() { return _options.FileHandler->DeleteFile(); }

    // The live list, without the lock.
    const std::vector<T>& Collection() const { return _collection; }

    void Insert(T item) {
        std::scoped_lock lock(_lock);
        _collection.push_back(std::move(item));
    }

    void InsertMany(std::vector<T> items) {
        std::scoped_lock lock(_lock);
        std::ranges::move(items, std::back_inserter(_collection));
    }

    bool Delete(const T& item) { return DeleteMany(std::span(&item, 1)) == 1; }

    int DeleteMany(std::span<const T> items) {
        std::scoped_lock lock(_lock);
        // `items` may lie inside the collection, so all are found before any is removed.
        std::vector<size_t> places;
        for (const T& item : items) {
            for (size_t i = 0; i < _collection.size(); ++i) {
                if (!IsSame(_collection[i], item) || std::ranges::count(places, i) > 0) continue;
                places.push_back(i);
                break;
            }
        }
        std::ranges::sort(places, std::greater{});
        for (size_t place : places) _collection.erase(_collection.begin() + place);
        return static_cast<int>(places.size());
    }

    void DeleteAll() { Replace({}); }

    // Replaces the first record with the same hash code; adds nothing when there is none.
    bool Update(const T& item) {
        std::scoped_lock lock(_lock);
        const auto found = std::ranges::find(_collection, item.GetHashCode(), &T::GetHashCode);
        if (found == _collection.end()) return false;
        *found = item;
        return true;
    }

    int UpdateMany(std::span<const T> items) {
        std::scoped_lock lock(_lock);
        return static_cast<int>(std::ranges::count_if(items, [&](const T& item) { return Update(item); }));
    }

    // A missing, empty or unreadable file leaves the list empty.
    const std::vector<T>& Refresh() {
        std::scoped_lock lock(_lock);
        Replace(_options.FileHandler->Load());
        return _collection;
    }

    Task<std::vector<T>> RefreshAsync() {
        Replace(co_await _options.FileHandler->LoadAsync());
        co_return _collection;
    }

    bool Save() {
        std::scoped_lock lock(_lock);
        return _options.FileHandler->Save(_collection);
    }

    // Saves the list as it is now.
    Task<bool> SaveAsync() {
        std::scoped_lock lock(_lock);
        return _options.FileHandler->SaveAsync(_collection);
    }

private:
    static bool IsSame(const T& stored, const T& item) {
        if constexpr (std::equality_comparable<T>) {
            return stored == item;
        } else {
            return &stored == &item;
        }
    }

    void Replace(std::optional<std::vector<T>> records) {
        std::scoped_lock lock(_lock);
        _collection = std::move(records).value_or(std::vector<T>{});
    }

    std::vector<T> _collection;
    LocalDBOptions<T> _options;
    std::recursive_mutex _lock;
};

}  // namespace yumbo
