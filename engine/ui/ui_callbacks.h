#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Listeners that code adds to a widget (a click, a changed value). Removing one during a call is
// safe: it is skipped from then on. Listeners added during a call first hear the next one. A
// listener may destroy the widget that holds the list: the call ends there.
template <class... Args>
class UICallbacks {
public:
    using Id = int;
    Id Add(std::function<void(Args...)> f) {
        _entries.push_back({++_next, std::move(f)});
        return _next;
    }
    void Remove(Id id) {
        for (auto& e : _entries)
            if (e.id == id) e.f = nullptr;
    }
    void Clear() {
        for (auto& e : _entries) e.f = nullptr;
    }
    void Invoke(Args... args) {
        std::weak_ptr<int> alive = _alive;
        size_t count = _entries.size();
        for (size_t i = 0; i < count && i < _entries.size(); ++i) {
            // A copy: the entry may go while it runs.
            if (auto f = _entries[i].f) f(args...);
            if (alive.expired()) return;
        }
        std::erase_if(_entries, [](const Entry& e) { return !e.f; });
    }
    size_t Count() const {
        size_t n = 0;
        for (auto& e : _entries) n += e.f ? 1 : 0;
        return n;
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> f;
    };
    std::vector<Entry> _entries;
    Id _next = 0;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace engine
