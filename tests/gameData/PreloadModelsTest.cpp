// The models the preload fills, on their own: the mail red dot, the routing of a chat history
// page, and the career journey's reset and current day.

#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/career/shiTuZhiLvData.h"
#include "client/gameData/chat/chatData.h"
#include "client/gameData/mail/mailData.h"
#include "message/ClientTestSupport.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

class PreloadModels : public test::ClientTest {};

// A negative gold means no attachment at all, while 0 adds an attachment whose award is empty. The
// cases need both: mail(1, -1) has an empty fujian list, mail(1, 0) a list of one.
game::p_mailInfo mail(std::int8_t state, std::int64_t gold) {
    game::p_mailInfo m;
    m.state = state;
    if (gold >= 0) {
        game::p_award a;
        a.gold = gold;
        m.fujian.push_back(a);
    }
    return m;
}

TEST_F(PreloadModels, TheMailDotShowsWhileAMailWaitsForThePlayer) {
    struct Case {
        const char* name;
        std::vector<game::p_mailInfo> mails;
        bool red;
    };
    const Case cases[] = {
        {"unread, no attachment", {mail(1, -1), mail(0, -1)}, true},
        {"read, no attachment", {mail(1, -1)}, false},
        {"read, attachment not claimed", {mail(1, 50)}, true},
        {"attachment claimed", {mail(2, 50)}, false},
        {"an attachment of zero amounts is none", {mail(1, 0)}, false},
        {"no mail", {}, false},
    };
    // The cases share one mailData, so each ends with initMailListData() to hand the next an empty
    // list and a cleared dot.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::mailData->setMailListData(c.mails);
        // The field is read before getMailRed() is called, so it shows what the setter did alone.
        EXPECT_FALSE(game::mailData->mailRed) << "setting the list leaves the dot alone";
        EXPECT_EQ(game::mailData->getMailRed(), c.red);
        game::mailData->initMailListData();
        EXPECT_TRUE(game::mailData->getMailLlistData().empty());
        EXPECT_FALSE(game::mailData->mailRed);
    }
}

// Only type 105 gets a nonzero activityDbId; its 77 is the id expected later in hongbaoData.
game::p_chatMessage line(int type, std::int64_t sendTime, std::string text) {
    game::p_chatMessage m;
    m.type = static_cast<std::int16_t>(type);
    m.sendTime = sendTime;
    m.text = std::move(text);
    m.activityDbId = type == 105 ? 77 : 0;
    return m;
}

// The texts of one list with their sequence numbers, "text#gid".
std::vector<std::string> texts(const game::ChatList& list) {
    // A line that was never numbered prints as "#-1", so it stands out in a comparison.
    std::vector<std::string> out;
    for (const auto& m : list) out.push_back(m.text + "#" + std::to_string(m.gid.value_or(-1)));
    return out;
}

