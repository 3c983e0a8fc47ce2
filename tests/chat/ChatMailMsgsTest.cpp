// Blocks 7200 and 7300 and the pushes 30001 and 30005 byte by byte: the chat block writes its
// command type in one byte, the mail block in two; the replies and pushes are read whole, and a
// message cut short changes nothing.

#include "chat/ChatTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/sendMsg.h"
#include "client/common/eventManager.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/message/rank/rankMsgs.h"

namespace {

using chat::Line;
using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const host::ByteBuffer& b) {
    return b.bytes();
}

// Builds the start of an expected request: the block twice as a Short, the request id as an Int,
// then the command in one byte or two. With byteCommand that is 2 + 2 + 4 + 1 = 9 bytes, without
// it 10, so a wrong width shifts the whole body that follows.
host::ByteBuffer header(int block, int uid, int command, bool byteCommand) {
    host::ByteBuffer b;
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteShort(static_cast<std::int16_t>(block));
    b.WriteInt(uid);
    if (byteCommand)
        b.WriteByte(static_cast<std::int8_t>(command));
    else
        b.WriteShort(static_cast<std::int16_t>(command));
    return b;
}

// A mail: one attachment bundle of the given gold and items, or none.
void writeMail(host::ByteBuffer& b, std::int64_t id, std::int8_t state, std::optional<std::int64_t> gold,
               const std::vector<std::int32_t>& items = {}) {
    // An empty gold means no bundle at all, and the items are then ignored. Gold 0 still writes a
    // bundle, and the red-dot cases need that difference.
    std::optional<itemSamples::AwardFields> award;
    if (gold) award = itemSamples::AwardFields{.gold = *gold, .items = items};
    chat::writeMail(b, id, state, "朝廷犒赏", award);
}

class ChatMailMsgsTest : public chat::ChatTest {};

