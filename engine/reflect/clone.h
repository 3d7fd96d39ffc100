#pragma once

#include <cstring>
#include <stdexcept>
#include <string>
#include <typeinfo>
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

// Collects an original's fields in visit order...
class FieldCollector {
public:
    struct Field {
        const char* name;
        const std::type_info* type;
        const void* address;
    };
    template <class T>
    void operator()(const char* name, T& field, unsigned = kNoFlags) {
        fields.push_back({name, &typeid(T), &field});
    }
    std::vector<Field> fields;
};

// ...and assigns them to the same fields of the copy. The same type visits the same fields in the
// same order, unless its Visit depends on its values: that is checked, field by field, and a
// mismatch is a programming error (it would pair unrelated memory).
class FieldCopier {
public:
    FieldCopier(const std::vector<FieldCollector::Field>& source, const CloneContext& context)
        : _source(source), _ctx(context) {}

    template <class T>
    void operator()(const char* name, T& field, unsigned = kNoFlags) {
        if (_next >= _source.size() || *_source[_next].type != typeid(T) ||
            std::strcmp(_source[_next].name, name) != 0)
            Mismatch(name);
        Copy(*static_cast<const T*>(_source[_next++].address), field);
    }
    // After the copy's visit: it must have met every field of the original.
    void Finish() const {
        if (_next != _source.size()) Mismatch(nullptr);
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
            inner.Finish();
        } else {
            to = from;
        }
    }

private:
    [[noreturn]] void Mismatch(const char* copyField) const {
        const char* original = _next < _source.size() ? _source[_next].name : nullptr;
        throw std::logic_error(std::string("the original and the copy visit different fields: '") +
                               (original ? original : "(none)") + "' against '" +
                               (copyField ? copyField : "(none)") + "'");
    }
    const std::vector<FieldCollector::Field>& _source;
    const CloneContext& _ctx;
    size_t _next = 0;
};

template <class T>
void CloneFields(const T& from, T& to, const CloneContext& context) {
    FieldCollector collect;
    const_cast<T&>(from).Visit(collect);
    FieldCopier copier(collect.fields, context);
    to.Visit(copier);
    copier.Finish();
}

}  // namespace engine
