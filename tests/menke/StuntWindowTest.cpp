// The stunt window on its copy of the slots: opening the next slot, learning from a book into the
// first empty open slot, the refusals before anything is sent, and the level and star panels with
// their caps and costs.

#include "menke/MenkeWindowSupport.h"

#include "client/ui/menke/UIJueji.h"
#include "client/ui/menke/menkeWindowArgs.h"
#include "client/ui/popup/uiPopupUse.h"

namespace test {
namespace {

// Drives the stunt window with simulated taps and scripted replies, then checks the texts and
// nodes it shows and the fields it sends. Each test sets the bag, opens the window on slot records
// for retainer 1101, and taps on from there. Requests go out under block 3200, with command 1 for
// the list, 2 to open a slot, 3 to learn and 4 to level up. After a reply a frame has to run
// before its effect is read, and the window then works on from its own updated slots.
game::p_stunt slot(std::int32_t seat, std::int32_t stunt, std::int32_t level, std::int32_t star) {
    game::p_stunt s;
    s.seat = seat;
    s.stuntsid = stunt;
    s.level = level;
    s.star = star;
    return s;
}

class StuntWindowTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        retainers({guest(1101, 151, 2202)});
    }
    std::shared_ptr<game::UIJueji> openStunts(std::vector<game::p_stunt> slots) {
        return open<game::UIJueji>("UIJueji", game::makeArgs(game::JuejiArgs{std::move(slots), 1101}));
    }
    static std::string slotPath(int seat, const char* child) {
        return "nodeWindow/nodeSlots/slot" + std::to_string(seat) + "/" + child;
    }
    // Picks a book by its position in the displayed list, not by item id. A failed assertion here
    // leaves only this helper, so the calling test goes on with nothing confirmed.
    void chooseBook(game::UIJueji& w, std::size_t index) {
        probeTap(w, "nodeWindow/btnAdd");
        const auto books = cells(w, "nodeBookList/nodeWindow/list");
        ASSERT_LT(index, books.size());
        tapIn(books[index], "imgIcon");
        probeTap(w, "nodeBookList/nodeWindow/btnConfirm");
    }
};

TEST_F(StuntWindowTest, OpeningASlotThenLearningIntoIt) {
    // Item 5181 supplies the count of 4 in txtZhufu, and the other two entries are the books the
    // list must show.
    bag({{5181, 4}, {5290, 3}, {5292, 1}});
    auto w = openStunts({});
    ASSERT_TRUE(w && w->isOpen());
    for (int seat = 1; seat <= 10; ++seat) EXPECT_TRUE(probeShown(*w, slotPath(seat, "imgLock"))) << seat;
    EXPECT_EQ(probeText(*w, "nodeWindow/txtZhufu"), "拥有祝福令：4");
    probeTap(*w, "nodeWindow/btnLearn");
    EXPECT_EQ(lastToast(), "请先选择要学习的绝技！");

    chooseBook(*w, 0);
    EXPECT_EQ(cells(*w, "nodeBookList/nodeWindow/list").size(), 2u) << "the books held, in sid order";
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnAdd/imgBook"));
    probeTap(*w, "nodeWindow/btnLearn");
    EXPECT_EQ(lastToast(), "绝技槽位不足，请先解锁槽位");
    // The refusals so far come from the window itself, so no learn request may have left.
    EXPECT_EQ(net->sentCountOf(3200, 3), 0u);

    probeTap(*w, slotPath(2, "imgLock"));
    frame();
    EXPECT_FALSE(top<game::uiPopupUse>("uiPopupUse")) << "only the next lock opens";
    probeTap(*w, slotPath(1, "imgLock"));
    frame();
    auto prompt = top<game::uiPopupUse>("uiPopupUse");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(probeText(*prompt, "nodeWindow/txtTiShi"),
              "确定消耗<color=#85CD69>祝福令x1</color>解锁该槽位？");
    probeTap(*prompt, "nodeWindow/btnOk");
    frame();
    ASSERT_EQ(net->sentCountOf(3200, 2), 1u);
    // The request carries the retainer first and the seat second; reads must follow that order.
    host::ByteBuffer open = net->fields(*net->findSent(3200, 2));
    EXPECT_EQ(open.ReadInt(), 1101);
    EXPECT_EQ(open.ReadInt(), 1);
    net->answerLast(3200, 2);
    frame();
    EXPECT_FALSE(probeShown(*w, slotPath(1, "imgLock")));
    // kongCaoweiId now names the seat the next learn will fill, and the learn request below sends
    // it.
    EXPECT_EQ(w->kongCaoweiId, 1);

    probeTap(*w, "nodeWindow/btnLearn");
    ASSERT_EQ(net->sentCountOf(3200, 3), 1u);
    host::ByteBuffer learn = net->fields(*net->findSent(3200, 3));
    EXPECT_EQ(learn.ReadInt(), 1101);
    EXPECT_EQ(learn.ReadInt(), 1);
    EXPECT_EQ(learn.ReadInt(), 5290);
    EXPECT_FALSE(learn.ReadBoolean());
    net->answerLast(3200, 3, [](host::ByteBuffer& b) { b.WriteBoolean(true); });
    frame();
    EXPECT_EQ(lastToast(), "学习成功");
    EXPECT_EQ(probeText(*w, slotPath(1, "txtLevel")), "lv:1");
    EXPECT_EQ(w->kongCaoweiId, 0) << "slot 2 is locked: no learn slot";
    // Each level adds 1.5%, so one stunt at level 1 gives 1.5%. The trailing space belongs to the
    // expected text.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtAttr1"), "门客武力属性：1.5% ");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtAttr2"), "门客智力属性：0% ");

    // The bag still lists the learnt book at index 0. With slot 2 locked there is no free slot
    // either, so this toast shows that the check for a learnt stunt comes before the slot check.
    chooseBook(*w, 0);
    probeTap(*w, "nodeWindow/btnLearn");
    EXPECT_EQ(lastToast(), "您已经学会该绝技，请选择其他绝技学习") << "learnt in this opening";
}

