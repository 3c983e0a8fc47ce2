// The sandbox server's retainers and its answers to block 3000, read by the client's own decoders
// over loopback: a new role's record carries three retainers the model builds, and every request
// of the block gets a reply the client reads in full.

#include "menke/MenkeSandboxFixture.h"
#include "menke/MenkeTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/stuntMsgs.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/menke/liufangMsgs.h"
#include "client/message/school/schoolMsgs.h"
#include "client/gameData/playerRecord.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/ProtocolManager.h"
#include "client/message/item/itemMsgs.h"
#include "e2e/SandboxServerProcess.h"
#include "support/SandboxRoleLogin.h"
#include "client/gameData/gameDataManager.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace test {
namespace {

class MenkeSandboxTest : public MenkeSandboxFixture {};

TEST_F(MenkeSandboxTest, NewRoleHasRetainersAndBlock3000IsAnswered) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());

    ASSERT_EQ(model().getCount(), 10);
    const game::Menke& first = *model().get(1101);
    EXPECT_EQ(first.name, "李文渊");
    EXPECT_EQ(first.level, 151);
    EXPECT_EQ(first.WL, 486123.0);
    EXPECT_EQ(first.titleName, "举人");
    EXPECT_EQ(first.icon, "menkeSkinHead_01_001") << "wears skin 10101";
    ASSERT_EQ(first.halos.size(), 2u);
    EXPECT_EQ(first.halos[1].sid, 2);
    EXPECT_EQ(first.halos[1].level, 6);
    EXPECT_EQ(model().get(1102)->name, "赵子谦");
    EXPECT_TRUE(model().get(1103)->isLiufang);
    EXPECT_FALSE(model().get(1101)->isLiufang);

    const struct {
        game::BuiltRequest (*build)();
        const char* json;
    } cases[] = {
        {[] { return game::cs_GuestLevelUp(1, 1101); }, R"({"result":0,"code":1,"level":152,"exp":0})"},
        {[] { return game::cs_GuestPromote(2, 1102); }, R"({"result":22})"},  // level 60 of 100
        {[] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 3, 100); }, R"({"result":24})"},  // no 5411
        {[] { return game::cs_GuestSkillLevelUp(4, 1101, 4101, 1); }, R"({"result":0})"},
        {[] { return game::cs_GuestHaloLevelUp(6, 1101, 2); }, R"({"result":200})"},  // no 5703 held
        {[] { return game::cs_GuestLevelUpBatch(7, 1102); }, R"({"result":0,"code":1,"level":70,"exp":0})"},
        // Without a coupon the first draw takes 240 of 5262 (1101's force aptitude); the bag has 5.
        {[] { return game::cs_GuestPracticeh(8, 1101); }, R"({"result":200})"},
        {[] { return game::cs_GuestPracticehContinue(9); }, R"({"result":9998})"},  // no run
        {[] { return game::cs_Guest_UP_STAR(10, 1101); }, R"({"result":0,"star":3})"},
        {[] { return game::cs_GuestBookLevel_batchUp(13, 1101, 3106, 100); }, R"({"result":24})"},
        {[] { return game::cs_GuestDressUp(14, 1101, 0); }, R"({"result":0})"},
        {[] { return game::cs_GuestLevelUp(1, 1199); }, R"({"result":9998})"},
        {[] { return game::cs_Stunt_GET_INFO(1, 1101); },
         R"({"result":0,"stuntList":[{"seat":1,"stuntsid":100,"level":12,"star":2},
             {"seat":2,"stuntsid":0,"level":0,"star":0}]})"},
        {[] { return game::cs_Stunt_GET_INFO(1, 1102); }, R"({"result":0,"stuntList":[]})"},
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 3); }, R"({"result":0})"},
        // Seat 2 learns at 80 in 100: the first try fails, the token keeping the book.
        {[] { return game::cs_Stunt_LEARN(3, 1101, 2, 5291, true); }, R"({"result":0,"ratioSucc":false})"},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 100); }, R"({"result":0})"},
        {[] { return game::cs_Stunt_UP_STAR(5, 1101, 100); }, R"({"result":0})"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.build()), nlohmann::json::parse(c.json)) << c.json;

    const nlohmann::json detail = ask(game::cs_GetDetail(5, 1101));
    // 1101 at level 152 and star 3: his own growth (434,038 and a level's 240) and the awakening's
    // 18 % of it; no stunt or divine weapon share.
    EXPECT_EQ(detail["aptitude_fight"], 434278);
    EXPECT_EQ(detail["star_fight"], 78170);
    EXPECT_EQ(detail["stunt_fight"], 0);
    EXPECT_EQ(detail["holy_fight"], 0);
    EXPECT_EQ(detail["star_charm"], 47755);
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// A bought halo's level takes the jade its tab quotes ("光环玉：10/10" for 宝光 at level 6, 15 a
// level from 10), with its push; short of it, or for a halo that comes with its condition (将星)
// or one the retainer lacks, it is refused and nothing changes.
TEST_F(MenkeSandboxTest, AHaloLevelTakesTheJadeItsTabQuotes) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    const auto halo = [&](std::int32_t sid) {
        for (const game::MenkeHalo& h : model().get(1101)->halos)
            if (h.sid == sid) return h.level;
        return -1;
    };
    ASSERT_EQ(halo(2), 6);
    ASSERT_EQ(server.control("item 5703 24").value_or(""), "ok item 5703 24 1");
    const struct {
        std::int16_t halo;
        const char* reply;
        std::int64_t jadeAfter;
    } cases[] = {
        {2, R"({"result":0})", 14},    // level 6 to 7: 10
        {2, R"({"result":0})", 4},     // level 7 to 8: 10
        {2, R"({"result":200})", 4},   // level 8 to 9 asks 10 of the 4 left
        {1, R"({"result":31})", 4},    // 将星 comes with its condition, never bought
        {4, R"({"result":9998})", 4},  // 1101 has no 宝光·贰 (halo 4)
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(game::cs_GuestHaloLevelUp(6, 1101, c.halo)), nlohmann::json::parse(c.reply)) << c.halo;
        EXPECT_EQ(held(5703), c.jadeAfter) << c.halo << " " << c.reply;
    }
    const auto record = relogin();
    ASSERT_TRUE(record);
    const game::p_guest* first = guestIn(*record, 1101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->haloLevels, (std::vector<std::int32_t>{1, 3, 2, 8})) << "the two levels bought, no more";
}

