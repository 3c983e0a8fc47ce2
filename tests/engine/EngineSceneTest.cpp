/*
 * Builds small node trees and checks the rules kept for lookup, active state, sibling order,
 * reparenting, copying, rich text and control notices. No frame is stepped here: every effect is
 * read back straight after the call that causes it. Trees built with GameObject::create belong to
 * the scene of the fixture's context, while a detached template stays outside and only its
 * instantiated copies enter. Listeners record into locals captured by reference, which lets a test
 * compare the whole order of notices at once.
 */
#include "EngineTestSupport.h"

#include "platform/engine/Components.h"
#include "platform/engine/GameObject.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using enginetest::EngineFixture;

class EngineScene : public EngineFixture {};

TEST_F(EngineScene, FindsSlashSeparatedPathsWithSpacesAndReportsMissingSteps) {
    auto root = GameObject::create("root");
    auto a = GameObject::create("node List", root.get());
    auto b = GameObject::create("item 1", a.get());
    auto c = GameObject::create("txt", b.get());
    auto hidden = GameObject::create("hidden child", b.get());
    hidden->setActive(false);
    // Nothing holds the returned pointer; the parent keeps the node. It has no children, so
    // picking it instead of b would make the longer paths below fail.
    GameObject::create("item 1", a.get());  // a later namesake never wins

    struct Case {
        const char* path;
        GameObject* expected;
    };
    // An empty path means the node itself, but an empty step, from a double or a trailing slash,
    // matches no child. Inactive nodes are found like any other.
    const Case cases[] = {
        {"", root.get()},
        {"node List", a.get()},
        {"node List/item 1/txt", c.get()},
        {"node List/item 1/hidden child", hidden.get()},
        {"node List/item 2", nullptr},
        {"node List//txt", nullptr},
        {"node List/item 1/", nullptr},
        {"node list", nullptr},  // exact match only
        {"txt", nullptr},        // only below the node, one step at a time
    };
    for (const auto& tc : cases) EXPECT_EQ(root->find(tc.path), tc.expected) << "path \"" << tc.path << "\"";
    // From the scene, the path starts with the root's own name, which root->find leaves out.
    EXPECT_EQ(ctx_.get<engine::Scene>().find("root/node List/item 1/txt"), c.get());
    EXPECT_EQ(c->pathFrom(), "root/node List/item 1/txt");
    // A given ancestor is left out of the result, so the path is relative to it.
    EXPECT_EQ(c->pathFrom(a.get()), "item 1/txt");
}

TEST_F(EngineScene, ActiveInHierarchyNeedsEveryAncestor) {
    auto root = GameObject::create("root");
    auto mid = GameObject::create("mid", root.get());
    auto leaf = GameObject::create("leaf", mid.get());
    EXPECT_TRUE(leaf->activeInHierarchy());
    // Only mid's own flag changes. The leaf keeps its flag, which is why turning mid back on
    // restores the leaf without touching it.
    mid->setActive(false);
    EXPECT_TRUE(leaf->activeSelf());
    EXPECT_FALSE(leaf->activeInHierarchy());
    mid->setActive(true);
    EXPECT_TRUE(leaf->activeInHierarchy());
}

TEST_F(EngineScene, SiblingOrderAndReparenting) {
    auto root = GameObject::create("root");
    auto a = GameObject::create("a", root.get());
    auto b = GameObject::create("b", root.get());
    auto c = GameObject::create("c", root.get());
    auto names = [&] {
        std::string out;
        for (const auto& ch : root->children()) out += ch->name();
        return out;
    };
    a->setAsLastSibling();
    EXPECT_EQ(names(), "bca");
    a->setAsFirstSibling();
    EXPECT_EQ(names(), "abc");
    // From "abc", c leaves the end and lands between a and b, giving "acb".
    c->setSiblingIndex(1);
    EXPECT_EQ(names(), "acb");
    // With three children the highest index is 2, so 99 puts c last again.
    c->setSiblingIndex(99);  // clamped
    EXPECT_EQ(names(), "abc");
    EXPECT_EQ(b->siblingIndex(), 1);

    // Moving a node under its own descendant is refused and changes nothing.
    auto deep = GameObject::create("deep", b.get());
    // Allowing this would make b its own ancestor and cut the pair off from root.
    b->setParent(deep.get());
    EXPECT_EQ(b->parent(), root.get());
    EXPECT_TRUE(log().contains("cannot move"));

    // Reparenting keeps the local layout and moves ownership.
    b->setPosition({5, 6, 0});
    // b leaves root's list and takes deep along. Its position stays at the same numbers, now
    // relative to a.
    b->setParent(a.get());
    EXPECT_EQ(names(), "ac");
    EXPECT_EQ(a->find("b/deep"), deep.get());
    EXPECT_EQ(b->position(), (engine::Vec3{5, 6, 0}));

    // A null parent makes an in-scene node a scene root.
    b->setParent(nullptr);
    EXPECT_TRUE(b->inScene());
    EXPECT_EQ(ctx_.get<engine::Scene>().find("b/deep"), deep.get());
}

