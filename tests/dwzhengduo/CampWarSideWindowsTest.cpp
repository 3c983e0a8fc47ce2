// The camp war's side windows on their shipped prefabs: the records' texts and lists, the
// achievements' looks and claim, the items' use and counts, the points shop, the rankings, the
// rank awards' claim rules and band lines, the two notices, and the lists that scroll only once
// their window has popped open.
#include "estate/EstateTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/itemData.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzdJifenduihuan.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoAchi.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoAward.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoDaoju.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoJiLu.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoCampTips.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoWin.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoPaihang.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoCityInfo.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "platform/host/UIList.h"

namespace {

// Fixture for the window tests. A test puts state straight into the shared model, opens a window,
// taps its nodes, and answers the requests through the fake network, then checks the cells, the
// bytes sent and the events heard. Replies arrive only when a test gives them, so the state
// between a request and its answer can be checked as well.
class CampSideWindows : public estatetest::WindowTest {
protected:
    // Prepares what the windows read before one is opened: the bundles, the player, the model and
    // the event counters.
    CampSideWindows() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/dwzhengduo/fixtures/bundles/";
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        for (const char* key : {"UIDWzhengduo", "UIItemDetail"}) record(key);
        game::gameDataManager->playerInfo.id = 5001;
        game::dwzhengduoData->init();
        // The model turns records into text through this hook, which points at the records
        // window's renderer. It is set here so that applyRecords can be tested with no window
        // open.
        game::dwzhengduoData->renderRecord = &game::UIDWzhengduoJiLu::renderRecord;
        // Both events are only counted, so a test can tell "not yet" from "once" and notice a
        // second broadcast.
        for (int key : {game::EventType::RequestBattleCityReload, game::EventType::RefreshBattleScore})
            game::eventMgr->registerEvent(key, [this, key](const game::EventParams&) { ++heard[key]; });
        // Starts the tests from an empty send log; the shop test relies on this when it expects a
        // sent count of 0.
        net->clearSent();
    }

