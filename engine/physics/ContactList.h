// The pairs of colliders whose fattened boxes overlap and that may interact: a pool of contacts, each linked
// into the lists of both its colliders, and a table to find a pair. Removing a collider drops its contacts
// without walking the others.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/PairTable.h"

namespace engine {

enum class PairKind : unsigned char {
  None,     // cannot interact
  Trigger,  // reports an enter event when the shapes start to overlap
  Solid,    // a moving body against a fixed collider: pushes the body out
};

struct Contact {
  int collider[2] = {-1, -1};  // slots; the first was created earlier
  int next[2] = {-1, -1};      // next contact in the list of collider[k]
  int prev[2] = {-1, -1};
  std::uint32_t checkedStep = 0;  // the last step that looked at it
  PairKind kind = PairKind::None;
  bool touching = false;
  bool alive = false;

  int Side(int slot) const { return collider[0] == slot ? 0 : 1; }
  int Other(int slot) const { return collider[0] == slot ? collider[1] : collider[0]; }
};

class ContactList {
 public:
  // `first` and `second` in the order the contact keeps them.
  int Create(int first, int second, PairKind kind);
  void Destroy(int contact);
  void DestroyAllOf(int slot);
  // Room for the contacts a world of `colliders` is likely to have at once, made while colliders are
  // created, so that a crowded moment of play does not grow the pools.
  void Reserve(int colliders);
  bool Has(int a, int b) const { return pairs_.Find(PairTable::Key(a, b)) != PairTable::kMissing; }

  int First(int slot) const { return slot < static_cast<int>(first_.size()) ? first_[slot] : -1; }
  int Next(int contact, int slot) const {
    const Contact& c = contacts_[contact];
    return c.next[c.Side(slot)];
  }

  Contact& operator[](int contact) { return contacts_[contact]; }
  const Contact& operator[](int contact) const { return contacts_[contact]; }
  // Pool size; dead entries have alive false.
  int Capacity() const { return static_cast<int>(contacts_.size()); }
  int Count() const { return pairs_.Size(); }
  // Contacts the pool holds without growing.
  int Room() const { return static_cast<int>(contacts_.capacity()); }

 private:
  void Link(int contact, int side);
  void Unlink(int contact, int side);

  std::vector<Contact> contacts_;
  std::vector<int> first_;  // per collider slot
  PairTable pairs_;
  int free_ = -1;
};

}  // namespace engine
