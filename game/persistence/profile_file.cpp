#include "game/persistence/profile_file.h"

#include <exception>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_text.h"
#include "engine/reflect/json_writer.h"

namespace game {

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
        std::optional<engine::Json> parsed = engine::ParseJson(text, &reading.Failure);
        if (!parsed) return reading;
        engine::Json& json = *parsed;
        if (!json.is_object()) {
            reading.Failure = "not a JSON object";
            return reading;
        }
        const engine::ReadContext context{std::string(fileName), "Profile", nullptr,
                                          &reading.Errors, /*strictKeys*/ false};
        Profile profile;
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
