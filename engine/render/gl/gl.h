#pragma once

#ifdef __EMSCRIPTEN__
// WebGL 2 is OpenGL ES 3.0; the shaders are translated as they compile (see gl_program).
#include <GLES3/gl3.h>
#else
// OpenGL 3.3 core entry points, linked directly: Mesa exports them, so no loader is needed.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
#endif
