// The in-laws window and its panels: the empty list's way to the matchmaker (through the marriage
// list), the selection and an in-law leaving it, the block toggle, the letters (order, banned
// words, the letter item for new letters only, a letter too long for the wire), the study list,
// the care requests with refuse-all, the choice of a confidante, and the timed message panels.
#include "qingjia/QingjiaTestSupport.h"

namespace qingjiatest {
namespace {

using marriagetest::cat;

// Holds the panels' node paths, each ending in a slash so that a node name can be appended. Three
// panels have a nodeWindow of their own inside the outer one, hence the second nodeWindow in their
// paths.
class QingjiaWindow : public QingjiaTest {
protected:
    const std::string main = panelPath("nodeMain");
    const std::string figure = panelPath("nodeMain") + "nodeFigure/";
    const std::string mail = panelPath("nodeMessageList");
    const std::string study = panelPath("nodeVisitList") + "nodeWindow/";
    const std::string access = panelPath("nodeRequestList") + "nodeWindow/";
    const std::string care = panelPath("nodeSelectObj") + "nodeWindow/";
    const std::string note = panelPath("nodeGoto");

    // Sun keeps the defaults. Zhou has no alliance and another friendship value, so a test can
    // tell from the texts which of the two is drawn.
    static std::vector<InLaw> two() {
        return {InLaw{},
                InLaw{.id = kZhou, .name = "周学士", .alliance = "", .friendships = 12, .relativetime = 2}};
    }
    // A list cell's node path (no trailing slash).
    static std::string row(const std::string& list, std::size_t k) {
        return list + "/View/Content/item" + std::to_string(k);
    }
};

TEST_F(QingjiaWindow, AnEmptyListLeadsToTheMatchmakerThroughTheMarriageList) {
    auto w = openWindow({});
    ASSERT_TRUE(w);
    EXPECT_FALSE(shown(*w, main + "nodeFigure"));
    EXPECT_TRUE(shown(*w, main + "btnGoLianyin"));
    EXPECT_FALSE(shown(*w, main + "btnAccess"));
    EXPECT_EQ(text(*w, main + "btnGoLianyin/txt2"), "前往媒婆处联姻");
    // Requests are counted before the tap and compared afterwards, so that anything sent while the
    // window opened does not matter.
    const std::size_t lists = sentOf(5000, 9);
    ASSERT_TRUE(tap(*w, main + "btnGoLianyin"));
    EXPECT_EQ(sentOf(5000, 9) - lists, 1u);
    EXPECT_TRUE(openedOf("UILianYin").empty()) << "not before the marriage list";
    // A zero count is a complete, empty marriage list. Its arrival is what opens the matchmaker,
    // not what the list holds.
    reply(5000, 9, [](host::ByteBuffer& b) { b.WriteShort(0); });
    frame();
    EXPECT_EQ(openedOf("UILianYin").size(), 1u);
}

TEST_F(QingjiaWindow, TheFirstInLawIsSelectedAndOneLeavingHidesTheFigure) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, main + "nodeFigure"));
    EXPECT_FALSE(shown(*w, main + "btnGoLianyin"));
    EXPECT_EQ(text(*w, figure + "txtName"), "孙侍郎");
    EXPECT_EQ(text(*w, figure + "txtNumber"), "编号：8000000000201");
    EXPECT_EQ(text(*w, figure + "txtAlliance"), "联盟：青云阁");
    // The head is drawn from the players' head atlas, which holds it.
    const engine::Image* head = node(*w, figure + "imgHead")->getComponent<engine::Image>();
    ASSERT_TRUE(head);
    EXPECT_EQ(head->sprite, "head002");
    const auto atlas = w->resCacheList.find("atlas_zhujue");
    // The sprite name alone would pass even if nothing could be drawn, so the atlas is checked in
    // three steps: it is loaded, it has the key, and the sprite behind the key is not null. The
    // two ASSERTs also keep the later lookups from failing on a missing entry.
    ASSERT_NE(atlas, w->resCacheList.end()) << "the head atlas is not loaded";
    ASSERT_EQ(atlas->second.count("head002"), 1u);
    EXPECT_TRUE(atlas->second.at("head002")) << "the atlas has no sprite head002";
    EXPECT_EQ(column(*w, main + "listQingjia", "txtFriend"),
              (std::vector<std::string>{"友好度：88", "友好度：12"}));
    // Selecting Zhou first matters: the next list drops the selected in-law, while Sun stays.
    ASSERT_TRUE(tapIn(node(*w, main + "listQingjia/View/Content/item1"), "btnBg"));
    frame();
    EXPECT_EQ(text(*w, figure + "txtName"), "周学士");
    EXPECT_EQ(text(*w, figure + "txtAlliance"), "联盟：无");
    EXPECT_TRUE(shown(*w, main + "listQingjia/View/Content/item1/imgSelect"));
    // The reload sends the list request that the next line answers with Sun alone.
    q().reloadQingjias();
    listReply({InLaw{}});
    frame();
    // The selection does not fall back to the first in-law: Sun is still listed, yet the figure is
    // hidden and Sun's row is unmarked.
    EXPECT_FALSE(shown(*w, main + "nodeFigure"));
    EXPECT_FALSE(shown(*w, main + "listQingjia/View/Content/item0/imgSelect"));
    // tap returns false for a button that cannot be pressed, so the letters panel must stay closed
    // as well.
    EXPECT_FALSE(tap(*w, figure + "btnMail")) << "hidden with the figure";
    EXPECT_FALSE(w->panel("Mail")->isOpen);
}