    game::DwzhengduoData& war() { return *game::dwzhengduoData; }
    // Sets the war's phase without a server round trip: 1 is sign-up, 2 the fighting and 3 the
    // award period. The defaults describe a player who has applied and belongs to camp 1.
    void phase(int status, int campID = 1, bool applied = true) {
        war().status = status;
        war().campID = campID;
        war().isApplied = applied;
    }
    std::vector<engine::GameObject*> rows(game::UIBase& w) { return test::probeCells(w, "nodeWindow/list"); }
    static std::string cellText(engine::GameObject* cell, const std::string& path) {
        return test::probeCellText(cell, path);
    }
    // A missing node fails the test and counts as hidden, so no null is followed.
    // activeInHierarchy also takes the parents into account: a node under a hidden parent is not
    // shown.
    static bool cellShown(engine::GameObject* cell, const std::string& path) {
        engine::GameObject* o = cell ? cell->find(path) : nullptr;
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    // The command type (16-bit) and the fields of the last request sent.
    std::vector<std::uint8_t> lastFields() {
        // Needs at least one request in the log, because with none the unsigned subtraction would
        // wrap round.
        const std::size_t last = net->sentCount() - 1;
        const int command = net->header(last).commandType;
        host::ByteBuffer b = net->fields(last);
        // The command goes in front, high byte first, to match the wire. Using item 5953 through
        // command 14 gives 00 0E and then 00 00 17 41, since 5953 is 0x1741.
        std::vector<std::uint8_t> out{static_cast<std::uint8_t>(command >> 8),
                                      static_cast<std::uint8_t>(command)};
        while (b.remaining() > 0) out.push_back(static_cast<std::uint8_t>(b.ReadByte()));
        return out;
    }
    std::string lastToast() {
        const std::vector<std::string> t = toasts();
        return t.empty() ? std::string() : t.back();
    }

    // Event key to the number of times it was heard; operator[] gives 0 for an event that has not
    // come.
    std::map<int, int> heard;
};

// ---- records -------------------------------------------------------------------------------------

struct RecordCase {
    // Selects the text's pattern, and with it the number and meaning of the fields in args.
    std::int32_t type;
    // The record's fields as the server sends them, joined by "&&".
    const char* args;
    const char* list;  // "camp", "person", "award" or "" (left out)
    const char* text;
};

TEST_F(CampSideWindows, RecordsRenderByTypeAndKindIntoTheirLists) {
    // The order matters, because a bad record is logged by its place. Camp 0 stands for no holder:
    // "5&&0&&1" says camp 1 took city 5 from nobody, while "5&&2&&1" says it was taken from camp
    // 2. For types 8 and 9 the first field sets the view: 1 is the player's own attack, 0 the
    // player's defence, and under type 8 a 2 is a camp-wide notice.
    const RecordCase cases[] = {
        {1, "5&&0&&1", "camp", "青龙营占领了无主之城宛城"},
        {1, "5&&2&&1", "camp", "青龙营从白虎营手中夺取了宛城"},
        {2, "2&&慕容白虎&&1&&欧阳青龙", "camp", "青龙营欧阳青龙超越白虎营慕容白虎，登上积分榜首"},
        {3, "1&&欧阳青龙&&2&&慕容白虎", "camp", "白虎营慕容白虎超越青龙营欧阳青龙，成为击杀榜首"},
        {4, "0&&无名&&5", "camp", "无名势如破竹，已连胜5场！"},
        {4, "2&&慕容白虎&&5", "camp", "白虎营慕容白虎势如破竹，已连胜5场！"},
        {4, "3&&慕容白虎&&6", "camp", "白虎营慕容白虎势如破竹，已连胜6场！"},
        {5, "1&&欧阳青龙&&2&&慕容白虎&&5", "camp", "青龙营欧阳青龙终结了白虎营慕容白虎的5连胜！"},
        {6, "2&&欧阳青龙&&12", "award", "长安的城池奖励已发放，共12人获得奖励"},
        {7, "2&&300", "award", "占领长安获得300积分"},
        {8, "1&&6&&2&&慕容白虎&&我&&40", "person", "你击败了白虎营慕容白虎，攻下汝南，获得40积分"},
        {8, "1&&7&&0&&守城兵&&我&&25", "person", "你击败了陈留的守军，获得25积分"},
        {8, "3&&2&&2&&慕容白虎&&1", "", ""},
        {8, "2&&8&&1&&欧阳青龙&&2&&慕容白虎&&30", "camp", "青龙营欧阳青龙攻下了濮阳，获得30积分"},
        {8, "0&&2&&2&&慕容白虎&&15", "person", "你在长安击退了白虎营慕容白虎的进攻，获得15积分"},
        {9, "1&&9&&2&&慕容白虎&&我&&2", "person", "你进攻白虎营慕容白虎失利，未能攻下邺城，获得2积分"},
        {9, "1&&10&&0&&守城兵&&我&&2", "person", "你进攻北海的守军失利，获得2积分"},
        {9, "0&&2&&2&&慕容白虎&&1", "person", "长安失守，被白虎营慕容白虎攻破，获得1积分"},
        {1, "5&&0", "", ""},      // a field short
        {7, "99&&300", "", ""},   // a city not on the map
        {10, "1&&2&&3", "", ""},  // a type the war does not have
    };
    // The bad rows of the table log these errors on purpose, so they are allowed before the
    // records are applied.
    allowError("message error");
    allowError("fields, 3 needed");
    allowError("names city \"99\"");
    std::vector<game::p_alliance_log> reply;
    std::map<std::string, std::vector<std::string>> want;
    for (const RecordCase& c : cases) {
        game::p_alliance_log r;
        r.type = c.type;
        r.time = 1'700'000'000;
        r.args = c.args;
        reply.push_back(r);
        // Rows with an empty list name are expected nowhere, so a bad record that still got
        // rendered would make one of the three comparisons fail.
        if (*c.list) want[c.list].push_back(c.text);
    }
    // All records go in as one reply, which also shows that a bad one does not stop those after
    // it: good type 8 rows follow the bad kind 3.
    war().applyRecords(reply);
    auto texts = [](const std::vector<game::BattleRecordLine>& lines) {
        std::vector<std::string> out;
        for (const auto& l : lines) out.push_back(l.str);
        return out;
    };
    // Vectors are compared in order, so each list must keep the order of the reply; turning it
    // round is left to the window.
    EXPECT_EQ(texts(war().HuodongJilu.camplog), want["camp"]);
    EXPECT_EQ(texts(war().HuodongJilu.personlog), want["person"]);
    EXPECT_EQ(texts(war().HuodongJilu.awardlog), want["award"]);
    // Places count from 1: ten records of types 1 to 7 come first, then two good ones of type 8,
    // which makes the kind-3 record the 13th.
    EXPECT_TRUE(logged("record 13 : message error")) << "the kind-3 record is logged by its place";
    EXPECT_TRUE(logged("holds 2 fields, 3 needed"));
}

TEST_F(CampSideWindows, TheRecordsWindowShowsTheLastFiftyOfEachListNewestFirst) {
    phase(2);
    std::vector<game::p_alliance_log> records;
    // Ten more than the window shows. The streak length equals the record's number, so the text of
    // a row tells which record it came from.
    for (int i = 1; i <= 60; ++i) {
        game::p_alliance_log r;
        r.type = 4;
        r.time = 1'700'000'000 + i;
        r.args = "1&&欧阳青龙&&" + std::to_string(i);
        records.push_back(r);
    }
    // A type 7 record belongs to the award list. It comes last in the reply, yet must not take one
    // of the camp list's fifty places.
    game::p_alliance_log mine;
    mine.type = 7;
    mine.time = 1'700'000'100;
    mine.args = "3&&80";
    records.push_back(mine);
    // The window is opened from the callback, so it is built only once the reply has filled the
    // lists.
    war().getHuodongJilu([] { game::uiMgr->openUI("UIDWzhengduoJiLu", true); });
    EXPECT_TRUE(war().HuodongJilu.camplog.empty()) << "emptied when the request is sent";
    reply(9100, 19, [&](host::ByteBuffer& b) {
        // The body is a short count and then type, time and args for each record, 61 in all.
        b.WriteShort(static_cast<std::int16_t>(records.size()));
        for (const auto& r : records) {
            b.WriteInt(r.type);
            b.WriteInt(r.time);
            b.WriteUTF(r.args);
        }
    });
    frame();
    auto w = std::dynamic_pointer_cast<game::UIDWzhengduoJiLu>(game::uiMgr->findWindow("UIDWzhengduoJiLu"));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "战报");
    auto camp = rows(*w);
    ASSERT_EQ(camp.size(), 50u);
    // Newest first, the sixty camp records run from 60 down, and the fiftieth row is 60 - 49 = 11;
    // records 1 to 10 are cut.
    EXPECT_EQ(cellText(camp.front(), "txtStr"), "青龙营欧阳青龙势如破竹，已连胜60场！");
    EXPECT_EQ(cellText(camp.back(), "txtStr"), "青龙营欧阳青龙势如破竹，已连胜11场！");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnPersonal"));
    // None of the records sent is of type 8 or 9, the types that reach the personal list.
    EXPECT_TRUE(rows(*w).empty());
    EXPECT_TRUE(shown(*w, "nodeWindow/btnPersonal/imgOn"));
    EXPECT_FALSE(shown(*w, "nodeWindow/btnCamp/imgOn"));
    ASSERT_TRUE(tap(*w, "nodeWindow/btnAward"));
    auto award = rows(*w);
    ASSERT_EQ(award.size(), 1u);
    EXPECT_EQ(cellText(award[0], "txtStr"), "占领建业获得80积分");
}