// A skill level takes the skill experience the skill window shows as its cost (the skill table's
// row of the level the skill is at); the new experience arrives by push before the reply, and a
// level the retainer's experience cannot pay is refused and changes nothing.
TEST_F(MenkeSandboxTest, SkillLevelUpIsPaidWithSkillExperience) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    const auto skill = [&](std::int32_t menke, std::int16_t sid) -> const game::Skill& {
        for (const game::Skill& s : model().get(menke)->skills)
            if (s.sid == sid) return s;
        ADD_FAILURE() << "no skill " << sid;
        return model().get(menke)->skills.front();
    };
    EXPECT_EQ(skill(1101, 4101).costValue, "消耗技能经验：90") << "the cost the window shows";
    const struct {
        std::int32_t menke;
        std::int16_t skill;
        const char* reply;
        double skillExpAfter;
    } cases[] = {
        {1101, 4101, R"({"result":0})", 5},   // 95 - 90 at level 40
        {1101, 4102, R"({"result":28})", 5},  // level 25 takes 46
        {1101, 4101, R"({"result":28})", 5},  // level 41 takes more than is left
        {1104, 4101, R"({"result":0})", 0},   // level 6 takes all 8
        {1104, 4102, R"({"result":28})", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(game::cs_GuestSkillLevelUp(4, c.menke, c.skill, 1)), nlohmann::json::parse(c.reply))
            << c.menke << " " << c.skill;
        EXPECT_EQ(model().get(c.menke)->exp_skill, c.skillExpAfter) << c.menke << " " << c.skill;
    }
    EXPECT_FALSE(skill(1101, 4102).red) << "5 experience cannot pay 46";
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// Awakening takes the two items of the retainer's next step (1101 at star 2: 30 of 5170 and 30 of
// 6101), the bag lowered by the item pushes; the star is kept for the next login, a step the bag
// cannot pay is refused with 200 and the top star with 9992.
TEST_F(MenkeSandboxTest, AwakeningTakesTheStepItemsAndIsKept) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    EXPECT_EQ(held(5170), 30);
    EXPECT_EQ(held(6101), 30);
    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1101)), nlohmann::json::parse(R"({"result":0,"star":3})"));
    EXPECT_EQ(held(5170), 0);
    EXPECT_EQ(held(6101), 0);
    // Star 3 to 4 takes 45 and 40.
    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1101)), nlohmann::json::parse(R"({"result":200})"));
    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1110)), nlohmann::json::parse(R"({"result":9992})"))
        << "1110 holds star 10";
    EXPECT_EQ(ask(game::cs_Guest_UP_STAR(10, 1199)), nlohmann::json::parse(R"({"result":9998})"));
    const auto record = relogin();
    ASSERT_TRUE(record);
    ASSERT_TRUE(guestIn(*record, 1101));
    EXPECT_EQ(guestIn(*record, 1101)->star, 3);
    EXPECT_EQ(guestIn(*record, 1102)->star, 0);
}

