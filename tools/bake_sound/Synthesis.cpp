/*
 * Renders a recipe to stereo samples. Play adds every layer of every note into shared buffers that
 * grow as needed; then each channel gets its echoes, a loop has its tail folded back to the start,
 * the level is set, and silence is cut from the end of anything that does not loop. This order
 * matters, since the echoes lengthen the sound and both they and the folding change its loudness.
 */
#include "Synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
constexpr float kTick = 1.0f / kSampleRate;
constexpr float kSilence = 0.0004f;
// The loudest tenth of a second of every clip has this level, unless its peak would pass the ceiling. The headroom is
// for the dozen sounds that a big blast plays at once.
constexpr float kStandardDecibels = -21;
constexpr float kCeiling = 0.4f;

size_t Samples(float seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// Moves by equal ratios: from 1 to 4, halfway is 2. Equal ends return early, which also avoids
// dividing zero by zero; otherwise both ends must be above zero.
float At(Glide glide, float progress) {
    return glide.from == glide.to ? glide.from : glide.from * std::pow(glide.to / glide.from, progress);
}

// Rounds off a waveform's jump, which would otherwise alias.
float Smoothing(float phase, float step) {
    // `phase` runs from 0 to 1 and `step` is its advance per sample. Only the samples within one
    // step of the jump are changed: the correction nears 1 before it and is -1 right at it, so Saw
    // passes through 0 there instead of leaping from 1 to -1.
    if (phase < step) return -(1 - phase / step) * (1 - phase / step);
    if (phase > 1 - step) return (1 + (phase - 1) / step) * (1 + (phase - 1) / step);
    return 0;
}

float Saw(float phase, float step) { return 2 * phase - 1 - Smoothing(phase, step); }

// A state-variable filter, stable however fast its cut-off moves.
struct Filter {
    void Feed(float input, float cutoff, float q) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is held at
        // 0.45 of it.
        const float g = std::tan(kTurn / 2 * std::min(cutoff * kTick, 0.45f));
        // Solves for the value at which high = input - band / q - low holds within this same
        // sample, without a delay in the feedback.
        high = (input - (g + 1 / q) * first - second) / (1 + g * (g + 1 / q));
        band = g * high + first;
        low = g * band + second;
        // `first` and `second` are the memory carried to the next sample; the other three are this
        // sample's outputs.
        first = g * high + band;
        second = g * band + low;
    }

    float first = 0, second = 0, low = 0, band = 0, high = 0;
};

void Play(const Layer& layer, const Note& note, std::minstd_rand& noise, Stereo& out) {
    // After eight time constants the level is e^-8, about 0.0003 and below kSilence, so the layer
    // can stop there. The 1e9 means no limit; ReadLayer makes sure that at least one limit is
    // real.
    const float byDecay = layer.decay > 0 ? layer.attack + 8 * layer.decay : 1e9f;
    const float byRelease = layer.release > 0 ? note.length + 8 * layer.release : 1e9f;
    const size_t start = Samples(note.at);
    const size_t count = Samples(std::min(byDecay, byRelease));
    // Notes may come in any order: the buffers only grow, and new samples start at zero.
    for (auto& channel : out) channel.resize(std::max(channel.size(), start + count));

    Filter low, band, high;
    float phase = 0;
    float modulatorPhase = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) * kTick;
        // Rises in a straight line during the attack. Decay starts when the attack ends and
        // release when the note ends; if both run, they multiply.
        float envelope = std::min(time / layer.attack, 1.0f);
        if (layer.decay > 0 && time > layer.attack) envelope *= std::exp((layer.attack - time) / layer.decay);
        if (layer.release > 0 && time > note.length) envelope *= std::exp((note.length - time) / layer.release);

        // Reaches 1 at the end of the glide and stays there while the note rings on.
        const float progress = std::min(time / (layer.glide > 0 ? layer.glide : note.length), 1.0f);
        const float wobble = layer.vibrato + layer.tremolo > 0 ? std::sin(kTurn * layer.rate * time) : 0;
        const float step = note.frequency * At(layer.pitch, progress) * (1 + layer.vibrato * wobble) * kTick;
        // Close to half the sample rate a tone would alias, so it is left silent. Phase and
        // filters keep their state and carry on if the pitch comes down again.
        if (step > 0.45f && layer.wave != Layer::Wave::Noise) continue;
        phase = std::fmod(phase + step, 1.0f);
        modulatorPhase = std::fmod(modulatorPhase + step * layer.fm, 1.0f);

        float value = 0;
        switch (layer.wave) {
            case Layer::Wave::Sine:
                // The modulator runs at `fm` times the pitch and shifts the phase by up to `depth`
                // radians, less as the envelope falls.
                value = std::sin(kTurn * phase + layer.depth * envelope * std::sin(kTurn * modulatorPhase));
                break;
            case Layer::Wave::Triangle: value = 4 * std::abs(phase - 0.5f) - 1; break;
            case Layer::Wave::Saw: value = Saw(phase, step); break;
            // Two saws half a cycle apart differ by -1 in the first half and by 1 in the second,
            // and both jumps come out already smoothed.
            case Layer::Wave::Square: value = Saw(phase, step) - Saw(std::fmod(phase + 0.5f, 1.0f), step); break;
            case Layer::Wave::Noise:
                value = static_cast<float>(noise()) / static_cast<float>(std::minstd_rand::max()) * 2 - 1;
                break;
        }
        // The filters work in series, each on the output of the one before. A cut-off that starts
        // at 0 switches its filter off.
        const auto pass = [&](Filter& filter, Glide cutoff, float Filter::* output) {
            if (cutoff.from <= 0) return;
            filter.Feed(value, note.frequency * At(cutoff, progress), layer.q);
            value = filter.*output;
        };
        pass(low, layer.low, &Filter::low);
        pass(band, layer.band, &Filter::band);
        pass(high, layer.high, &Filter::high);

        value *= envelope * layer.gain * note.gain * (1 + layer.tremolo * wobble);
        // Pan runs from -1 to 1. At 0 both sides get the full value; at 0.5 left gets half and
        // right one and a half times as much.
        out[0][start + i] += value * (1 - note.pan);
        out[1][start + i] += value * (1 + note.pan);
    }
}