TEST_F(CampSideWindows, ARefusedRecordsFetchOpensNothingAndLeavesTheListsEmpty) {
    // An old row is planted so that the final check shows the list was emptied and not merely left
    // as it began.
    war().HuodongJilu.camplog.push_back({1, 4, {}, "old"});
    war().getHuodongJilu([] { game::uiMgr->openUI("UIDWzhengduoJiLu", true); });
    // An empty body with error code 7: the callback does not run, so no window opens.
    reply(9100, 19, {}, 7);
    frame();
    EXPECT_FALSE(isOpen("UIDWzhengduoJiLu"));
    EXPECT_TRUE(war().HuodongJilu.camplog.empty());
}

// ---- achievements --------------------------------------------------------------------------------

game::p_achievement achievement(std::int32_t sid, std::int32_t kind, std::int64_t value, bool got) {
    game::p_achievement a;
    a.sid = sid;
    a.kind = kind;
    a.value = value;
    a.getAward = got;
    return a;
}

TEST_F(CampSideWindows, DuringSignUpEveryAchievementLooksLockedWhateverItsState) {
    phase(1);
    // A value of 120 is enough for achievement 103, which the next test claims in phase 2. Here
    // the sign-up phase has to override that.
    war().applyAchievements({achievement(103, 1, 120, false)});
    auto w = open<game::UIDWzhengduoAchi>("UIDWzhengduoAchi");
    ASSERT_TRUE(w);
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 28u) << "the kind-1 rows";
    for (engine::GameObject* c : cells) {
        EXPECT_TRUE(cellShown(c, "imgLock"));
        EXPECT_TRUE(cellShown(c, "txtLock"));
        EXPECT_FALSE(cellShown(c, "btnGet"));
        EXPECT_FALSE(cellShown(c, "imgGot"));
        // The background and the goal mark belong to the unlocked looks, so they must be off as
        // well.
        EXPECT_FALSE(cellShown(c, "imgBg"));
        EXPECT_FALSE(cellShown(c, "txtGoal"));
    }
}

