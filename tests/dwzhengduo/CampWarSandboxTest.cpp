// The sandbox server's camp war over loopback: sign-up places the player in a camp, the control
// command opens the fighting, a team is saved and stationed in the own capital (the city push
// before the reply), and a garrison next to it is attacked (both pushes, then the fight).

#include "e2e/SandboxSocketTest.h"

#include "client/gameData/dwzhengduo/campFightCompiler.h"
#include "client/message/records/RecordRead.h"

namespace {

class CampWarSandboxTest : public test::SandboxSocketTest {
protected:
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

    host::ByteBuffer save;
    save.WriteShort(1);
    save.WriteInt(0);
    save.WriteLong(0);
    save.WriteUTF(" ");
    save.WriteInt(1);
    for (int k = 0; k < 3; ++k) save.WriteInt(0);
    save.WriteByte(2);
    for (auto [sid, pos] : {std::pair{1101, 0}, {1102, 1}}) {
        save.WriteInt(0);
        save.WriteInt(sid);
        save.WriteShort(static_cast<std::int16_t>(pos));
    }
    ask(9100, 3, save);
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
    f.left = game::p_alliancefight_review_alliance_read(fight);
    f.right = game::p_alliancefight_review_alliance_read(fight);
    f.logs = game::recordRead::list<game::p_alliancefight_review_log>(fight,
                                                                      game::p_alliancefight_review_log_read);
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

}  // namespace
