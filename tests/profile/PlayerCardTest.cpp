// Another player's card: the card request and the card filled from its reply (64-bit numbers,
// multi-byte names, titles in their listed order), the block list's limit, the report and its
// verdicts, and what the chat window's second argument changes.

#include "ProfileTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/player/shieldPlayerData.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "platform/host/Clipboard.h"
#include "platform/host/UIList.h"

namespace {

using game::UIHuodongPlayerInfo;

// This is 2^53 + 1, the first whole number a double cannot hold. An id that passes through a
// double anywhere comes out as 9007199254740992, and the checks on the text, the clipboard and the
// requests then fail.
constexpr std::int64_t kOther = 9007199254740993;

// The constructor loads tables whose rows match the values the replies carry, so a test can follow
// one number from the reply to the text or sprite it ends up as. Tests get the card through
// openCard, or send the own-server request themselves.
class PlayerCardTest : public profile::WindowTest {
protected:
    PlayerCardTest() {
        loadLanguage(R"([11007, "六品"], [30532, "玩家信息"], [35375, "暂无头衔"], [35141, "复制"],
            [30179, "编号%s已复制"], [13704, "区服：%s"], [15413, "%s服"], [13703, "编号：%s"], [13408, "势力：%s"], [13802, "权势：%s"],
            [13410, "武力：%s"], [13411, "智力：%s"], [13412, "政治：%s"], [13413, "魅力：%s"], [35573, "联盟：%s"],
            [13414, "政绩：%s"], [13415, "亲密度：%s"], [13416, "关卡：%s"], [13417, "屏蔽人数已达上限"],
            [13418, "该玩家已在屏蔽列表中"], [13419, "屏蔽成功"], [30598, "该玩家发言违规"], [13423, "举报成功"],
            [13422, "举报失败"], [36101, "京城第一才子"], [36102, "天下第一清官"], [36111, "第一章 初入京城"],
            [30597, "等级：%s"], [15066, "联盟：%s"], [10027, "白身"])");
        // Row 7 is the grade the replies carry: it gives the office text 11007 and the body
        // picture guanzhi07.
        loadTable("t_government", R"({"columns": ["n_sid", "n_officeName", "officerImg"],
            "rows": [[7, 11007, "guanzhi07"]]})");
        // Two rows, so the icon of the player's own VIP level (3) can be told from the one badge
        // used on other servers' cards (12).
        loadTable("t_vip", R"({"columns": ["n_sid", "icon_atlas", "icon"],
            "rows": [[3, "atlas_vipicon", "vip3"], [12, "atlas_vipicon", "vip12"]]})");
        loadTable("t_palace", R"({"columns": ["n_sid", "n_nameid"], "rows": [[1, 36101], [2, 36102]]})");
        // The stage goes through two tables: 10111 leads to chapter 1, whose name is text 36111,
        // "第一章 初入京城".
        loadTable("t_guanqia", R"({"columns": ["n_id", "n_chapterSid"], "rows": [[10111, 1]]})");
        loadTable("t_chapter", R"({"columns": ["n_Id", "n_chapterName"], "rows": [[1, 36111]]})");
        loadTable("t_errorcode", R"({"columns": ["n_sid", "desc"], "rows": [[5, "玩家不存在"]]})");
        // The own id. A card opened with this same number counts as the player's own and gets no
        // block or report button.
        game::gameDataManager->playerInfo.id = 100001;
        // The server id is kept as text here, while the report sends it as the integer 2003.
        game::loginGlobals->selectedServer = game::ServerRecord{.id = "2003"};
    }

    // Asks for the card as an opener does and answers it.
    std::shared_ptr<UIHuodongPlayerInfo> openCard(std::int64_t id, const std::string& titles,
                                                  std::optional<bool> fromChat, std::int32_t vip = 3) {
        // Requests of an earlier card are forgotten first, so the one found below belongs to this
        // call.
        net->clearSent();
        // An empty optional leaves the argument out altogether, so the callers that pass none are
        // tested with the function's own default instead of an explicit false.
        if (fromChat)
            UIHuodongPlayerInfo::openPlayerCard(id, 2007, *fromChat);
        else
            UIHuodongPlayerInfo::openPlayerCard(id, 2007);
        auto sent = net->findSent(1800, 47);
        // An ASSERT cannot be used in a function that returns a value, so a missing request is
        // reported here and null is returned. Callers assert on the pointer before using it.
        EXPECT_TRUE(sent);
        if (!sent) return nullptr;
        host::ByteBuffer f = net->fields(*sent);
        EXPECT_EQ(f.ReadLong(), id);
        EXPECT_EQ(f.ReadInt(), 2007);
        // Fields are read by position, so this order has to follow the decoder's. The six 64-bit
        // values from 4000000001 to 6000000006 and the power all differ, which makes two swapped
        // fields show up as wrong captions; note that charm (2000000003) comes before politics
        // (1000000004).
        reply(1800, 47, [&](host::ByteBuffer& b) {
            b.WriteLong(id);
            b.WriteInt(2007);
            b.WriteInt(7);
            b.WriteUTF("司马青云");
            b.WriteUTF("head_nan01");
            b.WriteLong(12345678901);
            b.WriteLong(4000000001);
            b.WriteLong(3000000002);
            b.WriteLong(2000000003);
            b.WriteLong(1000000004);
            b.WriteLong(5000000005);
            b.WriteLong(6000000006);
            b.WriteInt(7);
            b.WriteInt(vip);
            b.WriteUTF("");
            b.WriteInt(10111);
            // With 0 here the card has no costume to show and falls back to the picture of the
            // office, guanzhi07.
            b.WriteInt(0);
            b.WriteUTF(titles);
        });
        // The window is looked up only after a frame has let the UI manager update.
        frame();
        // The key is written with a capital D, unlike the class name. A window that is absent or
        // of another class gives null.
        return std::dynamic_pointer_cast<UIHuodongPlayerInfo>(game::uiMgr->findWindow("UIHuoDongPlayerInfo"));
    }
    void closeCard() { close("UIHuoDongPlayerInfo"); }
    // Reads the titles from the list's cells in child order, which is the order the tests compare.
    // Hidden cells are skipped, so only what the player would see is returned.
    std::vector<std::string> titles(UIHuodongPlayerInfo& w) {
        std::vector<std::string> out;
        engine::GameObject* content = node(w, "nodeWindow/listTitle/View/Content");
        for (const auto& cell : content->children())
            if (cell->activeSelf()) out.push_back(cell->find("txtTitle")->getComponent<engine::Text>()->text);
        return out;
    }
    // Raised by the ChatRefresh listener that a test registers itself. It is set back to 0 before
    // each case, so the expected number stands for one card opened and closed.
    int chatRefreshes = 0;
};