TEST_F(QingjiaWindow, TheBlockToggleAsksFirstAndCancelTurnsItBack) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    auto* toggle = w->getCom<engine::Toggle>(figure + "togIgnore");
    ASSERT_NE(toggle, nullptr);
    // The tap flips the toggle at once and the question comes after it, which is why a cancel has
    // to turn it back.
    ASSERT_TRUE(tap(*w, figure + "togIgnore"));
    EXPECT_EQ(textsOf("uiPopupTwoButtons").back(), "屏蔽后将不再收到该亲家的书信，确定屏蔽吗？");
    const std::size_t before = sentOf(2500, 3);
    cancel();
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(sentOf(2500, 3), before);
    // Turning the toggle back in code is also a change of its value. If that ran the same handler
    // as a tap, a second popup would appear here.
    EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), 1u) << "turning it back asks nothing";
    ASSERT_TRUE(tap(*w, figure + "togIgnore"));
    confirm();
    // The body is kSun as eight big-endian bytes, then one byte for the new state, 1 for blocked.
    EXPECT_EQ(lastFields(), cat({{0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0xC9}, {1}}));
    reply(2500, 3);
    EXPECT_EQ(alerts().back(), "已屏蔽该亲家");
    std::vector<InLaw> blocked = two();
    blocked[0].ignore = true;
    // The list now says that Sun is blocked. The toggle follows the model without a tap, and the
    // popup count stays at the two that the taps caused.
    listReply(blocked);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), 2u) << "the model's state asks nothing";
    // The button still takes the tap while the in-law is blocked, but the answer is an alert.
    ASSERT_TRUE(tap(*w, figure + "btnMail"));
    EXPECT_EQ(alerts().back(), "已屏蔽该亲家，无法往来书信");
}

