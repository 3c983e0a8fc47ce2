// The mail list on four stored mails: newest on top, opening, claiming (items never float), claim
// of all, deleting the read ones, the window's own refusals, and a mail pushed while the list is
// open that must not change which mail a tap opens.

#include "chat/ChatTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/reveal.h"
#include "client/common/eventManager.h"
#include "client/ui/mail/UIMailList.h"
#include "client/ui/mail/UIMailOnekeyResult.h"
#include "platform/host/UIList.h"

namespace {

using game::UIMailList;

// Writes the mail in wire form and reads it back with the client's own reader, so the stored mails
// have the shape of received ones and a field out of step between writer and reader shows up here.
game::p_mailInfo mailOf(std::int64_t id, std::int8_t state, const char* title,
                        std::optional<itemSamples::AwardFields> award) {
    host::ByteBuffer b;
    chat::writeMail(b, id, state, title, award);
    return game::wire::read<game::p_mailInfo>(b);
}

class MailListTest : public chat::ChatTest {
protected:
    MailListTest() {
        useWindowBundles();
        // The window of the claim-all result is recorded for the tests that ask whether it opened.
        // The last test puts the shipped entry back, because it needs the real window.
        record("UIMailOnekeyResult");
        // Takes the place of the floating awards and collects what would have floated. The
        // completion callback is left unnamed and is not called. The hook captures this, so it
        // must not be run after the fixture is gone.
        game::revealHooks->showAsyncAwards = [this](const game::AwardList& list, std::function<void()>) {
            floated.push_back(list);
        };
        // Oldest first as stored: the list shows them the other way round.
        game::mailData->setMailListData(
            {mailOf(1, 1, "旧信", std::nullopt),
             mailOf(2, 0, "赏银", itemSamples::AwardFields{.gold = 500, .items = {1001, 2}}),
             mailOf(3, 0, "道具", itemSamples::AwardFields{.items = {1001, 3}}),
             mailOf(4, 0, "新信", std::nullopt)});
    }
    // Reads the titles from the rows themselves, top to bottom, so it tells what the list shows at
    // the moment and not what the store holds.
    std::vector<std::string> titles(UIMailList& w) {
        std::vector<std::string> out;
        w.getCom<host::UIList>("nodeWindow/list")->loopItems([&](host::UIListItem& item, const std::any&) {
            out.push_back(test::probeText(w, "txtTitle", item.go.get()));
        });
        return out;
    }
    // Takes the row as shown, not the store index. With the four starting mails the store index is
    // 3 - row: row 2 opens index 1, the mail 赏银.
    bool tapRow(UIMailList& w, std::size_t row) {
        host::UIListItem* item = w.getCom<host::UIList>("nodeWindow/list")->getItem(row);
        return item && test::probeTap(w, "btnRow", item->go.get());
    }
    // Reads the mail id, the first field of a 7300/2 request. The claim button sends the same
    // command, so the id alone does not tell a look from a claim. One such request must have been
    // sent before the call.
    std::int64_t lookedAt() {
        host::ByteBuffer f = net->fields(*net->findSent(7300, 2));
        return f.ReadLong();
    }
    std::vector<game::AwardList> floated;
};

TEST_F(MailListTest, NewestOnTopAndAPushedMailDoesNotShiftWhatATapOpens) {
    auto w = open<UIMailList>("UIMailList");
    ASSERT_TRUE(w);
    EXPECT_EQ(titles(*w), (std::vector<std::string>{"新信", "道具", "赏银", "旧信"}));
    // Three of the four still want handling: the unread ones. The letter 旧信 has been read and has
    // nothing attached, so it does not count.
    EXPECT_EQ(text(*w, "nodeWindow/txtCount"), "未处理邮件：3/4");

    // The pushed mail is built by hand, field by field, in the order in which the client reads it.
    // Its id is 9, above those of the stored mails.
    host::ByteBuffer p = test::FakeNetwork::pushHead(30005);
    p.WriteByte(1);
    p.WriteLong(9);
    p.WriteByte(1);
    p.WriteByte(0);
    p.WriteLong(0);
    p.WriteLong(4242);
    p.WriteLong(1'699'999'000);
    // The first of the two strings is the title: the last check of this test finds it on the top
    // row.
    p.WriteUTF("刚到的信");
    p.WriteUTF("急件");
    p.WriteShort(0);
    net->deliverNow(p);
    // The store now holds five mails while the list still shows four rows, which is the mismatch
    // that this test is about.
    ASSERT_EQ(game::mailData->getMailLlistData().size(), 5u);

    // Row 1 shows 道具, id 3. Counted afresh from the newest in the store, the order would be 9, 4,
    // 3, 2, 1 and position 1 would be mail 4, so a row has to remember its mail and not its
    // position.
    ASSERT_TRUE(tapRow(*w, 1));
    EXPECT_EQ(lookedAt(), 3) << "the row still opens the mail it shows";
    reply(7300, 2);
    EXPECT_EQ(game::mailData->getMailLlistData()[2].state, 1);
    EXPECT_TRUE(shown(*w, "nodeDetail/btnClaim"));
    EXPECT_EQ(titles(*w).front(), "刚到的信") << "the rebuild shows the pushed mail on top";
}

// Each row's icon is the attachment's or the letter's, grey (the black tint over the grey
// material) once the mail is dealt with, and its background the read or the unread one.
TEST_F(MailListTest, RowsShowTheirIconGreyOnceDealtWithAndTheirBackground) {
    game::mailData->getMailLlistData()[1].state = 2;  // 赏银, claimed
    game::mailData->getMailLlistData()[2].state = 1;  // 道具, read and not claimed
    auto w = open<UIMailList>("UIMailList");
    // The rows from top to bottom. Being read is not enough to turn grey: 道具 is in state 1 but its
    // attachment is unclaimed, so it keeps the bright icon and the unread background, while 旧信, in
    // state 1 with nothing attached, counts as dealt with.
    struct Row {
        const char* title;
        const char* icon;
        bool grey;
        bool read;
    } expected[] = {{"新信", "imgLetter", false, false},
                    {"道具", "imgAttachment", false, false},
                    {"赏银", "imgAttachment", true, true},
                    {"旧信", "imgLetter", true, true}};
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    ASSERT_EQ(list->getItemCount(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        const Row& r = expected[i];
        SCOPED_TRACE(r.title);
        engine::GameObject* row = list->getItem(i)->go.get();
        EXPECT_EQ(test::probeText(*w, "txtTitle", row), r.title);
        // Each row has both icons; checking that the other one is off catches a row that shows the
        // two on top of each other.
        const std::string other = std::string(r.icon) == "imgLetter" ? "imgAttachment" : "imgLetter";
        EXPECT_TRUE(row->find(r.icon)->activeSelf());
        EXPECT_FALSE(row->find(other)->activeSelf());
        const auto* icon = row->find(r.icon)->getComponent<engine::Image>();
        EXPECT_EQ(icon->material, "SpriteDefaultGray") << "a black tint shows grey, not black";
        EXPECT_EQ(icon->color, r.grey ? engine::Color::black() : engine::Color::white());
        EXPECT_EQ(row->find("imgRead")->activeSelf(), r.read);
        EXPECT_EQ(row->find("imgUnread")->activeSelf(), !r.read);
    }
}

TEST_F(MailListTest, ClaimingFloatsOnlyWhatIsNotAnItem) {
    auto w = open<UIMailList>("UIMailList");
    ASSERT_TRUE(tapRow(*w, 2));  // 赏银
    reply(7300, 2);
    tap(*w, "nodeDetail/btnClaim");
    // Looking and claiming share the command 7300/2 and carry the same mail id. The byte after the
    // id is 1 in the claim.
    host::ByteBuffer f = net->fields(*net->findSent(7300, 2));
    EXPECT_EQ(f.ReadLong(), 2);
    EXPECT_EQ(f.ReadByte(), 1);
    reply(7300, 2);
    EXPECT_EQ(game::mailData->getMailLlistData()[1].state, 2);
    ASSERT_EQ(floated.size(), 1u);
    // The mail holds 500 gold and two of item 1001, yet one award floats: the items are taken out
    // of the list before it reaches the hook.
    ASSERT_EQ(floated[0].size(), 1u);
    EXPECT_NE(floated[0][0].type, game::EAwardType::Item);
    EXPECT_EQ(floated[0][0].num, 500);
    EXPECT_TRUE(shown(*w, "nodeDetail/imgClaimed"));
    EXPECT_FALSE(shown(*w, "nodeDetail/btnClaim"));

    // An attachment of items only floats nothing.
    ASSERT_TRUE(tapRow(*w, 1));  // 道具
    reply(7300, 2);
    tap(*w, "nodeDetail/btnClaim");
    reply(7300, 2);
    // The count stays at the one list of the first claim: when nothing is left after the items are
    // taken out, the hook is not called with an empty list either.
    EXPECT_EQ(floated.size(), 1u);
}

TEST_F(MailListTest, ClaimAllAndDeleteRefuseWhatTheyCannotDo) {
    auto w = open<UIMailList>("UIMailList");
    tap(*w, "nodeWindow/btnOneKey");
    // The reply names no awards, but it still counts as a success: each mail goes to state 2,
    // including the plain letters, and a toast takes the place of the result window.
    reply(7300, 4, [](host::ByteBuffer& b) { b.WriteShort(0); });
    for (const auto& m : game::mailData->getMailLlistData()) EXPECT_EQ(m.state, 2);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"邮件中没有可领取的附件"}));
    EXPECT_FALSE(isOpen("UIMailOnekeyResult"));

