// Award lists from reward records and t_prize rows, award texts and activity reward rates.

#include "client/common/award/award.h"

#include "client/common/windowHooks.h"
#include "client/dataConfig/EAwardString.h"
#include "client/message/records/p_award.h"
#include "common/CommonTestSupport.h"

#include <string>
#include <vector>

namespace {

namespace K = game::EAwardType;
using game::AwardItem;
using game::AwardList;

// Expected entry for a kind that is only an amount; the sid stays nullopt, and nullopt does not
// equal a sid of 0 in the comparisons below.
AwardItem res(int type, std::int64_t num) {
    return AwardItem{type, std::nullopt, num};
}
// Expected entry for a kind that names an item, retainer or confidante. The amount is optional
// because a wife from a t_prize row carries none, while one from a reward record carries 1.
AwardItem of(int type, std::int64_t sid, std::optional<std::int64_t> num) {
    return AwardItem{type, sid, num};
}

// Loads small versions of the tables that the award functions read, so the names, prize rows and
// activity kinds expected below come from the constructor's rows.
class AwardTest : public test::CommonTest {
protected:
    AwardTest() {
        // Every named award kind is called "K<kind>"; items and equipment have names of their own.
        std::string rows = R"([900001,"银两袋"],[900002,"铁剑"],[900003,"张三"])";
        // A kind whose textId is 0 gets no row and so stays nameless; AwardTexts uses such a kind
        // to get a bare "+4".
        for (int kind = 1; kind <= 62; ++kind)
            if (const std::int64_t id = game::config::AwardStrings::textId(kind))
                rows += ",[" + std::to_string(id) + ",\"K" + std::to_string(kind) + "\"]";
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language", R"({"columns":["n_id","content"],"rows":[)" + rows + "]}"));
        // Runs once t_language holds the K rows; the expected "K3" for gold and "K1" for merit are
        // taken from them.
        game::EAwardString.build();
        // The three items share one name id, so 5952 and 6000 both read "银两袋". Sid 7001 is left
        // out here and put in t_equipment, which forces the name lookup to fall back.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_item", R"({"columns":["n_sid","n_nameid"],"rows":[[3,900001],[5952,900001],[6000,900001]]})"));
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_equipment", R"({"columns":["n_id","n_name"],"rows":[[7001,900002]]})"));
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_menke", R"({"columns":["n_id","n_nameid"],"rows":[[11,900003]]})"));
        // Row 4 gives nearly every column a value of its own, so a column mapped to the wrong kind
        // changes the result. The nl_items column appears in two shapes: a flat sid and amount
        // list in rows 1 and 5, and a list of pairs in row 4.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson("t_prize", R"({"columns":
            ["n_sid","n_gold","n_gm_level_exp","n_exp","n_vipExp","n_money","n_food","n_soldier","n_businessCount",
             "n_agricultureCount","n_soldierCount","n_prestigeMax","n_prestige","n_energy","n_xunfangEnergy",
             "n_yamenCurrency","n_governmentCount","nl_wifes","nl_menkes","nl_wifeIntimacy","nl_items","n_fetterPoint"],
            "rows":[
            [1, 100,0,20,0,0,0,0,0,0,0,0,0,0,0,0,0,[],[],[],[5952,1],0],
            [2, 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,[8],[],[],[],0],
            [3, 0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,5,[],[],[8,100],[],0],
            [4, 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,0,[8],[11],[],[[5952,2],[6000,3]],16],
            [5, -5,0,0,0,-7,0,0,0,0,0,0,0,0,0,0,0,[],[],[],[5952,1,6000],0]
            ]})"));
        // Three activities of kinds 5, 19 and 2, which the rate test tells apart. Activity 777
        // gets a rate there but has no row here.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_activity", R"({"columns":["n_id","n_type"],"rows":[[501,5],[519,19],[502,2]]})"));
        // The middle piece is no number: it has to be skipped without losing the 6001 after it.
        EXPECT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_global", R"({"columns":["n_sid","value"],"rows":[[263,"5952,x,6001"]]})"));
    }
};

