// Every award-bearing reply of the sandbox over loopback: what the reply names (its award record,
// a worship's, salary's or red packet's amount, a prize row the window lists) is what the pushes
// before it credit, silver, gold and items each, less what the request costs, and the purse the
// sandbox keeps afterwards holds it (the `money 1` and `gold 1` grants push the kept totals). A
// row whose award its window lists from a prize row also holds the reply to that row's contents.
// The rows run in order on one role; a row's steps bring its award within reach.

#include "e2e/SandboxCallTest.h"

#include "client/message/activity/activityMsgs.h"
#include "client/message/activity/activityRankMsgs.h"
#include "client/message/activity/jieRiRechargeMsgs.h"
#include "client/message/activity/rewardTierMsgs.h"
#include "client/message/alliance/allianceMsgs.h"
#include "client/message/career/careerMsgs.h"
#include "client/message/chengfa/chengFaMsgs.h"
#include "client/message/chat/chatMsgs.h"
#include "client/message/dwzhengduo/battleMsgs.h"
#include "client/message/estate/estateMsgs.h"
#include "client/message/fuben/fubenMsgs.h"
#include "client/message/kuafu/serverRankMsgs.h"
#include "client/message/mail/mailMsgs.h"
#include "client/message/marriage/marriageMsgs.h"
#include "client/message/palace/palaceMsgs.h"
#include "client/message/prison/prisonMsgs.h"
#include "client/message/rank/rankMsgs.h"
#include "client/message/shop/shopMsgs.h"
#include "client/message/recharge/welfareMsgs.h"
#include "client/message/taofa/taofaMsgs.h"
#include "client/message/task/taskMsgs.h"
#include "client/message/trade/tradeMsgs.h"
#include "client/message/welfare/welfareMsgs.h"
#include "client/message/xunfang/xunfangMsgs.h"
#include "client/message/yaohou/yaohouMsgs.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using test::Bytes;
using test::Seen;

// What a reply says the request gave, and what it says the request cost.
struct Named {
    std::int64_t silver = 0, gold = 0;
    std::map<std::int32_t, std::int32_t> items = {};
    std::int64_t silverCost = 0, goldCost = 0;
    bool operator==(const Named&) const = default;
};

// Read in a failure's message.
[[maybe_unused]] void PrintTo(const Named& n, std::ostream* os) {
    *os << "silver " << n.silver << " gold " << n.gold << " items";
    for (const auto& [sid, count] : n.items) *os << " " << sid << "x" << count;
    *os << " less silver " << n.silverCost << " gold " << n.goldCost;
}

void add(Named& n, const game::p_award& a) {
    n.silver += a.money;
    n.gold += a.gold;
    for (std::size_t i = 0; i + 1 < a.itemList.size(); i += 2) n.items[a.itemList[i]] += a.itemList[i + 1];
}

using test::fieldsOf;

// A control line, or a request that must succeed, that brings a row's award within reach.
struct Step {
    const char* control = nullptr;
    int block = 0, command = 0;
    std::function<host::ByteBuffer()> fields = {};
};

struct AwardCase {
    const char* name;
    std::vector<std::string> controls;  // control lines first, which send this role nothing
    int block, command;
    std::function<host::ByteBuffer()> fields;
    std::function<Named(const host::ByteBuffer&)> named;
    std::vector<Step> before = {};  // after the control lines; their pushes are not the row's
    // The visits' events are drawn by the platform's random distribution: silver may not be among them.
    bool mayNameNoSilver = false;
};

