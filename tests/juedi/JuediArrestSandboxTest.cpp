// The sandbox server's contest arena purchases and one-key arrest, read by the client's own
// decoders: offers paid in the arena currency, one a fight, a life offer capped at the 64-bit
// maximum life; the one-key arrest refused in the round's last half hour and allowed after it.

#include "activity/ActivityTestSupport.h"
#include "e2e/SandboxSocketTest.h"

#include "client/message/ProtocolManager.h"
#include "client/message/yamen/yamenMsgs.h"
#include "platform/engine/Context.h"

#include <memory>

namespace test {
namespace jarrest {

class JuediArrestSandbox : public SandboxSocketTest {
protected:
    void SetUp() override {
        SandboxSocketTest::SetUp();
        game::ProtocolManager::loadModules();
    }

    // Sends `command` of block 3100 and reads its reply (result 0) with the decoder of 3100 + command.
    template <class Reply>
    std::unique_ptr<Reply> arena(int command, const host::ByteBuffer& fields = {}) {
        ask(3100, command, fields);
        host::ByteBuffer rest = reply(3100, command);
        activitytest::Bytes body{0, 0};
        while (rest.remaining() > 0 && !rest.failed())
            body.push_back(static_cast<std::uint8_t>(rest.ReadByte()));
        std::unique_ptr<game::MsgData> r = activitytest::decode(3100 + command, body);
        return std::unique_ptr<Reply>(dynamic_cast<Reply*>(r.release()));
    }
    void refused(int command, std::int16_t result, const host::ByteBuffer& fields = {}) {
        ask(3100, command, fields);
        reply(3100, command, result);
    }
    static host::ByteBuffer offer(std::int8_t index) {
        host::ByteBuffer b;
        b.WriteByte(index);
        return b;
    }

    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(JuediArrestSandbox, OffersCostArenaCurrencyAndOneKeyWaitsOutTheRoundsEnd) {
    const auto info = arena<game::sc_YaMenGET_INFO>(1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->allFightAddList,
              (std::vector<std::int32_t>{11, 30, 1, 2000, 11, 60, 2, 2500, 11, 120, 3, 5000}));
    EXPECT_EQ(info->myFightInfo.yamenCurrency, 88);
    refused(4, 9923, offer(0));  // no mission
    refused(9, 9923);

    ASSERT_EQ(server.control("contest 3").value_or("").rfind("ok contest ", 0), 0u);
    host::ByteBuffer normal;
    normal.WriteByte(1);
    normal.WriteInt(7);
    normal.WriteLong(0);
    normal.WriteInt(0);
    ASSERT_NE(arena<game::sc_YaMenmission>(2, normal), nullptr);
    host::ByteBuffer first;
    first.WriteInt(1101);
    const auto fought = arena<game::sc_YaMenFIGHT>(3, first);
    ASSERT_NE(fought, nullptr);
    EXPECT_EQ(fought->yamenFightInfo.life, 5'999'999'000LL);

    // The life offer: 30 of the 90 paid (the 88 and the won fight's 2, as its win panel shows),
    // 20 % of the maximum life added up to the maximum.
    const auto life = arena<game::sc_YaMenBUY_FIGHT_ADD>(4, offer(0));
    ASSERT_NE(life, nullptr);
    EXPECT_EQ(life->yamenFightInfo.buyAdd, 1);
    EXPECT_EQ(life->yamenFightInfo.yamenCurrency, 60);
    EXPECT_EQ(life->yamenFightInfo.life, 6'000'000'000LL);
    EXPECT_EQ(life->yamenFightInfo.maxLife, 6'000'000'000LL);
    refused(4, 9923, offer(1));  // one offer a fight
    refused(4, 9998, offer(3));  // no fourth offer

    // The next fight takes the offer away and wins 2 more: the 62 buys the 60 offer, not the 120 one.
    host::ByteBuffer second;
    second.WriteInt(1102);
    const auto next = arena<game::sc_YaMenFIGHT>(3, second);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->yamenFightInfo.buyAdd, 0);
    refused(4, 9921, offer(2));
    const auto bought = arena<game::sc_YaMenBUY_FIGHT_ADD>(4, offer(1));
    ASSERT_NE(bought, nullptr);
    EXPECT_EQ(bought->yamenFightInfo.yamenCurrency, 2);

    // Under ten minutes are left in the round: no one-key arrest; in the next round it beats the
    // last defender standing and ends the mission.
    refused(9, 9922);
    ASSERT_EQ(server.control("contest 600").value_or("").rfind("ok contest ", 0), 0u);
    const auto oneKey = arena<game::sc_YaMenONE_KEY_FIGHT>(9);
    ASSERT_NE(oneKey, nullptr);
    EXPECT_TRUE(oneKey->win);
    EXPECT_EQ(oneKey->winCount, 1);
    EXPECT_EQ(oneKey->totalAddScore, 6);
    EXPECT_EQ(oneKey->totalAddYamenCurrency, 4);
    EXPECT_EQ(oneKey->totalAddBookExp, 12);
    EXPECT_EQ(oneKey->winCountAward, (std::vector<std::int32_t>{20, 0, 8}));
    const auto after = arena<game::sc_YaMenGET_INFO>(1);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->myFightInfo.missionType, 0);
    EXPECT_EQ(after->myFightInfo.yamenCurrency, 6) << "the 2 left and the one-key arrest's 4";
    refused(9, 9923);
}

}  // namespace jarrest
}  // namespace test
