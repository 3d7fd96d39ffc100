/*
 * Collects loading problems in the order added, with each part cut to a length limit before it is
 * stored, and formats them as text for a report.
 */
#include "engine/reflect/load_errors.h"

#include "engine/core/excerpt.h"

namespace engine {
namespace {
// Messages name a few outside values, each cut already, or a loop of files.
constexpr size_t kMessageBytes = 2000;
}  // namespace

void LoadErrors::Add(LoadError e) {
    for (std::string* part : {&e.file, &e.object, &e.field})
        if (part->size() > kExcerptBytes) *part = Excerpt(*part);
    if (e.message.size() > kMessageBytes) e.message = Excerpt(e.message, kMessageBytes);
    _errors.push_back(std::move(e));
}

std::string LoadError::Describe() const {
    // An empty object or field is left out, so an error with file a.json and field speed reads
    // a.json: field 'speed': message.
    std::string out = file.empty() ? std::string("<memory>") : file;
    if (!object.empty()) out += ": object '" + object + "'";
    if (!field.empty()) out += ": field '" + field + "'";
    return out + ": " + message;
}

bool LoadErrors::Has(const std::string& file, const std::string& object,
                     const std::string& field) const {
    for (auto& e : _errors)
        if (e.file == file && e.object == object && e.field == field) return true;
    return false;
}

std::string LoadErrors::Summary() const {
    std::string out;
    for (auto& e : _errors) {
        // The separator goes before all but the first, leaving no trailing newline.
        if (!out.empty()) out += '\n';
        out += e.Describe();
    }
    return out;
}

}  // namespace engine
