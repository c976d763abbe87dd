/*
 * Turns the text of a tutorial, or of the order of the tutorials, into its data. ReadLines cuts
 * the text into words and hands them over line by line; the decoders look at the first word to
 * tell a setting from a stage or an entry of the order. The helpers below them throw
 * std::invalid_argument with the bare reason, and ReadLines alone adds the file and the line to
 * it. A card skips all this: its one stage is made from its entry in the order.
 */
#include "gameflow/tutorial/TutorialData.h"

#include <span>

#include <fmt/format.h>

#include "board/data/CellData.h"
#include "board/data/LevelWords.h"
#include "presentation/api/EPowerUpType.h"

namespace yumbo {
namespace {

using namespace level_words;
using Line = std::span<const std::string_view>;

constexpr int kMostLevels = 100000;
constexpr int kLongestWait = 60000;

// Calls `read` with the words of each line that has any.
void ReadLines(std::string_view text, const std::filesystem::path& file, const std::function<void(Line)>& read) {
    // Holds no value once a line without a newline after it has been cut, which ends the loop.
    // Text that ends in a newline gives one more, empty line, which has no words and is passed
    // over.
    std::optional<std::string_view> rest = text;
    for (int number = 1; rest; ++number) {
        const auto [line, after] = Cut(*rest, '\n');
        rest = after;
        try {
            // The comment is cut off before the split, so no value can contain a #.
            if (const auto words = Split(Cut(line, '#').first, " \t\r"); !words.empty()) read(words);
        } catch (const std::invalid_argument& error) {
            // Blank lines and comments are counted too, so the number is the one that an editor
            // shows. Exceptions of other types pass through without file or line.
            throw std::runtime_error(fmt::format("{}:{}: {}", file.filename().string(), number, error.what()));
        }
    }
}

[[noreturn]] void Refuse(std::string_view word) { throw std::invalid_argument(fmt::format("unknown word '{}'", word)); }

std::string_view Word(Line line, size_t index) {
    if (index >= line.size()) throw std::invalid_argument("the line ends too early");
    return line[index];
}

template <class E>
E ReadName(std::string_view word) {
    if (const auto value = ParseEnum<E>(word)) return *value;
    Refuse(word);
}

ETypeEvent ReadEvent(std::string_view word) {
    // Only ids up to OnAchievementGained are searched: an event with a greater id cannot be named
    // in a file until this bound moves.
    for (int id = 0; id <= static_cast<int>(ETypeEvent::OnAchievementGained); ++id) {
        if (EventName(static_cast<ETypeEvent>(id)) == word) return static_cast<ETypeEvent>(id);
    }
    Refuse(word);
}

// A cell is written as x,y, so 3,5 is column value 3 and row value 5, each held to the range of
// the playable cells, packed into one word.
uint32_t ReadCell(std::string_view word) {
    const auto [x, y] = Cut(word, ',');
    return IndexData(ReadNumber(x, FIRST_PLAY, LAST_PLAY), ReadNumber(y.value_or(""), FIRST_PLAY, LAST_PLAY)).Word();
}

// The options share two words. At, ms, level, chest and noskip all write _data1, so a stage can
// use just one of them, and the last one given wins. Powerup takes the whole of _data2, while item
// and place each keep the other's part of it and may come in either order.
void ReadOption(StageData& stage, std::string_view word) {
    const auto [name, given] = Cut(word, '=');
    const std::string_view value = given.value_or("");
    ItemData item(stage._data2);
    if (name == "text") {
        stage._textKey = value;
    } else if (name == "arrow") {
        stage.SetIndicatorType(ReadName<EIndicatorState>(value));
    } else if (name == "continues") {
        stage.SetActionModel(EActionModel::Continues);
    } else if (name == "at") {
        stage._data1 = ReadCell(value);
    } else if (name == "ms") {
        stage._data1 = ReadNumber(value, 0, kLongestWait);
    } else if (name == "level") {
        stage._data1 = ReadNumber(value, 1, kMostLevels);
    } else if (name == "chest") {
        stage._data1 = static_cast<uint32_t>(ReadName<ETutorialChest>(value));
    } else if (name == "noskip") {
        stage._data1 = 1;
    } else if (name == "powerup") {
        stage._data2 = static_cast<uint32_t>(ReadName<EPowerUpType>(value));
    } else if (name == "item") {
        const ItemData key = ReadItem(value);
        // The metadata comes from the stage and not from the word read, so that a place given
        // earlier survives.
        stage._data2 = ItemData(key.ItemType(), key.ItemSubType(), item.ItemMetaData()).Word();
    } else if (name == "place") {
        item.SetItemMetaData(static_cast<int>(ReadName<EMessagePlace>(value)));
        stage._data2 = item.Word();
    } else {
        Refuse(word);
    }
}

StageData ReadStage(Line line) {
    StageData stage;
    stage.SetStageAction(ReadName<ETutorialStageAction>(line.front()));
    for (const std::string_view word : line.subspan(1)) ReadOption(stage, word);
    return stage;
}

// A line such as "5 intro dependent" gives level 5 and key intro, and marks the entry as
// dependent. The key is read first, so a line of one word is refused as too short whatever that
// word is.
TutorialOrder ReadOrder(Line line) {
    TutorialOrder entry{._tutorialKey = std::string(Word(line, 1)),
                        ._tutorialLevel = ReadNumber(line[0], 1, kMostLevels)};
    for (const std::string_view word : line.subspan(2)) {
        if (const auto [name, value] = Cut(word, '='); name == "card") {
            entry.card = ReadItem(value.value_or(""));
        } else if (name == "dependent") {
            entry._isDependent = true;
        } else {
            Refuse(word);
        }
    }
    return entry;
}

}  // namespace

// The entry must have a card, or value() throws. The trigger stays at its default, the start of
// play, and the entry's key serves as both name and text key.
TutorialSpotData MakeCardTutorial(const TutorialOrder& entry) {
    const ItemData item = entry.card.value();
    StageData stage{._data2 = ItemData(item.ItemType(), item.ItemSubType()).Word(), ._textKey = entry._tutorialKey};
    stage.SetStageAction(ETutorialStageAction::ShowSpecificItems);
    return {.name = entry._tutorialKey, ._levelTrigger = entry._tutorialLevel, ._stages = {stage}};
}

TutorialSpotData AssetDecoder<TutorialSpotData>::Decode(const std::string& text, const std::filesystem::path& file) {
    TutorialSpotData data{.name = file.stem().string()};
    ReadLines(text, file, [&](Line line) {
        if (line.front() == "trigger") {
            data._eventTrigger = ReadEvent(Word(line, 1));
        } else if (line.front() == "level") {
            data._levelTrigger = ReadNumber(Word(line, 1), 1, kMostLevels);
        } else {
            // Any other first word must be the name of an action, so a misspelt setting is refused
            // here as an unknown word.
            data._stages.push_back(ReadStage(line));
        }
    });
    // Checked after the whole text is read, as a file of settings or comments alone raises no
    // error on the way.
    if (data._stages.empty()) throw std::runtime_error(file.filename().string() + " has no stages");
    return data;
}

TutorialConfigData AssetDecoder<TutorialConfigData>::Decode(const std::string& text,
                                                            const std::filesystem::path& file) {
    TutorialConfigData config;
    ReadLines(text, file, [&](Line line) {
        if (line.front() == "disabled") {
            config._tutorialEnable = false;
        } else if (line.front() == "hand") {
            config._handTemplate = Word(line, 1);
        } else {
            config._tutorialOrder.push_back(ReadOrder(line));
        }
    });
    return config;
}

}  // namespace yumbo
