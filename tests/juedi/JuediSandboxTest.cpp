// The sandbox server's elimination contest, read by the client's own decoders: fourteen servers as
// cities with the cut rank, the round's deadline and the banded score; one server's players; a
// server outside the contest refused.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/message/ProtocolManager.h"
#include "client/message/juedi/juediMsgs.h"
#include "platform/engine/Context.h"

#include <memory>

namespace test {
namespace {

class JuediSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
    }

    // The reply's fields from the result on, read by the decoder registered under `key`.
    template <class Reply>
    std::unique_ptr<Reply> decodeRest(int key, host::ByteBuffer& rest) {
        activitytest::Bytes fields{0, 0};
        while (rest.remaining() > 0 && !rest.failed())
            fields.push_back(static_cast<std::uint8_t>(rest.ReadByte()));
        std::unique_ptr<game::MsgData> r = activitytest::decode(key, fields);
        return std::unique_ptr<Reply>(dynamic_cast<Reply*>(r.release()));
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(JuediSandbox, TheCitiesAndOneCityAreReadByTheClient) {
    ask(3100, 21);
    host::ByteBuffer cities = reply(3100, 21);
    const auto c = decodeRest<game::sc_JuediGetCities>(3121, cities);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->actDbId, 9'007'199'254'740'993LL);
    EXPECT_EQ(c->eliminateSort, 500);
    EXPECT_GT(c->turnCountdown, 0);
    EXPECT_LE(c->turnCountdown, 86'400);
    EXPECT_EQ(c->qualified, 1);
    EXPECT_EQ(c->myRank, 37);
    EXPECT_EQ(c->myScore, 300'012'345);
    ASSERT_EQ(c->cities.size(), 14u);
    for (std::size_t i = 0; i < c->cities.size(); ++i) {
        const game::p_juedi_city& city = c->cities[i];
        EXPECT_EQ(city.areaId, static_cast<int>(i) + 1);
        EXPECT_EQ(city.livingMember == 0, i % 4 == 3) << i;
        EXPECT_EQ(city.livingMember + city.eliminateMember, 5000) << i;
        if (city.livingMember > 0) {
            EXPECT_EQ(city.maxRank > 500, i >= 7) << i;
        }
    }

    host::ByteBuffer server;
    server.WriteInt(2);
    ask(3100, 22, server);
    host::ByteBuffer players = reply(3100, 22);
    const auto p = decodeRest<game::sc_JuediGetCityInfo>(3122, players);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->players.size(), 3u);
    EXPECT_EQ(p->players[0].name, "上官婉儿");
    EXPECT_EQ(p->players[2].score, 200'007'000);
    EXPECT_FALSE(p->players[1].eliminate);

    host::ByteBuffer outside;
    outside.WriteInt(15);
    ask(3100, 22, outside);
    reply(3100, 22, 9998);
}

}  // namespace
}  // namespace test
