// The promotion windows, the halo level-up popup and the book level-up window.

#include "menke/MenkeWindowTestSupport.h"

namespace menketest {
namespace {

using test::guest;

// Opens each window on retainer 1101, taps its buttons and answers the requests by hand, so a test
// sees both what the window sends and what the reply does to the model. The two counters record
// the events that tell the rest of the client about a promotion or a book level.
class MenkePopupTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        // 1101 at the cap of title 2200 (promotion costs 5511, 5512, 5513, one each); books of one,
        // six and two stars; book experience for one level of the one-star book.
        game::p_guest a = guest(1101, 100, 2200, {{3101, 10}, {3236, 4}, {3206, 100}});
        // A level of the one-star book costs 200, so this pays for one level and not for two.
        a.bookexp = 250;
        setMenkes({a});
        game::eventMgr->registerEvent(game::EventType::Menke_Promote,
                                      [this](const game::EventParams&) { ++promotes; });
        game::eventMgr->registerEvent(game::EventType::Menke_LevelUpBook,
                                      [this](const game::EventParams&) { ++bookUps; });
    }
    // Throws std::out_of_range for a retainer that setMenkes did not add.
    std::shared_ptr<Menke> shared(std::int32_t sid) { return game::menkeData->menkes.at(sid); }
    std::shared_ptr<game::UIMenkeBookLevelup> openBook(std::size_t book) {
        std::shared_ptr<Menke> m = shared(1101);
        // The aliasing constructor: the pointer leads to the book inside the retainer's own list
        // but shares ownership of the retainer, so the book lives as long as the window holds it.
        // It would dangle if that list were reallocated, so the list must not grow meanwhile.
        std::shared_ptr<game::Book> b(m, &m->books.at(book));
        return open<game::UIMenkeBookLevelup>("UIMenkeBookLevelup", game::makeArgs(m, b));
    }
    // Counts the direct children of nodeEffect with this name; each match adds one. Effects nested
    // deeper are not seen.
    int effects(game::UIBase& w, const std::string& name) {
        int n = 0;
        for (const auto& c : node(w, "nodeWindow/nodeEffect")->children()) n += c->name() == name;
        return n;
    }
    int promotes = 0;
    int bookUps = 0;
};

TEST_F(MenkePopupTest, APromotionNeedsEveryCostItemAndThenRaisesTheTitle) {
    // Item 5513 is left out, so two of the three costs are met.
    load({item(5511, 1), item(5512, 1)});
    auto w = open<game::UIMenkePromote>("UIMenkePromote", game::makeArgs(shared(1101)));
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(text(*w, "nodeWindow/nodeCost3/txtCount"), "<color=#FF4B4B>0/1</color>");
    EXPECT_EQ(text(*w, "nodeWindow/nodeCost1/txtCount"), "<color=#15BF0F>1/1</color>");
    EXPECT_EQ(text(*w, "nodeWindow/txtCurrentCap"), "100");
    EXPECT_EQ(text(*w, "nodeWindow/txtNextCap"), "150");
    // The tap itself succeeds; the client answers a shortage with a toast and sends nothing.
    ASSERT_TRUE(tap(*w, "nodeWindow/btnPromote"));
    EXPECT_EQ(lastToast(), "合成材料不足");
    EXPECT_EQ(sentOf(3000, 2), 0u);
    game::uiMgr->closeUIConfig("UIMenkePromote");
    // Lets the closing finish before the same window is opened again.
    frames(10);

    load({item(5511, 1), item(5512, 1), item(5513, 3)});
    w = open<game::UIMenkePromote>("UIMenkePromote", game::makeArgs(shared(1101)));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnPromote"));
    ASSERT_EQ(sentOf(3000, 2), 1u);
    // A successful promotion carries no payload, so the new title 2201 and the cap of 150 asserted
    // below are worked out by the client.
    reply(3000, 2);
    frame();
    EXPECT_EQ(menke(1101).title, 2201);
    EXPECT_EQ(menke(1101).maxlevel, 150);
    EXPECT_EQ(promotes, 1);
    auto done = game::uiMgr->getUIAs<game::UIMenkePromoteSuccess>("UIMenkePromoteSuccess");
    ASSERT_TRUE(done && done->isOpen());
    frames(15);  // its pop-out
    EXPECT_FALSE(w->isOpen()) << "the promotion window closed itself";
    EXPECT_EQ(text(*done, "nodeWindow/txtCap"), "150");
    EXPECT_EQ(text(*done, "nodeWindow/txtBookCap"), "200");
    EXPECT_EQ(text(*done, "nodeWindow/txtAward"), "奖励书籍经验：200");
    EXPECT_TRUE(shown(*done, "nodeWindow/imgTitle")) << "title 2201's plaque is \"2\"";
}

