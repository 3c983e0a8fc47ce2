// Members and management: the member list's change buttons by viewer and row, its orders, the
// position change's buttons by the level's room, leaving, the management menu by position, the
// dissolve and transfer dialogs and the transfer's candidates.

#include "AllianceTestSupport.h"

#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/alliance/UIAllianceApply.h"
#include "client/ui/alliance/UIAllianceChange.h"
#include "client/ui/alliance/UIAllianceInfoEdit.h"
#include "client/common/shieldWord.h"
#include "client/ui/alliance/UIAllianceMember.h"
#include "client/ui/alliance/UIAllianceMenu.h"
#include "client/ui/alliance/UIAllianceRank.h"
#include "client/ui/alliance/UIAllianceSetLeader.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

namespace {

using alliancetest::member;

using AllianceManageTest = alliancetest::AllianceTest;

// Opens the member list as each of the four positions, 0 to 3, and reads whether btnChange is
// active in every row. Just the leader, position 3, gets buttons on all the others; a deputy gets
// them on elites and plain members, and the two lower positions get none.
TEST_F(AllianceManageTest, ChangeButtonsFollowTheViewersAndTheRowsPositions) {
    struct Case {
        std::int32_t viewer;
        std::vector<bool> buttons;  // rows by position: leader, deputy, elite, member, own row last
    } cases[] = {{0, {false, false, false, false}},
                 {1, {false, false, false, false}},
                 {2, {false, false, true, true}},
                 {3, {true, true, true, true}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewer);
        std::vector<game::p_alliance_member> others = {member(12, "副盟主", 2), member(13, "精英", 1),
                                                       member(14, "成员", 0)};
        // Keeps exactly one leader in the alliance. The record goes in front, so the rows other
        // than the viewer's come out as leader, deputy, elite, member, the order the buttons
        // vectors use.
        if (c.viewer != 3) others.insert(others.begin(), member(11, "盟主", 3));
        hold(1, alliancetest::alliance(5, c.viewer, others));
        auto w = open<game::UIAllianceMember>("UIAllianceMember");
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, "btnQuit"), c.viewer != 3) << "every position but the leader leaves";
        std::vector<bool> got;
        // Starts as true so that the test fails if the viewer's own row never turns up; finding
        // that row is what can set it to false.
        bool ownButton = true;
        for (engine::GameObject* cell : rows(*w, "listMember")) {
            const bool button = cell->find("btnChange")->activeSelf();
            // A substring search is used because the cell's name text carries more than the bare
            // name: colour tags and the position in brackets surround it.
            if (cellText(cell, "txtName").find("我自己") != std::string::npos)
                ownButton = button;
            else
                got.push_back(button);
        }
        // A leader viewing has no other leader in the list, so three rows are compared instead of
        // the four in the table.
        const std::vector<bool> expected = c.viewer == 3 ? std::vector<bool>{true, true, true} : c.buttons;
        EXPECT_EQ(got, expected);
        EXPECT_FALSE(ownButton);
        close("UIAllianceMember");
    }
}

TEST_F(AllianceManageTest, OrderFourPutsTheLongestAbsentFirstAndReadsItsTime) {
    // The last number is the absence in seconds: 60 reads as just now, and 2678400 is 31 days of
    // 86400 seconds, which reads as one month. The viewer's own record makes the third row.
    hold(1,
         alliancetest::alliance(1, 0, {member(11, "刚刚登录", 3, 60), member(12, "久未登录", 0, 2678400)}));
    auto w = open<game::UIAllianceMember>("UIAllianceMember");
    ASSERT_TRUE(tap(*w, "btnOrder"));
    // Choosing an entry does three things checked below: it sets the order, hides the nodeSort
    // panel again and puts the chosen order's name on btnOrder.
    ASSERT_TRUE(tap(*w, "nodeSort/btnSort4"));
    EXPECT_EQ(w->order(), 4);
    EXPECT_FALSE(shown(*w, "nodeSort"));
    EXPECT_EQ(text(*w, "btnOrder/txtName"), "登录排序");
    const auto cells = rows(*w, "listMember");
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cellText(cells[0], "txtName"), "<color=#71c0EE>久未登录（成员）</color>");
    EXPECT_EQ(cellText(cells[0], "txtLogin"), "上次登录：1个月");
    EXPECT_EQ(cellText(cells[1], "txtLogin"), "上次登录：刚刚");
    close("UIAllianceMember");
    w = open<game::UIAllianceMember>("UIAllianceMember");
    EXPECT_EQ(w->order(), 1) << "every opening starts at order 1";
    // Under order 1 the leader is back on top although he was seen more recently than the other
    // member, so the row order itself was reset along with the number.
    EXPECT_EQ(cellText(rows(*w, "listMember")[0], "txtName"), "<color=#71c0EE>刚刚登录（盟主）</color>");
}

