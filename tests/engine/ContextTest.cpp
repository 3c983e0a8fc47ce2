/*
 * Exercises the per-context object store: objects appear on first request, die newest first and
 * stay private to their context. The probe types report their destruction through one global list,
 * and a scope object decides which context the static accessors reach.
 */
#include "platform/engine/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* g_order = nullptr;

struct First {
    ~First() { if (g_order) g_order->push_back("first"); }
    int value = 1;
};
struct Second {
    // Asks for First through the current context, so it can only be built while a ContextScope is
    // alive.
    Second() { engine::Context::current().get<First>().value = 2; }
    ~Second() { if (g_order) g_order->push_back("second"); }
};
struct Base {
    virtual ~Base() = default;
    virtual int kind() const { return 0; }
};
struct Fake : Base {
    int kind() const override { return 7; }
};

TEST(Context, ObjectsAreCreatedOnFirstUseAndDestroyedNewestFirst) {
    std::vector<std::string> order;
    g_order = &order;
    {
        engine::Context ctx;
        engine::ContextScope scope(ctx);
        ctx.get<First>();
        ctx.get<Second>();
        EXPECT_EQ(ctx.get<First>().value, 2);
    }
    // Cleared before order goes out of scope, or later First destructors would push into a dead
    // vector.
    g_order = nullptr;
    EXPECT_EQ(order, (std::vector<std::string>{"second", "first"}));
}

TEST(Context, FreshContextsDoNotShareObjectsAndFakesCanBeInstalled) {
    engine::Context a;
    engine::Context b;
    a.get<First>().value = 5;
    EXPECT_EQ(b.get<First>().value, 1);
    b.install<Base>(std::make_unique<Fake>());
    EXPECT_EQ(b.get<Base>().kind(), 7);
    EXPECT_EQ(a.get<Base>().kind(), 0);
}

TEST(Context, SingletonReachesTheCurrentContext) {
    constexpr engine::Singleton<First> first{};
    engine::Context a;
    engine::Context b;
    {
        engine::ContextScope sa(a);
        first->value = 10;
        {
            engine::ContextScope sb(b);
            EXPECT_EQ(first->value, 1);
        }
        // Leaving the inner scope makes a current again, with its 10 intact.
        EXPECT_EQ(first->value, 10);
    }
}

}  // namespace
