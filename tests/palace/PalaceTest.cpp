// The palace: its buildings in the titles' order, the hall's salary, the popularity place as
// shown, the hall's entries and its worship, and block 7400 on the wire.

#include "PalaceTestSupport.h"

#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/framework/uiManager.h"
#include "client/gameData/palace/palaceData.h"
#include "client/ui/palace/UIPalace.h"
#include "client/ui/palace/UIPalaceMain.h"

#include <nlohmann/json.hpp>

namespace {

using game::UIPalace;
using game::UIPalaceMain;

class PalaceWindowTest : public palace::PalaceTest {
protected:
    // The holder's name ends in his id, so holders can be told apart; sid and head are the same
    // for all. The head name is the sprite that the worship test looks for.
    game::p_palaceInfo holder(std::int64_t id, std::int32_t server, std::int32_t popularity,
                              const std::string& declaration = "") {
        game::p_palaceInfo h;
        h.sid = 5601;
        h.qianming = declaration;
        h.popularity = popularity;
        h.serverId = server;
        h.player.id = id;
        h.player.name = "司马青云" + std::to_string(id);
        h.player.head = "head_nan01";
        return h;
    }
    // The window's arguments are positional, first the hall's data, then its sid. The parameter
    // type turns a plain literal such as 5611 into std::int64_t before it is packed, as std::any
    // keeps the exact type.
    std::shared_ptr<UIPalace> openHall(const game::sc_palaceGET_INFO& info, std::int64_t sid) {
        auto w = open<UIPalace>("UIPalace", game::makeArgs(info, sid));
        return w;
    }
};

TEST_F(PalaceWindowTest, SeventeenBuildingsInTitleOrder) {
    const auto buildings = game::palaceData::buildings();
    ASSERT_EQ(buildings.size(), 28u);
    int visible = 0;
    // The comparison adds 1 or 0, so this counts the visible rows: 17 of 28. The hidden ones stay
    // in the list.
    for (const auto& b : buildings) visible += b.row->getInt("visible") == 1;
    EXPECT_EQ(visible, 17);
    auto main = open<UIPalaceMain>("UIPalaceMain");
    ASSERT_TRUE(main);
    // The cases show that a building's place is not its sid order: building 8 opens 5635, while
    // buildings 9 to 17 run from 5611 to 5619.
    struct Case {
        int building;
        const char* label;
        std::int16_t sid;
    } cases[] = {{1, "太和殿", 5601}, {8, "乾清宫", 5635}, {9, "太师殿", 5611}, {17, "骠骑将军殿", 5619}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        const std::string path = "nodeBuild/build" + std::to_string(c.building);
        EXPECT_EQ(text(*main, path + "/txtName"), c.label);
        // Cleared before each tap, so findSent cannot return the request of an earlier building.
        net->clearSent();
        ASSERT_TRUE(tap(*main, path));
        auto sent = net->findSent(7400, 1);
        ASSERT_TRUE(sent);
        EXPECT_EQ(net->fields(*sent).ReadShort(), c.sid);
    }
}

TEST_F(PalaceWindowTest, ThePalaceAndAHallCloseTheMainLineTaskPanelWhenTheyStart) {
    for (const std::string key : {"UIPalaceMain", "UIPalace"}) {
        SCOPED_TRACE(key);
        game::uiMgr->openUI("UIZhuxianrenwu", true);
        frame();
        // The panel must be there first; otherwise its absence after the window starts would prove
        // nothing.
        ASSERT_TRUE(game::uiMgr->findWindow("UIZhuxianrenwu"));
        if (key == "UIPalace")
            openHall({}, 5611);
        else
            open<UIPalaceMain>(key);
        run(0.2);
        EXPECT_TRUE(game::uiMgr->findWindow(key));
        EXPECT_FALSE(game::uiMgr->findWindow("UIZhuxianrenwu"));
        close(key);
    }
}

TEST_F(PalaceWindowTest, SalaryIsTheBestTitleOrTheLevelTimesTheActivity) {
    // titles is a flat list in which every title takes two numbers, the item id first: {5611, 0,
    // 5601, 0} holds two titles.
    struct Case {
        const char* name;
        std::vector<std::int64_t> titles;
        std::int32_t level;
        bool running;
        const char* parameter;
        // Level 1 pays 10, and the best title, 14000, replaces it rather than adding to it. The
        // running activity multiplies by its parameter: 14000 times 2 is 28000. At level 30 the
        // level's 20000 beats the title. Item 5710 is no title, so the level's 10 is left, doubled
        // to 20.
        const char* shown;
    } cases[] = {
        {"no title: the level's salary", {}, 1, false, "", "10"},
        {"the best of two titles", {5611, 0, 5601, 0}, 1, false, "", "14000"},
        {"doubled while activity 1914 runs with 2", {5611, 0, 5601, 0}, 1, true, "2", "28000"},
        {"the level's salary above every title's", {5611, 0}, 30, false, "", "20000"},
        {"an item that names no title is passed over", {5710, 0}, 1, true, "2", "20"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Titles and level are set before the hall opens, so that the salary is worked out from
        // this case's values.
        holdTitles(c.titles);
        game::gameDataManager->playerInfo.level = c.level;
        auto hall = openHall({}, 5611);
        ASSERT_TRUE(hall);
        // The label stays empty at first because the multiplier is not known yet. The amount
        // appears with the answer on activity 1914, even when the activity is not running.
        EXPECT_EQ(text(*hall, "txtSalary"), "") << "empty until the activity answers";
        auto sent = net->findSent(1800, 56);
        ASSERT_TRUE(sent);
        EXPECT_EQ(net->fields(*sent).ReadInt(), 1914);
        answerSalaryActivity(c.running, c.parameter);
        EXPECT_EQ(text(*hall, "txtSalary"), c.shown);
        // Closed in every round, so that the next case starts with a new hall and an empty label.
        close("UIPalace");
    }
    EXPECT_EQ(game::palaceData::titleCount(), 0) << "the last case holds an item of no title";
    // A title also counts when its second number is not 0.
    holdTitles({5611, 1800000000000, 5601, 1800000000000});
    EXPECT_EQ(game::palaceData::titleCount(), 2);
}

TEST_F(PalaceWindowTest, OwnPlaceShownOnlyFromZeroBelowTenThousand) {
    auto main = open<UIPalaceMain>("UIPalaceMain");
    // mysort counts from 0 and the label from 1, so 0 is shown as place 1 and 9999 as 10000. A
    // value of -1 or of 10000 and more is shown as not ranked.
    struct Case {
        std::int32_t mysort;
        const char* shown;
    } cases[] = {
        {-1, "我的排名：未上榜"}, {0, "我的排名：1"}, {9999, "我的排名：10000"}, {10000, "我的排名：未上榜"}};
    // The same window takes every reply in turn, so each call must replace the text of the one
    // before.
    for (const Case& c : cases) {
        game::sc_GET_POPULARITY_RANK rank;
        rank.mysort = c.mysort;
        rank.mypname = "新官";
        main->showRank(rank);
        EXPECT_EQ(text(*main, "panelRank/nodeWindow/txtMyRank"), c.shown) << c.mysort;
    }
    game::sc_GET_POPULARITY_RANK rank;
    // Four rows, because the first three places are drawn differently from the rest. The ids are
    // beyond 32 bits.
    for (int i = 0; i < 4; ++i) {
        game::p_palace_rank r;
        r.pid = 7000000000001 + i;
        r.pname = "欧阳明月";
        r.areaid = 3;
        r.popularity = 100 - i;
        rank.palace_rank.push_back(r);
    }
    main->showRank(rank);
    engine::GameObject* content = node(*main, "panelRank/nodeWindow/list/View/Content");
    std::vector<engine::GameObject*> rows;
    for (const auto& c : content->children())
        if (c->activeSelf()) rows.push_back(c->find("btnItem"));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_TRUE(rows[0]->find("imgRank")->activeSelf());
    // Places count from 1 and rows from 0: place 1 is rows[0] and wears com_paihang001.
    for (int place = 1; place <= 3; ++place)
        EXPECT_EQ(test::probeAtlasSprite(*main, "imgRank", "atlas_common", rows[static_cast<std::size_t>(place - 1)]),
                  "com_paihang00" + std::to_string(place));
    // A row shows either the picture or the number of its place: the first has no number, the
    // fourth no picture and the text 4.
    EXPECT_FALSE(rows[0]->find("txtRank")->activeSelf());
    // The colour is part of the string as a rich-text tag, so the comparison covers both the name
    // and its colour.
    EXPECT_EQ(rows[0]->find("txtName")->getComponent<engine::Text>()->text,
              "<color=#FF4B4B>欧阳明月</color>");
    EXPECT_FALSE(rows[3]->find("imgRank")->activeSelf());
    EXPECT_EQ(rows[3]->find("txtRank")->getComponent<engine::Text>()->text, "4");
    EXPECT_EQ(rows[3]->find("txtServer")->getComponent<engine::Text>()->text, "<color=#FFFFFF>3服</color>");
}

TEST_F(PalaceWindowTest, TheSupremeHallListsOtherServersLastOnce) {
    game::sc_palaceGET_INFO info;
    // Holder 11 stands in both lists, and holder 21 of server 2 comes first in the supreme list.
    info.palace = {holder(11, 1, 5)};
    info.jwzzPalace = {holder(21, 2, 0), holder(11, 1, 5), holder(12, 1, 0)};
    // The last argument is the player's own server, 1. Of the four holders given, the second 11 is
    // dropped, which leaves three: 11 from the hall's own list, then 12 of the same server, then
    // 21, moved to the end and marked as from another server.
    const auto entries = UIPalace::buildEntries(info, 5635, 1);
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].holder->player.id, 11);
    EXPECT_EQ(entries[1].holder->player.id, 12);
    EXPECT_FALSE(entries[1].crossServer);
    EXPECT_EQ(entries[2].holder->player.id, 21);
    EXPECT_TRUE(entries[2].crossServer);
    EXPECT_EQ(UIPalace::buildEntries(info, 5601, 1).size(), 1u) << "other halls ignore the supreme list";
    // A hall without holders still gives one entry, with a null holder, so code that walks the
    // entries must check the holder before using it.
    const auto empty = UIPalace::buildEntries({}, 5601, 1);
    ASSERT_EQ(empty.size(), 1u);
    EXPECT_FALSE(empty[0].holder);
}

