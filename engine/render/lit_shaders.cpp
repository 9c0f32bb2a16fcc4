// The lit surface: a warm key light with a shadow map, a few point lights, hemisphere ambient
// scaled by the baked bounce light of each vertex, a faked reflection for metal, emission and
// two kinds of dissolve. With SPRITE defined it shades the quads of sprite sets: the vertex colour
// is a tint rather than baked light, texels under the cutoff are dropped and the colour leaves
// premultiplied.
#include "render/shader_sources.h"

namespace hf::shaders {

// Noise dissolve (amount 0..1) and height dissolve (everything above a world height goes), shared
// by the lit and shadow passes so that a dissolving object's shadow matches what is left of it.
const char* const kDissolve = R"(
uniform float u_dissolve;
uniform float u_dissolveWidth;
uniform int u_dissolveByHeight;
uniform float u_dissolveHeight;
float hash(vec3 p) {
  p = fract(p * 0.3183099 + vec3(0.1, 0.2, 0.3));
  p *= 17.0;
  return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}
// Value noise in 0..1, smooth enough for a ragged but not grainy cut.
float noise(vec3 x) {
  vec3 i = floor(x);
  vec3 f = fract(x);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x),
                 mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x),
                 mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
bool dissolving() { return u_dissolveByHeight != 0 || u_dissolve > 0.0; }
// Below 0 the surface is gone; 0..1 is the glowing band at the cut.
float dissolveCut(vec3 world) {
  float n = noise(world * 3.1) * 0.65 + noise(world * 9.7) * 0.35;
  float width = max(u_dissolveWidth, 1e-4);
  if (u_dissolveByHeight != 0) return (u_dissolveHeight - world.y - n * width) / width;
  // At 0 the band lies wholly below the noise's range, at 1 wholly above it.
  return (n - (u_dissolve * (1.0 + width) - width)) / width;
}
)";

// The attribute locations match those Mesh::upload sets: 0 position, 1 normal, 2 uv, 3 colour;
// change both together. A mesh without colours arrives as white, which the fragment stage reads as
// full bounce light and no occlusion. Normals go through their own matrix because a non-uniform
// scale in u_model would tilt them off the surface, and the fragment stage normalises them again
// since interpolation shortens them. v_shadow stays in the light's clip space; shadowFactor
// divides by w and maps -1..1 to 0..1, so a point at the centre of the light's view samples the
// map at 0.5, 0.5.
const char* const kLitVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_lightViewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_shadow;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = normalize(u_normalMatrix * a_normal);
  v_uv = a_uv;
  v_color = a_color;
  v_shadow = u_lightViewProjection * world;
  gl_Position = u_viewProjection * world;
}
)";

const char* const kLitFragment = R"(
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_shadow;
uniform vec4 u_baseColor;
uniform sampler2D u_texture;
uniform int u_hasTexture;
uniform float u_metalness;
uniform float u_smoothness;
uniform vec3 u_emission;
uniform int u_unlit;
uniform vec3 u_dissolveEdge;
#ifdef SPRITE
uniform float u_alphaCutoff;
#endif

uniform vec3 u_eye;
uniform vec3 u_viewForward;
uniform int u_orthographic;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform int u_dirCount;
uniform vec3 u_dirToward[3];
uniform vec3 u_dirColor[3];
uniform int u_pointCount;
uniform vec4 u_pointPosition[8];  // xyz, range
uniform vec3 u_pointColor[8];
uniform sampler2DShadow u_shadowMap;
uniform int u_shadowMode;  // 0 none, 1 hard, 2 soft
uniform float u_shadowStrength;
uniform vec2 u_shadowTexel;
uniform int u_receiveShadows;
uniform int u_ldr;  // tone map here: the target has no room above 1
uniform float u_exposure;
out vec4 o_color;

vec3 toLinear(vec3 c) { return pow(c, vec3(2.2)); }

float shadowFactor(vec3 n, vec3 toward) {
  if (u_shadowMode == 0 || u_receiveShadows == 0) return 1.0;
  vec3 p = v_shadow.xyz / v_shadow.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  // Surfaces turned from the light need more bias than surfaces facing it.
  float slope = 1.0 - clamp(dot(n, toward), 0.0, 1.0);
  p.z -= (0.0015 + 0.004 * slope);
  float lit;
  if (u_shadowMode == 1) {
    lit = texture(u_shadowMap, p);
  } else {
    vec2 o = u_shadowTexel * 1.5;
    lit = 0.25 * (texture(u_shadowMap, p + vec3(-o.x, -o.y * 0.4, 0.0)) +
                  texture(u_shadowMap, p + vec3(o.x, o.y * 0.4, 0.0)) +
                  texture(u_shadowMap, p + vec3(-o.x * 0.4, o.y, 0.0)) +
                  texture(u_shadowMap, p + vec3(o.x * 0.4, -o.y, 0.0)));
  }
  return mix(1.0, lit, u_shadowStrength);
}

vec3 toneMap(vec3 c) {
  c *= u_exposure;
  vec3 m = clamp((c * (2.51 * c + 0.03)) / (c * (2.43 * c + 0.59) + 0.14), 0.0, 1.0);
  return pow(m, vec3(1.0 / 2.2));
}

