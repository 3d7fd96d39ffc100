/*
 * Renders a clip recipe to samples. Synthesise adds every note of every layer into one buffer of
 * doubles through RenderNote, then scales the sum to the wanted peak. For each sample RenderNote
 * advances the phase, takes the waveform's value, and applies the lowpass, envelope, gain and
 * tremolo in that order. Only the finished mix is scaled, so layer gains set the balance between
 * layers, not the final loudness.
 */
#include "tools/clip_synth/clip_synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tools {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

// A small fixed generator: the tool's output must not change between builds.
struct Noise {
    // Must not be zero: shifts and xors would then give zero for ever.
    uint32_t state = 0x9E3779B9u;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^31 and taking away 1 maps the state to between -1 and 1; a state of 2^31
        // gives 0.
        return static_cast<double>(state) / 2147483648.0 - 1.0;
    }
};

double Oscillator(Wave wave, double phase, Noise& noise) {
    const double p = phase - std::floor(phase);  // cycles, 0..1
    switch (wave) {
        case Wave::Sine:
            return std::sin(kTwoPi * p);
        case Wave::Square:
            return p < 0.5 ? 1.0 : -1.0;
        case Wave::Triangle:
            // Rises from -1 at p = 0 to 1 at 0.5 and falls back: 0.25 and 0.75 both give 0.
            return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
        case Wave::Saw:
            return 2 * p - 1;
        case Wave::Noise:
            return noise.Next();
    }
    return 0;
}

// Attack, decay to the sustain level, release over the note's last seconds.
double Envelope(const Layer& l, double t, double length) {
    double level = l.sustain;
    // With an attack or decay of 0 its branch is never taken, so neither division meets a zero.
    // With attack 0.1, decay 0.1 and sustain 0.5, t = 0.15 gives 0.75.
    if (t < l.attack)
        level = t / l.attack;
    else if (t < l.attack + l.decay)
        level = 1 - (1 - l.sustain) * (t - l.attack) / l.decay;
    const double untilEnd = length - t;
    // Multiplies whatever stage is active, so a short note fades out even from within its attack.
    if (l.release > 0 && untilEnd < l.release) level *= std::max(untilEnd, 0.0) / l.release;
    return level;
}

void RenderNote(const Layer& l, const Note& note, int rate, std::vector<double>& out) {
    Noise noise;
    double phase = 0;
    double filtered = 0;
    // Factor of a one-pole lowpass; 1 passes each sample through unchanged.
    const double alpha = l.lowpass > 0 ? 1 - std::exp(-kTwoPi * l.lowpass / rate) : 1;
    const size_t first = static_cast<size_t>(note.start * rate);
    const size_t count = static_cast<size_t>(note.length * rate);
    // The second test guards the buffer's end, since a note may overrun the clip by a rounding
    // error.
    for (size_t i = 0; i < count && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        // An exponential glide sounds even across octaves.
        double frequency = note.frequency;
        if (l.toFrequency > 0)
            frequency *= std::pow(l.toFrequency / note.frequency, t / note.length);
        // Adding up the phase keeps the wave unbroken while the pitch glides.
        phase += frequency / rate;
        double sample = Oscillator(l.wave, phase, noise);
        filtered += alpha * (sample - filtered);
        sample = filtered * Envelope(l, t, note.length) * l.gain;
        if (l.tremoloDepth > 0)
            sample *= 1 - l.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * l.tremoloRate * t));
        out[first + i] += sample;
    }
}

}  // namespace

std::vector<float> Synthesise(const ClipRecipe& clip, int sampleRate) {
    std::vector<double> mix(static_cast<size_t>(clip.seconds * sampleRate), 0.0);
    for (const Layer& layer : clip.layers) {
        if (layer.notes.empty())
            RenderNote(layer, Note{0, clip.seconds, layer.frequency}, sampleRate, mix);
        for (const Note& note : layer.notes) RenderNote(layer, note, sampleRate, mix);
    }
    double peak = 0;
    for (double s : mix) peak = std::max(peak, std::fabs(s));
    // A silent mix has no peak to divide by and stays silent. A peak of 1.4 with a target of 0.7
    // gives 0.5.
    const double scale = peak > 0 ? clip.peak / peak : 0;
    std::vector<float> out(mix.size());
    std::transform(mix.begin(), mix.end(), out.begin(),
                   [&](double s) { return static_cast<float>(s * scale); });
    return out;
}

}  // namespace tools