TEST_F(QingjiaWindow, LettersListUnreadFirstThenNewestAndOpeningOneMarksItRead) {
    // The times are chosen so that the two sort rules disagree: letter 4 is the oldest of all but
    // unread, and letter 3 is the newest but read.
    auto w = openWindow(
        {InLaw{.letters = {Letter{.mailID = 1, .time = 1'700'000'000, .read = true},
                           Letter{.mailID = 2, .time = 1'700'000'100, .read = false},
                           Letter{.sender = kSelf, .mailID = 3, .time = 1'700'000'200, .read = true},
                           Letter{.mailID = 4, .time = 1'600'000'000, .read = false}}}});
    ASSERT_TRUE(w);
    EXPECT_TRUE(shown(*w, figure + "btnMail/imgRed"));
    ASSERT_TRUE(tap(*w, figure + "btnMail"));
    frames(20);
    EXPECT_EQ(text(*w, mail + "nodeWindow/txtCount"), "书信：4/30");
    std::vector<std::int64_t> order;
    for (const auto& m : q().qingjias[0].mails) order.push_back(m.mailID);
    // Unread letters 2 and 4 come first, newest before oldest, then the read ones 3 and 1 in the
    // same way. The model's own vector is in this order, so a row's index is also the letter's
    // index.
    EXPECT_EQ(order, (std::vector<std::int64_t>{2, 4, 3, 1}));
    const std::string first = mail + "nodeWindow/listMail/View/Content/item0";
    EXPECT_TRUE(shown(*w, first + "/imgRecv"));
    EXPECT_FALSE(shown(*w, first + "/imgSend"));
    EXPECT_TRUE(shown(*w, mail + "nodeWindow/listMail/View/Content/item2/imgSend"));
    ASSERT_TRUE(tapIn(node(*w, first), "btnBg"));
    // Opening an unread letter reports it by its mailID alone, here 2 as eight bytes.
    EXPECT_EQ(lastFields(), (marriagetest::Bytes{0, 0, 0, 0, 0, 0, 0, 2}));
    EXPECT_TRUE(shown(*w, mail + "nodeRead"));
    EXPECT_EQ(text(*w, mail + "nodeRead/txtSender"), "寄信人：孙侍郎");
    EXPECT_TRUE(shown(*w, mail + "nodeRead/btnReply"));
    // The answer marks letter 2 as read, which moves it among the read letters and changes the
    // rows used below.
    reply(2500, 13);
    frame();
    EXPECT_TRUE(shown(*w, figure + "btnMail/imgRed")) << "letter 4 is still unread";
    // The count is taken after letter 2 was reported, so the next tap must leave it unchanged.
    const std::size_t reads = sentOf(2500, 13);
    ASSERT_TRUE(tap(*w, mail + "nodeRead/btnClose"));
    // Now 4 (unread), then 3, 2 and 1 by time: the player's own letter is second.
    ASSERT_TRUE(tapIn(node(*w, mail + "nodeWindow/listMail/View/Content/item1"), "btnBg"));
    EXPECT_EQ(sentOf(2500, 13), reads) << "a read letter sends nothing";
    EXPECT_FALSE(shown(*w, mail + "nodeRead/btnReply")) << "the player's own letter";
}

TEST_F(QingjiaWindow, ANewLetterCostsTheItemAReplyDoesNotAndBannedWordsAreStarred) {
    // This id is 2^32 + 1, so both halves of the long are 1. Cutting it to 32 bits would leave 1
    // and show up in the reply's bytes below.
    auto w = openWindow({InLaw{.letters = {Letter{.mailID = 4'294'967'297, .read = true}}}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, figure + "btnMail"));
    frames(20);
    auto* input = w->getCom<engine::InputField>(mail + "nodeWrite/inputContent");
    ASSERT_NE(input, nullptr);
    const marriagetest::Bytes sun = {0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0xC9};

    ASSERT_TRUE(tap(*w, mail + "nodeWindow/btnWrite"));
    EXPECT_EQ(text(*w, mail + "nodeWrite/txtTitle"), "写信");
    // Nothing has been typed yet, so the send stops at the alert, before the item is asked for.
    ASSERT_TRUE(tap(*w, mail + "nodeWrite/btnSend"));
    EXPECT_EQ(alerts().back(), "书信内容不能为空");
    // A banned word of two characters and a trailing space: the word must become two stars, and
    // the space must survive.
    input->setText("混蛋 ");
    const std::size_t letters = sentOf(2500, 2);
    ASSERT_TRUE(tap(*w, mail + "nodeWrite/btnSend"));
    ASSERT_EQ(openedOf("uiPopupUse").size(), 1u);
    EXPECT_EQ(std::any_cast<std::int64_t>(openedOf("uiPopupUse").back().args.at(0)), 5725);
    // The letter waits for the item popup's OK. Sending it with the first tap would raise this
    // count.
    EXPECT_EQ(sentOf(2500, 2), letters);
    useItem();
    // "**" and the space, then replyID 0.
    EXPECT_EQ(lastFields(), cat({sun, {0, 3, '*', '*', ' '}, marriagetest::Bytes(8, 0)}));
    const std::size_t lists = sentOf(2500, 1);
    // Success closes the writing panel and asks for the list again, which is how the sent letter
    // would reach the model. The listReply below answers that request.
    reply(2500, 2);
    EXPECT_FALSE(shown(*w, mail + "nodeWrite"));
    EXPECT_EQ(sentOf(2500, 1) - lists, 1u);
    listReply({InLaw{.letters = {Letter{.mailID = 4'294'967'297, .read = true}}}});

    ASSERT_TRUE(tapIn(node(*w, mail + "nodeWindow/listMail/View/Content/item0"), "btnBg"));
    ASSERT_TRUE(tap(*w, mail + "nodeRead/btnReply"));
    EXPECT_EQ(text(*w, mail + "nodeWrite/txtTitle"), "回复书信");
    // The same input field serves new letters and replies, so the text of the last letter must be
    // gone.
    EXPECT_EQ(input->text(), "");
    input->setText("好");
    ASSERT_TRUE(tap(*w, mail + "nodeWrite/btnSend"));
    // The count is still the one popup of the new letter above.
    EXPECT_EQ(openedOf("uiPopupUse").size(), 1u) << "a reply asks for no item";
    // The text's length prefix counts UTF-8 bytes, not characters: one Chinese character gives 3.
    // The last eight bytes are the mailID being answered, in full.
    EXPECT_EQ(lastFields(), cat({sun, {0, 3, 0xE5, 0xA5, 0xBD}, {0, 0, 0, 1, 0, 0, 0, 1}}));
    reply(2500, 2);
    listReply({InLaw{.letters = {Letter{.mailID = 4'294'967'297, .read = true}}}});
    ASSERT_TRUE(tapIn(node(*w, mail + "nodeWindow/listMail/View/Content/item0"), "btnBg"));
    ASSERT_TRUE(tap(*w, mail + "nodeRead/btnReply"));

    const std::size_t before = sentOf(2500, 2);
    // A text's length is written in 16 bits, at most 65535 bytes, and 70000 does not fit. The send
    // has to be refused before anything goes out.
    input->setText(std::string(70'000, 'a'));
    ASSERT_TRUE(tap(*w, mail + "nodeWrite/btnSend"));
    EXPECT_EQ(sentOf(2500, 2), before);
    EXPECT_EQ(alerts().back(), "书信过长，请删减后再寄出");
    EXPECT_TRUE(shown(*w, mail + "nodeWrite")) << "the text stays to be shortened";
    // The refusal also reports an error containing this phrase, which is expected here and
    // collected.
    takeErrors("longer than a message text can be");
}

TEST_F(QingjiaWindow, TheStudyListShowsFreeThenTouringThenDoneAndGoOnlyWhereItCan) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    // The five children cover one case each: free with tours left, unnamed, without a count, on a
    // tour, and back from one.
    children({ChildFields{.id = 5'000'000'101, .name = "赵乾"}, ChildFields{.id = 5'000'000'102, .name = ""},
              ChildFields{.id = 5'000'000'103, .name = "赵坤"},
              ChildFields{.id = 5'000'000'104, .name = "赵离"},
              ChildFields{.id = 5'000'000'105, .name = "赵震"}});
    ASSERT_TRUE(tap(*w, figure + "btnStudy"));
    // Child 104 is touring and 105 has finished. Child 103 appears in none of the three lists,
    // which the window shows as no tours left.
    statusReply({5'000'000'104}, {5'000'000'105},
                {{5'000'000'101, 2}, {5'000'000'102, 3}, {5'000'000'104, 1}, {5'000'000'105, 2}});
    frames(20);
    appliesReply({});
    frames(20);
    EXPECT_EQ(text(*w, study + "txtCaption"), "选择子嗣前往孙侍郎府上游学");
    const std::string list = study + "listChild";
    EXPECT_EQ(column(*w, list, "txtName"),
              (std::vector<std::string>{"赵乾", "未取名", "赵坤", "赵离", "赵震"}));
    struct Row {
        bool go, count, noCount, tag;
        // The go button needs a name, a remaining count and no tour under way or finished. Child
        // 102 has three tours but no name, so it shows the count without the button.
        std::string tagText;
    } rows[] = {{true, true, false, false, ""},
                {false, true, false, false, ""},
                {false, false, true, false, ""},
                {false, true, false, true, "游学中"},
                {false, true, false, true, "游学结束"}};
    for (std::size_t k = 0; k < std::size(rows); ++k) {
        // Adds the row number to a failure's message, as the checks below are the same for all
        // five rows.
        SCOPED_TRACE(k);
        const std::string c = cell(list, k);
        EXPECT_EQ(shown(*w, c + "btnGo"), rows[k].go);
        EXPECT_EQ(shown(*w, c + "txtCount"), rows[k].count);
        EXPECT_EQ(shown(*w, c + "txtNoCount"), rows[k].noCount);
        EXPECT_EQ(shown(*w, c + "imgTag"), rows[k].tag);
        if (rows[k].tag) {
            EXPECT_EQ(text(*w, c + "imgTag/txt"), rows[k].tagText);
        }
    }
    EXPECT_EQ(text(*w, cell(list, 0) + "txtCount"), "剩余游学次数：2");
    EXPECT_EQ(text(*w, cell(list, 2) + "txtNoCount"), "游学次数已用完");
    ASSERT_TRUE(tapIn(node(*w, row(list, 0)), "btnGo"));
    EXPECT_EQ(std::any_cast<std::int64_t>(openedOf("uiPopupUse").back().args.at(0)), 5726);
    // The tour request leaves when the item is used: first the in-law's id, then the child's, each
    // as eight bytes.
    useItem();
    EXPECT_EQ(lastFields(),
              cat({{0, 0, 0x07, 0x46, 0xA5, 0x28, 0x80, 0xC9}, {0, 0, 0, 1, 0x2A, 0x05, 0xF2, 0x65}}));
    reply(2500, 4);
    frame();
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeGoto"));
    EXPECT_EQ(text(*w, note + "btnContent/txt"), "子嗣已启程前往孙侍郎府上游学");
}

TEST_F(QingjiaWindow, PanelsWhoseInLawLeftShowNothingToActOn) {
    auto w = openWindow({InLaw{.letters = {Letter{}}}});
    ASSERT_TRUE(w);
    ASSERT_TRUE(tap(*w, figure + "btnMail"));
    frames(20);
    EXPECT_TRUE(shown(*w, mail + "nodeWindow/btnWrite"));
    // Opened by name with the in-law's id as its argument, so that the letters and the study list
    // both depend on Sun when he leaves.
    w->openPanel("Study", game::makeArgs(kSun));
    appliesReply({});
    // The fixture's three children are listed although no status reply has arrived.
    EXPECT_EQ(w->getCom<host::UIList>(study + "listChild")->getItemCount(), 3u);
    q().reloadQingjias();
    listReply({});
    frame();
    EXPECT_FALSE(shown(*w, mail + "nodeWindow/btnWrite"));
    EXPECT_EQ(text(*w, mail + "nodeWindow/txtCount"), "书信：0/30");
    // The children still exist, but without an in-law to visit the list is emptied, so no row is
    // left to send one from.
    EXPECT_EQ(w->getCom<host::UIList>(study + "listChild")->getItemCount(), 0u);
    EXPECT_EQ(text(*w, study + "txtCaption"), "");
}

TEST_F(QingjiaWindow, RefuseAllKeepsARequestTheReloadBrings) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    q().reloadApplies();
    appliesReply(
        {Request{},
         Request{.father = kZhou, .fatherName = "周学士", .child = 6'000'000'000'002, .name = "周景行"}});
    frame();
    EXPECT_TRUE(shown(*w, main + "btnAccess/imgRed"));
    ASSERT_TRUE(tap(*w, main + "btnAccess"));
    // Opening the requests also asks for the children's tour status, answered here with three
    // empty lists.
    statusReply({}, {}, {});
    frames(20);
    EXPECT_EQ(text(*w, access + "txtCount"), "当前请求：2");
    EXPECT_EQ(column(*w, access + "listRequest", "txtFather"),
              (std::vector<std::string>{"来自孙侍郎府上", "来自周学士府上"}));
    ASSERT_TRUE(tap(*w, access + "btnRefuseAll"));
    EXPECT_EQ(textsOf("uiPopupTwoButtons").back(), "确定拒绝全部探亲请求吗？");
    confirm();
    // The answer empties the list at once, without waiting for the reload that follows.
    reply(2500, 8);
    EXPECT_EQ(alerts().back(), "已拒绝全部探亲请求");
    EXPECT_EQ(text(*w, access + "txtCount"), "当前请求：0");
    // The reload may bring a request made after the refusal. It must stay, so the clearing has to
    // be over before this reply is taken in.
    appliesReply({Request{.name = "孙慕白"}});
    frame();
    EXPECT_EQ(column(*w, access + "listRequest", "txtName"), (std::vector<std::string>{"孙慕白"}));
    ASSERT_EQ(q().applies.size(), 1u) << "the model keeps it too";
    EXPECT_EQ(q().applies[0].childName, "孙慕白");

    // The model is emptied directly, with no reply. The button checks the model, so it must show
    // the alert and send nothing.
    q().applies.clear();
    const std::size_t before = sentOf(2500, 8);
    ASSERT_TRUE(tap(*w, access + "btnRefuseAll"));
    EXPECT_EQ(alerts().back(), "暂无探亲请求");
    EXPECT_EQ(sentOf(2500, 8), before);
}

TEST_F(QingjiaWindow, TheCareListPutsFreeConfidantesByIntimacyFirstAndUsedOnesTakeNoClick) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    q().reloadApplies();
    appliesReply({Request{}});
    ASSERT_TRUE(tap(*w, main + "btnAccess"));
    statusReply({}, {}, {});
    frames(20);
    ASSERT_TRUE(tapIn(node(*w, row(access + "listRequest", 0)), "btnAccept"));
    reply(2500, 11, [](host::ByteBuffer& b) {
        // The confidantes who already care for someone: a 16-bit count, then their ids as ints,
        // not as longs like the children's.
        b.WriteShort(1);
        b.WriteInt(1201);
    });
    frames(20);
    // 1201 has intimacy 1234 but cares already; the other three have 10 each.
    const std::vector<std::string> intimacy = column(*w, care + "listWife", "txtIntimacy");
    // Being free counts before intimacy: 1201 has the highest value and still comes last.
    EXPECT_EQ(intimacy, (std::vector<std::string>{"亲密度：10", "亲密度：10", "亲密度：10", "亲密度：1234"}));
    EXPECT_TRUE(shown(*w, cell(care + "listWife", 3) + "imgTaken"));
    EXPECT_FALSE(shown(*w, cell(care + "listWife", 0) + "imgTaken"));
    const std::size_t popups = openedOf("uiPopupTwoButtons").size();
    // The result of the tap is left unchecked on purpose, since what matters is that no popup
    // opens.
    tapIn(node(*w, row(care + "listWife", 3)), "btnBg");
    EXPECT_EQ(openedOf("uiPopupTwoButtons").size(), popups);
    ASSERT_TRUE(tapIn(node(*w, row(care + "listWife", 0)), "btnBg"));
    confirm();
    reply(2500, 6, [](host::ByteBuffer& b) {
        // The reply gives the gain and the new total. The request's attribute was 5678, and 5678 +
        // 1200 = 6878.
        b.WriteLong(1'200);
        b.WriteLong(6'878);
    });
    frame();
    const std::string anim = panelPath("nodeReception");
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeReception"));
    EXPECT_NE(text(*w, anim + "btnContent/txt").find("孙侍郎家的孙若兰，子嗣属性+1200，当前属性6878"),
              std::string::npos);
    // The three free confidantes tie at 10, so the test does not rely on which one is in the first
    // row. The sum of 1 says that exactly one of them was marked as used.
    EXPECT_EQ(q().usedWives.count(1202) + q().usedWives.count(1203) + q().usedWives.count(1204), 1u);
    // Once faded in: the care panel closes and the care status, the list and the requests reload.
    const std::size_t wives = sentOf(2500, 11), lists = sentOf(2500, 1), requests = sentOf(2500, 12);
    // The fade-in takes about a second. The counts above were taken before its end, so they show
    // what its end sets off.
    wait(1.2);
    EXPECT_FALSE(w->panel("Carefor")->isOpen);
    EXPECT_EQ(sentOf(2500, 11) - wives, 1u);
    EXPECT_EQ(sentOf(2500, 1) - lists, 1u);
    EXPECT_EQ(sentOf(2500, 12) - requests, 1u);
    appliesReply({});
    frame();
    EXPECT_EQ(text(*w, access + "txtCount"), "当前请求：0") << "the answered request is gone";
}

TEST_F(QingjiaWindow, AnAnimationLastsFiveSecondsAndAClickAfterTheFadeInEndsItInOne) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    int hidden = 0, shownCalls = 0;
    auto* panel = w->panelAs<game::UIQingjiaAnimation>("AnimationStudy");
    ASSERT_NE(panel, nullptr);
    auto openNote = [&] {
        // The arguments go by position: the text, the callback once faded in, the callback once
        // hidden. The lambdas are wrapped because std::any keeps the exact type, and a bare lambda
        // would not be found as a std::function.
        w->openPanel("AnimationStudy",
                     game::makeArgs(std::string("启程"), std::function<void()>([&] { ++shownCalls; }),
                                    std::function<void()>([&] { ++hidden; })));
    };
    openNote();
    wait(4.9);
    EXPECT_TRUE(panel->isOpen);
    // 4.9 s and then 5.2 s after opening, on either side of the five seconds.
    wait(0.3);
    EXPECT_FALSE(panel->isOpen);
    EXPECT_EQ(hidden, 1);
    EXPECT_EQ(shownCalls, 1);

    openNote();
    wait(0.5);
    // The tap arrives but must not start the ending. If it had been remembered, the note would be
    // closing by the time of the second tap.
    ASSERT_TRUE(tap(*w, note + "btnContent"));
    EXPECT_TRUE(panel->busy()) << "still fading in";
    wait(0.7);
    EXPECT_FALSE(panel->busy());
    ASSERT_TRUE(tap(*w, note + "btnContent"));
    // 0.9 s after the accepted click the note is still open, and at 1.2 s it is closed. That is
    // about 2.4 s after opening, so the click ended it and not the five-second limit.
    wait(0.9);
    EXPECT_TRUE(panel->isOpen);
    wait(0.3);
    EXPECT_FALSE(panel->isOpen);
    // One call for each of the two openings, so the early click did not cause an extra one.
    EXPECT_EQ(hidden, 2);
}

// The care note floats its gain up after the fade-in; a click during the rise stops it where it
// is, and the next note (the replay's next outcome) hides the gain again until its own rise.
TEST_F(QingjiaWindow, TheCareGainRisesAfterTheFadeInAndHidesAgainForTheNextNote) {
    auto w = openWindow(two());
    ASSERT_TRUE(w);
    const std::string reception = panelPath("nodeReception");
    const std::string gain = reception + "btnContent/txtGain";
    auto* panel = w->panelAs<game::UIQingjiaAnimation>("AnimationCarefor");
    ASSERT_NE(panel, nullptr);
    int hidden = 0;
    std::function<void()> again;
    auto openNote = [&](std::int64_t amount) {
        w->openPanel("AnimationCarefor", game::makeArgs(std::string("照料"), std::function<void()>{},
                                                        std::function<void()>([&] {
                                                            ++hidden;
                                                            // std::exchange empties again before calling it. The
                                                            // next note therefore opens once, and its own end
                                                            // does not open another.
                                                            if (again) std::exchange(again, {})();
                                                        }),
                                                        amount));
    };
    openNote(1200);
    wait(0.5);
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeReception/btnContent/txtGain")) << "fading in";
    wait(1.0);
    ASSERT_TRUE(shown(*w, "nodeWindow/nodeReception/btnContent/txtGain"));
    EXPECT_EQ(text(*w, gain), "属性+1200");
    const float midway = w->getObj("nodeWindow/nodeReception/btnContent/txtGain")->position().y;
    // Being strictly between the two heights shows that the rise is under way, neither at its
    // start nor finished.
    EXPECT_GT(midway, -360.0f);
    EXPECT_LT(midway, -200.0f);
    // Set just before the click, so the hide callback of this first note opens the second one.
    again = [&] { openNote(300); };
    ASSERT_TRUE(tap(*w, reception + "btnContent"));
    wait(0.5);
    EXPECT_FLOAT_EQ(w->getObj("nodeWindow/nodeReception/btnContent/txtGain")->position().y, midway)
        << "the click stops the rise where it is";
    // 1.2 s after the click the first note is gone and the second has just begun its fade-in.
    wait(0.7);
    EXPECT_EQ(hidden, 1);
    ASSERT_TRUE(panel->isOpen) << "the next note opened from the hide callback";
    EXPECT_EQ(text(*w, gain), "属性+300");
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeReception/btnContent/txtGain")) << "the next note is fading in";
    wait(1.5);
    EXPECT_TRUE(shown(*w, "nodeWindow/nodeReception/btnContent/txtGain"));
    // The gain's rise ends well before the note's five seconds, so it disappears while the note is
    // still on display.
    wait(0.6);
    EXPECT_FALSE(shown(*w, "nodeWindow/nodeReception/btnContent/txtGain")) << "hidden after its rise";
}

}  // namespace
}  // namespace qingjiatest
