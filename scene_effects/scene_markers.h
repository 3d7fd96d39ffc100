#pragma once

#include "engine/core/component.h"

namespace scene_effects {

// Components the level tools leave on scene objects. They carry nothing and do nothing while the
// game runs; content may still name the concrete ones.
class AlphaBaker final : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}
};

class FoliageBlock final : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}
};

class MapConstructor final : public engine::Component {
public:
    template <class V>
    void Visit(V&) {}
};

// The base of the map constructor's extensions, none of which the game has.
class MapConstructorExtension : public engine::Component {
public:
    ~MapConstructorExtension() override = 0;

protected:
    MapConstructorExtension() = default;
};

inline MapConstructorExtension::~MapConstructorExtension() = default;

}  // namespace scene_effects
