#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/gl/gl_shaders.h"

using namespace engine;

namespace {

// Every shader, as the backend compiles it (the skinned forms too), becomes GLSL ES 3.00 for the
// browser: its own version line first, then the precisions WebGL asks for (sampler2DShadow has
// none by default), then the body unchanged.
TEST(GlShaderSource, EveryShaderTakesTheEsVersionLineAndKeepsItsBody) {
    const std::string sources[] = {gl_shaders::kLitVertex,
                                   gl_shaders::kLitFragment,
                                   gl_shaders::kUnlitVertex,
                                   gl_shaders::kUnlitFragment,
                                   gl_shaders::kDepthVertex,
                                   gl_shaders::kDepthFragment,
                                   gl_shaders::kSkyVertex,
                                   gl_shaders::kSkyFragment,
                                   gl_shaders::Skinned(gl_shaders::kLitVertex),
                                   gl_shaders::Skinned(gl_shaders::kDepthVertex)};
    const std::string desktop = "#version 330 core\n";
    for (const std::string& source : sources) {
        const std::string es = gl_shaders::AsGlslEs(source);
        EXPECT_EQ(es.rfind("#version 300 es\n", 0), 0u) << source.substr(0, 60);
        EXPECT_NE(es.find("precision highp float;"), std::string::npos);
        EXPECT_NE(es.find("precision highp sampler2DShadow;"), std::string::npos);
        EXPECT_EQ(es.find("#version 330"), std::string::npos);
        const std::string body = source.substr(desktop.size());
        EXPECT_EQ(es.substr(es.size() - body.size()), body);
    }
}

TEST(GlShaderSource, ASourceWithoutTheDesktopVersionLineIsRefused) {
    EXPECT_THROW(gl_shaders::AsGlslEs("void main() {}\n"), std::invalid_argument);
    EXPECT_THROW(gl_shaders::AsGlslEs("#version 300 es\nvoid main() {}\n"), std::invalid_argument);
}

}  // namespace