TEST_F(PlayerCardTest, CardIsFilledFromTheReplyRecord) {
    auto w = openCard(kOther, "2,1", true);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->player().id, kOther);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "玩家信息");
    EXPECT_EQ(text(*w, "nodeWindow/txtName"), "司马青云");
    // Two texts are nested: 7 goes into "%s服", and the result goes into "区服：%s".
    EXPECT_EQ(text(*w, "nodeWindow/txtServer"), "区服：7服");
    EXPECT_EQ(text(*w, "nodeWindow/txtId"), "编号：9007199254740993");
    EXPECT_EQ(text(*w, "nodeWindow/txtOffice"), "六品");
    // This reply fills no level line, although the caption for it is loaded; the own-server card
    // below does show one.
    EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "");
    EXPECT_EQ(text(*w, "nodeWindow/txtPower"), "势力：12345678901") << "as it comes, no big-number form";
    EXPECT_EQ(text(*w, "nodeWindow/txtWuli"), "武力：4000000001");
    EXPECT_EQ(text(*w, "nodeWindow/txtZhili"), "智力：3000000002");
    EXPECT_EQ(text(*w, "nodeWindow/txtMeili"), "魅力：2000000003");
    EXPECT_EQ(text(*w, "nodeWindow/txtZhengzhi"), "政治：1000000004");
    EXPECT_EQ(text(*w, "nodeWindow/txtIntimacy"), "亲密度：5000000005");
    EXPECT_EQ(text(*w, "nodeWindow/txtExp"), "政绩：6000000006");
    EXPECT_EQ(text(*w, "nodeWindow/txtAlliance"), "联盟：");
    EXPECT_EQ(text(*w, "nodeWindow/txtStage"), "关卡：第一章 初入京城");
    EXPECT_EQ(sprite(*w, "nodeWindow/imgVip"), "vip12") << "the same badge for everyone";
    EXPECT_EQ(text(*w, "nodeWindow/imgVip/txtVip"), "VIP3");
    EXPECT_EQ(sprite(*w, "nodeWindow/imgHead"), "head_nan01");
    EXPECT_EQ(sprite(*w, "nodeWindow/imgBody"), "guanzhi07") << "no costume: the office's";
    EXPECT_FALSE(shown(*w, "nodeWindow/txtNoTitle"));
    // Titles "2,1" give row 2 before row 1: the list keeps the order of the reply and does not
    // sort by id. The gradient tag must enclose the outline tag exactly as written, since the
    // whole string is compared.
    const std::vector<std::string> expected{
        "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>天下第一清官</outline></gradient>",
        "<gradient=#fbdd66,#cc720c><outline=2,2,#090705>京城第一才子</outline></gradient>"};
    EXPECT_EQ(titles(*w), expected);
    EXPECT_TRUE(shown(*w, "nodeWindow/btnShield"));
    EXPECT_TRUE(shown(*w, "nodeWindow/btnImpeach"));

    // The clipboard gets the bare digits without the "编号：" caption, so they can be pasted as an
    // id; the toast wraps the same digits in text 30179.
    tap(*w, "nodeWindow/btnCopy");
    EXPECT_EQ(host::clipboard->text(), "9007199254740993");
    EXPECT_EQ(toasts(), std::vector<std::string>{"编号9007199254740993已复制"});
}