    tap(*w, "nodeWindow/btnOneKey");
    EXPECT_EQ(sentOf(7300, 4), 1u) << "nothing below state 2: refused here";
    EXPECT_EQ(toasts().back(), "没有可领取的邮件");

    tap(*w, "nodeWindow/btnDelete");
    // This request does go out, and the refusal toast comes from the zero count in the reply. On
    // an empty list, at the end of this test, the window refuses by itself.
    reply(7300, 3, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_EQ(toasts().back(), "没有可删除的已读邮件");
    tap(*w, "nodeWindow/btnDelete");
    // A count and then the ids deleted. Mails 1 and 4 go, which leaves 3 above 2 in the list.
    reply(7300, 3, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        b.WriteLong(1);
        b.WriteLong(4);
    });
    EXPECT_EQ(titles(*w), (std::vector<std::string>{"道具", "赏银"}));

    game::mailData->setMailListData({});
    // Rebuilds the rows from the store that was just emptied, so that the window shows its empty
    // text before the next tap.
    w->bindList();
    EXPECT_EQ(text(*w, "nodeWindow/txtEmpty"), "暂无邮件");
    tap(*w, "nodeWindow/btnDelete");
    // Still the two requests from above: with no mails at all the tap does not reach the server.
    EXPECT_EQ(sentOf(7300, 3), 2u);
    EXPECT_EQ(toasts().back(), "没有可删除的已读邮件");
}

