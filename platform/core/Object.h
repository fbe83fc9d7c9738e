#pragma once
// Base of everything the engine owns, and the weak handle that reads null once the
// object is destroyed.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // False from the moment the engine has destroyed the object.
    bool alive() const { return life_->alive; }
    const std::shared_ptr<LifeToken>& life() const { return life_; }
    // Creation order: every object gets the next number.
    uint64_t instanceId() const { return id_; }

private:
    std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();
    uint64_t id_ = NextId();
    static uint64_t NextId();
};

// Weak handle to an engine object. Keep objects across frames only through it.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->life() : nullptr) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->life() : nullptr) {}

    T* get() const { return life_ && life_->alive ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { ptr_ = nullptr; life_.reset(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};

template <class A, class B>
bool operator==(const Ref<A>& a, const Ref<B>& b) { return a.get() == b.get(); }
// B* rather than const B*: a plain pointer then matches exactly, so the comparison is not
// ambiguous with the built-in one reached through the conversion to T*.
template <class A, class B>
bool operator==(const Ref<A>& a, B* b) { return a.get() == b; }
template <class A>
bool operator==(const Ref<A>& a, std::nullptr_t) { return a.get() == nullptr; }
