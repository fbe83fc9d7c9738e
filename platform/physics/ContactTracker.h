#pragma once
// Remembers which pairs of colliders touch from one step to the next and turns the changes
// into the behaviours' trigger and collision events. A pair with a trigger on either side
// is a trigger contact, otherwise a collision; a pair whose kind changes ends as the old
// kind and begins as the new one.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Touch.h"

class Behaviour;

class ContactTracker {
public:
    // Takes this step's touching pairs and sends exits, then enters, then stays.
    void Update(std::vector<Touch>& touching);
    // Ends every contact of `c` now, with exits to both sides (it is leaving the world).
    void EndAll(Collider* c);
    bool empty() const { return pairs_.empty(); }

private:
    using Key = std::pair<uint64_t, uint64_t>;   // instance ids, lower first
    enum class Phase { Enter, Stay, Exit };
    struct Pair {
        Key key;
        Ref<Collider> a, b;
        bool trigger = false;
        // A side that was sent the enter is owed the exit.
        bool enteredA = false, enteredB = false;
        std::vector<ContactPoint> contacts;   // as a sees them
        bool entered() const { return enteredA && enteredB; }
    };

    static Key KeyOf(const Collider* a, const Collider* b);
    // How fast the collider's body really moves; a static collider stands still.
    static Vector3 VelocityOf(const Collider* c);
    // The tracked pair with this key, or null.
    Pair* Find(const Key& key);
    // Appends who hears about a collider's contacts to receivers_.
    void CollectReceivers(const Collider* c);
    // Sends one phase of a pair's events to the behaviours of side a or b. When a handler
    // ends the pair during its enter or stay, the rest of that side still hears the enter or
    // stay and then the exit, and the other side hears neither. Everything is read from
    // `pair` before the first handler runs, so it may be the tracked pair itself.
    void Deliver(Phase phase, const Pair& pair, bool toA);
    void SendExit(const Pair& pair);

    // Both kept sorted by key, so events go out in collider-id order. The vectors below
    // live across steps so that a step in steady traffic allocates nothing here.
    std::vector<Pair> pairs_;
    std::vector<Pair> next_;
    std::vector<std::pair<Key, size_t>> order_;   // this step's touches by key
    std::vector<std::pair<Collider*, Collider*>> sides_;   // next_'s colliders, a and b
    std::vector<std::vector<ContactPoint>> spareContacts_;
    std::vector<Pair> exits_;
    std::vector<Key> enters_, stays_;
    // One stack for nested deliveries: each call reads its own slice by index.
    std::vector<Behaviour*> receivers_;
    // Enters and stays never nest (only exits go out from inside a handler), so they
    // share one event whose contact storage is reused.
    Collision collision_;
    std::optional<Key> delivering_;   // the pair whose enter or stay is going out
    std::vector<Pair> deferredExits_;
};
