/*
 * Runs an application on virtual time instead of wall time. advance() alternates between the next
 * timer due time and the next frame time, moving the clock to each. Frames are spaced kFrameMs
 * apart. The constructor installs the host's clock as the global one.
 */
#include "platform/host/headless/HeadlessHost.h"

#include <algorithm>

#include "platform/scene/Timer.h"

namespace platform {

HeadlessHost::HeadlessHost() {
  setClock(&clock_);
}

HeadlessHost::~HeadlessHost() {
  // Another host may have installed its own clock since; only ours is removed.
  if (&platform::clock() == &clock_) setClock(nullptr);
}

void HeadlessHost::sleepMs(int milliseconds) {
  if (milliseconds > 0) clock_.advance(milliseconds);
}

void HeadlessHost::advance(Application& app, double milliseconds) {
  const double end = clock_.monotonicMs() + std::max(milliseconds, 0.0);
  for (;;) {
    // Example: advancing 40 ms from 0 stops at about 16.7 and 33.3 for frames, then at 40.
    const double next = std::min(Timer::nextDueMs(), nextFrameMs_);
    if (next > end) break;
    if (next > clock_.monotonicMs()) clock_.advance(next - clock_.monotonicMs());
    app.fireDueTimers();
    // A handler may have slept past frames: one frame runs, the missed ones are dropped.
    if (nextFrameMs_ <= clock_.monotonicMs()) runFrame(app);
  }
  if (end > clock_.monotonicMs()) clock_.advance(end - clock_.monotonicMs());
}

void HeadlessHost::runFrame(Application& app) {
  const double now = clock_.monotonicMs();
  // The first frame measures its step from time 0; later ones from the previous frame.
  app.stepAnimations((now - lastFrameMs_) / 1000.0);
  app.paint(canvas_);
  lastFrameMs_ = now;
  ++frames_;
  while (nextFrameMs_ <= now) nextFrameMs_ += kFrameMs;
}

}  // namespace platform
