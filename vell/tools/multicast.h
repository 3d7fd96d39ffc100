#pragma once

#include <algorithm>
#include <atomic>
#include <memory>
#include <vector>

#include "vell/tools/delegate.h"

namespace vell {

// An event with an ordered list of callbacks: they run in the order they were added, a callback
// added twice runs twice, and Remove takes out the last equal one. The list is immutable and
// replaced whole by compare-and-swap, so adding and removing are safe from any thread; Raise runs
// the list as it stood when the raise began.
template <class... Args>
class Multicast {
public:
    using Callback = Delegate<Args...>;

    Multicast() = default;
    Multicast(const Multicast&) = delete;
    Multicast& operator=(const Multicast&) = delete;

    void Add(const Callback& callback) {
        Replace([&](List& list) {
            list.push_back(callback);
            return true;
        });
    }

    void Remove(const Callback& callback) {
        Replace([&](List& list) {
            auto last = std::find(list.rbegin(), list.rend(), callback);
            if (last == list.rend()) return false;
            list.erase(std::next(last).base());
            return true;
        });
    }

    void Raise(Args... args) const {
        std::shared_ptr<const List> list = std::atomic_load(&_list);
        if (!list) return;
        for (const Callback& callback : *list) callback(args...);
    }

    size_t Count() const {
        std::shared_ptr<const List> list = std::atomic_load(&_list);
        return list ? list->size() : 0;
    }

private:
    using List = std::vector<Callback>;

    // Edits a copy of the current list and installs it unless another thread got there first,
    // in which case the edit is made again on the newer list.
    template <class Edit>
    void Replace(Edit&& edit) {
        std::shared_ptr<const List> current = std::atomic_load(&_list);
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            if (!edit(*next)) return;
            std::shared_ptr<const List> desired = std::move(next);
            if (std::atomic_compare_exchange_weak(&_list, &current, desired)) return;
        }
    }

    std::shared_ptr<const List> _list;
};

}  // namespace vell
