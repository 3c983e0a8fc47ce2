// The war's side windows: the fight log (newest first, its texts, the replay of a logged meeting
// as the winner's), the member ranking's two tabs, the award window's claim buttons and marks by
// state, its five slots, a claim with its popup, and the link through which it reaches the hub.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/message/alliance/allianceFightMsgs.h"
#include "client/message/item/itemPushes.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightAward.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightGetAward.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightLog.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightRank.h"
#include "client/ui/alliance/crossfight/crossFightLinks.h"

#include <functional>
#include <string>
#include <vector>

namespace crossfightside {

constexpr std::int64_t kWinnerId = 9007199254790001LL;  // beyond 2^53
// Both ids are odd. Above 2^53 a double can hold only even whole numbers up to 2^54, so an id that
// passed through one would come out changed and fail the comparison.
constexpr std::int64_t kOwnId = 9007199254750001LL;

// Builds one log entry, the winner's side first. Only the winner has an id and a fighting power
// here; the loser is known by area and name. The time is in milliseconds.
inline game::p_alliancefight_log meeting(std::int64_t winid, std::int32_t winArea, std::string winName,
                                         std::int64_t power, std::int32_t loseArea, std::string loseName,
                                         std::int64_t timeMs, std::int32_t score) {
    game::p_alliancefight_log m;
    m.winid = winid;
    m.winareaid = winArea;
    m.winname = std::move(winName);
    m.winfight = power;
    m.loseareaid = loseArea;
    m.losename = std::move(loseName);
    m.addtiem = timeMs;
    m.score = score;
    return m;
}

inline game::p_alliancefight_rank_item ranked(std::string name, std::int32_t wins, std::int64_t damage) {
    game::p_alliancefight_rank_item r;
    r.name = std::move(name);
    r.wins = wins;
    r.damage = damage;
    return r;
}

// Keeps the claimed flag and the claimer's name in step: the name is filled only when the award
// has been claimed, so an unclaimed one has no claimer to show.
inline game::p_alliancefight_award_item awardItem(bool got, std::int64_t exp, std::int32_t prize) {
    game::p_alliancefight_award_item a;
    a.visible = true;
    a.got = got;
    a.name = got ? "司马青云" : "";
    a.exp = exp;
    a.prizeID = prize;
    return a;
}

// Reward configurations of six and of two items, told apart by their counts.
constexpr std::int32_t kSixItems = 990001;
constexpr std::int32_t kTwoItems = 990002;

// The hub as the award window sees it: its reply, and the reloads asked of it, answered by hand.
struct FakeHub {
    // The link hands out the address of this reply, so a test can change it while the window is
    // open and the window sees the new values when it next reads.
    game::sc_AllianceFightEntry data;
    std::vector<std::function<void()>> reloads;
    // Both functions hold the hub's address, so the hub must not be copied, moved or destroyed
    // while a window still uses the link. A reload only stores its callback, which lets a test
    // look at the window between the request and the reply.
    game::AllianceFightHubLink link() {
        return {[this] { return &data; },
                [this](std::function<void()> cb) { reloads.push_back(std::move(cb)); }};
    }
};

class AllianceCrossFightSideTest : public alliancetest::AllianceTest {
protected:
    // The offset of eight hours fixes the clock texts of the log whatever machine runs the tests.
    // In the prize table ids and counts alternate in one flat list, so 5511, 11 means 11 of item
    // 5511.
    AllianceCrossFightSideTest() {
        ctx_.get<engine::Clock>().setUtcOffset(8 * 3600);  // the device's zone
        // No two counts are equal over both rows, 11 to 16 in one and 21 and 22 in the other, so
        // the number in a slot tells which item and which configuration filled it.
        loadTable("t_prize", R"({"columns": ["n_sid", "nl_items"], "rows": [
            [990001, [5511, 11, 5512, 12, 5513, 13, 5201, 14, 5211, 15, 5221, 16]],
            [990002, [5511, 21, 5512, 22]]]})");
    }

    std::shared_ptr<game::UIAllianceCrossFightLog> openLog(
        const std::vector<game::p_alliancefight_log>& logs) {
        return open<game::UIAllianceCrossFightLog>("UIAllianceCrossFightLog", game::makeArgs(logs));
    }
    std::shared_ptr<game::UIAllianceCrossFightAward> openAward() {
        auto w =
            open<game::UIAllianceCrossFightAward>("UIAllianceCrossFightAward", game::makeArgs(hub.link()));
        // Half a second passes before a test reads or taps the window.
        run(0.5);
        return w;
    }
    // The texts of one slot row: slot 1's amount, then for slots 2 to 5 the count of its box or
    // "-" for an empty slot.
    std::vector<std::string> slotTexts(game::UIBase& w, const std::string& base) {
        // Slot 1 holds the amount and has no item box, so it is read from its own text. With 12000
        // and the two-item configuration the result is "12000", "21", "22", "-", "-".
        std::vector<std::string> out{text(w, base + "/slot1/txtNum")};
        for (int i = 2; i <= 5; ++i) {
            // An empty slot keeps its node but has no itemBox below it, so find gives null and the
            // slot is written as "-".
            engine::GameObject* box = node(w, base + "/slot" + std::to_string(i))->find("itemBox");
            out.push_back(box ? test::probeText(w, "txtNum", box) : "-");
        }
        return out;
    }
    // Answers the last review request with two sides of no members and no duels.
    void answerReview(std::int16_t result = 0) {
        // Each side is an int, a name, an eight-byte fighting power and a member count of zero;
        // the duel count follows both sides. The first side written is decoded as left and the
        // second as right. A result other than 0 makes the reply a refusal.
        reply(
            8100, 34,
            [](host::ByteBuffer& b) {
                for (const char* name : {"凌云阁", "九霄殿"}) {
                    b.WriteInt(3);
                    b.WriteUTF(name);
                    b.WriteLong(12'000'000'000LL);
                    b.WriteShort(0);
                }
                b.WriteShort(0);
            },
            result);
    }

    // The window's link points into this member. GoogleTest makes a new fixture object for each
    // test, so no state or stored reload carries over to the next one.
    FakeHub hub;
};

}  // namespace crossfightside

