// The daily build (the three doubling queries in a chain, the gains they multiply, one build a
// day, the floating gains) and the contribution shop (goods up to the next level, locked ones,
// the purchase's two refusals and the contribution it takes).

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/alliance/UIAllianceBuild.h"
#include "client/ui/alliance/UIAllianceExchange.h"
#include "client/ui/alliance/allianceFeatureEntry.h"
#include "platform/engine/Engine.h"

#include <functional>

namespace {

// Shared ground for the build window and, through the derived class further down, the contribution
// shop. Windows are opened through the alliance hooks, and the popups they ask for are checked
// through the recorded arguments.
class AllianceBuildTest : public alliancetest::AllianceTest {
protected:
    // Both popup keys are recorded before any window exists, so the arguments of the first popup
    // are kept too. The feature entries are installed here because the tests open their windows
    // through game::allianceHooks.
    AllianceBuildTest() {
        for (const char* key : {"uiPopupUse", "uiPopupTextAward"}) record(key);
        game::installAllianceFeatureEntries();
        hold(1, alliancetest::alliance(3, 0));
    }

    // Answers the pending doubling query: running with `parameter`, or off.
    void answerRate(std::int32_t sid, bool running, const std::string& parameter = "") {
        // All queries of a test stay in the sent list, so this relies on findSent giving the
        // newest one. Checking the sid makes the helper depend on order: it has to be called for
        // 1903, then 1904, then 1905.
        auto sent = net->findSent(1800, 56);
        ASSERT_TRUE(sent);
        EXPECT_EQ(net->fields(*sent).ReadInt(), sid);
        reply(1800, 56, [&](host::ByteBuffer& b) {
            b.WriteBoolean(running);
            b.WriteUTF(parameter);
        });
    }
    // Opens the window and answers the whole chain, with only 1905 running. The default "2" is why
    // the third build shows a contribution of 600 where its base gain is 300.
    std::shared_ptr<game::UIAllianceBuild> openBuild(const std::string& scoreParameter = "2") {
        game::allianceHooks->openBuild();
        frame();
        auto w = std::dynamic_pointer_cast<game::UIAllianceBuild>(game::uiMgr->findWindow("UIAllianceBuild"));
        // Without a window there is no query to answer, so the empty pointer goes back at once and
        // the caller's ASSERT_TRUE reports it.
        if (!w) return w;
        answerRate(1903, false);
        answerRate(1904, false);
        answerRate(1905, true, scoreParameter);
        return w;
    }
    std::vector<std::string> floats() const {
        std::vector<std::string> out;
        // The recorded openings are read in the order they happened. The pointer form of any_cast
        // gives null for an argument that is not a std::string, so such an entry is left out
        // instead of throwing.
        for (const auto& o : *opened)
            if (o.key == "uiPopupTextAward")
                if (const auto* s = std::any_cast<std::string>(&o.args.at(0))) out.push_back(*s);
        return out;
    }
};

constexpr const char* kBuildList = "nodeWindow/listBuild";

TEST_F(AllianceBuildTest, TheRatesAreAskedOneAfterAnotherAndTheListWaitsForTheThird) {
    game::allianceHooks->openBuild();
    frame();
    auto w = std::dynamic_pointer_cast<game::UIAllianceBuild>(game::uiMgr->findWindow("UIAllianceBuild"));
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtGold"), "8888");
    for (std::int32_t sid : {1903, 1904, 1905}) {
        SCOPED_TRACE(sid);
        // The expected count follows from the sid: 1903 - 1902 = 1 query sent, then 2, then 3. If
        // the window asked for all the rates at once, the first pass would already see 3.
        EXPECT_EQ(sentOf(1800, 56), static_cast<std::size_t>(sid - 1902)) << "one query at a time";
        // The list is checked before each answer, so it must still be empty when two of the three
        // rates are known.
        EXPECT_TRUE(rows(*w, kBuildList).empty());
        answerRate(sid, sid == 1905, "2");
    }
    const auto cells = rows(*w, kBuildList);
    // Five builds are expected. The cells at index 2 and 3 lie on either side of the change from
    // gold to items: the first shows a gold price, while the second hides that node and names an
    // item.
    ASSERT_EQ(cells.size(), 5u);
    EXPECT_EQ(cellText(cells[2], "txtName"), "高级建设");
    EXPECT_EQ(cellText(cells[2], "txtDesc"), "联盟经验+300，联盟财富+300，个人贡献+600");
    EXPECT_EQ(cellText(cells[2], "nodeGold/txtCount"), "80000");
    EXPECT_TRUE(cells[2]->find("nodeGold")->activeSelf());
    EXPECT_FALSE(cells[3]->find("nodeGold")->activeSelf());
    EXPECT_EQ(cellText(cells[3], "txtItem"), "建设令X1");
    EXPECT_EQ(cellText(cells[4], "txtDesc"), "联盟经验+2000，联盟财富+2000，个人贡献+4000");
    for (auto* cell : cells) EXPECT_TRUE(cell->find("btnBuild")->activeSelf());
}

TEST_F(AllianceBuildTest, ARefusedQueryStopsTheChainAndLeavesTheListEmpty) {
    game::allianceHooks->openBuild();
    frame();
    auto w = std::dynamic_pointer_cast<game::UIAllianceBuild>(game::uiMgr->findWindow("UIAllianceBuild"));
    ASSERT_TRUE(w);
    answerRate(1903, false);
    // The refusal hits the second query, so the count has to stay at 2: 1905 is not asked, and the
    // rate already received for 1903 is not enough to fill the list.
    reply(1800, 56, {}, 9974);
    EXPECT_EQ(sentOf(1800, 56), 2u);
    EXPECT_TRUE(rows(*w, kBuildList).empty());
}

TEST_F(AllianceBuildTest, TheContributionParameterMultipliesOnlyTheContribution) {
    struct Case {
        const char* parameter;
        const char* desc;
        // Whether the parameter is expected to be reported as unusable.
        bool logged;
    } cases[] = {{"2", "联盟经验+300，联盟财富+300，个人贡献+600", false},
                 {"1.5", "联盟经验+300，联盟财富+300，个人贡献+450", false},
                 {"双倍", "联盟经验+300，联盟财富+300，个人贡献+300", true}};
    allowError("is not a multiplier");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.parameter);
        auto w = openBuild(c.parameter);
        ASSERT_TRUE(w);
        const auto cells = rows(*w, kBuildList);
        ASSERT_EQ(cells.size(), 5u);
        EXPECT_EQ(cellText(cells[2], "txtDesc"), c.desc);
        // The searched text includes the quoted parameter, so a message caused by one case cannot
        // be taken for another's.
        EXPECT_EQ(logged("\"" + std::string(c.parameter) + "\" is not a multiplier"), c.logged);
        // The window is closed so that the next pass opens a new one, which starts its chain again
        // at 1903.
        close("UIAllianceBuild");
    }
}

