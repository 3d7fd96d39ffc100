#include "scene_effects/demo_button.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/interface_input.h"
#include "scene_effects/demo.h"

namespace scene_effects {

void DemoButton::Start() {
    engine::Button* button = GetComponent<engine::Button>();
    if (!button) {
        engine::LogWarning("[DemoButton] '{}' has no button", Owner().Path());
        return;
    }
    // A showcase opened on its own has no interface manager that would bring pointers to its
    // buttons.
    engine::World::Current().EnsureSystem<engine::InterfaceInput>();
    engine::Ref<DemoButton> self(this);
    button->OnClick().Add([self] {
        const DemoButton* me = self.Get();
        Demo* demo = me ? me->_demo.Get() : nullptr;
        if (!demo) return;
        if (me->_action == Action::RePlay)
            demo->RePlay();
        else
            demo->PlayAnim();
    });
}

}  // namespace scene_effects
