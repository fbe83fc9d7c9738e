#include "sdk/consent/ConsentQuestion.h"

#include <vector>

namespace {
// The dialogs shown and not yet known to be answered.
std::vector<std::function<bool()>>& Asking() {
    static std::vector<std::function<bool()>> asking;
    return asking;
}
}  // namespace

bool ConsentQuestion::IsOpen() {
    auto& asking = Asking();
    std::erase_if(asking, [](const std::function<bool()>& stillOpen) { return !stillOpen(); });
    return !asking.empty();
}

void ConsentQuestion::Asked(std::function<bool()> stillOpen) {
    if (stillOpen) Asking().push_back(std::move(stillOpen));
}