// A position button is usable when the target does not already hold that position and the alliance
// level still has room for it. With one deputy and one elite present, level 1 is full at 1/1,
// while level 5 still has a deputy place at 1/2.
TEST_F(AllianceManageTest, DeputyAndEliteButtonsTakeTheLevelsRoom) {
    struct Case {
        std::int32_t level;
        std::int32_t target;
        bool deputy, elite, memberButton;
    } cases[] = {
        {1, 0, false, false, false},  // one deputy and one elite already fill level 1
        {5, 0, true, true, false},    // level 5: two deputies and five elites
        {5, 1, true, false, true},    // an elite is no elite candidate
        {5, 2, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.target));
        hold(1, alliancetest::alliance(
                    c.level, 3, {member(12, "副盟主", 2), member(13, "精英", 1), member(14, "成员", 0)}));
        const auto& members = game::allianceData->info.members;
        // Index 0 is the viewer's own record, so the others start at 1 in the order they were
        // passed: deputy, elite, member. The copy is taken from the held data, so the window gets
        // the same record the alliance contains.
        const game::p_alliance_member target = c.target == 2   ? members[1]
                                               : c.target == 1 ? members[2]
                                                               : members[3];
        auto w = open<game::UIAllianceChange>("UIAllianceChange", game::makeArgs(target));
        ASSERT_TRUE(w);
        EXPECT_EQ(w->getCom<engine::Button>("btnDeputy")->interactable, c.deputy);
        EXPECT_EQ(w->getCom<engine::Button>("btnElite")->interactable, c.elite);
        EXPECT_EQ(w->getCom<engine::Button>("btnMember")->interactable, c.memberButton);
        // Expelling depends neither on the level's room nor on the target's position in these
        // cases.
        EXPECT_TRUE(w->getCom<engine::Button>("btnExpel")->interactable);
        // The label shows deputies in office over the level's limit, and the count stays 1
        // whichever target is open.
        EXPECT_EQ(text(*w, "btnDeputy/txtName"), c.level == 1 ? "任命副盟主（1/1）" : "任命副盟主（1/2）");
        close("UIAllianceChange");
    }
}

