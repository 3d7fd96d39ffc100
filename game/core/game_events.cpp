#include "game/core/game_events.h"

#include <algorithm>

namespace game {
namespace {

template <class L>
void Prune(L& list) {
    std::erase_if(list.listeners, [](const auto& l) { return !l.Alive(); });
    list.hasDead = false;
}

}  // namespace

size_t GameEvents::ListenerList::LiveCount() const {
    return static_cast<size_t>(std::count_if(listeners.begin(), listeners.end(),
                                             [](const Listener& l) { return l.Alive(); }));
}

GameEvents::Queues& GameEvents::Pending() {
    // A function static: the bus works however early in the program it is first used.
    static Queues queues;
    return queues;
}

void GameEvents::Change(bool add, ListenerList** slot, Listener listener) {
    if (s_depth > 0) {
        Queues& q = Pending();
        (add ? q.additions : q.removals).push_back({slot, std::move(listener)});
    } else if (add) {
        AddNow(slot, listener);
    } else {
        RemoveNow(slot, listener);
    }
}

void GameEvents::AddNow(ListenerList** slot, const Listener& listener) {
    if (!*slot) *slot = new ListenerList();  // kept for the program's life, as the bus is
    ListenerList& list = **slot;
    // A destroyed listener's address may be taken by a new object: drop the dead before comparing.
    Prune(list);
    if (!listener.Alive()) return;
    for (const Listener& l : list.listeners)
        if (l.SameAs(listener)) return;
    list.listeners.push_back(listener);
}

void GameEvents::RemoveNow(ListenerList** slot, const Listener& listener) {
    if (!*slot) return;
    ListenerList& list = **slot;
    Prune(list);
    auto it = std::find_if(list.listeners.begin(), list.listeners.end(),
                           [&](const Listener& l) { return l.SameAs(listener); });
    if (it != list.listeners.end()) list.listeners.erase(it);
}

void GameEvents::MarkDead(ListenerList& list) {
    if (list.hasDead) return;
    list.hasDead = true;
    Pending().withDead.push_back(&list);
}

void GameEvents::EndDelivery() {
    if (--s_depth > 0) return;
    Queues& q = Pending();
    // Additions before removals: an unsubscribe and resubscribe within one delivery unsubscribes.
    for (const PendingChange& c : q.additions) AddNow(c.slot, c.listener);
    for (const PendingChange& c : q.removals) RemoveNow(c.slot, c.listener);
    q.additions.clear();
    q.removals.clear();
    for (ListenerList* list : q.withDead)
        if (list->hasDead) Prune(*list);
    q.withDead.clear();
}

}  // namespace game
