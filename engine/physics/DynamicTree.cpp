#include "engine/physics/DynamicTree.h"

#include <algorithm>
#include <cmath>

namespace engine {

int DynamicTree::Allocate() {
  if (free_ == kNone) {
    nodes_.emplace_back();
    return static_cast<int>(nodes_.size()) - 1;
  }
  const int node = free_;
  free_ = nodes_[node].parent;
  nodes_[node] = Node{};
  return node;
}

void DynamicTree::Free(int node) {
  nodes_[node] = Node{};
  nodes_[node].parent = free_;
  free_ = node;
}

int DynamicTree::Create(const Aabb& box, int user) {
  const int leaf = Allocate();
  nodes_[leaf].box = box.Grown(kMargin);
  nodes_[leaf].user = user;
  nodes_[leaf].height = 0;
  InsertLeaf(leaf);
  ++proxies_;
  return leaf;
}

void DynamicTree::Destroy(int proxy) {
  RemoveLeaf(proxy);
  Free(proxy);
  --proxies_;
}

bool DynamicTree::Move(int proxy, const Aabb& box, Vec3 displacement) {
  if (nodes_[proxy].box.Contains(box)) return false;
  RemoveLeaf(proxy);
  Aabb fat = box.Grown(kMargin);
  const Vec3 ahead = displacement * kPredict;
  fat.min = glm::min(fat.min, fat.min + ahead);
  fat.max = glm::max(fat.max, fat.max + ahead);
  nodes_[proxy].box = fat;
  InsertLeaf(proxy);
  return true;
}

int DynamicTree::PickSibling(const Aabb& box) const {
  int index = root_;
  while (!nodes_[index].Leaf()) {
    const Node& node = nodes_[index];
    const float area = node.box.HalfArea();
    const float combined = Aabb::Union(node.box, box).HalfArea();
    // Pairing with this node makes a new parent of `combined`; going down enlarges this node as well.
    const float here = 2 * combined;
    const float inherited = 2 * (combined - area);
    auto descend = [&](int child) {
      const Aabb& c = nodes_[child].box;
      const float grown = Aabb::Union(c, box).HalfArea();
      return (nodes_[child].Leaf() ? grown : grown - c.HalfArea()) + inherited;
    };
    const float cost1 = descend(node.child1);
    const float cost2 = descend(node.child2);
    if (here < cost1 && here < cost2) break;
    index = cost1 < cost2 ? node.child1 : node.child2;
  }
  return index;
}

void DynamicTree::InsertLeaf(int leaf) {
  if (root_ == kNone) {
    root_ = leaf;
    nodes_[leaf].parent = kNone;
    return;
  }
  const int sibling = PickSibling(nodes_[leaf].box);
  const int oldParent = nodes_[sibling].parent;
  const int parent = Allocate();
  nodes_[parent].parent = oldParent;
  nodes_[parent].child1 = sibling;
  nodes_[parent].child2 = leaf;
  nodes_[parent].box = Aabb::Union(nodes_[leaf].box, nodes_[sibling].box);
  nodes_[parent].height = nodes_[sibling].height + 1;
  nodes_[sibling].parent = parent;
  nodes_[leaf].parent = parent;
  if (oldParent == kNone) {
    root_ = parent;
  } else if (nodes_[oldParent].child1 == sibling) {
    nodes_[oldParent].child1 = parent;
  } else {
    nodes_[oldParent].child2 = parent;
  }
  for (int index = parent; index != kNone; index = nodes_[index].parent) {
    index = Balance(index);
    Refit(index);
  }
}

void DynamicTree::RemoveLeaf(int leaf) {
  if (leaf == root_) {
    root_ = kNone;
    return;
  }
  const int parent = nodes_[leaf].parent;
  const int grand = nodes_[parent].parent;
  const int sibling = nodes_[parent].child1 == leaf ? nodes_[parent].child2 : nodes_[parent].child1;
  Free(parent);
  nodes_[sibling].parent = grand;
  nodes_[leaf].parent = kNone;
  if (grand == kNone) {
    root_ = sibling;
    return;
  }
  if (nodes_[grand].child1 == parent) {
    nodes_[grand].child1 = sibling;
  } else {
    nodes_[grand].child2 = sibling;
  }
  for (int index = grand; index != kNone; index = nodes_[index].parent) {
    index = Balance(index);
    Refit(index);
  }
}

void DynamicTree::Refit(int node) {
  Node& n = nodes_[node];
  n.box = Aabb::Union(nodes_[n.child1].box, nodes_[n.child2].box);
  n.height = 1 + std::max(nodes_[n.child1].height, nodes_[n.child2].height);
}

// Rotates the taller child of `a` up into a's place when the two children differ in height by more than one.
// Returns the node now at a's place.
int DynamicTree::Balance(int a) {
  Node& A = nodes_[a];
  if (A.Leaf() || A.height < 2) return a;
  const int b = A.child1, c = A.child2;
  const int balance = nodes_[c].height - nodes_[b].height;
  if (balance >= -1 && balance <= 1) return a;

  const int up = balance > 1 ? c : b;  // the taller child, rotated up
  const int low = balance > 1 ? b : c;
  Node& U = nodes_[up];
  const int f = U.child1, g = U.child2;

  U.child1 = a;
  U.parent = A.parent;
  A.parent = up;
  if (U.parent == kNone) {
    root_ = up;
  } else if (nodes_[U.parent].child1 == a) {
    nodes_[U.parent].child1 = up;
  } else {
    nodes_[U.parent].child2 = up;
  }
  // The taller grandchild stays under `up`; the shorter one goes down under `a` beside `low`.
  const bool fTaller = nodes_[f].height > nodes_[g].height;
  const int keep = fTaller ? f : g;
  const int move = fTaller ? g : f;
  U.child2 = keep;
  A.child1 = low;
  A.child2 = move;
  nodes_[move].parent = a;
  nodes_[low].parent = a;
  Refit(a);
  Refit(up);
  return up;
}

}  // namespace engine
