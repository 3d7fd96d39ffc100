#pragma once

#include <map>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "game/core/manager.h"
#include "game/core/tables/data_table.h"

namespace game {

// The scene-wide references many parts need (cameras, the interface canvas and its input
// dispatcher) and the data tables, found by their exact class.
class CoreManager : public Manager {
public:
    engine::Ref<engine::Camera> MainCamera;
    engine::Ref<engine::Camera> UICamera;
    engine::Ref<engine::Canvas> UICanvas;
    // The interface's input dispatcher; the engine has no class of its own for it yet.
    engine::Ref<engine::SceneObject> EventSystem;

    // Registers the listed tables in list order; a second table of a class already registered is
    // ignored with a warning.
    void Install() override;

    // The table of exactly class T; logs an error and gives null when there is none.
    template <class T>
    T* Get() const {
        static_assert(std::is_base_of_v<DataTable, T>);
        return static_cast<T*>(Find(typeid(T)));
    }

    const std::vector<engine::Ref<DataTable>>& DataTables() const { return _dataTables; }
    void SetDataTables(std::vector<engine::Ref<DataTable>> tables) {
        _dataTables = std::move(tables);
    }

    template <class V>
    void Visit(V& v) {
        v("MainCamera", MainCamera);
        v("UICamera", UICamera);
        v("UICanvas", UICanvas);
        v("EventSystem", EventSystem);
        v("_dataTables", _dataTables);
    }

private:
    DataTable* Find(const std::type_info& type) const;

    std::vector<engine::Ref<DataTable>> _dataTables;
    std::map<std::type_index, engine::Ref<DataTable>> _registry;
};

}  // namespace game