host::ByteBuffer none() {
    return {};
}
host::ByteBuffer shortOf(std::int16_t v) {
    host::ByteBuffer f;
    f.WriteShort(v);
    return f;
}
host::ByteBuffer intOf(std::int32_t v) {
    host::ByteBuffer f;
    f.WriteInt(v);
    return f;
}
host::ByteBuffer intsOf(std::int32_t a, std::int32_t b) {
    host::ByteBuffer f;
    f.WriteInt(a);
    f.WriteInt(b);
    return f;
}
// A cross-server activity's award claim: the activity, then player (0) or server (1).
host::ByteBuffer claimOf(std::int32_t sid, std::int16_t kind) {
    host::ByteBuffer f;
    f.WriteInt(sid);
    f.WriteShort(kind);
    return f;
}
// A cross-server activity's award claimed: the rank it was given on and the tier's prize row.
std::function<Named(const host::ByteBuffer&)> rankAward(std::int32_t rank, Named listed) {
    return [rank, listed](const host::ByteBuffer& b) {
        const auto got = fieldsOf<game::sc_Activity_ServerWarAwardGet>(b);
        Named n;
        add(n, got.award);
        EXPECT_EQ(got.rank, rank);
        EXPECT_EQ(n, listed) << "the prize of the rank's tier";
        return n;
    };
}
// A sign-in without the VIP's double.
host::ByteBuffer signIn() {
    host::ByteBuffer f;
    f.WriteBoolean(false);
    return f;
}
// A day missed this month signed for gold.
host::ByteBuffer makeUp() {
    host::ByteBuffer f;
    f.WriteBoolean(true);
    return f;
}
// A punishment-activity request of activity 1: the item and its count.
host::ByteBuffer punishOf(std::int32_t item, std::int32_t count) {
    host::ByteBuffer f;
    f.WriteInt(1);
    f.WriteInt(item);
    f.WriteInt(count);
    return f;
}
// A punishment shop's purchase or exchange: the item and count it names.
Named purchasedIn(const host::ByteBuffer& b) {
    const auto bought = fieldsOf<game::ShopPurchase>(b);
    EXPECT_EQ(bought.sid, 1);
    Named n;
    n.items[bought.itemid] += bought.itemCount;
    return n;
}
// An alliance founded with its name and password alone (no contacts or notice, no random joins).
host::ByteBuffer founding() {
    host::ByteBuffer f;
    for (const char* text : {"受赏盟", "", "", "secret88", ""}) f.WriteUTF(text);
    f.WriteByte(0);
    return f;
}
// The award record after the reply's other fields: what a reply of one award names.
template <class T>
Named awardIn(const host::ByteBuffer& b) {
    Named n;
    add(n, fieldsOf<T>(b).award);
    return n;
}

