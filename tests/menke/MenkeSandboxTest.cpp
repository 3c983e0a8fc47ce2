// The sandbox server's retainers and its answers to block 3000, read by the client's own decoders
// over loopback: a new role's record carries three retainers the model builds, and every request
// of the block gets a reply the client reads in full.

#include "menke/MenkeTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/message/login/loginMsgs.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/message/menke/stuntMsgs.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/menke/liufangMsgs.h"
#include "client/message/school/schoolMsgs.h"
#include "client/gameData/playerRecord.h"
#include "e2e/SandboxServerProcess.h"
#include "support/SandboxRoleLogin.h"
#include "client/gameData/gameDataManager.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace test {
namespace {

class MenkeSandboxTest : public MenkeFixture {
protected:
    // Carries the client's requests of `block` (all when 0) to the server and hands each reply back,
    // with the pushes before it; the others are dropped.
    void roundTrip(int block = 0) {
        for (const auto& body : net->sent()) {
            if (block != 0 && ((body[0] << 8) | body[1]) != block) continue;
            ASSERT_TRUE(socket.sendFrame(body));
            // The pushes a reply brings (a level-up's money) come first; the reply ends the frames.
            for (;;) {
                const std::optional<Bytes> frame = socket.readFrame();
                ASSERT_TRUE(frame) << "no reply to block " << ((body[0] << 8) | body[1]);
                net->deliverNow(host::ByteBuffer(*frame));
                if (((*frame)[0] << 8 | (*frame)[1]) < 30000) break;
            }
        }
        net->clearSent();
    }
    nlohmann::json ask(const game::BuiltRequest& req) {
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        req.send(capture, capture);
        roundTrip();
        return got;
    }

    // Starts the server and creates a role; the model then holds its retainers.
    void enterAsNewRole() {
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(socket.connect(server.gamePort()));

        const auto record = test::createSandboxRole("menke-account", "门客测试", [&] { roundTrip(); });
        ASSERT_TRUE(record);
        ASSERT_EQ(record->guestList.size(), 10u);
        game::gameDataManager->setPlayerInfo(*record);
        roundTrip(2300);  // the exile list the model asks for
    }

    SandboxServerProcess server;
    FrameSocket socket;
};

TEST_F(MenkeSandboxTest, NewRoleHasRetainersAndBlock3000IsAnswered) {
    ASSERT_NO_FATAL_FAILURE(enterAsNewRole());

    ASSERT_EQ(model().getCount(), 10);
    const game::Menke& first = *model().get(1101);
    EXPECT_EQ(first.name, "李文渊");
    EXPECT_EQ(first.level, 151);
    EXPECT_EQ(first.WL, 5000000123.0);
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
        {[] { return game::cs_GuestPromote(2, 1102); }, R"({"result":0})"},
        {[] { return game::cs_GuestBookLevelUp(3, 1101, 3106, 3, 100); }, R"({"result":0,"succCount":1})"},
        {[] { return game::cs_GuestSkillLevelUp(4, 1101, 4101, 1); }, R"({"result":0})"},
        {[] { return game::cs_GuestHaloLevelUp(6, 1101, 2); }, R"({"result":0})"},
        {[] { return game::cs_GuestLevelUpBatch(7, 1102); }, R"({"result":0,"code":1,"level":70,"exp":0})"},
        {[] { return game::cs_GuestPracticeh(8, 1101); },
         R"({"result":0,"type":26,"value":340,"grade":0,"over":false})"},
        {[] { return game::cs_GuestPracticehContinue(9); },
         R"({"result":0,"type":26,"value":120,"grade":2,"over":true})"},
        {[] { return game::cs_Guest_UP_STAR(10, 1101); }, R"({"result":0,"star":3})"},
        {[] { return game::cs_GuestBookLevel_batchUp(13, 1101, 3106, 100); },
         R"({"result":0,"useCount":100,"succCount":33,"newLevel":153})"},
        {[] { return game::cs_GuestDressUp(14, 1101, 0); }, R"({"result":0})"},
        {[] { return game::cs_GuestLevelUp(1, 1199); }, R"({"result":9998})"},
        {[] { return game::cs_Stunt_GET_INFO(1, 1101); },
         R"({"result":0,"stuntList":[{"seat":1,"stuntsid":100,"level":12,"star":2},
             {"seat":2,"stuntsid":0,"level":0,"star":0}]})"},
        {[] { return game::cs_Stunt_GET_INFO(1, 1102); }, R"({"result":0,"stuntList":[]})"},
        {[] { return game::cs_Stunt_OPEN_SEAT(2, 1101, 3); }, R"({"result":0})"},
        {[] { return game::cs_Stunt_LEARN(3, 1101, 2, 5291, true); }, R"({"result":0,"ratioSucc":true})"},
        {[] { return game::cs_Stunt_UP_LEVEL(4, 1101, 100); }, R"({"result":0})"},
        {[] { return game::cs_Stunt_UP_STAR(5, 1101, 100); }, R"({"result":0})"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.build()), nlohmann::json::parse(c.json)) << c.json;

    const nlohmann::json detail = ask(game::cs_GetDetail(5, 1101));
    EXPECT_EQ(detail["aptitude_fight"], 5000000123 - 8 * 250000006);
    EXPECT_EQ(detail["stunt_fight"], 250000006);
    EXPECT_EQ(detail["stunt_charm"], 2700000012 / 20);
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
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
