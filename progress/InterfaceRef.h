#pragma once
// A weak handle to an object known only by one of its interfaces (a screen as an
// IGetCoinsUpdate). When the object behind the interface is an engine object, the handle
// reads null once that object is destroyed, like Ref<T>; a plain object is taken as
// living as long as its holder says.
#include <cstddef>
#include <memory>

#include "platform/core/Object.h"

template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}
    InterfaceRef(T* p) : ptr_(p) {
        if (const auto* object = dynamic_cast<const Object*>(p)) life_ = object->life();
    }

    T* get() const { return ptr_ && (!life_ || life_->alive) ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<LifeToken> life_;
};
