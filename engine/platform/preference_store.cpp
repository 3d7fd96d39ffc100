#include "engine/platform/preference_store.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <limits>
#include <utility>

#include "engine/core/log.h"

namespace engine {
namespace {

// The JSON writer refuses invalid UTF-8; catching it at the setter keeps one bad text from
// blocking every later save.
bool IsUtf8(std::string_view text) {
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
        const nlohmann::json json = nlohmann::json::parse(text.begin(), text.end());
        if (!json.is_object()) {
            SetError(error, "not a JSON object");
            return std::nullopt;
        }
        Values values;
        for (const auto& [key, value] : json.items()) {
            if (value.is_number_unsigned() &&
                value.get<std::uint64_t>() >
                    static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
                LogWarning("preferences: skipped '{}': integer out of range", key);
            } else if (value.is_number_integer()) {
                values.emplace(key, value.get<std::int64_t>());
            } else if (value.is_string()) {
                values.emplace(key, value.get<std::string>());
            } else {
                LogWarning("preferences: skipped '{}': a {}, not an integer or text", key,
                           value.type_name());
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
    try {
        return json.dump(2) + "\n";
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

void PreferenceStore::Load() {
    std::optional<std::string> text = _storage.Read(kFileName);
    std::string error = "cannot be read";
    if (text) {
        if (std::optional<Values> parsed = Parse(*text, &error)) {
            _values = std::move(*parsed);
            return;
        }
    } else if (!_storage.Exists(kFileName)) {
        return;  // first run
    }
    // Keep the unreadable file for inspection or recovery instead of overwriting it.
    if (_storage.KeepAside(kFileName, kAsideName)) {
        LogWarning("preferences: {} is unreadable ({}); kept as {}, starting empty", kFileName,
                   error, kAsideName);
    } else {
        _saveBlocked = true;
        LogError(
            "preferences: {} is unreadable ({}) and could not be kept aside; changes will "
            "not be saved",
            kFileName, error);
    }
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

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
    if (!IsUtf8(value)) {
        LogError("preferences: refused text for '{}': not valid UTF-8", key);
        return false;
    }
    return Store(key, std::string(value));
}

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
    if (it == _values.end()) return !_unsaved || Save();
    _values.erase(it);
    return Save();
}

bool PreferenceStore::DeleteAll() {
    _values.clear();
    return Save();
}

bool PreferenceStore::Save() {
    if (_saveBlocked) {
        LogError("preferences: not saved, the unreadable {} is still in place", kFileName);
        _unsaved = true;
        return false;
    }
    const std::optional<std::string> text = Serialize(_values);
    _unsaved = !text || !_storage.Write(kFileName, *text);
    return !_unsaved;
}

}  // namespace engine
