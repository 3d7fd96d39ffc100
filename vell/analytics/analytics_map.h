#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "vell/analytics/analytics_value.h"

namespace vell {

// Named analytics values in the order they were first set; setting a name again replaces its
// value where it stands. Maps are a handful of entries, so a list serves.
class AnalyticsMap {
public:
    using Entry = std::pair<std::string, AnalyticsValue>;

    AnalyticsMap() = default;
    AnalyticsMap(std::initializer_list<Entry> entries) {
        for (const Entry& e : entries) Set(e.first, e.second);
    }

    void Set(std::string name, AnalyticsValue value) {
        for (Entry& e : _entries)
            if (e.first == name) {
                e.second = std::move(value);
                return;
            }
        _entries.emplace_back(std::move(name), std::move(value));
    }
    // True when the name was there.
    bool Remove(std::string_view name) {
        for (auto it = _entries.begin(); it != _entries.end(); ++it)
            if (it->first == name) {
                _entries.erase(it);
                return true;
            }
        return false;
    }
    const AnalyticsValue* Find(std::string_view name) const {
        for (const Entry& e : _entries)
            if (e.first == name) return &e.second;
        return nullptr;
    }
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }

    std::size_t Size() const { return _entries.size(); }
    bool Empty() const { return _entries.empty(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    friend bool operator==(const AnalyticsMap&, const AnalyticsMap&) = default;

private:
    std::vector<Entry> _entries;
};

}  // namespace vell
