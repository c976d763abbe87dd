// A settings asset of scores by name, stored as two parallel lists.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Record.h"

namespace yumbo {

struct ClassScoreDataBase {
    int _score = 0;

    int GetScore(int count) const { return count * _score; }
};
RECORD(ClassScoreDataBase, _score)

struct ScoreDataBase {
    std::vector<std::string> _keys;
    std::vector<ClassScoreDataBase> _values;

    // Throws for an unknown name.
    const ClassScoreDataBase& GetClassScoreDataBase(std::string_view name) const {
        return _values.at(std::ranges::find(_keys, name) - _keys.begin());
    }
};
RECORD(ScoreDataBase, _keys, _values)

}  // namespace yumbo
