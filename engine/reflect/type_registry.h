#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/reflect/clone.h"
#include "engine/reflect/hasher.h"
#include "engine/reflect/json_reader.h"
#include "engine/reflect/json_writer.h"
#include "engine/reflect/required_fields.h"

namespace engine {

// What the loader, the cloner, the validator and the state hash know of a registered class: how
// to make one and how to visit its fields. Components and data assets register under their class
// names, which content uses as "type". A class whose simulation state is not all in fields (a
// body's motion) adds it to the state hash with `void HashState(Hasher&) const`.
struct TypeInfo {
    enum class Kind { Component, Asset };
    std::string name;
    std::type_index type;
    Kind kind;
    std::function<std::unique_ptr<Object>()> create;
    void (*read)(Object&, JsonReader&) = nullptr;
    void (*write)(Object&, JsonWriter&) = nullptr;
    void (*clone)(const Object&, Object&, const CloneContext&) = nullptr;
    void (*hash)(const Object&, Hasher&) = nullptr;
    void (*required)(const Object&, RequiredFieldCheck&) = nullptr;
};

class TypeRegistry {
public:
    static TypeRegistry& Get();

    // Registers T (default-constructible, with a Visit) under name. Registering the same class
    // again is harmless; another class under a taken name is refused with an exception.
    template <class T>
    void Register(const std::string& name) {
        static_assert(std::is_base_of_v<Component, T> || std::is_base_of_v<Asset, T>);
        TypeInfo info{
            name,
            std::type_index(typeid(T)),
            std::is_base_of_v<Component, T> ? TypeInfo::Kind::Component : TypeInfo::Kind::Asset,
            [] { return std::unique_ptr<Object>(new T()); },
            [](Object& o, JsonReader& r) { static_cast<T&>(o).Visit(r); },
            [](Object& o, JsonWriter& w) { static_cast<T&>(o).Visit(w); },
            [](const Object& from, Object& to, const CloneContext& c) {
                CloneFields(static_cast<const T&>(from), static_cast<T&>(to), c);
            },
            [](const Object& o, Hasher& h) {
                T& t = const_cast<T&>(static_cast<const T&>(o));
                t.Visit(h);
                if constexpr (requires { t.HashState(h); }) t.HashState(h);
            },
            [](const Object& o, RequiredFieldCheck& check) {
                const_cast<T&>(static_cast<const T&>(o)).Visit(check);
            },
        };
        Add(std::move(info));
    }

    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    const TypeInfo* Find(const Object& object) const { return Find(typeid(object)); }
    std::vector<std::string> Names() const;

private:
    void Add(TypeInfo info);
    std::map<std::string, TypeInfo> _byName;
    // Hashed: the state hash looks up every component's type, and ordering type_info compares
    // the mangled names.
    std::unordered_map<std::type_index, const TypeInfo*> _byType;
};

}  // namespace engine