TEST_F(CampSideWindows, ACompletedAchievementIsClaimedByItsKindAndTheTabIsRebuilt) {
    phase(2);
    // The server reports only the current achievement of a kind, and the window works out the
    // rest. With 103 current, row 102 counts as claimed and row 104 as not started.
    war().applyAchievements({achievement(103, 1, 120, false), achievement(201, 2, 1, false)});
    auto w = open<game::UIDWzhengduoAchi>("UIDWzhengduoAchi");
    ASSERT_TRUE(w);
    auto cells = rows(*w);
    ASSERT_FALSE(cells.empty());
    // 120 reaches the goal of 100, so the progress is coloured and the row can be claimed. The
    // same 120 against row 104's goal of 150 stays plain.
    EXPECT_EQ(cellText(cells[0], "txtDesc"), "积分成就<color=#2E9E3A>（120/100）</color>");
    EXPECT_EQ(cellText(cells[0], "txtAward"), "累计获得100积分");
    EXPECT_TRUE(cellShown(cells[0], "btnGet"));
    EXPECT_FALSE(cellShown(cells[0], "imgLock"));
    engine::GameObject* claimed = cells.back();  // row 102, claimed, sorts last
    EXPECT_TRUE(cellShown(claimed, "imgGot"));
    EXPECT_TRUE(cellShown(claimed, "imgLock"));
    EXPECT_FALSE(cellShown(claimed, "txtLock"));
    EXPECT_EQ(cellText(cells[1], "txtDesc"), "积分成就（120/150）") << "row 104, not started";
    EXPECT_TRUE(cellShown(cells[1], "txtLock"));

    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab1"));
    // Fetched again after each change of tab, because the cells taken before belong to the list
    // that was just replaced.
    cells = rows(*w);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cellText(cells[0], "txtDesc"), "击杀成就（1/2）") << "row 201, in progress";
    EXPECT_TRUE(cellShown(cells[0], "txtGoal"));
    EXPECT_EQ(cellText(cells[0], "txtGoal"), "当前目标");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab0"));

    ASSERT_TRUE(test::probeTap(*w, "btnGet", rows(*w)[0]));
    // Command 16 followed by kind 1 as a short. Sending the sid 103 would give 00 67 at the end
    // instead.
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0x00, 0x10, 0x00, 0x01})) << "the kind, not the id";
    // The reply holds the claimed achievement, now flagged as taken, and then the award itself.
    reply(9100, 16, [](host::ByteBuffer& b) {
        b.WriteInt(103);
        b.WriteInt(1);
        b.WriteLong(120);
        b.WriteBoolean(true);
        estatetest::writeAward(b, 5000, 0, {});
    });
    EXPECT_EQ(heard[game::EventType::RequestBattleCityReload], 0) << "only after the reload";
    // The claim makes the window ask for the whole list again, and this answers that second
    // request. Only then may the map's reload be asked for.
    reply(9100, 15, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteInt(103);
        b.WriteInt(1);
        b.WriteLong(120);
        b.WriteBoolean(true);
    });
    frame();
    // The rebuild must not throw the player back to another tab or lose the selection.
    EXPECT_EQ(w->selected(), 0);
    // With 103 taken, the claimable row is gone from the front: 104 leads with 120 of 150 and the
    // claimed rows sink to the end.
    cells = rows(*w);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cellText(cells[0], "txtDesc"), "积分成就（120/150）") << "row 104 leads once 103 is claimed";
    EXPECT_TRUE(cellShown(cells.back(), "imgGot"));
    EXPECT_EQ(heard[game::EventType::RequestBattleCityReload], 1);
}

// ---- items ---------------------------------------------------------------------------------------

TEST_F(CampSideWindows, AnItemNotHeldStillSendsAndCountsFollowTheItemPush) {
    phase(2);
    // Three of 5952 and none of 5953, so the two rows cover a held item and a missing one.
    ASSERT_TRUE(game::itemData->add(5952, 3));
    auto w = open<game::UIDWzhengduoDaoju>("UIDWzhengduoDaoju");
    ASSERT_TRUE(w);
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 2u) << "the items of t_global 121";
    EXPECT_EQ(cellText(cells[0], "btnUse/txt"), "使用");
    auto number = [&](engine::GameObject* c) { return cellText(c, "nodeItem/itemBox/txtNum"); };
    EXPECT_EQ(number(cells[0]), "3");
    EXPECT_EQ(number(cells[1]), "") << "none held: no number";
    ASSERT_TRUE(test::probeTap(*w, "btnUse", cells[1]));
    // Command 14 with item 5953 as an int. The client does not stop the use of an item it does not
    // hold; the server's answer decides.
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0x00, 0x0E, 0x00, 0x00, 0x17, 0x41}));
    reply(9100, 14, {}, 9952);
    EXPECT_EQ(heard[game::EventType::RequestBattleCityReload], 0) << "a refusal reloads nothing";

    ASSERT_TRUE(test::probeTap(*w, "btnUse", cells[0]));
    // The loss arrives as its own push ahead of the reply, as in the socket test. Its false marks
    // a loss, and the 1 is the amount lost, not the amount left.
    host::ByteBuffer push = test::FakeNetwork::pushHead(30006);
    push.WriteBoolean(false);
    push.WriteShort(1);
    push.WriteInt(5952);
    push.WriteInt(1);
    net->deliverNow(push);
    reply(9100, 14);
    // 3 - 1 = 2. The cells are fetched again, but the window has stayed open throughout.
    EXPECT_EQ(number(rows(*w)[0]), "2") << "without reopening";
    EXPECT_EQ(heard[game::EventType::RequestBattleCityReload], 1);
}

// ---- opening -------------------------------------------------------------------------------------

