#pragma once
// GLSL ES 3.00 sources of the renderer's programs, without their version line. Internal.
namespace hf::shaders {

// Prepended to the lit, shadow and mask fragment shaders.
extern const char* const kDissolve;
extern const char* const kLitVertex;
extern const char* const kLitFragment;
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;
extern const char* const kMaskFragment;

extern const char* const kFullscreenVertex;
extern const char* const kBloomDownFragment;
extern const char* const kBlurFragment;
extern const char* const kToneMapFragment;
extern const char* const kFxaaFragment;
extern const char* const kOutlineFragment;
extern const char* const kCopyFragment;

extern const char* const kBatchVertex;
extern const char* const kBatchFragment;

}  // namespace hf::shaders
