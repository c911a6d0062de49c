// The broadphase: a dynamic bounding volume tree of fattened boxes.
//
// Why a tree and not sort-and-sweep: track objects are laid out along a winding spline, so no single sweep
// axis separates them well, while most of them stand still and only a few (the player's pieces, debris,
// barriers) move. A tree leaves still leaves alone, keeps its structure from step to step, and touches a leaf
// only when its object leaves the fattened box it was given: a small excursion grows the box in place (and
// its ancestors), a larger one re-inserts the leaf. Queries cost about log n per hit.
//
// Insertion picks the sibling that adds the least surface area (a greedy walk down with the inheritance cost
// of enlarging the ancestors), and every node on the way back up is rebalanced with a single rotation when
// its children's heights differ by more than one. Nodes live in one array with a free list, so the tree
// allocates only when it grows beyond its largest size so far.
#pragma once

#include <vector>

#include "engine/physics/Aabb.h"

namespace engine {

class DynamicTree {
 public:
  static constexpr int kNone = -1;

  // Returns the leaf (proxy) for a box; `user` comes back from queries.
  int Create(const Aabb& box, int user);
  // A proxy that starts with the given fattened box, as another tree holds it for the same collider.
  int Adopt(const Aabb& fatBox, int user);
  void Destroy(int proxy);
  // Moves a proxy; when `box` left its fattened box, grows that box or re-inserts the proxy, and returns
  // true.
  // Inline: most moves stay inside the fattened box.
  bool Move(int proxy, const Aabb& box, Vec3 displacement) {
    return !nodes_[proxy].box.Contains(box) && Refatten(proxy, box, displacement);
  }

  // The fattened box for a box that left `fat`: `fat` grown to take it in while that stays small enough
  // (`grew`), else a fresh one around it and ahead of its motion.
  static Aabb Refattened(const Aabb& fat, const Aabb& box, Vec3 displacement, bool& grew);

  const Aabb& FatBox(int proxy) const { return nodes_[proxy].box; }
  int User(int proxy) const { return nodes_[proxy].user; }
  int Height() const { return root_ == kNone ? 0 : nodes_[root_].height; }
  int ProxyCount() const { return proxies_; }

  // Calls visit(proxy) for every leaf whose fattened box overlaps `box`; visit returns false to stop early.
  template <class Visit>
  void Query(const Aabb& box, Visit&& visit) const;

  // How far a fattened box reaches beyond its shape, and ahead of the motion as a multiple of the last
  // displacement. Generous: a running player's swinging limbs leave small boxes every few steps, and a
  // re-insertion costs as much as dozens of pair tests (measured on the largest level).
  static constexpr float kMargin = 0.4f;
  static constexpr float kPredict = 4.0f;
  // A moved box that left its fattened box grows in place (with its ancestors) while the union stays within
  // this many times the surface of a fresh fattened box; only beyond that is it re-inserted.
  static constexpr float kGrowth = 4.0f;

 private:
  struct Node {
    Aabb box;
    int parent = kNone;  // doubles as the next free node
    int child1 = kNone;
    int child2 = kNone;
    int height = -1;  // 0 for a leaf, -1 when free
    int user = 0;
    bool Leaf() const { return child1 == kNone; }
  };

  // Grows the fattened box around a box that left it, or re-inserts the proxy; true.
  bool Refatten(int proxy, const Aabb& box, Vec3 displacement);
  int Allocate();
  void Free(int node);
  void InsertLeaf(int leaf);
  void RemoveLeaf(int leaf);
  int PickSibling(const Aabb& box) const;
  void Rotate(int a);
  void Refit(int node);

  // The query stack's room before it has to grow: far more than the height of any tree a scene holds.
  static constexpr std::size_t kFirstRoom = 64;

  std::vector<Node> nodes_;
  mutable std::vector<int> stack_;
  int root_ = kNone;
  int free_ = kNone;
  int proxies_ = 0;
};

template <class Visit>
void DynamicTree::Query(const Aabb& box, Visit&& visit) const {
  if (root_ == kNone || !nodes_[root_].box.Overlaps(box)) return;
  // The stack is walked through a pointer, with room made before each node's two children go on it.
  int* stack = stack_.data();
  std::size_t top = 0;
  stack[top++] = root_;
  while (top > 0) {
    const int index = stack[--top];
    const Node& node = nodes_[index];
    if (node.Leaf()) {
      if (!visit(index)) return;
      continue;
    }
    if (top + 2 > stack_.size()) {
      stack_.resize(stack_.size() * 2);
      stack = stack_.data();
    }
    // Children are tested before they are pushed, so the stack only holds nodes that overlap.
    if (nodes_[node.child1].box.Overlaps(box)) stack[top++] = node.child1;
    if (nodes_[node.child2].box.Overlaps(box)) stack[top++] = node.child2;
  }
}

}  // namespace engine