// A player of this server is asked for with another request (7600/1), and its reply has another
// layout, with a level and an alliance id. The two cases differ in the alliance: an empty name is
// shown as "白身", a real one as it comes.
TEST_F(PlayerCardTest, AThisServerCardShowsTheLevelAndNamesNoAllianceAsSuch) {
    game::eventMgr->registerEvent(game::EventType::ChatRefresh,
                                  [this](const game::EventParams&) { ++chatRefreshes; });
    struct Case {
        const char* alliance;
        const char* shown;
        bool fromChat;
    } cases[] = {{"", "联盟：白身", true}, {"青云阁", "联盟：青云阁", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        net->clearSent();
        chatRefreshes = 0;
        UIHuodongPlayerInfo::openOwnServerCard(kOther, c.fromChat);
        auto sent = net->findSent(7600, 1);
        ASSERT_TRUE(sent);
        EXPECT_EQ(net->fields(*sent).ReadLong(), kOther);
        reply(7600, 1, [&](host::ByteBuffer& b) {
            b.WriteLong(kOther);
            b.WriteUTF("司马青云");
            b.WriteUTF("head_nan01");
            for (int v : {7, 40, 1234, 3}) b.WriteInt(v);  // grade, level, record, VIP
            for (std::int64_t v : {12345678901LL, 1LL, 2LL, 3LL, 4LL}) b.WriteLong(v);
            b.WriteInt(77);
            b.WriteInt(10111);
            b.WriteInt(0);
            b.WriteUTF("");
            // The id follows the name: an empty string has '\0' as its first character and gives
            // 0, otherwise 88 is sent, so the reply does not contradict itself.
            b.WriteLong(c.alliance[0] ? 88 : 0);
            b.WriteUTF(c.alliance);
        });
        frame();
        auto w =
            std::dynamic_pointer_cast<UIHuodongPlayerInfo>(game::uiMgr->findWindow("UIHuoDongPlayerInfo"));
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "等级：40");
        EXPECT_EQ(text(*w, "nodeWindow/txtPower"), "权势：12345678901") << "this server's own caption";
        EXPECT_EQ(text(*w, "nodeWindow/txtAlliance"), c.shown);
        EXPECT_EQ(text(*w, "nodeWindow/txtOffice"), "六品");
        EXPECT_EQ(sprite(*w, "nodeWindow/imgVip"), "vip3") << "the player's own VIP icon";
        // Closed through its own button, because that path is the one that has to tell the chat.
        // The half second lets the pop-out finish before the window is looked for.
        tap(*w, "nodeWindow/btnClose");
        run(0.5);
        EXPECT_FALSE(isOpen("UIHuoDongPlayerInfo"));
        // One refresh is expected in both cases, the one opened with false included.
        EXPECT_EQ(chatRefreshes, 1) << "the chat redraws whoever opened the card";
    }
    // Another server's card after it: no level line, the name as it comes.
    auto w = openCard(kOther, "", false);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtLevel"), "");
    EXPECT_EQ(text(*w, "nodeWindow/txtAlliance"), "联盟：");
    EXPECT_EQ(sprite(*w, "nodeWindow/imgVip"), "vip12");
}

TEST_F(PlayerCardTest, TheTitlesHoldStillWhileTheCardPopsOpen) {
    auto w = openCard(kOther, "2,1", true);
    ASSERT_TRUE(w);
    auto* list = w->getCom<host::UIList>("nodeWindow/listTitle");
    ASSERT_TRUE(list);
    // openCard has stepped a single frame of 0.02 s, so the pop-in is still running at this point;
    // half a second later it is over and the list can be dragged.
    EXPECT_FALSE(list->scrollable) << "while the card pops open";
    run(0.5);
    EXPECT_TRUE(list->scrollable);
}

