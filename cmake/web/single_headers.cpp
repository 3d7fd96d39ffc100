// The implementations that the desktop takes from Debian's compiled libstb and libtinygltf;
// tiny_gltf.h brings stb_image and stb_image_write with it.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_TRUETYPE_IMPLEMENTATION
#define TINYGLTF_IMPLEMENTATION
#include <stb_truetype.h>
#include <tiny_gltf.h>