const std::vector<AwardCase>& cases() {
    static const std::vector<AwardCase> all{
        {"main task",
         {},
         1700,
         2,
         none,
         [](const host::ByteBuffer& b) {
             Named n;
             add(n, fieldsOf<game::sc_MainTask_GET_AWARD>(b).award);
             return n;
         },
         // Its two stage wins.
         {{nullptr, 7500, 2, [] { return shortOf(0); }}, {nullptr, 7500, 2, [] { return shortOf(0); }}}},
        {"daily task",
         {},
         8000,
         2,
         [] { return shortOf(9); },  // the salary's, whose prize holds silver
         [](const host::ByteBuffer& b) {
             Named n;
             add(n, fieldsOf<game::sc_DayTask_GET_AWARD>(b).award);
             return n;
         }},
        {"sign-in",
         {},
         7600,
         3,
         signIn,
         [](const host::ByteBuffer& b) {
             Named n;
             const auto signedIn = fieldsOf<game::sc_playerGET_SIGN_AWARD>(b);
             add(n, signedIn.award);
             for (const game::p_award& a : signedIn.vipAward) add(n, a);
             return n;
         }},
        {"stage wave",
         {},
         7500,
         2,
         [] { return shortOf(0); },
         [](const host::ByteBuffer& reply) {
             host::ByteBuffer b = reply;
             EXPECT_EQ(b.ReadByte(), 1) << "won";
             (void)b.ReadInt();  // the wave
             Named n;
             add(n, game::wire::read<game::p_award>(b));
             return n;
         }},
        {"expedition",
         {},
         6100,
         2,
         [] {
             host::ByteBuffer f;
             f.WriteInt(1);
             f.WriteByte(1);
             return f;
         },
         [](const host::ByteBuffer& b) {
             Named n;
             const auto fought = fieldsOf<game::sc_taofa_fight>(b);
             EXPECT_TRUE(fought.iswin);
             add(n, fought.award);
             return n;
         }},
        {"trade",
         {},
         2100,
         2,
         none,
         [](const host::ByteBuffer& b) {
             Named n;
             const auto traded = fieldsOf<game::sc_TradeFIGHT>(b);
             EXPECT_TRUE(traded.isWin);
             add(n, traded.award);
             n.silverCost = traded.costMoney;
             return n;
         }},
        {"ranking worship",
         {},
         1400,
         2,
         [] { return shortOf(0); },
         [](const host::ByteBuffer& b) {
             Named n;
             n.gold = fieldsOf<game::sc_Rank_Worship>(b).gold;
             return n;
         }},
        {"red packet",
         {},
         2900,
         1,
         [] {
             host::ByteBuffer f;
             f.WriteLong(9'007'199'254'741'105);
             return f;
         },
         [](const host::ByteBuffer& b) {
             Named n;
             const auto got = fieldsOf<game::sc_GET_AWARD>(b);
             if (!got.redEnvelope.recordList.empty()) n.gold = got.redEnvelope.recordList.back().value;
             return n;
         }},
        {"server war's server award",
         {},
         1800,
         44,
         [] { return claimOf(1302, 1); },
         rankAward(2, {.gold = 400, .items = {{5952, 4}, {5953, 1}, {5954, 1}}}),  // t_prize 14, rank 2
         // Settled at the week's end, its awards open two minutes on (before a row moves the
         // world's clock a week on, past its award period). The activity clock's moves
         // are told to the role; the bag's list reads what they pushed.
         {{"activity end"}, {"activity 120"}, {nullptr, 4000, 1, none}}},
        {"cross-server rank rush's player award",
         {},
         1800,
         43,
         [] { return claimOf(1202, 0); },
         // In its award period since a minute past the week's end: the fourth place's tier, t_prize 11.
         [](const host::ByteBuffer& b) {
             Named n;
             add(n, fieldsOf<game::sc_Activity_ServerRankAwardGet>(b).award);
             EXPECT_EQ(n, (Named{.gold = 100, .items = {{5952, 1}, {5953, 1}, {5954, 1}}})) << "the tier's prize";
             return n;
         }},
        {"rank rush award",
         {"clock 604800"},
         1800,
         21,
         [] {
             host::ByteBuffer f;
             f.WriteInt(107);
             return f;
         },
         [](const host::ByteBuffer& reply) {
             host::ByteBuffer b = reply;
             Named n;
             add(n, game::wire::read<game::p_award>(b));
             return n;
         }},
        {"cumulative value tier",
         {},
         1800,
         23,
         [] {
             host::ByteBuffer f;
             f.WriteInt(201);
             f.WriteInt(1);
             return f;
         },
         [](const host::ByteBuffer& b) {
             Named n;
             add(n, fieldsOf<game::sc_Award_AwardGet>(b).award);
             return n;
         }},
        {"mail attachments, all taken",
         {},
         7300,
         4,
         none,
         [](const host::ByteBuffer& b) {
             Named n;
             for (const game::p_award& a : fieldsOf<game::sc_mail_ONE_KEY_ALL>(b).awardList) add(n, a);
             EXPECT_EQ(n, (Named{.gold = 100, .items = {{1001, 5}}})) << "the maintenance mail's attachment";
             return n;
         }},
        {"affairs case of silver",
         {},
         7000,
         3,
         [] { return shortOf(0); },
         awardIn<game::sc_governmentGET_GOVERNMENT_AWARD>},
        {"affairs case of an item",
         {},
         7000,
         3,
         [] { return shortOf(0); },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_governmentGET_GOVERNMENT_AWARD>(b);
             EXPECT_EQ(n, (Named{.items = {{5201, 1}}})) << "the fourth case";
             return n;
         },
         {{"clock 1800"},
          {nullptr, 7000, 3, [] { return shortOf(1); }},
          {"clock 1800"},
          {nullptr, 7000, 3, [] { return shortOf(1); }},
          {"clock 1800"}}},
        {"prison, punished at one key", {}, 1300, 3, none, awardIn<game::sc_Prison_OneKeyPunish>},
        {"career journey task",
         {},
         2700,
         2,
         [] { return shortOf(29); },
         awardIn<game::sc_SevenSign_GET_AWARD>},
        {"career journey chest",
         {},
         2700,
         3,
         [] { return shortOf(2); },
         awardIn<game::sc_SevenSign_GET_ACTIVE_POINT_AWARD>},
        {"career journey gift",
         {},
         2700,
         4,
         [] { return shortOf(14); },
         [](const host::ByteBuffer& b) {
             Named n = awardIn<game::sc_SevenSign_BUY_DISCOUNTED_GIFT>(b);
             n.goldCost = 500;  // the gift's price
             return n;
         }},
        {"camp war achievement",
         {},
         9100,
         16,
         [] { return shortOf(1); },
         awardIn<game::sc_BattleAchievement_GET_AWARD>},
        {"festival charge tier with its extra",
         {},
         1800,
         55,
         [] { return intsOf(1801, 1); },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_Charge_MultipleAwardChargeGet>(b);
             // t_prize 30401 and its extra 30502, as the tier's window lists them.
             EXPECT_EQ(n, (Named{.gold = 3500, .items = {{5101, 5}, {5102, 5}}}));
             return n;
         }},
        {"second day's login", {}, 7600, 9, none, awardIn<game::sc_playerLOGIN_SECOND_DAY_AWARD>},
        {"sign-in extra for three days",
         {},
         7600,
         10,
         none,
         awardIn<game::sc_playerGET_SIGN_EXTRA_AWARD>,
         {{nullptr, 7600, 3, signIn}, {nullptr, 7600, 3, makeUp}, {nullptr, 7600, 3, makeUp}}},
        {"first charge gift",
         {},
         7600,
         8,
         none,
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_playerGET_FIRST_CHARGE_AWARD>(b);
             EXPECT_EQ(n, (Named{.items = {{5412, 10}, {5952, 1}, {5953, 2}, {5954, 1}}}))
                 << "t_prize 10's items, as the first-charge panel lists them (not its gold)";
             return n;
         },
         {{nullptr, 1900, 3, [] { return intOf(102); }}, {nullptr, 1900, 2, [] { return intOf(102); }}}},
        {"fund's day",
         {},
         8000,
         6,
         [] { return shortOf(1); },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_DayTask_GET_FUND_AWARD>(b);
             EXPECT_EQ(n, (Named{.gold = 3000})) << "t_prize 3700";
             return n;
         },
         {{nullptr, 8000, 5, [] { return shortOf(1); }}}},
        {"marriage proposal withdrawn",
         {},
         1100,
         9,
         [] {
             host::ByteBuffer f;
             f.WriteLong(5'010'000'103);
             return f;
         },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_marriage_requestcancel>(b);
             EXPECT_EQ(n, (Named{.items = {{5904, 1}}})) << "the card the proposal was paid with";
             return n;
         },
         // 钱穆 proposes to the whole server, paid with his identity's card, as the window pays.
         {{nullptr, 1100, 6,
           [] {
               host::ByteBuffer f;
               f.WriteLong(5'010'000'103);
               f.WriteLong(0);
               f.WriteShort(2);
               return f;
           }}}},
        {"marriage agreed, paid in an item",
         {},
         1100,
         4,
         [] {
             // The role's grown son 钱穆 (identity 3) and the first of his candidates.
             host::ByteBuffer f;
             f.WriteShort(2);
             f.WriteLong(5'010'000'103);
             f.WriteLong(9'000'000'001'030);
             return f;
         },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_marriage_requestAgree>(b);
             EXPECT_EQ(n, (Named{.silver = 1'500'000, .items = {{5901, 1}}})) << "the wedding's gift";
             return n;
         }},
        {"visits at one key",
         {},
         7100,
         2,
         [] {
             host::ByteBuffer f;
             f.WriteByte(1);
             return f;
         },
         [](const host::ByteBuffer& reply) {
             // Silver found or lost on each visit, the food and soldiers aside.
             host::ByteBuffer b = reply;
             Named n;
             const int made = b.ReadShort();
             for (int i = 0; i < made && !b.failed(); ++i)
                 add(n, game::wire::read<game::p_xunfangmodel>(b).award);
             EXPECT_FALSE(b.failed());
             return n;
         },
         {},
         true},
        {"recharge activity tier with its rebate",
         {},
         1800,
         27,
         [] { return intsOf(401, 1); },
         [](const host::ByteBuffer& b) {
             // The rebate tab shows the tier's rebate alone, no award boxes: the 500 gold alone.
             const Named n = awardIn<game::sc_Award_AwardGet>(b);
             EXPECT_EQ(n, (Named{.gold = 500})) << "the rebate alone";
             return n;
         }},
        {"recharge days tier",
         {},
         1800,
         27,
         [] { return intsOf(402, 1); },
         [](const host::ByteBuffer& b) {
             // t_prize 30401 under the multiple 2 of 400, the activity the window opens on and
             // rates every tab by: 2000 gold and items 5101 x5 and 5102 x3, doubled.
             const Named n = awardIn<game::sc_Award_AwardGet>(b);
             EXPECT_EQ(n, (Named{.gold = 4000, .items = {{5101, 10}, {5102, 6}}})) << "doubled as shown";
             return n;
         }},
        {"login reward tier",
         {},
         1800,
         51,
         [] { return intsOf(1601, 2); },
         [](const host::ByteBuffer& b) {
             // The reply names the prize row alone; the window lists t_prize 30402 for it.
             EXPECT_EQ(fieldsOf<game::sc_Activity_LoginAwardGet>(b).prizeid, 30402);
             return Named{.gold = 1000, .items = {{5101, 2}}};
         }},
        {"limited-time recharge tier",
         {},
         1800,
         49,
         [] {
             host::ByteBuffer f;
             f.WriteInt(1501);
             f.WriteShort(1);
             return f;
         },
         [](const host::ByteBuffer& b) {
             const Named n = awardIn<game::sc_Activity_FestivalChargeActivityAwardGet>(b);
             EXPECT_EQ(n, (Named{.gold = 2000, .items = {{5101, 5}, {5102, 3}}})) << "t_prize 30401";
             return n;
         }},
        {"shop's one-key purchase",
         {},
         7800,
         5,
         none,
         [](const host::ByteBuffer& b) {
             // The first charge made the role VIP 1: 301 (VIP 1) is bought, 102 (VIP 2) skipped.
             Named n = awardIn<game::sc_shop_ONE_KEY_BUY>(b);
             EXPECT_EQ(n.items, (std::map<std::int32_t, std::int32_t>{{1001, 8}}));
             n.goldCost = 73;  // one each of 101, 103 and 301: 10 + 45 + 18
             return n;
         }},
        {"contest's player award",
         {"contest 259200"},
         1800,
         44,
         [] { return claimOf(1310, 0); },
         // t_prize 10, the tier of ranks 11 to 50, the player's 37th among them.
         rankAward(37, {.gold = 200, .items = {{5952, 1}, {5953, 2}, {5954, 1}, {5412, 10}}})},
        {"estate's commerce",
         {},
         6000,
         1,
         none,
         [](const host::ByteBuffer& b) {
             Named n;
             n.silver = fieldsOf<game::sc_operate_business>(b).money;
             return n;
         }},
        {"palace worship",
         {},
         7400,
         3,
         [] {
             host::ByteBuffer f;
             f.WriteLong(0);
             return f;
         },
         [](const host::ByteBuffer& b) {
             Named n;
             n.gold = fieldsOf<game::sc_palaceGET_SALARY>(b).addSalary;
             return n;
         }},
        {"lucky wheel, one draw",
         {},
         4500,
         1,
         [] { return intOf(1); },
         [](const host::ByteBuffer& b) {
             Named n;
             for (const game::p_turntable_prize& p : fieldsOf<game::sc_turntable>(b).list)
                 n.items[p.sid] += p.num;
             return n;
         }},
        {"punishment's item shop",
         {},
         1800,
         7,
         [] { return punishOf(240, 5); },
         [](const host::ByteBuffer& b) {
             Named n = purchasedIn(b);
             n.silverCost = 1'000'000;  // the activity's list prices 240 at 200,000 silver
             return n;
         }},
        {"punishment's scroll",
         {},
         1800,
         3,
         [] { return punishOf(240, 5); },
         [](const host::ByteBuffer& b) {
             const auto punished = fieldsOf<game::sc_Activity_Punish>(b);
             EXPECT_EQ(punished.shopscore, 30) << "five pieces of rank score 3, twice";
             Named n;
             add(n, punished.award);
             EXPECT_EQ(n, (Named{.items = {{5415, 1}}})) << "three pieces or more yield a scroll";
             return n;
         }},
        {"punishment's score exchange",
         {},
         1800,
         5,
         [] { return punishOf(5541, 1); },
         [](const host::ByteBuffer& b) {
             const Named n = purchasedIn(b);
             EXPECT_EQ(n, (Named{.items = {{5541, 1}}})) << "the good of 30 shop points";
             return n;
         }},
        {"trial ground's shop",
         {},
         3400,
         4,
         [] { return intsOf(5513, 1); },
         [](const host::ByteBuffer&) {
             // The reply is the result alone; the shop lists 5513 two at a time for 500 points.
             return Named{.items = {{5513, 2}}};
         },
         {{nullptr, 3400, 3, none}}},
        {"camp war's camp award",
         {},
         9100,
         18,
         [] { return intOf(0); },
         [](const host::ByteBuffer&) {
             // The reply is the result alone; camp 1 leads, and the award window lists t_prize 27
             // for the first place.
             return Named{.gold = 1600, .items = {{5952, 16}, {5953, 1}, {5954, 1}}};
         },
         // Signed up in camp 1; the award phase's city push is read with the award list.
         {{nullptr, 9100, 6, none}, {"campwar 3"}, {nullptr, 9100, 17, none}}},
        {"alliance war's alliance award",
         {},
         8100,
         36,
         [] { return intOf(1); },
         [](const host::ByteBuffer&) {
             // The reply is the result alone; the award window's four slots show the first four
             // items of t_prize 30102, and only those are given.
             return Named{.items = {{5511, 1}, {5512, 1}, {5513, 1}, {5201, 5}}};
         },
         // The role founds an alliance (its push follows the reply) and opens the war, which
         // starts in its dispatch, when the awards are open.
         {{nullptr, 8100, 6, founding}, {nullptr, 8100, 30, none}}},
        {"alliance war's personal award",
         {},
         8100,
         36,
         [] { return intOf(0); },
         [](const host::ByteBuffer&) {
             // The first four of t_prize 30103, as the personal slots show them (not 5532).
             return Named{.items = {{5521, 1}, {5522, 1}, {5523, 1}, {5531, 1}}};
         }},
        {"dungeon shop purchase",
         {"dungeon 12:30"},
         1500,
         7,
         [] { return intOf(5); },
         [](const host::ByteBuffer& b) {
             // t_fubenShop 5, as the shop lists it: one item 5221, paid in the dungeon's points.
             Named n;
             if (fieldsOf<game::sc_WarZone_GetWarBuy>(b).itemId == 5) n.items[5221] = 1;
             return n;
         }},
        {"hunt's alliance chest opened",
         {},
         1800,
         34,
         [] {
             host::ByteBuffer f;
             f.WriteInt(1101);
             f.WriteInt(9002);  // the chest an alliance member found
             f.WriteInt(0);     // opened, not fought
             return f;
         },
         awardIn<game::sc_Explore_StartFight>,
         // The silver chest opens with its key, item 302, bought first in the hunt's shop; the
         // opening takes it.
         {{nullptr, 1800, 7,
           [] {
               host::ByteBuffer f = intsOf(1101, 302);
               f.WriteInt(1);
               return f;
           }}}},
    };
    return all;
}

