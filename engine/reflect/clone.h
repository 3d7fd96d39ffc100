#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/object.h"
#include "engine/reflect/field.h"

namespace engine {

// Maps originals to their copies while a tree is cloned: a reference into the cloned tree is
// pointed at the copy, a reference outside it is kept as it is.
struct CloneContext {
    std::unordered_map<const Object*, Object*> copies;

    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return {};
        auto it = copies.find(static_cast<const Object*>(target));
        return it == copies.end() ? ref : Ref<T>(static_cast<T*>(it->second));
    }
};

// Collects the addresses of an original's fields in visit order...
class FieldCollector {
public:
    template <class T>
    void operator()(const char*, T& field, unsigned = kNoFlags) {
        fields.push_back(&field);
    }
    std::vector<const void*> fields;
};

// ...and assigns them to the same fields of the copy: the same type visits the same fields in
// the same order, so the addresses pair up.
class FieldCopier {
public:
    FieldCopier(const std::vector<const void*>& source, const CloneContext& context)
        : _source(source), _ctx(context) {}

    template <class T>
    void operator()(const char*, T& field, unsigned = kNoFlags) {
        Copy(*static_cast<const T*>(_source[_next++]), field);
    }

    template <class T>
    void Copy(const T& from, T& to) {
        if constexpr (IsRef<T>::value) {
            to = _ctx.Remap(from);
        } else if constexpr (IsVector<T>::value) {
            using E = typename IsVector<T>::Element;
            if constexpr (IsRef<E>::value || Visitable<E>) {
                to.resize(from.size());
                for (size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i]);
            } else {
                to = from;
            }
        } else if constexpr (Visitable<T>) {
            FieldCollector collect;
            const_cast<T&>(from).Visit(collect);
            FieldCopier inner(collect.fields, _ctx);
            to.Visit(inner);
        } else {
            to = from;
        }
    }

private:
    const std::vector<const void*>& _source;
    const CloneContext& _ctx;
    size_t _next = 0;
};

template <class T>
void CloneFields(const T& from, T& to, const CloneContext& context) {
    FieldCollector collect;
    const_cast<T&>(from).Visit(collect);
    FieldCopier copier(collect.fields, context);
    to.Visit(copier);
}

}  // namespace engine
