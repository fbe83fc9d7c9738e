#pragma once
// The app SDK's check that the analytics and remote-configuration services can run.
#include <functional>
#include <string>

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};

const char* Name(DependencyStatus status);

class DependencyCheck {
public:
    // Checks and fixes what the services need; answers on the services' thread.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer);

    // The answer the check gives: the settings' "DependencyStatus" (an unknown name counts as
    // UnavailableOther), until set here.
    static DependencyStatus Answer();
    static void Answer(DependencyStatus status);
    // The status of that name; UnavailableOther for any other text.
    static DependencyStatus Parse(const std::string& name);
};
