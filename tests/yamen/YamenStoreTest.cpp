// The arena store: the fight-script reader as a table (well-formed scripts and the malformed ones
// it must survive), the sent-retainer set, the log order, and which reply changes what.

#include "menke/MenkeTestSupport.h"

#include "client/gameData/yamen/yamenData.h"

#include <string>

namespace test {
namespace {

using game::YamenRound;

// One row of the reader's table: a script and the exact result it must give. Rows are filled by
// position, so a new or moved field shifts the values of every row. isWin is a number rather than
// a flag because the reader passes 2 and -1 through as they stand.
struct ScriptCase {
    const char* name;
    const char* script;
    std::int64_t atkLife, defLife;
    std::vector<YamenRound> rounds;
    std::int64_t isWin, defMenkeCount;
    bool logged;  // the reader reports the script as malformed
};

// Compares field by field and in order. The size check must come first, since the loop indexes b
// by a's length.
bool sameRounds(const std::vector<YamenRound>& a, const std::vector<YamenRound>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].isSelf != b[i].isSelf || a[i].isCrit != b[i].isCrit || a[i].hurt != b[i].hurt) return false;
    return true;
}

class YamenStoreTest : public MenkeFixture {};

TEST_F(YamenStoreTest, TheScriptReaderReadsItemsByPosition) {
    // Position alone decides the meaning: the first two items are the lives, the last two the
    // outcome and the defender count, and what lies between is read in threes as rounds. Thirteen
    // items give 2 + 3*3 + 2, so three rounds; six leave two in the middle, which make no round
    // and are reported. An unreadable item costs only its own value, which becomes 0, while fewer
    // than four items leave the whole result at zero.
    const ScriptCase cases[] = {
        {"thirteen items, three rounds",
         "atkLife=900;defLife=600;isSelf=true;isCrit=false;hurt=250;isSelf=false;isCrit=true;hurt=400;"
         "isSelf=true;isCrit=true;hurt=380;isWin=1;defMenkeCount=2",
         900,
         600,
         {{true, false, 250}, {false, true, 400}, {true, true, 380}},
         1,
         2,
         false},
        {"other keys, same reading",
         "a=900;b=600;c=true;d=false;e=250;f=1;g=2",
         900,
         600,
         {{true, false, 250}},
         1,
         2,
         false},
        {"four items: no rounds", "atkLife=10;defLife=20;isWin=0;defMenkeCount=3", 10, 20, {}, 0, 3, false},
        {"True and 1 are false", "a=1;b=2;s=True;c=1;h=5;w=2;d=0", 1, 2, {{false, false, 5}}, 2, 0, false},
        {"isWin -1", "a=1;b=2;w=-1;d=0", 1, 2, {}, -1, 0, false},
        {"two = signs read the first value", "k=5=6;b=2;w=1;d=0", 5, 2, {}, 1, 0, false},
        {"64-bit lives", "a=6000000000;b=2;w=1;d=0", 6'000'000'000, 2, {}, 1, 0, false},
        // Malformed scripts: never crash, never read outside the items, say so in the log.
        {"three items: no outcome, a lost fight", "a=1;b=2;w=1", 0, 0, {}, 0, 0, true},
        {"empty script", "", 0, 0, {}, 0, 0, true},
        {"an item without =", "a=1;b;w=1;d=0", 1, 0, {}, 1, 0, true},
        {"a value that is not a number", "a=12abc;b=2;w=1;d=0", 0, 2, {}, 1, 0, true},
        {"a round cut short", "a=1;b=2;s=true;c=false;w=1;d=0", 1, 2, {}, 1, 0, true},
    };
    for (const ScriptCase& c : cases) {
        // The malformed rows stand together at the end, so a line left from one of them would let
        // the next pass without reporting anything.
        ctx.get<engine::Logger>().clearCaptured();
        const game::YamenFightProcess p = game::parseYamenFightProcess(c.script);
        EXPECT_EQ(p.atkLife, c.atkLife) << c.name;
        EXPECT_EQ(p.defLife, c.defLife) << c.name;
        EXPECT_TRUE(sameRounds(p.rounds, c.rounds)) << c.name << ": " << p.rounds.size() << " rounds";
        EXPECT_EQ(p.isWin, c.isWin) << c.name;
        EXPECT_EQ(p.defMenkeCount, c.defMenkeCount) << c.name;
        // Checked in both directions: a well-formed script must not be reported either.
        EXPECT_EQ(logged("衙门战斗脚本"), c.logged) << c.name;
    }
}

game::YamenPlayer player(std::int64_t id, const char* name) {
    game::YamenPlayer p;
    p.playerId = id;
    p.name = name;
    return p;
}

// The time is what the store sorts by; the name is the label that shows where an entry ended up.
game::YamenLog logAt(std::int64_t time, const char* name) {
    game::YamenLog l;
    l.time = time;
    l.attackPlayerName = name;
    return l;
}

// The steps share one store and build on each other: the mission replies are judged against what
// the info reply left behind, so their order matters.
TEST_F(YamenStoreTest, RepliesChangeOnlyWhatTheyCarry) {
    game::YamenStore& s = *game::yamenData;
    game::sc_YaMenGET_INFO info;
    info.cd = 30;
    // 1102 is listed twice on purpose, as the getter must return each sid once.
    info.myFightInfo.otherMissionMenkeSid = {1102, 1103, 1102};
    info.allFightAddList = {11, 30, 1, 2000};
    info.enemyInfo = {player(5, "甲")};
    info.enemyMenkeList.resize(3);
    s.setYamenData(info);
    EXPECT_EQ(s.getYamenFightMenkeList(), (std::set<std::int32_t>{1102, 1103}));

    // A normal mission keeps the opponent, its defenders and the offers of the info reply.
    game::sc_YaMenmission normal;
    normal.myFightInfo.missionType = 1;
    normal.myFightInfo.menKeSid = 1101;
    // Opponent and offers differ from those of the info reply, so a store that wrongly took them
    // over would show it.
    normal.enemyInfo = {player(6, "乙")};
    normal.allFightAddList = {1};
    s.takeMissionReply(normal);
    EXPECT_EQ(s.getYamenSelfFightInfo().menKeSid, 1101);
    EXPECT_EQ(s.getYamenEnemyPlayerInfo()->name, "甲");
    EXPECT_EQ(s.getYamenFightAdditionList(), (std::vector<std::int32_t>{11, 30, 1, 2000}));
    EXPECT_EQ(s.getYamenEnemyMenkeList().size(), 3u);
    // The fight info is replaced whole: this reply lists no sent retainers, so 1102 and 1103 are
    // gone rather than merged.
    EXPECT_TRUE(s.getYamenFightMenkeList().empty());
    // A revenge brings its own.
    game::sc_YaMenmission revenge = normal;
    // Only the mission type differs from the reply before, so it alone makes the store take the
    // opponent and the empty defender list.
    revenge.myFightInfo.missionType = 2;
    s.takeMissionReply(revenge);
    EXPECT_EQ(s.getYamenEnemyPlayerInfo()->name, "乙");
    EXPECT_TRUE(s.getYamenEnemyMenkeList().empty());

    game::sc_YaMenGET_SERVER_LOG log;
    // Times 1, 3, 2 are in neither order, so merely reversing the list would not put the newest
    // first.
    log.serverLog = {logAt(1, "旧"), logAt(3, "新"), logAt(2, "中")};
    s.setYamenLogData(log);
    ASSERT_EQ(s.yamenLogData->serverLog.size(), 3u);
    EXPECT_EQ(s.yamenLogData->serverLog[0].attackPlayerName, "新");
    EXPECT_EQ(s.yamenLogData->serverLog[2].attackPlayerName, "旧");
    game::sc_YaMenGET_MY_Player_LOG mine;
    // Both lists arrive oldest first, yet only jingdiLog is turned newest first; fangshouLog still
    // begins with time 1.
    mine.fangshouLog = {logAt(1, "a"), logAt(3, "b")};
    mine.jingdiLog = {logAt(1, "c"), logAt(3, "d")};
    s.setYamenMyLogData(mine);
    EXPECT_EQ(s.yamenMyLogData->fangshouLog[0].attackPlayerName, "a");
    EXPECT_EQ(s.yamenMyLogData->jingdiLog[0].attackPlayerName, "d");

    // The other arena's store is another state.
    EXPECT_TRUE(game::kuaFuYamenData->getYamenData().enemyInfo.empty());
    // Without an opponent the getter returns null, so callers must check before reading a name.
    EXPECT_EQ(game::kuaFuYamenData->getYamenEnemyPlayerInfo(), nullptr);

    s.initYamenData();
    EXPECT_EQ(s.getYamenData().cd, 0);
    EXPECT_FALSE(s.yamenLogData.has_value());
}

}  // namespace
}  // namespace test