TEST_F(EngineScene, InstantiateMakesAnIndependentCopy) {
    // A detached node is outside the scene, and the child created under it does not bring it in.
    auto tpl = GameObject::createDetached("box");
    tpl->setScale({2, 2, 2});
    tpl->setSize({100, 50});
    auto icon = GameObject::create("imgIcon", tpl.get());
    icon->setActive(false);
    icon->addComponent<engine::Image>().sprite = "icon_1";
    auto& button = icon->addComponent<engine::Button>();
    int clicks = 0;
    // Gives the original button a listener, so that the count of 0 on the copy's button means
    // something.
    button.onClick.addListener([&] { ++clicks; });
    EXPECT_FALSE(tpl->inScene());

    auto parent = GameObject::create("parent");
    auto copy = engine::instantiate(*tpl, parent.get());
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->inScene());
    EXPECT_EQ(copy->parent(), parent.get());
    EXPECT_EQ(copy->scale(), (engine::Vec3{2, 2, 2}));
    EXPECT_EQ(copy->size(), (engine::Vec2{100, 50}));
    GameObject* copyIcon = copy->find("imgIcon");
    ASSERT_NE(copyIcon, nullptr);
    EXPECT_FALSE(copyIcon->activeSelf());
    ASSERT_NE(copyIcon->getComponent<engine::Image>(), nullptr);
    EXPECT_EQ(copyIcon->getComponent<engine::Image>()->sprite, "icon_1");

    // Changing the copy leaves the template alone, and listeners are not copied.
    copyIcon->getComponent<engine::Image>()->sprite = "icon_2";
    // Lookup goes by name, so if the copy shared its nodes with the template, the template's
    // "imgIcon" would no longer be found.
    copyIcon->setName("renamed");
    EXPECT_EQ(icon->getComponent<engine::Image>()->sprite, "icon_1");
    EXPECT_EQ(tpl->find("imgIcon"), icon.get());
    EXPECT_EQ(copyIcon->getComponent<engine::Button>()->onClick.listenerCount(), 0u);

    // Two copies are two trees.
    auto second = engine::instantiate(*tpl, parent.get());
    EXPECT_NE(second.get(), copy.get());
    EXPECT_EQ(parent->childCount(), 2u);
}

TEST_F(EngineScene, ComponentsByTypeAndName) {
    auto node = GameObject::create("n");
    auto& text = node->addComponent<engine::Text>();
    text.text = "<b>Hi</b> <color=#ff0000>there</color> a < b";
    node->addComponent<engine::Button>();
    // The address is compared after a Button was added, so adding a component must not move those
    // already on the node.
    EXPECT_EQ(node->getComponent<engine::Text>(), &text);
    EXPECT_EQ(node->getComponent("Button"), node->getComponent<engine::Button>());
    EXPECT_EQ(node->getComponent("Image"), nullptr);
    // The four known tags go, but the lone "<" in "a < b" opens no tag and stays.
    EXPECT_EQ(text.displayText(), "Hi there a < b");
    // "<quad name=a>" has no closing tag and is dropped by itself; the unknown "<bogus>" is kept
    // as text.
    EXPECT_EQ(engine::stripRichText("<size=20>x</size><quad name=a>y<bogus>"), "xy<bogus>");
}

