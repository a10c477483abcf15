#include "platform/render/RadialFill.h"

#include <cmath>
#include <cstdlib>

namespace platform::render {

namespace {

AlphaColor mix(AlphaColor from, AlphaColor to, float t) {
  const auto channel = [t](std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>(std::lround(a + (b - a) * t));
  };
  return makeColor(channel(alphaOf(from), alphaOf(to)), channel(redOf(from), redOf(to)),
                   channel(greenOf(from), greenOf(to)), channel(blueOf(from), blueOf(to)));
}

// Twice the distance of pixel `index`'s centre from the middle of `count` pixels, a whole
// number: |2 index + 1 - count|. Over `count` it is the distance from the middle, 0 to 1.
long long twiceOffset(int index, int count) {
  return std::llabs(2LL * index + 1 - count);
}

}  // namespace

std::vector<RadialRun> radialFillRuns(int width, int height, AlphaColor centre, AlphaColor rim) {
  std::vector<RadialRun> runs;
  if (width <= 0 || height <= 0) return runs;
  const auto w = static_cast<long long>(width);
  const auto h = static_cast<long long>(height);
  // A pixel shows its row's colour where the distance across is at most the distance down:
  // twiceOffset(x, w) * h <= twiceOffset(y, h) * w, compared in whole numbers.
  for (int y = 0; y < height; ++y) {
    const long long down = twiceOffset(y, height);
    // twiceOffset(x, w) at most `most`: from column (w - most) / 2 to (w + most - 1) / 2.
    const long long most = down * w / h;
    const auto first = static_cast<int>((w - most) / 2);
    const auto last = static_cast<int>((w + most - 1) / 2);
    if (first > last) continue;
    runs.push_back({{first, y, last - first + 1, 1},
                    mix(centre, rim, static_cast<float>(down) / static_cast<float>(height))});
  }
  // The others show their column's colour: twiceOffset(y, h) * w < across * h, i.e.
  // twiceOffset(y, h) at most `most`: from row (h - most) / 2 to (h + most - 1) / 2.
  for (int x = 0; x < width; ++x) {
    const long long across = twiceOffset(x, width);
    if (across == 0) continue;
    const long long most = (across * h - 1) / w;
    const auto first = static_cast<int>((h - most) / 2);
    const auto last = static_cast<int>((h + most - 1) / 2);
    if (first > last) continue;
    runs.push_back({{x, first, 1, last - first + 1},
                    mix(centre, rim, static_cast<float>(across) / static_cast<float>(width))});
  }
  return runs;
}

}  // namespace platform::render
