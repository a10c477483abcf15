// Animations: children of the object they drive; they advance in real time on the main thread,
// independently of the game loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Bitmap.h"
#include "platform/core/Types.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"

namespace platform {

// Easing families, in the ordinal order level files use.
enum class Interpolation {
  Linear,
  Quadratic,
  Cubic,
  Quartic,
  Quintic,
  Sinusoidal,
  Exponential,
  Circular,
  Elastic,
  Back,
  Bounce,
};
enum class AnimationType { In, Out, InOut };

// Eased progress for t in 0..1; exactly 0 at 0 and 1 at 1.
double ease(Interpolation interpolation, AnimationType type, double t);

class Animation : public Object {
 public:
  explicit Animation(Object* owner = nullptr);
  ~Animation() override;

  float duration = 0.2f;  // seconds
  float delay = 0;        // seconds, waited again at every start
  bool loop = false;
  bool autoReverse = false;
  bool inverse = false;
  Interpolation interpolation = Interpolation::Linear;
  AnimationType animationType = AnimationType::In;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);             // true starts it when not running, false stops it
  bool running() const { return running_; }  // as last stepped when deferred
  bool pause() const { return paused_; }
  void setPause(bool paused);

  void start();
  void stop();           // applies the end value; fires onFinish when it was running
  void stopAtCurrent();  // freezes; fires onFinish when it was running

  // Advances by `seconds` of real time (called by the animation manager).
  void step(double seconds);

  Event<void(Object*)> onProcess;
  Event<void(Object*)> onFinish;

  void park() override;
  bool isAnimation() const override { return true; }

  // Every animation that exists, for the manager (in creation order).
  static const std::vector<Animation*>& all();
  // Steps every running animation by `seconds`; safe against animations freed, created or
  // re-parented by the callbacks.
  // `guard`, when given, runs each animation's step, so that a failure in one animation's
  // handlers does not keep the others from stepping.
  // `stepEndMs`, when given, is the clock time at which the step ends: an animation started
  // within the step moves only by the time since its start, so that time spent before it
  // started (a blocking wait, a long handler) never counts as its own.
  using StepGuard = std::function<void(const std::function<void()>&)>;
  static void stepAll(double seconds, const StepGuard& guard = {},
                      std::optional<double> stepEndMs = std::nullopt);

  // Deferred stepping. The animations of an object far from everything that looks at it may be
  // set aside: stepAll skips them and logs its steps instead. Resuming replays the logged steps
  // in order, the object's animations interleaved as stepAll would have stepped them, so that
  // they end exactly where stepping them all along would have put them, their handlers having
  // fired in the same order. Only the last value each one showed is applied to the object
  // (before each handler too, which sees the object as it would have). Pausing a deferred
  // animation is logged too; any other command on one resumes its object first.
  // Defer only objects whose animations' handlers touch that object alone and create no
  // animation; fields changed directly need the object resumed first.
  static void deferChildren(Object& owner);
  static void resumeChildren(Object& owner, const StepGuard& guard = {});
  // Stops deferring the animations of an object about to be freed, without catching them up:
  // they keep the state they had when set aside.
  static void forgetChildren(Object& owner);
  bool deferred() const { return deferred_; }

 protected:
  // Resolves what it drives on its current parent (called by start()).
  virtual void bindTarget() {}
  // Applies the value for normalised, eased time (0..1).
  virtual void apply(double easedT) = 0;
  // Normalised time before easing (for subclasses that need it).
  double normalizedTime() const;
  // The object driven since the last start (its parent then), or nullptr once it is gone.
  Object* target() const { return target_.get(); }

 private:
  void setRunning(bool running);
  bool movingBackward() const;
  bool legEnded() const;
  double runStartTime() const;
  double legEndTime() const;
  void waitDelay(double seconds);
  void advanceTime(double seconds);
  void turnRound(double overshoot);
  void wrapRound(double overshoot);
  void applyCurrent();
  bool showCurrent();
  void completeInstantRun();
  bool finishRun();
  bool fire(Event<void(Object*)>& event);
  void join();
  void resumeOwner();

