#pragma once

#include "engine/core/component.h"

namespace game {

// A full-screen view shown while scenes load, faded as a whole through its alpha.
class LoadingScreen final : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    template <class V>
    void Visit(V&) {}

private:
    float _alpha = 1;
};

}  // namespace game