// Nearly every field gets a different amount, and the lists are compared element by element, so
// both a swapped field and a changed order fail. The fields are set in another order than the
// expected list, which shows that the order belongs to analyzeAward.
TEST_F(AwardTest, RecordGivesItsAwardsInTheRecordOrder) {
    // A null record and a record with nothing set both give an empty list; zero amounts add no
    // entries.
    EXPECT_TRUE(game::gameTools::analyzeAward(nullptr).empty());
    EXPECT_TRUE(game::gameTools::analyzeAward(game::p_award{}).empty());

    game::p_award r;
    r.money = 1;
    r.gold = 3'000'000'000LL;  // above 32 bits
    r.exp = 2;
    r.vipExp = 3;
    r.food = -4;
    r.soldier = 5;
    r.energy = 6;
    r.businessCount = 7;
    r.agricultureCount = 8;
    r.recruitCount = 9;
    r.itemList = {5952, 10, 6000};  // odd last element ignored
    // A plain list of ids, not pairs: the entry gets the amount 1. The same holds for menkeSid
    // below.
    r.wifeSid = {8};
    // From here the lists are pairs of retainer sid and amount: {11, 1} becomes one entry for sid
    // 11 with amount 1.
    r.menkeWuLi = {11, 1};
    r.menkeZhiLi = {11, 2};
    r.menkeZhengZhi = {11, 3};
    r.menkeMeiLi = {11, 4};
    r.menkeBookExp = {11, 5};
    r.menkeSkillExp = {11, 6};
    r.wifeSkillExp = {8, 7};
    r.wifeMeiLi = {8, 8};
    // Five billion does not fit even an unsigned 32-bit integer (at most 4,294,967,295), so the
    // amount has to stay 64-bit all the way.
    r.wifeIntimacy = {8, 5'000'000'000LL};
    r.xunfangEnergy = 10;
    r.prestigeMax = 11;
    r.prestige = 12;
    // Here the id is the large half of the pair, so sids need 64 bits as well as amounts.
    r.childrenEnergy = {9'000'000'000LL, 13};
    r.yamenCurrency = 14;
    r.governmentCount = 15;
    r.menkeSid = {12};
    r.fetterPoint = 16;
    r.gm_level_exp = 17;
    // The two skin lists have no counterpart in the expected list: skins add no award entry.
    r.menkeSkin = {1};
    r.wifeSkin = {2};
    const AwardList expected = {
        res(K::Gold, 3'000'000'000LL),
        res(K::Exp, 2),
        res(K::VipExp, 3),
        res(K::Food, -4),
        res(K::Yamen_Currency, 14),
        res(K::Soldier, 5),
        res(K::Energy, 6),
        res(K::Business_Count, 7),
        res(K::Agriculture_Count, 8),
        res(K::Recruit_Count, 9),
        of(K::Item, 5952, 10),
        of(K::Wife, 8, 1),
        of(K::Menke_WL, 11, 1),
        of(K::Menke_ZL, 11, 2),
        of(K::Menke_ZZ, 11, 3),
        of(K::Menke_ML, 11, 4),
        of(K::Menke_BookExp, 11, 5),
        of(K::Menke_SkillExp, 11, 6),
        of(K::Menke, 12, 1),
        of(K::Wife_SkillExp, 8, 7),
        res(K::Prestige, 12),
        res(K::Prestige_Max, 11),
        res(K::GovernmentCount, 15),
        of(K::Wife_Intimacy, 8, 5'000'000'000LL),
        of(K::Zisi_Energy, 9'000'000'000LL, 13),
        of(K::Wife_ML, 8, 8),
        res(K::Xunfang_Energy, 10),
        res(K::Money, 1),
        res(K::FetterPoint, 16),
        res(K::GMLevelExp, 17),
    };
    EXPECT_EQ(game::gameTools::analyzeAward(r), expected);
}

// Money, yamenCurrency and gm_level_exp are listed only when above zero, while gold and prestige
// keep their sign. Food of -4 in the test before passes in the same way.
TEST_F(AwardTest, NegativeAmountsPassExceptForMoneyArenaCurrencyAndGmExperience) {
    game::p_award r;
    r.gold = -50;
    r.money = -50;
    r.yamenCurrency = -1;
    r.gm_level_exp = -1;
    r.prestige = -2;
    EXPECT_EQ(game::gameTools::analyzeAward(r), (AwardList{res(K::Gold, -50), res(K::Prestige, -2)}));
}

TEST_F(AwardTest, PrizeRowGivesItsAwardsInTheTableOrder) {
    using game::gameTools::analyzeAwardConfig;
    // Same values as a record with gold 100, exp 20 and one item, which lists gold first.
    EXPECT_EQ(analyzeAwardConfig(1), (AwardList{res(K::Exp, 20), res(K::Gold, 100), of(K::Item, 5952, 1)}));
    // The same reward built as a record. Only the order differs: the record lists gold before exp,
    // the prize row exp before gold, so the two functions can't share one expected list.
    game::p_award r;
    r.gold = 100;
    r.exp = 20;
    r.itemList = {5952, 1};
    EXPECT_EQ(game::gameTools::analyzeAward(r),
              (AwardList{res(K::Gold, 100), res(K::Exp, 20), of(K::Item, 5952, 1)}));

    // A confidante from a prize row has no amount, unlike the 1 that a record gives her. Code that
    // reads the amount has to cope with nullopt.
    EXPECT_EQ(analyzeAwardConfig(2), (AwardList{of(K::Wife, 8, std::nullopt)}));
    EXPECT_TRUE(analyzeAwardConfig(3).empty()) << "intimacy and affairs columns give nothing";
    // The retainer gets the amount 1 although the confidante in the same row gets none. The nested
    // item pairs become two entries, in the order of the row.
    EXPECT_EQ(analyzeAwardConfig(4), (AwardList{res(K::Exp, 3),
                                                res(K::Money, 5),
                                                res(K::Gold, 1),
                                                res(K::Food, 6),
                                                res(K::Soldier, 7),
                                                res(K::Energy, 13),
                                                res(K::Business_Count, 8),
                                                res(K::Agriculture_Count, 9),
                                                res(K::Recruit_Count, 10),
                                                of(K::Item, 5952, 2),
                                                of(K::Item, 6000, 3),
                                                res(K::Yamen_Currency, 15),
                                                res(K::VipExp, 4),
                                                res(K::Prestige_Max, 11),
                                                res(K::Prestige, 12),
                                                of(K::Wife, 8, std::nullopt),
                                                res(K::Xunfang_Energy, 14),
                                                of(K::Menke, 11, 1),
                                                res(K::FetterPoint, 16),
                                                res(K::GMLevelExp, 2)}));
    // Gold of -5 is dropped here although a record lets negative gold through. In [5952,1,6000]
    // the last sid has no amount and is ignored.
    EXPECT_EQ(analyzeAwardConfig(5), (AwardList{of(K::Item, 5952, 1)})) << "negative columns and odd items";
    // A sid without a t_prize row gives an empty list.
    EXPECT_TRUE(analyzeAwardConfig(99).empty());
}

TEST_F(AwardTest, AwardTexts) {
    using namespace game::gameTools;
    EXPECT_EQ(transAwardElementToText(K::Item, 5952, 3), "银两袋+3");
    EXPECT_EQ(transAwardElementToText(K::Item, 7001, 1), "铁剑+1") << "equipment when t_item lacks the sid";
    EXPECT_EQ(transAwardElementToText(K::Gold, std::nullopt, 100), "K3+100");
    // A confidante has no award text at all, not even the "+1".
    EXPECT_EQ(transAwardElementToText(K::Wife, 8, 1), "");
    EXPECT_EQ(transAwardElementToText(K::FetterPoint, std::nullopt, 4), "+4") << "a kind without a name";
    const AwardList two = {of(K::Item, 5952, 2), of(K::Item, 6000, 30)};
    EXPECT_EQ(transAwardListToText(two), "银两袋+2, 银两袋+30");
    // The confidante's empty text still takes its place in the joined list, which leaves two
    // separators in a row.
    const AwardList withWife = {res(K::Gold, 1), of(K::Wife, 8, 1), res(K::Exp, 2)};
    EXPECT_EQ(transAwardListToText(withWife), "K3+1, , K1+2");

    // The name is found through t_menke: row 11 points to text 900003. A sid without a row gives
    // an empty name.
    EXPECT_EQ(getAwardName(K::Menke, 11), "张三");
    EXPECT_EQ(getAwardName(K::Menke, 404), "");
    // These two kinds have fixed names that do not depend on the sid, so a missing one is fine.
    EXPECT_EQ(getAwardName(K::Menke_SkillExp, std::nullopt), "技能经验");
    EXPECT_EQ(getAwardName(K::Menke_BookExp, 11), "书籍经验");
    EXPECT_EQ(getAwardName(K::Item, 404), "");
    EXPECT_EQ(getAwardName(K::Wife_ML, 8), "");
    // getAwardName gives nothing for gold, although transAwardElementToText above names the same
    // kind "K3".
    EXPECT_EQ(getAwardName(K::Gold, std::nullopt), "");
}

TEST_F(AwardTest, ActivityRatesMultiplyByActivityKind) {
    using game::getActivityRatedNum;
    // No rates known yet, or no activity id: unchanged.
    EXPECT_EQ(getActivityRatedNum(K::Money, std::nullopt, 10, 502), 10);
    // Reads the item sids from t_global 263. The "x" in that value is skipped, so the set holds
    // two sids.
    game::initRatedAwardItems();
    EXPECT_EQ(game::activityRewardRates->ratedAwardItems, (std::set<std::int64_t>{5952, 6001}));
    const std::vector<std::pair<std::int64_t, std::int16_t>> rates = {{501, 2}, {519, 3}, {502, 4}, {777, 5}};
    // Pairs of activity id and multiplier. Activity 600 is left out on purpose, so one case below
    // meets an id without a rate.
    game::setActivityRates(rates);

    struct RateCase {
        const char* name;
        int type;
        std::optional<std::int64_t> sid;
        std::optional<std::int64_t> activity;
        // Expected result for a base amount of 10, so 40 means a rate of 4.
        std::int64_t shown;
    };
    // The activity's kind decides what is multiplied. For 501 (kind 5, rate 2) item 6000 gives 20
    // although it is not in the rated set. For 502 (kind 2, rate 4) item 5952 is in the set and
    // gives 40, while 6000 is not and stays 10. Activity 777 has no row and follows the rule of
    // 502: silver becomes 50 and item 6000 stays 10.
    const std::vector<RateCase> cases = {
        {"no activity", K::Money, std::nullopt, std::nullopt, 10},
        {"activity without a rate", K::Money, std::nullopt, 600, 10},
        {"recharge: silver", K::Money, std::nullopt, 501, 20},
        {"recharge: any item", K::Item, 6000, 501, 20},
        {"festival recharge: soldiers", K::Soldier, std::nullopt, 519, 30},
        {"festival recharge: merit", K::Exp, std::nullopt, 519, 30},
        {"other activity: silver", K::Money, std::nullopt, 502, 40},
        {"other activity: merit", K::Exp, std::nullopt, 502, 40},
        {"other activity: rated item", K::Item, 5952, 502, 40},
        {"other activity: item outside the set", K::Item, 6000, 502, 10},
        {"activity without a row: rated like others", K::Item, 6000, 777, 10},
        {"activity without a row: silver", K::Money, std::nullopt, 777, 50},
    };
    for (const RateCase& c : cases)
        EXPECT_EQ(getActivityRatedNum(c.type, c.sid, 10, c.activity), c.shown) << c.name;

    // The window base's award boxes reach the same rule (0 meaning no activity).
    game::installAwardHooks();
    // The hook takes plain numbers, so 0 stands in for the missing sid and activity that the
    // direct calls pass as nullopt.
    EXPECT_EQ(game::uiFrameworkHooks->getActivityRatedNum(K::Money, 0, 10, 502), 40);
    EXPECT_EQ(game::uiFrameworkHooks->getActivityRatedNum(K::Money, 0, 10, 0), 10);
    // Gold is shown through item sid 3; a kind without such an item gives -1.
    EXPECT_EQ(game::uiFrameworkHooks->awardResourceItemSid(K::Gold), 3);
    EXPECT_EQ(game::uiFrameworkHooks->awardResourceItemSid(K::Wife), -1);
    EXPECT_TRUE(log().contains("t_global 263")) << "the piece that is no sid is logged";
}

}  // namespace