namespace {

using crossfightside::AllianceCrossFightSideTest;
using crossfightside::meeting;

// 2026-03-01 12:00:00 and 2026-03-02 08:30:05 in the tests' time zone (UTC+8).
constexpr std::int64_t kEarlier = 1772337600000LL;
constexpr std::int64_t kLater = 1772411405000LL;

TEST_F(AllianceCrossFightSideTest, FightLogListsMeetingsNewestFirstWithTheirTexts) {
    // A log without meetings still has to open; it just has no rows.
    auto empty = openLog({});
    ASSERT_TRUE(empty);
    EXPECT_TRUE(test::probeCells(*empty, "nodeWindow/listLog").empty());
    close("UIAllianceCrossFightLog");

    // The older meeting is passed in first, so a window that kept the given order would put the
    // wrong one at the top.
    auto w = openLog(
        {meeting(crossfightside::kOwnId, 3, "凌云阁", 12'345'678'901'234LL, 27, "九霄殿", kEarlier, 12),
         meeting(crossfightside::kWinnerId, 27, "九霄殿", 98'765'432LL, 3, "凌云阁", kLater, 4)});
    ASSERT_TRUE(w);
    const auto cells = test::probeCells(*w, "nodeWindow/listLog");
    ASSERT_EQ(cells.size(), 2u);
    struct Row {
        const char* index;
        const char* winner;
        const char* loser;
        const char* time;
    };
    // Powers below 100,000,000 are written out in full, as 98765432 is. Larger ones are divided by
    // it: 12,345,678,901,234 becomes 123456.789亿, with three decimals left. The line that names
    // the loser begins with the winner's power.
    const Row want[] = {
        {"1.", "胜方：27服 九霄殿", "战力：98765432  败方：3服 凌云阁", "2026-03-02  08:30:05"},
        {"2.", "胜方：3服 凌云阁", "战力：123456.789亿  败方：27服 九霄殿", "2026-03-01  12:00:00"},
    };
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_EQ(test::probeText(*w, "txtIndex", cells[i]), want[i].index) << i;
        EXPECT_EQ(test::probeText(*w, "txtWinner", cells[i]), want[i].winner) << i;
        EXPECT_EQ(test::probeText(*w, "txtLoser", cells[i]), want[i].loser) << i;
        EXPECT_EQ(test::probeText(*w, "txtTime", cells[i]), want[i].time) << i;
        EXPECT_EQ(test::probeText(*w, "btnReview/txtName", cells[i]), "回放") << i;
    }
}