// A book level for the book's experience (t_book exp, the new experience by push), for a scroll of
// the book (t_book bookid) or for the treasure of its star, never past the title's book cap; each
// level kept for the next login, and a way the retainer cannot pay refused with its own code.
TEST_F(MenkeSandboxTest, BookLevelsArePaidAndKept) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    EXPECT_EQ(model().get(1101)->exp_book, 4800.0);
    const struct {
        std::int32_t menke, book;
        std::int8_t way;
        const char* reply;
        double bookExpAfter;
    } cases[] = {
        {1101, 3106, 2, R"({"result":0,"succCount":1})", 4400},  // 400 experience
        {1101, 3106, 2, R"({"result":0,"succCount":1})", 4000},
        {1101, 3206, 2, R"({"result":0,"succCount":1})", 3600},
        {1103, 3101, 2, R"({"result":0,"succCount":1})", 0},  // all of its 200
        {1103, 3101, 2, R"({"result":26})", 0},
        {1101, 3106, 1, R"({"result":24})", 3600},  // no scroll 5401
        {1101, 3106, 3, R"({"result":24})", 3600},  // no treasure 5411
        {1110, 3101, 2, R"({"result":29})", 20},    // title 2200 caps books at 100
    };
    // The window adds the reply's levels to the model; the server's levels show at the next login.
    for (const auto& c : cases) {
        EXPECT_EQ(ask(game::cs_GuestBookLevelUp(3, c.menke, c.book, c.way, 1)), nlohmann::json::parse(c.reply))
            << c.menke << " " << c.book << " way " << int{c.way};
        EXPECT_EQ(model().get(c.menke)->exp_book, c.bookExpAfter) << c.menke << " " << c.book;
    }
    EXPECT_EQ(ask(game::cs_GuestBookLevelUp(3, 1101, 3999, 2, 1)), nlohmann::json::parse(R"({"result":25})"));
    // Scrolls and treasures granted: a scroll of 3106 succeeds one read in two (odds 5000 of 10000),
    // a failed read taking its scroll all the same; a treasure always succeeds.
    ASSERT_EQ(server.control("item 5401 102").value_or(""), "ok item 5401 102 1");
    ASSERT_EQ(server.control("item 5411 2").value_or(""), "ok item 5411 2 1");
    EXPECT_EQ(ask(game::cs_GuestBookLevelUp(3, 1101, 3106, 1, 1)), nlohmann::json::parse(R"({"result":110})"));
    EXPECT_EQ(held(5401), 101);
    EXPECT_EQ(ask(game::cs_GuestBookLevelUp(3, 1101, 3106, 1, 1)),
              nlohmann::json::parse(R"({"result":0,"succCount":1})"));
    EXPECT_EQ(held(5401), 100);
    EXPECT_EQ(ask(game::cs_GuestBookLevelUp(3, 1101, 3106, 3, 100)),
              nlohmann::json::parse(R"({"result":0,"succCount":2})"))
        << "both treasures held";
    EXPECT_EQ(held(5411), 0);
    EXPECT_EQ(ask(game::cs_GuestBookLevel_batchUp(13, 1101, 3106, 100)),
              nlohmann::json::parse(R"({"result":0,"useCount":100,"succCount":50,"newLevel":175})"));
    EXPECT_EQ(held(5401), 0);
    EXPECT_EQ(ask(game::cs_GuestBookLevel_batchUp(13, 1101, 3106, 100)), nlohmann::json::parse(R"({"result":24})"));
    EXPECT_EQ(ask(game::cs_GuestBookLevel_batchUp(13, 1110, 3101, 100)), nlohmann::json::parse(R"({"result":29})"));
    const auto record = relogin();
    ASSERT_TRUE(record);
    const game::p_guest* first = guestIn(*record, 1101);
    ASSERT_TRUE(first);
    EXPECT_EQ(bookLevel(*first, 3106), 175);
    EXPECT_EQ(bookLevel(*first, 3206), 81);
    EXPECT_EQ(first->bookexp, 3600);
    EXPECT_EQ(bookLevel(*guestIn(*record, 1103), 3101), 6);
    EXPECT_EQ(bookLevel(*guestIn(*record, 1110), 3101), 100);
}

