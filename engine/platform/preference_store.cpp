/*
 * Holds preferences in a map and writes the whole map back as JSON after each change. The
 * constructor loads the file: Storage reads it, Parse turns it into values, and a file that will
 * not parse is moved aside. Setters go through Store and then Save, which uses Serialize and
 * Storage::Write. Two flags steer saving: _saveBlocked, once set by BlockSaves, stays for the
 * object's life, while _unsaved is renewed by each Save and makes later calls try again.
 */
#include "engine/platform/preference_store.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <utility>

#include "engine/core/excerpt.h"
#include "engine/core/log.h"
#include "engine/reflect/json_text.h"

namespace engine {
namespace {

// The JSON writer refuses invalid UTF-8; catching it at the setter keeps one bad text from
// blocking every later save.
bool IsUtf8(std::string_view text) {
    // dump throws on invalid UTF-8 under its default error handling, so writing the text once and
    // dropping the result is the test.
    try {
        (void)nlohmann::json(std::string(text)).dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

PreferenceStore::PreferenceStore(Storage& storage) : _storage(storage) {
    Load();
}

std::optional<PreferenceStore::Values> PreferenceStore::Parse(std::string_view text,
                                                              std::string* error) noexcept {
    try {
        std::string why;
        const std::optional<Json> parsed = ParseJson(text, &why);
        if (!parsed) {
            SetError(error, std::move(why));
            return std::nullopt;
        }
        const Json& json = *parsed;
        if (!json.is_object()) {
            SetError(error, "not a JSON object");
            return std::nullopt;
        }
        Values values;
        for (const auto& [key, value] : json.items()) {
            // This must come before the integer branch, which accepts unsigned values too.
            // 9223372036854775808, one past the largest int64, would turn negative there.
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                LogWarning("preferences: skipped '{}': integer out of range", Excerpt(key));
            } else if (value.is_number_integer()) {
                values.emplace(key, value.get<std::int64_t>());
            } else if (value.is_string()) {
                // Fractions, booleans, null, arrays and objects fall through to the warning; even
                // 1.0 is a fraction to the parser, not an integer.
                values.emplace(key, value.get<std::string>());
            } else {
                LogWarning("preferences: skipped '{}': its {} is not an integer or text",
                           Excerpt(key), value.type_name());
            }
        }
        return values;
    } catch (const std::exception& e) {
        SetError(error, e.what());
    } catch (...) {
        SetError(error, "unknown error");
    }
    return std::nullopt;
}

std::optional<std::string> PreferenceStore::Serialize(const Values& values) {
    nlohmann::json json = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&json, &key = key](const auto& v) { json[key] = v; }, value);
    // Invalid UTF-8 shows only when the text is written out, so dump is the call that needs the
    // guard.
    try {
        return json.dump(2) + "\n";
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

// A missing file means an empty store that may save. One that cannot be read is left in place with
// saving blocked. One that is too large or does not parse is moved aside, and saving goes on if
// the move worked.
void PreferenceStore::Load() {
    const Storage::Reading file = _storage.ReadFile(kFileName, kJsonMaxBytes);
    using Status = Storage::Reading::Status;
    if (file.status == Status::Missing) return;  // first run
    if (file.status == Status::Unreadable) return BlockSaves(file.error);
    std::string error = file.error;
    if (file.status == Status::Read) {
        if (std::optional<Values> parsed = Parse(file.text, &error)) {
            _values = std::move(*parsed);
            // Storage::Write replaces a file by renaming, which needs rights on the folder and not
            // on the file. Without this check a read-only file would be overwritten. Its values
            // stay readable either way.
            if (!_storage.IsWritable(kFileName)) BlockSaves("cannot be written");
            return;
        }
    }
    // Keep the unreadable file for inspection or recovery instead of overwriting it.
    const std::string aside = _storage.KeepAsideNumbered(kFileName, kAsideSuffix, kKeptAside);
    if (!aside.empty())
        LogWarning("preferences: {} is unreadable ({}); kept as {}, starting empty", kFileName,
                   error, aside);
    else
        BlockSaves(fmt::format("is unreadable ({}) and could not be kept aside", error));
}

void PreferenceStore::BlockSaves(std::string_view reason) {
    _saveBlocked = true;
    LogError("preferences: {} {}: it is left as it is, and changes are not saved", kFileName,
             reason);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

// Never fails: a missing key and a key holding text both give the fallback, and nothing is stored.
std::int64_t PreferenceStore::GetInt(std::string_view key, std::int64_t fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return fallback;
    const std::int64_t* value = std::get_if<std::int64_t>(&it->second);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto it = _values.find(key);
    if (it == _values.end()) return std::string(fallback);
    const std::string* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(fallback);
}

bool PreferenceStore::SetInt(std::string_view key, std::int64_t value) {
    return Store(key, value);
}

bool PreferenceStore::SetString(std::string_view key, std::string_view value) {
    // Checked before Store, so refused text leaves the old value in memory and in the file.
    if (!IsUtf8(value)) {
        LogError("preferences: refused text for '{}': not valid UTF-8", key);
        return false;
    }
    return Store(key, std::string(value));
}

// Changes memory first and then saves. When the save fails the new value still counts for this
// run, and false tells the caller that the file lacks it.
bool PreferenceStore::Store(std::string_view key, Value value) {
    if (!IsUtf8(key)) {
        LogError("preferences: refused a key that is not valid UTF-8");
        return false;
    }
    const auto it = _values.find(key);
    if (it != _values.end()) {
        // Games tend to set the same value every frame; skip the disk when nothing changed.
        if (it->second == value && !_unsaved) return true;
        it->second = std::move(value);
    } else {
        _values.emplace(std::string(key), std::move(value));
    }
    return Save();
}

bool PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = _values.find(key);
    // Nothing to delete, yet an earlier change may still be waiting for the disk; true must mean
    // that the file matches memory.
    if (it == _values.end()) return !_unsaved || Save();
    _values.erase(it);
    return Save();
}

bool PreferenceStore::DeleteAll() {
    _values.clear();
    return Save();
}

bool PreferenceStore::Save() {
    if (_saveBlocked) {  // said once, when the file was found
        // Marks the change as pending, so that repeated setters and deleters keep returning false
        // instead of taking the shortcut for unchanged values.
        _unsaved = true;
        return false;
    }
    const std::optional<std::string> text = Serialize(_values);
    // A failure in either step leaves the flag set. The next successful save writes the whole map
    // and so catches up on every change missed.
    _unsaved = !text || !_storage.Write(kFileName, *text);
    return !_unsaved;
}

}  // namespace engine
