// The confidante reader builds her skin list from her configuration rows and points her record's
// images at the skin she wears; her row keeps its configured images, the defaults are kept once
// for the run.
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/StoreConfig.h"
#include "client/gameData/confidante/wifeSkins.h"
#include "platform/engine/Context.h"
#include "platform/engine/Log.h"
#include "records/RecordSamples.h"

#include <gtest/gtest.h>

namespace {

using test::samples::wife;

// GoogleTest makes a new fixture for each test, so each one starts with its own context and loads
// the three tables into it again.
class WifeRecord : public ::testing::Test {
protected:
    // Capture must be on before a read, because two tests later ask the logger whether a missing
    // id was reported.
    void SetUp() override {
        ctx.get<engine::Logger>().setCapture(true);
        ctx.get<engine::Logger>().setQuiet(true);
        // Confidante 1 lists skins 11, 12 and 13; 13 has no skin row.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_confidante",
            R"({"columns": ["n_id", "head", "bsxImg", "stripImg", "bgImg", "nl_skin", "n_isShow"],
                "rows": [[1, "h1", "b1", "s1", "g1", [11, 12, 13], 1]]})"));
        // The two rows differ in their number of attributes: skin 11 has the pairs 1:30 and 2:40,
        // skin 12 just 2:5. The n_name values 500 and 501 are ids into t_language below, which is
        // why the tests expect a text and not a number as the skin's name.
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_confidanteSkin",
            R"({"columns": ["n_id", "head", "fashionImage", "stripImg", "bgImg", "n_name", "nl_attr"],
                "rows": [[11, "h11", "f11", "s11", "g11", 500, [1, 30, 2, 40]],
                         [12, "h12", "f12", "s12", "g12", 501, [2, 5]]]})"));
        ASSERT_TRUE(game::dataConfigMgr::loadTableJson(
            "t_language", R"({"columns": ["n_id", "content"], "rows": [[500, "春装"], [501, "夏装"]]})"));
    }

    // Encodes one record and decodes it again, checking that the reader neither ran past the end
    // nor left bytes over. The checks are EXPECT because ASSERT needs a function that returns
    // void. The owned list may name skins that the row does not list.
    game::p_wife read(std::int32_t sid, std::int32_t curskin, std::vector<std::int16_t> owned) {
        host::ByteBuffer b = wife(sid, curskin, owned).buffer();
        game::p_wife w = game::p_wife_read(b);
        EXPECT_FALSE(b.failed());
        EXPECT_EQ(b.remaining(), 0u);
        return w;
    }

    game::ConfidanteImages rowImages(int id) { return game::storeConfig->confidante(id)->images; }
    // Gathers the four images in the member order of ConfidanteImages, so one comparison covers
    // the whole look. A skin's fashionImage is expected in second place, where the row has bsxImg.
    static game::ConfidanteImages worn(const game::p_wife& w) {
        return {w.head, w.bsxImg, w.stripImg, w.bgImg};
    }

    // Must be declared before scope, which is built from it; members are destroyed in reverse
    // order, so the scope also ends while the context still exists.
    engine::Context ctx;
    engine::ContextScope scope{ctx};
};

TEST_F(WifeRecord, DefaultLookFirstThenEveryListedSkinWithARow) {
    const game::p_wife w = read(1, 0, {12, 99});
    // One default entry plus skins 11 and 12 makes three.
    ASSERT_EQ(w.skins.size(), 3u) << "skin 13 has no row and gets no entry; owned 99 is not listed";
    EXPECT_EQ(w.skins[0].id, 0);
    EXPECT_EQ(w.skins[0].name, "默认皮肤");
    EXPECT_TRUE(w.skins[0].active);
    EXPECT_TRUE(w.skins[0].enable);
    EXPECT_EQ(w.skins[0].head, "h1");
    EXPECT_EQ(w.skins[0].img, "b1");
    // The default look carries the attribute keys 1 and 2 with the value 0, where skin 11 has 30
    // and 40 for the same keys.
    EXPECT_EQ(w.skins[0].attr, (std::vector<std::int64_t>{1, 0, 2, 0}));
    EXPECT_EQ(w.skins[1].id, 11);
    EXPECT_EQ(w.skins[1].name, "春装");
    // Listed but not in the owned list {12, 99}, so the entry is there and not enabled.
    EXPECT_FALSE(w.skins[1].enable);
    EXPECT_EQ(w.skins[1].img, "f11");
    EXPECT_EQ(w.skins[1].attr, (std::vector<std::int64_t>{1, 30, 2, 40}));
    EXPECT_EQ(w.skins[2].id, 12);
    EXPECT_TRUE(w.skins[2].enable);
    // Owned and worn are separate marks: 12 is owned, but curskin is 0, so the default entry holds
    // the active mark.
    EXPECT_FALSE(w.skins[2].active);
    EXPECT_EQ(worn(w), (game::ConfidanteImages{"h1", "b1", "s1", "g1"})) << "default look";
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("13"));
}