TEST_F(PalaceWindowTest, WorshipPaysOnceAndAddsTwoToTheHolder) {
    // Set by hand, so that its clearing further down can only come from the worship.
    game::gameDataManager->buildRedDot.huanggong = true;
    game::sc_palaceGET_INFO info;
    info.palace = {holder(9007199254740993, 0, 120, "为官一任")};
    auto hall = openHall(info, 5601);
    ASSERT_TRUE(hall);
    answerSalaryActivity(false, "");
    EXPECT_EQ(text(*hall, "txtGrade"), "九品");
    EXPECT_TRUE(shown(*hall, "btnMobai"));
    EXPECT_FALSE(shown(*hall, "imgWorshipped"));
    EXPECT_EQ(text(*hall, "nodePopularity/txtPopularity"), "人气：120");
    EXPECT_TRUE(shown(*hall, "nodeBubble"));
    ASSERT_TRUE(tap(*hall, "btnMobai"));
    auto sent = net->findSent(7400, 3);
    ASSERT_TRUE(sent);
    // The request names the holder by player id, not by hall. The id is 2^53 + 1 and would change
    // if it passed through a double.
    EXPECT_EQ(net->fields(*sent).ReadLong(), 9007199254740993);
    // A refusal leaves everything as it was.
    reply(7400, 3, {}, 105);
    EXPECT_TRUE(shown(*hall, "btnMobai"));
    EXPECT_TRUE(game::gameDataManager->buildRedDot.huanggong);
    // The button works again after the refusal, and only the accepted worship hides it.
    ASSERT_TRUE(tap(*hall, "btnMobai"));
    reply(7400, 3, [](host::ByteBuffer& b) { b.WriteInt(16000); });
    EXPECT_FALSE(shown(*hall, "btnMobai"));
    EXPECT_TRUE(shown(*hall, "imgWorshipped"));
    EXPECT_FALSE(game::gameDataManager->buildRedDot.huanggong);
    // The shown popularity goes from 120 to 122 with the reply itself; the reply carries no
    // popularity, so the two points are added on the client.
    EXPECT_EQ(text(*hall, "nodePopularity/txtPopularity"), "人气：122");
    // The bubble's three stages take 6.4 s in all, so 6.5 s is just past its end.
    run(6.5);
    EXPECT_FALSE(shown(*hall, "nodeBubble")) << "gone after 0.4 + 5 + 1 s";
    // The holder's head, on his figure and on his card, is a sprite of the players' head atlas.
    EXPECT_EQ(test::probeAtlasSprite(*hall, "nodeFigure/imgHead", "atlas_zhujue"), "head_nan01");
    // The permission has to come before the tap that raises the error.
    allowError("t_government has no grade 0");  // the card's figure; this table holds no offices
    ASSERT_TRUE(tap(*hall, "nodeFigure/imgBody"));
    EXPECT_EQ(test::probeAtlasSprite(*hall, "panelCard/nodeWindow/imgHead", "atlas_zhujue"), "head_nan01");
}