// Numbers are handed out from the last line of a page to the first. "new" takes 1, then the page
// of nine takes 2 to 10: "unknown" 2, "alliance" 3, and so on up to "a" with 10. Lines that no
// checked list shows use up numbers too, which explains the gaps.
TEST_F(PreloadModels, AHistoryPageGoesToTheHeadOfEachChannelInItsOwnOrder) {
    game::ChatData& chat = *game::chatData;
    chat.initChatMsgData();
    chat.chatMsgData.benfuHistoryTime = 5'000;
    chat.addChatMsgDataListToHead({line(1, 4'000, "new")});  // an earlier page
    chat.addChatMsgDataListToHead(
        {line(1, 1'000, "a"), line(3, 1'100, "marquee"), line(103, 1'150, "academy"),
         line(100, 1'200, "banquet"), line(4, 1'300, "both"), line(105, 1'400, "packet"),
         line(101, 1'500, "activity"), line(2, 900, "alliance"), line(9, 1'600, "unknown")});
    const game::ChatMsgData& d = chat.chatMsgData;
    // Types 1 and 100 share the own-server list. The page goes in front of the earlier "new" and
    // keeps its own order, although its numbers fall from 10 to 7.
    EXPECT_EQ(texts(d.benfuChatData), (std::vector<std::string>{"a#10", "banquet#7", "new#1"}));
    ASSERT_TRUE(d.zoumadengChatData);
    // Types 4 and 105 land in two lists, the marquee and the system one, with the same number in
    // both; type 3 goes to the marquee alone.
    EXPECT_EQ(texts(*d.zoumadengChatData), (std::vector<std::string>{"marquee#9", "both#6", "packet#5"}));
    EXPECT_EQ(texts(d.systemMsgData), (std::vector<std::string>{"both#6", "packet#5"}));
    ASSERT_TRUE(d.lianmengChatData);
    EXPECT_EQ(texts(*d.lianmengChatData), (std::vector<std::string>{"alliance#3"}));
    // The alliance line at 900 is older still, but it lowers only the alliance mark.
    EXPECT_EQ(d.benfuHistoryTime, 1'000) << "lowered to the oldest own-server line";
    EXPECT_EQ(d.lianmengHistoryTime, 900);
    // Besides its chat line, the packet leaves an entry here that takes its id from activityDbId.
    ASSERT_EQ(d.hongbaoData.size(), 1u);
    EXPECT_EQ(d.hongbaoData[0].id, 77);
    EXPECT_EQ(d.hongbaoData[0].state, 0);
    EXPECT_TRUE(d.activityChatData.empty()) << "activity lines are not taken from pages";

    chat.addChatMsgDataListToHead({});
    EXPECT_EQ(d.benfuHistoryTime, 1'000) << "an empty page leaves the mark";
    chat.initChatMsgData();
    EXPECT_TRUE(chat.chatMsgData.benfuChatData.empty());
    EXPECT_FALSE(chat.chatMsgData.zoumadengChatData);
    EXPECT_FALSE(chat.chatMsgData.benfuHistoryTime);
    // One line and then nine used 1 to 10, so the next number is 11 even though the lists were
    // just reset.
    EXPECT_EQ(chat.getChatGID(), 11) << "the sequence runs on across logins";
}

TEST_F(PreloadModels, ACareerRoundTakesItsDayFromTheLatestTaskAndAnEmptyListResetsIt) {
    // n_day counts from 0 and curDayNum from 1: task 20 has day 2 and gives 3, task 80 has day 9
    // and gives 10.
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
        "t_sevenSignTask",
        R"({"columns":["n_sid","n_tabKind","n_day"],"rows":[[1,1,0],[20,1,2],[80,2,9]]})"));
    game::sc_SevenSign_GET_INFO reply;
    reply.activePoint = 40;
    reply.getActivePointList = {1};
    for (int sid : {1, 20}) {
        game::p_sevenSign_Task t;
        t.sid = sid;
        reply.list.push_back(t);
    }
    game::ShiTuZhiLvData& model = *game::shiTuZhiLvData;
    model.setShiTuActivityData(reply);
    EXPECT_EQ(model.getShiTuActivityData().curDayNum, 3);
    EXPECT_EQ(model.getShiTuActivityData().reply.activePoint, 40);

    // The list now holds 80 and then 20, so the latest task comes first and the expected 10 cannot
    // come from the last entry.
    reply.list[0].sid = 80;
    model.setShiTuActivityData2(reply);
    EXPECT_EQ(model.getShiTuActivityData2().curDayNum, 10);

    // The 99 and the {2} are there to be dropped: with an empty list the model keeps nothing of
    // the reply, and the dump shows no current day.
    game::sc_SevenSign_GET_INFO empty;
    empty.activePoint = 99;
    empty.getActivePointList = {2};
    model.setShiTuActivityData(empty);
    nlohmann::json out = nlohmann::json::object();
    model.getShiTuActivityData().toJson(out);
    EXPECT_EQ(out, (nlohmann::json{{"activePoint", 0},
                                   {"getActivePointList", nlohmann::json::array()},
                                   {"list", nlohmann::json::array()}}));
    EXPECT_EQ(model.getShiTuActivityData2().curDayNum, 10) << "the other round stays";
}

}  // namespace
