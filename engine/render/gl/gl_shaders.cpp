#include "engine/render/gl/gl_shaders.h"

#include <stdexcept>

namespace engine::gl_shaders {

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in mat4 iModel;
layout(location = 7) in vec4 iColor;
layout(location = 8) in vec4 iHighlight;  // rgb colour, a strength
layout(location = 9) in vec4 iParams;     // x: unlit
layout(location = 12) in vec4 aColor;
layout(location = 13) in vec4 iProxy;     // rgb light of a light proxy, a: 1 where one lights it
#ifdef SKINNED
layout(location = 10) in uvec4 aJoints;
layout(location = 11) in vec4 aWeights;
uniform mat4 uJoints[48];
#endif

uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;  // world to shadow map coordinates (0..1 and depth)
uniform int uObjectIds;      // 1: the instance colour alone, an object's id

out vec3 vWorld;
out vec3 vNormal;
out vec4 vColor;
out vec4 vHighlight;
out float vUnlit;
out vec3 vShadow;
out vec4 vProxy;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vec3 localNormal = aNormal;
#ifdef SKINNED
    mat4 skin = aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
                aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w];
    local = skin * local;
    localNormal = mat3(skin) * localNormal;
#endif
    vec4 world = iModel * local;
    // Normals of a scaled object: the model's axes divided by their squared lengths (exact for
    // rotation and scale without shear).
    mat3 m = mat3(iModel);
    vec3 inverseScale2 = vec3(1.0 / max(dot(m[0], m[0]), 1e-12), 1.0 / max(dot(m[1], m[1]), 1e-12),
                              1.0 / max(dot(m[2], m[2]), 1e-12));
    vNormal = m * (localNormal * inverseScale2);
    vWorld = world.xyz;
    vColor = uObjectIds == 1 ? iColor : iColor * aColor;
    vHighlight = iHighlight;
    vUnlit = iParams.x;
    vProxy = iProxy;
    vShadow = (uShadowMatrix * world).xyz;
    gl_Position = uViewProjection * world;
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec4 vColor;
in vec4 vHighlight;
in float vUnlit;
in vec3 vShadow;
in vec4 vProxy;

uniform vec3 uCameraPosition;
uniform vec3 uAmbient;
uniform vec3 uSunDirection;  // the way the light travels
uniform vec3 uSunColor;
uniform int uPointCount;
uniform vec4 uPointPositionRange[8];
uniform vec3 uPointColor[8];
uniform vec3 uFogColor;
uniform vec2 uFogRange;  // start, end; no fog unless end > start
uniform sampler2DShadow uShadowMap;
uniform float uShadowStrength;  // 0: no shadows
uniform float uShadowTexel;
uniform float uExposure;
uniform int uObjectIds;
// The level's baked top-down light: world x, z to texture coordinates by scale (xy) and offset
// (zw). Mid grey is no change, so that the map can brighten as well as darken.
uniform sampler2D uLightMap;
uniform int uLightMapEnabled;
uniform vec4 uLightMapST;

out vec4 oColor;

// How much of the sun reaches the point. The map's filtered comparison softens the edge over a
// texel, which one look is enough for.
float Sunlight(float facing) {
    if (uShadowStrength <= 0.0 || facing <= 0.0) return 1.0;
    if (any(lessThan(vShadow, vec3(0.0))) || any(greaterThan(vShadow, vec3(1.0)))) return 1.0;
    // Surfaces turned away from the sun need more slack against speckles.
    float bias = uShadowTexel * (1.0 + 2.0 * (1.0 - facing));
    return mix(1.0, texture(uShadowMap, vec3(vShadow.xy, vShadow.z - bias)), uShadowStrength);
}

