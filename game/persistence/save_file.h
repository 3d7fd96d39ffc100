#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_text.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/load_errors.h"

namespace game {

// What the save files share: one JSON object on one line, a record's fields in visit order, read
// back by name with absent keys keeping the record's defaults. Only the readers of the save files
// include this.
template <class T>
struct SaveReading {
    // Empty when the text cannot stand for the record at all; Failure then says why.
    std::optional<T> Record;
    std::string Failure;
    // Fields whose value could not be taken (of the wrong kind, a number out of range); they
    // kept their defaults.
    engine::LoadErrors Errors;
};

template <class T>
std::string WriteSaveRecord(const T& record) {
    engine::Json json;
    engine::JsonWriter writer(json);
    const_cast<T&>(record).Visit(writer);
    // A text set from code could hold stray bytes; a save must never throw on them.
    return json.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
}

// Never throws, whatever the bytes.
template <class T>
SaveReading<T> ReadSaveRecord(std::string_view text, std::string_view fileName,
                              std::string_view recordName) {
    SaveReading<T> reading;
    try {
        std::optional<engine::Json> parsed = engine::ParseJson(text, &reading.Failure);
        if (!parsed) return reading;
        if (!parsed->is_object()) {
            reading.Failure = "not a JSON object";
            return reading;
        }
        const engine::ReadContext context{std::string(fileName), std::string(recordName), nullptr,
                                          &reading.Errors, /*strictKeys*/ false};
        T record;
        engine::JsonReader reader(*parsed, context);
        record.Visit(reader);
        reading.Record = std::move(record);
    } catch (const std::exception& e) {
        // Only memory exhaustion gets here; the file is no more usable than a broken one.
        reading.Record.reset();
        reading.Failure = e.what();
    }
    return reading;
}

}  // namespace game