// A promotion needs the title's level cap and takes the title's three items; the next title's
// book experience comes with it. Below the cap it is refused with 22, short of the items with 23.
TEST_F(MenkeSandboxTest, PromotionTakesTheTitleItemsAtTheLevelCap) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    EXPECT_EQ(ask(game::cs_GuestPromote(2, 1102)), nlohmann::json::parse(R"({"result":22})")) << "level 60";
    // The level the reply tells (the level-up window writes it to the model).
    const auto levelTo100 = [&](std::int32_t sid) {
        std::int64_t level = 0;
        for (int i = 0; i < 5 && level < 100; ++i) level = ask(game::cs_GuestLevelUpBatch(7, sid))["level"];
        EXPECT_EQ(level, 100) << sid;
    };
    levelTo100(1102);
    EXPECT_EQ(held(5511), 2);
    EXPECT_EQ(ask(game::cs_GuestPromote(2, 1102)), nlohmann::json::parse(R"({"result":0})"));
    EXPECT_EQ(model().get(1102)->exp_book, 850.0) << "650 and the 200 of title 2201";
    for (int sid : {5511, 5512, 5513}) EXPECT_EQ(held(sid), 1) << sid;
    EXPECT_EQ(ask(game::cs_GuestPromote(2, 1102)), nlohmann::json::parse(R"({"result":22})")) << "2201 caps at 150";
    levelTo100(1105);
    EXPECT_EQ(ask(game::cs_GuestPromote(2, 1105)), nlohmann::json::parse(R"({"result":0})"));
    for (int sid : {5511, 5512, 5513}) EXPECT_EQ(held(sid), 0) << sid;
    levelTo100(1104);
    EXPECT_EQ(ask(game::cs_GuestPromote(2, 1104)), nlohmann::json::parse(R"({"result":23})"));
    const auto record = relogin();
    ASSERT_TRUE(record);
    EXPECT_EQ(guestIn(*record, 1102)->title, 2201);
    EXPECT_EQ(guestIn(*record, 1105)->title, 2201);
    EXPECT_EQ(guestIn(*record, 1104)->title, 2200);
}

// Stunt seats, learning, levels and stars, each paid with the items of its row (t_stuntseat,
// t_stunt) and kept: the seat list after them shows them, and after a new login too.
TEST_F(MenkeSandboxTest, StuntsArePaidAndKept) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    const struct {
        game::BuiltRequest (*build)();
        const char* json;
        std::int32_t item;
        std::int64_t heldAfter;
    } cases[] = {
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 3); }, R"({"result":0})", 5181, 3},
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 5); }, R"({"result":9998})", 5181, 3},  // not the next
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 4); }, R"({"result":200})", 5181, 3},   // takes 4
        // Seat 2 learns at 80 in 100: a failure with the token keeps the book, the next succeeds.
        {[] { return game::cs_Stunt_LEARN(3, 1101, 2, 5291, true); }, R"({"result":0,"ratioSucc":false})", 5181, 2},
        {[] { return game::cs_Stunt_LEARN(3, 1101, 2, 5291, false); }, R"({"result":0,"ratioSucc":true})", 5291, 9},
        {[] { return game::cs_Stunt_LEARN(3, 1101, 3, 5291, false); }, R"({"result":9998})", 5291, 9},  // learnt
        // Stunt 101 from level 1 to 5 takes 5, 10, 15 and 20 of 5180; star 0 stops it at 5.
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 101); }, R"({"result":0})", 5180, 55},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 101); }, R"({"result":0})", 5180, 45},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 101); }, R"({"result":0})", 5180, 30},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 101); }, R"({"result":0})", 5180, 10},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 101); }, R"({"result":9992})", 5180, 10},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 100); }, R"({"result":200})", 5180, 10},  // 60 at 12
        {[] { return game::cs_Stunt_UP_STAR(5, 1101, 100); }, R"({"result":0})", 5290, 4},      // 6 at star 2
        {[] { return game::cs_Stunt_UP_STAR(5, 1101, 100); }, R"({"result":200})", 5290, 4},    // 8 at star 3
        {[] { return game::cs_Stunt_UP_STAR(5, 1101, 102); }, R"({"result":9998})", 5290, 4},   // not learnt
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ask(c.build()), nlohmann::json::parse(c.json)) << c.json;
        EXPECT_EQ(held(c.item), c.heldAfter) << c.json;
    }
    const nlohmann::json seats = nlohmann::json::parse(R"({"result":0,"stuntList":[
        {"seat":1,"stuntsid":100,"level":12,"star":3},{"seat":2,"stuntsid":101,"level":5,"star":0},
        {"seat":3,"stuntsid":0,"level":0,"star":0}]})");
    EXPECT_EQ(ask(game::cs_Stunt_GET_INFO(1, 1101)), seats);
    ASSERT_TRUE(relogin());
    EXPECT_EQ(ask(game::cs_Stunt_GET_INFO(1, 1101)), seats);
    EXPECT_EQ(ask(game::cs_Stunt_GET_INFO(1, 1102)), nlohmann::json::parse(R"({"result":0,"stuntList":[]})"));
}

