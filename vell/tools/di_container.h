#pragma once

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/core/object.h"

namespace vell {

// Shared instances by type and optional id. The type is the one the caller names, not the
// instance's own. Engine objects are held weakly (they read as null once destroyed); anything
// else is shared. Main thread only.
class DiContainer {
public:
    static inline const std::string DefaultId;

    // Replaces an instance bound earlier under the same type and id.
    template <class T>
    static void BindInstance(T* instance, const std::string& instanceId = DefaultId) {
        static_assert(std::is_base_of_v<engine::Object, T>,
                      "bind engine objects by pointer, other instances as shared_ptr");
        Entry entry;
        entry.raw = const_cast<std::remove_const_t<T>*>(instance);
        entry.life = instance ? static_cast<const engine::Object*>(instance)->Life() : nullptr;
        entry.weak = true;
        Bind(typeid(T), instanceId, std::move(entry));
    }
    template <class T>
    static void BindInstance(std::shared_ptr<T> instance,
                             const std::string& instanceId = DefaultId) {
        Entry entry;
        entry.raw = const_cast<std::remove_const_t<T>*>(instance.get());
        entry.owned = std::move(instance);
        Bind(typeid(T), instanceId, std::move(entry));
    }

    // Takes out whatever is bound under the id for T; the instance given is not compared.
    template <class T>
    static void UnbindInstance(const T* /*instance*/, const std::string& instanceId = DefaultId) {
        Unbind(typeid(T), instanceId);
    }
    template <class T>
    static void UnbindInstance(const std::shared_ptr<T>& /*instance*/,
                               const std::string& instanceId = DefaultId) {
        Unbind(typeid(T), instanceId);
    }

    // Throws std::out_of_range when nothing was ever bound for T ("[DiContainer] No instance
    // with type ...!") or nothing is bound under the id; null for an engine object since destroyed.
    template <class T>
    static T* GetInstance(const std::string& instanceId = DefaultId) {
        return static_cast<T*>(Get(typeid(T), instanceId));
    }

    // Tests start from an empty container.
    static void ResetForTests();

private:
    struct Entry {
        void* raw = nullptr;
        std::shared_ptr<void> owned;
        std::shared_ptr<engine::Liveness> life;
        bool weak = false;
    };

    static void Bind(const std::type_info& type, const std::string& id, Entry entry);
    static void Unbind(const std::type_info& type, const std::string& id);
    static void* Get(const std::type_info& type, const std::string& id);
    static std::map<std::type_index, std::map<std::string, Entry>>& Instances();
};

}  // namespace vell
