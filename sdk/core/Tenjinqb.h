#pragma once
// The attribution hook: told when the SDK starts and when the app pauses or resumes. This
// game has no attribution service, so both do nothing.
class Tenjinqb {
public:
    static void Start() {}
    static void ApplicationPause(bool /*pauseStatus*/) {}
};
