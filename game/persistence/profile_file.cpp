#include "game/persistence/profile_file.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <type_traits>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_writer.h"

namespace game {
namespace {

// A number beyond a float's range would read as infinity and then be saved as null: it is
// refused like any other value that cannot stand for its field, before the fields are read.
class OutOfRangeNumbers {
public:
    OutOfRangeNumbers(engine::Json& object, const engine::ReadContext& context)
        : _object(object), _context(context) {}

    template <class T>
    void operator()(const char* name, T&, unsigned = engine::kNoFlags) {
        if constexpr (std::is_floating_point_v<T>) {
            auto it = _object.find(name);
            if (it == _object.end() || !it->is_number()) return;
            if (std::isfinite(static_cast<T>(it->template get<double>()))) return;
            _context.Fail(name, "number out of range");
            _object.erase(it);
        }
    }

private:
    engine::Json& _object;
    const engine::ReadContext& _context;
};

// The parser refuses a whole text over one number beyond a double's range. Such numbers (outside
// strings) are made null, so that only their fields are refused, as numbers beyond a float's are.
std::string NullForOverflowingNumbers(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    bool inString = false;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (inString) {
            const size_t length = c == '\\' && i + 1 < text.size() ? 2 : 1;
            out.append(text.substr(i, length));
            i += length;
            inString = c != '"';
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i + 1;
            while (end < text.size() && text[end] != '\0' &&
                   std::strchr("0123456789+-.eE", text[end]))
                ++end;
            const std::string number(text.substr(i, end - i));
            out += std::isinf(std::strtod(number.c_str(), nullptr)) ? "null" : number;
            i = end;
        } else {
            out += c;
            inString = c == '"';
            ++i;
        }
    }
    return out;
}

}  // namespace

std::string ProfileFile::Write(const Profile& profile) {
    engine::Json json;
    engine::JsonWriter writer(json);
    const_cast<Profile&>(profile).Visit(writer);
    // A language code set from code could hold stray bytes; a save must never throw on them.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

ProfileFile::Reading ProfileFile::Read(std::string_view text, std::string_view fileName) {
    Reading reading;
    try {
        engine::Json json = engine::Json::parse(text, nullptr, false);
        if (json.is_discarded())
            json = engine::Json::parse(NullForOverflowingNumbers(text), nullptr, false);
        if (json.is_discarded()) {
            reading.Failure = "not JSON";
            return reading;
        }
        if (!json.is_object()) {
            reading.Failure = "not a JSON object";
            return reading;
        }
        const engine::ReadContext context{std::string(fileName), "Profile", nullptr,
                                          &reading.Errors, /*strictKeys*/ false};
        Profile profile;
        OutOfRangeNumbers range(json, context);
        profile.Visit(range);
        engine::JsonReader reader(json, context);
        profile.Visit(reader);
        reading.Profile = std::move(profile);
    } catch (const std::exception& e) {
        // Only memory exhaustion gets here; the file is no more usable than a broken one.
        reading.Profile.reset();
        reading.Failure = e.what();
    }
    return reading;
}

}  // namespace game
