#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every handle to it; cleared when the object is destroyed.
struct Liveness {
    Object* target = nullptr;
};

// Base of everything handles can point at: scene objects, components and assets.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    // Unique for the program's life and given in creation order, so deterministic.
    uint64_t InstanceId() const { return _id; }
    const std::shared_ptr<Liveness>& Life() const { return _life; }

protected:
    // Handles read as null from now on.
    void Kill() { _life->target = nullptr; }

private:
    std::string _name;
    uint64_t _id;
    std::shared_ptr<Liveness> _life;
};

// A weak handle: reads as null once its target is destroyed. Hold these, never raw pointers,
// across frames.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _life(target ? static_cast<const Object*>(target)->Life() : nullptr) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _life && _life->target ? static_cast<T*>(_life->target) : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // The handle once pointed at something that no longer exists.
    bool IsDangling() const { return _life && !_life->target; }
    void Reset() { _life.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

private:
    std::shared_ptr<Liveness> _life;
};

// A data asset loaded from content (a data table, a configuration): shared, never in a scene.
class Asset : public Object {
public:
    ~Asset() override;
};

}  // namespace engine
