// The notice strip over a long login: after more notices than the chat store keeps, a new one
// still scrolls, and notices the store dropped unseen are passed over for the oldest it kept.

#include "mainCity/MainCityTestSupport.h"

#include "client/gameData/chat/chatData.h"

namespace maincity {
namespace {

class StripHost : public game::UIBase {
public:
    void start(const game::OpenArgs&) override { bar = loadChildPanel("UIMainCityBottom"); }
    std::shared_ptr<game::UIBase> bar;
};

class MarqueePastTheBoundTest : public MainCityTest {
protected:
    std::shared_ptr<game::UIMainCityBottom> openBar() {
        game::UIConfig->add("UIStripHost", {.resName = "uiProbe"},
                            [] { return std::make_shared<StripHost>(); });
        host_ = std::dynamic_pointer_cast<StripHost>(game::uiMgr->openUI("UIStripHost", true));
        frames(2);
        return host_ ? std::dynamic_pointer_cast<game::UIMainCityBottom>(host_->bar) : nullptr;
    }
    static void push(const std::string& text) {
        game::p_chatMessage m;
        m.type = 3;
        m.text = text;
        game::chatData->addChatMsgData(m);
    }
    // Whole-second frames until the strip has started `count` notices and finished the last.
    void playUntil(game::UIMainCityBottom& bar, int count) {
        for (int i = 0; i < 20'000 && (bar.marqueeIndex() < count || bar.marqueeScrolling()); ++i) frame(1.0);
    }
    std::shared_ptr<StripHost> host_;
};

TEST_F(MarqueePastTheBoundTest, ANoticeAfterFiveHundredStillScrollsAndDroppedOnesArePassedOver) {
    auto bar = openBar();
    ASSERT_TRUE(bar);
    for (int i = 0; i < 500; ++i) push("公告" + std::to_string(i));
    playUntil(*bar, 500);
    ASSERT_EQ(bar->marqueeIndex(), 500);
    EXPECT_FALSE(shown(*bar, "nodeZouMaDeng"));

    push("第五百零一条");
    frame(1.0);
    ASSERT_TRUE(shown(*bar, "nodeZouMaDeng")) << "the list is full, yet the new notice scrolls";
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "第五百零一条");

    // While it scrolls, 600 more come: the store keeps the newest 500, 新100 to 新599.
    for (int i = 0; i < 600; ++i) push("新" + std::to_string(i));
    ASSERT_EQ(game::chatData->getZouMaDengChatMsgData().front().text, "新100");
    for (int i = 0; i < 100 && bar->marqueeScrolling(); ++i) frame(1.0);
    frame(1.0);
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "新100") << "the oldest kept, none skipped";
    frame(20.0);
    frame(1.0);
    EXPECT_EQ(text(*bar, "nodeZouMaDeng/txtZouMaDeng"), "新101");
}

}  // namespace
}  // namespace maincity
