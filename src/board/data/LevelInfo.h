// An ordered list of level files, for tools that edit levels. The game does not read it.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct LevelInfo {
    std::vector<std::string> _listFiles;
    int _indexCounter = 0;

    void AddToList(std::string fileName) { _listFiles.push_back(std::move(fileName)); }
    void AddToList(std::string fileName, size_t index) {
        _listFiles.insert(_listFiles.begin() + std::min(index, _listFiles.size()), std::move(fileName));
    }
    void RemoveFromList(size_t index) {
        if (index < _listFiles.size()) _listFiles.erase(_listFiles.begin() + index);
    }
    void DeleteAllRefrence() { *this = {}; }
};
RECORD(LevelInfo, _listFiles, _indexCounter)

}  // namespace yumbo