// Practice: past level 150 only; the run's first draw takes a coupon (or the four practice items,
// as many as the aptitudes), each further draw the gold t_global 99 asks. Every draw raises the
// attribute the reply names by the aptitude times the grade's rate, pushed and kept.
TEST_F(MenkeSandboxTest, PracticeIsPaidAndItsGainsAreKept) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    EXPECT_EQ(ask(game::cs_GuestPracticeh(8, 1102)), nlohmann::json::parse(R"({"result":9988})")) << "level 60";
    EXPECT_EQ(ask(game::cs_GuestPracticeh(8, 1101)), nlohmann::json::parse(R"({"result":200})"));
    EXPECT_EQ(held(5262), 5) << "a refused draw takes nothing";
    ASSERT_EQ(server.control("item 5723 1").value_or(""), "ok item 5723 1 1");
    const std::int64_t gold = game::gameDataManager->playerInfo.gold;
    // 1101's aptitudes: force 240, intelligence 160, politics 110, charm 120; rates 1.5, 1.2, 1.
    const char* draws[] = {
        R"({"result":0,"type":28,"value":120,"grade":2,"over":false})",
        R"({"result":0,"type":25,"value":360,"grade":0,"over":false})",
        R"({"result":0,"type":27,"value":132,"grade":1,"over":false})",
        R"({"result":0,"type":25,"value":240,"grade":2,"over":false})",
        R"({"result":0,"type":26,"value":240,"grade":0,"over":false})",
        R"({"result":0,"type":28,"value":144,"grade":1,"over":false})",
        R"({"result":0,"type":26,"value":160,"grade":2,"over":false})",
        R"({"result":0,"type":27,"value":165,"grade":0,"over":false})",
        R"({"result":0,"type":25,"value":288,"grade":1,"over":false})",
        R"({"result":0,"type":27,"value":110,"grade":2,"over":false})",
        R"({"result":0,"type":28,"value":180,"grade":0,"over":false})",
        R"({"result":0,"type":26,"value":192,"grade":1,"over":true})",
    };
    EXPECT_EQ(ask(game::cs_GuestPracticeh(8, 1101)), nlohmann::json::parse(draws[0]));
    EXPECT_EQ(held(5723), 0);
    EXPECT_EQ(held(5262), 5) << "the coupon pays the first draw";
    EXPECT_EQ(model().get(1101)->ML, 297012.0 + 120);
    for (int i = 1; i < 12; ++i) EXPECT_EQ(ask(game::cs_GuestPracticehContinue(9)), nlohmann::json::parse(draws[i]));
    EXPECT_EQ(gold - game::gameDataManager->playerInfo.gold, 10 + 20 + 50 + 8 * 100);
    EXPECT_EQ(ask(game::cs_GuestPracticehContinue(9)), nlohmann::json::parse(R"({"result":9998})")) << "over";
    EXPECT_EQ(model().get(1101)->WL, 486123.0 + 888);
    EXPECT_EQ(model().get(1101)->ZZ, 318789.0 + 407);
    EXPECT_EQ(game::gameDataManager->playerInfo.power, 2'934'580 + 888 + 592 + 407 + 444) << "the role's power push";
    EXPECT_EQ(game::gameDataManager->playerInfo.intelligence, 691'056 + 592);
    const auto record = relogin();
    ASSERT_TRUE(record);
    const game::p_guest* first = guestIn(*record, 1101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->fight, 486123 + 888);
    EXPECT_EQ(first->intelligence, 352456 + 592);
    EXPECT_EQ(first->politics, 318789 + 407);
    EXPECT_EQ(first->charm, 297012 + 444);
}

