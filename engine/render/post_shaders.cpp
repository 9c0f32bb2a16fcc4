// Full-screen passes: bloom, tone map, FXAA, the outline's glow and the blur behind a close-up.
#include "render/shader_sources.h"

namespace hf::shaders {

// One triangle over the whole target; no vertex buffer needed.
const char* const kFullscreenVertex = R"(
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// A 13-tap downsample (a box of boxes), keeping only what is brighter than the threshold when
// u_threshold is above 0. Soft knee, so the glow does not switch on at a hard level.
const char* const kBloomDownFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
uniform float u_threshold;
out vec4 o_color;
vec3 tap(vec2 o) { return texture(u_source, v_uv + o * u_texel).rgb; }
void main() {
  vec3 c = tap(vec2(0.0)) * 0.125;
  c += (tap(vec2(-1.0, -1.0)) + tap(vec2(1.0, -1.0)) + tap(vec2(-1.0, 1.0)) + tap(vec2(1.0, 1.0))) * 0.125;
  c += (tap(vec2(-2.0, -2.0)) + tap(vec2(2.0, -2.0)) + tap(vec2(-2.0, 2.0)) + tap(vec2(2.0, 2.0))) * 0.03125;
  c += (tap(vec2(-2.0, 0.0)) + tap(vec2(2.0, 0.0)) + tap(vec2(0.0, -2.0)) + tap(vec2(0.0, 2.0))) * 0.0625;
  if (u_threshold > 0.0) {
    float bright = max(c.r, max(c.g, c.b));
    float knee = u_threshold * 0.5;
    float soft = clamp(bright - u_threshold + knee, 0.0, 2.0 * knee);
    soft = soft * soft / (4.0 * knee + 1e-5);
    float keep = max(soft, bright - u_threshold) / max(bright, 1e-5);
    c *= keep;
  }
  o_color = vec4(min(c, vec3(64.0)), 1.0);
}
)";

// Separable 9-tap gaussian (5 linear fetches) along u_direction, in texels.
const char* const kBlurFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_direction;
out vec4 o_color;
void main() {
  vec4 c = texture(u_source, v_uv) * 0.2270270;
  c += texture(u_source, v_uv + u_direction * 1.3846154) * 0.3162162;
  c += texture(u_source, v_uv - u_direction * 1.3846154) * 0.3162162;
  c += texture(u_source, v_uv + u_direction * 3.2307692) * 0.0702703;
  c += texture(u_source, v_uv - u_direction * 3.2307692) * 0.0702703;
  o_color = c;
}
)";

// Adds the bloom, applies the filmic curve and encodes for the screen. With u_mapped set the
// scene is already mapped per pixel and only the bloom is added.
const char* const kToneMapFragment = R"(
in vec2 v_uv;
uniform sampler2D u_scene;
uniform sampler2D u_bloomNear;
uniform sampler2D u_bloomFar;
uniform float u_bloom;
uniform float u_exposure;
uniform int u_mapped;
out vec4 o_color;
vec3 filmic(vec3 c) {
  return clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
}
void main() {
  vec3 c = texture(u_scene, v_uv).rgb;
  vec3 glow = (texture(u_bloomNear, v_uv).rgb * 0.6 + texture(u_bloomFar, v_uv).rgb * 0.4) * u_bloom;
  if (u_mapped != 0) {
    c = c + glow * (1.0 - c);
  } else {
    c = pow(filmic((c + glow) * u_exposure), vec3(1.0 / 2.2));
  }
  // FXAA reads luma from alpha.
  o_color = vec4(c, dot(c, vec3(0.299, 0.587, 0.114)));
}
)";

// Fast approximate anti-aliasing on the mapped picture, luma in alpha.
const char* const kFxaaFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
uniform vec2 u_texel;
out vec4 o_color;
void main() {
  vec3 rgbM = texture(u_source, v_uv).rgb;
  float lM = texture(u_source, v_uv).a;
  float lNW = texture(u_source, v_uv + vec2(-1.0, -1.0) * u_texel).a;
  float lNE = texture(u_source, v_uv + vec2(1.0, -1.0) * u_texel).a;
  float lSW = texture(u_source, v_uv + vec2(-1.0, 1.0) * u_texel).a;
  float lSE = texture(u_source, v_uv + vec2(1.0, 1.0) * u_texel).a;
  float lMin = min(lM, min(min(lNW, lNE), min(lSW, lSE)));
  float lMax = max(lM, max(max(lNW, lNE), max(lSW, lSE)));
  if (lMax - lMin < max(0.0312, lMax * 0.125)) {
    o_color = vec4(rgbM, 1.0);
    return;
  }
  vec2 dir = vec2(-((lNW + lNE) - (lSW + lSE)), (lNW + lSW) - (lNE + lSE));
  float reduce = max((lNW + lNE + lSW + lSE) * 0.03125, 1.0 / 128.0);
  float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
  dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
  vec3 a = 0.5 * (texture(u_source, v_uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                  texture(u_source, v_uv + dir * (2.0 / 3.0 - 0.5)).rgb);
  vec3 b = a * 0.5 + 0.25 * (texture(u_source, v_uv - dir * 0.5).rgb +
                             texture(u_source, v_uv + dir * 0.5).rgb);
  float lB = dot(b, vec3(0.299, 0.587, 0.114));
  o_color = vec4((lB < lMin || lB > lMax) ? a : b, 1.0);
}
)";

// A glow just outside the silhouettes in the mask: the strongest outline colour found within the
// radius, fading with distance; nothing inside a silhouette.
const char* const kOutlineFragment = R"(
in vec2 v_uv;
uniform sampler2D u_mask;
uniform vec2 u_texel;
uniform float u_radius;
out vec4 o_color;
void main() {
  if (texture(u_mask, v_uv).a > 0.5) discard;
  vec4 best = vec4(0.0);
  for (int ring = 1; ring <= 3; ++ring) {
    float r = u_radius * float(ring) / 3.0;
    float fade = 1.0 - float(ring - 1) / 3.0;
    for (int i = 0; i < 12; ++i) {
      float a = float(i) * 0.5235988 + float(ring) * 0.26;
      vec4 m = texture(u_mask, v_uv + vec2(cos(a), sin(a)) * r * u_texel);
      if (m.a * fade > best.a) best = vec4(m.rgb, m.a * fade);
    }
  }
  if (best.a <= 0.0) discard;
  o_color = best;
}
)";

const char* const kCopyFragment = R"(
in vec2 v_uv;
uniform sampler2D u_source;
out vec4 o_color;
void main() { o_color = texture(u_source, v_uv); }
)";

// The interface: quads in screen pixels (origin bottom left), sRGB colours, clipped by scissor.
const char* const kBatchVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_screen;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* const kBatchFragment = R"(
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
out vec4 o_color;
void main() {
  vec4 c = texture(u_texture, v_uv) * v_color;
  o_color = vec4(c.rgb * c.a, c.a);  // premultiplied, so translucent layers compose right
}
)";

}  // namespace hf::shaders
