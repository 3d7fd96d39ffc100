#pragma once

#include <string>
#include <vector>

namespace engine {

// One problem found while reading content or a save file: where it is and what is wrong.
struct LoadError {
    std::string file;
    std::string object;
    std::string field;
    std::string message;
    std::string Describe() const;
};

class LoadErrors {
public:
    // Names from outside input are cut to an excerpt: a huge one must not fill the memory or the
    // log once per problem.
    void Add(LoadError e);
    const std::vector<LoadError>& All() const { return _errors; }
    bool Empty() const { return _errors.empty(); }
    size_t Size() const { return _errors.size(); }
    std::string Summary() const;
    // Whether a problem was reported for that field already.
    bool Has(const std::string& file, const std::string& object, const std::string& field) const;
    void Append(const LoadErrors& other) {
        _errors.insert(_errors.end(), other._errors.begin(), other._errors.end());
    }

private:
    std::vector<LoadError> _errors;
};

}  // namespace engine