TEST_F(StuntWindowTest, TheStuntButtonOpensTheWindowWithTheListReply) {
    game::UIJueji::openFor(1101);
    ASSERT_EQ(net->sentCountOf(3200, 1), 1u);
    EXPECT_EQ(net->fields(0).ReadInt(), 1101);
    net->answerLast(3200, 1, [](host::ByteBuffer& b) {
        // The list is a short count followed by four ints a record: seat, stunt, level, star. Seat
        // 2 is sent first, so the window has to sort.
        b.WriteShort(2);
        for (std::int32_t v : {2, 0, 0, 0, 1, 101, 7, 1}) b.WriteInt(v);
    });
    frame();
    auto w = top<game::UIJueji>("UIJueji");
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_EQ(w->menkeid, 1101);
    EXPECT_EQ(w->kongCaoweiId, 2) << "sorted by seat: slot 2 is the empty one";
    EXPECT_EQ(probeText(*w, slotPath(1, "txtLevel")), "lv:7");
    EXPECT_TRUE(probeShown(*w, slotPath(1, "nodeStars/star1")));
    EXPECT_FALSE(probeShown(*w, slotPath(1, "nodeStars/star2")));
    EXPECT_TRUE(probeShown(*w, slotPath(3, "imgLock")));
    EXPECT_EQ(probeText(*w, "nodeWindow/txtAttr2"), "门客智力属性：10.5% ");

    // A refusal opens nothing.
    probeTap(*w, "nodeWindow/btnClose");
    // The last check looks for a UIJueji on top, so the first window must be gone before the
    // refused reply arrives.
    run(0.3);
    game::UIJueji::openFor(1101);
    net->answerLast(3200, 1, {}, 4);
    frame();
    EXPECT_FALSE(top<game::UIJueji>("UIJueji"));
}

TEST_F(StuntWindowTest, EverySlotFullRefusesALearn) {
    std::vector<game::p_stunt> full;
    // Seats arrive in falling order, and a record with a stunt in it must show as unlocked
    // wherever it stands in the list.
    for (int seat = 10; seat >= 1; --seat) full.push_back(slot(seat, 100, 1, 0));
    bag({{5291, 1}});
    auto w = openStunts(full);
    for (int seat = 1; seat <= 10; ++seat) EXPECT_FALSE(probeShown(*w, slotPath(seat, "imgLock")));
    chooseBook(*w, 0);
    probeTap(*w, "nodeWindow/btnLearn");
    EXPECT_EQ(lastToast(), "槽位已经全部用完，无法继续！");
    EXPECT_EQ(probeText(*w, "nodeWindow/txtAttr1"), "门客武力属性：15% ") << "ten stunts at level 1";
}

