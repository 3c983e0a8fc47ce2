// The entry prompt (default text and action, the guide mark seen by canGuideEntry only while it is
// the top window, with a window above it and a toast) and the rules popup.

#include "popup/PopupTestSupport.h"

#include "client/ui/popup/UIMenkeTips.h"
#include "client/ui/popup/UIPopupEntry.h"
#include "client/ui/popup/uiPopupWarning.h"

#include <functional>

namespace {

using game::UIPopupEntry;

// Stands for the estate window, which lives with its feature.
class EstateProbe : public game::UIBase {};

class EntryPopupsTest : public test::PopupTest {
protected:
    EntryPopupsTest() {
        game::UIConfigDef def;
        def.resName = "uiPopupEntry";
        game::UIConfig->add("UIJingYing", def, [] { return std::make_shared<EstateProbe>(); });
    }
    std::shared_ptr<UIPopupEntry> open(game::OpenArgs args) {
        game::uiMgr->openUI("UIPopupEntry", true, std::move(args));
        frame();
        return top<UIPopupEntry>("UIPopupEntry");
    }
};

TEST_F(EntryPopupsTest, WithoutArgumentsShowsTheDefaultTextAndGoOpensTheEstate) {
    auto entry = open({});
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(text(*entry, "nodeWindow/txtContent"), game::lang(30442));
    EXPECT_FALSE(UIPopupEntry::canGuideEntry());
    tap(*entry, "nodeWindow/btnGo");
    run(0.3);  // the pop-out, and the estate's asynchronous load
    EXPECT_FALSE(entry->isOpen());
    EXPECT_NE(game::uiMgr->findWindow("UIJingYing"), nullptr);
}

TEST_F(EntryPopupsTest, TheGuideMarkHoldsOnlyWhileThePromptIsOnTop) {
    int called = 0;
    std::function<void()> cb = [&] { ++called; };
    struct Case {
        int stage;
        bool mark;
    };
    for (const Case c : {Case{10114, true}, Case{10117, false}}) {
        game::OpenArgs args = game::makeArgs(game::lang(30257), cb);
        // The stage fight passes the mark 1 only for stages 10112 to 10116.
        if (c.stage >= 10112 && c.stage <= 10116) args.emplace_back(std::int64_t{1});
        auto entry = open(std::move(args));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(UIPopupEntry::canGuideEntry(), c.mark) << c.stage;
        tap(*entry, "btnClose");
        EXPECT_FALSE(UIPopupEntry::canGuideEntry()) << "closed: no longer";
        run(0.3);
    }
    EXPECT_EQ(called, 0) << "close never calls back";
}

TEST_F(EntryPopupsTest, AWindowAboveThePromptHidesTheGuideMarkAndAToastDoesNot) {
    auto entry = open(game::makeArgs(game::lang(30257), std::function<void()>{}, std::int64_t{1}));
    ASSERT_NE(entry, nullptr);
    EXPECT_TRUE(UIPopupEntry::canGuideEntry());
    game::uiPopupWarning::show("提示");  // the top-window rule passes over the toast
    frame();
    EXPECT_TRUE(UIPopupEntry::canGuideEntry());
    game::uiMgr->openUIWith("UIMenkeTips", true, std::string("规则"));
    frame();
    auto tips = top<game::UIMenkeTips>("UIMenkeTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(UIPopupEntry::canGuideEntry()) << "the prompt is open but not on top";
    EXPECT_TRUE(entry->isOpen());
    tap(*tips, "imgBg1/btnClose");
    run(0.3);
    EXPECT_TRUE(UIPopupEntry::canGuideEntry()) << "on top again";
}

TEST_F(EntryPopupsTest, RulesPopupShowsItsTextAndCloses) {
    game::uiMgr->openUIWith("UIMenkeTips", true, std::string("rule one\nrule two"));
    frame();
    auto tips = top<game::UIMenkeTips>("UIMenkeTips");
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(text(*tips, "imgBg1/Scroll View/Viewport/txtValue"), "rule one\nrule two");
    tap(*tips, "imgBg1/btnClose");
    tap(*tips, "imgBg1/btnClose");  // a second tap during the pop-out
    run(0.3);
    EXPECT_FALSE(tips->isOpen());
}

}  // namespace
