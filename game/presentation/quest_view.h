#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/reflect/field.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace game {

struct QuestProgress;

// One quest of the quest list: its title, description, count and a bar filled by the count,
// coloured as done once the quest is complete.
class QuestView final : public engine::Component {
public:
    // Shows the record, or hides the view for none.
    void Show(const QuestProgress* record);
    // The fill of the bar: a quest that requires nothing is full.
    static float Fill(const QuestProgress& record);

    template <class V>
    void Visit(V& v) {
        v("_title", _title);
        v("_description", _description);
        v("_progress", _progress);
        v("_icon", _icon, engine::kNotRequired);
        v("_bar", _bar);
        v("_completed", _completed);
        v("_progressColor", _progressColor);
        v("_completedColor", _completedColor);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::Text> _progress;
    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::SceneObject> _completed;
    engine::Color _progressColor{0.3f, 0.6f, 1, 1};
    engine::Color _completedColor{0.3f, 0.9f, 0.4f, 1};
};

}  // namespace game
