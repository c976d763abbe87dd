/*
 * Parses recipe files line by line into a Cookbook. An unindented line opens a voice, a sound or a
 * piece of music; the indented lines below it add layers to that voice or phrases of notes to that
 * recipe. The Reader remembers what is open, while a Settings object holds one line's options and
 * gives each out once, so that leftovers reveal a misspelt key. Voice names are checked after the
 * last file, so a phrase may use a voice that is defined later.
 */
#include "Recipe.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

// "440", or a note such as "C5", "F#4", "Bb2".
float Frequency(const std::string& word) {
    // A letter's place in the string is its distance from C in semitones: C is 0, F is 5, A is 9.
    // A word that starts with none of these is read as a number in hertz.
    const size_t semitone = std::string_view("C.D.EF.G.A.B").find(word.at(0));
    if (semitone == std::string_view::npos) return std::stof(word);
    const int accidental = word.at(1) == '#' ? 1 : word[1] == 'b' ? -1 : 0;
    const int octave = std::stoi(word.substr(accidental ? 2 : 1));
    // Counts semitones from A4, which is 440 Hz. For "F#4" that is 5 + 1 - 9 = -3, so about 370
    // Hz; for "C5" it is 0 - 9 + 12 = 3, so about 523 Hz.
    return 440 * std::exp2(static_cast<float>(static_cast<int>(semitone) + accidental - 9 + (octave - 4) * 12) / 12);
}

// The "key value" pairs of a line, up to its end or a colon.
class Settings {
public:
    // The stream is left just behind the colon, where ReadLine picks up the steps of a phrase. If
    // a key is repeated, its last value wins.
    explicit Settings(std::istream& words) {
        for (std::string key; words >> key && key != ":";) words >> _values[key];
    }

    float Number(const std::string& key, float fallback) { return Range(key, {fallback, fallback}).from; }

    // Takes the entry out of the map, so a key can be read once and RequireAllUsed sees what
    // nobody asked for.
    Glide Range(const std::string& key, Glide fallback) {
        const auto entry = _values.extract(key);
        if (!entry) return fallback;
        const std::string& text = entry.mapped();
        // "2>0.5" gives 2 and 0.5, because the first conversion stops at the arrow. Without an
        // arrow find() returns npos, adding 1 wraps it to 0, and both ends get the same number.
        return {std::stof(text), std::stof(text.substr(text.find('>') + 1))};
    }

    void RequireAllUsed() const {
        if (!_values.empty()) throw std::runtime_error("unknown setting " + _values.begin()->first);
    }

private:
    std::map<std::string, std::string> _values;
};

Layer ReadLayer(const std::string& wave, Settings& settings) {
    using enum Layer::Wave;
    const std::map<std::string, Layer::Wave> waves{
        {"sine", Sine}, {"triangle", Triangle}, {"saw", Saw}, {"square", Square}, {"noise", Noise}};
    if (!waves.contains(wave)) throw std::runtime_error("unknown wave " + wave);
    Layer layer{.wave = waves.at(wave)};
    for (auto [key, field] :
         {std::pair{"pitch", &Layer::pitch}, {"low", &Layer::low}, {"band", &Layer::band}, {"high", &Layer::high}}) {
        // The field's current value is the fallback, so the defaults live only in the Layer
        // struct.
        layer.*field = settings.Range(key, layer.*field);
    }
    for (auto [key, field] : {std::pair{"glide", &Layer::glide},
                              {"q", &Layer::q},
                              {"gain", &Layer::gain},
                              {"attack", &Layer::attack},
                              {"decay", &Layer::decay},
                              {"release", &Layer::release},
                              {"fm", &Layer::fm},
                              {"depth", &Layer::depth},
                              {"vibrato", &Layer::vibrato},
                              {"tremolo", &Layer::tremolo},
                              {"rate", &Layer::rate}}) {
        layer.*field = settings.Number(key, layer.*field);
    }
    // Without either the envelope would never fall, and Play would have no end for the layer.
    if (layer.decay <= 0 && layer.release <= 0) throw std::runtime_error("a layer needs a decay or a release");
    return layer;
}

class Reader {
public:
    explicit Reader(Cookbook& book) : _book(book) {}

