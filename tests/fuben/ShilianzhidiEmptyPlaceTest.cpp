// The trial ground's choice: an empty place shows only its empty look, at open and once its
// retainer is taken off again; a filled place shows the life bar with its percentage.

#include "FubenTestSupport.h"

#include "client/ui/shilianzhidi/UIShilianzhidi.h"

namespace {

class ShilianzhidiEmptyPlaceTest : public fubentest::FubenTest {
protected:
    ShilianzhidiEmptyPlaceTest() {
        game::menkeData->menkes.clear();
        game::p_guest g;
        g.sid = 1101;
        g.level = 60;
        g.title = 2200;
        EXPECT_TRUE(game::menkeData->addMenke(g));
        game::menkeData->menkes.at(1101)->totalBookValue = 1000;
    }
};

TEST_F(ShilianzhidiEmptyPlaceTest, TheLifeBarShowsOnlyOnAFilledPlace) {
    game::sc_Proving_GetInfo info;
    info.sid = 1;
    auto w = open<game::UIShilianzhidi>("UIShilianzhidi", game::makeArgs(info));
    ASSERT_TRUE(tap(*w, "nodeTower/stage1"));
    const std::string place = "panelChoose/nodeWindow/place";
    for (const char* p : {"1", "2", "3"}) {
        EXPECT_FALSE(shown(*w, place + p + "/sliderLife")) << "empty at open: place " << p;
        EXPECT_TRUE(shown(*w, place + p + "/btnEmpty")) << p;
    }
    ASSERT_TRUE(tap(*w, "panelChoose/nodeWindow/list/content/item0/btnChuZhan"));
    EXPECT_TRUE(shown(*w, place + "1/sliderLife"));
    EXPECT_EQ(text(*w, place + "1/sliderLife/txtLife"), "100%");
    EXPECT_FALSE(shown(*w, place + "2/sliderLife"));
    ASSERT_TRUE(tap(*w, place + "1/btnHead"));
    EXPECT_FALSE(shown(*w, place + "1/sliderLife")) << "taken off: the empty look only";
    EXPECT_TRUE(shown(*w, place + "1/btnEmpty/imgSelect"));
}

}  // namespace
