#pragma once
// How Rigidbody::AddForce reads its vector.
enum class ForceMode {
    Force,            // newtons, over one fixed step: dv = F / mass * dt
    Acceleration,     // m/s², over one fixed step, mass ignored: dv = a * dt
    Impulse,          // N·s, at once: dv = J / mass
    VelocityChange,   // m/s, at once, mass ignored: dv = v
};
