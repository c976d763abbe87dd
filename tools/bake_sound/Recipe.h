// The recipes in assets/sounds, as read from their text. docs/sound.md describes the language.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace bake {

// A value that moves from one number to another, evenly in octaves.
struct Glide {
    float from = 0;
    float to = 0;
};

// One oscillator of a voice. Pitches and cut-offs are multiples of the note's frequency; times are seconds.
struct Layer {
    enum class Wave { Sine, Triangle, Saw, Square, Noise };

    Wave wave = Wave::Sine;
    Glide pitch{1, 1};
    Glide low;
    Glide band;
    Glide high;
    float glide = 0;  // how long glides take; 0 is the note's length
    float q = 0.8f;
    float gain = 1;
    float attack = 0.002f;
    float decay = 0;    // time to fall to a third; 0 holds the level
    float release = 0;  // the same, once the note ends; 0 lets it ring
    float fm = 0;       // the modulator's ratio
    float depth = 0;    // its strength, which dies away with the envelope
    float vibrato = 0;  // as a fraction of the pitch
    float tremolo = 0;
    float rate = 5.5f;  // of both, in hertz
};

using Voice = std::vector<Layer>;

struct Note {
    std::string voice;
    float at = 0;
    float length = 0;
    float frequency = 0;
    float gain = 1;
    float pan = 0;
};

struct Recipe {
    std::string name;
    float level = 0;  // decibels above or below the standard loudness
    float room = 0.08f;
    float loopSeconds = 0;  // music only
    std::vector<Note> notes;
};

struct Cookbook {
    // Throws, naming file and line.
    static Cookbook Read(const std::filesystem::path& folder);

    std::map<std::string, Voice> voices;
    std::vector<Recipe> recipes;
};

}  // namespace bake
