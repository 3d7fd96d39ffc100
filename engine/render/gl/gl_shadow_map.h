#pragma once

#include "engine/core/math.h"
#include "engine/render/gl/gl.h"

namespace engine {

// The depth of the scene as the sun sees it, over a square that follows the camera.
class GlShadowMap {
public:
    static constexpr int kSize = 1024;

    GlShadowMap();
    ~GlShadowMap();
    GlShadowMap(const GlShadowMap&) = delete;
    GlShadowMap& operator=(const GlShadowMap&) = delete;

    // Aims the map: the sun's rotation (it shines along its forward axis), the point the square
    // is centred on and its half size in metres. Returns the world-to-clip matrix to draw with.
    Mat4 Aim(Quat sun, Vec3 centre, float halfSize);
    // Binds the map as the target, cleared; Finish binds the screen again.
    void Begin();
    void Finish(int screenWidth, int screenHeight);

    GLuint Texture() const { return _depth; }
    // World to shadow map coordinates: x and y in 0..1, z the depth in 0..1.
    const Mat4& ShadowMatrix() const { return _shadow; }
    // One texel, in map coordinates.
    float Texel() const { return 1.0f / kSize; }

private:
    GLuint _framebuffer = 0, _depth = 0;
    Mat4 _shadow{1.0f};
};

}  // namespace engine