class SandboxAwardTest : public test::SandboxCallTest {
protected:
    void SetUp() override {
        // Level 40 opens the caravan trade.
        ASSERT_TRUE(server.start({"--role-level", "40"})) << server.log();
        ASSERT_TRUE(socket.connect(server.gamePort()));
    }
    // The kept total that a grant of 1 pushes (30003 silver, 30004 gold), that 1 with it.
    std::int64_t kept(const std::string& command) {
        EXPECT_EQ(server.control(command + " 1"), "ok " + command + " 1 1");
        const std::optional<Bytes> frame = socket.readFrame();
        EXPECT_TRUE(frame);
        host::ByteBuffer b(frame.value_or(Bytes{}));
        (void)b.ReadShort();
        (void)b.ReadShort();
        (void)b.ReadShort();  // reason
        return b.ReadLong();
    }
};

TEST_F(SandboxAwardTest, ThePushesOfEveryAwardingReplySumToTheAwardItNamesAndThePurseKeepsIt) {
    createRole("awarded", "受赏官");
    for (const AwardCase& c : cases()) {
        SCOPED_TRACE(c.name);
        for (const std::string& line : c.controls) ASSERT_EQ(server.control(line).value_or("").substr(0, 2), "ok");
        for (const Step& step : c.before) {
            if (step.control) {
                ASSERT_EQ(server.control(step.control).value_or("").substr(0, 2), "ok") << step.control;
            } else {
                ASSERT_EQ(call(step.block, step.command, step.fields()).result, 0) << step.block << "/" << step.command;
            }
        }
        const std::int64_t silverBefore = kept("money");
        const std::int64_t goldBefore = kept("gold");
        const std::map<std::int32_t, std::int32_t> bagBefore = bag();

        Seen seen = call(c.block, c.command, c.fields());
        ASSERT_EQ(seen.result, 0);
        const Named named = c.named(seen.reply);
        EXPECT_TRUE(c.mayNameNoSilver || named.silver != 0 || named.gold != 0 || !named.items.empty())
            << "the reply names an award";

        const std::int64_t silverPushed = seen.silver.empty() ? silverBefore : seen.silver.back();
        const std::int64_t goldPushed = seen.gold.empty() ? goldBefore : seen.gold.back().second;
        EXPECT_EQ(silverPushed - silverBefore, named.silver - named.silverCost) << "the silver pushes";
        EXPECT_EQ(goldPushed - goldBefore, named.gold - named.goldCost) << "the gold pushes";
        std::map<std::int32_t, std::int32_t> gained;
        for (const auto& [gain, list] : seen.items)
            if (gain)
                for (const auto& [sid, count] : list) gained[sid] += count;
        EXPECT_EQ(gained, named.items) << "the item pushes";

        // What the sandbox keeps afterwards is what was pushed.
        EXPECT_EQ(kept("money"), silverPushed + 1);
        EXPECT_EQ(kept("gold"), goldPushed + 1);
        std::map<std::int32_t, std::int32_t> bagAfter = bag();
        for (const auto& [sid, count] : named.items) bagAfter[sid] -= count;
        std::erase_if(bagAfter, [](const auto& e) { return e.second == 0; });
        for (const auto& [gain, list] : seen.items)
            if (!gain)
                for (const auto& [sid, count] : list) bagAfter[sid] += count;
        std::erase_if(bagAfter, [](const auto& e) { return e.second == 0; });
        EXPECT_EQ(bagAfter, bagBefore) << "the bag holds the items gained";
    }
}

}  // namespace

