/*
 * Checks that 4x4 transforms compose, invert and come apart again correctly. Matrices are built
 * from translation, rotation and scale, applied to points and directions, and then decomposed,
 * with the result compared to the inputs. The hard inputs are half turns, mirrored or flattened
 * axes and a singular matrix, where a simple formula would divide by zero or lose the rotation.
 * The last tests cover element access and the perspective divide.
 */
#include "engine/math/matrix4x4.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/support/math_expectations.hpp"

namespace vex {
namespace {

using testing::ExpectNear;

bool IsFinite(const Quaternion& q) {
  return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

TEST(Matrix4x4Trs, AppliesScaleThenRotationThenTranslation) {
  const Quaternion rotation = Quaternion::Euler(0, 90, 0);
  const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, {2, 2, 2});
  // Forward scaled to length 2, turned to right, then moved.
  ExpectNear(m.MultiplyPoint3x4(Vector3::Forward()), Vector3{3, 2, 3});
  ExpectNear(m.MultiplyPoint(Vector3::Forward()), Vector3{3, 2, 3});
  // A direction takes rotation and scale but not the translation, hence (2, 0, 0) and not (3, 2,
  // 3).
  ExpectNear(m.MultiplyVector(Vector3::Forward()), Vector3{2, 0, 0});
  ExpectNear(m.GetPosition(), {1, 2, 3});
  // The rightmost factor acts first, so scale stands last in the product.
  const Matrix4x4 composed =
      Matrix4x4::Translate({1, 2, 3}) * Matrix4x4::Rotate(rotation) * Matrix4x4::Scale({2, 2, 2});
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t col = 0; col < 4; ++col) {
      EXPECT_NEAR(composed(row, col), m(row, col), 1e-6f);
    }
  }
}

// The tolerance of 1e-4 leaves room for rounding in inverses with large entries, such as the
// factor 100 that undoes a scale of 0.01.
void ExpectIdentity(const Matrix4x4& m) {
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t col = 0; col < 4; ++col) {
      EXPECT_NEAR(m(row, col), row == col ? 1.0f : 0.0f, 1e-4f) << row << "," << col;
    }
  }
}

TEST(Matrix4x4Trs, InverseUndoesTheTransform) {
  const Matrix4x4 m = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(30, 60, 90), {0.5f, 3, 0.01f});
  ExpectIdentity(m * m.Inverse());
  // A general matrix, bottom row included, checks every cofactor.
  Matrix4x4 general;
  general.SetRow(0, {2, -1, 0, 3});
  general.SetRow(1, {1, 4, -2, 0});
  general.SetRow(2, {0, 1, 3, -1});
  general.SetRow(3, {0.5f, 0, 1, 2});
  ExpectIdentity(general * general.Inverse());
  ExpectIdentity(general.Inverse() * general);
  ExpectNear(m.Inverse().MultiplyPoint(m.MultiplyPoint({1, 2, 3})), {1, 2, 3});
  EXPECT_TRUE(Matrix4x4::Scale({1, 0, 1}).Inverse() == Matrix4x4::Zero());  // singular
  // Rotation and translation leave the determinant alone, so it is the product of the scales,
  // 0.015.
  EXPECT_NEAR(m.Determinant(), 0.5f * 3 * 0.01f, 1e-6f);
}

TEST(Matrix4x4Trs, ReadsBackRotationAndScale) {
  const Quaternion rotations[] = {
      Quaternion::Identity(),
      Quaternion::Euler(10, 200, -35),
      Quaternion::AngleAxis(180, Vector3::Up()),  // half turns: trace -1, w = 0
      Quaternion::AngleAxis(180, Vector3::Right()),
      Quaternion::AngleAxis(180, Vector3::Forward()),
      Quaternion::AngleAxis(180, Vector3{1, 1, 1}),
      Quaternion::AngleAxis(179.99f, Vector3{0, 1, 1}),
  };
  // Very uneven scales show that each axis has its length divided out before the rotation is read.
  const Vector3 scales[] = {{1, 1, 1}, {2, 0.5f, 7}, {1e-3f, 1e3f, 1}};
  for (const Quaternion& rotation : rotations) {
    for (const Vector3& scale : scales) {
      const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, rotation, scale);
      const Quaternion back = m.GetRotation();
      ASSERT_TRUE(IsFinite(back));
      EXPECT_NEAR(Quaternion::Dot(back, back), 1.0f, 1e-5f);
      // Compares the turn and not the components, because q and -q describe the same rotation.
      EXPECT_LT(Quaternion::Angle(back, rotation), 0.05f);
      ExpectNear(m.GetScale(), scale, scale.Magnitude() * 1e-5f);
    }
  }
}

TEST(Matrix4x4Trs, ExtractionCopesWithMirrorsAndFlatAxes) {
  const Quaternion rotation = Quaternion::Euler(20, 40, 60);
  // No rotation can mirror, so the minus sign has to end up in the scale and leave the rotation as
  // it was.
  const Matrix4x4 mirrored = Matrix4x4::TRS({}, rotation, {-2, 1, 1});
  EXPECT_LT(Quaternion::Angle(mirrored.GetRotation(), rotation), 0.05f);
  ExpectNear(mirrored.GetScale(), {-2, 1, 1});

  // The y column is all zeros and has no direction of its own, but the other two columns still
  // determine it.
  const Matrix4x4 flat = Matrix4x4::TRS({}, rotation, {1, 0, 1});
  EXPECT_LT(Quaternion::Angle(flat.GetRotation(), rotation), 0.05f);

  // With no axis left to read, the rotation falls back to identity instead of NaN.
  EXPECT_TRUE(Matrix4x4::Zero().GetRotation() == Quaternion::Identity());
}

TEST(Matrix4x4Access, RowsColumnsAndIndicesAgree) {
  Matrix4x4 m = Matrix4x4::Identity();
  m.SetColumn(3, {5, 6, 7, 1});
  // Field names give the row first: m13 is row 1, column 3.
  EXPECT_EQ(m.m13, 6.0f);
  EXPECT_EQ(m(2, 3), 7.0f);
  EXPECT_EQ(m.GetRow(0).w, 5.0f);
  m(3, 0) = 9.0f;
  EXPECT_EQ(m.m30, 9.0f);
  EXPECT_EQ(m.Transpose().m03, 9.0f);
  m.SetRow(1, {1, 2, 3, 4});
  EXPECT_EQ(m.GetColumn(2).y, 3.0f);
  EXPECT_THROW(m(4, 0), std::out_of_range);
  EXPECT_THROW(m.GetColumn(4), std::out_of_range);
}

TEST(Matrix4x4Access, PerspectiveDivideSkipsTheVanishingPlane) {
  Matrix4x4 projective = Matrix4x4::Identity();
  projective.m32 = 1.0f;  // w = z
  projective.m33 = 0.0f;
  ExpectNear(projective.MultiplyPoint({2, 4, 2}), {1, 2, 1});
  // Here w is 0, and dividing by it would give infinities.
  const Vector3 onPlane = projective.MultiplyPoint({2, 4, 0});
  EXPECT_TRUE(std::isfinite(onPlane.x) && std::isfinite(onPlane.y));
  // The four-component product does not divide, so w stays 2.
  const Vector4 v = projective * Vector4{2, 4, 2, 1};
  EXPECT_EQ(v.w, 2.0f);
}

}  // namespace
}  // namespace vex
