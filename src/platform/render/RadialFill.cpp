#include "platform/render/RadialFill.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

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

void paintRadialFill(int width, int height, AlphaColor centre, AlphaColor rim,
                     std::uint32_t* pixels, int pitch) {
  if (width <= 0 || height <= 0) return;
  const auto w = static_cast<long long>(width);
  const auto h = static_cast<long long>(height);
  // The colour of each column, shown where the distance across is the larger one.
  std::vector<AlphaColor> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) {
    columns[x] =
        mix(centre, rim, static_cast<float>(twiceOffset(x, width)) / static_cast<float>(width));
  }
  for (int y = 0; y < height; ++y) {
    std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * pitch;
    // A pixel shows its row's colour where the distance across is at most the distance down:
    // twiceOffset(x, w) * h <= twiceOffset(y, h) * w, compared in whole numbers, that is
    // twiceOffset(x, w) at most `most`: from column (w - most) / 2 to (w + most - 1) / 2.
    const long long down = twiceOffset(y, height);
    const long long most = down * w / h;
    const auto first = static_cast<int>((w - most) / 2);
    const auto last = static_cast<int>((w + most - 1) / 2);  // first - 1: no such pixel
    std::copy(columns.begin(), columns.begin() + first, row);
    std::fill(row + first, row + last + 1,
              mix(centre, rim, static_cast<float>(down) / static_cast<float>(height)));
    std::copy(columns.begin() + last + 1, columns.end(), row + last + 1);
  }
}

}  // namespace platform::render
