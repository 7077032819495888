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
/// Compiled with `CLIP` defined for batches in the world, which clip in the shader; on the screen a clip is a
/// scissor, and a shader that discards nothing costs a software renderer less at every pixel.
extern const char* const FlatFragment;
extern const char* const FullScreenVertex;
/// Value noise and its octaves, for the shaders that paint skies and planets.
extern const char* const NoiseCommon;
/// Where each face of the sky's cube lies, for the shaders that bake and draw them.
extern const char* const SkyFaceCommon;
/// Needs `NoiseCommon` and `SkyFaceCommon` before it.
extern const char* const SkyBakeFragment;
/// Needs `SkyFaceCommon` before it.
extern const char* const SkyVertex;
extern const char* const SkyFragment;
extern const char* const StarVertex;
extern const char* const StarFragment;
extern const char* const BrightFragment;
extern const char* const BlurFragment;
/// The first, across, of the two steps of a blur, from a source twice the target's size.
extern const char* const HalvingBlurFragment;
/// Both glows, at their strength, in the target that the composite reads.
extern const char* const GlowFragment;
extern const char* const CompositeFragment;

} // namespace gatewake::shaders