// A growth request cut short, with bytes left over or naming what the tables do not know is
// refused with 9998 and changes nothing: the bag and the next login's record are as they were.
TEST_F(MenkeSandboxTest, MalformedGrowthRequestsAreRefusedAndChangeNothing) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_NO_FATAL_FAILURE(loadBag());
    const auto ints = [](std::initializer_list<std::int32_t> values, int trailingBytes = 0) {
        host::ByteBuffer b;
        for (std::int32_t v : values) b.WriteInt(v);
        for (int i = 0; i < trailingBytes; ++i) b.WriteByte(1);
        return b;
    };
    host::ByteBuffer bookWay;
    for (std::int32_t v : {1101, 3106}) bookWay.WriteInt(v);
    bookWay.WriteByte(7);  // no such way
    bookWay.WriteInt(1);
    host::ByteBuffer noCount;
    for (std::int32_t v : {1101, 3106}) noCount.WriteInt(v);
    noCount.WriteByte(2);
    noCount.WriteInt(0);
    const struct {
        const char* what;
        int block, command;
        host::ByteBuffer fields;
    } cases[] = {
        {"book level-up cut after the retainer", 3000, 3, ints({1101})},
        {"book level-up of no known way", 3000, 3, bookWay},
        {"book level-up of no levels", 3000, 3, noCount},
        {"hundred scrolls of a negative count", 3000, 13, ints({1101, 3106, -5})},
        {"awakening with a byte left over", 3000, 10, ints({1101}, 1)},
        {"promotion cut short", 3000, 2, host::ByteBuffer()},
        {"practice continue with bytes left over", 3000, 9, ints({1101})},
        {"stunt seat cut short", 3200, 2, ints({1101})},
        {"stunt learning from an item that teaches none", 3200, 3, ints({1101, 2, 5170}, 1)},
        {"stunt level of a retainer the role lacks", 3200, 4, ints({1199, 100})},
    };
    std::int32_t uid = 900;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(socket.sendFrame(test::requestBody(c.block, ++uid, c.command, c.fields)));
        const std::optional<Bytes> frame = socket.readFrame();
        ASSERT_TRUE(frame);
        EXPECT_EQ(*frame, test::replyHead(c.block, uid, c.command, 9998));
    }
    EXPECT_EQ(held(5170), 30);
    EXPECT_EQ(held(5181), 6);
    const auto record = relogin();
    ASSERT_TRUE(record);
    const game::p_guest* first = guestIn(*record, 1101);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->star, 2);
    EXPECT_EQ(first->title, 2202);
    EXPECT_EQ(bookLevel(*first, 3106), 120);
    EXPECT_EQ(first->bookexp, 4800);
    EXPECT_EQ(ask(game::cs_Stunt_GET_INFO(1, 1101)),
              nlohmann::json::parse(R"({"result":0,"stuntList":[{"seat":1,"stuntsid":100,"level":12,"star":2},
                  {"seat":2,"stuntsid":0,"level":0,"star":0}]})"));
}

// Without the shipped tables the growth roads have no prices: each is refused with 9998 and the
// missing table is logged, while the seat list, kept by the server itself, still answers.
TEST_F(MenkeSandboxTest, GrowthRoadsWithoutTheirTablesAreRefusedAndLogged) {
    const std::string dir = (std::filesystem::temp_directory_path() / "sandbox-no-growth-tables").string();
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole({"--data", dir}));
    const struct {
        game::BuiltRequest (*build)();
        const char* json;
    } cases[] = {
        {[] { return game::cs_Guest_UP_STAR(10, 1101); }, R"({"result":9998})"},
        {[] { return game::cs_GuestPromote(2, 1102); }, R"({"result":9998})"},
        {[] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 2, 1); }, R"({"result":9998})"},
        {[] { return game::cs_GuestPracticeh(8, 1101); }, R"({"result":9998})"},
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 3); }, R"({"result":9998})"},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 100); }, R"({"result":9998})"},
        {[] { return game::cs_Stunt_GET_INFO(1, 1101); },
         R"({"result":0,"stuntList":[{"seat":1,"stuntsid":100,"level":12,"star":2},
             {"seat":2,"stuntsid":0,"level":0,"star":0}]})"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.build()), nlohmann::json::parse(c.json)) << c.json;
    for (const char* table : {"t_book", "t_menkeTitle", "t_menke", "t_stunt", "t_stuntseat", "t_global"})
        EXPECT_NE(server.log().find("table " + dir + "/config/" + table + ".json cannot be read"), std::string::npos)
            << table;
}