TEST_F(AllianceBuildTest, AGoldBuildGoesOutAtOnceAndTheDayIsThenBuilt) {
    int refreshed = 0;
    game::eventMgr->registerEvent(game::EventType::RefreshAlliance,
                                  [&](const game::EventParams&) { ++refreshed; });
    auto w = openBuild();
    ASSERT_TRUE(w);
    auto cells = rows(*w, kBuildList);
    // The byte sent is the place in the list counted from one: index 2 sends 3 here, and index 4
    // sends 5 in the item test below.
    ASSERT_TRUE(test::probeTap(*w, "btnBuild", cells[2]));
    auto sent = net->findSent(8100, 10);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadByte(), 3);
    EXPECT_TRUE(lastOpened("uiPopupUse") == nullptr) << "no confirmation for gold";

    // After a refusal the build stays 0 and the button stays up, which is what lets the same cell
    // be pressed again a few lines on.
    reply(8100, 10, {}, 9974);
    EXPECT_EQ(game::allianceData->build, 0) << "refused: nothing changes";
    EXPECT_TRUE(cells[2]->find("btnBuild")->activeSelf());

    ASSERT_TRUE(test::probeTap(*w, "btnBuild", cells[2]));
    reply(8100, 10);
    EXPECT_EQ(toasts().back(), "建设成功");
    // The accepted reply has no fields, so the 3 is set by the client from the build it asked for,
    // before the server's record arrives.
    EXPECT_EQ(game::allianceData->build, 3);
    reply(8100, 1, [](host::ByteBuffer& b) {  // the server's record of today's build
        b.WriteInt(1);
        b.WriteByte(3);
        b.WriteBoolean(false);
        b.WriteInt(0);
        game::wire::write(b, alliancetest::alliance(3, 0));
        b.WriteBoolean(false);
        b.WriteBoolean(false);
    });
    // One refresh in total is expected over the refusal, the accepted build and the server's
    // record, so a second broadcast for the same build would fail here.
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(game::allianceData->build, 3);
    // One build uses up the day for all five cells, so every button goes, but only the chosen one
    // at index 2 gets the built mark. The cell pointers were taken before the build, so the test
    // counts on the list being redrawn in the same objects.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        EXPECT_FALSE(cells[i]->find("btnBuild")->activeSelf()) << i;
        EXPECT_EQ(cells[i]->find("imgBuilt")->activeSelf(), i == 2) << i;
    }
    // The gains float up one after another: at 0.2 s, 0.6 s and 1.0 s.
    const struct {
        // Time in seconds at which the list is read. The readings lie 0.02 s before and after each
        // expected float, so one that comes early fails as well as one that comes late.
        double until;
        std::vector<std::string> shown;
    } steps[] = {{0.18, {}},
                 {0.22, {"联盟经验+300"}},
                 {0.58, {"联盟经验+300"}},
                 {0.62, {"联盟经验+300", "联盟财富+300"}},
                 {0.98, {"联盟经验+300", "联盟财富+300"}},
                 {1.02, {"联盟经验+300", "联盟财富+300", "个人贡献+600"}}};
    double at = 0;
    for (const auto& s : steps) {
        // Time moves in frames of 0.01 s. Sums of 0.01 are not exact in a double, so the small
        // tolerance keeps a rounding error from adding one more frame: up to 0.18 it is 18 frames,
        // then 4 more up to 0.22.
        while (at < s.until - 1e-9) {
            frame(0.01);
            at += 0.01;
        }
        EXPECT_EQ(floats(), s.shown) << "at " << s.until;
    }
}