TEST_F(StuntWindowTest, LevelAndStarPanelsCheckCapsAndCosts) {
    // Stock is set one short on purpose: 24 of item 5180 against a cost of 25.
    bag({{5180, 24}, {5290, 1}});
    // Seat 2 can still rise, seat 1 is held at level 5 by having no star, seat 3 is at both caps,
    // and seat 4 is open but empty.
    auto w = openStunts({slot(2, 100, 5, 1), slot(1, 101, 5, 0), slot(3, 102, 30, 5), slot(4, 0, 0, 0)});
    probeTap(*w, "nodeWindow/btnLevelUp");
    EXPECT_EQ(lastToast(), "没有选择升级的绝技");
    probeTap(*w, "nodeWindow/btnStarUp");
    EXPECT_EQ(lastToast(), "没有选择升星的绝技");
    EXPECT_FALSE(probeTap(*w, slotPath(4, "imgIcon"))) << "an empty slot cannot be selected";

    probeTap(*w, slotPath(1, "imgIcon"));
    probeTap(*w, "nodeWindow/btnLevelUp");
    EXPECT_EQ(lastToast(), "星级不足！") << "level 5 with no star";
    probeTap(*w, slotPath(3, "imgIcon"));
    probeTap(*w, "nodeWindow/btnLevelUp");
    EXPECT_EQ(lastToast(), "已满级！");
    probeTap(*w, "nodeWindow/btnStarUp");
    EXPECT_EQ(lastToast(), "该绝技星级已满！");

    probeTap(*w, slotPath(2, "imgIcon"));
    probeTap(*w, "nodeWindow/btnLevelUp");
    ASSERT_TRUE(probeShown(*w, "nodeLevelPanel"));
    EXPECT_EQ(probeText(*w, "nodeLevelPanel/nodeWindow/txtCost"),
              "升级所需：绝技升级丹<color=#CB0000>（24/25）</color>");
    // The left side shows the present level and the right side the next: 5 x 1.5 = 7.5 and 6 x 1.5
    // = 9.
    EXPECT_EQ(probeText(*w, "nodeLevelPanel/nodeWindow/nodeLeft/txtEffect1"), "武力+7.5%");
    EXPECT_EQ(probeText(*w, "nodeLevelPanel/nodeWindow/nodeRight/txtEffect1"), "武力+9%");
    EXPECT_FALSE(probeShown(*w, "nodeLevelPanel/nodeWindow/nodeRight/txtEffect2"));
    probeTap(*w, "nodeLevelPanel/nodeWindow/btnConfirm");
    EXPECT_EQ(lastToast(), "升级所需道具不足！");
    EXPECT_EQ(net->sentCountOf(3200, 4), 0u);

    // Exactly 25 must be enough. The button is tapped again so that the panel is opened on the new
    // stock.
    bag({{5180, 25}, {5290, 1}});
    probeTap(*w, "nodeWindow/btnLevelUp");
    probeTap(*w, "nodeLevelPanel/nodeWindow/btnConfirm");
    ASSERT_EQ(net->sentCountOf(3200, 4), 1u);
    host::ByteBuffer f = net->fields(*net->findSent(3200, 4));
    EXPECT_EQ(f.ReadInt(), 1101);
    // The second field is the stunt id, 100, and not the seat, 2.
    EXPECT_EQ(f.ReadInt(), 100);
    net->answerLast(3200, 4);
    frame();
    EXPECT_EQ(lastToast(), "升级成功！");
    EXPECT_EQ(probeText(*w, slotPath(2, "txtLevel")), "lv:6");
    // Only seat 2 feeds this line, 6 x 1.5 = 9; the level 30 stunt in seat 3 adds nothing to it.
    EXPECT_EQ(probeText(*w, "nodeWindow/txtAttr1"), "门客武力属性：9% ");
    EXPECT_EQ(probeText(*w, "nodeLevelPanel/nodeWindow/nodeLeft/txtLevel"), "lv:6")
        << "the panel is drawn again";

    probeTap(*w, "nodeWindow/btnStarUp");
    // Stars are paid for in books: the single 5290 held is set against the four needed.
    EXPECT_EQ(probeText(*w, "nodeStarPanel/nodeWindow/txtCost"),
              "升星所需：绝技书·破军<color=#CB0000>（1/4）</color>");
    EXPECT_TRUE(probeShown(*w, "nodeStarPanel/nodeWindow/nodeRight/nodeStars/star2"));
    EXPECT_FALSE(probeShown(*w, "nodeStarPanel/nodeWindow/nodeLeft/nodeStars/star2"));
}

}  // namespace
}  // namespace test
