/*
 * Keeps a table of registered host classes and a log of the calls made to them. AndroidJavaClass
 * and AndroidJavaObject hold only a class name: each access is recorded, looks the class up again
 * through Resolve, then finds the member in that class's maps. Objects of one class therefore
 * share all state, and registering a class again affects objects that already exist.
 */
#include "platform/android/AndroidJava.h"

#include "platform/core/Debug.h"

namespace {
struct HostState {
    std::map<std::string, HostClass> classes;
    std::vector<std::string> calls;
};
HostState& H() {
    static HostState s;
    return s;
}
}  // namespace

void AndroidHost::Register(const std::string& className, HostClass cls) { H().classes[className] = std::move(cls); }

HostClass* AndroidHost::Find(const std::string& className) {
    auto it = H().classes.find(className);
    // Map entries do not move when other classes are added, so the pointer stays good; registering
    // the same name again replaces the contents behind it.
    return it == H().classes.end() ? nullptr : &it->second;
}

const std::vector<std::string>& AndroidHost::calls() { return H().calls; }
void AndroidHost::ClearCalls() { H().calls.clear(); }
void AndroidHost::Record(const std::string& call) { H().calls.push_back(call); }

AndroidJavaClass::AndroidJavaClass(std::string className) : name_(std::move(className)) {}

HostClass* AndroidJavaClass::Resolve(const std::string& member) const {
    HostClass* cls = AndroidHost::Find(name_);
    if (!cls) Debug::LogError("AndroidJava: class not found: " + name_ + " (" + member + ")");
    return cls;
}

HostValue AndroidJavaClass::GetStaticValue(const std::string& field) const {
    // Recorded before the lookup, so an access that fails is in the log as well.
    AndroidHost::Record(name_ + "." + field);
    HostClass* cls = Resolve(field);
    if (!cls) return {};
    auto it = cls->statics.find(field);
    if (it == cls->statics.end()) {
        Debug::LogError("AndroidJava: no static field " + field + " in " + name_);
        return {};
    }
    return it->second;
}

void AndroidJavaClass::SetStatic(const std::string& field, HostValue value) const {
    AndroidHost::Record(name_ + "." + field + "=");
    // Writing creates a field that is not there yet, whereas reading one logs an error.
    if (HostClass* cls = Resolve(field)) cls->statics[field] = std::move(value);
}

HostValue AndroidJavaClass::CallStatic(const std::string& method, std::vector<HostValue> args) const {
    AndroidHost::Record(name_ + "." + method + "()");
    HostClass* cls = Resolve(method);
    if (!cls) return {};
    auto it = cls->staticMethods.find(method);
    if (it == cls->staticMethods.end()) {
        Debug::LogError("AndroidJava: no static method " + method + " in " + name_);
        return {};
    }
    return it->second(args);
}

AndroidJavaObject::AndroidJavaObject(std::string className) : AndroidJavaClass(std::move(className)) {
    AndroidHost::Record(name_ + ".<init>");
    // A class without onConstruct is fine; an unregistered class logs an error, but the object is
    // still made.
    if (HostClass* cls = Resolve("<init>"); cls && cls->onConstruct) cls->onConstruct();
}

HostValue AndroidJavaObject::Call(const std::string& method, std::vector<HostValue> args) const {
    // The '#' sets instance calls apart from static ones, which are logged with a dot.
    AndroidHost::Record(name_ + "#" + method + "()");
    HostClass* cls = Resolve(method);
    if (!cls) return {};
    auto it = cls->methods.find(method);
    if (it == cls->methods.end()) {
        Debug::LogError("AndroidJava: no method " + method + " in " + name_);
        return {};
    }
    return it->second(args);
}
