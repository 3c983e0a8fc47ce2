// The retainer list: its five tabs and their order, the exiled retainers last and inert, the red
// dots and stars, the exile count above 30 retainers, and the record handed to the detail window.

#include "menke/MenkeWindowTestSupport.h"

#include "client/common/systemOpen.h"
#include "client/framework/frameworkLoad.h"
#include "client/gameData/mainCity/mainCityData.h"

namespace menketest {
namespace {

using test::guest;

// Drives the retainer list window by taps and reads what its cards then show. SetUp hands five
// records and the exiled sids to the model, then opens the window, so that a test starts from
// drawn cards. Window and model share the retainer objects, so a test can change one through
// menke() and see it on the cards after an event. The second fixture starts with no list, because
// its tests set their own before opening.
class MenkeListTest : public MenkeWindowTest {
protected:
    // Levels 11 to 15 tell the retainers apart on the cards. Total aptitude: 1105 30, 1103 and
    // 1104 20 each, 1101 10; 1102 (60) is exiled. 1102 and 1105 have skill experience to spend.
    void SetUp() override {
        // A record takes sid, level, title, then book and skill pairs of sid and level. A book
        // adds its level times its stars to the aptitude: 3111 has three stars, so 10 gives 1105
        // its 30, and 3106 has two, so 30 gives 1102 its 60.
        std::vector<game::p_guest> list = {guest(1101, 11, 2200, {{3101, 10}}, {{4101, 1}}),
                                           guest(1102, 12, 2200, {{3106, 30}}, {{4101, 1}}),
                                           guest(1103, 13, 2200, {{3101, 20}}, {{4101, 1}}),
                                           guest(1104, 14, 2200, {{3101, 20}}, {{4101, 1}}),
                                           guest(1105, 15, 2200, {{3111, 10}}, {{4101, 1}})};
        // The exiled 1102 gets experience too; otherwise its missing dot would prove nothing.
        list[1].skillexp = 100000;
        list[4].skillexp = 100000;
        list[4].star = 10;
        setMenkes(list, {1102});
        w = open<game::UIMenke>("UIMenke");
        ASSERT_TRUE(w);
    }
    // Levels are unique in SetUp, so the texts in cell order tell both who is listed and in what
    // order.
    std::vector<std::string> levels() { return cellTexts(*w, "nodeWindow/list", "txtLevel"); }

