/*
 * Keeps a target value and an eased pose for each named parameter. The setters move only the
 * target; Update then moves each pose part of the way towards it. A getter of the wrong kind
 * returns 0 or false, while Pose reads both kinds.
 */
#include "platform/core/Animator.h"

#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

void Animator::AddFloat(const std::string& name, float initial) { params_[name] = {false, initial, initial}; }
void Animator::AddBool(const std::string& name, bool initial) {
    float v = initial ? 1.0f : 0.0f;
    params_[name] = {true, v, v};
}

void Animator::SetFloat(const std::string& name, float value) {
    if (auto it = params_.find(name); it != params_.end() && !it->second.isBool) it->second.value = value;
}
float Animator::GetFloat(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && !it->second.isBool ? it->second.value : 0.0f;
}
void Animator::SetBool(const std::string& name, bool value) {
    if (auto it = params_.find(name); it != params_.end() && it->second.isBool) it->second.value = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() && it->second.isBool && it->second.value > 0.5f;
}
float Animator::Pose(const std::string& name) const {
    auto it = params_.find(name);
    return it != params_.end() ? it->second.pose : 0.0f;
}

void Animator::Update() {
    float dt = Time::deltaTime() * speed;
    if (dt <= 0) return;
    playback_ += dt;
    // The clamp stops a long frame from overshooting: at the default rate 0.02 s gives k = 0.24,
    // while 0.1 s gives 1.2, cut to 1, which lands on the value.
    float k = Mathf::Clamp01(easeRate * dt);
    for (auto& [name, p] : params_) p.pose += (p.value - p.pose) * k;
}
