#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/math.h"
#include "engine/reflect/field.h"

namespace engine {

// A 64-bit digest of the simulation's values: floats by their bits, references by where their
// target is. It takes eight bytes at a time (a multiply and a shift each), since the state hash
// runs once a game second while a run is recorded.
class Hasher {
public:
    void Bytes(const void* data, size_t size) {
        auto* p = static_cast<const unsigned char*>(data);
        for (; size >= 8; p += 8, size -= 8) {
            uint64_t word;
            std::memcpy(&word, p, 8);
            Mix(word);
        }
        if (size > 0) {
            uint64_t word = 0;
            std::memcpy(&word, p, size);
            // The length in the top byte, which a short tail leaves empty: "a" and "a\0" differ.
            Mix(word ^ (static_cast<uint64_t>(size) << 56));
        }
    }
    void Text(std::string_view s) {
        Value(static_cast<uint64_t>(s.size()));
        Bytes(s.data(), s.size());
    }
    template <class T>
    requires std::is_trivially_copyable_v<T>
    void Value(const T& v) { Bytes(&v, sizeof(T)); }
    uint64_t Digest() const { return _h; }

    template <class T>
    void operator()(const char*, const T& field, unsigned flags = kNoFlags) {
        if (!(flags & kPresentation)) Field(field);
    }

    template <class T>
    void Field(const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            Value(static_cast<uint8_t>(v));
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            Value(v);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(v);
        } else if constexpr (MathValue<T>) {
            Bytes(&v, sizeof(T));
        } else if constexpr (IsVector<T>::value) {
            Value(static_cast<uint64_t>(v.size()));
            for (const auto& e : v) Field(e);
        } else if constexpr (IsRef<T>::value) {
            RefTarget(v.Get() ? static_cast<const Object*>(v.Get()) : nullptr);
        } else if constexpr (Visitable<T>) {
            const_cast<T&>(v).Visit(*this);
        } else {
            static_assert(sizeof(T) == 0, "field type cannot be hashed");
        }
    }

    // By where the target is, not by its id: ids differ between two runs in one process.
    void RefTarget(const Object* target);

private:
    void Mix(uint64_t word) {
        _h = (_h ^ word) * 0x9e3779b97f4a7c15ull;
        _h ^= _h >> 29;
    }

    uint64_t _h = 14695981039346656037ull;
};

}  // namespace engine
