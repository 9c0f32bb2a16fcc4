#pragma once
// Room turning: a sideways drag turns the room root about the vertical axis under the finger (the
// camera stays), and once it passes 45 degrees the turn completes by itself to the other half,
// 180 degrees from where it started. Locks are single flags: the last call wins.
//
// The room only ever rests at its start angle (the root's angle when the room was set up, to the
// whole degree) or half a turn from it, and the angle follows the half shown: every turn and
// snap-back aims at that rest, never at an angle read back from a drag. A drag that stops being
// followed for any reason (a lock, a cancelled touch, an event list starting, the loop stopping)
// snaps back. No drag is followed while an event list plays, since a turn hides the half the
// list may live on.
#include "core/math.h"
#include "core/sequence.h"
#include "motion/tween.h"
#include "room/Touch_Event.h"
#include "scene/transform.h"

class TurnRoom : public Touch_Event {
  HF_COMPONENT(TurnRoom)

 public:
  enum class VIEW { Back = 0, Front = 1 };

  static hf::Ref<TurnRoom> instance;

  hf::Ref<hf::Transform> tr_roomRoot;  // what turns: the parent of the loaded room (scene)
  hf::Ref<hf::Transform> tr_front;     // the current room's halves
  hf::Ref<hf::Transform> tr_back;
  VIEW view = VIEW::Back;        // the half shown now
  bool isMoving = false;         // turning is allowed
  bool isZoom = false;           // a zoom, close-up, dialogue or intro holds the lock
  bool isDragging = false;       // a touch accepted at touch-down is being followed
  bool isTurn = false;           // the current drag has committed a turn
  bool start_drag_room = false;  // the drag passed dr_dis and the room follows the finger
  float dr_dis = 30;             // pixels the finger moves before the room follows
  float power = 0.1f;            // degrees per pixel moved per second of frame time
  float downscale = 0;           // <= 0: how far the shown half is lowered while dragging
  hf::Vec3 startTouchPosition{0};
  hf::Vec3 startPos{0};  // the root's Euler angles at the accepted touch-down
  hf::Vec3 dragPreviousPos{0};

  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kSwapSeconds = 0.25f;
  static constexpr float kSunkHeight = -30;
  static constexpr double kUnblockDelay = 0.05;

  void StartTurnRoom();
  void StopTurnRoom();
  void Init_StageRoom(hf::Transform& front, hf::Transform& back);
  void LockTurn();
  void UnLockTurn();
  void ZoominLockTurn();
  void ZoomoutUnLockTurn();
  void WallDown();
  void Rotation_Left();
  void Rotation_Right();
  // Degrees (0 to 180) between the room's angle and the rest of the half shown; 0 at rest. Only
  // meaningful once no turn, snap-back or drag is under way (Settled).
  float AngleFromRest() const;
  bool Settled() const { return !turning_ && !isDragging; }

  void awake() override;
  void onEnable() override;
  void describe(hf::Fields& f) override;

 private:
  hf::Sequence TurnLoop();
  void Step();
  void MoveWall();
  void RotationComplete();
  void UnlockBlock();
  void Commit();
  void TurnTo(float y);
  float CalculateDragDistance(hf::Vec3 point) const;
  bool ShouldStartRotation(float distance) const;
  hf::Transform* ShownHalf() const;
  float RestAngle() const;
  bool FollowAllowed() const;
  void SnapBack();
  void SetLocked(bool locked);

  hf::SequenceHandle loop_;
  hf::Tween turnTween_;    // the running commit or snap-back
  float restBase_ = 0;     // the start angle of the current room, whole degrees in [0, 360)
  bool locked_ = false;    // the last lock call locked
  bool turning_ = false;   // a commit or snap-back tween runs
  bool followed_ = false;  // the finger has turned the root since it last rested
};