namespace {

// A hunt chest names its key ("需要铜钥匙开启"): without it the opening (1800/34, retainer 0) is
// refused as short of items and the chest stays; with it the opening takes the one key and gives
// the chest's item.
TEST_F(SandboxAwardTest, AHuntChestOpensOnlyWithItsKeyAndTheOpeningTakesIt) {
    createRole("opener", "开箱官");
    const auto open = [this] {
        host::ByteBuffer f = intsOf(1101, 9002);  // the silver chest an alliance member found
        f.WriteInt(0);
        return call(1800, 34, f);
    };
    EXPECT_EQ(open().result, 200) << "no item 302 held";
    host::ByteBuffer buy = intsOf(1101, 302);
    buy.WriteInt(1);
    ASSERT_EQ(call(1800, 7, buy).result, 0);
    ASSERT_EQ(held(302), 1);
    Seen opened = open();
    ASSERT_EQ(opened.result, 0);
    EXPECT_EQ(held(302), 0) << "the key is spent";
    EXPECT_EQ(held(5817), 1) << "the silver chest's item";
}

// The alliance's recharge panel (8100/27) counts the player's top-ups in its own alliance: the
// tiers every alliance runs, the player's gold of every top-up as its pay and each tier's total;
// a tier reached is claimed (8100/28) with its t_prize row's items pushed.
TEST_F(SandboxAwardTest, TheAlliancesRechargePanelCountsTheTopUpsAndATierReachedGivesItsPrize) {
    createRole("founder", "盟主甲");
    host::ByteBuffer made;
    for (const char* text : {"同心盟", "", "", "secret88", ""}) made.WriteUTF(text);
    made.WriteByte(0);
    ASSERT_EQ(call(8100, 6, made).result, 0);
    auto panel = [this] {
        Seen seen = call(8100, 27);
        EXPECT_EQ(seen.result, 0);
        return fieldsOf<game::sc_AllianceLimitList>(seen.reply);
    };
    auto levelAt = [](const game::sc_AllianceLimitList& l) {
        std::vector<std::pair<std::int32_t, std::int32_t>> out;  // current value, status
        for (const auto& level : l.levels) out.emplace_back(level.currentValue, level.status);
        return out;
    };
    game::sc_AllianceLimitList fresh = panel();
    EXPECT_EQ(fresh.actid, 224) << "the cumulative event, whose tiers the panel titles \"联盟累计充值\"";
    EXPECT_EQ(levelAt(fresh), (std::vector<std::pair<std::int32_t, std::int32_t>>{{0, 0}, {0, 0}, {0, 0}}));

    (void)recharge(103);  // 980 gold
    (void)recharge(102);  // 300 gold
    const game::sc_AllianceLimitList paid = panel();
    ASSERT_EQ(paid.logs_pay.size(), 1u);
    EXPECT_EQ(paid.logs_pay[0].name, "盟主甲");
    EXPECT_EQ(paid.logs_pay[0].money, 1280);
    EXPECT_EQ(levelAt(paid),
              (std::vector<std::pair<std::int32_t, std::int32_t>>{{1280, 0}, {1280, 0}, {1280, 0}}));
    host::ByteBuffer tier;
    tier.WriteInt(paid.actid);
    tier.WriteInt(1);
    EXPECT_NE(call(8100, 28, tier).result, 0) << "3,000 not reached";

    (void)recharge(104);  // 1,980 gold: 3,260 in all
    EXPECT_EQ(levelAt(panel()).front(), (std::pair<std::int32_t, std::int32_t>{3260, 1}));
    Seen claimed = call(8100, 28, tier);
    ASSERT_EQ(claimed.result, 0);
    EXPECT_EQ(claimed.items, (test::ItemPushes{{true, {{5101, 2}, {5102, 2}, {5103, 1}}}})) << "t_prize 30101";
    EXPECT_EQ(levelAt(panel()).front(), (std::pair<std::int32_t, std::int32_t>{3260, 2}));
}

}  // namespace

