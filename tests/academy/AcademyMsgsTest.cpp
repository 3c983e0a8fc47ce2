// Block 2200 and push 30030 byte by byte: every request, the replies decoded whole (milliseconds
// throughout), the push heard as its two events, twice in a row, and the shipped book table's
// bonus by academy level.

#include "menke/MenkeTestSupport.h"
#include "support/RequestBytes.h"

#include "client/common/EventType.h"
#include "client/dataConfig/tables.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/academy/academyMsgs.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <map>

namespace test {
namespace {

// Above the 32-bit range, so an id cut to an int on its way out or in would not compare equal.
constexpr std::int64_t kRoom = 1'000'000'000'401LL;

class AcademyMsgsTest : public MenkeFixture {
protected:
    // Sends the request, answers it at once with a reply whose body fields writes, and returns the
    // decoded message as JSON. The same capture serves both callbacks, so the result is filled
    // whichever of them runs; if neither does, it stays null and matches no expected object. A
    // null fields gives a reply that is only a head.
    nlohmann::json roundTrip(const game::BuiltRequest& req, int command,
                             const std::function<void(host::ByteBuffer&)>& fields) {
        nlohmann::json got = nullptr;
        auto capture = [&](const game::MsgData& d) { d.toJson(got); };
        req.send(capture, capture);
        // The reply carries the id of the request just sent, and the closing 0 is the result, seen
        // in the JSON as "result":0.
        host::ByteBuffer b = FakeNetwork::replyHead(2200, req.uniqueId, command, 0);
        if (fields) fields(b);
        net->deliverNow(b);
        return got;
    }
};

TEST_F(AcademyMsgsTest, EveryRequestMatchesTheWireFormat) {
    struct Case {
        const char* name;
        std::function<game::BuiltRequest()> build;
        int command;
        std::vector<WireField> fields;
    };
    using namespace game;
    // Each wire field is a value and its width in bytes: ids take 8, the last argument of Seize
    // takes 1. Requests that take nothing beyond their first argument expect no fields.
    const Case cases[] = {
        {"GetList", [] { return cs_hanlinGetList(1); }, 1, {}},
        {"GetTeam", [] { return cs_hanlinGetTeam(2, kRoom); }, 2, {{kRoom, 8}}},
        {"Create", [] { return cs_hanlinCreate(3); }, 3, {}},
        {"Query", [] { return cs_hanlinQuery(4, 9'999'999'999'999LL); }, 4, {{9'999'999'999'999LL, 8}}},
        {"Seize", [] { return cs_hanlinSeize(5, kRoom, 3); }, 5, {{kRoom, 8}, {3, 1}}},
        {"LevelUp", [] { return cs_hanlinLevelUp(6); }, 6, {}},
        {"HMG", [] { return cs_hanlinHMG(7); }, 7, {}},
    };
    for (const Case& c : cases) {
        // Emptied per case, so that the count of one and sent()[0] speak of this request alone.
        net->clearSent();
        const game::BuiltRequest built = c.build();
        ASSERT_TRUE(built) << c.name;
        built.send();
        ASSERT_EQ(net->sent().size(), 1u) << c.name;
        // The id comes from the built request, not from a fixed number. The bytes are compared
        // whole, so an extra or missing one fails too.
        EXPECT_EQ(net->sent()[0], requestBytes(2200, built.uniqueId, c.command, c.fields)) << c.name;
    }
}

TEST_F(AcademyMsgsTest, TheHallRoomAndSearchRepliesDecodeWhole) {
    // Values are written without names, so order and width alone tell the fields apart. The short
    // before the teams and the one before haveMember give the number of entries that follow, here
    // 1 and 4.
    const nlohmann::json list = roundTrip(game::cs_hanlinGetList(1), 1, [](host::ByteBuffer& b) {
        b.WriteInt(50000);
        b.WriteInt(5);
        b.WriteLong(90'000);
        b.WriteLong(0);
        b.WriteBoolean(true);
        b.WriteUTF("司马编修");
        b.WriteBoolean(true);
        b.WriteInt(42);
        b.WriteInt(1200);
        b.WriteShort(1);
        b.WriteLong(kRoom);
        b.WriteUTF("欧阳学士");
        b.WriteInt(8);
        b.WriteLong(7'200'000);
        b.WriteShort(4);
        for (bool taken : {true, true, false, false}) b.WriteBoolean(taken);
    });
    EXPECT_EQ(list, nlohmann::json::parse(
                        R"({"result":0,"exp":50000,"level":5,"seconds":90000,"teamID":0,"lost":true,)"
                        R"("lostByPName":"司马编修","finish":true,"learnTime":42,"learnExp":1200,"teams":[)"
                        R"({"teamID":1000000000401,"name":"欧阳学士","level":8,"seconds":7200000,)"
                        R"("haveMember":[true,true,false,false]}]})"));

    // One body for both GetTeam and Create, whose replies share a layout: time left, counted
    // members, counted logs. 5,000,000,000 ms does not fit 32 bits, so a time read as an int would
    // fail.
    const auto room = [](host::ByteBuffer& b) {
        b.WriteLong(5'000'000'000LL);
        b.WriteShort(1);
        b.WriteLong(kRoom);
        b.WriteUTF("欧阳学士");
        b.WriteUTF("head001");
        b.WriteInt(8);
        b.WriteInt(220021);
        b.WriteInt(1200);
        b.WriteLong(3'600'000);
        b.WriteShort(1);
        b.WriteByte(2);
        b.WriteLong(1'767'398'400'000LL);
        b.WriteUTF("司马编修");
        b.WriteUTF("欧阳学士");
    };
    // The keys follow the message's own spelling, menbers included, and seconds holds
    // milliseconds.
    const std::string roomJson =
        R"({"result":0,"seconds":5000000000,"menbers":[{"id":1000000000401,"name":"欧阳学士","head":"head001",)"
        R"("level":8,"newFashionSid":220021,"exp":1200,"huangMaGuaTime":3600000}],"logs":[{"type":2,)"
        R"("time":1767398400000,"name":"司马编修","name2":"欧阳学士"}]})";
    EXPECT_EQ(roundTrip(game::cs_hanlinGetTeam(2, kRoom), 2, room), nlohmann::json::parse(roomJson));
    EXPECT_EQ(roundTrip(game::cs_hanlinCreate(3), 3, room), nlohmann::json::parse(roomJson));

    EXPECT_EQ(roundTrip(game::cs_hanlinQuery(4, kRoom + 1), 4,
                        [](host::ByteBuffer& b) {
                            b.WriteUTF("欧阳学士");
                            b.WriteInt(8);
                            b.WriteLong(kRoom);
                            b.WriteLong(600'000);
                            b.WriteByte(2);
                        }),
              nlohmann::json::parse(R"({"result":0,"name":"欧阳学士","level":8,"teamID":1000000000401,)"
                                    R"("seconds":600000,"memberSize":2})"));
    EXPECT_EQ(roundTrip(game::cs_hanlinSeize(5, kRoom, 1), 5, [](host::ByteBuffer& b) { b.WriteByte(3); }),
              nlohmann::json::parse(R"({"result":0,"type":3})"));
    EXPECT_EQ(roundTrip(game::cs_hanlinLevelUp(6), 6,
                        [](host::ByteBuffer& b) {
                            b.WriteInt(6);
                            b.WriteInt(17);
                        }),
              nlohmann::json::parse(R"({"result":0,"lv":6,"exp":17})"));
    // No body is written: the head alone must decode to a message with just the result.
    EXPECT_EQ(roundTrip(game::cs_hanlinHMG(7), 7, nullptr), nlohmann::json::parse(R"({"result":0})"));
}

TEST_F(AcademyMsgsTest, TwoSeizurePushesBothReachTheListenersAndAnyOtherStatusReloads) {
    std::vector<std::string> seized;
    int reloads = 0;
    game::eventMgr->registerEvent(game::EventType::Broad_HanlinSeize, [&](const game::EventParams& p) {
        // A payload of another type gives a null pointer and adds nothing, so the comparison of
        // names below fails instead of the cast throwing.
        if (const auto* names = std::any_cast<std::vector<std::string>>(&p)) seized.push_back(names->at(0));
    });
    game::eventMgr->registerEvent(game::EventType::Broad_HanlinReload,
                                  [&](const game::EventParams&) { ++reloads; });
    // Status 0 must raise the seizure event with the name, status 1 the reload event and no
    // seizure. The two seizures differ in name, so a lost or repeated one would show.
    for (auto [status, name] :
         {std::pair<std::int8_t, const char*>{0, "司马编修"}, {0, "诸葛修撰"}, {1, ""}}) {
        host::ByteBuffer p = FakeNetwork::pushHead(30030);
        p.WriteByte(status);
        p.WriteUTF(name);
        net->deliverNow(p);
    }
    EXPECT_EQ(seized, (std::vector<std::string>{"司马编修", "诸葛修撰"}));
    EXPECT_EQ(reloads, 1);
    EXPECT_TRUE(logged("30030"));
}

TEST_F(AcademyMsgsTest, TheShippedBookTableRaisesARetainersBooksByTheAcademyLevel) {
    struct Case {
        // Each bonus is the getHanlinLevel expected of that book. From level 5 to 9, books 3201,
        // 3301 and 3401 go from 1 to 2 and 3106 gains its first point, while 3101 stays at 2.
        std::int64_t level;
        std::vector<std::int64_t> bonus;  // books 3101, 3201, 3301, 3401, 3106
    } cases[] = {{0, {0, 0, 0, 0, 0}}, {5, {2, 1, 1, 1, 0}}, {9, {2, 2, 2, 2, 1}}, {23, {5, 5, 5, 4, 1}}};
    for (const Case& c : cases) {
        // Only the academy level changes between cases; the retainer and the books are the same,
        // so a different bonus can come from the level alone.
        game::gameDataManager->playerInfo.hanlinlevel = c.level;
        model().setMenkeList({guest(1101, 1, 2200, {{3101, 1}, {3201, 1}, {3301, 1}, {3401, 1}, {3106, 1}})});
        const game::Menke* m = model().get(1101);
        ASSERT_NE(m, nullptr);
        ASSERT_EQ(m->books.size(), 5u);
        // Keyed by sid, so the check does not rest on the order in which the model keeps the
        // books.
        std::map<std::int64_t, std::int64_t> bySid;
        for (const game::Book& b : m->books) bySid[b.sid] = b.getHanlinLevel();
        const std::int64_t sids[] = {3101, 3201, 3301, 3401, 3106};
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(bySid[sids[i]], c.bonus[i]) << c.level << " " << sids[i];
    }
    // Two rows of the shipped table pinned to their figures, so a change in that data shows here.
    EXPECT_EQ(game::t_hanlinBook[10]->getInt("exp"), 7366);
    EXPECT_EQ(game::t_hanlinBook[23]->getInt("exp"), 117848);
}

}  // namespace
}  // namespace test
