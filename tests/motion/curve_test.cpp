/*
 * Checks the arithmetic under the animations: the named ease functions, the keyed Curve, and
 * Easing, which holds one or the other. Curves read from JSON are mostly judged by their value at
 * one time, so different ways of writing the same shape can be compared. Faulty data must throw
 * ScriptError. No scene or clock is involved.
 */
#include "motion/curve.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>

#include "core/error.h"
#include "motion/ease.h"
#include "motion/easing.h"

using namespace hf;
using Json = nlohmann::ordered_json;

TEST(Ease, EndsAreExactAndNamesRoundTrip) {
  // Walks the enum by number, so the values must be consecutive and InOutBounce must stay last; an
  // ease added after it would go untested.
  for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
    Ease e = Ease(i);
    SCOPED_TRACE(std::string(easeName(e)));
    // The ends are compared exactly, not nearly, so that a tween can land on its target value.
    // Times outside 0 to 1 are held to the nearer end.
    EXPECT_EQ(ease(e, 0), 0.0f);
    EXPECT_EQ(ease(e, 1), 1.0f);
    EXPECT_EQ(ease(e, -0.5f), 0.0f);
    EXPECT_EQ(ease(e, 2), 1.0f);
    EXPECT_EQ(easeFromName(easeName(e)), e);
    // The in-out forms meet at the middle.
    if (easeName(e).starts_with("InOut")) {
      EXPECT_NEAR(ease(e, 0.5f), 0.5f, 1e-5f);
      // Compares both sides of the middle to catch a jump where the two halves join; the wide
      // tolerance leaves room for the steep forms.
      EXPECT_NEAR(ease(e, 0.4999f), ease(e, 0.5001f), 2e-2f);
    }
  }
  // The lookup is exact, capitals included, and a miss gives an empty result rather than a
  // default.
  EXPECT_FALSE(easeFromName("OutBak"));
  EXPECT_FALSE(easeFromName("outback"));
}

TEST(Ease, KnownValues) {
  struct Case {
    Ease e;
    float t, expected;
  } cases[] = {
      {Ease::Linear, 0.3f, 0.3f},          {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InQuint, 0.5f, 0.03125f},
      {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InSine, 0.5f, 0.2928932f},
      {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InCirc, 0.5f, 0.1339746f},
      {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InBounce, 0.5f, 0.234375f},
      {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutQuad, 0.75f, 0.875f},
  };
  // For example, OutQuart at 0.5 is 1 - 0.5^4 = 0.9375, and InOutCubic at 0.25 is 4 * 0.25^3 =
  // 0.0625. The Back and Elastic forms may leave the range 0 to 1 on the way, so results must not
  // be clamped.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(easeName(c.e)));
    EXPECT_NEAR(ease(c.e, c.t), c.expected, 1e-5f);
  }
}

TEST(Curve, EvaluatesAtKeysBetweenThemAndBeyond) {
  // Flat tangents: a smoothstep from 0 to 1, then a straight fall to -1 at time 3.
  Curve c({{0, 0, 0, 0}, {1, 1, 0, -1}, {3, -1, -1, 0}});
  EXPECT_EQ(c.evaluate(0), 0.0f);
  EXPECT_EQ(c.evaluate(1), 1.0f);
  EXPECT_EQ(c.evaluate(3), -1.0f);
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-6f);
  // Smoothstep: 3 * 0.0625 - 2 * 0.015625 = 0.15625.
  EXPECT_NEAR(c.evaluate(0.25f), 0.15625f, 1e-6f);
  EXPECT_NEAR(c.evaluate(2), 0.0f, 1e-6f);
  // Outside its keys a curve holds the end value and does not follow the slope. With no keys it is
  // 0, and with one key it is that key's value at any time.
  EXPECT_EQ(c.evaluate(-4), 0.0f);
  EXPECT_EQ(c.evaluate(9), -1.0f);
  EXPECT_EQ(Curve().evaluate(0.5f), 0.0f);
  EXPECT_EQ(Curve({{2, 7}}).evaluate(0), 7.0f);
}

TEST(Curve, StepsAndJumps) {
  // The first key holds 1 right up to time 1. The 0 sharing that time with the 5 is therefore
  // never seen.
  Curve step({{0, 1, 0, CurveKey::kStep}, {1, 0}, {1, 5}, {2, 5}});
  EXPECT_EQ(step.evaluate(0.99f), 1.0f);
  EXPECT_EQ(step.evaluate(1), 5.0f);  // the later of two keys at one time wins from there on
  EXPECT_EQ(step.evaluate(1.5f), 5.0f);
}

TEST(Curve, ReadsEveryDataForm) {
  // In the list form, a key of three numbers is time, value and one slope for both sides; a fourth
  // number gives the two sides their own, in then out.
  struct Case {
    const char* json;
    float t, expected;
  } cases[] = {
      {R"([[0, 0], [2, 4]])", 0.5f, 1.0f},              // two keys: a line
      {R"([[0, 0, 0], [1, 1, 0]])", 0.25f, 0.15625f},   // explicit slopes
      {R"([[0, 0, 0, 2], [1, 2, 2, 0]])", 0.5f, 1.0f},  // in and out slopes
      {R"([{"time": 0, "value": 3, "step": true}, {"time": 1, "value": 0}])", 0.9f, 3.0f},
      {R"({"keys": [[0, 0], [1, 1], [2, 0]], "tangents": "linear"})", 1.5f, 0.5f},
      {R"({"keys": [[0, 0], [1, 1]], "tangents": "flat"})", 0.25f, 0.15625f},
      {R"([[1, 1], [0, 0]])", 0.5f, 0.5f},  // keys in any order
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    EXPECT_NEAR(Curve::fromJson(Json::parse(c.json)).evaluate(c.t), c.expected, 1e-5f);
  }
  // Smooth by default: the middle key of a bump gets the slope between its neighbours.
  Curve bump = Curve::fromJson(Json::parse("[[0, 0], [1, 1], [2, 0]]"));
  // The neighbours are both 0, so the slope is (0 - 0) / 2 = 0. An end key has one neighbour and
  // takes the slope towards it, here 1.
  EXPECT_EQ(bump.keys()[1].inTangent, 0.0f);
  EXPECT_EQ(bump.keys()[0].outTangent, 1.0f);
}

TEST(Curve, BadDataNamesTheFault) {
  // In order: no keys, a key without a value, a time that is no number, an object without keys, an
  // unknown tangent word, and neither list nor object.
  const char* bad[] = {"[]",
                       "[[0]]",
                       R"([["a", 1]])",
                       R"({"tangents": "smooth"})",
                       R"({"keys": [[0, 0]], "tangents": "wavy"})",
                       "3"};
  for (const char* j : bad) {
    SCOPED_TRACE(j);
    EXPECT_THROW(Curve::fromJson(Json::parse(j)), ScriptError);
  }
  try {
    Easing::fromJson(Json("OutBak"));
    FAIL();
  } catch (const ScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("OutBack"), std::string::npos);  // lists the choices
  }
}

TEST(Easing, NamedOrCurve) {
  EXPECT_NEAR(Easing::fromJson(Json("InQuad"))(0.5f), 0.25f, 1e-6f);
  // An easing made from a curve may end at a value other than 1, here 2.
  Easing curve = Easing::fromJson(Json::parse("[[0, 0], [1, 2]]"));
  EXPECT_TRUE(curve.isCurve());
  EXPECT_NEAR(curve(0.5f), 1.0f, 1e-6f);
  EXPECT_EQ(curve(3), 2.0f);  // time is clamped to the unit range
  EXPECT_EQ(Easing().named(), kDefaultEase);
}
