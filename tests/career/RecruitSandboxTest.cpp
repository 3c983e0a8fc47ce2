// The sandbox server's recruitment over loopback: the offers of every activity with the token and
// its need, a recruit that spends the tokens and gives the retainer (its pushes before the reply,
// or the retainer's after it when the script says so; the item list tells what is left), and the refusals of
// an owned retainer, too few tokens (200, nothing taken from the bag) and an unknown activity.

#include "e2e/SandboxSocketTest.h"

#include "client/message/player/playerPushes.h"
#include "client/message/recruit/recruitMsgs.h"
#include "client/message/records/guestRecords.h"

#include <map>

namespace {

class RecruitSandboxTest : public test::SandboxSocketTest {
protected:
    void askInfo(std::int32_t activity) {
        host::ByteBuffer f;
        f.WriteInt(activity);
        ask(1800, 24, f);
    }
    void askRecruit(std::int32_t activity, std::int32_t guest) {
        host::ByteBuffer f;
        f.WriteInt(activity);
        f.WriteInt(guest);
        ask(1800, 25, f);
    }
    static void whole(host::ByteBuffer& b) {
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
    }
    // The item push's one entry: {sid, count}, a loss.
    static std::pair<std::int32_t, std::int32_t> spent(host::ByteBuffer b) {
        EXPECT_FALSE(b.ReadBoolean());
        EXPECT_EQ(b.ReadShort(), 1);
        const std::int32_t sid = b.ReadInt();
        const std::int32_t count = b.ReadInt();
        whole(b);
        return {sid, count};
    }
    static std::int32_t gained(host::ByteBuffer b) {
        const game::p_guest g = game::wire::read<game::p_guest>(b);
        whole(b);
        return g.sid;
    }
    // The item list's counts by item sid.
    std::map<std::int32_t, std::int32_t> held() {
        ask(4000, 1);
        host::ByteBuffer items = reply(4000, 1);
        std::map<std::int32_t, std::int32_t> out;
        for (std::int16_t n = items.ReadShort(), i = 0; i < n && !items.failed(); ++i) {
            const std::int32_t sid = items.ReadInt();
            out[sid] = items.ReadInt();
            (void)items.ReadLong();
            (void)items.ReadByte();
        }
        EXPECT_EQ(items.ReadShort(), 0) << "no equipment";
        whole(items);
        return out;
    }
    // The role's power push: its total, with every retainer held counted.
    static std::int64_t power(host::ByteBuffer b) {
        const auto p = game::wire::read<game::sc_broadcast_powerInfo>(b);
        whole(b);
        return p.power;
    }
    static std::int32_t recruited(host::ByteBuffer b) {
        const std::int32_t sid = b.ReadInt();
        whole(b);
        return sid;
    }
};

TEST_F(RecruitSandboxTest, EveryActivityOffersThreeRetainersOneOfThemOwned) {
    struct Case {
        std::int32_t activity;
        std::vector<std::pair<std::int32_t, std::int32_t>> offers;  // guestid, need, in wire order
    };
    const Case cases[] = {{300, {{1112, 60}, {1101, 10}, {1111, 20}}},
                          {301, {{1112, 30}, {1102, 10}, {1113, 45}}},
                          {302, {{1114, 25}, {1103, 10}, {1113, 50}}},
                          {303, {{1114, 35}, {1113, 15}, {1104, 10}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.activity);
        askInfo(c.activity);
        host::ByteBuffer b = reply(1800, 24);
        const auto offers = game::wire::readList<game::p_recruitactivity_award>(b);
        whole(b);
        std::vector<std::pair<std::int32_t, std::int32_t>> got;
        for (const auto& o : offers) {
            got.emplace_back(o.guestid, o.itemneedcount);
            EXPECT_EQ(o.itemid, 5960);
        }
        EXPECT_EQ(got, c.offers);
    }
    askInfo(304);
    reply(1800, 24, 9966);
}

TEST_F(RecruitSandboxTest, ARecruitSpendsTheTokensOnceAndTheScriptMovesTheRetainerPushAfterTheReply) {
    askRecruit(300, 1111);
    EXPECT_EQ(spent(push(30006)), (std::pair<std::int32_t, std::int32_t>{5960, 20}));
    EXPECT_EQ(gained(push(30024)), 1111);
    EXPECT_EQ(power(push(30020)), 2'938'780) << "his 4,200 counted";
    EXPECT_EQ(recruited(reply(1800, 25)), 1111);
    askRecruit(300, 1111);
    reply(1800, 25, 9967);  // owned now
    askRecruit(300, 1101);
    reply(1800, 25, 9967);  // owned from the start
    askRecruit(300, 1112);
    reply(1800, 25, 200);  // 20 tokens left of 60
    EXPECT_EQ(held().at(5960), 20) << "the item list of the next login holds what is left";

    ASSERT_EQ(server.control("recruit-push after").value_or(""), "ok recruit-push after");
    askRecruit(303, 1113);  // 15 of the 20 left
    EXPECT_EQ(spent(push(30006)), (std::pair<std::int32_t, std::int32_t>{5960, 15}));
    EXPECT_EQ(recruited(reply(1800, 25)), 1113);
    EXPECT_EQ(gained(push(30024)), 1113);
    EXPECT_EQ(power(push(30020)), 2'942'980) << "after the reply too, with his record";
    askInfo(301);
    host::ByteBuffer b = reply(1800, 24);
    const auto offers = game::wire::readList<game::p_recruitactivity_award>(b);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[2].iscollect, 1) << "1113 is collected in every activity that offers him";
}

}  // namespace

namespace {

// The tokens are the bag's: each recruit lowers the bag's count by its push, the last token spent
// leaves none in the item list, and a recruit then is refused with 200 and sends nothing.
TEST_F(RecruitSandboxTest, TheBagsTokensPayUntilNoneIsLeftThenARecruitIsRefusedWith200) {
    createRole("recruiter", "招贤纳士");
    EXPECT_EQ(held().at(5960), 40);
    struct Step {
        std::int32_t activity, guest, spent, left;
        std::int64_t power;
    };
    for (const Step& s : {Step{302, 1114, 25, 15, 2'938'780}, Step{303, 1113, 15, 0, 2'942'980}}) {
        SCOPED_TRACE(s.guest);
        askRecruit(s.activity, s.guest);
        EXPECT_EQ(spent(push(30006)), (std::pair<std::int32_t, std::int32_t>{5960, s.spent}));
        EXPECT_EQ(gained(push(30024)), s.guest);
        EXPECT_EQ(power(push(30020)), s.power);
        EXPECT_EQ(recruited(reply(1800, 25)), s.guest);
        const auto items = held();
        EXPECT_EQ(items.count(5960) ? items.at(5960) : 0, s.left);
        EXPECT_EQ(items.count(5960), s.left > 0 ? 1u : 0u) << "an item used up leaves the list";
    }
    askRecruit(300, 1111);  // 20 tokens asked, none held
    reply(1800, 25, 200);
    askInfo(300);  // the next frame answers the offers: the refusal pushed nothing
    host::ByteBuffer b = reply(1800, 24);
    const auto offers = game::wire::readList<game::p_recruitactivity_award>(b);
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[2].guestid, 1111);
    EXPECT_EQ(offers[2].iscollect, 0) << "the refused recruit gave no retainer";
    EXPECT_EQ(held().count(5960), 0u);
}

}  // namespace