TEST_F(CampSideWindows, TheListsScrollOnlyOnceTheWindowHasPoppedOpen) {
    // One entry for each window: its key, the arguments it opens with, and the paths of the lists
    // to watch. The team window has two lists and the others one.
    struct Case {
        const char* key;
        game::OpenArgs args;
        std::vector<const char*> lists;
    } cases[] = {
        {"UIDWzhengduoTeam", game::makeArgs(game::DWzhengduoTeamArgs{}),
         {"nodeWindow/listTeam", "nodeWindow/listGuest"}},
        {"UIDWzhengduoCityInfo", game::makeArgs(std::int64_t{2}, game::BattleCityData{}), {"nodeWindow/listTeam"}},
        {"UIDWzdJifenduihuan", {}, {"nodeWindow/list"}},
        {"UIDWzhengduoAchi", {}, {"nodeWindow/list"}},
        {"UIDWzhengduoJiLu", {}, {"nodeWindow/list"}},
        {"UIDWzhengduoDaoju", {}, {"nodeWindow/list"}},
    };
    for (const Case& c : cases) {
        auto w = open<game::UIBase>(c.key, c.args);
        ASSERT_TRUE(w) << c.key;
        auto scrollable = [&](const char* path) {
            engine::GameObject* list = node(*w, path);
            auto* l = list ? list->getComponent<host::UIList>() : nullptr;
            // A wrong path fails here and the return below then gives false, so the test reports
            // the list instead of following a null.
            EXPECT_NE(l, nullptr) << c.key << " " << path;
            return l && l->scrollable;
        };
        // Checked straight after opening, before time has been run forward.
        for (const char* path : c.lists) EXPECT_FALSE(scrollable(path)) << c.key << " " << path << " while it pops";
        // Half a second is enough for the opening animation to end, after which the lists must
        // respond.
        run(0.5);
        for (const char* path : c.lists) EXPECT_TRUE(scrollable(path)) << c.key << " " << path;
        // Closed before the next case so that the windows do not pile up.
        close(c.key);
    }
}

// ---- points shop ---------------------------------------------------------------------------------

TEST_F(CampSideWindows, TheShopRefusesASoldOutGoodAndReloadsAfterAnExchange) {
    war().shopScore = 70;
    // Rows are item, left and price. 5952 can still be bought twice, while 5953 is sold out
    // although the 70 points would cover its 50, so the refusal can only be about the stock.
    war().shopItems = {{5952, 2, 20}, {5953, 0, 50}};
    auto w = open<game::UIDWzdJifenduihuan>("UIDWzdJifenduihuan");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtScore"), "当前积分：70");
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cellText(cells[1], "txtPrice"), "50积分");
    EXPECT_EQ(cellText(cells[1], "txtCount"), "0");
    // The sold-out look is a tint and a material together: black under SpriteDefaultGray draws as
    // grey, whereas black alone would blot the button out.
    auto* grey = cells[1]->find("btnExchange")->getComponent<engine::Image>();
    EXPECT_EQ(grey->color, engine::Color::black());
    EXPECT_EQ(grey->material, "SpriteDefaultGray") << "the black tint shows grey, not black";
    EXPECT_EQ(cells[0]->find("btnExchange")->getComponent<engine::Image>()->color, engine::Color::white());
    ASSERT_TRUE(test::probeTap(*w, "btnExchange", cells[1])) << "grey, still tappable";
    // The client refuses by itself: the toast appears and no request leaves, which the sent count
    // confirms.
    EXPECT_EQ(lastToast(), "兑换次数已用完");
    EXPECT_EQ(net->sentCount(), 0u);

    ASSERT_TRUE(test::probeTap(*w, "btnExchange", cells[0]));
    // Command 11 with item 5952, which is 0x1740.
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0x00, 0x0B, 0x00, 0x00, 0x17, 0x40}));
    reply(9100, 11);
    // The exchange reply carries no new score or stock, so the window has to ask for the shop
    // again.
    ASSERT_EQ(sentOf(9100, 10), 1u) << "the whole shop is loaded again";
    reply(9100, 10, [](host::ByteBuffer& b) {
        // The score after the exchange, 70 - 20 = 50, with the stock of 5952 down from 2 to 1. The
        // window must take both from this reply.
        b.WriteInt(50);
        b.WriteShort(2);
        for (auto [item, left, price] : {std::array{5952, 1, 20}, std::array{5953, 0, 50}}) {
            b.WriteInt(item);
            b.WriteInt(left);
            b.WriteInt(price);
        }
    });
    frame();
    EXPECT_EQ(text(*w, "nodeWindow/txtScore"), "当前积分：50");
    EXPECT_EQ(cellText(rows(*w)[0], "txtCount"), "1");
    // The shop's score is also copied into the model's current score before the event tells the
    // map to redraw.
    EXPECT_EQ(war().score_current, 50);
    EXPECT_EQ(heard[game::EventType::RefreshBattleScore], 1) << "the map shows the new points";
}

