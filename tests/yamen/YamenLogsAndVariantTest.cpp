// The logs (the start-up reply opens no panel, no challenge on one's own attack, score changes,
// ages, a refused lookup, typed ids) and the cross-server variant against the server arena.

#include "yamen/YamenTestSupport.h"

#include "client/common/gameTools.h"
#include "client/gameData/activity/activityStore.h"
#include "platform/host/UIList.h"

namespace yamen {
namespace {

// Runs the arena's log panels and its cross-server variant against replies written field by field.
// The log tests open the ordinary arena, tap a panel open, answer with rows from logRow() and read
// the cells that cells() collects. The variant tests open the cross-server window through
// openCross(), which passes an activity id and kDb, and read back requests under 2600 that start
// with kDb, where the ordinary arena uses 7700. Each arena keeps its own data store, so two tests
// fill the ordinary one and check that the cross-server window leaves it alone.
constexpr std::int64_t kDb = 9'000'000'000'123;
constexpr std::int64_t kNowMs = 1'767'398'400'000;  // the store's serverTime in ms

// Writes one row in the order of the reply's fields; the attacker, the time and the score change
// are the caller's, the rest is fixed. Passing 100001, the player's own id, as attacker makes a
// row of the player's own attack.
void logRow(host::ByteBuffer& b, bool cross, std::int64_t attacker, std::int64_t timeMs,
            std::int32_t change) {
    if (cross) {
        b.WriteInt(7);
        b.WriteInt(70);
    }
    b.WriteLong(attacker);
    b.WriteUTF("李四");
    b.WriteInt(300);
    b.WriteInt(0);
    b.WriteInt(5);
    b.WriteLong(12'345'678'901);
    b.WriteInt(1102);
    b.WriteBoolean(false);
    b.WriteInt(2);
    b.WriteLong(timeMs);
    b.WriteInt(change);
    b.WriteLong(100001);
    b.WriteUTF("沙盒官员");
    b.WriteInt(1);
}

// Collects the cells in the order the list loops over them. A missing list gives an empty result,
// so callers assert the size before they index. The pointers are not owned and hold only as long
// as the list keeps those cells.
std::vector<engine::GameObject*> cells(game::UIYamen& w, const std::string& path) {
    std::vector<engine::GameObject*> out;
    if (auto* list = w.getCom<host::UIList>(path))
        list->loopItems([&](host::UIListItem& item, const std::any&) { out.push_back(item.go.get()); });
    return out;
}

class YamenLogsTest : public YamenTest {};

TEST_F(YamenLogsTest, TheServerLogOpensOnlyFromTheMoreButton) {
    auto w = openArena(info(0, 3));
    EXPECT_FALSE(shown(*w, "nodeChakangengduo")) << "the start-up reply fills the headline only";
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnChakangengduo"));
    reply(7700, 6, [](host::ByteBuffer& b) {
        b.WriteLong(0);
        b.WriteUTF("");
        // This short is the number of rows that follow and must match them. The older row, 1000 ms
        // old, is written first, yet the one 10 ms old must come first on screen.
        b.WriteShort(2);
        logRow(b, false, 100001, kNowMs - 1000, 0);       // the player's own attack
        logRow(b, false, 5'000'000'456, kNowMs - 10, 0);  // newest
    });
    EXPECT_TRUE(shown(*w, "nodeChakangengduo"));
    const auto rows = cells(*w, "nodeChakangengduo/listTiaozhan");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->find("btnTiaozhan")->activeSelf());
    EXPECT_FALSE(rows[1]->find("btnTiaozhan")->activeSelf()) << "no challenge on one's own attack";
    EXPECT_EQ(text(*w, "nodeQingzhan/nodeNewLog/txtLogTitle"), "李四");
}

TEST_F(YamenLogsTest, TheVisitPanelShowsChangesAgesAndKeepsATargetARefusalLeaves) {
    auto w = openArena(info(0, 3));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btnLaifangxiaoxi"));
    reply(7700, 7, [](host::ByteBuffer& b) {
        // The reply holds two counted lists, one after the other: two defence rows, then three
        // enemy rows. The enemies' times are written out of order (25 hours, 31 days, 3 hours), so
        // the order on screen proves the sorting.
        b.WriteShort(2);
        logRow(b, false, 5, kNowMs - 1000, 0);
        logRow(b, false, 6, kNowMs - 2000, -3);
        b.WriteShort(3);
        logRow(b, false, 7, kNowMs - 25LL * 3600 * 1000, 0);
        logRow(b, false, 8, kNowMs - 31LL * 24 * 3600 * 1000, 0);
        logRow(b, false, 9, kNowMs - 3LL * 3600 * 1000, 0);
    });
    const std::string base = "nodeLaifangxiaoxi/nodeWindow/";
    const auto def = cells(*w, base + "nodeFangshou/listXinxi");
    ASSERT_EQ(def.size(), 2u);
    EXPECT_EQ(text(*w, "txtScore", def[0]), "积分+0");
    EXPECT_EQ(text(*w, "txtScore", def[1]), "积分-3");
    ASSERT_TRUE(tap(*w, base + "nodeTabs/btnChouren"));
    EXPECT_FALSE(shown(*w, base + "nodeFangshou"));
    const auto enemies = cells(*w, base + "nodeChouren/listChouren");
    ASSERT_EQ(enemies.size(), 3u);
    // Newest first: 3 hours, 25 hours, 31 days ago.
    EXPECT_EQ(text(*w, "txtTime", enemies[0]),
              game::gameTools::transDateFormat(kNowMs - 3LL * 3600 * 1000, "%H:%M:%S"));
    // Only whole units are shown: 25 hours is a day and an hour and reads 1天, and 31 days read
    // 1个月. The 3 hours above, less than a day, give a clock time instead.
    EXPECT_EQ(text(*w, "txtTime", enemies[1]), "1天");
    EXPECT_EQ(text(*w, "txtTime", enemies[2]), "1个月");
    // The pursuit tab: a lookup, then a refused one keeps the card.
    ASSERT_TRUE(tap(*w, base + "nodeTabs/btnZhuisha"));
    EXPECT_FALSE(shown(*w, base + "nodeZhuisha/nodeCard"));
    auto* id = w->getCom<engine::InputField>(base + "nodeZhuisha/inputId");
    ASSERT_NE(id, nullptr);
    id->setText("5000000009");
    ASSERT_TRUE(tap(*w, base + "nodeZhuisha/btnChaxun"));
    const auto sent = net->findSent(7700, 8);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadLong(), 5'000'000'009);
    reply(7700, 8, [](host::ByteBuffer& b) {
        b.WriteLong(5'000'000'009);
        b.WriteUTF("赵六");
        b.WriteUTF("head_3");
        b.WriteInt(1);
        b.WriteInt(5);
        b.WriteLong(8'800);
        b.WriteInt(0);
        b.WriteUTF("");
        b.WriteInt(12);
        b.WriteInt(410);
        b.WriteInt(25);
    });
    EXPECT_EQ(text(*w, base + "nodeZhuisha/nodeCard/txtName"), "赵六");
    id->setText("5000000010");
    ASSERT_TRUE(tap(*w, base + "nodeZhuisha/btnChaxun"));
    reply(7700, 8, {}, 215);
    EXPECT_EQ(text(*w, base + "nodeZhuisha/nodeCard/txtName"), "赵六");
    EXPECT_EQ(game::yamenData->getYamenZhuishaTargetData()->id, 5'000'000'009);
    log().clearCaptured();  // the refusal's common error text
}

TEST_F(YamenLogsTest, TypedIdsAreWholeDecimalsWithin64Bits) {
    // The limit is 2^63 - 1: 9223372036854775807 is accepted and the number one above it is
    // rejected rather than wrapped. A sign, a space, a point, an exponent or a hex prefix rejects
    // the whole text, so no leading digits are taken from 12.5 or 1e3.
    const std::pair<const char*, std::optional<std::int64_t>> cases[] = {
        {"5000000009", 5'000'000'009},
        {"9223372036854775807", INT64_MAX},
        {"9223372036854775808", std::nullopt},
        {"", std::nullopt},
        {"12.5", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"-5", std::nullopt},
        {" 5", std::nullopt},
        {"五", std::nullopt}};
    for (const auto& [typed, expected] : cases) EXPECT_EQ(game::readTypedId(typed), expected) << typed;
}

class YamenVariantTest : public YamenTest {
protected:
    std::shared_ptr<game::UIKuaFuYaMen> openCross(const game::sc_YaMenGET_INFO& state,
                                                  std::int32_t activity = 1302) {
        return openArena<game::UIKuaFuYaMen>(state, "UIKuaFuYaMen", game::makeArgs(activity, kDb));
    }
    static game::sc_YaMenGET_INFO crossInfo(const FightInfo& f = {}) {
        game::sc_YaMenGET_INFO s = info(0, 3, f);
        s.enemyInfo = {opponent(7)};
        return s;
    }
    // Stores activity lists that hold just these contests, in the order given, so a case also
    // controls which one comes first. An empty vector leaves no contest listed.
    static void listContests(std::vector<std::pair<int, std::int64_t>> entries) {
        game::sc_Activity_GetInfoList lists;
        for (auto [sid, countdown] : entries) {
            game::p_rank_activity a;
            a.sid = sid;
            a.countdown = countdown;
            lists.serverActivityList.push_back(a);
        }
        game::activityStore->setActivityData(lists);
    }
};

TEST_F(YamenVariantTest, EveryRequestCarriesTheActivityAndTheTargetServer) {
    auto w = openCross(crossInfo());
    EXPECT_EQ(text(*w, "nodeQingzhan/txtTitle"), "跨服争霸");
    EXPECT_FALSE(shown(*w, "nodeQingzhan/btnPaihangbang"));
    const auto start = net->findSent(2600, 6);
    ASSERT_TRUE(start);
    EXPECT_EQ(net->fields(*start).ReadLong(), kDb);
    // A normal mission: the opponent's server, player 0, retainer 0.
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    EXPECT_TRUE(shown(*w, "nodeStartFight")) << "in the same frame";
    ASSERT_TRUE(tap(*w, "nodeStartFight/nodeWindow/btnYes"));
    auto sent = net->findSent(2600, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer m = net->fields(*sent);
    EXPECT_EQ(m.ReadLong(), kDb);
    EXPECT_EQ(m.ReadByte(), 1);
    EXPECT_EQ(m.ReadInt(), 7);
    EXPECT_EQ(m.ReadLong(), 0);
    EXPECT_EQ(m.ReadInt(), 0);
    // The cross-server window derives from the ordinary arena's, so this makes sure that the
    // mission did not go out under the ordinary module as well.
    EXPECT_EQ(net->sentCountOf(7700, 2), 0u);
    // A revenge carries the enemy's server and id together.
    w->curSelectChouRenServerId = 12;
    w->curSelectChouRenId = 5'000'000'777;
    // Opened with 2, the list is for a revenge, and the same number goes out as the byte after
    // kDb. The enemy's server and id are set beforehand because the request takes both from those
    // fields.
    w->openMenkeList(2);
    EXPECT_TRUE(shown(*w, "nodeChooseMenke"));
    const auto rows = cells(*w, "nodeChooseMenke/nodeWindow/listMenke");
    ASSERT_FALSE(rows.empty());
    // The mission above also used 2600/2. The record is cleared so that the search below can find
    // only the revenge.
    net->clearSent();
    ASSERT_TRUE(tapIn(rows[0], "btnFuchou"));
    sent = net->findSent(2600, 2);
    ASSERT_TRUE(sent);
    host::ByteBuffer r = net->fields(*sent);
    EXPECT_EQ(r.ReadLong(), kDb);
    EXPECT_EQ(r.ReadByte(), 2);
    EXPECT_EQ(r.ReadInt(), 12);
    EXPECT_EQ(r.ReadLong(), 5'000'000'777);
}

TEST_F(YamenVariantTest, OneKeyWaitsOutTheLastTwoHoursOfTheContest) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::int64_t>> listed;
        std::int32_t opened;
        bool sent;
    };
    // The wait covers the last 7200 s, limit included: 7200 holds the arrest back and 7201 lets it
    // go. When both contests are listed 1302 decides, so its 7000 s block a window opened for
    // 1202, which has 9000 s of its own. 1202 counts when 1302 is absent, and with neither listed
    // nothing is held back.
    const Case cases[] = {
        {"1302 at 7200", {{1302, 7200}}, 1302, false},
        {"1302 at 7201", {{1302, 7201}}, 1302, true},
        {"1302 before 1202, window of 1202", {{1202, 9000}, {1302, 7000}}, 1202, false},
        {"1202 alone at 7200", {{1202, 7200}}, 1202, false},
        {"neither listed", {}, 1302, true},
    };
    for (const Case& c : cases) {
        net->clearSent();
        listContests(c.listed);
        FightInfo f;
        f.missionType = 1;
        auto w = openCross(crossInfo(f), c.opened);
        ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
        ASSERT_TRUE(tap(*w, "nodeJibu/togYijianjibu"));
        ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
        EXPECT_EQ(net->sentCountOf(2600, 9), c.sent ? 1u : 0u) << c.name;
        // The switch follows the outcome: on after a request, off when the arrest was held back.
        EXPECT_EQ(w->isOneKeyJibu, c.sent) << c.name;
        game::uiMgr->closeUIConfig("UIKuaFuYaMen");
        frame();
        // The one-key arrest turns this effect off until its reply, and no reply is given here, so
        // it is turned on again by hand for the next case.
        game::gameDef->IsPlayItemGetEffect = true;
    }
}

TEST_F(YamenVariantTest, EitherArenaClosesTheMainLineTaskPanelWhenItStarts) {
    for (const std::string key : {"UIYamen", "UIKuaFuYaMen"}) {
        SCOPED_TRACE(key);
        game::uiMgr->openUI("UIZhuxianrenwu", true);
        frame();
        // Without this, the later check for a closed panel would pass even if the panel had never
        // opened.
        ASSERT_TRUE(game::uiMgr->findWindow("UIZhuxianrenwu"));
        if (key == "UIYamen")
            openArena(info(0, 3));
        else
            openCross(crossInfo());
        frames(10);
        EXPECT_TRUE(game::uiMgr->findWindow(key));
        EXPECT_FALSE(game::uiMgr->findWindow("UIZhuxianrenwu"));
        game::uiMgr->closeUIConfig(key);
        frames(10);
    }
}

TEST_F(YamenVariantTest, TheCrossServerArenaSetsUpItsCriticalBackgroundsParticlesToo) {
    auto w = openCross(crossInfo());
    for (const char* side : {"nodeEnemy", "nodeSelf"}) {
        engine::GameObject* fx = node(*w, std::string("nodeDuizhan/") + side + "/imgCritBg/effCrit");
        ASSERT_NE(fx, nullptr) << side;
        EXPECT_EQ(fx->getComponent<engine::ParticleSystem>()->shader, "UI/Particles/Additive") << side;
    }
}

TEST_F(YamenVariantTest, AFightLeavesTheOtherArenaAndThePromotionAlone) {
    // The ordinary arena gets a cd of 40 and no win, values that must still stand after the
    // cross-server fight has changed its own store.
    game::yamenData->setYamenData(info(40, 2));
    FightInfo f;
    f.missionType = 1;
    auto w = openCross(crossInfo(f));
    ASSERT_TRUE(tap(*w, "nodeQingzhan/imgBody"));
    ASSERT_TRUE(tap(*w, "nodeJibu/nodeHead1"));
    const auto at = net->findSent(2600, 3);
    ASSERT_TRUE(at);
    host::ByteBuffer fields = net->fields(*at);
    EXPECT_EQ(fields.ReadLong(), kDb);
    EXPECT_EQ(fields.ReadInt(), 1101);
    FightInfo after = f;
    after.winCount = 1;
    // Opening the arena may already have asked for the promotion, so the count is taken just
    // before the reply and compared, not expected to be 0.
    const std::size_t promotionAsks = net->sentCountOf(7000, 4);
    reply(2600, 3, fightReply("a=900;b=600;w=1;d=1", after, false));
    EXPECT_TRUE(shown(*w, "nodeDuizhan/nodeShengli"));
    EXPECT_EQ(game::kuaFuYamenData->getYamenSelfFightInfo().winCount, 1);
    EXPECT_EQ(game::yamenData->getYamenData().cd, 40);
    EXPECT_EQ(game::yamenData->getYamenSelfFightInfo().winCount, 0);
    EXPECT_EQ(net->sentCountOf(7000, 4), promotionAsks) << "no promotion request after a cross-server fight";
    // The win panel closes in the same frame.
    ASSERT_TRUE(tap(*w, "nodeDuizhan/nodeShengli/imgMask"));
    EXPECT_FALSE(shown(*w, "nodeDuizhan"));
    EXPECT_TRUE(shown(*w, "nodeJibu"));
}

// Each visit tab shows whether it is selected: the lit look with its label, or the dark label.
TEST_F(YamenVariantTest, TheVisitTabsShowWhichOneIsSelectedInEitherArena) {
    const std::string tabs = "nodeLaifangxiaoxi/nodeWindow/nodeTabs/";
    const char* const names[] = {"btnFangshouxiaoxi", "btnChouren", "btnZhuisha"};
    const char* const labels[] = {"防守消息", "仇人", "追杀"};
    for (const bool cross : {false, true}) {
        SCOPED_TRACE(cross ? "cross-server arena" : "arena");
        std::shared_ptr<game::UIYamen> w =
            cross ? std::shared_ptr<game::UIYamen>(openCross(crossInfo())) : openArena(info(0, 3));
        w->openVisitPanel();
        // Goes from the last tab back to the first, so the first is checked as a tab returned to.
        // After each tap all three are read, which catches one that stays lit.
        for (int selected = 2; selected >= 0; --selected) {
            ASSERT_TRUE(tap(*w, tabs + names[selected]));
            for (int i = 0; i < 3; ++i) {
                SCOPED_TRACE(std::string(names[selected]) + " selected, " + names[i]);
                const std::string at = tabs + names[i];
                EXPECT_EQ(shown(*w, at + "/imgSelected"), i == selected);
                EXPECT_EQ(shown(*w, at + "/txtLabel"), i != selected);
                EXPECT_EQ(w->getCom<engine::Image>(at + "/imgSelected")->sprite, "com_tab_xuanzhong");
                EXPECT_EQ(text(*w, at + "/txtLabel"), labels[i]);
                // The label exists twice, alone and inside the lit picture, and only one of them
                // shows at a time, so both need the text.
                EXPECT_EQ(text(*w, at + "/imgSelected/txtLabel"), labels[i]);
            }
        }
        game::uiMgr->closeUIConfig(cross ? "UIKuaFuYaMen" : "UIYamen");
        frame();
    }
}

TEST_F(YamenVariantTest, ThePursuitNeedsBothNumbersAndClosingForgetsOnlyItsTarget) {
    game::sc_YaMenGET_TARGET_YAMEN own;
    own.id = 42;
    game::yamenData->setYamenZhuishaTargetData(own);
    auto w = openCross(crossInfo());
    w->openVisitPanel();
    const std::string base = "nodeLaifangxiaoxi/nodeWindow/nodeZhuisha/";
    ASSERT_TRUE(tap(*w, "nodeLaifangxiaoxi/nodeWindow/nodeTabs/btnZhuisha"));
    auto* id = w->getCom<engine::InputField>(base + "inputId");
    auto* server = w->getCom<engine::InputField>(base + "inputServer");
    ASSERT_TRUE(id && server);
    // First both fields are empty, then only the player id is filled in. The id is checked before
    // the server, which gives the two toasts in this order, and neither attempt sends a request.
    ASSERT_TRUE(tap(*w, base + "btnChaxun"));
    id->setText("5000000009");
    ASSERT_TRUE(tap(*w, base + "btnChaxun"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"请输入正确的玩家编号", "请输入正确的服务器编号"}));
    EXPECT_EQ(net->sentCountOf(2600, 8), 0u);
    server->setText("12");
    ASSERT_TRUE(tap(*w, base + "btnChaxun"));
    const auto sent = net->findSent(2600, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadLong(), kDb);
    EXPECT_EQ(f.ReadInt(), 12);
    EXPECT_EQ(f.ReadLong(), 5'000'000'009);
    // A rank of -1 stands for unranked and shows as 未上榜 rather than as a number.
    reply(2600, 8, crossTargetCard(12, 5'000'000'009, "赵六", -1));
    EXPECT_EQ(text(*w, base + "nodeCard/txtRank"), "衙门排名：未上榜");
    ASSERT_TRUE(tap(*w, "nodeQingzhan/btn_closed"));
    frame();
    EXPECT_EQ(game::kuaFuYamenData->getYamenZhuishaTargetData(), nullptr);
    ASSERT_NE(game::yamenData->getYamenZhuishaTargetData(), nullptr);
    EXPECT_EQ(game::yamenData->getYamenZhuishaTargetData()->id, 42);
}

}  // namespace
}  // namespace yamen
