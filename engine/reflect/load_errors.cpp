#include "engine/reflect/load_errors.h"

namespace engine {

std::string LoadError::Describe() const {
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
        if (!out.empty()) out += '\n';
        out += e.Describe();
    }
    return out;
}

}  // namespace engine
