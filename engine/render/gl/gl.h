#pragma once

// OpenGL 3.3 core entry points, linked directly: Mesa exports them, so no loader is needed.
#define GL_GLEXT_PROTOTYPES
#include <GL/glcorearb.h>
