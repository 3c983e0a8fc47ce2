/*
 * Prepares everything a trade test needs before its body runs: resource paths, tables, texts and a
 * player with known silver and intelligence. The constructor fills the shared game managers, so
 * the rules and windows under test read this data through their usual lookups. The static helpers
 * then build a trade record, store it as the current state, or write it in wire order for a faked
 * reply. The tables refer to each other by id, so a changed city, prize or text id has to be
 * changed in every table that names it.
 */
#pragma once
// The trade windows' fixture: the profile windows' fresh context (manual clock, network double,
// capturing log, recording toast) on this folder's bundles (links to the shipped trade prefabs),
// a two-page trade table (the first page as shipped, a second page of two cities, the last of the
// chain), the texts the windows show, and the player's silver and intelligence.

#include "../profile/ProfileTestSupport.h"

#include "client/gameData/gameDataManager.h"
#include "client/gameData/trade/tradeData.h"
#include "client/message/trade/tradeMsgs.h"

namespace trade {

class TradeTest : public profile::WindowTest {
protected:
    TradeTest() {
        const std::string root = std::string(GAME_SOURCE_DIR) + "/tests/trade/fixtures/bundles/";
        // The bundle loader and the client's own resource path are set to the same folder, so that
        // both find the fixture prefabs.
        engine::bundles->setBundleRoot(root);
        game::gameDef->setResRootPath(root);
        // The cities form a chain through n_nextSid, from 10111 to 10122, whose 0 marks the end.
        // n_mapId splits them into pages: ten cities on 1, then 10121 and 10122 on 2. Each
        // nl_prizeSid entry must have a row in t_prize below, and each n_name a text. The rule
        // tests repeat some of these numbers, such as 336330 and 3300000 for 10112, so a change
        // here must be made there too.
        loadTable("t_trade", R"({"columns": ["n_id", "n_name", "n_nextSid", "nl_prizeSid", "n_intelligence",
            "n_money", "n_tradeScore", "n_mapId", "l_nodePath", "n_index"], "rows": [
            [10111, 5301, 10112, [3600, 3500], 303000, 3000000, 1, 1, ["node1021", "node1022", "node1023", "node1024"], 1],
            [10112, 5302, 10113, [3600, 3501], 336330, 3300000, 1, 1, ["node1031", "node1032", "node1033"], 2],
            [10113, 5303, 10114, [3601, 3502], 376689, 3700000, 1, 1, ["node1041", "node1042"], 3],
            [10114, 5304, 10115, [3601, 3502], 425659, 4200000, 1, 1, ["node1051", "node1052", "node1053"], 4],
            [10115, 5305, 10116, [3601, 3520], 485251, 4800000, 1, 1, ["node1061", "node1062", "node1063"], 5],
            [10116, 5306, 10117, [3601, 3504], 558039, 5500000, 1, 1, ["node1071", "node1072"], 6],
            [10117, 5307, 10118, [3601, 3511], 647325, 6400000, 1, 1, ["node1081", "node1082", "node1083"], 7],
            [10118, 5308, 10119, [3601, 3509], 757370, 7500000, 1, 1, ["node1091", "node1092"], 8],
            [10119, 5309, 10120, [3601, 3516], 893697, 8800000, 1, 1, ["node1101", "node1102", "node1103", "node1104"], 9],
            [10120, 5310, 10121, [3601, 3524], 1063500, 10000000, 1, 1, ["border1001", "node2011", "node2012"], 10],
            [10121, 5311, 10122, [3602], 1244300, 11500000, 1, 2, ["node2021", "node2022"], 11],
            [10122, 5312, 0, [3602], 1455830, 13200000, 1, 2, [], 12]]})");
        // The cities' prize bundles: 10121's shows six awards, every other city fewer.
        loadTable("t_prize", R"({"columns": ["n_sid", "n_gold", "n_food", "nl_items"], "rows": [
            [3500, 0, 0, [[5711, 1]]], [3501, 0, 0, [[5903, 1]]], [3502, 0, 0, [[5711, 2]]], [3504, 0, 0, [[5903, 2]]],
            [3509, 0, 0, [[5711, 2]]], [3511, 0, 0, [[5711, 3]]], [3516, 0, 0, [[5903, 3]]], [3520, 0, 0, [[5903, 3]]],
            [3524, 0, 0, [[5711, 3]]], [3600, 20, 50000, []], [3601, 30, 80000, []],
            [3602, 50, 120000, [[5711, 1], [5903, 1], [5710, 1], [5712, 1]]]]})");
        // The value is text even though it holds a number. It is the sid at which the one-key
        // trade unlocks, and the rule tests try the city just before it.
        loadTable("t_global", R"({"columns": ["n_sid", "value"], "rows": [[61, "10115"]]})");
        loadLanguage(R"([5301, "长安"], [5302, "洛阳"], [5303, "汴梁"], [5304, "临安"], [5305, "金陵"],
            [5306, "扬州"], [5307, "苏州"], [5308, "杭州"], [5309, "泉州"], [5310, "广州"], [5311, "成都"],
            [5312, "襄阳"], [5951, "通商规则"], [5961, "花费银两：%s"], [5962, "成功通商%s座城池"], [30020, "通商"],
            [30021, "规则"], [30022, "排行"], [30023, "解锁提示"], [30024, "一键通商"], [30025, "已通商"],
            [30026, "花费：%s/%s"], [30027, "银两不足，无法通商"], [30028, "已与所有城池完成通商"],
            [30029, "通商失败"], [30032, "通商积分+%s"], [30033, "成功与%s通商"], [30034, "通商排行"],
            [30035, "我的名字：%s"], [30036, "我的排名：%s"], [30037, "我的积分：%s"], [30051, "银两不足"],
            [30064, "%s.%s"], [30296, "通商"], [30297, "银两："], [39514, "通商奖励"], [30158, "额外奖励："], [10003, "智力："],
            [13411, "智力：%s"], [30284, "银两：%s"], [30135, "<color=#FF4B4B>%s</color>"],
            [30136, "<color=#F9D568>%s</color>"], [30137, "<color=#6BD068>%s</color>"])");
        game::gameDataManager->playerInfo.name = "新官";
        // An intelligence of 303,000 equals that of the first city, so at the start 10111 costs
        // exactly the silver it holds, which keeps expected costs easy to work out.
        setPlayer(123456789, 303000);
    }

    // Assigns the two fields directly, so a test can call it again at any point to change what the
    // player can afford.
    static void setPlayer(std::int64_t silver, std::int64_t intelligence) {
        game::gameDataManager->playerInfo.money = silver;
        game::gameDataManager->playerInfo.intelligence = intelligence;
    }
    // Builds a record for the fixture's player. `money` is the silver the current city still
    // holds, not the player's own. The id and name are fixed, and the wire tests expect these same
    // values in the decoded JSON.
    static game::p_trade standing(std::int32_t currentSid, std::int64_t money, std::int32_t score = 0) {
        game::p_trade t;
        t.playerid = 100001;
        t.playerName = "新官";
        t.tradeScore = score;
        t.currentSid = currentSid;
        t.money = money;
        return t;
    }
    // Makes the record the current trade state directly, with no request or reply involved.
    static void store(const game::p_trade& t) { game::tradeData::setTradeState(t); }

    // The order and widths are those the decoder reads: the player id and the silver take 64 bits,
    // the score and the city 32. The info, fight and one-key replies all embed this record, so a
    // change here moves the fields behind it in each of them.
    static void writeTrade(host::ByteBuffer& b, const game::p_trade& t) {
        b.WriteLong(t.playerid);
        b.WriteUTF(t.playerName);
        b.WriteInt(t.tradeScore);
        b.WriteInt(t.currentSid);
        b.WriteLong(t.money);
    }
    // A reward bundle of `gold` and nothing else.
    static void writeAward(host::ByteBuffer& b, std::int64_t gold) {
        b.WriteInt(21);
        b.WriteInt(0);
        b.WriteLong(0);
        // The gold follows two ints and one long, and it is the one amount the caller chooses.
        b.WriteLong(gold);
        // From here on the zeros matter for their number and width, not their value. With two,
        // four and eight bytes for a short, an int and a long, the bundle comes to 122 bytes. One
        // field too many or too few would shift whatever a reply writes after it, such as the cost
        // in the one-key reply.
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        for (int i = 0; i < 2; ++i) b.WriteLong(0);
        for (int i = 0; i < 4; ++i) b.WriteInt(0);
        for (int i = 0; i < 11; ++i) b.WriteShort(0);  // itemList .. wifeIntimacy
        for (int i = 0; i < 3; ++i) b.WriteInt(0);
        b.WriteShort(0);  // childrenEnergy
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        b.WriteShort(0);  // menkeSid
        for (int i = 0; i < 2; ++i) b.WriteInt(0);
        b.WriteShort(0);
        b.WriteShort(0);
    }
};

}  // namespace trade