TEST_F(AllianceManageTest, AChangeSendsAnEmptyPasswordAndTheOwnRecordIsRefused) {
    // The id is far beyond 32 bits, so the ReadLong check below would fail if the id were narrowed
    // to an int on its way from the member record into the request.
    hold(1, alliancetest::alliance(5, 3, {member(9007199254741002LL, "司马青云", 0)}));
    auto w =
        open<game::UIAllianceChange>("UIAllianceChange", game::makeArgs(game::allianceData->info.members[1]));
    ASSERT_TRUE(tap(*w, "btnElite"));
    auto sent = net->findSent(8100, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    // The fields must be read in the order they were written: member id, new position, password.
    // An appointment carries the password field too, but as an empty string.
    EXPECT_EQ(f.ReadLong(), 9007199254741002LL);
    EXPECT_EQ(f.ReadInt(), 1);
    EXPECT_EQ(f.ReadUTF(), "");
    reply(8100, 8);
    // The reply to the change is followed by fresh alliance data in which the member holds
    // position 1. The closed window and the toast are checked after both have arrived.
    answerInfo(1, alliancetest::alliance(5, 3, {member(9007199254741002LL, "司马青云", 1)}));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceChange"));
    EXPECT_EQ(toasts().back(), "已任命为精英");

    // Clears the recorded requests, since the appointment above used the same 8100/8 message and
    // would otherwise be counted in the final check for zero.
    net->clearSent();
    // Index 0 is the viewer's own record. The button can be pressed, but the press ends in a toast
    // and no request leaves the client.
    w = open<game::UIAllianceChange>("UIAllianceChange", game::makeArgs(game::allianceData->info.members[0]));
    ASSERT_TRUE(tap(*w, "btnMember"));
    EXPECT_EQ(toasts().back(), "不能调整自己的职位");
    EXPECT_EQ(sentOf(8100, 8), 0u);
}

TEST_F(AllianceManageTest, TheMenuFollowsThePositionAndItsDotAsksOnlyForDeputiesAndUp) {
    for (std::int32_t position : {2, 3}) {
        SCOPED_TRACE(position);
        // The other member swaps position with the viewer, becoming deputy when the viewer leads,
        // so the alliance has one leader in both passes.
        hold(1, alliancetest::alliance(5, position, {member(11, "盟主", position == 3 ? 2 : 3)}));
        net->clearSent();
        auto w = open<game::UIAllianceMenu>("UIAllianceMenu");
        ASSERT_TRUE(w);
        EXPECT_EQ(shown(*w, "btnTransfer"), position == 3);
        EXPECT_EQ(shown(*w, "btnDissolve"), position == 3);
        EXPECT_TRUE(shown(*w, "btnInfo"));
        EXPECT_TRUE(shown(*w, "btnApply"));
        // The body is a short with the number of applications, followed by that many records. One
        // application is enough to light the dot.
        reply(8100, 22, [](host::ByteBuffer& b) {
            b.WriteShort(1);
            game::p_alliance_apply a;
            a.name = "东方白";
            game::wire::write(b, a);
        });
        EXPECT_TRUE(shown(*w, "btnApply/imgRed"));
        close("UIAllianceMenu");
    }
    // No longer a deputy when an application arrives: the dot goes, nothing is asked.
    auto w = open<game::UIAllianceMenu>("UIAllianceMenu");
    // The menu was opened while the last loop pass's data, with the viewer as leader, was still
    // held. Its list is answered as empty before the position drops to 1 beneath the open window.
    reply(8100, 22, [](host::ByteBuffer& b) { b.WriteShort(0); });
    hold(1, alliancetest::alliance(5, 1, {member(11, "盟主", 3)}));
    // Without this, requests made while the viewer was leader would count against the zero
    // expected after the event.
    net->clearSent();
    game::eventMgr->broadcastEvent(game::EventType::AllianceApply);
    EXPECT_FALSE(shown(*w, "btnApply/imgRed"));
    EXPECT_EQ(sentOf(8100, 22), 0u);
}

TEST_F(AllianceManageTest, DissolveTakesAnEmptyPasswordWhileTheTransferNeedsSixBytes) {
    // Only one of these can take over. 259200 seconds is exactly three days and passes, 259201 is
    // one second too long, and the elite fails on position even though he has no absence at all.
    hold(1, alliancetest::alliance(5, 3,
                                   {member(12, "副盟主", 2, 259200), member(13, "久别副盟主", 2, 259201),
                                    member(14, "精英", 1, 0)}));
    auto menu = open<game::UIAllianceMenu>("UIAllianceMenu");
    reply(8100, 22, [](host::ByteBuffer& b) { b.WriteShort(0); });
    ASSERT_TRUE(tap(*menu, "btnDissolve"));
    EXPECT_EQ(twoButtonsText(), "解散后联盟将不复存在，确定要解散联盟吗？");
    confirmTwoButtons();
    // Confirming the question does not dissolve anything yet; it leads to the password dialog,
    // where OK is accepted here with nothing typed.
    auto dialog = game::uiMgr->findWindow("UIAlliancePassword");
    ASSERT_TRUE(dialog);
    EXPECT_TRUE(shown(*dialog, "btnCancel"));
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    run(0.5);
    auto sent = net->findSent(8100, 11);
    ASSERT_TRUE(sent);
    EXPECT_EQ(net->fields(*sent).ReadUTF(), "");
    // Set by hand so that the check after the reply proves the reply to 11 clears the flag, rather
    // than finding it already false.
    game::gameDataManager->setIsAllianceMemberState(true);
    reply(8100, 11);
    EXPECT_FALSE(game::gameDataManager->getIsAllianceMemberState());

    auto w = open<game::UIAllianceSetLeader>("UIAllianceSetLeader");
    const auto cells = rows(*w, "listLeader");
    ASSERT_EQ(cells.size(), 1u) << "three days exactly still counts; a second more does not";
    EXPECT_EQ(cellText(cells[0], "txtName"), "副盟主");
    ASSERT_EQ(host::tap(*cells[0], "btnSet"), host::InputResult::Done);
    EXPECT_EQ(twoButtonsText(), "确定将盟主之位转让给副盟主吗？");
    confirmTwoButtons();
    dialog = game::uiMgr->findWindow("UIAlliancePassword");
    ASSERT_TRUE(dialog);
    EXPECT_EQ(text(*dialog, "txtTitle"), "转让盟主");
    // Five characters are one short of the minimum. The dialog stays open after the toast, which
    // is why the next input goes into the same window.
    input(*dialog, "inputPassword", "12345");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    EXPECT_EQ(toasts().back(), "输入长度不能少于6");
    input(*dialog, "inputPassword", "123456");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    run(0.5);
    // A transfer travels as the same 8100/8 message as an appointment, with the candidate's id,
    // position 3 and, this time, the typed password.
    sent = net->findSent(8100, 8);
    ASSERT_TRUE(sent);
    host::ByteBuffer f = net->fields(*sent);
    EXPECT_EQ(f.ReadLong(), 12);
    EXPECT_EQ(f.ReadInt(), 3);
    EXPECT_EQ(f.ReadUTF(), "123456");
    reply(8100, 8);
    // In the new data the positions have changed hands: the viewer is now deputy and member 12
    // leads. Neither the candidate list nor the menu is open afterwards.
    answerInfo(1, alliancetest::alliance(5, 2, {member(12, "副盟主", 3)}));
    run(0.5);
    EXPECT_FALSE(isOpen("UIAllianceSetLeader"));
    EXPECT_FALSE(isOpen("UIAllianceMenu"));
    EXPECT_EQ(toasts().back(), "盟主之位转让成功");
}

TEST_F(AllianceManageTest, TheListWindowsLetTheirListsScrollOnceTheyHaveOpened) {
    hold(1, alliancetest::alliance(5, 3, {member(12, "副盟主", 2)}));
    const struct {
        const char* key;
        std::vector<const char*> lists;
    } windows[] = {{"UIAllianceMember", {"listMember"}},
                   {"UIAllianceSetLeader", {"listLeader"}},
                   {"UIAllianceApply", {"listApply"}},
                   {"UIAllianceRank", {"nodePower/listPower", "nodeFight/listFight"}}};
    for (const auto& c : windows) {
        SCOPED_TRACE(c.key);
        game::OpenArgs args;
        // The rank window is given a ranking message as its argument, here an empty one; the other
        // three open with empty arguments.
        if (std::string_view(c.key) == "UIAllianceRank") args = game::makeArgs(game::sc_AlliancePowerRank{});
        // Opening as the base type lets one loop serve four different windows, since the check
        // needs nothing but the root node.
        auto w = open<game::UIBase>(c.key, std::move(args));
        ASSERT_TRUE(w);
        for (const char* path : c.lists) {
            engine::GameObject* node = w->root()->find(path);
            ASSERT_TRUE(node) << path;
            auto* list = node->getComponent<host::UIList>();
            ASSERT_TRUE(list) << path;
            EXPECT_TRUE(list->scrollable) << path;
        }
        close(c.key);
    }
}

TEST_F(AllianceManageTest, ApplicationsTurnInvalidInPlaceAndARefusedSwitchKeepsItsOldState) {
    hold(1, alliancetest::alliance(5, 2, {member(11, "盟主", 3)}));
    auto w = open<game::UIAllianceApply>("UIAllianceApply");
    ASSERT_TRUE(w);
    reply(8100, 22, [](host::ByteBuffer& b) {
        b.WriteShort(2);
        // The two ids differ by one and lie above 2^53, where a double can no longer hold odd
        // integers exactly. An id that passed through a double could therefore end up on the wrong
        // applicant.
        for (std::int64_t id : {9007199254760101LL, 9007199254760102LL}) {
            game::p_alliance_apply a;
            a.id = id;
            a.name = id == 9007199254760101LL ? "东方白" : "叶孤城";
            a.power = 76543210;
            a.level = 1;
            game::wire::write(b, a);
        }
    });
    EXPECT_EQ(text(*w, "txtCount"), "申请人数：2");
    auto cells = rows(*w, "listApply");
    ASSERT_EQ(cells.size(), 2u);
    ASSERT_EQ(host::tap(*cells[1], "btnAgree"), host::InputResult::Done);
    EXPECT_EQ(net->fields(*net->findSent(8100, 9)).ReadLong(), 9007199254760102LL);
    // False in a successful reply means the applicant could not be taken in. That is not an error:
    // the row is marked invalid and loses both its buttons, while the other row keeps its own.
    reply(8100, 9, [](host::ByteBuffer& b) { b.WriteBoolean(false); });
    EXPECT_EQ(toasts().back(), "该玩家已加入其他联盟，申请已失效");
    // The rows are fetched again so that the checks look at the list as it stands after the reply.
    cells = rows(*w, "listApply");
    ASSERT_EQ(cells.size(), 2u) << "the row stays";
    EXPECT_TRUE(cells[1]->find("txtInvalid")->activeSelf());
    EXPECT_FALSE(cells[1]->find("btnAgree")->activeSelf());
    EXPECT_FALSE(cells[1]->find("btnDisagree")->activeSelf());
    EXPECT_TRUE(cells[0]->find("btnAgree")->activeSelf());
    EXPECT_EQ(sentOf(8100, 22), 1u) << "no new list request";

    ASSERT_TRUE(tap(*w, "btnRejectAll"));
    EXPECT_EQ(sentOf(8100, 21), 1u) << "no confirmation first";
    reply(8100, 21);
    EXPECT_EQ(toasts().back(), "已拒绝全部申请");
    reply(8100, 22, [](host::ByteBuffer& b) { b.WriteShort(0); });
    EXPECT_TRUE(shown(*w, "txtEmpty"));

    // The switch: accepted, the model keeps the new state; refused, both go back.
    game::allianceData->isAuto = false;
    auto* toggle = w->getCom<engine::Toggle>("toggleAuto");
    ASSERT_NE(toggle, nullptr);
    toggle->setIsOn(true);
    // The model takes the new state at once, before any reply, and the request carries that same
    // state.
    EXPECT_TRUE(game::allianceData->isAuto);
    EXPECT_TRUE(net->fields(*net->findSent(8100, 20)).ReadBoolean());
    reply(8100, 20);
    EXPECT_TRUE(game::allianceData->isAuto);
    toggle->setIsOn(false);
    EXPECT_FALSE(game::allianceData->isAuto);
    allowError("错误码");
    // The last argument turns the reply into a refusal. The model had already gone to false on the
    // press, so it must return to true, the state accepted before, and the toggle must follow it.
    reply(8100, 20, {}, 9974);
    EXPECT_TRUE(game::allianceData->isAuto) << "the refused change is undone";
    EXPECT_TRUE(toggle->isOn());
}

TEST_F(AllianceManageTest, TheEditorTestsItsTextsInOrderGuardsDoublePressesAndChecksNewNames) {
    ASSERT_TRUE(game::dataConfigMgr::loadTableJson("t_shieldWord", R"({"words": ["坏词"]})"));
    // The search tree has to be rebuilt after the table is loaded, or the word just added would
    // play no part in the checks below.
    game::rebuildShieldWordTree();
    hold(1, alliancetest::alliance(5, 2, {member(11, "盟主", 3)}));
    auto w = open<game::UIAllianceInfoEdit>("UIAllianceInfoEdit");
    ASSERT_TRUE(w);
    EXPECT_FALSE(node(*w, "btnRename")->activeSelf()) << "a deputy does not rename";
    // The first word is the label and the second is the leader's name, which this test data sets
    // to the same word.
    EXPECT_EQ(text(*w, "txtLeader"), "盟主：盟主");
    // The amount is larger than 32 bits can hold, so a narrowed value would show a different
    // number.
    EXPECT_EQ(text(*w, "txtMoney"), "联盟财富：9876543210");
    // Both fields get the forbidden word, but the toast names just the Weixin field. With that one
    // corrected the save goes through, and the QQ text is stored as typed.
    input(*w, "inputQQ", "坏词");
    input(*w, "inputWeixin", "坏词");
    ASSERT_TRUE(tap(*w, "btnSave"));
    EXPECT_EQ(toasts().back(), "微信号中含有敏感字或表情");
    // Waits out the guard against double presses, which would otherwise swallow the next tap. The
    // two taps further down come without a wait, so one request results.
    run(1.1);
    input(*w, "inputWeixin", "wx");
    ASSERT_TRUE(tap(*w, "btnSave"));
    ASSERT_TRUE(tap(*w, "btnSave"));
    EXPECT_EQ(sentOf(8100, 19), 1u) << "the QQ group is not tested, and the second press is ignored";
    reply(8100, 19);
    EXPECT_EQ(game::allianceData->info.qq, "坏词");
    EXPECT_EQ(toasts().back(), "联盟信息修改成功");
    close("UIAllianceInfoEdit");

    hold(1, alliancetest::alliance(5, 3));
    w = open<game::UIAllianceInfoEdit>("UIAllianceInfoEdit");
    struct Case {
        // One name per rule: the name already in use, a name with a trailing space, and a name
        // that contains the forbidden word loaded above.
        const char* name;
        const char* toast;
    } cases[] = {{"凌云阁", "新名字与当前名字相同"},
                 {"新盟 ", "名字中不能含有空格或换行"},
                 {"坏词盟", "名字中含有敏感字或表情"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        run(1.1);
        ASSERT_TRUE(tap(*w, "btnRename"));
        frame();
        auto dialog = game::uiMgr->findWindow("UIAlliancePassword");
        ASSERT_TRUE(dialog);
        // Renaming uses the same dialog window as the password questions, here with its name field
        // shown and limited to eight characters.
        EXPECT_TRUE(shown(*dialog, "inputName"));
        EXPECT_EQ(dialog->getCom<engine::InputField>("inputName")->characterLimit, 8);
        input(*dialog, "inputName", c.name);
        ASSERT_TRUE(tap(*dialog, "btnOk"));
        run(0.5);
        EXPECT_EQ(toasts().back(), c.toast);
    }
    // All three names were turned down on the client, so no rename request has gone out.
    EXPECT_EQ(sentOf(8100, 18), 0u);
    run(1.1);
    ASSERT_TRUE(tap(*w, "btnRename"));
    frame();
    auto dialog = game::uiMgr->findWindow("UIAlliancePassword");
    // The length is tested by the dialog while it stays open, so the valid name can be typed into
    // it straight away. The confirmation question comes after a name has passed the checks.
    input(*dialog, "inputName", "");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    EXPECT_EQ(toasts().back(), "输入长度不能少于1");
    input(*dialog, "inputName", "龙门客栈");
    ASSERT_TRUE(tap(*dialog, "btnOk"));
    run(0.5);
    EXPECT_EQ(twoButtonsText(), "确定修改联盟名字吗？");
    confirmTwoButtons();
    EXPECT_EQ(net->fields(*net->findSent(8100, 18)).ReadUTF(), "龙门客栈");
    reply(8100, 18);
    // The reply is answered without new alliance data, yet both the held name and the label
    // change, so the client applies the name it sent.
    EXPECT_EQ(game::allianceData->info.name, "龙门客栈");
    EXPECT_EQ(text(*w, "txtName"), "联盟名字：龙门客栈");
}

}  // namespace
