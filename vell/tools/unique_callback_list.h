#pragma once

#include <cstddef>
#include <vector>

#include "vell/tools/delegate.h"

namespace vell {

// An ordered list of distinct callbacks that may change while it is being invoked. A callback
// added during an invocation runs in the same one; a callback removed during it is only marked
// and the list compacted afterwards, so the entries after it keep their turn.
template <class... Args>
class UniqueCallbackList {
public:
    using Callback = Delegate<Args...>;

    // False when the callback is in the list already.
    bool Add(const Callback& callback) {
        if (Contains(callback)) return false;
        _entries.push_back({callback, false});
        ++_count;
        return true;
    }

    // False when the callback is not in the list.
    bool Remove(const Callback& callback) {
        size_t index = IndexOf(callback);
        if (index == kAbsent) return false;
        --_count;
        if (_invoking > 0)
            _entries[index].removed = true;
        else
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }

    bool Contains(const Callback& callback) const { return IndexOf(callback) != kAbsent; }
    size_t Count() const { return _count; }

    void Invoke(Args... args) {
        Walk walk(*this);
        // The length is read again at every step: callbacks added meanwhile get their turn.
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].removed) continue;
            // A copy: a callback that adds another may move the entries.
            Callback callback = _entries[i].callback;
            callback(args...);
        }
    }

    void Clear() {
        _entries.clear();
        _count = 0;
    }

private:
    struct Entry {
        Callback callback;
        bool removed;
    };

    struct Walk {
        UniqueCallbackList& list;
        explicit Walk(UniqueCallbackList& l) : list(l) { ++list._invoking; }
        ~Walk() {
            if (--list._invoking == 0)
                std::erase_if(list._entries, [](const Entry& e) { return e.removed; });
        }
    };

    static constexpr size_t kAbsent = static_cast<size_t>(-1);

    size_t IndexOf(const Callback& callback) const {
        for (size_t i = 0; i < _entries.size(); ++i)
            if (!_entries[i].removed && _entries[i].callback == callback) return i;
        return kAbsent;
    }

    std::vector<Entry> _entries;
    size_t _count = 0;
    int _invoking = 0;
};

}  // namespace vell
