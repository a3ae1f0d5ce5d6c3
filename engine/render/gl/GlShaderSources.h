#pragma once
// GLSL of the OpenGL back end's programs, written to the OpenGL ES 3.0 subset; the back end
// puts the version line for the context in front.
namespace engine::gl {

extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kDepthVertex;
extern const char* const kDepthFragment;

}  // namespace engine::gl
