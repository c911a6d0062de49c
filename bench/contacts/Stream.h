// The recorded stream of the contact benchmark: boxes, capsules and spheres on a flat field about the origin
// (nine cubic units per collider, so floats stay fine-grained everywhere in it). Every collider circles its
// own anchor and turns about its own axis, one full turn in kPeriod steps, so the stream loops without a
// jump.
//
// No two shapes ever graze: a collider that comes within kBand of touching another in some step (touching
// or not) is shrunk by one percent, until no pair is that close in any step.
#pragma once

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "bench/contacts/Clearance.h"
#include "engine/physics/Shape.h"

namespace bench {

using engine::Quat;
using engine::Shape;
using engine::Vec3;

struct Pose {
  Vec3 position;
  Quat rotation;
};

inline engine::Mat4 Matrix(const Pose& p) {
  engine::Mat4 m = glm::mat4_cast(p.rotation);
  m[3] = engine::Vec4(p.position, 1);
  return m;
}

class Stream {
 public:
  static constexpr int kPeriod = 120;
  static constexpr double kBand = 2e-4;

  explicit Stream(int count) {
    std::mt19937 random(11);
    const float half = 0.5f * std::sqrt(count * 3.0f);
    std::uniform_real_distribution<float> across(-half, half), up(-1.5f, 1.5f), unit(0, 1), sign(-1, 1);
    for (int i = 0; i < count; ++i) {
      switch (i % 3) {
        case 0:
          shapes.push_back(
              Shape::Box(Vec3(0), Vec3(0.5f + unit(random), 0.5f + unit(random), 0.5f + unit(random))));
          break;
        case 1:
          shapes.push_back(Shape::Capsule(Vec3(0), 0.2f + 0.3f * unit(random), 1 + unit(random), i / 3 % 3));
          break;
        default:
          shapes.push_back(Shape::Sphere(Vec3(0), 0.25f + 0.5f * unit(random)));
          break;
      }
      anchors_.emplace_back(across(random), up(random), across(random));
      axes_.push_back(glm::normalize(Vec3(sign(random), 1 + unit(random), sign(random))));
      phases_.push_back(unit(random) * kTurn);
      reach_.push_back(Reach(shapes.back()));
    }
    poses_.resize(static_cast<size_t>(kPeriod) * count);
    for (int i = 0; i < count; ++i) Record(i);
    BuildGrid();
    std::vector<char> check(shapes.size(), 1);
    for (;;) {
      check = Grazing(check);
      const int grazing = static_cast<int>(std::count(check.begin(), check.end(), 1));
      if (grazing == 0) break;
      for (int i = 0; i < Count(); ++i) {
        if (!check[i]) continue;
        shapes[i].size *= 0.99f;
        shapes[i].radius *= 0.99f;
        shapes[i].height *= 0.99f;
      }
      shrunk += grazing;
    }
  }

  int Count() const { return static_cast<int>(shapes.size()); }
  const Pose& At(int step, int i) const { return poses_[Index(step % kPeriod, i)]; }

  std::vector<Shape> shapes;
  int shrunk = 0;  // shrinkings it took to keep every pair clear of grazing

 private:
  static constexpr float kTurn = 6.2831853f;

  // The radius of a ball about the centre that holds the shape.
  static double Reach(const Shape& s) {
    switch (s.kind) {
      case engine::ShapeKind::Box:
        return glm::length(Vec3(s.size) * 0.5f);
      case engine::ShapeKind::Sphere:
        return s.radius;
      case engine::ShapeKind::Capsule:
        return std::max(s.height * 0.5f, s.radius);
    }
    return 0;
  }

  size_t Index(int step, int i) const { return static_cast<size_t>(step) * shapes.size() + i; }

  void Record(int i) {
    for (int step = 0; step < kPeriod; ++step) {
      const float angle = phases_[i] + kTurn * static_cast<float>(step) / kPeriod;
      poses_[Index(step, i)] = {anchors_[i] + Vec3(std::cos(angle), 0, std::sin(angle)),
                                glm::angleAxis(angle, axes_[i])};
    }
  }

