// The toast, the three dialogs and the input line on their shipped prefabs: toasts overlap and
// each lives 2.01 s; every dialog is gone before its callback runs; callbacks get their context
// objects; the reconnect prompt opens as the confirm/cancel dialog and keeps both callbacks.

#include "popup/PopupTestSupport.h"

#include "client/common/gameTools.h"
#include "client/framework/reconnect.h"
#include "client/ui/popup/UIPopupInput.h"
#include "client/ui/popup/uiPopupSingleConfirm.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/popup/uiPopupWarning.h"

#include <any>
#include <string>

namespace {

using game::uiPopupSingleConfirm;
using game::uiPopupTwoButtons;

class ConfirmPopupsTest : public test::PopupTest {};

TEST_F(ConfirmPopupsTest, AlertsOverlapAndEachClosesTwoPointZeroOneSecondsAfterItsStart) {
    game::alert("first");
    // The two toasts start half a second apart, which lets the checks below tell their ends apart.
    run(0.5);
    game::alert("second");  // through the hook slot, as the frame loop calls it
    frame();
    auto toasts = windowsOf("uiPopupWarning");
    ASSERT_EQ(toasts.size(), 2u) << "not queued: both on screen";
    // windowsOf lists the windows in the order they were opened, and the rest of the test relies
    // on that.
    EXPECT_EQ(text(*toasts[0], "txtTiShi"), "first");
    EXPECT_EQ(text(*toasts[1], "txtTiShi"), "second");
    EXPECT_EQ(toasts[0]->root()->parent(), game::uiMgr->layerNode(game::UILayerType::Dialog));

    // The clock of the first toast stands at about 0.5 + 0.02 + 1.48 = 2.0 s, just under its 2.01
    // s.
    run(1.5 - 0.02);  // the first has lived ~1.98 s + a frame
    EXPECT_EQ(windowsOf("uiPopupWarning").size(), 2u);
    EXPECT_NEAR(toasts[0]->root()->position().y, 50.0f, 0.01f) << "risen to (0, 50)";
    // Takes the first toast to about 2.06 s and the second to about 1.56 s, so exactly one may be
    // gone.
    run(0.06);
    ASSERT_EQ(windowsOf("uiPopupWarning").size(), 1u) << "the first closed at 2.01 s";
    EXPECT_EQ(windowsOf("uiPopupWarning")[0], toasts[1]);
    // The second toast reaches about 2.06 s as well. It gets its full life, not the rest of the
    // first one's.
    run(0.5);
    EXPECT_TRUE(windowsOf("uiPopupWarning").empty());
}

TEST_F(ConfirmPopupsTest, SingleConfirmClosesBeforeCallingBackAndWithoutCallbackOnlyCloses) {
    int calls = 0;
    // 99 is a count the test cannot reach, so the 0 expected below can come from the callback
    // alone.
    std::size_t openWhenCalled = 99;
    // The callback holds references to locals, which is fine because the tap that runs it comes
    // inside this test body.
    game::gameTools::showSingleConfirm("lost", [&] {
        ++calls;
        openWhenCalled = windowsOf("uiPopupSingleConfirm").size();
    });
    uiPopupSingleConfirm::show("plain");  // a second prompt together keeps the first's callback
    frame();
    auto boxes = windowsOf("uiPopupSingleConfirm");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(text(*boxes[0], "nodeWindow/txtTiShi"), "lost");
    EXPECT_EQ(boxes[0]->root()->parent(), game::uiMgr->layerNode(game::UILayerType::Dialog));

    // The box without a callback is pressed first. Its close must neither run nor lose the
    // callback of the other box.
    tap(*boxes[1], "nodeWindow/btnOk/imgOk");
    EXPECT_EQ(windowsOf("uiPopupSingleConfirm").size(), 1u);
    EXPECT_EQ(calls, 0);
    tap(*boxes[0], "nodeWindow/btnOk/imgOk");
    EXPECT_EQ(calls, 1);
    // With the second box already closed, a count of 0 means the pressed box had left the list
    // before the call.
    EXPECT_EQ(openWhenCalled, 0u) << "the box is gone when its callback runs";
}

TEST_F(ConfirmPopupsTest, TwoButtonsPassesContextObjectsAndAMissingCallbackOnlyCloses) {
    // Stands in for the object that opens the dialog. Its address travels through the dialog as
    // the context and comes back to the callback.
    struct Caller {
        int confirms = 0;
        bool argsEmpty = false;
    } caller;
    game::PopupConfirmCallback confirm = [](const std::any& ctx, const std::any& args) {
        // The cast must name the stored type exactly: show was given &caller, so the std::any
        // holds a Caller*. Another type would throw std::bad_any_cast.
        auto* self = std::any_cast<Caller*>(ctx);
        ++self->confirms;
        // No confirm arguments are passed to show, so the callback must see an empty std::any and
        // not a stale one.
        self->argsEmpty = !args.has_value();
    };
    uiPopupTwoButtons::show("sure?", confirm, &caller);
    auto dialog = top<uiPopupTwoButtons>("uiPopupTwoButtons");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(static_cast<bool>(dialog->confirmCallback)) << "bound inside show, before start";
    EXPECT_EQ(text(*dialog, "imgBg/txtTiShi"), "sure?");
    // Neither a cancel callback nor its context was given, so this press has nothing to call.
    tap(*dialog, "imgBg/nodeButton/btnCancel");
    EXPECT_TRUE(windowsOf("uiPopupTwoButtons").empty());
    EXPECT_EQ(caller.confirms, 0) << "cancel without a callback only closes";

    uiPopupTwoButtons::show("sure?", confirm, &caller);
    // The first dialog is closed for good, so the pointer has to be taken anew for the second one.
    dialog = top<uiPopupTwoButtons>("uiPopupTwoButtons");
    tap(*dialog, "imgBg/nodeButton/btnOk");
    // The shared pointer keeps the C++ object alive after the close; a null root tells that its
    // scene object is gone.
    EXPECT_EQ(dialog->root(), nullptr) << "gone: no second button to press";
    EXPECT_EQ(caller.confirms, 1);
    EXPECT_TRUE(caller.argsEmpty);
    EXPECT_TRUE(windowsOf("uiPopupTwoButtons").empty());
}

TEST_F(ConfirmPopupsTest, ReconnectPromptIsTheTwoButtonDialogAndItsButtonsReachTheFlow) {
    // The hooks come first, as they connect the reconnect flow to the dialog that it asks for.
    game::installReconnectHooks();
    game::reconnectFlow::openReconectWindow("connection lost");
    auto prompt = top<uiPopupTwoButtons>(std::string(game::kReconnectPromptKey));
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(text(*prompt, "imgBg/txtTiShi"), "connection lost");
    tap(*prompt, "imgBg/nodeButton/btnOk");
    // The fake network just counts the request, so one press must give exactly one reconnect.
    EXPECT_EQ(net_.reconnectCount, 1) << "confirm asks the host to reconnect";
    EXPECT_TRUE(windowsOf("uiPopupTwoButtons").empty());
}

TEST_F(ConfirmPopupsTest, UseDialogDrawsTheItemBoxAndCallsBackWithoutArguments) {
    int confirms = 0, cancels = 0;
    // Both callbacks are plain functions without context or arguments, unlike those of the
    // two-button dialog. Separate counters show that a press reaches its own callback and not the
    // other.
    game::uiPopupUse::show(
        5711, 3, "use one?", [&] { ++confirms; }, [&] { ++cancels; });
    auto dialog = top<game::uiPopupUse>("uiPopupUse");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(*dialog, "nodeWindow/txtTiShi"), "use one?");
    engine::GameObject* box = dialog->getObj("nodeWindow/nodeWuPin/itemBox");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->childCount(), 1u) << "one item box";
    tap(*dialog, "nodeWindow/btnCancel");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(confirms, 0);
}

