#pragma once

#include <optional>
#include <vector>

#include "platform/ui/Camera.h"

namespace quillet {

enum class LevelsMenuScrollOrientation { Vertical, Horizontal };
enum class PlayerCanSkipEnum { No, Yes, Default };

// In place of a camera size.
inline constexpr float kMaxZoom = -1;
inline constexpr float kMinZoom = -2;
inline constexpr float kSameZoom = -3;
inline constexpr float kDefaultSpeed = -1;

// For a scripted move across the map.
struct ScrollManager_CustomAnimationParameters {
  bool MoveToPage = true;
  Vec2 MoveToPosition;
  float TargetZoom = 0;
  std::vector<Ref<Node>> ListOfPages;
  int IndexToGoTo = 0;
  int IndexToGoFrom = 0;
};

// The view of the freely scrolling map: dragged with inertia, pinched, or sent somewhere, and
// always kept within the pages. Lengths are world units, and a zoom is half the height of the view.
class MapCamera : public MovingCamera {
 public:
  LevelsMenuScrollOrientation ScrollOrientation = LevelsMenuScrollOrientation::Vertical;
  float Max_Portrait_Zoom = 0, Min_Portrait_Zoom = 0, Zoom_Speed_Portrait = 0.5f;
  float Max_Landscape_Zoom = 0, Min_Landscape_Zoom = 0, Zoom_Speed_Landscape = 0.5f;
  // Widen the bounds, so that the widest view fits them.
  bool Bounds_To_Portrait_Zoom = false, Bounds_To_Landscape_Zoom = false;
  bool Inertia = true;
  float InertiaLifetime = 0.5f;
  float InertiaThreshold = 1;  // these two are distances in one frame
  float MaximunInertia = 2;
  bool UseLerp = true;
  float LerpSpeed = 1;
  float Animating_Default_Speed = 5;
  bool Can_Skip_Animation_Default = false;

  bool IsAnimating() const { return Animating; }
  float CameraSize();
  void SetCameraSize(float size);
  void GoTo_Instant(Vec2 point, float customZoom);
  void GoTo_Animated(Vec2 point, float customZoom, float customSpeed,
                     PlayerCanSkipEnum playerCanSkipAnimation);
  // From the world rectangles of the first and the last page.
  void ReBound(const Rect& first, const Rect& last);
  void SetDefaultPosition() { LerpPosition = Position(); }
  // One frame of input and movement.
  void Step();

 private:
  static bool Landscape();
  static Rect View();
  Vec2 Position() const { return node().WorldPosition(); }
  float Min_Zoom() const { return Landscape() ? Min_Landscape_Zoom : Min_Portrait_Zoom; }
  float Max_Zoom() const { return Landscape() ? Max_Landscape_Zoom : Max_Portrait_Zoom; }
  float Zoom_Speed() const { return Landscape() ? Zoom_Speed_Landscape : Zoom_Speed_Portrait; }
  float SizeFor(float customZoom) const;  // 0 for no change
  void WidenBoundsToZoom(Axis across);

  bool TakeControl();
  void Pinch();
  void Touch();
  void BeginDrag(Vec2 mousePos);
  void Drag(Vec2 mousePos);
  void EndDrag(Vec2 mousePos);
  Routine Glide(Vec2 step);
  void Move();
  void Zoom();
  bool CheckZoom();
  void CheckCameraPosition();
  void Deflect(Axis blocked);

  Rect bounds;
  std::optional<float> realOrt;  // the size as horizontal scrolling counts it
  Vec2 LerpPosition;
  Vec2 LastMousePos;
  Vec2 OriginalMousePos;
  Vec2 InertiaCurrentPotency;
  RoutineHandle inertiaCo;
  float countDownFromPinch = 0;
  float Animating_Current_Speed = 0;
  float LerpZoom = 0;
  float AnimatingZoomSign = 0;
  bool isDragging = false;
  bool Animating = false;
  bool AnimatingZoom = false;
  bool PlayerCanSkipAnimation = false;
};

}  // namespace quillet
