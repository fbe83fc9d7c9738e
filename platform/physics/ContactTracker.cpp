#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

namespace {
// Behaviours of one object in component order, as GetComponents<Behaviour> lists them
// (a destroyed component is no longer alive), without building a vector per call.
void AppendBehaviours(const GameObject* go, std::vector<Behaviour*>& out) {
    for (const auto& c : go->components())
        if (c->alive())
            if (Behaviour* b = ComponentCast<Behaviour>(c.get())) out.push_back(b);
}

void Flip(std::vector<ContactPoint>& contacts) {
    for (ContactPoint& p : contacts) {
        p.normal = -p.normal;
        std::swap(p.thisCollider, p.otherCollider);
    }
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

ContactTracker::Pair* ContactTracker::Find(const Key& key) {
    auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                               [](const Pair& p, const Key& k) { return p.key < k; });
    return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

// Who hears about a collider's contacts: every behaviour, switched off or not, of its own
// object and of the object carrying its body.
void ContactTracker::CollectReceivers(const Collider* c) {
    AppendBehaviours(c->gameObject(), receivers_);
    if (Rigidbody* rb = c->attachedRigidbody(); rb && rb->gameObject() != c->gameObject())
        AppendBehaviours(rb->gameObject(), receivers_);
}

void ContactTracker::Deliver(Phase phase, const Pair& pair, bool toA) {
    Collider* self = toA ? pair.a.get() : pair.b.get();
    Collider* other = toA ? pair.b.get() : pair.a.get();
    if (!self || !other) return;   // destroyed
    const bool trigger = pair.trigger;
    Collision exitCollision;
    Collision& collision = phase == Phase::Exit ? exitCollision : collision_;
    if (!trigger) {
        collision.collider = other;
        collision.gameObject = other->gameObject();
        collision.transform = other->transform();
        collision.rigidbody = other->attachedRigidbody();
        collision.relativeVelocity = VelocityOf(other) - VelocityOf(self);
        if (phase != Phase::Exit) {
            collision.contacts.assign(pair.contacts.begin(), pair.contacts.end());
            if (!toA) Flip(collision.contacts);
        }
    }
    if (phase != Phase::Exit) delivering_ = KeyOf(self, other);
    // `pair` may go from here on: a handler can erase it.
    const size_t first = receivers_.size();
    CollectReceivers(self);
    const size_t last = receivers_.size();
    for (size_t i = first; i < last; ++i) {
        Behaviour* b = receivers_[i];   // by index: nested deliveries grow the stack
        if (!b->alive() || !other->alive()) continue;
        switch (phase) {
            case Phase::Enter: trigger ? b->OnTriggerEnter(other) : b->OnCollisionEnter(collision); break;
            case Phase::Stay: trigger ? b->OnTriggerStay(other) : b->OnCollisionStay(collision); break;
            case Phase::Exit: trigger ? b->OnTriggerExit(other) : b->OnCollisionExit(collision); break;
        }
    }
    receivers_.resize(first);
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
    // Last step's leftovers give their contact storage to this step's pairs.
    for (Pair& p : next_)
        if (p.contacts.capacity()) spareContacts_.push_back(std::move(p.contacts));
    next_.clear();

    // By key, and for a pair reported twice the first report counts.
    order_.clear();
    sides_.clear();
    for (size_t i = 0; i < touching.size(); ++i) order_.emplace_back(KeyOf(touching[i].a, touching[i].b), i);
    std::sort(order_.begin(), order_.end());
    for (size_t n = 0; n < order_.size(); ++n) {
        const auto& [key, i] = order_[n];
        if (n > 0 && order_[n - 1].first == key) continue;
        Touch& t = touching[i];
        // The older collider is side a, so events come in the same order every run.
        bool swap = t.b->instanceId() < t.a->instanceId();
        Pair& pair = next_.emplace_back();
        pair.key = key;
        sides_.emplace_back(swap ? t.b : t.a, swap ? t.a : t.b);
        pair.trigger = t.a->isTrigger() || t.b->isTrigger();
        if (!spareContacts_.empty()) {
            pair.contacts = std::move(spareContacts_.back());
            spareContacts_.pop_back();
        }
        pair.contacts.assign(t.contacts.begin(), t.contacts.end());
        if (swap) Flip(pair.contacts);
    }

    // One walk over both sorted lists: a new pair continues an old one of the same kind
    // that both sides have entered; an old pair that is gone or changed kind ends.
    enters_.clear();
    stays_.clear();
    exits_.clear();
    // A pair that goes on takes over the old one's references to its colliders (the same
    // two, as the ids match) instead of making new ones.
    size_t o = 0;
    for (size_t n = 0; n < next_.size(); ++n) {
        Pair& now = next_[n];
        for (; o < pairs_.size() && pairs_[o].key < now.key; ++o)
            if (pairs_[o].enteredA || pairs_[o].enteredB) exits_.push_back(std::move(pairs_[o]));
        Pair* old = o < pairs_.size() && pairs_[o].key == now.key ? &pairs_[o] : nullptr;
        bool continues = old && old->trigger == now.trigger && old->entered();
        now.enteredA = now.enteredB = continues;
        (continues ? stays_ : enters_).push_back(now.key);
        const bool oldEnds = old && old->trigger != now.trigger && (old->enteredA || old->enteredB);
        if (old && !oldEnds && old->a.get() == sides_[n].first && old->b.get() == sides_[n].second) {
            now.a = std::move(old->a);
            now.b = std::move(old->b);
        } else {
            now.a = sides_[n].first;
            now.b = sides_[n].second;
        }
        if (oldEnds) exits_.push_back(std::move(*old));
        if (old) ++o;
    }
    for (; o < pairs_.size(); ++o)
        if (pairs_[o].enteredA || pairs_[o].enteredB) exits_.push_back(std::move(pairs_[o]));
    pairs_.swap(next_);

    // Exits first, so a contact that changed kind ends before its new kind begins. Handlers
    // may end pairs (switching a side off), so each one is looked up again before it is sent.
    for (const Pair& p : exits_) SendExit(p);
    exits_.clear();
    for (const Key& key : enters_) {
        for (bool toA : {true, false}) {
            Pair* p = Find(key);
            if (!p) break;
            (toA ? p->enteredA : p->enteredB) = true;
            Deliver(Phase::Enter, *p, toA);
        }
    }
    for (const Key& key : stays_) {
        for (bool toA : {true, false}) {
            Pair* p = Find(key);
            if (!p) break;
            Deliver(Phase::Stay, *p, toA);
        }
    }
}

void ContactTracker::EndAll(Collider* c) {
    std::vector<Pair> ended;
    auto kept = pairs_.begin();
    for (auto it = pairs_.begin(); it != pairs_.end(); ++it) {
        if (it->a.get() == c || it->b.get() == c) {
            // The pair whose enter or stay is going out ends once that call chain is done.
            (delivering_ == it->key ? deferredExits_ : ended).push_back(std::move(*it));
        } else {
            if (kept != it) *kept = std::move(*it);
            ++kept;
        }
    }
    pairs_.erase(kept, pairs_.end());
    for (const Pair& p : ended) SendExit(p);
}
