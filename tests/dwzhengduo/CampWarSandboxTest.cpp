// The sandbox server's camp war over loopback: sign-up places the player in a camp, the control
// command opens the fighting, a team is saved and stationed in the own capital (the city push
// before the reply), and a garrison next to it is attacked (both pushes, then the fight).

#include "e2e/SandboxSocketTest.h"

#include "client/gameData/dwzhengduo/campFightCompiler.h"
#include "activity/ActivityTestSupport.h"
#include "client/message/ProtocolManager.h"
#include "client/message/dwzhengduo/battleMsgs.h"
#include "platform/engine/Context.h"

#include <optional>

namespace {

class CampWarSandboxTest : public test::SandboxSocketTest {
protected:
    engine::Context ctx;
    engine::ContextScope scope{ctx};
    struct Info {
        std::int32_t status = 0, power = 0, campID = 0;
        bool applied = false;
        std::map<std::int32_t, std::int32_t> holders;  // city -> camp
    };
    Info info() {
        ask(9100, 1);
        host::ByteBuffer b = reply(9100, 1);
        Info i;
        i.status = b.ReadInt();
        (void)b.ReadBoolean();
        i.applied = b.ReadBoolean();
        i.power = b.ReadInt();
        for (int camps = b.ReadShort(); camps > 0; --camps) {
            const std::int32_t camp = b.ReadInt();
            (void)b.ReadInt();
            for (int n = b.ReadShort(); n > 0; --n) i.holders[b.ReadInt()] = camp;
        }
        for (int cities = b.ReadShort(); cities > 0; --cities)
            for (int k = 0; k < 3; ++k) (void)b.ReadInt();
        for (int buffs = b.ReadShort(); buffs > 0; --buffs) (void)b.ReadInt();
        (void)b.ReadInt();
        i.campID = b.ReadInt();
        return i;
    }
    // The save of team 1 (no city, no name) with `sids` in positions 0, 1, ...
    static host::ByteBuffer teamSave(std::initializer_list<std::int32_t> sids) {
        host::ByteBuffer f;
        f.WriteShort(1);
        f.WriteInt(0);
        f.WriteLong(0);
        f.WriteUTF(" ");
        f.WriteInt(1);
        for (int k = 0; k < 3; ++k) f.WriteInt(0);
        f.WriteByte(static_cast<std::int8_t>(sids.size()));
        std::int16_t pos = 0;
        for (std::int32_t sid : sids) {
            f.WriteInt(0);
            f.WriteInt(sid);
            f.WriteShort(pos++);
        }
        return f;
    }
    // Signs up, opens the fighting and stations team 1 of `sids` in the own capital.
    void stationInTheCapital(std::initializer_list<std::int32_t> sids) {
        ask(9100, 6);
        (void)reply(9100, 6);
        ASSERT_EQ(server.control("campwar 2").value_or("").rfind("ok campwar 2", 0), 0u);
        ask(9100, 1);
        (void)replyAfterPushes(9100, 1);  // the cities' change a logged-in role hears
        ask(9100, 3, teamSave(sids));
        (void)reply(9100, 3);
        host::ByteBuffer station;
        station.WriteShort(1);
        station.WriteInt(2);
        station.WriteInt(1);
        ask(9100, 13, station);
        (void)push(30053);
        (void)reply(9100, 13);
    }
    // Team 1 attacks a garrison team: the replay's two sides, its bouts and the outcome.
    game::sc_BattleFight fightGarrison(std::int32_t city, std::int32_t garrison) {
        host::ByteBuffer f;
        f.WriteInt(1);
        f.WriteLong(0);
        f.WriteInt(garrison);
        f.WriteInt(city);
        ask(9100, 4, f);
        (void)push(30053);
        (void)push(30052);
        host::ByteBuffer fight = reply(9100, 4);
        game::sc_BattleFight fought;
        fought.left = game::wire::read<game::p_alliancefight_review_alliance>(fight);
        fought.right = game::wire::read<game::p_alliancefight_review_alliance>(fight);
        fought.logs = game::wire::readList<game::p_alliancefight_review_log>(fight);
        fought.iswin = fight.ReadBoolean();
        return fought;
    }
    // Whether team 1 won its attack on a garrison team.
    bool attackGarrison(std::int32_t city, std::int32_t garrison) {
        return fightGarrison(city, garrison).iswin;
    }
    void revive(std::int32_t sid, std::int16_t result = 0) {
        host::ByteBuffer f;
        f.WriteInt(sid);
        ask(9100, 12, f);
        (void)reply(9100, 12, result);
    }
};

TEST_F(CampWarSandboxTest, SignUpStationAndAttackAGarrison) {
    Info before = info();
    EXPECT_EQ(before.status, 1);
    EXPECT_FALSE(before.applied);
    EXPECT_EQ(before.holders.at(2), 1);
    EXPECT_EQ(before.holders.at(3), 2);
    EXPECT_FALSE(before.holders.contains(26));

    ask(9100, 13, [] {
        host::ByteBuffer f;
        f.WriteShort(1);
        f.WriteInt(2);
        f.WriteInt(1);
        return f;
    }());
    (void)reply(9100, 13, 9940);  // no stationing during the sign-up

    ask(9100, 6);
    (void)reply(9100, 6);
    const Info applied = info();
    EXPECT_TRUE(applied.applied);
    EXPECT_EQ(applied.campID, 1);
    const auto answer = server.control("campwar 2");
    ASSERT_TRUE(answer && answer->rfind("ok campwar 2", 0) == 0) << (answer ? *answer : "no answer");

    ask(9100, 3, teamSave({1101, 1102}));
    (void)reply(9100, 3);

    host::ByteBuffer station;
    station.WriteShort(1);
    station.WriteInt(2);
    station.WriteInt(1);
    ask(9100, 13, station);
    (void)push(30053);
    (void)reply(9100, 13);

    host::ByteBuffer city;
    city.WriteInt(2);
    ask(9100, 5, city);
    host::ByteBuffer slots = reply(9100, 5);
    ASSERT_EQ(slots.ReadShort(), 2) << "the scripted team and the player's";
    EXPECT_EQ(slots.ReadInt(), 1);
    EXPECT_EQ(slots.ReadLong(), 1'000'000'000'601LL);
    EXPECT_EQ(slots.ReadUTF(), "欧阳青龙");

    auto attack = [this](std::int32_t cityID, std::int64_t player, std::int32_t team) {
        host::ByteBuffer f;
        f.WriteInt(1);
        f.WriteLong(player);
        f.WriteInt(team);
        f.WriteInt(cityID);
        ask(9100, 4, f);
    };
    attack(3, 1'000'000'000'602LL, 1);
    (void)reply(9100, 4, 9945);  // the other camp's capital is not next to the player's cities
    attack(26, 0, 3001);
    (void)push(30053);
    (void)push(30052);
    host::ByteBuffer fight = reply(9100, 4);
    game::sc_BattleFight f;
    f.left = game::wire::read<game::p_alliancefight_review_alliance>(fight);
    f.right = game::wire::read<game::p_alliancefight_review_alliance>(fight);
    f.logs = game::wire::readList<game::p_alliancefight_review_log>(fight);
    f.iswin = fight.ReadBoolean();
    EXPECT_EQ(f.left.area, 1) << "the attacker's camp";
    EXPECT_EQ(f.left.name, "");
    // Fought bout by bout: the garrison's members by their codes, the player's with bonuses.
    ASSERT_EQ(f.right.members.size(), 5u);
    EXPECT_EQ(f.right.name, "NPC");
    EXPECT_EQ(f.right.members[0].name, "NPC");
    EXPECT_EQ(f.right.members[0].position, 30010);
    EXPECT_EQ(f.right.members[2].addition_dec, 1500);
    ASSERT_EQ(f.left.members.size(), 2u);
    EXPECT_EQ(f.left.members[0].usedItems, 5802);
    EXPECT_EQ(f.left.members[1].addition_office, 1000);
    const game::CompiledDuels bouts = game::compileCampFight(f);
    EXPECT_TRUE(bouts.complete) << "every bout finds a fighter on both sides";
    EXPECT_GE(bouts.steps.size(), 2u);
    ASSERT_FALSE(f.logs.empty());
    EXPECT_EQ(f.iswin, f.logs.back().fightpower2 == 0 && f.logs.back().fightpower1 != 0);
    EXPECT_EQ(info().power, 8) << "ten points, one for the station, one for the fight";
}

TEST_F(CampWarSandboxTest, AFallenRetainersFirstReviveIsFreeAndTheLaterOnesCostGold) {
    createRole("e2eCampRevive", "复活官");
    stationInTheCapital({1110});  // level 8: 41,008 hit points against a garrison team's 45,000
    revive(1110, 9947);           // not fallen
    // t_global 122: one free revive; 123: then 10, 20, 30 gold, and 30 for every later one.
    const struct {
        std::int32_t city, garrison;
        std::optional<std::int64_t> goldAfter;  // none: free, no push
    } rounds[] = {
        {26, 3001, std::nullopt}, {26, 3002, 8878}, {26, 3003, 8858}, {26, 3004, 8828}, {27, 3001, 8798}};
    for (const auto& round : rounds) {
        SCOPED_TRACE(round.garrison);
        EXPECT_FALSE(attackGarrison(round.city, round.garrison));
        host::ByteBuffer f;
        f.WriteInt(1110);
        ask(9100, 12, f);
        if (round.goldAfter) {
            EXPECT_EQ(pushedTotal(30004), *round.goldAfter);
        }
        (void)reply(9100, 12);
    }
    EXPECT_EQ(info().power, 4) << "ten points, one for the station, five for the fights";
}

TEST_F(CampWarSandboxTest, ARevivePastTheFreeOneIsRefusedWithoutTheGold) {
    stationInTheCapital({1110});  // no role: no gold
    EXPECT_FALSE(attackGarrison(26, 3001));
    revive(1110);  // the free one
    EXPECT_FALSE(attackGarrison(26, 3002));
    revive(1110, 17);  // 10 gold for none
    host::ByteBuffer f;
    f.WriteInt(1);
    f.WriteLong(0);
    f.WriteInt(3003);
    f.WriteInt(26);
    ask(9100, 4, f);
    (void)reply(9100, 4, 9943);  // he stays fallen: the team has no living retainer
}

TEST_F(CampWarSandboxTest, ARetainerTheRoleRecruitedStandsInTheWarWithHisHitPoints) {
    createRole("e2eCampRecruit", "招募官");
    ask(9100, 3, teamSave({1111}));
    (void)reply(9100, 3, 9947);  // not held yet
    ASSERT_EQ(server.control("guest 1111").value_or(""), "ok guest 1111 1");
    (void)push(30024);
    (void)push(30020);  // the role's power with him
    game::ProtocolManager::loadModules();
    ask(9100, 2);
    host::ByteBuffer rest = reply(9100, 2);
    const auto formation = activitytest::decodeRest<game::sc_BattleGetFormation>(9102, rest);
    ASSERT_NE(formation, nullptr);
    ASSERT_EQ(formation->menkesHP.size(), 11u) << "the ten and the recruit";
    EXPECT_EQ(formation->menkesHP.back().menkeID, 1111);
    EXPECT_EQ(formation->menkesHP.back().curHP, 12'001) << "force 1,200 x 10 and level 1";
    EXPECT_EQ(formation->menkesHP.back().maxHP, 12'001);
    stationInTheCapital({1111});  // saved and stationed
    EXPECT_EQ(info().power, 9);
}

TEST_F(CampWarSandboxTest, ATeamIsNotSavedWithARetainerInACage) {
    createRole("e2eCampCaged", "流放阵营");
    const auto save = [this](std::initializer_list<std::int32_t> sids, std::int16_t result) {
        ask(9100, 3, teamSave(sids));
        (void)reply(9100, 3, result);
    };
    // A new role's 1103 sits in the first cage.
    save({1102, 1103}, 2302);
    save({1103}, 2302);
    save({1102, 1104}, 0);
    host::ByteBuffer recall;
    recall.WriteInt(1103);
    ask(2300, 4, recall);
    EXPECT_EQ(pushedTotal(30004), 8788);
    (void)reply(2300, 4);
    save({1102, 1103}, 0);  // recalled, he stands on the team
}

// The replay names each side's own palace title: a sandbox role holds none, nor does a garrison.
TEST_F(CampWarSandboxTest, TheReplayGivesThePlayerNoTitleHeDoesNotHold) {
    stationInTheCapital({1101});
    const game::sc_BattleFight fought = fightGarrison(26, 3001);
    EXPECT_EQ(fought.left.members.size(), 1u);
    EXPECT_EQ(fought.left.fightpower, 0);
    EXPECT_EQ(fought.right.name, "NPC");
    EXPECT_EQ(fought.right.fightpower, 0);
}

}  // namespace
