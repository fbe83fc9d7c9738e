#pragma once
// Named float and bool parameters that the render side reads to pose a figure
// (cockpit hands, a rider). Poses ease towards the parameters on game time, so they
// freeze while the time scale is 0. Unknown parameter names are ignored.
#include <map>
#include <string>

#include "platform/core/Behaviour.h"

class Animator : public Behaviour {
public:
    void AddFloat(const std::string& name, float initial = 0.0f);
    void AddBool(const std::string& name, bool initial = false);
    bool HasParameter(const std::string& name) const { return params_.count(name) > 0; }

    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;

    // The eased value the pose uses (a bool eases between 0 and 1).
    float Pose(const std::string& name) const;
    // Seconds of game time the animator has played (times speed).
    double playbackTime() const { return playback_; }

    float speed = 1.0f;
    float easeRate = 12.0f;   // per second

    void Update() override;

private:
    struct Param {
        bool isBool = false;
        float value = 0;
        float pose = 0;
    };
    std::map<std::string, Param> params_;
    double playback_ = 0;
};
