/*
 * Keeps contacts in a pool addressed by index, so links survive when the vector grows. Each
 * contact sits in two doubly linked lists, one per collider, and its next and prev are indexed by
 * the side that collider has in it. Freed entries are chained from free_ through next[0].
 */
#include "engine/physics/ContactList.h"

namespace engine {

int ContactList::Create(int first, int second, PairKind kind) {
  int index = free_;
  if (index == -1) {
    contacts_.emplace_back();
    index = Capacity() - 1;
  } else {
    free_ = contacts_[index].next[0];
  }
  Contact& c = contacts_[index];
  c = Contact{};
  c.collider[0] = first;
  c.collider[1] = second;
  c.kind = kind;
  c.alive = true;
  const int top = first > second ? first : second;
  if (top >= static_cast<int>(first_.size())) first_.resize(top + 1, -1);
  Link(index, 0);
  Link(index, 1);
  pairs_.Insert(PairTable::Key(first, second), index);
  return index;
}

void ContactList::Reserve(int colliders) {
  constexpr int kContactsPerCollider = 4;
  const int contacts = colliders * kContactsPerCollider;
  if (contacts <= static_cast<int>(contacts_.capacity())) return;
  // Twice the estimate, to space out regrowth: 100 colliders reserve 800 contacts, enough for up
  // to 200 colliders.
  contacts_.reserve(contacts * 2);
  first_.reserve(colliders * 2);
  pairs_.Reserve(contacts * 2);
}

void ContactList::Destroy(int contact) {
  Contact& c = contacts_[contact];
  Unlink(contact, 0);
  Unlink(contact, 1);
  pairs_.Erase(PairTable::Key(c.collider[0], c.collider[1]));
  // Reset only now, because unlinking and the pair key both need the collider slots.
  c = Contact{};
  c.next[0] = free_;
  free_ = contact;
}

void ContactList::DestroyAllOf(int slot) {
  for (int contact = First(slot); contact != -1;) {
    // Read first, because Destroy resets the contact's links.
    const int next = Next(contact, slot);
    Destroy(contact);
    contact = next;
  }
}

void ContactList::Link(int contact, int side) {
  Contact& c = contacts_[contact];
  const int slot = c.collider[side];
  const int head = first_[slot];
  c.prev[side] = -1;
  c.next[side] = head;
  // A neighbour may hold this slot on its other side: linking (3, 7) into slot 7 ahead of (7, 9)
  // uses side 1 of the new contact but side 0 of the old head.
  if (head != -1) contacts_[head].prev[contacts_[head].Side(slot)] = contact;
  first_[slot] = contact;
}

void ContactList::Unlink(int contact, int side) {
  Contact& c = contacts_[contact];
  const int slot = c.collider[side];
  if (c.prev[side] != -1) {
    Contact& p = contacts_[c.prev[side]];
    p.next[p.Side(slot)] = c.next[side];
  } else {
    first_[slot] = c.next[side];
  }
  if (c.next[side] != -1) {
    Contact& n = contacts_[c.next[side]];
    n.prev[n.Side(slot)] = c.prev[side];
  }
}

}  // namespace engine
