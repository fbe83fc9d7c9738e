#pragma once
// Physics tests drive the engine one fixed step per frame and watch contact events
// through EventLog behaviours.
#include <map>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"

// Records "label.Event:other" for every enter and exit; stays are only counted.
class EventLog : public Behaviour {
public:
    EventLog(CallLog* log, std::string label) : log_(log), label_(std::move(label)) {}
    void OnTriggerEnter(Collider* o) override { Add("TriggerEnter", o); }
    void OnTriggerExit(Collider* o) override { Add("TriggerExit", o); }
    void OnTriggerStay(Collider*) override { ++triggerStays; }
    void OnCollisionEnter(const Collision& c) override {
        Add("CollisionEnter", c.collider);
        lastEnter = c;
    }
    void OnCollisionExit(const Collision& c) override { Add("CollisionExit", c.collider); }
    void OnCollisionStay(const Collision&) override { ++collisionStays; }

    int triggerStays = 0;
    int collisionStays = 0;
    Collision lastEnter;

private:
    void Add(const char* what, Collider* other) { log_->Add(label_ + "." + what + ":" + other->gameObject()->name); }
    CallLog* log_;
    std::string label_;
};

class PhysicsTest : public EngineTest {
protected:
    void TearDown() override;

    // One fixed step per frame.
    void Step(int steps = 1) { stepper.Step(steps); }

    // A box collider on a new object.
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = Vector3::one(),
                            bool trigger = false);
    // A box on a new object with a non-kinematic body moving at `velocity`.
    static Rigidbody* Car(const std::string& name, Vector3 position, Vector3 velocity = Vector3::zero());
    EventLog* Watch(Component* c, const std::string& label) {
        return c->gameObject()->AddComponent<EventLog>(&log, label);
    }

    static constexpr Vector3 kCarSize{2.0f, 1.5f, 4.5f};
    HeadlessDriver stepper{50};
    CallLog log;
};
