#pragma once
// Cameras of a RenderWorld and the maths that input and physics share with the renderer: the
// ray under a screen point and the screen point of a world position. Screen points are in pixels
// of the whole screen (not of the render scale), starting at the bottom left.
#include <cstdint>

#include "core/math.h"

namespace hf {

enum class Projection { orthographic, perspective };
enum class ClearMode {
  colorAndDepth,  // the clear colour and depth, inside the viewport
  depthOnly,      // draw over the cameras before, in front of what they drew
  none,           // draw over the cameras before, depth kept
};

struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;  // fractions of the screen, from the bottom left
  bool operator==(const ViewportRect&) const = default;
};

struct CameraDesc {
  // Camera to world. The camera looks along its +z with +y up; scale is ignored.
  Mat4 world{1};
  Projection projection = Projection::orthographic;
  float orthographicSize = 5;  // half the height of the view, world units
  float fieldOfView = 60;      // vertical, degrees
  float nearPlane = 0.3f, farPlane = 1000;
  ViewportRect viewport;
  std::uint32_t layerMask = ~0u;  // bit n: the camera draws layer n (0..31)
  int depth = 0;                  // cameras draw from low depth to high
  ClearMode clear = ClearMode::colorAndDepth;
  Color clearColor{0.05f, 0.07f, 0.1f, 1};
  // When the world's depth of field is on, what the cameras before this one drew is blurred
  // before this one draws: the close-up camera keeps its object sharp over a soft room.
  bool blurBehind = false;
  bool enabled = true;
  bool operator==(const CameraDesc&) const = default;
};

// A camera-to-world matrix at `eye` looking at `target`, `up` kept as near vertical as it can be.
Mat4 lookAtPose(Vec3 eye, Vec3 target, Vec3 up = {0, 1, 0});

struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
};

// The camera's viewport in pixels: x, y from the bottom left, then width and height.
Vec4 viewportPixels(const CameraDesc& camera, Vec2 screenSize);
Mat4 viewMatrix(const CameraDesc& camera);
// The projection for a viewport of the given width / height.
Mat4 projectionMatrix(const CameraDesc& camera, float aspect);
Mat4 viewProjection(const CameraDesc& camera, Vec2 screenSize);
Vec3 cameraPosition(const CameraDesc& camera);
Vec3 cameraForward(const CameraDesc& camera);

// The ray from the near plane through the screen point (pixels, bottom left).
Ray screenPointToRay(const CameraDesc& camera, Vec2 screenPoint, Vec2 screenSize);
// The screen point of a world position: x, y in pixels from the bottom left, z its distance in
// front of the camera along the view direction (negative behind it).
Vec3 worldToScreen(const CameraDesc& camera, Vec3 world, Vec2 screenSize);

}  // namespace hf
