#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "vell/tools/delegate.h"

namespace vell {

// An event with an ordered list of callbacks: they run in the order they were added, a callback
// added twice runs twice, and Remove takes out the last equal one. The list is immutable and
// replaced whole by compare-and-swap, so adding and removing are safe from any thread; Raise runs
// the list as it stood when the raise began, less the callbacks removed meanwhile: removing is how
// a subscriber that goes away says so, and its object may be gone by its turn. A callback bound
// to an engine object is skipped once that object is destroyed (see Delegate), and the next
// change of the list drops it.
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
        for (size_t i = 0; i < list->size(); ++i)
            if ((*list)[i].Alive() && StillListed(*list, i)) (*list)[i](args...);
    }

    // Callbacks that a raise would call now.
    size_t Count() const {
        std::shared_ptr<const List> list = std::atomic_load(&_list);
        return list ? static_cast<size_t>(std::count_if(
                          list->begin(), list->end(), [](const Callback& c) { return c.Alive(); }))
                    : 0;
    }

private:
    using List = std::vector<Callback>;

    // Whether entry i of a raise's list has not been removed since: the current list holds at
    // least as many equal callbacks as the raise's list up to i (Remove takes the last one).
    bool StillListed(const List& raised, size_t i) const {
        std::shared_ptr<const List> current = std::atomic_load(&_list);
        if (current.get() == &raised) return true;
        if (!current) return false;
        const Callback& callback = raised[i];
        const auto upTo = std::count(raised.begin(),
                                     raised.begin() + static_cast<std::ptrdiff_t>(i) + 1, callback);
        return std::count(current->begin(), current->end(), callback) >= upTo;
    }

    // Edits a copy of the current list and installs it unless another thread got there first,
    // in which case the edit is made again on the newer list.
    template <class Edit>
    void Replace(Edit&& edit) {
        std::shared_ptr<const List> current = std::atomic_load(&_list);
        for (;;) {
            auto next = current ? std::make_shared<List>(*current) : std::make_shared<List>();
            const size_t before = next->size();
            std::erase_if(*next, [](const Callback& c) { return !c.Alive(); });
            if (!edit(*next) && next->size() == before) return;
            std::shared_ptr<const List> desired = std::move(next);
            if (std::atomic_compare_exchange_weak(&_list, &current, desired)) return;
        }
    }

    std::shared_ptr<const List> _list;
};

}  // namespace vell
