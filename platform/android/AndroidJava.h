#pragma once
// The desktop stand-in for the engine's bridge to the Android runtime: objects of named
// host classes, their static members and instance calls. Each host class is a
// registered `HostClass`; unknown classes and members log an error and give defaults,
// as a missing Java class would raise on a phone.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

using HostValue = std::variant<std::monostate, bool, int, std::string>;

// One host class: its static fields and static and instance methods.
struct HostClass {
    std::map<std::string, HostValue> statics;
    std::map<std::string, std::function<HostValue(const std::vector<HostValue>&)>> staticMethods;
    std::map<std::string, std::function<HostValue(const std::vector<HostValue>&)>> methods;
    std::function<void()> onConstruct;
};

class AndroidHost {
public:
    static void Register(const std::string& className, HostClass cls);
    static HostClass* Find(const std::string& className);
    // Every call that reached the host, as "Class.member", for tests and the debug log.
    static const std::vector<std::string>& calls();
    static void ClearCalls();
    static void Record(const std::string& call);
};

class AndroidJavaClass {
public:
    explicit AndroidJavaClass(std::string className);
    template <class T>
    T GetStatic(const std::string& field) const {
        HostValue v = GetStaticValue(field);
        if (auto* t = std::get_if<T>(&v)) return *t;
        return T{};
    }
    void SetStatic(const std::string& field, HostValue value) const;
    HostValue CallStatic(const std::string& method, std::vector<HostValue> args = {}) const;
    const std::string& className() const { return name_; }

protected:
    HostValue GetStaticValue(const std::string& field) const;
    HostClass* Resolve(const std::string& member) const;
    std::string name_;
};

class AndroidJavaObject : public AndroidJavaClass {
public:
    explicit AndroidJavaObject(std::string className);
    HostValue Call(const std::string& method, std::vector<HostValue> args = {}) const;
};