TEST_F(PalaceWindowTest, RequestsAreByteForByte) {
    // Builds the expected message by hand: the block twice, the unique id, the command, then the
    // fields. Nothing is taken from the request under test, so a change in its layout cannot hide
    // in the expectation.
    auto bytes = [](int block, int uniqueId, int command, const std::function<void(host::ByteBuffer&)>& f) {
        host::ByteBuffer b;
        b.WriteShort(static_cast<std::int16_t>(block));
        b.WriteShort(static_cast<std::int16_t>(block));
        b.WriteInt(uniqueId);
        b.WriteShort(static_cast<std::int16_t>(command));
        if (f) f(b);
        return b.bytes();
    };
    game::gameTools::sendMsg(game::cs_palaceGET_INFO(1, 5635));
    // The unique id belongs to the message just sent, so the expected bytes can be built only
    // after sendMsg.
    EXPECT_EQ(net->sent().back(),
              bytes(7400, net->lastUniqueId(), 1, [](host::ByteBuffer& b) { b.WriteShort(5635); }));
    game::gameTools::sendMsg(game::cs_palaceSET_GREETINGS(2, 5601, "为民"));
    EXPECT_EQ(net->sent().back(), bytes(7400, net->lastUniqueId(), 2, [](host::ByteBuffer& b) {
                  b.WriteShort(5601);
                  b.WriteUTF("为民");
              }));
    game::gameTools::sendMsg(game::cs_palaceGET_SALARY(3, 9007199254740993));
    EXPECT_EQ(net->sent().back(), bytes(7400, net->lastUniqueId(), 3,
                                        [](host::ByteBuffer& b) { b.WriteLong(9007199254740993); }));
    game::gameTools::sendMsg(game::cs_GET_POPULARITY_RANK(4));
    // The empty braces make an empty std::function, which the helper skips: this request has no
    // fields after its command.
    EXPECT_EQ(net->sent().back(), bytes(7400, net->lastUniqueId(), 4, {}));
    game::gameTools::sendMsg(game::cs_Activity_GetParameterInfo(56, 1914));
    EXPECT_EQ(net->sent().back(),
              bytes(1800, net->lastUniqueId(), 56, [](host::ByteBuffer& b) { b.WriteInt(1914); }));

    // A declaration too long for the wire builds nothing: nothing sent, no wait mask.
    allowError("declaration of 65536 bytes");
    allowError("built no request");
    const std::size_t before = net->sentCount();
    // The text's length is written in 16 bits, which hold at most 65535; 65536 letters of one byte
    // each are one too many. The builder returns an empty request, and sendMsg answers 0 for it.
    EXPECT_FALSE(game::cs_palaceSET_GREETINGS(2, 5601, std::string(65536, 'a')));
    EXPECT_EQ(game::gameTools::sendMsg(game::cs_palaceSET_GREETINGS(2, 5601, std::string(65536, 'a'))), 0);
    EXPECT_EQ(net->sentCount(), before);
}