TEST_F(MailListTest, ClosingTheDetailLeavesTheListOpenAndItsCloseLightsTheDot) {
    int redMail = 0;
    game::eventMgr->registerEvent(game::EventType::Red_Mail, [&](const game::EventParams&) { ++redMail; });
    auto w = open<UIMailList>("UIMailList");
    ASSERT_TRUE(tapRow(*w, 2));  // 赏银
    reply(7300, 2);
    ASSERT_TRUE(shown(*w, "nodeDetail"));
    ASSERT_EQ(w->getCom<host::UIList>("nodeDetail/listAward")->getItemCount(), 2u);  // gold and an item
    // Each attachment row shows an award box; the row's own icon and count give way to it.
    std::vector<std::string> boxCounts;
    w->getCom<host::UIList>("nodeDetail/listAward")->loopItems([&](host::UIListItem& item, const std::any&) {
        engine::GameObject& row = *item.go.get();
        // The row's own icon and count are made invisible through their alpha and stay in place as
        // children, which is why the box is the fourth child below.
        EXPECT_EQ(row.find("imgIcon")->getComponent<engine::Image>()->color.a, 0.0f);
        EXPECT_EQ(row.find("txtNum")->getComponent<engine::Text>()->color.a, 0.0f);
        // A fatal check inside a lambda leaves the lambda only, not the test. It is needed here
        // because child(3) on the next line relies on the fourth child being there.
        ASSERT_EQ(row.childCount(), 4u) << "imgIcon, txtSid, txtNum and the box";
        boxCounts.push_back(test::probeText(*w, "txtNum", row.child(3)));
    });
    EXPECT_EQ(boxCounts, (std::vector<std::string>{"500", "2"}));
    ASSERT_TRUE(tap(*w, "nodeDetail/btnClose"));
    run(0.5);  // the pop-out
    EXPECT_TRUE(w->isOpen()) << "only the detail closes";
    EXPECT_TRUE(isOpen("UIMailList"));
    EXPECT_FALSE(shown(*w, "nodeDetail"));
    EXPECT_EQ(w->getCom<host::UIList>("nodeDetail/listAward")->getItemCount(), 0u);
    // Closing the detail must not raise Red_Mail; the event belongs to the close of the list,
    // where the count becomes 1.
    EXPECT_EQ(redMail, 0);

    // Opened again, the detail is at full size; the list's own close tells the dot.
    ASSERT_TRUE(tapRow(*w, 2));
    run(0.5);
    EXPECT_TRUE(shown(*w, "nodeDetail"));
    // Closing scaled the detail away, so opening it again has to bring the scale back to 1;
    // otherwise the panel would be active but too small to see.
    EXPECT_EQ(node(*w, "nodeDetail")->scale().x, 1.0f);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnClose"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIMailList"));
    EXPECT_EQ(redMail, 1);
}