TEST_F(CampSideWindows, AShopRowThatLeavesTheListGivesUpItsButtonAndItsBox) {
    war().shopItems = {{5952, 2, 20}};
    auto w = open<game::UIDWzdJifenduihuan>("UIDWzdJifenduihuan");
    ASSERT_TRUE(w);
    ASSERT_EQ(rows(*w).size(), 1u);
    // A reference taken before the list is cleared, so the cell can still be examined afterwards
    // and its survival checked.
    engine::GameObjectRef cell = rows(*w)[0]->ref();
    // The box and the listener are confirmed first; otherwise the zeros at the end would prove
    // nothing.
    ASSERT_EQ(cell->find("nodeItem")->childCount(), 1u) << "the item box";
    auto* button = cell->find("btnExchange")->getComponent<engine::Button>();
    ASSERT_EQ(button->onClick.listenerCount(), 1u);
    auto* list = w->getCom<host::UIList>("nodeWindow/list");
    ASSERT_TRUE(list);
    // Clearing the list takes the row out while its cell object lives on. A box or listener left
    // behind would then still be attached if the cell were filled again.
    list->clear();
    ASSERT_TRUE(cell.get());
    EXPECT_EQ(cell->find("nodeItem")->childCount(), 0u) << "the box goes with its row";
    EXPECT_EQ(button->onClick.listenerCount(), 0u) << "the row's button is unbound";
}

// ---- rankings ------------------------------------------------------------------------------------

game::p_battle_formation_rank rankRow(std::int32_t rank, const char* name, std::int32_t camp,
                                      std::int32_t score) {
    game::p_battle_formation_rank r;
    r.rank = rank;
    r.name = name;
    r.campID = camp;
    r.score = score;
    return r;
}

// Fixture that fills the ranking in the model, so the window tests need no reply. The player is
// third in the personal list and second in the kill list, and the own camp leads.
class CampSideRanks : public CampSideWindows {
protected:
    CampSideRanks() {
        game::sc_BattlePaihangbang& r = war().ranks;
        // The own lines are stored apart from the lists; the camp's line has no name, as a camp
        // row shows none.
        r.myrank_camp = rankRow(1, "", 1, 500);
        r.myrank_personal = rankRow(3, "韩信", 1, 480);
        r.myrank_kill = rankRow(2, "韩信", 1, 12);
        r.ranks_camp = {rankRow(1, "", 1, 500), rankRow(2, "", 2, 300)};
        // The last two rows are the edge cases: camp 0, which has no holder, and camp 3, which the
        // war does not have.
        r.ranks_personal = {rankRow(1, "欧阳青龙", 1, 900), rankRow(2, "慕容白虎", 2, 700),
                            rankRow(3, "韩信", 1, 480), rankRow(4, "守城兵", 0, 100),
                            rankRow(5, "无名氏", 3, 50)};
        r.ranks_kill = {rankRow(1, "慕容白虎", 2, 20), rankRow(2, "韩信", 1, 12)};
    }
};

TEST_F(CampSideRanks, RowsShowMedalsToThreeAndAnUnheldCampAsVacant) {
    phase(2);
    allowError("names camp 3");
    // The argument picks the tab to open on, here the personal ranking; without one the window
    // opens on the camp tab.
    auto w = open<game::UIDWzhengduoPaihang>("UIDWzhengduoPaihang", {std::int64_t{1}});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->selected(), 1);
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cellText(cells[4], "txtCamp"), "") << "a camp the war does not have: no name, not another's";
    // Ranks 1 to 3 use the sprites com_paihang001 to com_paihang003; from rank 4 on the medal is
    // hidden and the number is written instead.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(cellShown(cells[i], "imgRank"));
        EXPECT_EQ(cells[i]->find("imgRank")->getComponent<engine::Image>()->sprite,
                  "com_paihang00" + std::to_string(i + 1));
    }
    EXPECT_FALSE(cellShown(cells[3], "imgRank"));
    EXPECT_EQ(cellText(cells[3], "txtRank"), "4");
    EXPECT_EQ(cellText(cells[3], "txtCamp"), "虚位以待");
    EXPECT_EQ(cellText(cells[1], "txtCamp"), "白虎营");
    EXPECT_EQ(cellText(cells[1], "txtName"), "慕容白虎");
    // The lower part shows the player's own line for the open tab: 480 points at rank 3 here, 12
    // kills on the kill tab and the camp's 500 on the camp tab.
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtName"), "我的名字：韩信");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtCamp"), "我的阵营：青龙营");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtRank"), "我的排名：3");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtValue"), "我的积分：480");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeHeadPlayer"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeHeadCamp"));

    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab2"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtValue"), "我的击杀：12");
    // The personal and kill tabs share one header, so its value caption has to change with the
    // tab.
    EXPECT_EQ(text(*w, "nodeWindow/nodeHeadPlayer/txtValue"), "击杀");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab0"));
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtValue"), "我的积分：500");
    cells = rows(*w);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_FALSE(cellShown(cells[0], "txtName"));
    EXPECT_EQ(cellText(cells[0], "txtScore"), "500");
}