// The unit 万 is 10,000, so 25000 is written as 2.5万 while 9999 stays below it and is written in
// full. A count of 0 keeps the number node but leaves its text empty.
TEST_F(ConfirmPopupsTest, UseDialogWritesTheCountInTheItemCountFormatAndNoneForZero) {
    struct Case {
        std::int64_t id;
        std::int64_t count;
        const char* number;
    };
    // Gold (item 3) with the player's gold, as the spending prompts give it.
    const Case cases[] = {{5711, 3, "3"}, {3, 25000, "2.5万"}, {3, 9999, "9999"}, {5711, 0, ""}};
    for (const Case& c : cases) {
        // Both callbacks are empty, so the confirm press at the end of each round also shows that
        // the dialog closes without one.
        game::uiPopupUse::show(c.id, c.count, "spend?", {}, {});
        auto dialog = top<game::uiPopupUse>("uiPopupUse");
        ASSERT_NE(dialog, nullptr) << c.count;
        engine::GameObject* box = dialog->getObj("nodeWindow/nodeWuPin/itemBox");
        ASSERT_NE(box, nullptr);
        // The child is fetched just when there is exactly one; otherwise the pointer stays null
        // and the assertion stops the test before it is used.
        engine::GameObject* number = box->childCount() == 1 ? box->child(0)->find("txtNum") : nullptr;
        ASSERT_NE(number, nullptr) << c.count;
        EXPECT_EQ(number->getComponent<engine::Text>()->text, c.number) << c.count;
        // Closes the dialog, so that top finds the dialog of the next case and not this one.
        tap(*dialog, "nodeWindow/btnOk");
        EXPECT_TRUE(windowsOf("uiPopupUse").empty());
    }
}

