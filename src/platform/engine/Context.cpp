/*
 * Hands out service slot numbers, tracks the current context with a lazily built default behind
 * it, and tears down a context's objects.
 */
#include "platform/engine/Context.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {

namespace detail {
std::size_t nextServiceSlot() {
    // One counter serves all contexts, so a type has the same slot index in each of them.
    static std::atomic<std::size_t> counter{0};
    return counter++;
}
}  // namespace detail

namespace {
Context* g_current = nullptr;

Context& defaultContext() {
    static Context context;
    return context;
}
}  // namespace

Context::Context() = default;

Context::~Context() {
    // Later objects may use earlier ones while they go, so destroy newest first.
    for (auto it = creationOrder_.rbegin(); it != creationOrder_.rend(); ++it) {
        Slot& s = slots_[*it];
        // Cleared first, so has() already answers false while the object's destructor runs.
        s.object = nullptr;
        s.owner.reset();
    }
}

Context& Context::current() { return g_current ? *g_current : defaultContext(); }
Context* Context::currentOrNull() { return g_current; }
void Context::setCurrent(Context* context) { g_current = context; }

void Context::missingService(const char* name) {
    std::fprintf(stderr, "fatal: no service of type %s was installed in the context\n", name);
    std::abort();
}

}  // namespace engine