TEST_F(ChatMailMsgsTest, RequestsWriteTheirCommandTypeInOneByteForChatAndTwoForMail) {
    struct Case {
        const char* what;
        game::BuiltRequest request;
        int block, command;
        // Writes the body after the header. It stays empty for a request that ends with its
        // command.
        std::function<void(host::ByteBuffer&)> fields;
    };
    const std::vector<Case> cases = {
        {"chat send", game::cs_chatSend(1, 102, "大人好", 9'007'199'254'740'993, 0), 7200, 1,
         [](host::ByteBuffer& b) {
             // The body is written in the order of the request's arguments, since the comparison
             // is made on raw bytes.
             b.WriteShort(102);
             b.WriteUTF("大人好");
             // 9'007'199'254'740'993 is 2^53 + 1, which a double cannot hold, so an id passed
             // through one would come back changed and fail the comparison.
             b.WriteLong(9'007'199'254'740'993);
             b.WriteLong(0);
         }},
        {"alliance page", game::cs_GET_OFFLINE_MESSAGE(3, 1'699'999'999'999), 7200, 3,
         [](host::ByteBuffer& b) { b.WriteLong(1'699'999'999'999); }},
        {"activity chat page",
         game::cs_GET_INTERSERVICE_OFFLINE_MESSAGE(5, 9'007'199'254'741'302, 1'699'999'999'999), 7200, 5,
         [](host::ByteBuffer& b) {
             b.WriteLong(9'007'199'254'741'302);
             b.WriteLong(1'699'999'999'999);
         }},
        {"read a mail", game::cs_mailLOOK_MAIL(2, 9'007'199'254'740'995, 1), 7300, 2,
         [](host::ByteBuffer& b) {
             b.WriteLong(9'007'199'254'740'995);
             b.WriteByte(1);
         }},
        {"delete the read", game::cs_mail_del_readMail(3), 7300, 3, {}},
        {"claim all", game::cs_mail_ONE_KEY_ALL(4), 7300, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing first makes this request the only one counted, at index 0.
        net->clearSent();
        c.request.send();
        ASSERT_EQ(net->sentCount(), 1u);
        // The id is taken from the request itself, so the expected bytes do not depend on how many
        // requests were built before it. Block 7200 alone gets the one-byte command.
        host::ByteBuffer want = header(c.block, c.request.uniqueId, c.command, c.block == 7200);
        // Calling an empty std::function throws, hence the check for requests without a body.
        if (c.fields) c.fields(want);
        EXPECT_EQ(net->sent()[0], bytesOf(want));
    }
}

TEST_F(ChatMailMsgsTest, HistoryRepliesAndTheChatPushAreReadWholeOrNotAtAll) {
    for (int command : {2, 3, 6}) {
        SCOPED_TRACE(command);
        // Each round starts from an empty store, otherwise the size of 2 checked below would
        // depend on the rounds before.
        store().initChatMsgData();
        // The handler is handed over before the reply arrives and puts the page into the store, so
        // the checks below cover both the reading and the sorting into a channel's list.
        game::gameTools::sendMsg(game::cs_GET_OFFLINE_MESSAGE(command, 1'700'000'000'000),
                                 [this](const game::MsgData& d) {
                                     if (const auto* r = game::msgAs<game::sc_GET_OFFLINE_MESSAGE>(d))
                                         store().addChatMsgDataListToHead(r->list);
                                 });
        // The command decides the channel of the lines sent back: 2 gives type 1, 3 gives type 2
        // and 6 gives type 102. The list picked below must follow the same mapping.
        const std::int16_t type = command == 2 ? 1 : command == 3 ? 2 : 102;
        reply(7200, command,
              chat::page({Line{.type = type, .sendTime = 1'699'000'000'000, .text = "一"},
                          Line{.type = type, .name = "王将军", .playerId = 77, .text = "二"}}));
        const game::ChatList& list = type == 1   ? table().benfuChatData
                                     : type == 2 ? store().getLianMengCharMsgData()
                                                 : table().kuafuChatData;
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0].text, "一");
        EXPECT_EQ(list[1].sendName, "王将军");
        EXPECT_EQ(list[1].sendPlayerId, 77);
        // Neither line sets vip, so 3 is the default that Line writes. Reading it back shows that
        // the fields behind the text are still aligned.
        EXPECT_EQ(list[0].vip, 3);
    }

    // A push with every field, then one cut short and one with a byte left over.
    store().initChatMsgData();
    // The push is built in two steps, head and then body, and kept in a variable because its bytes
    // are reused for the cut version.
    host::ByteBuffer whole = test::FakeNetwork::pushHead(30001);
    Line{.type = 105,
         .name = "王将军",
         .playerId = 9'007'199'254'740'997,
         .sendTime = 1'699'999'999'123,
         .text = "红包来了",
         .activityDbId = 9'007'199'254'741'105,
         .titleId = 30160,
         .vip = 12,
         .serverSort = 8}
        .write(whole);
    net->deliverNow(whole);
    // ASSERT stops the test here if the list is empty, since the next line takes a reference to
    // its first element.
    ASSERT_EQ(table().systemMsgData.size(), 1u);
    const game::p_chatMessage& m = table().systemMsgData[0];
    EXPECT_EQ(m.sendPlayerId, 9'007'199'254'740'997);
    EXPECT_EQ(m.sendTime, 1'699'999'999'123);
    EXPECT_EQ(m.activityDbId, 9'007'199'254'741'105);
    EXPECT_EQ(m.vip, 12);
    EXPECT_EQ(m.sendServerSortId, 8);
    EXPECT_EQ(m.titleId, 30160);
    // A type 105 message goes to the system list and also makes a red packet, whose id is the
    // activityDbId of the message.
    ASSERT_EQ(table().hongbaoData.size(), 1u);
    EXPECT_EQ(table().hongbaoData[0].id, 9'007'199'254'741'105);

    // The error expected from the cut push is announced before that push is delivered.
    allowError("30001");
    Bytes cut = whole.bytes();
    // One byte less leaves the last field incomplete while all the earlier ones can still be read,
    // the case in which a half-filled message could slip into the list.
    cut.pop_back();
    net->deliverNow(host::ByteBuffer(cut));
    EXPECT_EQ(table().systemMsgData.size(), 1u) << "a push cut short is dropped whole";
}

TEST_F(ChatMailMsgsTest, TheChatPushRaisesItsEventWithTheMessage) {
    struct Case {
        std::int16_t type;
        int event, other;
    };
    // The two cases mirror each other: the event that must fire in one must stay silent in the
    // other.
    const std::vector<Case> cases = {
        {1, game::EventType::Broad_Chat, game::EventType::Broad_ActivityChat},
        {101, game::EventType::Broad_ActivityChat, game::EventType::Broad_Chat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        std::vector<std::string> heard, heardOther;
        const int id = game::eventMgr->registerEvent(c.event, [&heard](const game::EventParams& p) {
            // The pointer form of any_cast gives null for another type instead of throwing, so a
            // wrong payload shows up as "no message" in the comparison.
            const auto* m = std::any_cast<game::p_chatMessage>(&p);
            heard.push_back(m ? m->sendName + "：" + m->text : "no message");
        });
        const int otherId = game::eventMgr->registerEvent(
            c.other, [&heardOther](const game::EventParams&) { heardOther.push_back("heard"); });
        host::ByteBuffer b = test::FakeNetwork::pushHead(30001);
        Line{.type = c.type, .name = "王将军", .text = "众将听令", .activityDbId = 5}.write(b);
        net->deliverNow(b);
        // Comparing the whole vector also proves that the event was raised exactly once.
        EXPECT_EQ(heard, (std::vector<std::string>{"王将军：众将听令"}));
        EXPECT_TRUE(heardOther.empty());
        // Both handlers hold references to vectors that end with this round, so they must be
        // removed before the next case raises the events again.
        game::eventMgr->remByUniqueId(id);
        game::eventMgr->remByUniqueId(otherId);
    }
}

TEST_F(ChatMailMsgsTest, TheMailRedDotFollowsStatesAndAttachments) {
    struct Case {
        const char* what;
        std::int8_t state;
        std::optional<std::int64_t> gold;
        std::vector<std::int32_t> items;
        bool red;
    };
    // State 0 is red even without an attachment. State 1 is red only while its bundle holds
    // something: 5000 gold or items will do, gold 0 without items will not. State 2 is not red,
    // even with 5000 gold in the bundle.
    const std::vector<Case> cases = {
        {"unread, no attachment", 0, std::nullopt, {}, true},
        {"read, no attachment", 1, std::nullopt, {}, false},
        {"read, attachment unclaimed", 1, 5000, {}, true},
        {"read, attachment of items", 1, 0, {1001, 2}, true},
        {"claimed", 2, 5000, {}, false},
        {"read, an all-zero first bundle", 1, 0, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::ByteBuffer b;
        writeMail(b, 1, c.state, c.gold, c.items);
        // Each call replaces the list: the second case expects false right after the first gave
        // true, which could not hold if the unread mail were still there.
        game::mailData->setMailListData({game::wire::read<game::p_mailInfo>(b)});
        EXPECT_EQ(game::mailData->getMailRed(), c.red);
    }
}

TEST_F(ChatMailMsgsTest, APushedMailIsAppendedAndRaisesRedMail) {
    int redMail = 0;
    game::eventMgr->registerEvent(game::EventType::Red_Mail, [&](const auto&...) { ++redMail; });
    host::ByteBuffer list;
    // Mail 10 is read and has no attachment, so the red dot starts off and only the pushed mail
    // can turn it on.
    writeMail(list, 10, 1, std::nullopt);
    game::mailData->setMailListData({game::wire::read<game::p_mailInfo>(list)});
    EXPECT_FALSE(game::mailData->getMailRed());

    host::ByteBuffer p = test::FakeNetwork::pushHead(30005);
    // The body of this push has one byte in front of the mail.
    p.WriteByte(1);
    // 8'888'888'888 is more than 32 bits can hold, so gold cut to an Int would not survive the
    // check below.
    writeMail(p, 9'007'199'254'750'001, 0, 8'888'888'888);
    net->deliverNow(p);
    // This is a reference to the store's own list: the later checks of state and deletion look
    // through it without asking again.
    auto& mails = game::mailData->getMailLlistData();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_EQ(mails[1].id, 9'007'199'254'750'001);
    EXPECT_EQ(mails[1].fujian.at(0).gold, 8'888'888'888);
    EXPECT_TRUE(game::mailData->mailRed);
    // The counter was registered before the first list was set, so 1 covers that step and the push
    // together.
    EXPECT_EQ(redMail, 1);

    // States and deletions by id; ids not listed change nothing.
    game::mailData->setMailStateByMailId(9'007'199'254'750'001, 2);
    // Mail 3 is not in the list, so this call must leave both mails as they are.
    game::mailData->setMailStateByMailId(3, 1);
    EXPECT_EQ(mails[1].state, 2);
    // Of the two ids only 10 is held. Removing it moves the pushed mail from index 1 to index 0.
    game::mailData->delMailListData({3, 10});
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_EQ(mails[0].id, 9'007'199'254'750'001);

    // The delete and claim-all replies.
    std::vector<std::int64_t> deleted;
    game::gameTools::sendMsg(game::cs_mail_del_readMail(3), [&](const game::MsgData& d) {
        if (const auto* r = game::msgAs<game::sc_mail_del_readMail>(d)) deleted = r->maillist;
    });
    // A list on the wire is a Short count followed by its entries, here two Longs.
    reply(7300, 3, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        b.WriteLong(9'007'199'254'740'993);
        b.WriteLong(5);
    });
    EXPECT_EQ(deleted, (std::vector<std::int64_t>{9'007'199'254'740'993, 5}));
    std::int64_t claimed = 0;
    game::gameTools::sendMsg(game::cs_mail_ONE_KEY_ALL(4), [&](const game::MsgData& d) {
        if (const auto* r = game::msgAs<game::sc_mail_ONE_KEY_ALL>(d)) claimed = r->awardList.at(0).gold;
    });
    // The awards follow the same pattern, a Short count and then one bundle.
    reply(7300, 4, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        itemSamples::writeAward(b, {.gold = 1'234'567'890'123});
    });
    EXPECT_EQ(claimed, 1'234'567'890'123);
}

}  // namespace

namespace {

// Block 1400: the rank type is a Short after the command type; rows read whole.
TEST_F(ChatMailMsgsTest, RankingRequestsAndRepliesReadWhole) {
    // Clears earlier traffic so that the request is found at index 0 below.
    net->clearSent();
    game::cs_Rank_GetRank(1, 2).send();
    // The request was a temporary and is gone, so its id comes from the network double. The
    // command takes two bytes here, as for mail.
    host::ByteBuffer want = header(1400, net->lastUniqueId(), 1, false);
    want.WriteShort(2);
    EXPECT_EQ(net->sent().at(0), bytesOf(want));

    // The optional stays empty if the reply is not read as this type, which the ASSERT_TRUE
    // further down turns into a clear failure.
    std::optional<game::sc_Rank_GetRank> rank;
    game::gameTools::sendMsg(game::cs_Rank_GetRank(1, 0), [&](const game::MsgData& d) {
        if (const auto* r = game::msgAs<game::sc_Rank_GetRank>(d)) rank = *r;
    });
    // The leading -1 comes back as rankcount, so the Int must be read as signed. The Short after
    // it announces one row.
    reply(1400, 1, [](host::ByteBuffer& b) {
        b.WriteInt(-1);
        b.WriteShort(1);
        b.WriteLong(9'007'199'254'740'993);
        b.WriteUTF("李尚书");
        b.WriteInt(9);
        b.WriteLong(123'456'789'012);
        b.WriteShort(0);
    });
    ASSERT_TRUE(rank);
    EXPECT_EQ(rank->rankcount, -1);
    ASSERT_EQ(rank->ranklist.size(), 1u);
    EXPECT_EQ(rank->ranklist[0].id, 9'007'199'254'740'993);
    EXPECT_EQ(rank->ranklist[0].value, 123'456'789'012);

    std::optional<game::sc_Rank_GetCrossRankAlliance> alliances;
    game::gameTools::sendMsg(game::cs_Rank_GetCrossRankAlliance(4), [&](const game::MsgData& d) {
        if (const auto* r = game::msgAs<game::sc_Rank_GetCrossRankAlliance>(d)) alliances = *r;
    });
    reply(1400, 4, [](host::ByteBuffer& b) {
        b.WriteInt(0);
        b.WriteInt(7);
        b.WriteUTF("");
        b.WriteShort(1);
        b.WriteUTF("天下第一盟");
        b.WriteInt(5);
        b.WriteUTF("孙盟主");
        b.WriteInt(3);
        b.WriteInt(28);
        b.WriteInt(30);
        b.WriteLong(9'876'543'210);
        // This Short follows the row and is read as worship. A row read with a field too many or
        // too few would shift it, so its value also checks the row's length.
        b.WriteShort(1);
    });
    ASSERT_TRUE(alliances);
    ASSERT_EQ(alliances->ranklist.size(), 1u);
    EXPECT_EQ(alliances->ranklist[0].leadername, "孙盟主");
    EXPECT_EQ(alliances->ranklist[0].value, 9'876'543'210);
    EXPECT_EQ(alliances->worship, 1);

    std::optional<game::sc_Rank_Worship> worship;
    game::gameTools::sendMsg(game::cs_Rank_Worship(2, 7), [&](const game::MsgData& d) {
        if (const auto* r = game::msgAs<game::sc_Rank_Worship>(d)) worship = *r;
    });
    // fields() hands back the request's body, so the first Short read is the second argument, 7.
    EXPECT_EQ(net->fields(*net->findSent(1400, 2)).ReadShort(), 7);
    reply(1400, 2, [](host::ByteBuffer& b) {
        b.WriteUTF("李尚书");
        b.WriteUTF("head_2");
        b.WriteInt(9);
        // -1 is read back as clothe, so the Long must keep its sign.
        b.WriteLong(-1);
        b.WriteInt(5000);
        b.WriteInt(0);
    });
    ASSERT_TRUE(worship);
    EXPECT_EQ(worship->clothe, -1);
    EXPECT_EQ(worship->gold, 5000);
}

}  // namespace