    std::shared_ptr<game::UIMenke> w;
};

TEST_F(MenkeListTest, EachTabListsItsSpecialtyByAptitudeThenSidWithTheExiledLast) {
    struct Case {
        int tab;
        std::vector<std::string> levels;
        // Leaves the exiled out: the first tab draws five cards but counts 4.
        std::string count;
    };
    const Case cases[] = {
        {0, {"15", "13", "14", "11", "12"}, "4"},  // all; 1103 before 1104 on equal aptitude
        {1, {"11", "12"}, "1"},                    // force: 1101 (specialty 5) and the exiled 1102
        {2, {"13", "11"}, "2"},                    // intelligence
        {3, {"14", "11"}, "2"},                    // the third tab is politics (specialty 4)
        {4, {"15", "11"}, "2"},                    // the fourth is charm (specialty 3)
    };
    for (const Case& c : cases) {
        // The array is indexed by the tab number, so its order must match m_index.
        const std::string tab = std::string("nodeWindow/tabs/") +
                                std::array{"tabAll", "tabWuli", "tabZhili", "tabZhengzhi", "tabMeili"}[c.tab];
        ASSERT_TRUE(tap(*w, tab)) << c.tab;
        EXPECT_EQ(w->m_index, c.tab);
        EXPECT_EQ(levels(), c.levels) << "tab " << c.tab;
        EXPECT_EQ(text(*w, "nodeWindow/txtCount"), c.count) << "tab " << c.tab;
    }
    EXPECT_FALSE(shown(*w, "nodeWindow/txtLiufang")) << "five retainers listed";
}

TEST_F(MenkeListTest, AnExiledCardIsGreyInertAndWithoutItsRedDot) {
    const std::vector<engine::GameObject*> all = cells(*w, "nodeWindow/list");
    ASSERT_EQ(all.size(), 5u);
    // 1102 has the highest aptitude, 60, and still comes last, since exile outranks aptitude in
    // the sort.
    engine::GameObject* exiled = all[4];
    engine::GameObject* red = all[0];  // 1105
    // The model keeps the flag up in exile, so it is the card that hides the dot.
    ASSERT_TRUE(menke(1102).red);
    EXPECT_FALSE(cellShown(exiled, "imgRed"));
    EXPECT_TRUE(cellShown(exiled, "imgLiufang"));
    EXPECT_TRUE(cellShown(red, "imgRed"));
    EXPECT_FALSE(cellShown(red, "imgLiufang"));
    for (const char* path : {"btnHead/imgBg", "btnHead/imgHead", "btnHead/imgBorder"}) {
        auto* img = exiled->find(path)->getComponent<engine::Image>();
        EXPECT_EQ(img->material, "SpriteDefaultGray") << path;
        EXPECT_TRUE(img->color == engine::Color::black()) << path;
        EXPECT_TRUE(red->find(path)->getComponent<engine::Image>()->color == engine::Color::white()) << path;
    }
    EXPECT_FALSE(tapIn(exiled, "btnHead")) << "the exiled card takes no tap";
    EXPECT_EQ(game::uiMgr->findWindow("UIMenkeDetail"), nullptr);
    // Stars: ten lit for awakening level 10, none for 0.
    for (int i = 1; i <= 10; ++i) {
        // SetUp gives a star level to 1105 alone, so all[3], which is 1101, has none lit.
        EXPECT_TRUE(cellShown(red, "nodeStar/star" + std::to_string(i))) << i;
        EXPECT_FALSE(cellShown(all[3], "nodeStar/star" + std::to_string(i))) << i;
    }
}

TEST_F(MenkeListTest, ACardOpensTheDetailPagingThroughTheShownRetainersNotInExile) {
    // Goes through the force tab first, which holds just 1101 and 1102, so a paging list left over
    // from it would show in the sids below.
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabWuli"));
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabAll"));
    const std::vector<engine::GameObject*> all = cells(*w, "nodeWindow/list");
    ASSERT_TRUE(tapIn(all[2], "btnHead"));  // 1104, third card
    frame();
    auto detail = game::uiMgr->getUIAs<game::UIMenkeDetail>("UIMenkeDetail");
    ASSERT_TRUE(detail && detail->isOpen());
    std::vector<std::int32_t> sids;
    for (const auto& m : detail->list()) sids.push_back(m->sid);
    EXPECT_EQ(sids, (std::vector<std::int32_t>{1105, 1103, 1104, 1101}));
    // Counted from 1: 1104 is the third of the four.
    EXPECT_EQ(detail->index(), 3);
    EXPECT_EQ(detail->menke()->sid, 1104);
    EXPECT_EQ(detail->menke().get(), &menke(1104)) << "the model's own object";
}

TEST_F(MenkeListTest, CardsRedrawInPlaceOnARetainerEventWithoutResorting) {
    menke(1101).level = 99;
    menke(1101).books[0].level = 500;  // would sort it first
    menke(1101).refresh();
    // The cards redraw from the changed objects: 1101 now shows 99 but stays fourth, although its
    // aptitude of 500 is far above the 30 of 1105.
    game::eventMgr->broadcastEvent(game::EventType::Menke_LevelUp);
    EXPECT_EQ(levels(), (std::vector<std::string>{"15", "13", "14", "99", "12"}));
    ASSERT_TRUE(tap(*w, "nodeWindow/tabs/tabAll"));
    EXPECT_EQ(levels(), (std::vector<std::string>{"99", "15", "13", "14", "12"})) << "a tab change resorts";
}

class MenkeListCountTest : public MenkeWindowTest {};

TEST_F(MenkeListCountTest, TheExileCountShowsOnlyAboveThirtyRetainers) {
    for (int listed : {30, 31}) {
        std::vector<game::p_guest> list;
        // The two exiled sids count towards the limit: 31 listed leave 29 free, and the exile text
        // still shows.
        for (int i = 0; i < listed; ++i) list.push_back(guest(1201 + i, 10, 2200, {{3101, 1}}));
        setMenkes(list, {1201, 1202});
        auto w = open<game::UIMenke>("UIMenke");
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, "nodeWindow/txtLiufang"), listed == 31) << listed;
        // The text is filled in at 30 as well, where it stays hidden.
        EXPECT_EQ(text(*w, "nodeWindow/txtLiufang"), "流放门客：2") << listed;
        EXPECT_EQ(text(*w, "nodeWindow/txtCount"), std::to_string(listed - 2));
        game::uiMgr->closeUIConfig("UIMenke");
        frame();
    }
}

TEST_F(MenkeListCountTest, NoRetainerGivesAnEmptyListAndACountOfZero) {
    setMenkes({});
    auto w = open<game::UIMenke>("UIMenke");
    ASSERT_TRUE(w);
    EXPECT_TRUE(cells(*w, "nodeWindow/list").empty());
    EXPECT_EQ(text(*w, "nodeWindow/txtCount"), "0");
}

TEST_F(MenkeListCountTest, TheShippedClientWiresTheBottomBarDotAndTheMainTaskTarget) {
    // The hooks checked below are set by the client's start-up steps, so these run first.
    for (game::FrameworkLoadStep step : game::frameworkLoadSteps()) step();
    ASSERT_TRUE(game::mainCityHooks->menkeRed);
    game::p_guest ready = guest(1101, 10, 2200, {{3101, 1}}, {{4101, 1}});
    setMenkes({ready});
    EXPECT_FALSE(game::mainCityHooks->menkeRed());
    ready.skillexp = 100000;  // a skill level is ready
    setMenkes({ready});
    EXPECT_TRUE(game::mainCityHooks->menkeRed());
    EXPECT_TRUE(game::gotoRouter->has(game::gotoTarget::mainTaskMenkeDetail));
}

}  // namespace
}  // namespace menketest