// Three cases separate two conditions. The buttons need both the chat and another player's id; the
// refresh on closing needs only the chat, so the own card has no buttons but still refreshes once.
// A card opened without the argument gets neither.
TEST_F(PlayerCardTest, BlockAndReportShowOnlyForAnotherPlayerFromTheChat) {
    game::eventMgr->registerEvent(game::EventType::ChatRefresh,
                                  [this](const game::EventParams&) { ++chatRefreshes; });
    struct Case {
        const char* name;
        std::int64_t id;
        std::optional<bool> fromChat;
        bool buttons;
        int refreshes;
    };
    for (const Case& c : {Case{"from the chat", kOther, true, true, 1},
                          Case{"own card from the chat", 100001, true, false, 1},
                          Case{"from a ranking", kOther, std::nullopt, false, 0}}) {
        SCOPED_TRACE(c.name);
        chatRefreshes = 0;
        auto w = openCard(c.id, "", c.fromChat);
        ASSERT_TRUE(w);
        // An empty title string shows the placeholder text and hides the list.
        EXPECT_TRUE(shown(*w, "nodeWindow/txtNoTitle"));
        EXPECT_EQ(text(*w, "nodeWindow/txtNoTitle"), "暂无头衔");
        EXPECT_FALSE(shown(*w, "nodeWindow/listTitle"));
        EXPECT_EQ(shown(*w, "nodeWindow/btnShield"), c.buttons);
        EXPECT_EQ(shown(*w, "nodeWindow/btnImpeach"), c.buttons);
        tap(*w, "nodeWindow/btnClose");
        run(0.5);
        EXPECT_FALSE(isOpen("UIHuoDongPlayerInfo"));
        EXPECT_EQ(chatRefreshes, c.refreshes);
    }
}

TEST_F(PlayerCardTest, BlockListRefusesTheFiftyFirstAndAPlayerAlreadyOnIt) {
    auto w = openCard(kOther, "", true);
    ASSERT_TRUE(w);
    // The second tap finds the player already listed: it adds nothing and shows its own toast, so
    // the list still has one entry afterwards.
    tap(*w, "nodeWindow/btnShield");
    tap(*w, "nodeWindow/btnShield");
    const auto& list = game::shieldPlayerData->list;
    ASSERT_EQ(list.size(), 1u);
    // Ids are kept in the list as decimal text, so the long id survives digit for digit.
    EXPECT_EQ(list[0].id, "9007199254740993");
    EXPECT_EQ(list[0].name, "司马青云");

    // Fills the list up to the limit of 50. It holds one entry already, so the added ids run from
    // "1" to "49" and none equals the id tapped next.
    while (game::shieldPlayerData->list.size() < 50)
        game::shieldPlayerData->list.push_back({std::to_string(list.size()), "某人"});
    closeCard();
    // The id one higher is not on the list, so the refusal can come only from the limit and not
    // from the duplicate check.
    w = openCard(kOther + 1, "", true);
    tap(*w, "nodeWindow/btnShield");
    EXPECT_EQ(game::shieldPlayerData->list.size(), 50u);
    // toasts() covers the whole test, so the three messages appear in the order of the three taps.
    EXPECT_EQ(toasts(), (std::vector<std::string>{"屏蔽成功", "该玩家已在屏蔽列表中", "屏蔽人数已达上限"}));
}

// The report carries the player's id and name, the reporter's server and a fixed reason text, in
// that order. The check on remaining bytes catches an extra field at the end, which the reads
// before it would not notice.
TEST_F(PlayerCardTest, ReportSendsThePlayerAndShowsItsVerdict) {
    auto w = openCard(kOther, "", true);
    ASSERT_TRUE(w);
    tap(*w, "nodeWindow/btnImpeach");
    auto sent = net->findSent(7200, 4);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadLong(), kOther);
    EXPECT_EQ(f.ReadUTF(), "司马青云");
    EXPECT_EQ(f.ReadInt(), 2003) << "the reporter's own server";
    EXPECT_EQ(f.ReadUTF(), "该玩家发言违规");
    EXPECT_EQ(f.remaining(), 0u);
    reply(7200, 4);
    tap(*w, "nodeWindow/btnImpeach");  // the button stays available
    // Result 5 has a text in t_errorcode ("玩家不存在"). If the general error toast were shown as well,
    // it would turn up as a third entry in the list below.
    reply(7200, 4, {}, 5);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"举报成功", "举报失败"}))
        << "no error-code toast beside it";
}

// Unlike the report, a refused card request does show the text of the error code, here row 5. The
// frame before the check gives a window the chance to appear if one was wrongly opened.
TEST_F(PlayerCardTest, RefusedCardRequestOpensNothing) {
    net->clearSent();
    UIHuodongPlayerInfo::openPlayerCard(kOther, 2007, true);
    reply(1800, 47, {}, 5);
    frame();
    EXPECT_FALSE(isOpen("UIHuoDongPlayerInfo"));
    EXPECT_EQ(toasts(), std::vector<std::string>{"玩家不存在"});
}

}  // namespace
