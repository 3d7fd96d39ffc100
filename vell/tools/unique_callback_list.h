#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "vell/tools/delegate.h"

namespace vell {

// An ordered list of distinct callbacks that may change while it is being invoked. A callback
// added during an invocation runs in the same one, unless it was taken out and put back after it
// had already run in it; a callback removed during it is only marked and the list compacted
// afterwards, so the entries after it keep their turn. A callback bound to an engine object that
// has been destroyed is skipped, no longer counts, and is dropped (see Delegate).
template <class... Args>
class UniqueCallbackList {
public:
    using Callback = Delegate<Args...>;

    // False when the callback is in the list already.
    bool Add(const Callback& callback) {
        DropDead();
        if (Contains(callback)) return false;
        // Put back during an invocation: it keeps the mark of the walk it already ran in, or a
        // callback that leaves and rejoins whenever it runs would be called forever.
        uint64_t ranIn = 0;
        if (_invoking > 0)
            for (const Entry& e : _entries)
                if (e.removed && e.callback == callback) ranIn = e.ranIn;
        _entries.push_back({callback, false, ranIn});
        return true;
    }

    // False when the callback is not in the list.
    bool Remove(const Callback& callback) {
        DropDead();
        size_t index = IndexOf(callback);
        if (index == kAbsent) return false;
        if (_invoking > 0)
            _entries[index].removed = true;
        else
            _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(index));
        return true;
    }

    bool Contains(const Callback& callback) const { return IndexOf(callback) != kAbsent; }
    size_t Count() const {
        size_t live = 0;
        for (const Entry& e : _entries) live += !e.removed && e.callback.Alive() ? 1 : 0;
        return live;
    }

    void Invoke(Args... args) {
        Walk walk(*this);
        const uint64_t id = ++_walks;
        // The length is read again at every step: callbacks added meanwhile get their turn.
        for (size_t i = 0; i < _entries.size(); ++i) {
            if (_entries[i].removed || _entries[i].ranIn == id || !_entries[i].callback.Alive())
                continue;
            _entries[i].ranIn = id;
            // A copy: a callback that adds another may move the entries.
            Callback callback = _entries[i].callback;
            callback(args...);
        }
    }

    void Clear() { _entries.clear(); }

private:
    struct Entry {
        Callback callback;
        bool removed;
        uint64_t ranIn;  // the last invocation that called it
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
            if (!_entries[i].removed && _entries[i].callback.Alive() &&
                _entries[i].callback == callback)
                return i;
        return kAbsent;
    }

    // Dead callbacks leave at once outside an invocation, and are only marked during one.
    void DropDead() {
        for (Entry& e : _entries)
            if (!e.callback.Alive()) e.removed = true;
        if (_invoking == 0) std::erase_if(_entries, [](const Entry& e) { return e.removed; });
    }

    std::vector<Entry> _entries;
    int _invoking = 0;
    uint64_t _walks = 0;
};

}  // namespace vell
