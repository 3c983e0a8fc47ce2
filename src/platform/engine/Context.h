#pragma once
// One context holds every long-lived object of a client run: the managers, the store, the
// platform services. The global names of the client (uiMgr, gameMain, ...) reach the object of the
// current context, so a test builds a fresh context and leaks nothing into the next one.

#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
std::size_t nextServiceSlot();
template <class T>
std::size_t serviceSlot() {
    static const std::size_t slot = nextServiceSlot();
    return slot;
}
}  // namespace detail

class Context {
public:
    Context();
    ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    // The object of type T; default-constructed on first use when none was installed.
    template <class T>
    T& get() {
        const std::size_t slot = detail::serviceSlot<T>();
        if (slot < slots_.size() && slots_[slot].object) return *static_cast<T*>(slots_[slot].object);
        if constexpr (std::is_default_constructible_v<T>) {
            return install<T>(std::make_unique<T>());
        } else {
            missingService(typeid(T).name());
        }
    }

    // Installs an object (a fake, or a subclass) for T; replaces an earlier one. Returns the
    // object as its own type, so a test keeps its fake without a cast.
    template <class T, class U>
    U& install(std::unique_ptr<U> object) {
        static_assert(std::is_base_of_v<T, U> || std::is_same_v<T, U>);
        const std::size_t slot = detail::serviceSlot<T>();
        if (slot >= slots_.size()) slots_.resize(slot + 1);
        U* raw = object.get();
        Slot& s = slots_[slot];
        s.object = static_cast<T*>(raw);
        s.owner = std::shared_ptr<void>(object.release(), [](void* p) { delete static_cast<U*>(p); });
        creationOrder_.push_back(slot);
        return *raw;
    }

    template <class T>
    bool has() const {
        const std::size_t slot = detail::serviceSlot<T>();
        return slot < slots_.size() && slots_[slot].object;
    }

    // The context the global names reach. There is always one: a default context is made on
    // first use when no scope has set one.
    static Context& current();
    static void setCurrent(Context* context);
    static Context* currentOrNull();

private:
    struct Slot {
        void* object = nullptr;
        std::shared_ptr<void> owner;
    };
    [[noreturn]] static void missingService(const char* name);

    std::vector<Slot> slots_;
    std::vector<std::size_t> creationOrder_;
};

// Makes a context current for its lifetime and restores the previous one after.
class ContextScope {
public:
    explicit ContextScope(Context& context) : previous_(Context::currentOrNull()) { Context::setCurrent(&context); }
    ~ContextScope() { Context::setCurrent(previous_); }
    ContextScope(const ContextScope&) = delete;
    ContextScope& operator=(const ContextScope&) = delete;

private:
    Context* previous_;
};

// A global name for the current context's object of type T: `uiMgr->openUI(...)`.
template <class T>
struct Singleton {
    T* operator->() const { return &Context::current().get<T>(); }
    T& operator*() const { return Context::current().get<T>(); }
    T& get() const { return Context::current().get<T>(); }
};

}  // namespace engine