void main() {
  vec4 base = u_baseColor;
  if (u_hasTexture != 0) {
    vec4 t = texture(u_texture, v_uv);
    base *= vec4(toLinear(t.rgb), t.a);
  }
#ifdef SPRITE
  base *= v_color;
  if (base.a <= 0.0 || base.a < u_alphaCutoff) discard;
  vec4 baked = vec4(1.0);
#else
  vec4 baked = v_color;
#endif
  vec3 edgeGlow = vec3(0.0);
  if (dissolving()) {
    float cut = dissolveCut(v_world);
    if (cut < 0.0) discard;
    edgeGlow = u_dissolveEdge * (1.0 - smoothstep(0.0, 1.0, cut));
  }
  vec3 color;
  if (u_unlit != 0) {
    color = base.rgb + u_emission + edgeGlow;
  } else {
    vec3 n = normalize(v_normal);
    if (!gl_FrontFacing) n = -n;
    vec3 view = u_orthographic != 0 ? -u_viewForward : normalize(u_eye - v_world);
    float occlusion = baked.a;
    vec3 bounce = baked.rgb;
    float shininess = exp2(2.0 + u_smoothness * 8.0);
    float specularScale = mix(0.04, 1.0, u_metalness) * (0.25 + u_smoothness);
    vec3 diffuse = vec3(0.0);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < u_dirCount; ++i) {
      vec3 l = u_dirToward[i];
      float wrap = clamp(dot(n, l), 0.0, 1.0);
      float lit = wrap * (i == 0 ? shadowFactor(n, l) : 1.0);
      diffuse += u_dirColor[i] * lit;
      vec3 h = normalize(l + view);
      specular += u_dirColor[i] * lit * pow(max(dot(n, h), 0.0), shininess);
    }
    for (int i = 0; i < u_pointCount; ++i) {
      vec3 d = u_pointPosition[i].xyz - v_world;
      float d2 = dot(d, d);
      float range = u_pointPosition[i].w;
      float fade = clamp(1.0 - d2 / (range * range), 0.0, 1.0);
      vec3 l = d * inversesqrt(max(d2, 1e-6));
      float lit = clamp(dot(n, l), 0.0, 1.0) * fade * fade / (d2 + 4.0);
      diffuse += u_pointColor[i] * lit;
      vec3 h = normalize(l + view);
      specular += u_pointColor[i] * lit * pow(max(dot(n, h), 0.0), shininess);
    }
    // Creases keep much of their darkness in direct light too: the rooms are mostly lit by the
    // key light and the lamps, and with only a little of it a cabinet's inside reads flat.
    diffuse *= mix(1.0, occlusion, 0.6);
    // The ambient light that the baked occlusion shuts out comes back as the colour of what
    // shuts it out (bounce - 1), so a crease darkens and takes the tint of its neighbours.
    vec3 ambient = mix(u_ground, u_sky, n.y * 0.5 + 0.5) * max(bounce + occlusion - 1.0, 0.0);
    // Metal shows a reflection of the room instead of diffuse light: a dark floor below, a warm
    // bright band around the horizon and the cooler sky above, tinted by the metal. It is seen
    // along the camera's axis, not from the eye: through a zoom's perspective the rays from the
    // eye tilt below the horizon in the lower half of the screen and cut flat brass in two there.
    vec3 r = reflect(u_viewForward, n);
    vec3 horizon = vec3(1.0, 0.86, 0.68) * 1.1;
    // The band darkens smoothly into the floor, so flat brass shows no seam at eye height.
    vec3 band = horizon * mix(0.55, 1.0, smoothstep(-0.15, 0.1, r.y));
    vec3 env = r.y < 0.0 ? mix(band, u_ground * 0.6, smoothstep(0.0, 0.5, -r.y))
                         : mix(band, u_sky * 1.6, smoothstep(0.05, 0.7, r.y));
    env *= occlusion;
    vec3 metal = base.rgb * (env + diffuse * 0.6);
    vec3 dielectric = base.rgb * (diffuse + ambient);
    color = mix(dielectric, metal, u_metalness) + specular * specularScale *
            mix(vec3(1.0), base.rgb * 1.5, u_metalness);
    color += u_emission + edgeGlow;
  }
  if (u_ldr != 0) color = toneMap(color);
#ifdef SPRITE
  o_color = u_alphaCutoff > 0.0 ? vec4(color, 1.0) : vec4(color * base.a, base.a);
#else
  o_color = vec4(color, base.a);
#endif
}
)";

// Reads only location 0, so buffers laid out for the lit pass serve here unchanged. For a shadow
// map, u_viewProjection must be the same matrix that kLitVertex gets as u_lightViewProjection, or
// the depths compared in shadowFactor would not correspond. v_world has to be computed as in
// kLitVertex, because dissolveCut takes its noise from the world position: the same point then
// gets the same cut in both passes, and the shadow's holes line up with the surface's. Both
// kShadowFragment and kMaskFragment declare v_world as an input, so a new name here is needed
// there too.
const char* const kShadowVertex = R"(
layout(location = 0) in vec3 a_position;
uniform mat4 u_model;
uniform mat4 u_viewProjection;
out vec3 v_world;
void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  gl_Position = u_viewProjection * world;
}
)";

// Depth only; a dissolving surface casts the shadow of what is left of it.
const char* const kShadowFragment = R"(
in vec3 v_world;
out vec4 o_color;
void main() {
  if (dissolving() && dissolveCut(v_world) < 0.0) discard;
  o_color = vec4(1.0);
}
)";

// The silhouette of outlined objects, in their outline colour.
const char* const kMaskFragment = R"(
in vec3 v_world;
uniform vec4 u_color;
out vec4 o_color;
void main() { o_color = u_color; }
)";

}  // namespace hf::shaders