  // Every step's colliders in a grid of square cells over X and Z, as wide as any two shapes can reach: a
  // pair within reach lies in the same or neighbouring cells. Shrinking leaves the grid as it is.
  void BuildGrid() {
    cell_ = 2 * *std::max_element(reach_.begin(), reach_.end()) + kBand;
    float edge = 0;
    for (const Vec3& a : anchors_) edge = std::max({edge, std::abs(a.x), std::abs(a.z)});
    origin_ = -(edge + 1);  // a collider circles one unit about its anchor
    side_ = static_cast<int>(std::ceil(-2 * origin_ / cell_)) + 1;
    const size_t cells = static_cast<size_t>(side_) * side_;
    starts_.assign(kPeriod * (cells + 1), 0);
    members_.resize(poses_.size());
    for (int step = 0; step < kPeriod; ++step) {
      int* start = &starts_[step * (cells + 1)];
      for (int i = 0; i < Count(); ++i) ++start[CellOf(step, i) + 1];
      for (size_t c = 0; c < cells; ++c) start[c + 1] += start[c];
      std::vector<int> fill(start, start + cells);
      for (int i = 0; i < Count(); ++i) members_[Index(step, 0) + fill[CellOf(step, i)]++] = i;
    }
  }

  int CellOf(int step, int i) const { return CellX(step, i) * side_ + CellZ(step, i); }
  int CellX(int step, int i) const { return static_cast<int>((At(step, i).position.x - origin_) / cell_); }
  int CellZ(int step, int i) const { return static_cast<int>((At(step, i).position.z - origin_) / cell_); }

  // The later collider of every pair that comes within kBand of touching in some step, among the pairs with
  // at least one collider marked in `check`.
  std::vector<char> Grazing(const std::vector<char>& check) const {
    const size_t cells = static_cast<size_t>(side_) * side_;
    std::vector<char> grazing(shapes.size(), 0);
    std::vector<Solid> solids(shapes.size());
    std::vector<int> placedIn(shapes.size(), -1);
    auto solid = [&](int step, int i) -> const Solid& {
      if (placedIn[i] != step)
        solids[i] = ToSolid(engine::Place(shapes[i], Matrix(At(step, i)))), placedIn[i] = step;
      return solids[i];
    };
    for (int step = 0; step < kPeriod; ++step) {
      const int* start = &starts_[step * (cells + 1)];
      const int* members = &members_[Index(step, 0)];
      for (int i = 0; i < Count(); ++i) {
        if (!check[i]) continue;
        const int cx = CellX(step, i), cz = CellZ(step, i);
        for (int x = std::max(cx - 1, 0); x <= std::min(cx + 1, side_ - 1); ++x) {
          for (int z = std::max(cz - 1, 0); z <= std::min(cz + 1, side_ - 1); ++z) {
            const int c = x * side_ + z;
            for (int k = start[c]; k < start[c + 1]; ++k) {
              const int j = members[k];
              if (j == i || (check[j] && j < i)) continue;  // a pair of two checked colliders once
              const Solid& a = solid(step, i);
              const Solid& b = solid(step, j);
              if (!Near(a, b, kBand)) continue;
              if (std::abs(Clearance(a, b)) < kBand) grazing[std::max(i, j)] = 1;
            }
          }
        }
      }
    }
    return grazing;
  }

  std::vector<Vec3> anchors_, axes_;
  std::vector<float> phases_;
  std::vector<double> reach_;
  std::vector<Pose> poses_;
  double cell_ = 1;
  float origin_ = 0;
  int side_ = 1;
  std::vector<int> starts_;   // per step: where each cell's members start, and one past the last
  std::vector<int> members_;  // per step: colliders cell by cell
};

}  // namespace bench
