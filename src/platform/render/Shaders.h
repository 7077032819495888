#pragma once

namespace gatewake::shaders {

// The sources of the renderer's shaders, in GLSL ES 3.00. Vertex positions reach them relative to the camera.

/// Put before every fragment shader: what the material shaders share.
extern const char* const FragmentCommon;
extern const char* const MeshVertex;
/// Compiled once with `LIT` defined and once without.
extern const char* const MeshFragment;
extern const char* const EffectVertex;
extern const char* const EffectFragment;
extern const char* const FlatVertex;
extern const char* const FlatFragment;
extern const char* const FullScreenVertex;
/// Value noise and its octaves, for the shaders that paint skies and planets.
extern const char* const NoiseCommon;
/// Needs `NoiseCommon` before it.
extern const char* const SkyBakeFragment;
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const StarVertex;
extern const char* const StarFragment;
extern const char* const BrightFragment;
extern const char* const BlurFragment;
extern const char* const CompositeFragment;
extern const char* const CopyFragment;

} // namespace gatewake::shaders