// The arguments behind the open flag are the options, the text callback and noClose, in that
// order.
TEST_F(ConfirmPopupsTest, InputWithNoCloseStaysOpenOnConfirmAndCloseNeverCallsBack) {
    std::vector<std::string> typed;
    game::PopupInputCallback onText = [&](const std::string& t, game::UIPopupInput&) { typed.push_back(t); };
    game::PopupInputOptions options;
    options.title = "declaration";
    game::uiMgr->openUIWith("UIPopupInput", true, options, onText, true);
    frame();
    auto input = top<game::UIPopupInput>("UIPopupInput");
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(text(*input, "nodeJieMian/txtTitleLogin"), "declaration");
    // The options set just the title, so the placeholder must keep the text it was built with.
    EXPECT_EQ(text(*input, "nodeJieMian/inputDuiHuanMa/Placeholder"), "请输入内容")
        << "not given: the prefab's";
    ASSERT_EQ(host::input(*input->root(), "nodeJieMian/inputDuiHuanMa", "hello"), host::InputResult::Done);
    tap(*input, "nodeJieMian/btnDuiHuanMa");
    EXPECT_EQ(typed, std::vector<std::string>{"hello"});
    EXPECT_TRUE(input->isOpen()) << "noClose: the caller decides";
    // The close button ends the window without handing over the text, so the list still holds the
    // one entry from the confirm.
    tap(*input, "nodeJieMian/imgClose");
    EXPECT_FALSE(input->isOpen());
    EXPECT_EQ(typed.size(), 1u);

    // Without noClose the confirm closes after calling back, also when the callback closed it.
    game::PopupInputCallback closing = [&](const std::string& t, game::UIPopupInput& popup) {
        typed.push_back(t);
        popup.closeSelf();
    };
    // An empty std::any takes the place of the options, which keeps the callback and noClose in
    // their positions.
    game::uiMgr->openUIWith("UIPopupInput", true, std::any{}, closing, false);
    frame();
    input = top<game::UIPopupInput>("UIPopupInput");
    ASSERT_NE(input, nullptr);
    // The callback closes the window first, and the close that follows a confirm then meets a
    // window that is already gone. The text must still be handed over once, which makes two
    // entries in all.
    tap(*input, "nodeJieMian/btnDuiHuanMa");
    EXPECT_FALSE(input->isOpen());
    EXPECT_EQ(typed.size(), 2u);
}

}  // namespace