// The school as the player sees it: a seat sold at the window's doubled price (refused with 17
// while the gold cannot pay it), a retainer seated once in a free seat he is allowed, and a study
// collected once when its hour is over, its experience credited to the retainer by push.
TEST_F(MenkeSandboxTest, TheSchoolSellsSeatsAndCreditsAFinishedStudyOnce) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    const auto gold = [] { return game::gameDataManager->playerInfo.gold; };
    EXPECT_EQ(
        ask(game::cs_School_GetList(1)),
        nlohmann::json::parse(R"({"result":0,"seatcount":5,"students":[{"sid":1101,"pos":0,"countdown":1800},
                                       {"sid":1102,"pos":2,"countdown":0}]})"));
    // The sixth seat: t_global row 14's fifth price, 120,000, doubled by the running event 1900.
    EXPECT_EQ(ask(game::cs_Activity_GetParameterInfo(56, 1900)),
              nlohmann::json::parse(R"({"result":0,"isstarting":true,"parameter":"2"})"));
    EXPECT_EQ(ask(game::cs_School_BuySeat(2)), nlohmann::json::parse(R"({"result":17})"));
    EXPECT_EQ(gold(), 8888) << "a refused seat costs nothing";
    ASSERT_EQ(server.control("gold 300000"), "ok gold 300000 1");
    EXPECT_EQ(ask(game::cs_School_BuySeat(2)), nlohmann::json::parse(R"({"result":0,"seatcount":6})"));
    EXPECT_EQ(gold(), 308888 - 240000);

    const struct {
        std::int32_t sid;
        std::int16_t pos;
        std::int16_t result;
    } seats[] = {
        {1104, 1, 0},      // a free seat of his own
        {1105, 1, 1201},   // the seat is taken
        {1104, 3, 1202},   // he studies already
        {1103, 3, 2302},   // he is in exile
        {1105, 6, 1205},   // the seventh seat is not bought
        {1105, -1, 1205},  // nor a seat before the first
        {1111, 3, 9998},   // not the role's
        {1105, 5, 0},      // the bought sixth seat
    };
    for (const auto& c : seats)
        EXPECT_EQ(ask(game::cs_School_AddStudent(3, c.sid, c.pos))["result"], c.result)
            << c.sid << " " << c.pos;

    EXPECT_EQ(model().get(1102)->exp_book, 650);
    EXPECT_EQ(model().get(1102)->exp_skill, 12);
    EXPECT_EQ(ask(game::cs_School_StudyFinish(4, 1102)),
              nlohmann::json::parse(R"({"result":0,"bookexp":1000,"skillexp":2000})"));
    EXPECT_EQ(model().get(1102)->exp_book, 1650) << "t_global row 262, pushed 30021";
    EXPECT_EQ(model().get(1102)->exp_skill, 2012);
    EXPECT_EQ(ask(game::cs_School_StudyFinish(4, 1102))["result"], 1206) << "collected once";
    EXPECT_EQ(ask(game::cs_School_StudyFinish(4, 1104))["result"], 1203) << "an hour of study";
    EXPECT_EQ(ask(game::cs_School_OneKeyFinish(5)), nlohmann::json::parse(R"({"result":0,"studentids":[]})"));

    ASSERT_EQ(server.control("clock 3600"), "ok clock 3600");
    EXPECT_EQ(ask(game::cs_School_OneKeyFinish(5)),
              nlohmann::json::parse(R"({"result":0,"studentids":[{"sid":1101,"bookexp":1000,"skillexp":2000},
                                       {"sid":1104,"bookexp":1000,"skillexp":2000},
                                       {"sid":1105,"bookexp":1000,"skillexp":2000}]})"));
    EXPECT_EQ(model().get(1101)->exp_book, 5800);
    EXPECT_EQ(model().get(1101)->exp_skill, 2095);
    EXPECT_EQ(ask(game::cs_School_GetList(1)),
              nlohmann::json::parse(R"({"result":0,"seatcount":6,"students":[]})"));
    EXPECT_EQ(ask(game::cs_School_StudyFinish(4, 1101))["result"], 1206);
    EXPECT_EQ(gold(), 68888) << "studies cost nothing";
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// The cages as the player sees them: exiling asks for more than 30 retainers outside the cages
// (`guest all` gives a role the shipped 31), a cage and an early recall cost the window's gold, a
// recall after the exile is free, and the cages are the same after a reconnect.
TEST_F(MenkeSandboxTest, TheCagesKeepTheirRetainersAndChargeTheWindowsGold) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    const auto gold = [] { return game::gameDataManager->playerInfo.gold; };
    // The list as the retainer model asks for it, so its exile marks follow.
    const auto cages = [&] {
        nlohmann::json got = nullptr;
        model().reloadLiufangStatus([&](const game::sc_LiufangMenke_GetList& r) { r.toJson(got); });
        roundTrip();
        return got;
    };
    EXPECT_EQ(cages(), nlohmann::json::parse(
                           R"({"result":0,"size":3,"menkes":[{"position":1,"menkeID":1103,"time":5400}]})"));
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutIn(3, 2, 1104))["result"], 2303) << "ten retainers";
    EXPECT_EQ(ask(game::cs_Activity_GetParameterInfo(56, 1917)),
              nlohmann::json::parse(R"({"result":0,"isstarting":false,"parameter":""})"));
    // An hour and a half left: no whole day, 100 gold.
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1103)), nlohmann::json::parse(R"({"result":0})"));
    EXPECT_EQ(gold(), 8788);
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1103))["result"], 2306) << "recalled already";

    ASSERT_EQ(server.control("guest all"), "ok guest all 1");
    EXPECT_EQ(cages(), nlohmann::json::parse(R"({"result":0,"size":3,"menkes":[]})"));
    ASSERT_EQ(model().getCount(), 31);
    // A retainer of the later t_menke rows: his name and the three books of his row, at level 1.
    ASSERT_TRUE(model().exist(1118));
    EXPECT_EQ(model().get(1118)->name, "许承安");
    EXPECT_EQ(model().get(1118)->level, 1);
    std::vector<std::int16_t> books;
    for (const game::Book& b : model().get(1118)->books) books.push_back(b.sid);
    EXPECT_EQ(books, (std::vector<std::int16_t>{3136, 3236, 3306}));
    EXPECT_FALSE(model().get(1103)->isLiufang);
    const struct {
        std::int32_t position, sid;
        std::int16_t result;
    } exiles[] = {
        {1, 1101, 1202},                   // he studies
        {4, 1104, 2305},                   // the fourth cage is not bought
        {0, 1104, 2305}, {1, 1199, 9998},  // not the role's
        {1, 1104, 0},                      // 31 outside the cages
        {2, 1104, 2302},                   // in exile already
        {1, 1105, 2301},                   // the cage is taken
        {2, 1105, 2303},                   // 30 left outside
    };
    for (const auto& c : exiles)
        EXPECT_EQ(ask(game::cs_LiufangMenke_PutIn(3, c.position, c.sid))["result"], c.result)
            << c.position << " " << c.sid;
    EXPECT_EQ(ask(game::cs_School_AddStudent(3, 1104, 1))["result"], 2302) << "no study in exile";
    EXPECT_EQ(gold(), 8788) << "exiling costs nothing";

    // Cages 4 and 5 at t_global row 66's 500 and 1,000; there is no sixth.
    for (const auto& [result, goldAfter] : {std::pair{0, 8288}, {0, 7288}, {2304, 7288}}) {
        EXPECT_EQ(ask(game::cs_LiufangMenke_AddSize(2))["result"], result);
        EXPECT_EQ(gold(), goldAfter);
    }

    // The same cages on a new connection of the account.
    socket.close();
    ASSERT_TRUE(socket.connect(server.gamePort()));
    game::ServerRecord chosen;
    chosen.id = "1";
    chosen.sort = "1";
    const game::ChannelLoginInfo login{"menke-account", std::string(""), "tavrin", "sub9"};
    EXPECT_EQ(ask(game::cs_reconnect(0, game::makeCerifyFields(login, chosen)))["result"], 0);
    EXPECT_EQ(cages(),
              nlohmann::json::parse(
                  R"({"result":0,"size":5,"menkes":[{"position":1,"menkeID":1104,"time":259200}]})"));
    EXPECT_TRUE(model().get(1104)->isLiufang);

    // Three days left: 100 for each whole day and 100 more. After the exile the recall is free.
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutIn(3, 2, 1105))["result"], 2303);
    ASSERT_EQ(server.control("clock 259199"), "ok clock 259199");
    EXPECT_EQ(cages()["menkes"][0]["time"], 1);
    ASSERT_EQ(server.control("clock 1"), "ok clock 1");
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1104)), nlohmann::json::parse(R"({"result":0})"));
    EXPECT_EQ(gold(), 7288) << "the exile had run out";
    EXPECT_EQ(cages(), nlohmann::json::parse(R"({"result":0,"size":5,"menkes":[]})"));
    EXPECT_FALSE(model().get(1104)->isLiufang);
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

