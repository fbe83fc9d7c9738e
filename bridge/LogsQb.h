#pragma once
// An on-screen log: lines added from anywhere, drawn over the whole screen by a LogsQb
// component in the scene.
#include <string>

#include "platform/core/Behaviour.h"

class LogsQb : public Behaviour {
public:
    // Every line logged so far, each ended by "\r\n".
    static inline std::string logText;

    static void Log(const std::string& str) { logText += str + "\r\n"; }

    void OnGUI() override;
};
