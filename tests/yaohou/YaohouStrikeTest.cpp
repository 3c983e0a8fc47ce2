// The hunt fight's blow as the player watches it: the portrait grows, drops, flies at the target
// and shrinks while the target shakes; the hit effect shows on the target on arrival, and the
// result panel opens only once the portrait has shrunk and hidden.
#include "chengfa/ChengFaTestSupport.h"

#include "client/gameData/menke/menkeData.h"
#include "client/message/yaohou/yaohouMsgs.h"
#include "client/ui/yaohou/UIYaohouFight.h"
#include "items/ItemRecordSamples.h"

#include <cmath>

namespace chengfatest {
namespace {

using test::probeShown;
using test::probeTap;

// Follows one blow of the hunt fight through time and compares the portrait and the target with
// where they stood before it. The fixture gives the player two retainers, neither of whom has
// fought, so that a second one can step up after the first. The test answers the fight request and
// then moves on with until(), whose times count from that reply. Since until() only runs forward,
// its times have to rise from check to check.
class YaohouStrikeTest : public ChengFaWindowTest {
protected:
    YaohouStrikeTest() {
        game::menkeData->menkes.clear();
        for (std::int32_t sid : {1101, 1102}) {
            game::p_guest g;
            g.sid = sid;
            g.title = 2200;
            EXPECT_TRUE(game::menkeData->addMenke(g));
        }
        game::activityStore->details.setYaohouActivityFightedGuestList({});
    }
    engine::GameObject& node(game::UIBase& w, const std::string& path) {
        engine::GameObject* o = w.getObj(path);
        EXPECT_TRUE(o) << path;
        return *o;
    }
    // Frames of 0.05 s up to `at` seconds after the reply.
    void until(double at) {
        // The half step of 0.025 absorbs the rounding that builds up from adding 0.05: until(0.5)
        // runs ten frames from zero and stops at about 0.5, neither one short nor one over.
        for (; elapsed_ + 0.025 < at; elapsed_ += 0.05) tick(0.05);
    }
    double elapsed_ = 0;
};

TEST_F(YaohouStrikeTest, ThePortraitGrowsDropsFliesAndShrinksBeforeTheResultShows) {
    game::sc_Explore_FightInfoGet info;
    info.objectid = 1001;
    info.exploresid = 5;
    info.hp = 1000;
    auto w = open<game::UIYaohouFight>("UIYaohouFight", game::makeArgs(std::int64_t{1101}, info));
    ASSERT_TRUE(w);
    engine::GameObject& portrait = node(*w, "nodeWindow/btnPortrait");
    engine::GameObject& target = node(*w, "nodeWindow/imgTarget");
    // Read before the tap, because the blow moves both nodes and the later checks measure against
    // these places.
    const engine::Vec3 home = portrait.position(), aim = target.position();
    ASSERT_NE(home.y, aim.y) << "the prefab sets the two apart";
    ASSERT_TRUE(probeTap(*w, "nodeWindow/btnFight"));
    // The reply leaves 600 hit points after a damage of 400, which adds up to the 1000 the fight
    // opened with.
    ASSERT_TRUE(net->answerLast(1800, 34, [](host::ByteBuffer& b) {
        b.WriteLong(600);
        b.WriteLong(400);
        b.WriteBoolean(false);
        b.WriteInt(7);
        itemSamples::writeAward(b, {});
        b.WriteShort(0);
    }));
    EXPECT_FALSE(probeShown(*w, "nodeWindow/btnFight"));
    until(0.5);
    EXPECT_NEAR(portrait.scale().x, 1.2f, 0.01f) << "grown";
    EXPECT_NEAR(portrait.position().y, home.y, 0.01f);
    until(0.75);
    EXPECT_NEAR(portrait.position().y, home.y - 40.0f, 0.01f) << "dropped 40";
    until(0.85);
    EXPECT_GT(portrait.position().y, home.y - 40.0f) << "on its way to the target";
    EXPECT_LT(portrait.scale().x, 1.2f) << "shrinking while it flies";
    EXPECT_GT(std::abs(target.position().y - aim.y), 1.0f) << "the target shakes";
    EXPECT_EQ(target.findChild("zhandou_shouji_fx"), nullptr);
    until(1.0);
    EXPECT_NE(target.findChild("zhandou_shouji_fx"), nullptr) << "the hit effect on arrival";
    EXPECT_NEAR(portrait.position().y, home.y, 0.01f) << "put back at its place";
    EXPECT_TRUE(portrait.activeSelf());
    EXPECT_FALSE(probeShown(*w, "nodeWindow/nodeHit")) << "not before the shrink ends";
    until(1.2);
    EXPECT_FALSE(portrait.activeSelf()) << "shrunk and hidden behind the result";
    EXPECT_TRUE(probeShown(*w, "nodeWindow/nodeHit"));
    EXPECT_NEAR(target.position().y, aim.y, 0.01f) << "the shake ends at its place";
    ASSERT_TRUE(probeTap(*w, "nodeWindow/nodeHit/imgMask"));
    EXPECT_TRUE(probeShown(*w, "nodeWindow/btnPortrait")) << "the next retainer";
    // Compared exactly, unlike the values during the flight: for the next retainer the scale and
    // place must be fully restored, not left near the end of a tween.
    EXPECT_EQ(portrait.scale().x, 1.0f);
    EXPECT_EQ(portrait.position().y, home.y);
}

}  // namespace
}  // namespace chengfatest
