// Easing table: every family in its in, out and in-out forms. The expected values come from
// Penner's own formulas for each form (for elastic and back in-out: the in curve run at double
// speed and mirrored), written out as numbers.

#include <gtest/gtest.h>

#include "platform/scene/Animation.h"

namespace platform {
namespace {

using I = Interpolation;
using T = AnimationType;

// Expected eased values at t = 0.25 and t = 0.5; the ends at 0 and 1 are the same for every case
// and are checked in the test itself.
struct EasingCase {
  Interpolation interpolation;
  AnimationType type;
  double atQuarter;
  double atHalf;
};

// Runs over 33 cases: 11 families, each in its In, Out and InOut form.
class EasingTable : public ::testing::TestWithParam<EasingCase> {};

TEST_P(EasingTable, MatchesPennerAndEndsExactly) {
  const EasingCase& c = GetParam();
  // The ends are compared exactly, not within a tolerance, so each curve must land on 0 and 1
  // precisely.
  EXPECT_EQ(ease(c.interpolation, c.type, 0.0), 0.0);
  EXPECT_NEAR(ease(c.interpolation, c.type, 0.25), c.atQuarter, 1e-9);
  // For example, Quadratic: In gives 0.25² = 0.0625; Out gives 1 − 0.75² = 0.4375; InOut gives 2 ×
  // 0.25² = 0.125.
  EXPECT_NEAR(ease(c.interpolation, c.type, 0.5), c.atHalf, 1e-9);
  EXPECT_EQ(ease(c.interpolation, c.type, 1.0), 1.0);
  // Times outside the run are held at its ends.
  EXPECT_EQ(ease(c.interpolation, c.type, -0.5), 0.0);
  // Times past 1 are held at 1, as times below 0 are held at 0.
  EXPECT_EQ(ease(c.interpolation, c.type, 1.5), 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    AllFamilies, EasingTable,
    ::testing::Values(
        EasingCase{I::Linear, T::In, 0.25, 0.5}, EasingCase{I::Linear, T::Out, 0.25, 0.5},
        EasingCase{I::Linear, T::InOut, 0.25, 0.5}, EasingCase{I::Quadratic, T::In, 0.0625, 0.25},
        EasingCase{I::Quadratic, T::Out, 0.4375, 0.75},
        EasingCase{I::Quadratic, T::InOut, 0.125, 0.5},
        EasingCase{I::Cubic, T::In, 0.015625, 0.125}, EasingCase{I::Cubic, T::Out, 0.578125, 0.875},
        EasingCase{I::Cubic, T::InOut, 0.0625, 0.5},
        EasingCase{I::Quartic, T::In, 0.00390625, 0.0625},
        EasingCase{I::Quartic, T::Out, 0.68359375, 0.9375},
        EasingCase{I::Quartic, T::InOut, 0.03125, 0.5},
        EasingCase{I::Quintic, T::In, 0.0009765625, 0.03125},
        EasingCase{I::Quintic, T::Out, 0.7626953125, 0.96875},
        EasingCase{I::Quintic, T::InOut, 0.015625, 0.5},
        EasingCase{I::Sinusoidal, T::In, 0.0761204674887, 0.292893218813},
        EasingCase{I::Sinusoidal, T::Out, 0.382683432365, 0.707106781187},
        EasingCase{I::Sinusoidal, T::InOut, 0.146446609407, 0.5},
        EasingCase{I::Exponential, T::In, 0.00552427172802, 0.03125},
        EasingCase{I::Exponential, T::Out, 0.823223304703, 0.96875},
        EasingCase{I::Exponential, T::InOut, 0.015625, 0.5},
        EasingCase{I::Circular, T::In, 0.0317541634481, 0.133974596216},
        EasingCase{I::Circular, T::Out, 0.661437827766, 0.866025403784},
        EasingCase{I::Circular, T::InOut, 0.0669872981078, 0.5},
        EasingCase{I::Elastic, T::In, -0.00552427172802, -0.015625},
        EasingCase{I::Elastic, T::Out, 0.911611652352, 1.015625},
        EasingCase{I::Elastic, T::InOut, -0.0078125, 0.5},
        EasingCase{I::Back, T::In, -0.0641365625, -0.0876975},
        EasingCase{I::Back, T::Out, 0.8174096875, 1.0876975},
        EasingCase{I::Back, T::InOut, -0.04384875, 0.5},
        EasingCase{I::Bounce, T::In, 0.02734375, 0.234375},
        EasingCase{I::Bounce, T::Out, 0.47265625, 0.765625},
        EasingCase{I::Bounce, T::InOut, 0.1171875, 0.5}));

}  // namespace
}  // namespace platform
