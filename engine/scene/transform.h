#pragma once
// Transform: every Object has one, as its first component. Positions are in world units, angles in
// degrees; Euler angles apply z, then x, then y and read back in [0, 360).
#include <cstdint>

#include "core/math.h"
#include "scene/component.h"

namespace hf {

class Transform final : public Component {
  HF_COMPONENT(Transform)

 public:
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return quatToEuler(localRotation_); }
  void setLocalPosition(Vec3 p);
  void setLocalRotation(Quat q);
  void setLocalEulerAngles(Vec3 degrees) { setLocalRotation(eulerToQuat(degrees)); }
  void setLocalScale(Vec3 s);

  Vec3 position() const { return Vec3(localToWorld()[3]); }
  Quat rotation() const;
  Vec3 eulerAngles() const { return quatToEuler(rotation()); }
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void setEulerAngles(Vec3 degrees) { setRotation(eulerToQuat(degrees)); }

  Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
  Vec3 up() const { return rotation() * Vec3(0, 1, 0); }
  Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }

  // Turns by Euler degrees about the object's own axes (local) or the world's.
  void rotate(Vec3 degrees, bool worldSpace = false);
  void translate(Vec3 delta, bool worldSpace = false);

  const Mat4& localToWorld() const;
  Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
  Vec3 transformPoint(Vec3 p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
  Vec3 inverseTransformPoint(Vec3 p) const { return Vec3(worldToLocal() * Vec4(p, 1)); }
  Vec3 transformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 inverseTransformDirection(Vec3 d) const { return glm::inverse(rotation()) * d; }

  // Counts every change of any transform in the process: systems compare it to skip work when
  // nothing moved.
  static std::uint64_t changeCount();
  // This transform's world matrix changed since `since` (a changeCount() value)?
  bool changedSince(std::uint64_t since) const { return worldStamp_ > since; }

  void describe(Fields& f) override;

 private:
  friend class Object;
  void markDirty();

  Vec3 localPosition_{0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1};
  mutable Mat4 world_{1};
  mutable bool dirty_ = true;
  std::uint64_t worldStamp_ = 0;
};

}  // namespace hf