// The styles the data draws titles and prices with are text styles too: the player reads the text
// inside them, and tags the engine does not know stay as written.
TEST_F(EngineScene, RichTextDropsEveryStyleTagItUnderstands) {
    struct Case {
        const char* text;
        const char* shown;
    };
    // Tag names match in any letter case. The last two rows hold near misses: a longer word that
    // merely begins with a known name, and a known name followed by "#" instead of "=" or ">".
    // Those must come through unchanged.
    const Case cases[] = {
        {"<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>VIP3奖励</outline></gradient>", "VIP3奖励"},
        {"<underline=#ffde00>充值</underline>", "充值"},
        {"<GRADIENT=#fff,#000>x</Gradient>", "x"},
        {"<outline=3,2,#44150f><color=#68c4ef>探花</color></outline>", "探花"},
        {"<gradients=#fff>a</gradients><outlined>b", "<gradients=#fff>a</gradients><outlined>b"},
        {"<underlinex>c</underlinex> <gradient#fff>d", "<underlinex>c</underlinex> <gradient#fff>d"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::stripRichText(c.text), c.shown) << c.text;
    auto node = GameObject::create("title");
    auto& label = node->addComponent<engine::RichText>();
    // The component strips nested styles through displayText, just as the free function does
    // above.
    label.text = "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>尚书</outline></gradient>";
    EXPECT_EQ(label.displayText(), "尚书");
}

TEST_F(EngineScene, ControlsNotifyOnChangeAndRespectInputBlocking) {
    // The control sits below a root so that blocking can also be tested from an ancestor.
    auto root = GameObject::create("root");
    auto node = GameObject::create("ctl", root.get());
    auto& toggle = node->addComponent<engine::Toggle>();
    auto& slider = node->addComponent<engine::Slider>();
    auto& input = node->addComponent<engine::InputField>();
    auto& button = node->addComponent<engine::Button>();
    std::vector<std::string> seen;
    toggle.onValueChanged.addListener([&](bool on) { seen.push_back(on ? "on" : "off"); });
    slider.onValueChanged.addListener(
        [&](float v) { seen.push_back("v" + std::to_string(static_cast<int>(v))); });
    input.onValueChanged.addListener([&](const std::string& t) { seen.push_back("t:" + t); });
    button.onClick.addListener([&] { seen.push_back("click"); });

    // Range and rounding are set before the first value, so each setValue below goes through both.
    slider.setRange(0, 10);
    slider.wholeNumbers = true;
    slider.setValue(3.6f);   // rounds to 4
    slider.setValue(4.2f);   // still 4: no notice
    slider.setValue(50.0f);  // clamps to 10
    toggle.setIsOn(false);   // unchanged: no notice
    EXPECT_TRUE(toggle.click());
    input.characterLimit = 3;
    // The limit counts characters, not bytes: in UTF-8 the kept text "名字a" takes 7 bytes.
    input.setText("名字abc");  // cut to three characters
    EXPECT_EQ(input.text(), "名字a");
    EXPECT_TRUE(button.click());

    // The group sits on the parent yet blocks the button below it. Each block is lifted before the
    // next is set, so every refused click has exactly one cause.
    auto& group = root->addComponent<engine::CanvasGroup>();
    group.interactable = false;
    EXPECT_FALSE(button.click());
    group.interactable = true;
    button.interactable = false;
    EXPECT_FALSE(button.click());
    button.interactable = true;
    root->setActive(false);
    EXPECT_FALSE(toggle.click());

    // Three slider calls leave two notices, and the refused clicks leave none.
    EXPECT_EQ(seen, (std::vector<std::string>{"v4", "v10", "on", "t:名字a", "click"}));
}

TEST_F(EngineScene, SignalListenerRemovedDuringInvokeIsNotCalled) {
    engine::Signal<> signal;
    std::vector<int> calls;
    // Captured by reference and filled in after the first listener is added; that listener reads
    // it only during invoke.
    int second = 0;
    signal.addListener([&] {
        calls.push_back(1);
        signal.removeListener(second);
        signal.addListener([&] { calls.push_back(3); });
    });
    second = signal.addListener([&] { calls.push_back(2); });
    signal.invoke();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    calls.clear();
    // The first listener adds yet another one here, which waits in turn, so 3 appears once and not
    // twice.
    signal.invoke();  // the one added during the first call now runs
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

}  // namespace