// The body stands in its scrolling area, as wide as the area and as high as its wrapped lines:
// thirty-five characters at 25 a line take two, a five-character paragraph one, 1.2 sizes of 22 each.
TEST_F(MailListTest, TheBodyIsAsHighAsItsWrappedLinesInItsArea) {
    game::mailData->getMailLlistData()[0].text = "启禀大人：今岁江南风调雨顺，粮仓丰盈，百姓安居乐业，特此禀报大人知晓。\n此致敬礼！";
    auto w = open<UIMailList>("UIMailList");
    ASSERT_TRUE(tapRow(*w, 3));  // 旧信, already read: no request
    ASSERT_TRUE(shown(*w, "nodeDetail"));
    engine::GameObject* body = node(*w, "nodeDetail/nodeText/txtText");
    ASSERT_TRUE(body);
    EXPECT_EQ(text(*w, "nodeDetail/nodeText/txtText"),
              "启禀大人：今岁江南风调雨顺，粮仓丰盈，百姓安居乐业，特此禀报大人知晓。\n此致敬礼！");
    // The width is that of the area. At a size of 22 it holds 560 / 22 = 25 whole characters,
    // which gives the 25 a line used above.
    EXPECT_FLOAT_EQ(body->size().x, 560.0f);
    // Two wrapped lines and the one after the line break make 3, each 1.2 * 22 = 26.4 high, 79.2
    // in all.
    EXPECT_FLOAT_EQ(body->size().y, 3 * 1.2f * 22);
}

TEST_F(MailListTest, TheClaimAllResultNamesEachAwardBesideItsBox) {
    // A freshly built table holds the shipped entries. Copying this one back undoes the record()
    // of the constructor, so that the tap below opens the real result window.
    const game::UIConfigTable shipped;
    *game::UIConfig->findMutable("UIMailOnekeyResult") = *shipped.find("UIMailOnekeyResult");
    auto w = open<UIMailList>("UIMailList");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnOneKey"));
    reply(7300, 4, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        itemSamples::writeAward(b, {.gold = 500, .items = {5101, 2}});
    });
    // The result window is looked up one frame after the reply, not straight after it.
    frame();
    auto result =
        std::dynamic_pointer_cast<game::UIMailOnekeyResult>(game::uiMgr->findWindow("UIMailOnekeyResult"));
    ASSERT_TRUE(result);
    std::vector<std::string> rows;
    std::size_t boxes = 0;
    result->getCom<host::UIList>("nodeWindow/list")->loopItems([&](host::UIListItem& item, const std::any&) {
        rows.push_back(test::probeText(*result, "txtSid", item.go.get()) + " " +
                       test::probeText(*result, "txtNum", item.go.get()));
        // The award box hangs under the row's icon node here, unlike in the mail's detail, where
        // it is a child of the row. One box a row gives 2 for the two awards.
        boxes += item.go->find("imgIcon")->childCount();
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"元宝 500", "武力丹 2"}));
    EXPECT_EQ(boxes, 2u) << "one award box a row";
}
}  // namespace
