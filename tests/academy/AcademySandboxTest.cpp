// The sandbox server's academy over loopback: two rooms in the hall, a free desk taken with the
// room-changed push before the reply, a first duel of equal grades lost, then a minute's wait for
// the next duel but not for a free desk, duels refused at the creator's desk or a protected one,
// and level-ups that spend their rows' experience.

#include "e2e/SandboxSocketTest.h"

#include <vector>

namespace {

constexpr std::int64_t kFirst = 1'000'000'000'401LL;
constexpr std::int64_t kSecond = 1'000'000'000'403LL;

class AcademySandboxTest : public test::SandboxSocketTest {
protected:
    void seize(std::int64_t room, std::int8_t desk) {
        host::ByteBuffer f;
        f.WriteLong(room);
        f.WriteByte(desk);
        ask(2200, 5, f);
    }
};

TEST_F(AcademySandboxTest, TheHallDesksDuelsAndLevels) {
    ask(2200, 1);
    host::ByteBuffer list = reply(2200, 1);
    EXPECT_EQ(list.ReadInt(), 50'000);
    EXPECT_EQ(list.ReadInt(), 0);
    EXPECT_EQ(list.ReadLong(), 0);
    EXPECT_EQ(list.ReadLong(), 0) << "sits in no room";
    for (int i = 0; i < 2; ++i) (void)list.ReadBoolean();
    (void)list.ReadUTF();
    (void)list.ReadInt();
    (void)list.ReadInt();
    ASSERT_EQ(list.ReadShort(), 2);
    EXPECT_EQ(list.ReadLong(), kFirst);
    EXPECT_EQ(list.ReadUTF(), "欧阳学士");

    seize(kSecond, 0);
    (void)reply(2200, 5, 9963);  // the creator's desk
    seize(kSecond, 1);
    (void)reply(2200, 5, 9964);  // protected
    seize(kSecond, 2);
    host::ByteBuffer changed = push(30030);
    EXPECT_EQ(changed.ReadByte(), 1);
    host::ByteBuffer lost = reply(2200, 5);
    EXPECT_EQ(lost.ReadByte(), 3) << "the first duel of equal grades is lost";
    seize(kSecond, 2);
    (void)reply(2200, 5, 9965);  // the duel's wait
    seize(kFirst, 2);
    (void)push(30030);
    host::ByteBuffer sat = reply(2200, 5);
    EXPECT_EQ(sat.ReadByte(), 1);

    ask(2200, 1);
    host::ByteBuffer after = reply(2200, 1);
    (void)after.ReadInt();
    (void)after.ReadInt();
    const std::int64_t wait = after.ReadLong();
    EXPECT_GT(wait, 50'000);
    EXPECT_LE(wait, 60'000);

    for (std::int32_t left : {50'000 - 3683, 50'000 - 3683 - 6629, 50'000 - 3683 - 6629 - 15468}) {
        ask(2200, 6);
        host::ByteBuffer up = reply(2200, 6);
        (void)up.ReadInt();
        EXPECT_EQ(up.ReadInt(), left);
    }
    ask(2200, 6);
    (void)reply(2200, 6, 9962);

    // The room keeps four desks and logs the sitting down after its opening and first guest.
    host::ByteBuffer id;
    id.WriteLong(kFirst);
    ask(2200, 2, id);
    host::ByteBuffer room = reply(2200, 2);
    EXPECT_GT(room.ReadLong(), 0);
    ASSERT_EQ(room.ReadShort(), 4);
    std::vector<std::int32_t> exp;
    for (int i = 0; i < 4; ++i) {
        (void)room.ReadLong();
        (void)room.ReadUTF();
        (void)room.ReadUTF();
        (void)room.ReadInt();
        (void)room.ReadInt();
        exp.push_back(room.ReadInt());
        (void)room.ReadLong();
    }
    EXPECT_EQ(exp, (std::vector<std::int32_t>{40, 40, 0, 0}))
        << "twenty minutes at the leader grade 8's rate of 2";
    ASSERT_EQ(room.ReadShort(), 3);
    for (int i = 0; i < 2; ++i) {
        (void)room.ReadByte();
        (void)room.ReadLong();
        (void)room.ReadUTF();
        (void)room.ReadUTF();
    }
    EXPECT_EQ(room.ReadByte(), 1) << "sat down";

    // A new room takes its 翰林令 (the item push) and is told in the academy's chat channel, both
    // before the reply.
    ask(2200, 3);
    (void)push(30006);
    host::ByteBuffer notice = push(30001);
    EXPECT_EQ(notice.ReadShort(), 103);
    host::ByteBuffer created = reply(2200, 3);
    EXPECT_EQ(created.ReadLong(), 2LL * 3600 * 1000);
}

}  // namespace