TEST_F(WifeRecord, TheWornSkinPointsHerRecordAtItsImagesAndLeavesTheRow) {
    const game::p_wife w = read(1, 12, {12});
    EXPECT_FALSE(w.skins[0].active);
    // Index 2 is skin 12: the default look takes index 0 and skin 11 index 1.
    EXPECT_TRUE(w.skins[2].active);
    EXPECT_EQ(worn(w), (game::ConfidanteImages{"h12", "f12", "s12", "g12"}));
    EXPECT_EQ(rowImages(1), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
}

TEST_F(WifeRecord, AWornSkinHerRowDoesNotListLeavesEverythingInactiveAndTheRowAlone) {
    // Skin 77 is both worn and owned, which shows that owning it does not add an entry when the
    // row does not list it.
    const game::p_wife w = read(1, 77, {77});
    for (const auto& s : w.skins) EXPECT_FALSE(s.active) << "skin " << s.id;
    // The number from the record is kept even though no entry matches it, while the images fall
    // back to the defaults.
    EXPECT_EQ(w.curskin, 77);
    EXPECT_EQ(worn(w), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
    EXPECT_EQ(rowImages(1), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
}

TEST_F(WifeRecord, ASecondReadKeepsTheFirstDefaultsAndFollowsTheNewSkin) {
    // The result is dropped on purpose; this read is here for the defaults it leaves behind in
    // originSkins.
    read(1, 11, {11});
    const game::p_wife again = read(1, 12, {11, 12});
    EXPECT_EQ(again.skins[0].head, "h1") << "defaults are the row's values at the first read";
    EXPECT_EQ(again.head, "h12");
    // Back to the default look (changed on another device): the record shows the defaults again.
    const game::p_wife back = read(1, 0, {11, 12});
    EXPECT_EQ(worn(back), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
    // Three reads of confidante 1 share one entry, keyed by her id.
    EXPECT_EQ(game::originSkins->byId.size(), 1u);
}

TEST_F(WifeRecord, AConfidanteWithoutARowGetsOnlyTheDefaultEntryAndALoggedError) {
    const game::p_wife w = read(42, 0, {});
    ASSERT_EQ(w.skins.size(), 1u);
    EXPECT_EQ(w.skins[0].id, 0);
    EXPECT_TRUE(ctx.get<engine::Logger>().contains("42"));
    // No defaults are kept for an id without a row. read() has also checked that her bytes were
    // consumed to the end, so a missing row does not put the reader out of step.
    EXPECT_EQ(game::originSkins->byId.count(42), 0u);
}

TEST_F(WifeRecord, ARecordCutShortTouchesNoRow) {
    // Skin 12 is worn here, so a reader that acted before noticing the missing bytes would have
    // had images to change. The empty originSkins shows that not even the defaults were noted.
    host::ByteBuffer b = wife(1, 12, {12}).truncated();
    game::p_wife_read(b);
    EXPECT_TRUE(b.failed());
    EXPECT_TRUE(game::originSkins->byId.empty());
}

TEST_F(WifeRecord, DressingMovesTheWornMarkAndTheImagesAndRefusesAnUnknownSkin) {
    // Not const, as p_wife_dressSkin changes the record in place.
    game::p_wife w = read(1, 0, {11});
    ASSERT_TRUE(game::p_wife_dressSkin(w, 11));
    EXPECT_EQ(w.curskin, 11);
    EXPECT_FALSE(w.skins[0].active);
    EXPECT_TRUE(w.skins[1].active);
    EXPECT_EQ(worn(w), (game::ConfidanteImages{"h11", "f11", "s11", "g11"}));
    EXPECT_FALSE(game::p_wife_dressSkin(w, 55));
    EXPECT_EQ(w.curskin, 11) << "an unknown skin changes nothing";
    // 0 is accepted as the default look, although no skin row has that id.
    ASSERT_TRUE(game::p_wife_dressSkin(w, 0));
    EXPECT_EQ(worn(w), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
    EXPECT_EQ(rowImages(1), (game::ConfidanteImages{"h1", "b1", "s1", "g1"}));
}

}  // namespace