  struct Replay;
  static inline Replay* replaying_ = nullptr;  // the replay under way
  static void replay(const std::vector<Animation*>& group, const StepGuard& guard);

  bool enabled_ = false;
  bool running_ = false;
  bool paused_ = false;
  double startedAtMs_ = 0;         // clock time of the last start
  double time_ = 0;                // on the time line: 0 shows the start value, duration the stop
  double delayLeft_ = 0;           // seconds of delay still to wait
  bool reverseLeg_ = false;        // auto-reverse: running back
  bool instantFinishing_ = false;  // a zero-length run is firing its finish event
  std::uint64_t runNumber_ = 0;    // counts starts, to tell a restarted run from an ended one
  Ref<Object> target_;

  std::uint64_t serial_ = 0;  // creation order, the order stepAll steps in
  bool listed_ = false;       // in the list stepAll walks (or about to join it)
  bool deferred_ = false;
  std::uint64_t syncedTo_ = 0;  // deferred: the first logged step not yet applied to it
  bool pausedWhenDeferred_ = false;
  std::vector<std::pair<std::uint64_t, bool>> pauseChanges_;  // deferred: (before step, paused)
  bool capturing_ = false;  // replaying: values are kept, not applied, until a flush
  double pendingEased_ = 0;
  std::uint64_t pendingStamp_ = 0;  // 0: nothing kept
};

// Drives a float property of its parent, named by a dotted path matched without regard to case.
class FloatAnimation : public Animation {
 public:
  explicit FloatAnimation(Object* owner = nullptr) : Animation(owner) {}
  std::string propertyName;
  float startValue = 0;
  float stopValue = 0;
  bool startFromCurrent = false;

 protected:
  void bindTarget() override;
  void apply(double easedT) override;
};

// Shows the frames of a strip on its parent image: frame min(floor(frames * t), frames - 1) of a
// strip laid out in ceil(frames / rows) columns.
class BitmapListAnimation : public Animation {
 public:
  explicit BitmapListAnimation(Object* owner = nullptr) : Animation(owner) {}
  Bitmap animationBitmap;
  int animationCount = 1;
  int animationRowCount = 1;
  // The frame last shown, -1 before the first.
  int currentFrame() const { return currentFrame_; }

 protected:
  void apply(double easedT) override;

 private:
  // The frames cut from one strip content (each when first shown), shared with the images and
  // with every other animation cutting the same strip content the same way (a level's enemies of
  // one kind show the very same pictures).
  struct FrameCache {
    Bitmap strip;  // the strip they are cut from (kept so that its pixel store stays unique)
    std::uint64_t stripVersion = 0;
    int frames = 0;
    int rows = 0;
    std::vector<std::optional<Bitmap>> pictures;
  };
  const Bitmap& frameOfStrip(int index, int frames, int rows);
  // The cache of the frames of `animationBitmap` cut in `frames` and `rows`, shared while in use.
  std::shared_ptr<FrameCache> sharedFrames(int frames, int rows) const;

  int currentFrame_ = -1;
  std::shared_ptr<FrameCache> cache_;
};

// Moves its parent along a closed path of offsets from the parent's position at start: a smooth
// spline through the points, each point-to-point step taking an equal share of the duration.
class PathAnimation : public Animation {
 public:
  explicit PathAnimation(Object* owner = nullptr) : Animation(owner) {}
  // The points in order; the path starts at (0, 0), goes through them and closes back to (0, 0).
  std::vector<PointF> points;

 protected:
  void bindTarget() override;
  void apply(double easedT) override;

 private:
  PointF origin_;
};

// One-shot fade: animates `property` of `target` from its current value to `to` over `seconds`
// (linear), started at once, freed when finished. Returns the animation (owned by the target).
FloatAnimation* animateFloat(Object* target, const std::string& property, float to, float seconds);

}  // namespace platform
