#include "platform/physics/ContactTracker.h"

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Who hears about a collider's contacts: every behaviour, switched off or not, of its own
// object and of the object carrying its body.
std::vector<Behaviour*> Receivers(const Collider* c) {
    std::vector<Behaviour*> out = c->gameObject()->GetComponents<Behaviour>();
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        for (Behaviour* b : rb->gameObject()->GetComponents<Behaviour>()) out.push_back(b);
    return out;
}

std::vector<ContactPoint> Flipped(const std::vector<ContactPoint>& contacts) {
    std::vector<ContactPoint> out = contacts;
    for (ContactPoint& p : out) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
    return out;
}
}  // namespace

ContactTracker::Key ContactTracker::KeyOf(const Collider* a, const Collider* b) {
    uint64_t x = a->instanceId(), y = b->instanceId();
    return x < y ? Key{x, y} : Key{y, x};
}

Vector3 ContactTracker::VelocityOf(const Collider* c) {
    const Rigidbody* rb = c->attachedRigidbody();
    return rb ? rb->motionVelocity() : Vector3::zero();
}

void ContactTracker::Deliver(Phase phase, const Pair& pair, bool toA) {
    Collider* self = toA ? pair.a.get() : pair.b.get();
    Collider* other = toA ? pair.b.get() : pair.a.get();
    if (!self || !other) return;   // destroyed
    const bool trigger = pair.trigger;
    Collision collision;
    if (!trigger) {
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        if (phase != Phase::Exit) collision.contacts = toA ? pair.contacts : Flipped(pair.contacts);
    }
    if (phase != Phase::Exit) delivering_ = KeyOf(self, other);
    // `pair` may go from here on: a handler can erase it.
    for (Behaviour* b : Receivers(self)) {
        if (!b->alive() || !other->alive()) continue;
        switch (phase) {
            case Phase::Enter: trigger ? b->OnTriggerEnter(other) : b->OnCollisionEnter(collision); break;
            case Phase::Stay: trigger ? b->OnTriggerStay(other) : b->OnCollisionStay(collision); break;
            case Phase::Exit: trigger ? b->OnTriggerExit(other) : b->OnCollisionExit(collision); break;
        }
    }
    if (phase == Phase::Exit) return;
    delivering_.reset();
    std::vector<Pair> deferred;
    deferred.swap(deferredExits_);
    for (const Pair& p : deferred) SendExit(p);
}

void ContactTracker::SendExit(const Pair& pair) {
    if (pair.enteredA) Deliver(Phase::Exit, pair, true);
    if (pair.enteredB) Deliver(Phase::Exit, pair, false);
}

void ContactTracker::Update(std::vector<Touch>& touching) {
    std::map<Key, Pair> next;
    for (Touch& t : touching) {
        // The older collider is side a, so events come in the same order every run.
        bool swap = t.b->instanceId() < t.a->instanceId();
        Pair pair;
        pair.a = swap ? t.b : t.a;
        pair.b = swap ? t.a : t.b;
        pair.trigger = t.a->isTrigger() || t.b->isTrigger();
        pair.contacts = swap ? Flipped(t.contacts) : std::move(t.contacts);
        next.emplace(KeyOf(t.a, t.b), std::move(pair));
    }

    std::vector<Key> enters, stays;
    for (auto& [key, now] : next) {
        auto it = pairs_.find(key);
        bool continues = it != pairs_.end() && it->second.trigger == now.trigger && it->second.entered();
        now.enteredA = now.enteredB = continues;
        (continues ? stays : enters).push_back(key);
    }
    std::vector<Pair> exits;
    for (auto& [key, old] : pairs_) {
        auto it = next.find(key);
        bool ends = it == next.end() || it->second.trigger != old.trigger;
        if (ends && (old.enteredA || old.enteredB)) exits.push_back(std::move(old));
    }
    pairs_ = std::move(next);

    // Exits first, so a contact that changed kind ends before its new kind begins. Handlers
    // may end pairs (switching a side off), so each one is looked up again before it is sent.
    for (const Pair& p : exits) SendExit(p);
    for (const Key& key : enters) {
        for (bool toA : {true, false}) {
            auto it = pairs_.find(key);
            if (it == pairs_.end()) break;
            (toA ? it->second.enteredA : it->second.enteredB) = true;
            Deliver(Phase::Enter, it->second, toA);
        }
    }
    for (const Key& key : stays) {
        for (bool toA : {true, false}) {
            auto it = pairs_.find(key);
            if (it == pairs_.end()) break;
            Deliver(Phase::Stay, it->second, toA);
        }
    }
}

void ContactTracker::EndAll(Collider* c) {
    std::vector<Pair> ended;
    for (auto it = pairs_.begin(); it != pairs_.end();) {
        if (it->second.a.get() == c || it->second.b.get() == c) {
            // The pair whose enter or stay is going out ends once that call chain is done.
            (delivering_ == it->first ? deferredExits_ : ended).push_back(std::move(it->second));
            it = pairs_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& p : ended) SendExit(p);
}