// Damped echoes in parallel, then smeared by all-pass filters. `spread` makes the two channels differ.
void AddRoom(std::vector<float>& samples, float amount, size_t spread) {
    // Makes room for the echoes to die away.
    samples.resize(samples.size() + Samples(1.5f));
    std::vector<float> wet(samples.size());
    // The lengths differ so that the echoes do not pile up at the same moments.
    for (size_t delay : {1123, 1277, 1429, 1499, 1601, 1733}) {
        std::vector<float> line(delay + spread);
        float damped = 0;
        for (size_t i = 0; i < samples.size(); ++i) {
            // The line is a ring: before it is overwritten, the slot holds what was stored one
            // full delay ago.
            float& slot = line[i % line.size()];
            wet[i] += slot;
            // Mixes in the previous value, so that each echo loses treble. The feedback of 0.78
            // leaves about a twelfth after ten passes.
            damped = std::lerp(slot, damped, 0.35f);
            slot = samples[i] + damped * 0.78f + 1e-20f;  // the last term keeps denormals away
        }
    }
    for (size_t delay : {557, 347, 223}) {
        std::vector<float> line(delay + spread);
        for (size_t i = 0; i < wet.size(); ++i) {
            float& slot = line[i % line.size()];
            // An all-pass keeps the strength of every frequency and shifts only its timing, which
            // blurs the separate echoes.
            const float stored = wet[i] + slot * 0.5f;
            wet[i] = slot - stored * 0.5f;
            slot = stored;
        }
    }
    for (size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount / 3;
}

// What rings on after the loop's end is added to its beginning, as it would be heard when the
// music repeats. With a length of 1000, sample 2005 lands on 5. A shorter sound is filled up with
// silence. The length must not be 0.
void FoldIntoLoop(std::vector<float>& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void SetLoudness(Stereo& sound, float decibels) {
    const size_t window = Samples(0.1f);
    double energy = 0;
    // The small starting values here and in `peak` keep silence from causing a division by zero.
    double loudest = 1e-12;
    float peak = 1e-6f;
    const auto power = [&](size_t i) { return double{sound[0][i] * sound[0][i] + sound[1][i] * sound[1][i]} / 2; };
    for (size_t i = 0; i < sound[0].size(); ++i) {
        // A running sum: the newest sample enters and the one that leaves the window is taken off,
        // so each sample costs the same whatever the window's length.
        energy += power(i) - (i >= window ? power(i - window) : 0);
        loudest = std::max(loudest, energy / static_cast<double>(window));
        peak = std::max({peak, std::abs(sound[0][i]), std::abs(sound[1][i])});
    }
    // -21 decibels is a level of about 0.089. With a loudest level of 0.2 and a peak of 0.5 the
    // gain is 0.45; with a peak of 1 the ceiling allows only 0.4.
    const float gain =
        std::min(std::pow(10.0f, decibels / 20) / static_cast<float>(std::sqrt(loudest)), kCeiling / peak);
    for (auto& channel : sound) {
        for (float& sample : channel) sample *= gain;
    }
}

// Comes after SetLoudness because the threshold refers to the final level. A sample goes only if
// both channels are quiet, which keeps their lengths equal.
void TrimSilence(Stereo& sound) {
    size_t length = sound[0].size();
    while (length > 0 && std::max(std::abs(sound[0][length - 1]), std::abs(sound[1][length - 1])) < kSilence) --length;
    for (auto& channel : sound) channel.resize(length);
}

}  // namespace

Stereo Render(const Recipe& recipe, const std::map<std::string, Voice>& voices) {
    Stereo sound;
    // Starts from the default seed, so a recipe gives the same noise on every run, while its
    // layers draw different stretches of it.
    std::minstd_rand noise;
    for (const Note& note : recipe.notes) {
        for (const Layer& layer : voices.at(note.voice)) Play(layer, note, noise, sound);
    }
    for (size_t side = 0; side < sound.size(); ++side) {
        // The right channel's delays are 29 samples longer, which gives the room its width.
        AddRoom(sound[side], recipe.room, side * 29);
        if (recipe.loopSeconds > 0) FoldIntoLoop(sound[side], Samples(recipe.loopSeconds));
    }
    SetLoudness(sound, kStandardDecibels + recipe.level);
    // A loop keeps its exact length, or it would repeat out of time.
    if (recipe.loopSeconds <= 0) TrimSilence(sound);
    return sound;
}

}  // namespace bake
