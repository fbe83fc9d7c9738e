/*
 * Answers the dependency check from a stored status instead of probing anything: the settings
 * supply it on first use and Answer can replace it. The status lives in one atomic, so threads can
 * read and set it without a lock.
 */
#include "platform/services/DependencyCheck.h"

#include <atomic>

#include "platform/services/ServiceSettings.h"
#include "platform/services/ServiceThread.h"

namespace {
std::atomic<int>& Configured() {
    static std::atomic<int> status{static_cast<int>(DependencyCheck::Parse(ServiceSettings::Get().dependencyStatus))};
    return status;
}
}  // namespace

const char* Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

DependencyStatus DependencyCheck::Parse(const std::string& name) {
    // Searches by Name over the values 0 to 7, so the enum must stay contiguous with
    // UnavailableOther last.
    for (int i = 0; i <= static_cast<int>(DependencyStatus::UnavailableOther); ++i)
        if (Name(static_cast<DependencyStatus>(i)) == name) return static_cast<DependencyStatus>(i);
    return DependencyStatus::UnavailableOther;
}

DependencyStatus DependencyCheck::Answer() { return static_cast<DependencyStatus>(Configured().load()); }
void DependencyCheck::Answer(DependencyStatus status) { Configured().store(static_cast<int>(status)); }

void DependencyCheck::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> answer) {
    // The status is read at the call, so an Answer set before the posted task runs does not change
    // this reply.
    DependencyStatus status = Answer();
    ServiceThread::Post([answer = std::move(answer), status] {
        if (answer) answer(status);
    });
}