TEST_F(PalaceWindowTest, RepliesDecodeInWireOrder) {
    nlohmann::json got;
    // The callback writes into the local got, so the reply must be delivered before the test
    // returns.
    game::gameTools::sendMsg(game::cs_palaceGET_INFO(1, 5635),
                             [&](const game::MsgData& d) { d.toJson(got); });
    // Read in order: salary 1, no entries in palace, one in jwzzPalace. That entry starts with its
    // sid 5635, the declaration, an int and then the server 2, followed by the player, whose id
    // comes first. A field read at the wrong width would shift all that follow it.
    reply(7400, 1, [](host::ByteBuffer& b) {
        b.WriteByte(1);
        b.WriteShort(0);
        b.WriteShort(1);
        b.WriteInt(5635);
        b.WriteUTF("四海升平");
        b.WriteInt(0);
        b.WriteInt(2);
        b.WriteLong(7100000000001);
        b.WriteUTF("天下归心");
        b.WriteUTF("head_nan01");
        for (int i = 0; i < 4; ++i) b.WriteInt(i);
        for (int i = 0; i < 5; ++i) b.WriteLong(10000000000 + i);
        for (int i = 0; i < 3; ++i) b.WriteInt(0);
        b.WriteUTF("5635");
        b.WriteLong(0);
        b.WriteUTF("");
    });
    EXPECT_EQ(got["salary"], 1);
    EXPECT_EQ(got["palace"], nlohmann::json::array());
    ASSERT_EQ(got["jwzzPalace"].size(), 1u);
    EXPECT_EQ(got["jwzzPalace"][0]["qianming"], "四海升平");
    EXPECT_EQ(got["jwzzPalace"][0]["serverId"], 2);
    EXPECT_EQ(got["jwzzPalace"][0]["player"]["id"], 7100000000001);

    // Reset, so that a second reply that never arrives cannot pass on the first one's data.
    got = nullptr;
    game::gameTools::sendMsg(game::cs_GET_POPULARITY_RANK(4), [&](const game::MsgData& d) { d.toJson(got); });
    // The list comes first, with its count of 1, and the player's own three values follow after
    // the last row: place -1, name, popularity 7.
    reply(7400, 4, [](host::ByteBuffer& b) {
        b.WriteShort(1);
        b.WriteLong(9007199254740993);
        b.WriteUTF("欧阳明月");
        b.WriteInt(2003);
        b.WriteInt(3);
        b.WriteInt(88);
        b.WriteInt(-1);
        b.WriteUTF("新官");
        b.WriteInt(7);
    });
    // The whole object is compared, so an extra or renamed key fails too. result is not among the
    // fields written above, yet it must appear as 0. The additional braces around the row make
    // palace_rank an array of one object.
    EXPECT_EQ(got, (nlohmann::json{{"result", 0},
                                   {"palace_rank",
                                    {{{"pid", 9007199254740993},
                                      {"pname", "欧阳明月"},
                                      {"serverid", 2003},
                                      {"areaid", 3},
                                      {"popularity", 88}}}},
                                   {"mysort", -1},
                                   {"mypname", "新官"},
                                   {"mypopularity", 7}}));
}

}  // namespace