void main() {
    if (uObjectIds == 1) {
        oColor = vec4(vColor.rgb, 1.0);
        return;
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    float facing = dot(n, -uSunDirection);
    vec3 light = uAmbient + uSunColor * max(facing, 0.0) * Sunlight(facing);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 toLight = uPointPositionRange[i].xyz - vWorld;
        float distance = length(toLight);
        float fade = clamp(1.0 - distance / max(uPointPositionRange[i].w, 1e-4), 0.0, 1.0);
        light += uPointColor[i] * fade * fade * max(dot(n, toLight / max(distance, 1e-4)), 0.0);
    }
    // A model with a light proxy takes the light of the volumes around it from the proxy; the rest
    // of the level takes it from the light map.
    light += vProxy.rgb;
    if (uLightMapEnabled == 1 && vProxy.a < 0.5)
        light *= 2.0 * texture(uLightMap, vWorld.xz * uLightMapST.xy + uLightMapST.zw).rgb;
    vec3 color;
    if (vUnlit > 0.5) {
        color = vColor.rgb;
    } else {
        // Colours are authored as seen on screen: lit in linear light, then tone-mapped and
        // encoded back for the display (a square and a square root stand in for the display's
        // curve: close enough, and cheap where pixels are shaded on the CPU).
        vec3 lit = vColor.rgb * vColor.rgb * light * uExposure;
        lit = clamp((lit * (2.51 * lit + 0.03)) / (lit * (2.43 * lit + 0.59) + 0.14), 0.0, 1.0);
        color = sqrt(lit);
    }
    color = mix(color, vHighlight.rgb, clamp(vHighlight.a, 0.0, 1.0));
    if (uFogRange.y > uFogRange.x) {
        float f = clamp((distance(vWorld, uCameraPosition) - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
        color = mix(color, uFogColor, f * f * (3.0 - 2.0 * f));
    }
    oColor = vec4(color, vColor.a);
}
)";

const char* const kUnlitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

uniform mat4 uViewProjection;

out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

const char* const kUnlitFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;

uniform sampler2D uTexture;
uniform int uMode;  // 0: colour texture, 1: text distance field

out vec4 oColor;

void main() {
    if (uMode == 1) {
        float d = texture(uTexture, vUv).r;
        float w = max(fwidth(d) * 0.7, 1e-3);
        float alpha = smoothstep(0.5 - w, 0.5 + w, d);
        oColor = vec4(vColor.rgb, vColor.a * alpha);
    } else {
        oColor = texture(uTexture, vUv) * vColor;
    }
    if (oColor.a <= 0.0) discard;
}
)";

const char* const kDepthVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 3) in mat4 iModel;
#ifdef SKINNED
layout(location = 10) in uvec4 aJoints;
layout(location = 11) in vec4 aWeights;
uniform mat4 uJoints[48];
#endif

uniform mat4 uViewProjection;

void main() {
    vec4 local = vec4(aPosition, 1.0);
#ifdef SKINNED
    local = (aWeights.x * uJoints[aJoints.x] + aWeights.y * uJoints[aJoints.y] +
             aWeights.z * uJoints[aJoints.z] + aWeights.w * uJoints[aJoints.w]) * local;
#endif
    gl_Position = uViewProjection * iModel * local;
}
)";

const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

std::string Skinned(const char* source) {
    std::string text = source;
    // Right after the version line, which must stay first.
    text.insert(text.find('\n') + 1, "#define SKINNED\n");
    return text;
}

const char* const kSkyVertex = R"(#version 330 core
uniform mat4 uInverseViewProjection;
out vec3 vDirection;

void main() {
    // One triangle over the whole screen, at the far plane.
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(corner, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(corner, -1.0, 1.0);
    vDirection = far.xyz / far.w - near.xyz / near.w;
    gl_Position = vec4(corner, 1.0, 1.0);
}
)";

const char* const kSkyFragment = R"(#version 330 core
in vec3 vDirection;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 oColor;

void main() {
    float up = normalize(vDirection).y;
    // Pale at the horizon, deepening overhead; the same pale below it, where fog takes the ground.
    float t = smoothstep(0.0, 0.55, up);
    oColor = vec4(mix(uHorizon, uTop, t), 1.0);
}
)";

std::string AsGlslEs(std::string_view source) {
    constexpr std::string_view kDesktop = "#version 330 core\n";
    if (!source.starts_with(kDesktop))
        throw std::invalid_argument("A shader must open with \"#version 330 core\"");
    std::string text =
        "#version 300 es\nprecision highp float;\nprecision highp int;\n"
        "precision highp sampler2D;\nprecision highp sampler2DShadow;\n";
    text += source.substr(kDesktop.size());
    return text;
}

std::string ForThisGl(std::string_view source) {
#ifdef __EMSCRIPTEN__
    return AsGlslEs(source);
#else
    return std::string(source);
#endif
}

}  // namespace engine::gl_shaders
