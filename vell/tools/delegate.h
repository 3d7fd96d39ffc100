#pragma once

#include <functional>
#include <utility>

namespace vell {

// A callback that knows who it is: two delegates are equal when they call the same function on
// the same target, so a subscriber can take out exactly what it put in. Three kinds:
//   Bind<&Class::Method>(object)  a member function on an object (identity: object + method)
//   Delegate(&FreeFunction)       a free function (identity: the function)
//   Delegate(token, callable)     any callable; identity is the token the caller chose
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(void (*function)(Args...)) : _call(function), _function(function) {}
    template <class F>
    Delegate(const void* token, F&& callable) : _call(std::forward<F>(callable)), _target(token) {}

    template <auto Method, class C>
    static Delegate Member(C* object) {
        Delegate d;
        d._call = [object](Args... args) { (object->*Method)(args...); };
        d._target = object;
        d._method = &kMethodTag<Method>;
        return d;
    }

    void operator()(Args... args) const {
        if (_call) _call(args...);
    }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a._target == b._target && a._method == b._method && a._function == b._function;
    }

private:
    // One distinct address per bound method: the identity of a member function without comparing
    // member pointers of unrelated classes. Variables, unlike empty functions, are never folded.
    template <auto Method>
    static constexpr char kMethodTag = 0;

    std::function<void(Args...)> _call;
    const void* _target = nullptr;
    const char* _method = nullptr;
    void (*_function)(Args...) = nullptr;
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