TEST_F(AllianceCrossFightSideTest, AReplayFromTheLogIsTheWinnersMeetingEvenWhenTheOwnAllianceLost) {
    // Only the arguments passed to the review window matter here, so its opening is recorded.
    record("UIAllianceCrossFightReview");
    // The own alliance lost the newest meeting: its replay still opens as the winner's.
    auto w =
        openLog({meeting(crossfightside::kWinnerId, 27, "九霄殿", 98'765'432LL, 3, "凌云阁", kLater, 4)});
    ASSERT_TRUE(w);
    const auto cells = test::probeCells(*w, "nodeWindow/listLog");
    ASSERT_EQ(cells.size(), 1u);

    // A refusal leaves the log as it was and opens nothing.
    ASSERT_TRUE(test::probeTap(*w, "btnReview", cells[0]));
    frame();
    ASSERT_EQ(sentOf(8100, 34), 1u);
    host::ByteBuffer asked = net->fields(*net->findSent(8100, 34));
    // The entry has one alliance id, the winner's, and the request has to carry it whole.
    EXPECT_EQ(asked.ReadLong(), crossfightside::kWinnerId);
    answerReview(9965);
    frame();
    EXPECT_EQ(lastOpened("UIAllianceCrossFightReview"), nullptr);
    EXPECT_TRUE(isOpen("UIAllianceCrossFightLog"));

    // The same cell is pressed again after the refusal, so the refused request must not leave the
    // button blocked.
    ASSERT_TRUE(test::probeTap(*w, "btnReview", cells[0]));
    frame();
    answerReview();
    frame();
    const game::OpenArgs* args = lastOpened("UIAllianceCrossFightReview");
    ASSERT_NE(args, nullptr);
    ASSERT_EQ(args->size(), 2u);
    // Asked through a pointer, any_cast gives null on a wrong type, so the assertions below can
    // report it instead of an exception ending the test.
    const auto* serverData = std::any_cast<game::sc_AllianceFightReview>(&args->at(0));
    const auto* result = std::any_cast<game::AllianceFightReviewResult>(&args->at(1));
    ASSERT_NE(serverData, nullptr);
    ASSERT_NE(result, nullptr);
    // The result is built from the log entry and told from the winner's side: 九霄殿 won, so it is a
    // success with a score of 4, and the enemy is 凌云阁, although that is the own alliance.
    EXPECT_EQ(result->iswin, 1) << "the success image";
    EXPECT_TRUE(result->isOther);
    EXPECT_EQ(result->score, 4);
    EXPECT_EQ(result->winnerName, "九霄殿");
    EXPECT_EQ(result->enemyName, "凌云阁");
    EXPECT_EQ(result->allianceID, crossfightside::kWinnerId);
    // The sides keep the places they have in the reply. The winner stands on the right here, so
    // left must not be taken to mean the winner.
    EXPECT_EQ(serverData->left.name, "凌云阁");
    EXPECT_EQ(serverData->right.fightpower, 12'000'000'000LL);
}

TEST_F(AllianceCrossFightSideTest, RankingTabsShowEachSidesPlayersInTheReplysOrder) {
    game::sc_AllianceFightRank data;
    data.rank_win.area = 27;
    data.rank_win.name = "九霄殿";
    // The third player has no wins and the fourth has one, so the rows match only if the window
    // keeps the reply's order and does not sort by wins or damage.
    data.rank_win.items = {crossfightside::ranked("慕容雪", 3, 9'000'000'000LL),
                           crossfightside::ranked("上官飞燕", 2, 150'000'000LL),
                           crossfightside::ranked("独孤求败", 0, 99'999'999LL),
                           crossfightside::ranked("令狐冲", 1, 7'700'000'000'000LL)};
    data.rank_fail.area = 3;
    data.rank_fail.name = "凌云阁";
    auto w = open<game::UIAllianceCrossFightRank>("UIAllianceCrossFightRank", game::makeArgs(data));
    ASSERT_TRUE(w);
    run(0.5);
    EXPECT_EQ(text(*w, "nodeWindow/nodeHead/txtWins"), "胜场");
    EXPECT_EQ(text(*w, "nodeWindow/nodeHead/txtDamage"), "伤害");
    EXPECT_EQ(text(*w, "nodeWindow/tabs/tabFail/txtOff"), "败方联盟");

    struct Row {
        const char* name;
        const char* wins;
        const char* damage;
        const char* badge;  // "" for none
        const char* place;  // shown place number, "" when hidden
    };
    // An ASSERT inside the lambda leaves only the lambda, not the test. The row count is asserted
    // before the loop because the loop indexes the expected rows by cell.
    auto expectRows = [&](const std::vector<Row>& want) {
        const auto cells = test::probeCells(*w, "nodeWindow/listRank");
        ASSERT_EQ(cells.size(), want.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            engine::GameObject* badge = cells[i]->find("imgRank");
            engine::GameObject* place = cells[i]->find("txtRank");
            EXPECT_EQ(test::probeText(*w, "txtName", cells[i]), want[i].name) << i;
            EXPECT_EQ(test::probeText(*w, "txtWins", cells[i]), want[i].wins) << i;
            EXPECT_EQ(test::probeText(*w, "txtDamage", cells[i]), want[i].damage) << i;
            // The badge node is in every row and is only hidden where it is not used, so its
            // sprite counts only while it is active. The place number below is read the same way.
            EXPECT_EQ(badge->activeInHierarchy() ? badge->getComponent<engine::Image>()->sprite : "",
                      want[i].badge)
                << i;
            EXPECT_EQ(place->activeInHierarchy() ? test::probeText(*w, "txtRank", cells[i]) : "",
                      want[i].place)
                << i;
        }
    };
    // The first three places show a badge and no number, the fourth a number and no badge. Damage
    // turns to 亿 from 100,000,000 on: 150,000,000 is 1.5亿, while 99,999,999 is still written in
    // full.
    const std::vector<Row> winners = {{"慕容雪", "3", "90亿", "com_paihang001", ""},
                                      {"上官飞燕", "2", "1.5亿", "com_paihang002", ""},
                                      {"独孤求败", "0", "99999999", "com_paihang003", ""},
                                      {"令狐冲", "1", "77000亿", "", "4"}};
    expectRows(winners);
    EXPECT_EQ(text(*w, "nodeWindow/txtCaption"), "胜方：27服 九霄殿");

    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabFail"));
    // The losing side has no players, so the winners' rows have to disappear while the caption
    // still names that side.
    expectRows({});
    EXPECT_EQ(text(*w, "nodeWindow/txtCaption"), "败方：3服 凌云阁");

    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabWin"));
    // Going back must give the same rows, badges and place number as before, with nothing left
    // over from the empty tab.
    expectRows(winners);
}

TEST_F(AllianceCrossFightSideTest, ClaimButtonsAndMarksFollowTheStateAndWhatWasClaimed) {
    struct Case {
        std::int32_t state;
        bool buttonForUnclaimed;
        bool markForClaimed;
    };
    // The alliance award is claimed, the personal one is not.
    for (const Case c :
         {Case{0, true, true}, Case{1, false, false}, Case{2, true, true}, Case{3, true, true}}) {
        // The hub's data is filled before the window opens, because the window reads it through
        // the link while opening.
        hub.data.state = c.state;
        hub.data.award.alliance = crossfightside::awardItem(true, 5'000'000'000LL, crossfightside::kTwoItems);
        hub.data.award.personal = crossfightside::awardItem(false, 12'000, crossfightside::kTwoItems);
        auto w = openAward();
        ASSERT_TRUE(w);
        EXPECT_FALSE(shown(*w, "nodeWindow/nodeAlliance/btnGet")) << c.state;
        EXPECT_EQ(shown(*w, "nodeWindow/nodeAlliance/imgGot"), c.markForClaimed) << c.state;
        EXPECT_EQ(text(*w, "nodeWindow/nodeAlliance/txtClaimer"), "司马青云已领取") << c.state;
        EXPECT_EQ(shown(*w, "nodeWindow/nodePersonal/btnGet"), c.buttonForUnclaimed) << c.state;
        EXPECT_FALSE(shown(*w, "nodeWindow/nodePersonal/imgGot")) << c.state;
        EXPECT_EQ(text(*w, "nodeWindow/nodePersonal/txtClaimer"), "") << c.state;
        close("UIAllianceCrossFightAward");
    }
}

TEST_F(AllianceCrossFightSideTest, AwardSlotsShowTheAmountAndTheFirstFourPrizeItems) {
    hub.data.enemyareaid = 27;
    hub.data.enemyname = "九霄殿";
    hub.data.enemylevel = 6;
    hub.data.award.alliance = crossfightside::awardItem(false, 5'000'000'000LL, crossfightside::kSixItems);
    hub.data.award.personal = crossfightside::awardItem(false, 12'000, crossfightside::kTwoItems);
    auto w = openAward();
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "盟战奖励");
    EXPECT_EQ(text(*w, "nodeWindow/txtEnemy"), "上场对手：27服 九霄殿（6级联盟）");
    EXPECT_EQ(text(*w, "nodeWindow/nodeAlliance/txtTitle"), "联盟奖励");
    EXPECT_EQ(text(*w, "nodeWindow/nodePersonal/txtTitle"), "个人奖励");
    // The amount is written in full, unlike powers and damage, which are shortened. Six items are
    // configured but only four slots follow the amount, so 15 and 16 do not appear.
    EXPECT_EQ(slotTexts(*w, "nodeWindow/nodeAlliance"),
              (std::vector<std::string>{"5000000000", "11", "12", "13", "14"}));
    EXPECT_EQ(slotTexts(*w, "nodeWindow/nodePersonal"),
              (std::vector<std::string>{"12000", "21", "22", "-", "-"}));
    close("UIAllianceCrossFightAward");

    // The enemy's name and level are still set from above, so the area id alone decides: 0 and -1
    // both mean that there was no opponent.
    for (const std::int32_t none : {0, -1}) {
        hub.data.enemyareaid = none;
        auto again = openAward();
        ASSERT_TRUE(again);
        EXPECT_EQ(text(*again, "nodeWindow/txtEnemy"), "上场对手：无") << none;
        close("UIAllianceCrossFightAward");
    }
}

TEST_F(AllianceCrossFightSideTest, AClaimShowsItsPopupAtOnceAndTheMarkOnceTheHubsReplyIsIn) {
    hub.data.state = 2;
    hub.data.award.alliance = crossfightside::awardItem(false, 5'000'000'000LL, crossfightside::kSixItems);
    hub.data.award.personal = crossfightside::awardItem(false, 12'000, crossfightside::kTwoItems);
    auto w = openAward();
    ASSERT_TRUE(w);

    ASSERT_TRUE(tap(*w, "nodeWindow/nodePersonal/btnGet"));
    ASSERT_TRUE(tap(*w, "nodeWindow/nodePersonal/btnGet"));
    frame();
    // The second tap came before any reply and must not send another claim.
    ASSERT_EQ(sentOf(8100, 36), 1u) << "one claim for a press while it is on its way";
    host::ByteBuffer asked = net->fields(*net->findSent(8100, 36));
    // The claim carries an int that tells the two awards apart: 0 for the personal one here, 1 for
    // the alliance's in the next test.
    EXPECT_EQ(asked.ReadInt(), 0);
    EXPECT_TRUE(game::itemPushGlobals->ItemBoxUpdateHide) << "the popup shows the gains, not the item push";
    reply(8100, 36);
    frame();
    // The flag is up only while the claim is on its way. It has to come down with the reply, after
    // a refusal as well, or later item pushes would stay hidden.
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);

    // The popup is up before the hub's new reply: the personal award as it was before the claim.
    auto popup = std::dynamic_pointer_cast<game::UIAllianceCrossFightGetAward>(
        game::uiMgr->findWindow("UIAllianceCrossFightGetAward"));
    ASSERT_TRUE(popup);
    // The popup is given 0.3 s before its texts and images are read.
    run(0.3);
    EXPECT_EQ(text(*popup, "nodeWindow/txtTitle"), "领取成功");
    EXPECT_TRUE(shown(*popup, "nodeWindow/nodeAward/slot1/imgPersonal"));
    EXPECT_FALSE(shown(*popup, "nodeWindow/nodeAward/slot1/imgAlliance"));
    EXPECT_EQ(slotTexts(*popup, "nodeWindow/nodeAward"),
              (std::vector<std::string>{"12000", "21", "22", "-", "-"}));
    // The accepted claim asks the hub to load its data again. The fake hub only stores the
    // callback, so the window stays in the state between the claim and the redraw.
    ASSERT_EQ(hub.reloads.size(), 1u);
    EXPECT_TRUE(shown(*w, "nodeWindow/nodePersonal/btnGet")) << "not redrawn before the hub's reply";
    // The button is still visible, so a press is possible, but the claim has already gone through.
    // The count of 1 shows that visibility is not what guards against a second claim.
    ASSERT_TRUE(tap(*w, "nodeWindow/nodePersonal/btnGet"));
    frame();
    EXPECT_EQ(sentOf(8100, 36), 1u) << "claimed: no second claim before the redraw";

    // The data is changed first and the callback is run after it, as the callback makes the window
    // read the hub again. In the other order the old state would be drawn.
    hub.data.award.personal.got = true;
    hub.data.award.personal.name = "我自己";
    hub.reloads.front()();
    EXPECT_FALSE(shown(*w, "nodeWindow/nodePersonal/btnGet"));
    EXPECT_TRUE(shown(*w, "nodeWindow/nodePersonal/imgGot"));
    EXPECT_EQ(text(*w, "nodeWindow/nodePersonal/txtClaimer"), "我自己已领取");
    // Claiming the personal award must leave the alliance award open to be claimed.
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeAlliance/btnGet"));

    // The mask closes the popup; the award window stays.
    ASSERT_TRUE(tap(*popup, "imgMask"));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceCrossFightGetAward"));
    EXPECT_TRUE(isOpen("UIAllianceCrossFightAward"));
}

TEST_F(AllianceCrossFightSideTest, ARefusedClaimKeepsTheWindowAndTheNextPressAsksAgain) {
    hub.data.state = 0;
    hub.data.award.alliance = crossfightside::awardItem(false, 5'000'000'000LL, crossfightside::kSixItems);
    auto w = openAward();
    ASSERT_TRUE(w);
    // The personal award was not filled in, so its amount is 0 and no item is found for it. The
    // window must still draw the row, with four empty slots.
    EXPECT_EQ(slotTexts(*w, "nodeWindow/nodePersonal"), (std::vector<std::string>{"0", "-", "-", "-", "-"}))
        << "an award without a reward configuration";
    ASSERT_TRUE(tap(*w, "nodeWindow/nodeAlliance/btnGet"));
    frame();
    ASSERT_EQ(sentOf(8100, 36), 1u);
    EXPECT_EQ(net->fields(*net->findSent(8100, 36)).ReadInt(), 1);
    reply(8100, 36, {}, 9964);
    frame();
    EXPECT_FALSE(game::itemPushGlobals->ItemBoxUpdateHide);
    EXPECT_FALSE(isOpen("UIAllianceCrossFightGetAward"));
    // A refusal changes nothing in the hub, so no reload is asked for.
    EXPECT_TRUE(hub.reloads.empty());
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeAlliance/btnGet"));

    ASSERT_TRUE(tap(*w, "nodeWindow/nodeAlliance/btnGet"));
    frame();
    // The first claim was refused, so the block on repeated presses has to be lifted again;
    // otherwise the count would stay at 1.
    EXPECT_EQ(sentOf(8100, 36), 2u);
    reply(8100, 36);
    frame();
    auto popup = game::uiMgr->findWindow("UIAllianceCrossFightGetAward");
    ASSERT_TRUE(popup);
    run(0.3);
    EXPECT_TRUE(shown(*popup, "nodeWindow/nodeAward/slot1/imgAlliance"));
    EXPECT_FALSE(shown(*popup, "nodeWindow/nodeAward/slot1/imgPersonal"));
    EXPECT_EQ(slotTexts(*popup, "nodeWindow/nodeAward"),
              (std::vector<std::string>{"5000000000", "11", "12", "13", "14"}));
}

TEST_F(AllianceCrossFightSideTest, TheHubLinkReadsAndReloadsTheHubOnlyWhileItIsOpen) {
    struct Hub {
        struct Data {
            game::sc_AllianceFightEntry reply;
        };
        bool open = true;
        Data kept;
        int reloads = 0;
        bool isOpen() const { return open; }
        const Data& data() const { return kept; }
        void reload(std::function<void()> callback) {
            ++reloads;
            // Runs the callback at once, so the test can count calls without delivering a reply.
            callback();
        }
    };
    auto hub = std::make_shared<Hub>();
    hub->kept.reply.enemyname = "九霄殿";
    // The link gets a weak pointer, so holding it does not keep the hub alive. That is why the
    // reset further down really destroys the hub.
    const game::AllianceFightHubLink link = game::allianceFightHubLink(std::weak_ptr<Hub>(hub));
    ASSERT_NE(link.data(), nullptr);
    EXPECT_EQ(link.data()->enemyname, "九霄殿");
    int called = 0;
    link.reload([&] { ++called; });
    EXPECT_EQ(hub->reloads, 1);
    EXPECT_EQ(called, 1);

    // First the hub is closed but still exists, then it is destroyed. The link has to treat both
    // alike: data gives null, and a reload neither reaches the hub nor runs its callback.
    hub->open = false;
    EXPECT_EQ(link.data(), nullptr);
    link.reload([&] { ++called; });
    EXPECT_EQ(hub->reloads, 1);
    hub.reset();
    EXPECT_EQ(link.data(), nullptr);
    link.reload([&] { ++called; });
    // The value is still 1 after the two later reloads, so their callbacks were dropped rather
    // than run at once or kept for later.
    EXPECT_EQ(called, 1);
}

TEST_F(AllianceCrossFightSideTest, EverySideWindowClosesWhenTheAllianceIsGone) {
    hub.data.award.alliance = crossfightside::awardItem(false, 1, crossfightside::kTwoItems);
    // All four windows are open together, so a single broadcast has to reach each of them and not
    // only the one on top.
    ASSERT_TRUE(openLog({}));
    ASSERT_TRUE(open<game::UIAllianceCrossFightRank>("UIAllianceCrossFightRank",
                                                     game::makeArgs(game::sc_AllianceFightRank{})));
    ASSERT_TRUE(openAward());
    // The second argument is written as std::int32_t because the arguments are stored as std::any,
    // where the type must match exactly when it is read. The value 1 is the alliance award, as in
    // the claim request.
    ASSERT_TRUE(open<game::UIAllianceCrossFightGetAward>(
        "UIAllianceCrossFightGetAward", game::makeArgs(hub.data.award.alliance, std::int32_t{1})));
    run(0.3);
    game::eventMgr->broadcastEvent(game::EventType::ClearAlliance);
    // Closing is checked only after half a second has run, so the windows have time to finish
    // closing.
    run(0.5);
    for (const char* key : {"UIAllianceCrossFightLog", "UIAllianceCrossFightRank",
                            "UIAllianceCrossFightAward", "UIAllianceCrossFightGetAward"})
        EXPECT_FALSE(isOpen(key)) << key;
}

}  // namespace