namespace {

class PalaceEmptyHallTest : public palace::PalaceTest {};

TEST_F(PalaceEmptyHallTest, AnEmptyHallShowsThePlaceholderAndWorshipsNobody) {
    // The sid is spelled out as std::int64_t because makeArgs gets it directly here, and a plain
    // int would be packed as another type.
    auto hall = open<UIPalace>("UIPalace", game::makeArgs(game::sc_palaceGET_INFO{}, std::int64_t{5611}));
    ASSERT_TRUE(hall);
    answerSalaryActivity(false, "");
    EXPECT_TRUE(shown(*hall, "nodeFigure/imgEmpty"));
    EXPECT_FALSE(shown(*hall, "nodeFigure/imgBody"));
    // With nobody in the hall the name label falls back to the title itself.
    EXPECT_EQ(text(*hall, "txtName"), "太师");
    EXPECT_EQ(text(*hall, "nodePopularity/txtPopularity"), "<color=#fff>虚位以待</color>");
    // Taken before the slide, so the figure must return to exactly this place.
    const float home = node(*hall, "nodeFigure")->position().x;
    ASSERT_TRUE(tap(*hall, "btnLeft"));
    run(0.5);
    // With a single entry a step to the left from 0 wraps round to 0, so the index must not fall
    // below zero.
    EXPECT_EQ(hall->m_index, 0u) << "the one entry again";
    EXPECT_EQ(node(*hall, "nodeFigure")->position().x, home) << "back in its place after the slide";
    ASSERT_TRUE(tap(*hall, "btnMobai"));
    auto sent = net->findSent(7400, 3);
    ASSERT_TRUE(sent);
    // Worship in an empty hall still sends a request, with 0 in place of a player id.
    EXPECT_EQ(net->fields(*sent).ReadLong(), 0);
}

}  // namespace
