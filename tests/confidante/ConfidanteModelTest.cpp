// The confidante model: energy on the frame's real time, pills and VIP changes, the worn look kept
// on each record (never on her row), the reveal queue and the laundry seats.
#include "confidante/ConfidanteTestSupport.h"

#include "client/common/reveal.h"
#include "client/gameData/playerRecord.h"
#include "records/SnapshotSample.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"

namespace confidantetest {
namespace {

class ConfidanteModel : public ConfidanteTest {};

struct EnergyCase {
    const char* name;
    int vip;
    std::int32_t energy;
    double cd;
    std::vector<double> frames;  // real time of each frame
    std::int32_t wantEnergy;
    double wantCd;
    int wantChecks;
};

// The model keeps no remainder: when the countdown runs out it adds one point and starts a full
// period, however far the frame overshot. With 10 s left, a 12 s frame ends at 1 point and 1800 s,
// not 1798, and a 9000 s frame, five periods long, ends the same way. The point that reaches the
// cap leaves 0 instead of 1800, and a full store keeps the countdown it had, 7 in the fourth case.
TEST_F(ConfidanteModel, EnergyComesBackOnePointAFrameAndStopsAtTheCap) {
    // The period is t_global 38 (1800 s); VIP 0..3 caps are 1, 2, 3, 4.
    const EnergyCase cases[] = {
        {"a resumed app gains one point", 3, 0, 10, {12}, 1, 1800, 1},
        {"a frame of several periods still gains one", 3, 0, 10, {9000}, 1, 1800, 1},
        {"reaching the cap stops the countdown", 3, 3, 5, {5, 30, 30}, 4, 0, 1},
        {"at the cap nothing counts", 3, 4, 7, {100}, 4, 7, 0},
        {"below zero left over is dropped", 3, 1, 0.5, {1}, 2, 1800, 1},
        {"a frame short of the point changes the countdown only", 0, 0, 10, {4}, 0, 6, 0},
    };
    for (const EnergyCase& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        player().vipLv = c.vip;
        model().setWifeEnergyAndCd(c.energy, c.cd);
        for (double dt : c.frames) model().onConfidanteUpdate(dt);
        EXPECT_EQ(model().getEnergyNum(), c.wantEnergy);
        EXPECT_DOUBLE_EQ(model().getEnergyCD(), c.wantCd);
        EXPECT_EQ(events[game::EventType::EnergyCdCheck], c.wantChecks);
    }
}

TEST_F(ConfidanteModel, AVipRaiseLiftsTheCapInTheSameSecondAndTheCountGoesOn) {
    // The cap is kept between frames; a VIP level bought mid-second must not wait on it.
    player().vipLv = 2;
    // Zero seconds left at the cap is the resting state. It also means a point is due on the first
    // frame after the cap rises, so 1/60 s is enough for the step from 3 to 4 further down.
    model().setWifeEnergyAndCd(3, 0);
    for (int i = 0; i < 3; ++i) model().onConfidanteUpdate(1.0 / 60);
    EXPECT_EQ(model().getEnergyNum(), 3) << "at VIP 2's cap of 3";
    EXPECT_EQ(events[game::EventType::EnergyCdCheck], 0);
    player().vipLv = 3;
    model().onConfidanteUpdate(1.0 / 60);
    EXPECT_EQ(model().getEnergyNum(), 4) << "VIP 3's cap of 4, at once";
    EXPECT_EQ(events[game::EventType::EnergyCdCheck], 1);
    player().vipLv = 1;
    model().setWifeEnergyAndCd(1, 0);
    model().onConfidanteUpdate(1.0 / 60);
    EXPECT_EQ(model().getEnergyNum(), 2) << "VIP 1's cap of 2";
    model().onConfidanteUpdate(1.0 / 60);
    EXPECT_EQ(model().getEnergyNum(), 2) << "and no further";
}

// Spending starts a new period only when the store was full. Below the cap the time already waited
// counts: 1800 less a frame of 100 s is 1700, and the second summon leaves that alone. Taking 4 at
// once from 4 is one start from full, so it ends at 0 with 1800.
TEST_F(ConfidanteModel, ASummonAtTheCapRestartsTheCountdownBelowItGoesOn) {
    player().vipLv = 3;
    model().setWifeEnergyAndCd(4, 0);
    model().subEnergyNum(1);
    EXPECT_EQ(model().getEnergyNum(), 3);
    EXPECT_DOUBLE_EQ(model().getEnergyCD(), 1800);
    model().onConfidanteUpdate(100);
    model().subEnergyNum(1);
    EXPECT_EQ(model().getEnergyNum(), 2);
    EXPECT_DOUBLE_EQ(model().getEnergyCD(), 1700) << "below the cap the running countdown goes on";
    model().setWifeEnergyAndCd(4, 0);
    model().subEnergyNum(4);
    EXPECT_EQ(model().getEnergyNum(), 0) << "a one-key summon of all four";
    EXPECT_DOUBLE_EQ(model().getEnergyCD(), 1800);
}

TEST_F(ConfidanteModel, PillsAndVipChanges) {
    struct Case {
        const char* name;
        int vip;
        std::int32_t energy;
        double cd;
        std::int32_t pills;
        std::int32_t wantEnergy;
        double wantCd;
    } cases[] = {
        {"two pills at 0 of 4 fill it", 3, 0, 900, 2, 4, 0},
        {"one pill at 0 of 7 gives 3 and the countdown goes on", 6, 0, 900, 1, 3, 900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        player().vipLv = c.vip;
        model().setWifeEnergyAndCd(c.energy, c.cd);
        // One pill gives 3 points in the second case, so two would make 6 and are cut to VIP 3's
        // cap of 4. Reaching the cap clears the countdown, while 3 of 7 leaves the 900 s running.
        model().resetEnergyState(c.pills);
        EXPECT_EQ(model().getEnergyNum(), c.wantEnergy);
        EXPECT_DOUBLE_EQ(model().getEnergyCD(), c.wantCd);
    }
    player().vipLv = 2;
    model().setWifeEnergyAndCd(1, 600);
    // The new level is passed in while the player still holds VIP 2, so both caps are known at the
    // call. Of 3 points 2 were missing; under a cap of 4 the same 2 stay missing, which gives 2
    // points and not a full store.
    model().setEnergyNumByVipChanged(3);
    EXPECT_EQ(model().getEnergyNum(), 2) << "the gap to the cap (3 -> 4) is kept";
    EXPECT_DOUBLE_EQ(model().getEnergyCD(), 600);
}

TEST_F(ConfidanteModel, TheWornSkinIsTheRecordsLookAndHerRowKeepsItsOwn) {
    const game::p_wife dressed = wife({.sid = 1201, .curskin = 20101, .skins = {20101}});
    EXPECT_EQ(dressed.bsxImg, "hongyanSkin_01_016");
    EXPECT_EQ(dressed.head, "hongyanSkinhead_01_016");
    EXPECT_EQ(game::t_confidante[1201]->getText("bsxImg"), "lag_bsx_hy1_025") << "her row is never written";
    // She still owns skin 20101 but wears none, so curskin 0 gives her row's look. The record
    // lists skins she lacks as well: there are four entries, with 20101 enabled at index 1 and the
    // next one not.
    const game::p_wife back = wife({.sid = 1201, .curskin = 0, .skins = {20101}});
    EXPECT_EQ(back.bsxImg, "lag_bsx_hy1_025");
    EXPECT_EQ(back.head, "lag_tx_hy_025");
    ASSERT_EQ(back.skins.size(), 4u);
    EXPECT_TRUE(back.skins[1].enable);
    EXPECT_FALSE(back.skins[2].enable);

    // Two accounts in one run: each record shows the skin its own account dressed.
    player().wifeList = {dressed};
    // lookOf must go to the player's list at each call. A look remembered by sid would still give
    // the skin after the list is swapped for the undressed record.
    EXPECT_EQ(game::confidanteView::lookOf(1201).bsxImg, "hongyanSkin_01_016");
    player().wifeList = {back};
    EXPECT_EQ(game::confidanteView::lookOf(1201).bsxImg, "lag_bsx_hy1_025");
    player().wifeList.clear();
    EXPECT_EQ(game::confidanteView::lookOf(1201).bsxImg, "lag_bsx_hy1_025") << "not owned: her row's look";
}

TEST_F(ConfidanteModel, ASecondAccountInOneRunShowsTheSkinsItsOwnRecordsWear) {
    // Goes the whole way of a login: a snapshot with one wife is written to bytes, read back as a
    // player and set as the current one. Nothing is reset between calls, so a look the first
    // account left in shared state would show in the second.
    auto login = [](std::int32_t curskin, std::vector<std::int16_t> owned) {
        test::samples::SnapshotShape shape;
        shape.emptyLists = true;
        shape.wives = {test::samples::wife(1201, curskin, owned)};
        host::ByteBuffer b = test::samples::snapshot(shape).buffer();
        game::gameDataManager->setPlayerInfo(game::p_player_bytesWriteFore_read(b));
    };
    login(20101, {20101});
    EXPECT_EQ(game::confidanteView::lookOf(1201).bsxImg, "hongyanSkin_01_016");
    EXPECT_EQ(game::confidanteView::lookOf(1201).stripImg, "lag_bsx_hy2_025");
    login(0, {});
    EXPECT_EQ(game::confidanteView::lookOf(1201).bsxImg, "lag_bsx_hy1_025")
        << "the other account wears the default";
    EXPECT_EQ(model().getWifeDataById(1201)->skins[1].enable, false);
    login(20101, {20101});
    EXPECT_EQ(game::confidanteView::lookOf(1201).head, "hongyanSkinhead_01_016");
}

TEST_F(ConfidanteModel, OnlyConfidantesShownOnGainEnterTheRevealQueueInArrivalOrder) {
    // Row 1203 told not to be revealed.
    nlohmann::json t =
        nlohmann::json::parse(filtered("t_confidante", [](std::int64_t s) { return s <= 1204; }));
    // Rows are arrays matched to the columns by position, so the index of n_isShow has to be found
    // by name first.
    std::size_t isShow = 0;
    for (std::size_t i = 0; i < t["columns"].size(); ++i)
        if (t["columns"][i] == "n_isShow") isShow = i;
    for (auto& r : t["rows"])
        if (r[0] == 1203) r[isShow] = 0;
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_confidante", t.dump()));
    // 1203 arrives first, so the queue can begin with 1201 only if the hidden one is left out. It
    // is still owned: three records are kept, and each of the two events counts three. The
    // intimacy of 5,000,000,000 is past 32 bits and must arrive whole.
    for (std::int32_t sid : {1203, 1201, 1202}) push(30028, {.sid = sid, .intimacy = 5'000'000'000});
    ASSERT_EQ(model().getWifeInfo().size(), 3u);
    EXPECT_EQ(model().getWifeDataById(1201)->intimacy, 5'000'000'000);
    const auto& queue = game::revealQueues->newWifeList;
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0].sid, 1201);
    EXPECT_EQ(queue[1].sid, 1202);
    EXPECT_EQ(events[game::EventType::Shop_GetNewWife], 3);
    EXPECT_EQ(events[game::EventType::RefreshOpenFunction], 3);
}

TEST_F(ConfidanteModel, AReplacementForAConfidanteNotOwnedChangesNothing) {
    ownFour();
    const auto before =
        nlohmann::json::parse(game::gameDataManager->toJson().dump())["playerInfo"]["wifeList"];
    log().clearCaptured();
    // For a sid the player lacks, 30025 must not add a record as 30028 does. The whole wife list
    // is compared as JSON before and after, so a change to another record's written fields would
    // show too.
    push(30025, {.sid = 1299, .intimacy = 77});
    EXPECT_EQ(nlohmann::json::parse(game::gameDataManager->toJson().dump())["playerInfo"]["wifeList"],
              before);
    EXPECT_EQ(events[game::EventType::RefreshOpenFunction], 1);
    log().clearCaptured();  // the drop is logged on purpose
    push(30025, {.sid = 1202, .intimacy = 4'294'967'296, .charm = 9, .exp = 31});
    EXPECT_EQ(model().getWifeDataById(1202)->intimacy, 4'294'967'296);
    EXPECT_EQ(model().getWifeDataById(1202)->exp, 31);
    EXPECT_EQ(model().getWifeInfo().size(), 4u);
}

TEST_F(ConfidanteModel, UnmetFeelingAndLaundrySeats) {
    player().nocollectwifeList = {game::p_wife_nocollect{}};
    player().nocollectwifeList[0].sid = 1203;
    model().addUnlockWifeFeeling(1203);
    model().addUnlockWifeFeeling(1203);
    model().addUnlockWifeFeeling(1209);
    EXPECT_EQ(model().getUnlockWifeFeeling(1203)->feeling, 2);
    EXPECT_EQ(model().getUnlockWifeFeeling(1209), nullptr);

    // The list starts with one seat holding a default record, and buying adds one, so the size is
    // 2. getLiuFangWifeNum counts the seats in use, not the seats.
    model().setLiuFangWifeData(1, {game::p_liufangwife_wife{}});
    model().addLieFangWifeSeat();
    EXPECT_EQ(model().getLiuFangWifeData().size, 2);
    EXPECT_TRUE(model().setLiuFangWifeDataByPostion(2, 1202, 259200));
    EXPECT_EQ(model().getLiuFangWifeNum(), 1);
    // Positions run from 1 to the size, so with two seats both 3 and 0 are refused and leave the
    // number in use at 1.
    EXPECT_FALSE(model().setLiuFangWifeDataByPostion(3, 1203, 1)) << "no third seat";
    EXPECT_FALSE(model().setLiuFangWifeDataByPostion(0, 1203, 1));
    EXPECT_EQ(model().getLiuFangWifeNum(), 1);
    log().clearCaptured();
}

}  // namespace
}  // namespace confidantetest