TEST_F(MenkePopupTest, ARefusedPromotionChangesNothing) {
    load({item(5511, 1), item(5512, 1), item(5513, 1)});
    auto w = open<game::UIMenkePromote>("UIMenkePromote", game::makeArgs(shared(1101)));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnPromote"));
    // An empty payload with result 1: the server's refusal, as opposed to the client's own check
    // of the items.
    reply(3000, 2, {}, 1);
    EXPECT_EQ(lastToast(), "失败消息");
    EXPECT_EQ(menke(1101).title, 2200);
    EXPECT_EQ(promotes, 0);
    // The window closes itself only on success, so the player can try again.
    EXPECT_TRUE(w->isOpen());
}

// The halo and its level are handed in as arguments, so the cases need not match what the retainer
// holds. Halo 2 gives 5% a level: level 9 shows 45% and then 50%. Halo 3 gives 30% a level: 30%
// and then 60%. Level 0 shows a text for no bonus instead of 0%.
TEST_F(MenkePopupTest, TheHaloPopupShowsTheLevelsAttributesAndBonuses) {
    struct Case {
        std::int32_t halo, level;
        std::string attributes, before, after;
    };
    const Case cases[] = {
        {2, 9, "全属性", "45%", "50%"},
        {2, 0, "全属性", "无加成", "5%"},
        {3, 1, "武力、政治属性", "30%", "60%"},  // read in the item form
    };
    for (const Case& c : cases) {
        auto w = open<game::UIMenkeHaloLevelup>("UIMenkeHaloLevelup",
                                                game::makeArgs(shared(1101), c.halo, c.level));
        ASSERT_TRUE(w && w->isOpen());
        EXPECT_EQ(text(*w, "nodeWindow/txtLvBefore"), "Lv." + std::to_string(c.level));
        EXPECT_EQ(text(*w, "nodeWindow/txtLvAfter"), "Lv." + std::to_string(c.level + 1));
        EXPECT_EQ(text(*w, "nodeWindow/txtAttr"), c.attributes) << c.halo;
        EXPECT_EQ(text(*w, "nodeWindow/txtBonusBefore"), c.before) << c.halo << " " << c.level;
        EXPECT_EQ(text(*w, "nodeWindow/txtBonusAfter"), c.after) << c.halo << " " << c.level;
        EXPECT_FALSE(shown(*w, "nodeWindow/nodeName"));
        // Closed and given time after each case, so that the next one opens a fresh popup instead
        // of reading the old texts.
        game::uiMgr->closeUIConfig("UIMenkeHaloLevelup");
        frames(10);
    }
}

// Walks the experience road from button to model: the request names way 2 and one level, and the
// reply's count of 1 takes the book from level 10 to 11.
TEST_F(MenkePopupTest, ABookOfOneStarHasNoTreasureRowAndACertainScroll) {
    auto w = openBook(0);
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeShort"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTall"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeTreasure"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeScroll/txtChance"), "成功率：100%");
    EXPECT_EQ(text(*w, "nodeWindow/nodeExp/txtCost"), "<color=#15BF0F>书籍经验：250/200</color>");
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeExp/btnUse"));
    // Each read moves the buffer on, so the four reads must keep the wire order: retainer, book,
    // the one-byte way, the count.
    host::ByteBuffer f = net->fields(*net->findSent(3000, 3));
    EXPECT_EQ(f.ReadInt(), 1101);
    EXPECT_EQ(f.ReadInt(), 3101);
    EXPECT_EQ(f.ReadByte(), 2);
    EXPECT_EQ(f.ReadInt(), 1);
    reply(3000, 3, [](host::ByteBuffer& b) { b.WriteInt(1); });
    EXPECT_EQ(menke(1101).books[0].level, 11);
    EXPECT_EQ(bookUps, 1);
    EXPECT_EQ(effects(*w, "shengjichenggong_fx"), 1);
    EXPECT_EQ(effects(*w, "shujishengji_fx"), 1);
}

