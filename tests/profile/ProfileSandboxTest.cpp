// The sandbox server's answers to the profile's promotion, the player card and the report, read
// by the client's own decoders over loopback: each must be exactly what the decoder reads, or the
// client drops it and the request waits forever.

#include "ProfileTestSupport.h"

#include "client/common/gameDef.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/profile/profileMsgs.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "e2e/SandboxServerProcess.h"
#include "items/ItemRecordSamples.h"

namespace {

class ProfileSandboxTest : public profile::WindowTest {
protected:
    ProfileSandboxTest() {
        loadLanguage(R"([11007, "六品"], [13704, "区服：%s"], [15413, "%s服"], [13703, "编号：%s"],
            [13408, "势力：%s"], [35573, "联盟：%s"], [13423, "举报成功"], [30598, "该玩家发言违规"])");
        loadTable("t_government", R"({"columns": ["n_sid", "n_officeName", "officerImg"],
            "rows": [[7, 11007, "guanzhi07"]]})");
        loadTable("t_palace", R"({"columns": ["n_sid", "n_nameid"], "rows": [[1, 1], [2, 2]]})");
        // The wine a promotion to grade 2 pays.
        loadTable("t_item", itemSamples::itemTable({{5953, 2, 1, "atlas_item", "i5953"}}));
        game::itemData->load(5953);
        // Texts of other rows the card shows are not this test's concern.
        allowError("key is nil");
    }

    // Carries every request the client sent since the last call and hands each reply back, with
    // the pushes the server sends ahead of it.
    void roundTrip() {
        // A push may make the client send again: those requests wait for the next round trip.
        const auto sent = net->sent();
        net->clearSent();
        for (const auto& body : sent) {
            ASSERT_TRUE(socket.sendFrame(body));
            for (;;) {
                const std::optional<test::Bytes> answer = socket.readFrame();
                ASSERT_TRUE(answer) << "no reply to block " << ((body[0] << 8) | body[1]);
                net->deliverNow(host::ByteBuffer(*answer));
                if (answer->size() < 2 || ((*answer)[0] << 8 | (*answer)[1]) < 30000) break;
            }
        }
        frame();
        for (const auto& line : log().captured()) EXPECT_EQ(line.find("dropped"), std::string::npos) << line;
    }

    test::SandboxServerProcess server;
    test::FrameSocket socket;
};

TEST_F(ProfileSandboxTest, CardReportAndPromotionAreAnsweredInFull) {
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));

    game::UIHuodongPlayerInfo::openPlayerCard(9007199254740993, 2007, true);
    roundTrip();
    auto card =
        std::dynamic_pointer_cast<game::UIHuodongPlayerInfo>(game::uiMgr->findWindow("UIHuoDongPlayerInfo"));
    ASSERT_TRUE(card);
    EXPECT_EQ(text(*card, "nodeWindow/txtName"), "司马青云");
    EXPECT_EQ(text(*card, "nodeWindow/txtId"), "编号：9007199254740993");
    EXPECT_EQ(text(*card, "nodeWindow/txtServer"), "区服：7服");
    EXPECT_EQ(text(*card, "nodeWindow/txtPower"), "势力：12345678901");
    EXPECT_EQ(text(*card, "nodeWindow/txtAlliance"), "联盟：青云阁");
    EXPECT_EQ(text(*card, "nodeWindow/txtOffice"), "六品");
    EXPECT_EQ(card->player().allpalacesid, "1,2");

    tap(*card, "nodeWindow/btnImpeach");
    roundTrip();
    EXPECT_EQ(toasts(), std::vector<std::string>{"举报成功"});

    std::optional<game::sc_governmentLV_UP> promoted;
    game::gameDef->IsPlayItemGetEffect = false;  // the prize's item lands without the gain popup
    game::cs_governmentLV_UP(1).send(
        [&](const game::MsgData& d) { promoted = *game::msgAs<game::sc_governmentLV_UP>(d); });
    roundTrip();
    ASSERT_TRUE(promoted);
    ASSERT_EQ(promoted->levelDirectWelfare.size(), 1u);
    EXPECT_EQ(promoted->levelDirectWelfare[0].chargeItemName, "升官贺礼");
    EXPECT_EQ(promoted->levelDirectWelfare[0].overTime, 4102444800000);
    EXPECT_EQ(game::itemData->getCount(5953), 1) << "the new grade's prize came with its item push";
    game::gameDef->IsPlayItemGetEffect = true;
}

}  // namespace
