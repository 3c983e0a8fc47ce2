// The exile cages: cages from the list reply (a record naming a retainer not held is logged and
// left inert), countdown texts, the leaves, the cage and recall prices with the doubling event,
// the free recall once the time is over, and the exile condition of more than 30 retainers.

#include "menke/MenkeWindowSupport.h"

#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/menke/exileRules.h"
#include "client/ui/menke/UILiufangMenke.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>
#include <tuple>

namespace test {
namespace {

using Record = std::tuple<std::int32_t, std::int32_t, std::int32_t>;  // position, sid, seconds left

// Each test here starts with three retainers held by the model and drives the real window by taps,
// with replies written by hand except in the sandbox test. A tap or hook leaves a request in
// `net`, an answer helper replies to it, and a frame lets the window redraw before texts are read.
// Requests are counted since the last clearSent(), so a test clears them after opening the window;
// otherwise the opening's own list request would be counted too.
class ExileWindowTest : public MenkeWindowTest {
protected:
    void SetUp() override {
        MenkeWindowTest::SetUp();
        retainers({guest(1101, 151, 2202), guest(1102, 60, 2200), guest(1103, 12, 2200)});
    }
    // Opens the window through the building's entry with this exile list.
    std::shared_ptr<game::UILiufangMenke> openCages(std::int32_t size, std::vector<Record> records) {
        // The hook sends the list request, so the reply can only follow it, and the window is
        // looked up after a frame. The result may be null, which is why several callers assert it
        // before use.
        game::mainCityHooks->openLiufang();
        answerList(size, records);
        frame();
        return top<game::UILiufangMenke>("UILiufangMenke");
    }
    // Writes the reply's body in its wire order: cage count, number of records, then position, sid
    // and seconds for each record. The count and the records are independent, so a test can place
    // a record at position 9 while there are only 5 cages.
    void answerList(std::int32_t size, const std::vector<Record>& records) {
        EXPECT_TRUE(net->answerLast(2300, 1, [&](host::ByteBuffer& b) {
            b.WriteInt(size);
            // The record count travels as 16 bits, unlike the cage count, so a list longer than
            // 32767 records would not survive the cast.
            b.WriteShort(static_cast<std::int16_t>(records.size()));
            for (auto [p, sid, t] : records) {
                b.WriteInt(p);
                b.WriteInt(sid);
                b.WriteInt(t);
            }
        }));
    }
    void answerEvent(bool running, const char* parameter) {
        // A failed ASSERT returns from this helper only and the calling test runs on. Exactly one
        // event request must have been sent since the last clearSent().
        ASSERT_EQ(net->sentCountOf(1800, 56), 1u);
        EXPECT_EQ(net->fields(*net->findSent(1800, 56)).ReadInt(), 1917) << "the exile recall's event";
        net->answerLast(1800, 56, [&](host::ByteBuffer& b) {
            b.WriteBoolean(running);
            b.WriteUTF(parameter);
        });
        frame();
    }
    engine::GameObject* cage(game::UILiufangMenke& w, std::size_t i) {
        // The index starts at 0 while the positions in the records start at 1, so index 2 is the
        // cage of position 3. at() throws when the list has fewer cells.
        return cells(w, "nodeWindow/listCage").at(i);
    }
    // Makes `extra` more retainers from copies of retainer 1101's row.
    void moreRetainers(int extra) {
        // The table is read from the source tree on each call, so rows added by an earlier call do
        // not pile up: asking for 27 and then 28 gives 28 added rows, not 55.
        std::ifstream in(GAME_SOURCE_DIR "/data/config/t_menke.json");
        std::stringstream text;
        text << in.rdbuf();
        nlohmann::json table = nlohmann::json::parse(text.str());
        const nlohmann::json first = table["rows"][0];
        std::vector<game::p_guest> list{guest(1101, 151, 2202), guest(1102, 60, 2200), guest(1103, 12, 2200)};
        for (int i = 0; i < extra; ++i) {
            nlohmann::json row = first;
            // The first column takes the new sid, so that the guest of the same number has a row
            // of its own.
            row[0] = 5001 + i;
            table["rows"].push_back(row);
            list.push_back(guest(5001 + i, 10, 2200));
        }
        // The table goes in before the model receives guests that name its new rows. If loading
        // fails the helper returns here and the retainers stay as they were.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_menke", table.dump()));
        retainers(list);
    }
};

TEST_F(ExileWindowTest, CagesShowTheirRetainersAndCountdowns) {
    // The four records cover a running countdown, one that is over, a retainer not held, and
    // position 9 where only five cages exist.
    auto w = openCages(5, {{1, 1101, 93600}, {2, 1102, 0}, {3, 7777, 100}, {9, 1103, 50}});
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_TRUE(logged("names retainer 7777")) << "a cage naming a retainer not held is logged";
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCage"), "流放门客：4/5") << "every record counts in the label";
    ASSERT_EQ(cells(*w, "nodeWindow/listCage").size(), 5u) << "a record beyond the cages has no cage";
    frame();
    EXPECT_EQ(textOf(cage(*w, 0), "btnCage/txtName"), "李文渊");
    // 93600 s is exactly 1 day and 2 hours (86400 + 7200). With a frame's time taken off, the
    // whole hours drop to 1.
    EXPECT_EQ(textOf(cage(*w, 0), "btnCage/txtTime"), "1天1时") << "93600 s less a frame";
    EXPECT_TRUE(shownIn(cage(*w, 0), "btnCage/imgPortrait"));
    EXPECT_EQ(textOf(cage(*w, 1), "btnCage/txtTime"), "可召回");
    EXPECT_EQ(textOf(cage(*w, 2), "btnCage/txtName"), "");
    EXPECT_FALSE(shownIn(cage(*w, 2), "btnCage/imgPortrait"));
    EXPECT_EQ(textOf(cage(*w, 2), "btnCage/txtTime"), "") << "the stranger's cage runs no countdown";
    EXPECT_FALSE(shownIn(cage(*w, 3), "btnCage/imgBase")) << "an empty cage";
    EXPECT_EQ(w->getObj("nodeWindow/nodeLeaves")->children().size(), 2u) << "five cages: two leaf effects";
    EXPECT_TRUE(game::menkeData->get(1101)->isLiufang);

    // A tap on the stranger's cage sends nothing.
    net->clearSent();
    tapIn(cage(*w, 2), "btnCage");
    EXPECT_EQ(net->sentCount(), 0u);
    // Once its time is over a cage recalls at once, without a price.
    tapIn(cage(*w, 1), "btnCage");
    ASSERT_EQ(net->sentCountOf(2300, 4), 1u);
    EXPECT_EQ(net->sentCountOf(1800, 56), 0u);
    // Index 0 is the recall, because the requests were cleared before the two taps and the first
    // tap sent none.
    EXPECT_EQ(net->fields(0).ReadInt(), 1102);
    net->answerLast(2300, 4);
    frame();
    EXPECT_EQ(lastToast(), "赵子谦已被召回");
    EXPECT_EQ(net->sentCountOf(2300, 1), 1u) << "the list is asked for again";
    // The new list names 1101 alone, so the label falls from 4/5 to 1/5 and 1102 must no longer be
    // marked as exiled.
    answerList(5, {{1, 1101, 93600}});
    frame();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCage"), "流放门客：1/5");
    EXPECT_FALSE(game::menkeData->get(1102)->isLiufang);
}

TEST_F(ExileWindowTest, CountdownTextsAndLeaves) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The text shows two neighbouring units and cuts the rest: 97200 = 86400 + 3 * 3600 gives days
    // and hours, 7500 = 2 * 3600 + 5 * 60 gives hours and minutes, and 59.9 stays at 59 seconds.
    // Zero and negative times both read as ready for recall.
    for (const Case c : {Case{97200, "1天3时"}, Case{7500, "2时5分"}, Case{270, "4分30秒"}, Case{0, "可召回"},
                         Case{-5, "可召回"}, Case{59.9, "0分59秒"}})
        EXPECT_EQ(game::exile::countdownText(c.seconds), c.text) << c.seconds;
    // The values fit one leaf for the first cage plus one for each group of four begun after it:
    // for 6 cages, 5 / 4 rounded up is 2, plus 1 makes 3. Counts below 1 are held at one leaf and
    // counts above 100 at 26.
    for (auto [size, leaves] : {std::pair{1, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {100, 26},
                                {101, 26}, {2147483647, 26}, {0, 1}, {-3, 1}})
        EXPECT_EQ(game::exile::leafCount(size), leaves) << size;
}

// A cage count from the server past the most drawn (100) is logged and cut: the window draws 100
// cages and their 26 leaves, a record in a cage past them has none, and one within keeps its own.
TEST_F(ExileWindowTest, ACageCountPastTheMostDrawnIsCutAndLogged) {
    auto w = openCages(2147483647, {{3, 1101, 93600}, {2147483647, 1102, 0}});
    ASSERT_TRUE(w && w->isOpen());
    EXPECT_TRUE(logged("exile list: 2147483647 cages, more than the 100 drawn; the rest are left out"));
    ASSERT_EQ(cells(*w, "nodeWindow/listCage").size(), 100u);
    EXPECT_EQ(w->getObj("nodeWindow/nodeLeaves")->children().size(), 26u);
    frame();
    EXPECT_EQ(textOf(cage(*w, 2), "btnCage/txtName"), "李文渊");
    EXPECT_FALSE(shownIn(cage(*w, 99), "btnCage/imgBase")) << "the last cage drawn is empty";
}

TEST_F(ExileWindowTest, ARecallBeforeTheEndIsPricedByTheDaysLeft) {
    struct Case {
        std::int32_t seconds;
        bool running;
        const char* parameter;
        const char* prompt;
    };
    // The price is 100 for each day begun: 3600 s lies within the first day, and 190800 s is 2
    // days and 5 hours, so three days are paid. A running event multiplies this by its parameter,
    // turning 300 into 600.
    const Case cases[] = {
        {3600, false, "1", "提前召回需花费100元宝，确定召回李文渊吗？"},
        {190800, false, "1", "提前召回需花费300元宝，确定召回李文渊吗？"},
        {3600, true, "2", "提前召回需花费200元宝，确定召回李文渊吗？"},
        {190800, true, "2", "提前召回需花费600元宝，确定召回李文渊吗？"},
    };
    for (const Case& c : cases) {
        auto w = openCages(3, {{1, 1101, c.seconds}});
        frame();
        // Cleared after the opening, so that answerEvent() and the counts below see only what the
        // tap and the prompt send.
        net->clearSent();
        tapIn(cage(*w, 0), "btnCage");
        answerEvent(c.running, c.parameter);
        auto prompt = top<game::uiPopupTwoButtons>("uiPopupTwoButtons");
        ASSERT_TRUE(prompt) << c.prompt;
        EXPECT_EQ(probeText(*prompt, "imgBg/txtTiShi"), c.prompt);
        probeTap(*prompt, "imgBg/nodeButton/btnOk");
        frame();
        ASSERT_EQ(net->sentCountOf(2300, 4), 1u) << c.prompt;
        EXPECT_EQ(net->fields(*net->findSent(2300, 4)).ReadInt(), 1101);
        net->answerLast(2300, 4, {}, 3);  // refused: nothing is reloaded
        frame();
        EXPECT_EQ(net->sentCountOf(2300, 1), 0u);
        // The next pass opens the same window again, so this one has to be gone before then.
        probeTap(*w, "nodeWindow/btnClose");
        run(0.3);  // the pop-out, then the close
    }
}

TEST_F(ExileWindowTest, BuyingACageUsesTheLastPriceThenHidesTheButton) {
    auto w = openCages(4, {});
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnAdd")) << "four cages, four prices: the last one still applies";
    net->clearSent();
    probeTap(*w, "nodeWindow/btnAdd");
    frame();
    EXPECT_EQ(net->sentCountOf(1800, 56), 0u) << "no doubling event for cages";
    auto prompt = top<game::uiPopupUse>("uiPopupUse");
    ASSERT_TRUE(prompt);
    EXPECT_EQ(probeText(*prompt, "nodeWindow/txtTiShi"),
              "是否花费<color=#15BF0F>1000</color>元宝开启一个新的牢笼？");
    probeTap(*prompt, "nodeWindow/btnOk");
    frame();
    ASSERT_EQ(net->sentCountOf(2300, 2), 1u);
    net->answerLast(2300, 2);
    frame();
    EXPECT_EQ(lastToast(), "开启成功");
    // The purchase reply alone carries no cage count; the button goes once a list with five cages
    // has arrived.
    answerList(5, {});
    frame();
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnAdd"));
}

TEST_F(ExileWindowTest, ExilingNeedsMoreThanThirtyRetainersOutside) {
    for (int extra : {27, 28}) {  // 30 and 31 retainers
        moreRetainers(extra);
        auto w = openCages(3, {});
        net->clearSent();
        // Index 1 is the cage at position 2, the number the exile request must carry below.
        tapIn(cage(*w, 1), "btnCage");
        EXPECT_TRUE(probeShown(*w, "nodePicker"));
        const auto rows = cells(*w, "nodePicker/nodeWindow/listMenke");
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(3 + extra));
        EXPECT_EQ(probeText(*w, "nodePicker/nodeWindow/txtCount"),
                  "可流放门客：" + std::to_string(3 + extra));
        tapIn(rows[0], "btnExile");
        EXPECT_TRUE(probeShown(*w, "nodePicker/nodeConfirm"));
        // The name is taken from the confirmation, so the story text can be checked without
        // knowing which retainer the picker lists first.
        const std::string name = probeText(*w, "nodePicker/nodeConfirm/nodeWindow/txtName");
        probeTap(*w, "nodePicker/nodeConfirm/nodeWindow/btnOk");
        if (extra == 27) {
            EXPECT_EQ(lastToast(), "未流放的门客不足31名，无法流放");
            EXPECT_EQ(net->sentCountOf(2300, 3), 0u);
            EXPECT_TRUE(probeShown(*w, "nodePicker/nodeConfirm")) << "the confirmation stays open";
        } else {
            ASSERT_EQ(net->sentCountOf(2300, 3), 1u);
            host::ByteBuffer f = net->fields(*net->findSent(2300, 3));
            EXPECT_EQ(f.ReadInt(), 2) << "the cage clicked";
            f.ReadInt();
            net->answerLast(2300, 3);
            frame();
            EXPECT_TRUE(probeShown(*w, "nodeStory"));
            EXPECT_EQ(probeText(*w, "nodeStory/txtStory"), name + "被流放边疆，3天后方可归来。");
            run(1.1);
            EXPECT_FALSE(probeShown(*w, "nodePicker")) << "hidden once the story has faded in";
            EXPECT_EQ(net->sentCountOf(2300, 1), 1u) << "then the list is asked for again";
        }
        probeTap(*w, "nodeWindow/btnClose");
        run(0.3);  // the pop-out, then the close
    }
}

// 31 held, one caged: the condition shown and the refusal both count the 30 outside the cages.
TEST_F(ExileWindowTest, TheConditionShownCountsWhatTheRefusalCounts) {
    moreRetainers(28);
    auto w = openCages(3, {{1, 1101, 100}});
    // The condition says more than 30 and the refusal says fewer than 31, which is the same bound:
    // 30 outside the cages fails both.
    EXPECT_EQ(probeText(*w, "nodeWindow/nodeInfo/txtCondValue"), "未流放的门客超过30名");
    net->clearSent();
    tapIn(cage(*w, 1), "btnCage");
    const auto rows = cells(*w, "nodePicker/nodeWindow/listMenke");
    ASSERT_EQ(rows.size(), 30u);
    EXPECT_EQ(probeText(*w, "nodePicker/nodeWindow/txtCount"), "可流放门客：30");
    tapIn(rows[0], "btnExile");
    probeTap(*w, "nodePicker/nodeConfirm/nodeWindow/btnOk");
    EXPECT_EQ(lastToast(), "未流放的门客不足31名，无法流放");
    EXPECT_EQ(net->sentCountOf(2300, 3), 0u);
}

TEST_F(ExileWindowTest, TheCagesAgainstTheSandboxServer) {
    SandboxServerProcess server;
    FrameSocket socket;
    ASSERT_TRUE(server.start());
    ASSERT_TRUE(socket.connect(server.gamePort()));
    // The helper's own assertions would return only from the helper; this wrapper ends the test as
    // well when entering fails.
    ASSERT_NO_FATAL_FAILURE(enterSandboxRole(socket, "exile-window"));
    game::mainCityHooks->openLiufang();
    // Here the replies come from the server process, so relay() takes the place of answerList()
    // and has to run after each step that sends a request.
    relay(socket);
    auto w = top<game::UILiufangMenke>("UILiufangMenke");
    ASSERT_TRUE(w && w->isOpen());
    frame();
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCage"), "流放门客：1/3");
    EXPECT_EQ(textOf(cage(*w, 0), "btnCage/txtName"), "孙伯远");
    EXPECT_EQ(textOf(cage(*w, 0), "btnCage/txtTime"), "1时29分");
    tapIn(cage(*w, 0), "btnCage");
    relay(socket);  // the recall's doubling event is off
    auto prompt = top<game::uiPopupTwoButtons>("uiPopupTwoButtons");
    ASSERT_TRUE(prompt);
    // The time left, 1 hour 29 minutes, lies within one begun day, hence the price of 100 that the
    // gold check below takes off.
    EXPECT_EQ(probeText(*prompt, "imgBg/txtTiShi"), "提前召回需花费100元宝，确定召回孙伯远吗？");
    probeTap(*prompt, "imgBg/nodeButton/btnOk");
    relay(socket);  // the recall
    EXPECT_EQ(lastToast(), "孙伯远已被召回");
    relay(socket);  // the list again
    EXPECT_EQ(probeText(*w, "nodeWindow/txtCage"), "流放门客：0/3") << "the sandbox keeps the recall";
    EXPECT_EQ(game::gameDataManager->playerInfo.gold, 8888 - 100) << "the gold push";
}

}  // namespace
}  // namespace test