TEST_F(AllianceBuildTest, AnItemBuildAsksFirstAndSendsOnlyOnOk) {
    auto w = openBuild();
    ASSERT_TRUE(w);
    auto cells = rows(*w, kBuildList);
    ASSERT_TRUE(test::probeTap(*w, "btnBuild", cells[4]));
    const game::OpenArgs* args = lastOpened("uiPopupUse");
    ASSERT_NE(args, nullptr);
    // The popup gets the item id, the count held, the question and the function to run on OK, in
    // that order. any_cast needs the exact type, so an id passed as a plain int would throw here.
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(0)), 5719);
    EXPECT_EQ(std::any_cast<std::int64_t>(args->at(1)), 0) << "the count held";
    EXPECT_EQ(std::any_cast<std::string>(args->at(2)), "是否消耗1个至尊建设令进行建设？");
    EXPECT_EQ(sentOf(8100, 10), 0u);
    // Calling the stored function stands for pressing OK. It sends the build although the count
    // held is 0, so the function itself does not check the count.
    std::any_cast<std::function<void()>>(args->at(3))();
    auto sent = net->findSent(8100, 10);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadByte(), 5);
}

// ---- the contribution shop ----

constexpr const char* kGoods = "nodeWindow/listGoods";

class AllianceExchangeTest : public AllianceBuildTest {
protected:
    // Opens the shop and answers its first list request with the given pairs of goods id and count
    // left. The window may be null, in which case nothing is answered.
    std::shared_ptr<game::UIAllianceExchange> openShop(const std::vector<std::pair<int, int>>& goods) {
        game::allianceHooks->openExchange();
        frame();
        auto w = std::dynamic_pointer_cast<game::UIAllianceExchange>(
            game::uiMgr->findWindow("UIAllianceExchange"));
        if (w) answerList(goods);
        return w;
    }
    // Writes a two-byte number of goods, then id and count for each. It is separate from openShop
    // because a purchase makes the window ask for the list again.
    void answerList(const std::vector<std::pair<int, int>>& goods) {
        reply(8100, 24, [&](host::ByteBuffer& b) {
            b.WriteShort(static_cast<std::int16_t>(goods.size()));
            for (auto [id, count] : goods) {
                b.WriteInt(id);
                b.WriteInt(count);
            }
        });
    }
};