TEST_F(MenkePopupTest, TheScrollBatchNeedsAHundredScrollsAndRaisesByTheReportedCount) {
    // One scroll short of the hundred: the batch is refused before anything is sent.
    load({item(5401, 99)});
    auto w = openBook(0);
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeScroll/btnBatch"));
    EXPECT_EQ(lastToast(), "合成材料不足");
    EXPECT_EQ(sentOf(3000, 13), 0u);
    load({item(5401, 100)});
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeScroll/btnBatch"));
    ASSERT_EQ(sentOf(3000, 13), 1u);
    reply(3000, 13, [](host::ByteBuffer& b) {
        // Used 100, succeeded 7, new level 17, which is the old level 10 plus the 7.
        b.WriteInt(100);
        b.WriteInt(7);
        b.WriteInt(17);
    });
    EXPECT_EQ(menke(1101).books[0].level, 17);
    frame();
    EXPECT_EQ(effects(*w, "shengjichenggong_fx"), 1);
    frames(55);  // 1.1 s
    // 55 frames cover 1.1 s, so pairs have started at about 0, 0.5 and 1.0 s: three so far,
    // although seven scrolls succeeded.
    EXPECT_EQ(effects(*w, "shengjichenggong_fx"), 3) << "one pair every 0.5 s";
    // A batch that succeeds on no scroll is a failure.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeScroll/btnBatch"));
    // The reply does not lower the bag here, so the hundred scrolls still allow this second batch
    // without another load.
    reply(3000, 13, [](host::ByteBuffer& b) {
        b.WriteInt(100);
        b.WriteInt(0);
        b.WriteInt(17);
    });
    EXPECT_EQ(menke(1101).books[0].level, 17);
    EXPECT_EQ(effects(*w, "shengjishibai_fx"), 1);
}

// The level and the event must come from the reply handler itself and not depend on the window
// being open, or a level already paid for would be missing from the model.
TEST_F(MenkePopupTest, ABookReplyReachesTheModelAfterTheWindowClosed) {
    auto w = openBook(0);
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeExp/btnUse"));
    game::uiMgr->closeUIConfig("UIMenkeBookLevelup");
    frames(15);
    reply(3000, 3, [](host::ByteBuffer& b) { b.WriteInt(1); });
    EXPECT_EQ(menke(1101).books[0].level, 11);
    EXPECT_EQ(bookUps, 1);
}

TEST_F(MenkePopupTest, AFailedScrollPlaysTheFailureWithoutAToast) {
    load({item(5401, 1)});
    auto w = openBook(0);
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeScroll/btnOnce"));
    // Taken before the reply, so that only a toast caused by the reply counts.
    const std::size_t before = toasts().size();
    // Result 110 is a scroll that failed, an ordinary outcome shown as an effect. Other refusals,
    // such as the 1 in the promotion test, do raise a toast.
    reply(3000, 3, {}, 110);
    EXPECT_EQ(toasts().size(), before);
    EXPECT_EQ(effects(*w, "shengjishibai_fx"), 1);
    EXPECT_EQ(menke(1101).books[0].level, 10);
}

TEST_F(MenkePopupTest, ATreasureBatchIsSentWithOneTreasureHeld) {
    load({item(5415, 1)});
    auto w = openBook(1);  // six stars: treasure 5415
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTall"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeTreasure"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeScroll/txtChance"), "成功率：16%");
    // Unlike the scroll batch, this one does not ask for a hundred in the bag: one treasure is
    // enough, and the request still names 100.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeTreasure/btnBatch"));
    host::ByteBuffer f = net->fields(*net->findSent(3000, 3));
    EXPECT_EQ(f.ReadInt(), 1101);
    EXPECT_EQ(f.ReadInt(), 3236);
    EXPECT_EQ(f.ReadByte(), 3);
    EXPECT_EQ(f.ReadInt(), 100);
    reply(3000, 3, [](host::ByteBuffer& b) { b.WriteInt(1); });
    // Raised from 4 by the one success reported, not by the hundred asked for.
    EXPECT_EQ(menke(1101).books[1].level, 5);
}

TEST_F(MenkePopupTest, ABookAtTheTitleCapAnswersEveryButtonWithTheCapText) {
    auto w = openBook(2);  // level 100 of title 2200's cap 100; the title has a next one
    ASSERT_TRUE(menke(1101).books[2].isMax);
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeScroll/btnOnce"));
    // The scroll, experience and treasure roads all give the cap text, not the one for missing
    // materials, so the cap has to be checked first.
    for (const char* button : {"nodeWindow/nodeScroll/btnOnce", "nodeWindow/nodeScroll/btnBatch",
                               "nodeWindow/nodeExp/btnUse", "nodeWindow/nodeTreasure/btnOnce"}) {
        ASSERT_TRUE(tap(*w, button));
        EXPECT_EQ(lastToast(), "书籍已达当前爵位的等级上限") << button;
    }
    // Neither the single nor the batch request may leave the client.
    EXPECT_EQ(sentOf(3000, 3) + sentOf(3000, 13), 0u);
}

}  // namespace
}  // namespace menketest
