#include "platform/core/Types.h"

#include <cmath>
#include <numbers>

namespace platform {

Matrix Matrix::rotation(float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  // With y pointing down, (1, 0) turned by 90 degrees lands on (0, 1): clockwise on screen.
  return {c, s, -s, c, 0, 0};
}

Matrix Matrix::inverted() const {
  const float det = m11 * m22 - m12 * m21;
  if (det == 0) {
    return identity();  // a flattened transform has no inverse; callers get a harmless one
  }
  Matrix inv;
  inv.m11 = m22 / det;
  inv.m21 = -m21 / det;
  inv.m12 = -m12 / det;
  inv.m22 = m11 / det;
  inv.m31 = -(inv.m11 * m31 + inv.m21 * m32);
  inv.m32 = -(inv.m12 * m31 + inv.m22 * m32);
  return inv;
}

Matrix Matrix::then(const Matrix& next) const {
  Matrix r;
  r.m11 = m11 * next.m11 + m12 * next.m21;
  r.m12 = m11 * next.m12 + m12 * next.m22;
  r.m21 = m21 * next.m11 + m22 * next.m21;
  r.m22 = m21 * next.m12 + m22 * next.m22;
  r.m31 = m31 * next.m11 + m32 * next.m21 + next.m31;
  r.m32 = m31 * next.m12 + m32 * next.m22 + next.m32;
  return r;
}

}  // namespace platform