TEST_F(CampSideRanks, DuringSignUpThePlayersListsEmptyAndTheOwnLinesAreZero) {
    phase(1);
    auto w = open<game::UIDWzhengduoPaihang>("UIDWzhengduoPaihang");
    ASSERT_TRUE(w);
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 2u) << "the camp list stays";
    // The model still came with 500 points and rank 1, so the zeros and the "not ranked" text come
    // from the sign-up phase and not from missing data.
    EXPECT_EQ(cellText(cells[0], "txtScore"), "0");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtRank"), "我的排名：未上榜");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtCamp"), "我的阵营：虚位以待");
    EXPECT_EQ(text(*w, "nodeWindow/nodeMine/txtValue"), "我的积分：0");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab1"));
    EXPECT_TRUE(rows(*w).empty());
    EXPECT_TRUE(shown(*w, "nodeWindow/txtEmpty"));
    EXPECT_EQ(text(*w, "nodeWindow/txtEmpty"), "暂无排行数据");
    // The kill tab was not opened, yet its list is empty too: opening the window during sign-up
    // clears the lists in the model, not just the rows on screen.
    EXPECT_TRUE(war().ranks.ranks_kill.empty()) << "the model's ranking until the next load";
}

TEST_F(CampSideRanks, APlayerWhoHasNotAppliedSeesTheNoteInsteadOfTheOwnLine) {
    // Camp 0 and not applied, although the ranking itself is loaded; the own lines in it must not
    // be shown.
    phase(2, 0, false);
    auto w = open<game::UIDWzhengduoPaihang>("UIDWzhengduoPaihang");
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodeWindow/txtNotApplied"));
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeMine"));
}

// ---- rank awards ---------------------------------------------------------------------------------

class CampSideAwards : public CampSideWindows {
protected:
    CampSideAwards() {
        game::sc_BattleGetAwardList& a = war().rankAwards;
        // Builds one band; both ends count as inside it, so band(1, 1, 27) covers rank 1 alone and
        // band(4, 10, 10) includes rank 10.
        auto band = [](std::int32_t s, std::int32_t e, std::int32_t prize) {
            game::p_activity_rankaward b;
            b.startrank = s;
            b.endrank = e;
            b.prizeid = prize;
            return b;
        };
        a.awards_camp = {band(1, 1, 27), band(2, 2, 24)};
        a.awards_personal = {band(1, 1, 27), band(2, 3, 24), band(4, 10, 10)};
        a.awards_kill = a.awards_personal;
    }
};

// One row of the claim table. The same rank and claimed flag are written to all three awards, and
// tab decides which of them the window judges. The last three fields are what must follow: whether
// a claim is allowed, whether the claimed stamp shows and whether the button shows.
struct AwardCase {
    const char* what;
    int tab;
    std::int32_t rank;
    std::int32_t campID;
    bool got;
    int status;
    bool claimable, stamp, button;
};

TEST_F(CampSideAwards, WhoMayClaimWhichAwardInTheAwardPeriod) {
    // The camp award ignores the rank, so 0 still qualifies, while the personal award needs a rank
    // within a band: 10 is the end of the last one and 11 is past it. A player with no camp can
    // claim nothing, and even a claimed flag then gives no stamp. A button may be shown although
    // the claim is not allowed.
    const AwardCase cases[] = {
        {"camp award at rank 2", 0, 2, 1, false, 3, true, false, true},
        {"camp award unranked", 0, 0, 2, false, 3, true, false, true},
        {"personal at rank 10", 1, 10, 1, false, 3, true, false, true},
        {"personal at rank 11", 1, 11, 1, false, 3, false, false, true},
        {"personal unranked", 1, 0, 1, false, 3, false, false, true},
        {"kill at rank 1", 2, 1, 1, false, 3, true, false, true},
        {"no camp", 0, 1, 0, false, 3, false, false, true},
        {"no camp, claimed by the reply", 1, 1, 0, true, 3, false, false, true},
        {"claimed", 0, 1, 1, true, 3, false, true, false},
        {"before the award period", 1, 1, 1, false, 2, false, false, true},
    };
    for (const AwardCase& c : cases) {
        SCOPED_TRACE(c.what);
        phase(c.status, c.campID);
        game::sc_BattleGetAwardList& a = war().rankAwards;
        a.myrank_camp = a.myrank_personal = a.myrank_kill = c.rank;
        a.got_camp = a.got_personal = a.got_kill = c.got;
        auto w = open<game::UIDWzhengduoAward>("UIDWzhengduoAward");
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "排行奖励");
        // Tab 0 is the one the window opens on, so it needs no tap.
        if (c.tab) {
            ASSERT_TRUE(tap(*w, "nodeWindow/btnTab" + std::to_string(c.tab)));
        }
        EXPECT_EQ(w->canGetAward(), c.claimable);
        EXPECT_EQ(shown(*w, "nodeWindow/nodeBar/imgClaimed"), c.stamp);
        EXPECT_EQ(shown(*w, "nodeWindow/nodeBar/btnClaim"), c.button);
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(shown(*w, "nodeWindow/nodeBar/btnRank" + std::to_string(t)), t == c.tab);
        // Drops what earlier steps have sent, so the count below covers this one tap.
        net->clearSent();
        if (c.button) {
            (void)tap(*w, "nodeWindow/nodeBar/btnClaim");
            // A tap that may not claim must send nothing, rather than leave the refusal to the
            // server.
            EXPECT_EQ(sentOf(9100, 18), c.claimable ? 1u : 0u);
        }
        // Closed so that the next case opens a window that reads its new state afresh.
        close("UIDWzhengduoAward");
    }
}

