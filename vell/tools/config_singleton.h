#pragma once

#include "engine/assets/content.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "vell/tools/log.h"
#include "vell/tools/type_name.h"

namespace vell {

// Base of configuration assets shipped with the content: T is the data asset named after its
// type's simple name (content/assets/<T>.json). Held weakly, so an asset that is gone (its
// content or world ended) is looked up again; while it stays missing every access logs an error
// and gives null, and the caller carries on without it.
template <class T>
class ConfigSingleton : public engine::Asset {
public:
    static T* Instance() {
        if (T* held = _instance.Get()) return held;
        T* found = engine::World::HasCurrent()
                       ? engine::Content::Current().Find<T>(SimpleTypeName<T>())
                       : nullptr;
        if (!found) {
            Log::Error<T>("A required asset is missing in the Resources folder");
            return nullptr;
        }
        _instance = engine::Ref<T>(found);
        return found;
    }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace vell
