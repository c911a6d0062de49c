#pragma once

namespace gfx::shaders {

// GLSL ES 3.00, shared by OpenGL ES 3 and WebGL2.
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDiscVertex;
extern const char* const kDiscFragment;
// The UI's vertex shader goes after one of the two heads: world texts or the screen's pixels.
extern const char* const kUiWorldHead;
extern const char* const kUiScreenHead;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

}  // namespace gfx::shaders