TEST_F(CampSideAwards, AClaimStampsTheTabAndTheMapsReloadReloadsTheAwards) {
    phase(3);
    war().rankAwards.myrank_camp = 1;
    auto w = open<game::UIDWzhengduoAward>("UIDWzhengduoAward");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/nodeBar/txtRank"), "我的排名：1");
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cellText(cells[0], "txtBand"), "第1名");
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeBar/btnClaim"));
    // Command 18 and then the award's number as an int, 0 for the camp award.
    EXPECT_EQ(lastFields(), (std::vector<std::uint8_t>{0x00, 0x12, 0x00, 0x00, 0x00, 0x00}));
    reply(9100, 18);
    // The reply has no body, so the window sets the flag and the stamp itself without waiting for
    // a reload.
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeBar/imgClaimed"));
    EXPECT_TRUE(war().rankAwards.got_camp);
    EXPECT_EQ(heard[game::EventType::RequestBattleCityReload], 1);
    // Stands in for the map finishing its reload, upon which the open window asks for the awards
    // once.
    game::eventMgr->broadcastEvent(game::EventType::RefreshBattleInfo);
    EXPECT_EQ(sentOf(9100, 17), 1u);
    ASSERT_TRUE(tap(*w, "nodeWindow/btnTab1"));
    // A band of more than one rank is written as a range, 2-3, while the band from 1 to 1 showed a
    // single number.
    EXPECT_EQ(cellText(rows(*w)[1], "txtBand"), "第2-3名");
}

TEST_F(CampSideAwards, NineAwardItemsFillLinesOfFourFourAndOne) {
    // The item list alternates sid and count, so its eighteen numbers are nine items.
    loadTable("t_prize", R"({"columns": ["n_sid", "nl_items"], "rows": [[900,
        [5952, 1, 5953, 1, 5954, 1, 5910, 1, 5911, 1, 5902, 1, 5904, 1, 5725, 1, 5726, 1]]]})");
    phase(2);
    // Keeps a single band, so the one row on the list is the one with prize 900.
    war().rankAwards.awards_camp.resize(1);
    war().rankAwards.awards_camp[0].prizeid = 900;
    auto w = open<game::UIDWzhengduoAward>("UIDWzhengduoAward");
    ASSERT_TRUE(w);
    auto cells = rows(*w);
    ASSERT_EQ(cells.size(), 1u);
    std::vector<int> filled;
    for (const auto& line : cells[0]->find("nodeLines")->children()) {
        // Hidden lines are skipped, so a spare line would not add a 0 to the result.
        if (!line->activeSelf()) continue;
        int n = 0;
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* slot = line->findChild("slot" + std::to_string(k));
            n += slot && slot->activeSelf();
            if (slot && slot->activeSelf()) {
                // The slots in use must have this effect node switched off.
                EXPECT_FALSE(slot->findChild("shouchongfl_fx")->activeSelf());
            }
        }
        filled.push_back(n);
    }
    // Nine items at four to a line: two full lines and one left over.
    EXPECT_EQ(filled, (std::vector<int>{4, 4, 1}));
}

// ---- notices -------------------------------------------------------------------------------------

TEST_F(CampSideWindows, TheCampNoticeShowsTheOwnCampsTextAndPictureOnly) {
    // Camp 2 rather than the default, so a notice that simply showed the first camp would fail.
    phase(2, 2);
    auto w = open<game::UIDWzhengduoCampTips>("UIDWzhengduoCampTips");
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, "nodeWindow/txtCamp2"));
    EXPECT_TRUE(shown(*w, "nodeWindow/imgCamp2"));
    EXPECT_FALSE(shown(*w, "nodeWindow/txtCamp1"));
    EXPECT_FALSE(shown(*w, "nodeWindow/imgCamp1"));
    EXPECT_EQ(text(*w, "nodeWindow/txtCamp2"), "你已加入白虎营！与同营将士并肩作战，攻城略地，共争天下。");
    ASSERT_TRUE(tap(*w, "nodeWindow/btnOK"));
    // Gives the window time to close before its absence is checked.
    run(0.5);
    EXPECT_FALSE(isOpen("UIDWzhengduoCampTips"));

    // No further state is set for this window: with camp 2 still in the model, its line names the
    // same camp.
    auto win = open<game::UIDWzhengduoWin>("UIDWzhengduoWin");
    ASSERT_TRUE(win);
    EXPECT_EQ(text(*win, "nodeWindow/txtLine1"), "恭喜白虎营获得本次群雄逐鹿的胜利！");
    EXPECT_EQ(text(*win, "nodeWindow/btnOK/txt"), "确定");
}

}  // namespace