TEST_F(AllianceExchangeTest, ALevelThreeAllianceListsGoodsToLevelFourAndLocksThose) {
    allowError("t_AllianceExchange has no row 99");
    std::vector<std::pair<int, int>> goods;
    // The ids run downwards so that a list sorted by id would be noticed, and id % 3 gives counts
    // of 0, 1 and 2 across the goods.
    for (int id = 32; id >= 1; --id) goods.emplace_back(id, id % 3);
    goods.emplace_back(99, 1);
    auto w = openShop(goods);
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtScore"), "我的贡献：40/90");
    const auto cells = rows(*w, kGoods);
    // Of the 33 goods sent, ids 13 to 32 unlock too late to be listed and 99 has no table row.
    // That one is logged and skipped without spoiling the rest of the list.
    ASSERT_EQ(cells.size(), 12u) << "ids 12 down to 1: unlock levels 1 to 4";
    EXPECT_TRUE(logged("t_AllianceExchange has no row 99"));
    // In the order received: id 12 (level 4) first, id 1 (level 1) last.
    EXPECT_EQ(cellText(cells[0], "txtName"), "红颜礼盒");
    EXPECT_EQ(cellText(cells[0], "txtPrice"), "200积分");
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Turns the cell's place back into its id: cell 0 is id 12, cell 2 is id 10, the last
        // locked one, and cell 3 is id 9, the first that can be bought.
        const int id = 12 - static_cast<int>(i);
        SCOPED_TRACE(id);
        const bool locked = id >= 10;
        EXPECT_EQ(cells[i]->find("imgLock")->activeSelf(), locked);
        if (locked) {
            EXPECT_EQ(cellText(cells[i], "imgLock/txtLock"), "联盟4级解锁");
        }
        // A count of zero hides the number altogether, as for ids 12, 9, 6 and 3; otherwise it
        // shows what is left, for example 2 for id 11.
        EXPECT_EQ(cells[i]->find("imgCount")->activeSelf(), id % 3 > 0);
        if (id % 3 > 0) {
            EXPECT_EQ(cellText(cells[i], "imgCount/txtCount"), std::to_string(id % 3));
        }
    }
}

TEST_F(AllianceExchangeTest, BuyingRefusesTooLittleContributionFirstThenNoneLeft) {
    // The player holds 40 contribution.
    struct Case {
        int id;
        int count;
        const char* toast;  // "" when the purchase goes out
    } cases[] = {{3, 0, "贡献不足"}, {3, 5, "贡献不足"}, {1, 0, "该物品已兑换完"}, {1, 2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " with " + std::to_string(c.count) + " left");
        auto w = openShop({{c.id, c.count}});
        ASSERT_TRUE(w);
        // Messages pile up over the cases, so each one is measured against the number there was
        // before its own tap.
        const auto before = toasts().size();
        ASSERT_TRUE(test::probeTap(*w, "btnBuy", rows(*w, kGoods).at(0)));
        if (*c.toast) {
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(toasts().back(), c.toast);
            // This counts the purchases of the whole test, so the one case that does send has to
            // stay last in the table.
            EXPECT_EQ(sentOf(8100, 25), 0u);
        } else {
            EXPECT_EQ(toasts().size(), before);
            auto sent = net->findSent(8100, 25);
            ASSERT_TRUE(sent);
            EXPECT_EQ(net->fields(*sent).ReadInt(), c.id);
        }
        close("UIAllianceExchange");
    }
}

TEST_F(AllianceExchangeTest, APurchaseTakesThePriceAndTheNewListShowsIt) {
    int refreshed = 0;
    game::eventMgr->registerEvent(game::EventType::RefreshAlliance,
                                  [&](const game::EventParams&) { ++refreshed; });
    auto w = openShop({{1, 3}, {2, 0}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(test::probeTap(*w, "btnBuy", rows(*w, kGoods).at(0)));
    reply(8100, 25, {}, 9974);
    // The opening of the shop asked for the list once. A refused purchase must neither take the
    // price nor ask for the list again, so that count stays at 1.
    EXPECT_EQ(game::allianceData->player()->score, 40) << "refused: the contribution stays";
    EXPECT_EQ(sentOf(8100, 24), 1u);

    ASSERT_TRUE(test::probeTap(*w, "btnBuy", rows(*w, kGoods).at(0)));
    reply(8100, 25);
    // Goods 1 cost 10, so 40 becomes 30. The accepted reply has no fields: the client takes the
    // price off by itself.
    EXPECT_EQ(game::allianceData->player()->score, 30);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(sentOf(8100, 24), 2u) << "the list is asked again";
    answerList({{1, 2}, {2, 0}});
    // Only the first number falls with a purchase; the 90 after the slash stays as it was. The
    // count left comes from the new list, where it is 2 instead of 3.
    EXPECT_EQ(text(*w, "nodeWindow/txtScore"), "我的贡献：30/90");
    EXPECT_EQ(cellText(rows(*w, kGoods).at(0), "imgCount/txtCount"), "2");
}

}  // namespace
