/*
 * Keeps one replaceable copy function for the whole process; SetText calls it, or returns false
 * while it is empty.
 */
#include "platform/core/Clipboard.h"

namespace {
std::function<bool(const std::string&)>& Backend() {
    static std::function<bool(const std::string&)> backend;
    return backend;
}
}  // namespace

bool Clipboard::SetText(const std::string& text) { return Backend() && Backend()(text); }

void Clipboard::SetBackend(std::function<bool(const std::string&)> backend) { Backend() = std::move(backend); }