namespace {

// The punishments' and the hunt's award windows show a band's first eight awards alone: their
// fourth to tenth places name t_prize 30404 (six awards), which the claim then gives whole, where
// the rank rush 107, whose window lists every award, keeps the twenty of 30403.
TEST_F(SandboxAwardTest, TheBandsOfTheEightBoxAwardWindowsNameNoMoreAwardsThanTheyShow) {
    createRole("banded", "分档官");
    const auto prizes = [this](std::int32_t sid) {
        const Seen seen = call(1800, 6, intOf(sid));
        EXPECT_EQ(seen.result, 0) << sid;
        std::vector<std::int32_t> out;
        for (const auto& band : fieldsOf<game::sc_RankAwardInfo>(seen.reply).awardlist)
            out.push_back(band.prizeid);
        return out;
    };
    for (const std::int32_t sid : {1, 2, 1101})
        EXPECT_EQ(prizes(sid), (std::vector<std::int32_t>{30401, 30402, 30404})) << sid;
    EXPECT_EQ(prizes(107), (std::vector<std::int32_t>{30401, 30402, 30403}));
}

}  // namespace

namespace {

// A retainer who struck a hunt target stands again for the one battle order (出战令, 5712) the
// prompt asks: without it the restore is refused as short of items and the retainer may not strike
// again; with it the order is taken and the next blow lands.
TEST_F(SandboxAwardTest, AHuntRetainerIsRestoredForOneBattleOrderAndOnlyWithIt) {
    createRole("restorer", "复战官");
    const auto strike = [this] {
        host::ByteBuffer f = intsOf(1101, 9001);  // the monster an alliance member found
        f.WriteInt(1109);
        return call(1800, 34, f).result;
    };
    const auto restore = [this] { return call(1800, 36, intsOf(1101, 1109)).result; };
    ASSERT_EQ(strike(), 0);
    EXPECT_NE(strike(), 0) << "one blow a retainer a target";
    EXPECT_EQ(restore(), 200) << "no battle order held";
    EXPECT_NE(strike(), 0) << "a refused restore leaves the retainer spent";
    ASSERT_EQ(server.control("item 5712 2").value_or("").substr(0, 2), "ok");
    ASSERT_EQ(held(5712), 2);
    EXPECT_EQ(restore(), 0);
    EXPECT_EQ(held(5712), 1) << "one order taken";
    EXPECT_EQ(strike(), 0) << "the restored retainer strikes again";
}

}  // namespace
