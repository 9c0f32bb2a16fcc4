/*
 * Derives view and projection matrices from a camera description, and uses them to go between
 * screen pixels and world space. Both directions share viewportPixels() and viewProjection(), so
 * picking and drawing agree as long as they get the same screen size.
 */
#include "render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

namespace hf {

Vec4 viewportPixels(const CameraDesc& c, Vec2 s) {
  return {c.viewport.x * s.x, c.viewport.y * s.y, c.viewport.width * s.x, c.viewport.height * s.y};
}

Vec3 cameraPosition(const CameraDesc& c) {
  return Vec3(c.world[3]);
}

Vec3 cameraForward(const CameraDesc& c) {
  // Normalizing removes any scale in the world matrix.
  return glm::normalize(Vec3(c.world[2]));
}

Mat4 lookAtPose(Vec3 eye, Vec3 target, Vec3 up) {
  // lookAtLH gives world to camera; the inverse is the camera's pose.
  return glm::inverse(glm::lookAtLH(eye, target, up));
}

Mat4 viewMatrix(const CameraDesc& c) {
  Vec3 forward = cameraForward(c);
  Vec3 up = glm::normalize(Vec3(c.world[1]));
  Vec3 eye = cameraPosition(c);
  return glm::lookAtLH(eye, eye + forward, up);
}

Mat4 projectionMatrix(const CameraDesc& c, float aspect) {
  if (aspect <= 0) aspect = 1;
  if (c.projection == Projection::perspective) {
    return glm::perspectiveLH_NO(glm::radians(c.fieldOfView), aspect, c.nearPlane, c.farPlane);
  }
  // h is half the height: size 5 at aspect 2 spans -10..10 across and -5..5 up.
  float h = c.orthographicSize, w = h * aspect;
  return glm::orthoLH_NO(-w, w, -h, h, c.nearPlane, c.farPlane);
}

Mat4 viewProjection(const CameraDesc& c, Vec2 screenSize) {
  Vec4 vp = viewportPixels(c, screenSize);
  return projectionMatrix(c, vp.w > 0 ? vp.z / vp.w : 1) * viewMatrix(c);
}

Ray screenPointToRay(const CameraDesc& c, Vec2 point, Vec2 screenSize) {
  Vec4 vp = viewportPixels(c, screenSize);
  // Maps the viewport to -1..1: pixel 600 in a viewport 800 wide from 0 gives 0.5. An empty
  // viewport uses its centre.
  Vec2 ndc{vp.z > 0 ? (point.x - vp.x) / vp.z * 2 - 1 : 0,
           vp.w > 0 ? (point.y - vp.y) / vp.w * 2 - 1 : 0};
  Mat4 inverse = glm::inverse(viewProjection(c, screenSize));
  // Depth runs from -1 at the near plane to 1 at the far plane, matching the _NO projections.
  Vec4 nearPoint = inverse * Vec4(ndc, -1, 1);
  Vec4 farPoint = inverse * Vec4(ndc, 1, 1);
  // Dividing by w undoes the perspective.
  Vec3 a = Vec3(nearPoint) / nearPoint.w, b = Vec3(farPoint) / farPoint.w;
  return {a, glm::normalize(b - a)};
}

Vec3 worldToScreen(const CameraDesc& c, Vec3 world, Vec2 screenSize) {
  Vec4 vp = viewportPixels(c, screenSize);
  Vec4 clip = viewProjection(c, screenSize) * Vec4(world, 1);
  float w = clip.w != 0 ? clip.w : 1e-6f;
  Vec2 ndc = Vec2(clip) / w;
  // Measured in world units, because clip depth is not linear in perspective.
  float depth = glm::dot(world - cameraPosition(c), cameraForward(c));
  return {vp.x + (ndc.x * 0.5f + 0.5f) * vp.z, vp.y + (ndc.y * 0.5f + 0.5f) * vp.w, depth};
}

}  // namespace hf