    void ReadLine(const std::string& line) {
        std::istringstream words(line);
        std::string first;
        if (!(words >> first) || first[0] == '#') return;
        std::string name;
        // Only a space counts as indentation.
        const bool isHeading = line[0] != ' ';
        if (isHeading) words >> name;
        // For a heading the stream has already moved past the name, so the settings follow
        // directly in both cases.
        Settings settings(words);
        if (isHeading) {
            Begin(first, name, settings);
        } else if (_voice) {
            _voice->push_back(ReadLayer(first, settings));
        } else {
            ReadPhrase(first, settings, {std::istream_iterator<std::string>(words), {}});
        }
        // Must come last, once the branches above have taken the settings that they know.
        settings.RequireAllUsed();
    }

private:
    void Begin(const std::string& kind, const std::string& name, Settings& settings) {
        // An existing voice of this name is continued, not replaced. The pointer stays valid while
        // more voices are added, as a map does not move its elements.
        _voice = kind == "voice" ? &_book.voices[name] : nullptr;
        if (_voice) return;
        if (kind != "sound" && kind != "music") throw std::runtime_error("expected voice, sound or music");
        Recipe& recipe = _book.recipes.emplace_back(Recipe{.name = name});
        recipe.level = settings.Number("level", 0);
        recipe.room = settings.Number("room", recipe.room);
        // A bar has four beats, so tempo 120 makes it 4 * 60 / 120 = 2 seconds, and 8 bars loop
        // after 16 seconds. In a sound the unit is one second, and "tempo" is left over and
        // refused.
        _unit = kind == "music" ? 4 * 60 / settings.Number("tempo", 120) : 1;
        recipe.loopSeconds = settings.Number("bars", 0) * _unit;
    }

    void ReadPhrase(const std::string& voice, Settings& settings, std::vector<std::string> steps) {
        if (_book.recipes.empty()) throw std::runtime_error("a phrase outside any sound");
        // Bar lines only help the eye and take no time.
        std::erase(steps, "|");
        const float step = settings.Number("step", _unit == 1 ? 0.08f : 0.125f) * _unit;
        const float start = settings.Number("at", 0) * _unit;
        // By default each round starts where the last one ended. `step` is in seconds already, so
        // the default is divided by the unit before everything is multiplied by it.
        const float every = settings.Number("every", step * static_cast<float>(steps.size()) / _unit) * _unit;
        // In semitones: 12 doubles the frequency.
        const float shift = std::exp2(settings.Number("shift", 0) / 12);
        const float pan = settings.Number("pan", 0);
        const Glide gain = settings.Range("gain", {1, 1});
        const int times = static_cast<int>(settings.Number("times", 1));
        for (int round = 0; round < times; ++round) {
            for (size_t i = 0; i < steps.size(); ++i) {
                // A dot is a rest. A dash prolongs the step before it, whose note has already
                // counted it: in "C4 - . E4", C4 lasts two steps and E4 starts after three.
                if (steps[i] == "." || steps[i] == "-") continue;
                size_t end = i + 1;
                while (end < steps.size() && steps[end] == "-") ++end;
                // Runs over all rounds together: in two rounds of four steps, the third step of
                // the second round is at 6 / 8, where a gain of 1>0 has come down to 0.25. It
                // stays below 1, so the final gain is approached but not reached.
                const float progress =
                    static_cast<float>(round * steps.size() + i) / static_cast<float>(times * steps.size());
                std::istringstream chord(steps[i]);
                // "C4+E4+G4" gives three notes with the same start and length.
                for (std::string pitch; std::getline(chord, pitch, '+');) {
                    _book.recipes.back().notes.push_back({voice, start + every * round + step * i, step * (end - i),
                                                          Frequency(pitch) * shift,
                                                          std::lerp(gain.from, gain.to, progress), pan});
                }
            }
        }
    }

    Cookbook& _book;
    // Where indented lines put their layers; null while they are phrases.
    Voice* _voice = nullptr;
    float _unit = 1;  // the seconds in one unit of time: a bar in music
};

}  // namespace

Cookbook Cookbook::Read(const std::filesystem::path& folder) {
    Cookbook book;
    Reader reader(book);
    // The set puts the files in path order, which keeps the order of recipes the same on every
    // machine.
    for (const auto& file : std::set<std::filesystem::path>(std::filesystem::directory_iterator(folder), {})) {
        std::ifstream in(file);
        int number = 1;
        try {
            for (std::string line; std::getline(in, line); ++number) reader.ReadLine(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(file.string() + ":" + std::to_string(number) + ": " + error.what());
        }
    }
    for (const Recipe& recipe : book.recipes) {
        for (const Note& note : recipe.notes) {
            if (!book.voices.contains(note.voice)) throw std::runtime_error(recipe.name + ": no voice " + note.voice);
        }
    }
    return book;
}

}  // namespace bake
