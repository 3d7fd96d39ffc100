#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace vell {

// A callback that knows who it is: two delegates are equal when they call the same function on
// the same target, so a subscriber can take out exactly what it put in. Three kinds:
//   Bind<&Class::Method>(object)  a member function on an object (identity: object + method)
//   Delegate(&FreeFunction)       a free function (identity: the function)
//   Delegate(token, callable)     any callable; identity is the token the caller chose
//
// A delegate whose target (the object, or a token that is one) is an engine object holds a weak
// handle to it, as the event bus does: once the object is destroyed the delegate is dead, calling
// it does nothing, and lists skip and drop it, so no listener runs after its owner is gone even
// if it never unsubscribed. The target may be reached through an interface of the object.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(void (*function)(Args...)) : _call(function), _function(function) {}
    template <class F>
    Delegate(const void* token, F&& callable) : _call(std::forward<F>(callable)), _target(token) {}
    // The owner's destruction ends the callback.
    template <class F>
    Delegate(const engine::Object* owner, F&& callable)
        : _call(std::forward<F>(callable)), _target(owner), _life(LifeOf(owner)) {}

    template <auto Method, class C>
    static Delegate Member(C* object) {
        Delegate d;
        d._call = [object](Args... args) { (object->*Method)(args...); };
        d._target = object;
        d._method = &kMethodTag<Method>;
        d._life = LifeOf(object);
        return d;
    }

    // False once the engine object it is bound to is gone.
    bool Alive() const { return !_life || _life->target; }

    void operator()(Args... args) const {
        if (_call && Alive()) _call(args...);
    }

    // An object at the address of a destroyed one is another target.
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target && a._method == b._method && a._function == b._function &&
               a._life == b._life;
    }

private:
    template <class C>
    static std::shared_ptr<engine::Liveness> LifeOf(C* target) {
        using Plain = std::remove_cv_t<C>;
        if constexpr (std::is_base_of_v<engine::Object, Plain>) {
            return target ? static_cast<const engine::Object*>(target)->Life() : nullptr;
        } else if constexpr (std::is_polymorphic_v<Plain>) {
            // An interface of an engine object (a component that ticks, say).
            const auto* object = dynamic_cast<const engine::Object*>(target);
            return object ? object->Life() : nullptr;
        } else {
            return nullptr;
        }
    }

    // One distinct address per bound method: the identity of a member function without comparing
    // member pointers of unrelated classes. Variables, unlike empty functions, are never folded.
    template <auto Method>
    static constexpr char kMethodTag = 0;

    std::function<void(Args...)> _call;
    const void* _target = nullptr;
    const char* _method = nullptr;
    void (*_function)(Args...) = nullptr;
    std::shared_ptr<engine::Liveness> _life;  // engine objects only
};

namespace detail {
template <class M>
struct MethodOf;
template <class C, class... A>
struct MethodOf<void (C::*)(A...)> {
    using Class = C;
    using Type = Delegate<A...>;
};
template <class C, class... A>
struct MethodOf<void (C::*)(A...) const> {
    using Class = const C;
    using Type = Delegate<A...>;
};
}  // namespace detail

// Bind<&Ticker::OnFrame>(this): a delegate of the method on the object.
template <auto Method>
typename detail::MethodOf<decltype(Method)>::Type Bind(
    typename detail::MethodOf<decltype(Method)>::Class* object) {
    return detail::MethodOf<decltype(Method)>::Type::template Member<Method>(object);
}

}  // namespace vell
