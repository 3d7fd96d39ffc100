/*
 * Turns the JSON of a recipe file into checked Recipes. ParseRecipes walks the clips and hands
 * each layer to ParseLayer, which reads its fields through Number and WaveOf. A string called
 * where travels along and names the place being read, so that Fail can put it in front of the
 * message. The first fault throws and ends the parse; no partial result comes back.
 */
#include "tools/clip_synth/clip_recipe.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace tools {
namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw std::runtime_error(where + ": " + what);
}

// Stream output keeps limits short in messages: 20000 prints as "20000", where std::to_string
// would give "20000.000000".
std::string Compact(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

double Number(const Json& node, const char* key, double fallback, double min, double max,
              const std::string& where) {
    auto it = node.find(key);
    if (it == node.end()) return fallback;
    if (!it->is_number()) Fail(where, std::string(key) + " must be a number");
    const double value = it->get<double>();
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!(value >= min && value <= max))
        Fail(where, std::string(key) + " must lie in [" + Compact(min) + ", " + Compact(max) + "]");
    return value;
}

Wave WaveOf(const Json& node, const std::string& where) {
    // The node must already be known to be an object, as value() throws on other kinds. A missing
    // wave means a sine.
    const std::string name = node.value("wave", std::string("sine"));
    if (name == "sine") return Wave::Sine;
    if (name == "square") return Wave::Square;
    if (name == "triangle") return Wave::Triangle;
    if (name == "saw") return Wave::Saw;
    if (name == "noise") return Wave::Noise;
    Fail(where, "unknown wave '" + name + "'");
}

// The name becomes a file name: plain letters, digits and underscores only.
bool IsPlainName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_'))
            return false;
    return true;
}

Layer ParseLayer(const Json& node, double seconds, const std::string& where) {
    if (!node.is_object()) Fail(where, "a layer is an object");
    // Starts from the defaults in the Layer struct, several of which are passed on below as
    // fallbacks.
    Layer l;
    l.wave = WaveOf(node, where);
    l.frequency = Number(node, "frequency", l.frequency, 1, 20000, where);
    // 0 stays in range here because it means no glide; tremolo and lowpass use 0 for off in the
    // same way.
    l.toFrequency = Number(node, "toFrequency", 0, 0, 20000, where);
    l.gain = Number(node, "gain", 1, 0, 4, where);
    l.attack = Number(node, "attack", l.attack, 0, 60, where);
    l.decay = Number(node, "decay", l.decay, 0, 60, where);
    l.sustain = Number(node, "sustain", l.sustain, 0, 1, where);
    l.release = Number(node, "release", l.release, 0, 60, where);
    l.tremoloRate = Number(node, "tremoloRate", 0, 0, 100, where);
    l.tremoloDepth = Number(node, "tremoloDepth", 0, 0, 1, where);
    l.lowpass = Number(node, "lowpass", 0, 0, 20000, where);
    if (auto notes = node.find("notes"); notes != node.end()) {
        if (!notes->is_array()) Fail(where, "notes must be an array of [start, length, Hz]");
        for (size_t i = 0; i < notes->size(); ++i) {
            const Json& n = (*notes)[i];
            // Gives places such as "beep.layers[0].notes[2]".
            const std::string at = where + ".notes[" + std::to_string(i) + "]";
            if (!n.is_array() || n.size() != 3 || !n[0].is_number() || !n[1].is_number() ||
                !n[2].is_number())
                Fail(at, "a note is [start, length, Hz]");
            Note note{n[0].get<double>(), n[1].get<double>(), n[2].get<double>()};
            // The small allowance absorbs rounding: 0.1 + 0.2 comes out just above 0.3 in doubles,
            // yet such a note fits a clip of 0.3 s.
            if (note.start < 0 || note.length <= 0 || note.start + note.length > seconds + 1e-9)
                Fail(at, "the note must lie within the clip");
            // The lower bound also keeps the frequency from being zero, by which the synthesiser
            // divides when a note glides.
            if (note.frequency < 1 || note.frequency > 20000) Fail(at, "Hz must lie in [1, 20000]");
            l.notes.push_back(note);
        }
    }
    return l;
}

}  // namespace

Recipes ParseRecipes(const Json& json) {
    if (!json.is_object()) Fail("recipes", "the file holds one object");
    Recipes recipes;
    // The cast drops a fraction, so 22050.5 becomes 22050.
    recipes.sampleRate =
        static_cast<int>(Number(json, "sampleRate", 44100, 8000, 96000, "recipes"));
    auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_array()) Fail("recipes", "clips must be an array");
    std::set<std::string> names;
    for (size_t i = 0; i < clips->size(); ++i) {
        const Json& node = (*clips)[i];
        // Clips are named by index until their name has passed the check; later messages use the
        // name itself.
        std::string where = "clips[" + std::to_string(i) + "]";
        if (!node.is_object()) Fail(where, "a clip is an object");
        ClipRecipe clip;
        clip.name = node.value("name", std::string());
        if (!IsPlainName(clip.name)) Fail(where, "name must be letters, digits and underscores");
        where = clip.name;
        // Names become file names, so a second clip with the same one would overwrite the first.
        if (!names.insert(clip.name).second) Fail(where, "another clip has this name");
        // Read before the layers, because each note is checked against the clip's length.
        clip.seconds = Number(node, "seconds", 0, 0.01, 120, where);
        clip.peak = Number(node, "peak", clip.peak, 0.01, 1, where);
        auto layers = node.find("layers");
        if (layers == node.end() || !layers->is_array() || layers->empty())
            Fail(where, "layers must be a non-empty array");
        for (size_t j = 0; j < layers->size(); ++j)
            clip.layers.push_back(ParseLayer((*layers)[j], clip.seconds,
                                             where + ".layers[" + std::to_string(j) + "]"));
        recipes.clips.push_back(std::move(clip));
    }
    return recipes;
}

}  // namespace tools
