#pragma once

#include <memory>

#include "vell/tools/world_bound_state.h"

namespace vell {

// Base of plain (non-component) objects of which one is the instance. Constructing a T makes it
// the instance, replacing an earlier one; Instance() makes one when there is none. A destroyed
// instance empties the slot, unless a newer one has taken it meanwhile; the slot also empties
// when the world it was filled in ends.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T* Instance() {
        // The new one registers itself before an earlier one made here is let go.
        if (!_instance) _made.reset(new T());
        return static_cast<T*>(_instance);
    }

protected:
    Singleton() {
        _instance = this;
        WorldBoundState::ResetAtWorldEnd(&Forget);
    }
    ~Singleton() {
        if (_instance == this) _instance = nullptr;
    }

private:
    static void Forget() {
        _instance = nullptr;
        _made.reset();
    }

    // The base, not T: the slot is filled while T is still being constructed.
    static inline Singleton* _instance = nullptr;
    // The instance Instance() made, if it made one; one constructed by a caller is the caller's.
    static inline std::unique_ptr<T> _made;
};

}  // namespace vell