// An early recall is charged 100 gold for each whole day left and 100 more.
TEST_F(MenkeSandboxTest, AnEarlyRecallIsPricedByTheDaysLeft) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());
    ASSERT_EQ(server.control("guest all"), "ok guest all 1");
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1103))["result"], 0);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8788);
    const struct {
        int wait;
        std::int64_t goldAfter;
    } cases[] = {{0, 8788 - 400}, {86400, 8388 - 300}, {86400 * 2 + 1, 8088 - 100}};
    for (const auto& c : cases) {
        ASSERT_EQ(ask(game::cs_LiufangMenke_PutIn(3, 1, 1104))["result"], 0);
        ASSERT_EQ(server.control("clock " + std::to_string(c.wait)), "ok clock " + std::to_string(c.wait));
        EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1104))["result"], 0) << c.wait;
        EXPECT_EQ(game::gameDataManager->playerInfo.gold, c.goldAfter) << c.wait;
    }

    // Spent down to 88 gold on a seat: a cage (500) and an early recall (400) are refused with 17
    // and change nothing.
    ASSERT_EQ(server.control("gold 232100"), "ok gold 232100 1");
    EXPECT_EQ(ask(game::cs_School_BuySeat(2)), nlohmann::json::parse(R"({"result":0,"seatcount":6})"));
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 88);
    EXPECT_EQ(ask(game::cs_LiufangMenke_AddSize(2))["result"], 17);
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutIn(3, 1, 1104))["result"], 0);
    EXPECT_EQ(ask(game::cs_LiufangMenke_PutOut(4, 1104))["result"], 17);
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 88);
    EXPECT_EQ(ask(game::cs_LiufangMenke_GetList(1)),
              nlohmann::json::parse(
                  R"({"result":0,"size":3,"menkes":[{"position":1,"menkeID":1104,"time":259200}]})"));
}

}  // namespace
}  // namespace test
