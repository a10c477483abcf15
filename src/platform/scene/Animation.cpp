// Animation timing, the registry of live animations, and the three kinds of animation the game
// uses (float property, frame strip, path).
//
// Timing model: a run starts at normalised time 0 (1 when inverse) and moves towards the other
// end; with auto-reverse it then runs back (the back leg is internal state: the public `inverse`
// flag is never toggled by it). A loop turns or wraps forever; any other run ends with exactly
// its end value, then onProcess and onFinish fire. Time left over past the end of a leg carries
// into the next leg; time left over when a delay ends is dropped. Every callback may free the
// animation or its parent, so nothing touches `this` after a callback without checking a Ref.

#include "platform/scene/Animation.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>

#include "platform/core/Clock.h"
#include "platform/scene/Shapes.h"

namespace platform {

namespace {

std::vector<Animation*>& registry() {
  static auto* animations = new std::vector<Animation*>;  // outlives every static object
  return *animations;
}

// The animations stepAll walks, in creation order: the running ones that are not deferred, and
// some that stopped or were deferred since the last step (dropped at the next). Started ones
// wait in `joining` until then, so that a step walks a list that does not change under it.
struct StepLists {
  std::vector<Animation*> walked;
  std::vector<Animation*> joining;
};
StepLists& stepLists() {
  static auto* lists = new StepLists;
  return *lists;
}

// The steps stepAll took while some animation was deferred, numbered from `base`.
struct LoggedStep {
  double seconds = 0;
  std::optional<double> stepEndMs;
  double clockMs = 0;  // the clock when the step was taken
};
struct StepLog {
  std::uint64_t base = 0;
  std::vector<LoggedStep> steps;
  std::size_t deferredCount = 0;
  std::uint64_t end() const { return base + steps.size(); }
};
StepLog& stepLog() {
  static auto* log = new StepLog;
  return *log;
}

std::uint64_t& lastSerial() {
  static std::uint64_t serial = 0;
  return serial;
}

// The length of the log at which steps no deferred animation still needs are dropped.
constexpr std::size_t kLogTrimLength = 4096;

// The time an animation moves in a step: all of it, or with the step's end given, only the time
// since the animation started when it started within the step.
double ownTime(double seconds, std::optional<double> stepEndMs, double startedAtMs) {
  if (!stepEndMs) return seconds;
  return std::clamp((*stepEndMs - startedAtMs) / 1000.0, 0.0, seconds);
}

// One-shot fades waiting to be freed once they have finished.
std::vector<Ref<Animation>>& oneShotFades() {
  static auto* fades = new std::vector<Ref<Animation>>;
  return *fades;
}

// Frees the one-shot fades that have finished (or were stopped) since the last step; forgets
// those already freed with their target.
void freeFinishedFades() {
  std::vector<Ref<Animation>> waiting;
  waiting.swap(oneShotFades());
  for (const Ref<Animation>& fade : waiting) {
    Animation* animation = fade.get();
    if (animation == nullptr) continue;
    if (animation->running()) {
      oneShotFades().push_back(fade);
    } else {
      animation->destroy();
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Registry

Animation::Animation(Object* owner) : Object(owner), serial_(++lastSerial()) {
  registry().push_back(this);
}

Animation::~Animation() {
  auto& animations = registry();
  animations.erase(std::find(animations.begin(), animations.end(), this));
  if (listed_) {
    for (auto* list : {&stepLists().walked, &stepLists().joining}) {
      if (auto found = std::find(list->begin(), list->end(), this); found != list->end()) {
        list->erase(found);
      }
    }
  }
  if (deferred_) --stepLog().deferredCount;
}

const std::vector<Animation*>& Animation::all() {
  return registry();
}

void Animation::stepAll(double seconds, const StepGuard& guard, std::optional<double> stepEndMs) {
  freeFinishedFades();
  StepLists& lists = stepLists();
  if (!lists.joining.empty()) {
    std::erase_if(lists.joining, [](Animation* animation) {
      const bool joins = animation->running_ && !animation->deferred_;
      animation->listed_ = joins;
      return !joins;
    });
    auto bySerial = [](const Animation* a, const Animation* b) { return a->serial_ < b->serial_; };
    std::sort(lists.joining.begin(), lists.joining.end(), bySerial);
    std::vector<Animation*> merged;
    merged.reserve(lists.walked.size() + lists.joining.size());
    std::merge(lists.walked.begin(), lists.walked.end(), lists.joining.begin(), lists.joining.end(),
               std::back_inserter(merged), bySerial);
    lists.walked.swap(merged);
    lists.joining.clear();
  }
  StepLog& log = stepLog();
  if (log.deferredCount > 0) {
    log.steps.push_back({seconds, stepEndMs, clock().monotonicMs()});
  } else {
    log.base = log.end();
    log.steps.clear();
  }
  // One pass drops the animations that stopped or were deferred and takes the moving ones.
  std::vector<Ref<Animation>> moving;
  auto kept = lists.walked.begin();
  for (Animation* animation : lists.walked) {
    if (!animation->running_ || animation->deferred_) {
      animation->listed_ = false;
      continue;
    }
    *kept++ = animation;
    if (!animation->paused_) moving.emplace_back(animation);
  }
  lists.walked.erase(kept, lists.walked.end());
  for (const Ref<Animation>& animation : moving) {
    Animation* alive = animation.get();
    if (alive == nullptr || alive->deferred_) continue;
    const double own = ownTime(seconds, stepEndMs, alive->startedAtMs_);
    if (guard) {
      guard([alive, own] { alive->step(own); });
    } else {
      alive->step(own);
    }
  }
  if (log.steps.size() >= kLogTrimLength && log.steps.size() % kLogTrimLength == 0) {
    std::uint64_t needed = log.end();
    for (const Animation* animation : registry()) {
      if (animation->deferred_) needed = std::min(needed, animation->syncedTo_);
    }
    log.steps.erase(log.steps.begin(), log.steps.begin() + long(needed - log.base));
    log.base = needed;
  }
}

// Puts a started animation in the list stepAll walks, from the next step.
void Animation::join() {
  if (listed_ || deferred_ || !running_) return;
  listed_ = true;
  stepLists().joining.push_back(this);
}

// ---------------------------------------------------------------------------------------------
// Deferred stepping

void Animation::deferChildren(Object& owner) {
  StepLog& log = stepLog();
  for (Object* child : owner.children()) {
    auto* animation = child->as<Animation>();
    if (animation == nullptr || animation->deferred_) continue;
    animation->deferred_ = true;
    animation->syncedTo_ = log.end();
    animation->pausedWhenDeferred_ = animation->paused_;
    animation->pauseChanges_.clear();
    ++log.deferredCount;
  }
}

void Animation::resumeChildren(Object& owner, const StepGuard& guard) {
  std::vector<Animation*> group;
  for (Object* child : owner.children()) {
    auto* animation = child->as<Animation>();
    if (animation != nullptr && animation->deferred_) group.push_back(animation);
  }
  if (group.empty()) return;
  std::sort(group.begin(), group.end(),
            [](const Animation* a, const Animation* b) { return a->serial_ < b->serial_; });
  replay(group, guard);
}

void Animation::forgetChildren(Object& owner) {
  for (Object* child : owner.children()) {
    auto* animation = child->as<Animation>();
    if (animation == nullptr || !animation->deferred_) continue;
    animation->deferred_ = false;
    animation->pauseChanges_.clear();
    --stepLog().deferredCount;
    animation->join();
  }
}

void Animation::resumeOwner() {
  if (!deferred_) return;
  if (Object* owner = parent()) resumeChildren(*owner);
}

// One replay under way: its group, and the order in which the group's values were shown.
struct Animation::Replay {
  std::vector<Ref<Animation>> group;
  std::uint64_t stamp = 0;
  double clockMs = 0;  // the clock of the step being replayed

  // Applies the values kept since the last flush, in the order they were shown.
  void flush() {
    std::vector<Animation*> kept;
    for (const Ref<Animation>& member : group) {
      if (Animation* alive = member.get(); alive != nullptr && alive->pendingStamp_ != 0) {
        kept.push_back(alive);
      }
    }
    std::sort(kept.begin(), kept.end(), [](const Animation* a, const Animation* b) {
      return a->pendingStamp_ < b->pendingStamp_;
    });
    std::vector<Ref<Animation>> alive(kept.begin(), kept.end());
    for (const Ref<Animation>& member : alive) {
      if (Animation* animation = member.get()) {
        animation->pendingStamp_ = 0;
        animation->apply(animation->pendingEased_);
      }
    }
  }
};

void Animation::replay(const std::vector<Animation*>& group, const StepGuard& guard) {
  Replay state;
  StepLog& log = stepLog();
  std::uint64_t from = log.end();
  for (Animation* animation : group) {
    state.group.emplace_back(animation);
    from = std::min(from, animation->syncedTo_);
    animation->deferred_ = false;
    --log.deferredCount;
    animation->capturing_ = true;
    animation->paused_ = animation->pausedWhenDeferred_;
  }
  Replay* outer = std::exchange(replaying_, &state);
  // Pause changes made before step `index` are applied before it.
  auto applyPauseChanges = [](Animation& animation, std::uint64_t index) {
    auto& changes = animation.pauseChanges_;
    auto done = changes.begin();
    for (; done != changes.end() && done->first <= index; ++done) animation.paused_ = done->second;
    changes.erase(changes.begin(), done);
  };
  std::vector<Ref<Animation>> moving;
  for (std::uint64_t index = from; index < log.end(); ++index) {
    const LoggedStep step = log.steps[index - log.base];
    state.clockMs = step.clockMs;
    moving.clear();
    for (const Ref<Animation>& member : state.group) {
      Animation* animation = member.get();
      if (animation == nullptr || index < animation->syncedTo_) continue;
      applyPauseChanges(*animation, index);
      if (animation->running_ && !animation->paused_) moving.push_back(member);
    }
    for (const Ref<Animation>& member : moving) {
      Animation* alive = member.get();
      if (alive == nullptr) continue;
      const double own = ownTime(step.seconds, step.stepEndMs, alive->startedAtMs_);
      // Without handlers a replayed step only keeps a value: nothing in it can fail.
      if (guard && (alive->onProcess || alive->onFinish)) {
        guard([alive, own] { alive->step(own); });
      } else {
        alive->step(own);
      }
    }
  }
  for (const Ref<Animation>& member : state.group) {
    if (Animation* animation = member.get()) applyPauseChanges(*animation, log.end());
  }
  state.flush();
  replaying_ = outer;
  for (const Ref<Animation>& member : state.group) {
    if (Animation* animation = member.get()) {
      animation->capturing_ = false;
      animation->join();
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Commands

void Animation::setEnabled(bool enabled) {
  resumeOwner();
  enabled_ = enabled;
  if (enabled && !running_) {
    start();
  } else if (!enabled) {
    stop();
  }
}

void Animation::setPause(bool paused) {
  if (deferred_ && paused != paused_) pauseChanges_.emplace_back(stepLog().end(), paused);
  paused_ = paused;
}

void Animation::start() {
  resumeOwner();
  Replay* replaying = capturing_ ? replaying_ : nullptr;
  if (replaying != nullptr) replaying->flush();
  ++runNumber_;
  startedAtMs_ = replaying != nullptr ? replaying->clockMs : clock().monotonicMs();
  target_ = Ref<Object>(parent());
  bindTarget();
  setRunning(true);
  join();
  reverseLeg_ = false;
  time_ = runStartTime();
  delayLeft_ = std::max(0.0, static_cast<double>(delay));
  if (duration <= 0) {
    // A zero-length run ends at once; restarted from its own finish event it ends at the next
    // step instead, so that a handler that always restarts it cannot recurse without end.
    if (!instantFinishing_) completeInstantRun();
    return;
  }
  if (delayLeft_ > 0) return;
  showCurrent();
}

void Animation::stop() {
  resumeOwner();
  if (!running_) return;
  time_ = inverse ? 0 : std::max(0.0, static_cast<double>(duration));
  reverseLeg_ = false;
  finishRun();
}

void Animation::stopAtCurrent() {
  resumeOwner();
  if (!running_) return;
  setRunning(false);
  delayLeft_ = 0;
  fire(onFinish);
}

// An index of the driven object's siblings by place hears when it starts or stops running.
void Animation::setRunning(bool running) {
  if (running_ == running) return;
  running_ = running;
  if (Object* driven = parent()) driven->reportChange();
}

void Animation::park() {
  setRunning(false);
  delayLeft_ = 0;
  Object::park();
}

// ---------------------------------------------------------------------------------------------
// Time

void Animation::step(double seconds) {
  if (!running_ || paused_ || !(seconds >= 0)) return;
  if (delayLeft_ > 0) {
    waitDelay(seconds);
  } else if (duration <= 0) {
    completeInstantRun();
  } else {
    advanceTime(seconds);
  }
}

double Animation::normalizedTime() const {
  if (duration <= 0) return inverse ? 0 : 1;
  return std::clamp(time_ / duration, 0.0, 1.0);
}

bool Animation::movingBackward() const {
  return inverse != reverseLeg_;
}

double Animation::runStartTime() const {
  return inverse ? static_cast<double>(duration) : 0.0;
}

double Animation::legEndTime() const {
  return movingBackward() ? 0.0 : duration;
}

bool Animation::legEnded() const {
  return movingBackward() ? time_ <= 0 : time_ >= duration;
}

void Animation::waitDelay(double seconds) {
  delayLeft_ -= seconds;
  if (delayLeft_ > 0) return;
  delayLeft_ = 0;
  if (duration <= 0) {
    completeInstantRun();
    return;
  }
  time_ = runStartTime();
  showCurrent();
}

void Animation::advanceTime(double seconds) {
  time_ += movingBackward() ? -seconds : seconds;
  if (!legEnded()) {
    showCurrent();
    return;
  }
  const double overshoot = std::abs(time_ - legEndTime());
  if (loop && autoReverse) {
    turnRound(overshoot);
  } else if (loop) {
    wrapRound(overshoot);
  } else if (autoReverse && !reverseLeg_) {
    turnRound(overshoot);
  } else {
    time_ = legEndTime();
    finishRun();
    return;
  }
  showCurrent();
}

void Animation::turnRound(double overshoot) {
  const double end = legEndTime();
  reverseLeg_ = !reverseLeg_;
  const double back = std::min(overshoot, static_cast<double>(duration));
  time_ = end == 0 ? back : end - back;
}

void Animation::wrapRound(double overshoot) {
  const double into = std::fmod(overshoot, static_cast<double>(duration));
  time_ = movingBackward() ? duration - into : into;
}

// ---------------------------------------------------------------------------------------------
// Showing values and ending runs

void Animation::applyCurrent() {
  const double eased = ease(interpolation, animationType, normalizedTime());
  if (Replay* replaying = capturing_ ? replaying_ : nullptr) {
    pendingEased_ = eased;
    pendingStamp_ = ++replaying->stamp;
    return;
  }
  apply(eased);
}

// Fires a handler (the values a replay kept applied first, for it to see); false when it freed
// this animation.
bool Animation::fire(Event<void(Object*)>& event) {
  if (!event) return true;
  Ref<Animation> self(this);
  if (Replay* replaying = capturing_ ? replaying_ : nullptr) replaying->flush();
  if (!self) return false;
  event(this);
  return static_cast<bool>(self);
}

// Applies the value for the current time and fires onProcess; false when a callback freed it.
bool Animation::showCurrent() {
  Ref<Animation> self(this);
  applyCurrent();
  if (!self) return false;
  return fire(onProcess);
}

// Ends the run at the current time: the value is applied, then onProcess, then onFinish unless
// the process handler restarted or freed it. False when a callback freed it.
bool Animation::finishRun() {
  Ref<Animation> self(this);
  setRunning(false);
  delayLeft_ = 0;
  const std::uint64_t run = runNumber_;
  if (!showCurrent()) return false;
  if (running_ || runNumber_ != run) return true;
  return fire(onFinish);
}

void Animation::completeInstantRun() {
  instantFinishing_ = true;
  if (finishRun()) instantFinishing_ = false;
}

// ---------------------------------------------------------------------------------------------
// Float animation

void FloatAnimation::bindTarget() {
  if (!startFromCurrent) return;
  if (Object* driven = target()) {
    if (std::optional<float> current = driven->property(propertyName)) startValue = *current;
  }
}

void FloatAnimation::apply(double easedT) {
  Object* driven = target();
  if (driven == nullptr) return;
  float value;
  if (easedT == 0) {
    value = startValue;
  } else if (easedT == 1) {
    value = stopValue;
  } else {
    value = static_cast<float>(startValue + (static_cast<double>(stopValue) - startValue) * easedT);
  }
  driven->setProperty(propertyName, value);
}

FloatAnimation* animateFloat(Object* target, const std::string& property, float to, float seconds) {
  if (target == nullptr) return nullptr;
  auto* fade = make<FloatAnimation>(target);
  fade->propertyName = property;
  fade->startFromCurrent = true;
  fade->stopValue = to;
  fade->duration = seconds;
  fade->interpolation = Interpolation::Linear;
  oneShotFades().emplace_back(fade);
  fade->start();
  return fade;
}

// ---------------------------------------------------------------------------------------------
// Frame strip

namespace {

// The frame caches in use, by strip content and cut. A picture version is never given to two
// contents, so it names the strip's content.
struct StripCut {
  std::uint64_t version = 0;
  int frames = 0;
  int rows = 0;
  friend auto operator<=>(const StripCut&, const StripCut&) = default;
};

template <class Cache>
std::map<StripCut, std::weak_ptr<Cache>>& frameCaches() {
  static auto* caches = new std::map<StripCut, std::weak_ptr<Cache>>;  // outlives every animation
  return *caches;
}

}  // namespace

std::shared_ptr<BitmapListAnimation::FrameCache> BitmapListAnimation::sharedFrames(int frames,
                                                                                   int rows) const {
  auto& caches = frameCaches<FrameCache>();
  const StripCut cut{animationBitmap.version(), frames, rows};
  if (auto found = caches.find(cut); found != caches.end()) {
    if (std::shared_ptr<FrameCache> cache = found->second.lock()) return cache;
  }
  std::erase_if(caches, [](const auto& entry) { return entry.second.expired(); });
  auto cache = std::make_shared<FrameCache>(
      FrameCache{animationBitmap, animationBitmap.version(), frames, rows, {}});
  cache->pictures.resize(static_cast<std::size_t>(frames));
  caches[cut] = cache;
  return cache;
}

const Bitmap& BitmapListAnimation::frameOfStrip(int index, int frames, int rows) {
  const bool sameStrip = cache_ && cache_->frames == frames && cache_->rows == rows &&
                         cache_->strip.pixelsId() == animationBitmap.pixelsId() &&
                         cache_->stripVersion == animationBitmap.version();
  if (!sameStrip) cache_ = sharedFrames(frames, rows);
  std::optional<Bitmap>& picture = cache_->pictures[static_cast<std::size_t>(index)];
  if (!picture) {
    const int columns = (frames + rows - 1) / rows;
    const int frameWidth = animationBitmap.width() / columns;
    const int frameHeight = animationBitmap.height() / rows;
    const RectI area{(index % columns) * frameWidth, (index / columns) * frameHeight, frameWidth,
                     frameHeight};
    picture.emplace(frameWidth, frameHeight);
    picture->copyFrom(animationBitmap, area, 0, 0);
  }
  return *picture;
}

void BitmapListAnimation::apply(double easedT) {
  auto* image = dynamic_cast<Image*>(target());
  if (image == nullptr || animationCount <= 0) return;
  const int frames = animationCount;
  const int rows = std::max(1, animationRowCount);
  const double chosen = std::floor(frames * easedT);
  const int index = static_cast<int>(std::clamp(chosen, 0.0, static_cast<double>(frames - 1)));
  image->setBitmap(frameOfStrip(index, frames, rows));
  currentFrame_ = index;
}

// ---------------------------------------------------------------------------------------------
// Path

namespace {

// Uniform Catmull-Rom segment from p1 (u = 0) to p2 (u = 1).
PointF catmullRom(PointF p0, PointF p1, PointF p2, PointF p3, double u) {
  const double u2 = u * u;
  const double u3 = u2 * u;
  auto axis = [&](double a, double b, double c, double d) {
    return 0.5 *
           (2 * b + (c - a) * u + (2 * a - 5 * b + 4 * c - d) * u2 + (3 * b - a - 3 * c + d) * u3);
  };
  return {static_cast<float>(axis(p0.x, p1.x, p2.x, p3.x)),
          static_cast<float>(axis(p0.y, p1.y, p2.y, p3.y))};
}

// The point of the closed smooth path (0, 0) -> points... -> (0, 0) at t in 0..1, each
// point-to-point step taking an equal share of t.
PointF pointOnClosedPath(const std::vector<PointF>& points, double t) {
  std::vector<PointF> knots{PointF{0, 0}};
  knots.insert(knots.end(), points.begin(), points.end());
  const std::size_t count = knots.size();
  if (count == 1 || t <= 0 || t >= 1) return knots.front();
  const double scaled = t * static_cast<double>(count);
  const auto segment = std::min(static_cast<std::size_t>(scaled), count - 1);
  const double u = scaled - static_cast<double>(segment);
  auto knot = [&](std::size_t i) { return knots[(i + count) % count]; };
  return catmullRom(knot(segment + count - 1), knot(segment), knot(segment + 1), knot(segment + 2),
                    u);
}

}  // namespace

void PathAnimation::bindTarget() {
  origin_ = {};
  if (Object* driven = target()) {
    origin_.x = driven->property("position.x").value_or(0);
    origin_.y = driven->property("position.y").value_or(0);
  }
}

void PathAnimation::apply(double easedT) {
  Object* driven = target();
  if (driven == nullptr) return;
  const PointF offset = pointOnClosedPath(points, easedT);
  Ref<Object> alive(driven);
  driven->setProperty("position.x", origin_.x + offset.x);
  if (alive) driven->setProperty("position.y", origin_.y + offset.y);
}

}  // namespace platform
