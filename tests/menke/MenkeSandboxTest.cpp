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

TEST_F(MenkeSandboxTest, SchoolExileAndDoublingEventAreAnswered) {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));
    const struct {
        game::BuiltRequest (*build)();
        const char* json;
    } cases[] = {
        {[] { return game::cs_School_GetList(1); },
         R"({"result":0,"seatcount":5,"students":[{"sid":1101,"pos":0,"countdown":1800},
             {"sid":1102,"pos":2,"countdown":0}]})"},
        {[] { return game::cs_School_BuySeat(2); }, R"({"result":0,"seatcount":6})"},
        {[] { return game::cs_School_AddStudent(3, 1103, 1); }, R"({"result":0})"},
        {[] { return game::cs_School_AddStudent(3, 1199, 1); }, R"({"result":9998})"},
        // Every retainer of the ten the role holds studies or goes into exile, not only the first
        // three; a recruitment offer the role has not recruited (1111, 1112) does neither.
        {[] { return game::cs_School_AddStudent(3, 1107, 4); }, R"({"result":0})"},
        {[] { return game::cs_School_AddStudent(3, 1110, 5); }, R"({"result":0})"},
        {[] { return game::cs_School_AddStudent(3, 1111, 6); }, R"({"result":9998})"},
        {[] { return game::cs_School_StudyFinish(4, 1110); },
         R"({"result":0,"bookexp":6000001111,"skillexp":3000001112})"},
        {[] { return game::cs_School_StudyFinish(4, 1111); }, R"({"result":9998})"},
        {[] { return game::cs_LiufangMenke_PutIn(3, 3, 1109); }, R"({"result":0})"},
        {[] { return game::cs_LiufangMenke_PutIn(3, 4, 1112); }, R"({"result":9998})"},
        {[] { return game::cs_LiufangMenke_PutOut(4, 1105); }, R"({"result":0})"},
        {[] { return game::cs_LiufangMenke_PutOut(4, 1111); }, R"({"result":9998})"},
        {[] { return game::cs_School_StudyFinish(4, 1102); },
         R"({"result":0,"bookexp":6000001103,"skillexp":3000001104})"},
        {[] { return game::cs_School_OneKeyFinish(5); },
         R"({"result":0,"studentids":[{"sid":1102,"bookexp":6000001103,"skillexp":3000001104}]})"},
        {[] { return game::cs_LiufangMenke_AddSize(2); }, R"({"result":0})"},
        {[] { return game::cs_LiufangMenke_PutIn(3, 2, 1102); }, R"({"result":0})"},
        {[] { return game::cs_LiufangMenke_PutOut(4, 1103); }, R"({"result":0})"},
        {[] { return game::cs_Activity_GetParameterInfo(56, 1900); },
         R"({"result":0,"isstarting":true,"parameter":"2"})"},
        {[] { return game::cs_Activity_GetParameterInfo(56, 1917); },
         R"({"result":0,"isstarting":false,"parameter":""})"},
    };
    for (const auto& c : cases) EXPECT_EQ(ask(c.build()), nlohmann::json::parse(c.json)) << c.json;
    for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
}

}  // namespace
}  // namespace test
