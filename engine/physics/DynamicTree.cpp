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
  return Adopt(box.Grown(kMargin), user);
}

int DynamicTree::Adopt(const Aabb& fatBox, int user) {
  // Made with the first proxy, so that the first query of a tree allocates nothing.
  if (stack_.size() < kFirstRoom) stack_.resize(kFirstRoom);
  const int leaf = Allocate();
  nodes_[leaf].box = fatBox;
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

Aabb DynamicTree::Refattened(const Aabb& fat, const Aabb& box, Vec3 displacement, bool& grew) {
  Aabb fresh = box.Grown(kMargin);
  const Vec3 ahead = displacement * kPredict;
  fresh.min = glm::min(fresh.min, fresh.min + ahead);
  fresh.max = glm::max(fresh.max, fresh.max + ahead);
  const Aabb grown = Aabb::Union(fat, fresh);
  grew = grown.HalfArea() <= kGrowth * fresh.HalfArea();
  return grew ? grown : fresh;
}

bool DynamicTree::Refatten(int proxy, const Aabb& box, Vec3 displacement) {
  bool grew = false;
  const Aabb fat = Refattened(nodes_[proxy].box, box, displacement, grew);
  if (grew) {
    nodes_[proxy].box = fat;
    for (int index = nodes_[proxy].parent; index != kNone && !nodes_[index].box.Contains(fat);
         index = nodes_[index].parent) {
      nodes_[index].box = Aabb::Union(nodes_[index].box, fat);
    }
    return true;
  }
  RemoveLeaf(proxy);
  nodes_[proxy].box = fat;
  InsertLeaf(proxy);
  return true;
}

// Branch and bound over the tree: the cost of pairing the new leaf with a node is the area of the new parent
// plus the growth it causes in every ancestor. A subtree is entered only while its lower bound (the growth
// so far, plus the least the new parent inside it could cost) can still beat the best found.
int DynamicTree::PickSibling(const Aabb& box) const {
  const float areaNew = box.HalfArea();
  const Vec3 centre = box.Centre();
  int index = root_;
  float areaHere = nodes_[index].box.HalfArea();
  float direct = Aabb::Union(nodes_[index].box, box).HalfArea();
  float inherited = 0;
  int best = index;
  float bestCost = direct;
  while (!nodes_[index].Leaf()) {
    const Node& node = nodes_[index];
    if (direct + inherited < bestCost) {
      best = index;
      bestCost = direct + inherited;
    }
    inherited += direct - areaHere;

    float lower[2], directChild[2], area[2];
    const int child[2] = {node.child1, node.child2};
    for (int k = 0; k < 2; ++k) {
      const Node& c = nodes_[child[k]];
      directChild[k] = Aabb::Union(c.box, box).HalfArea();
      area[k] = c.box.HalfArea();
      if (c.Leaf()) {
        lower[k] = INFINITY;
        if (directChild[k] + inherited < bestCost) {
          best = child[k];
          bestCost = directChild[k] + inherited;
        }
      } else {
        lower[k] = inherited + directChild[k] + std::min(areaNew - area[k], 0.0f);
      }
    }
    if (bestCost <= lower[0] && bestCost <= lower[1]) break;
    if (lower[0] == lower[1]) {
      // Both contain the new box: go towards the nearer centre.
      const Vec3 d0 = nodes_[child[0]].box.Centre() - centre, d1 = nodes_[child[1]].box.Centre() - centre;
      lower[0] = glm::dot(d0, d0);
      lower[1] = glm::dot(d1, d1);
    }
    const int k = lower[0] < lower[1] ? 0 : 1;
    index = child[k];
    areaHere = area[k];
    direct = directChild[k];
  }
  return best;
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
    Refit(index);
    Rotate(index);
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
  for (int index = grand; index != kNone; index = nodes_[index].parent) Refit(index);
}

void DynamicTree::Refit(int node) {
  Node& n = nodes_[node];
  n.box = Aabb::Union(nodes_[n.child1].box, nodes_[n.child2].box);
  n.height = 1 + std::max(nodes_[n.child1].height, nodes_[n.child2].height);
}

// Swaps a child of `a` with a grandchild on the other side when that shrinks the inner node that changes.
// `a` keeps its place and its box; only the two subtrees below it are rearranged.
void DynamicTree::Rotate(int a) {
  if (nodes_[a].height < 2) return;
  const int b = nodes_[a].child1, c = nodes_[a].child2;
  struct Swap {
    int up;    // grandchild that moves up to a
    int down;  // child of a that moves down in its place
    float cost;
  };
  Swap best{kNone, kNone, 0};
  // Moving `down` under `side` in place of `up`: `side` then holds `down` and `up`'s sibling.
  auto consider = [&](int down, int side) {
    if (nodes_[side].Leaf()) return;
    const float base = nodes_[side].box.HalfArea();
    for (int up : {nodes_[side].child1, nodes_[side].child2}) {
      const int stays = up == nodes_[side].child1 ? nodes_[side].child2 : nodes_[side].child1;
      const float gain = base - Aabb::Union(nodes_[down].box, nodes_[stays].box).HalfArea();
      if (gain > best.cost) best = {up, down, gain};
    }
  };
  consider(b, c);
  consider(c, b);
  if (best.up == kNone) return;

  const int side = nodes_[best.up].parent;
  Node& A = nodes_[a];
  (A.child1 == best.down ? A.child1 : A.child2) = best.up;
  Node& S = nodes_[side];
  (S.child1 == best.up ? S.child1 : S.child2) = best.down;
  nodes_[best.up].parent = a;
  nodes_[best.down].parent = side;
  Refit(side);
  Refit(a);
}

}  // namespace engine
