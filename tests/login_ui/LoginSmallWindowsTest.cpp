// The server list, the own-account form, role creation, the agreement viewer and the welcome
// notice, each opened with its shipped prefab.

#include "LoginUiTestSupport.h"
#include "support/WindowProbe.h"

#include "client/common/shieldWord.h"
#include "client/ui/login/UICPChannelLogin.h"
#include "client/ui/item/UIItem.h"
#include "client/ui/login/UICreateRole.h"
#include "client/ui/login/UIServerList.h"
#include "client/ui/login/UIXieYi.h"
#include "platform/host/LocalStore.h"
#include "platform/host/UIList.h"

namespace test {
namespace {

// Drives the server list, the own-account form, role creation, the agreement viewer and the
// welcome notice through the window manager, checking the texts, marks, toasts and requests that
// result. The server-list tests follow a fixed order: the account form is accepted first, then a
// server-list reply is handed to the login window, and only then is UIServerList opened for that
// account. Openings, closings and slides advance with the manual clock, so a test must run frames
// before it reads their outcome. The helpers here build replies and read list cells, and the
// portrait-change fixture further down builds on the same class.
class LoginSmallWindowsTest : public LoginUiTest {
protected:
    // The path must name a node that carries a UIList, because the component is dereferenced
    // without a check.
    host::UIList& list(const std::string& window, const std::string& path) {
        return *node(window, path).getComponent<host::UIList>();
    }
    std::string cellText(const std::string& window, const std::string& listPath, std::size_t i,
                         const std::string& path) {
        auto* item = list(window, listPath).getItem(i);
        engine::GameObject* n = item && item->go.get() ? item->go.get()->find(path) : nullptr;
        auto* t = n ? n->getComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Servers numbered `numbers`, all up, none recommended.
    static std::string servers(const std::vector<int>& numbers) {
        // For {1, 2} this gives ids "s1" and "s2", sort numbers "1" and "2", names "N1" and "N2".
        // The "s" keeps an id apart from its number, so a test can tell which of the two was
        // handed on.
        std::string out = R"({"servers":[)";
        for (std::size_t i = 0; i < numbers.size(); ++i) {
            const std::string n = std::to_string(numbers[i]);
            out += std::string(i ? "," : "") + R"({"id":"s)" + n + R"(","sort":")" + n + R"(","name":"N)" +
                   n + R"(","address":"h:1","online":"1","recommend":"0","showState":"0"})";
        }
        return out + R"(],"isreviewing":"0","serverTime":1700000000000})";
    }
    // The null list stops channelLogin from applying its default two servers, so these numbers are
    // the ones the window shows. A failed ASSERT here leaves only this helper, and the calling
    // test goes on.
    void openServerList(const std::vector<int>& numbers) {
        channelLogin("alice", nullptr);
        ASSERT_TRUE(login()->applyServerListReply(servers(numbers), ""));
        game::uiMgr->openUIWith("UIServerList", true, std::string("alice"));
        frames(1);
    }
};

TEST_F(LoginSmallWindowsTest, ServerZonesRunHighestFirstAndTheTopZoneIsListed) {
    std::vector<int> numbers;
    for (int n = 1; n <= 23; ++n) numbers.push_back(n);
    openServerList(numbers);
    // Zones are ten numbers wide, so 23 servers need three: 21-30, 11-20 and 1-10. A label names
    // the zone's whole range, even though the top one ends at 23 here.
    auto& zones = list("UIServerList", "nodeJiemian/listZone");
    ASSERT_EQ(zones.getItemCount(), 3u);
    EXPECT_EQ(cellText("UIServerList", "nodeJiemian/listZone", 0, "txtLabel"), "21-30" + game::lang(30647));
    EXPECT_EQ(cellText("UIServerList", "nodeJiemian/listZone", 2, "txtLabel"), "1-10" + game::lang(30647));
    EXPECT_TRUE(zones.getItem(0)->go.get()->find("imgBright")->activeSelf());
    EXPECT_FALSE(zones.getItem(1)->go.get()->find("imgBright")->activeSelf());
    auto& servers = list("UIServerList", "nodeJiemian/listServer");
    // The top zone holds only 21, 22 and 23, hence three cells with 23 first.
    ASSERT_EQ(servers.getItemCount(), 3u);
    EXPECT_EQ(cellText("UIServerList", "nodeJiemian/listServer", 0, "txtName"),
              "【23" + game::lang(30499) + "N23");
    // No last server and none recommended: the lowest number.
    EXPECT_EQ(text("UIServerList", "nodeJiemian/nodeLast/txtName"), "【1" + game::lang(30499) + "N1");

    // Zone 1-10 holds 10 and not 11; choosing a server hands it to the login window.
    ASSERT_EQ(host::tap(*zones.getItem(2)->go.get(), "btnZone"), host::InputResult::Done);
    // The zone tap refills the same list component, so the reference taken before the tap now
    // counts the ten servers of 1-10.
    ASSERT_EQ(servers.getItemCount(), 10u);
    EXPECT_EQ(cellText("UIServerList", "nodeJiemian/listServer", 0, "txtName"),
              "【10" + game::lang(30499) + "N10");
    EXPECT_TRUE(
        list("UIServerList", "nodeJiemian/listZone").getItem(2)->go.get()->find("imgBright")->activeSelf());
    ASSERT_EQ(host::tap(*list("UIServerList", "nodeJiemian/listServer").getItem(0)->go.get(), "btnServer"),
              host::InputResult::Done);
    // Twenty frames of 1/60 s give the window a third of a second to close before it is looked up.
    frames(20);
    EXPECT_FALSE(isOpen("UIServerList"));
    EXPECT_EQ(login()->selectedServerId(), "s10");
    // 10 and 11 sit on either side of a zone border: zones count from 1, and a multiple of ten
    // still belongs to the lower zone.
    EXPECT_EQ(game::UIServerList::zoneOf(10), 1);
    EXPECT_EQ(game::UIServerList::zoneOf(11), 2);
}

TEST_F(LoginSmallWindowsTest, ADownServerCannotBeChosenAndAnUnknownLastServerShowsNothing) {
    channelLogin("alice", nullptr);
    // The key is the account name plus a suffix, so it must match the name given to UIServerList,
    // and it has to be stored before that window opens. No server in the reply has the id "gone".
    host::localStore->SetString("alice_lastLoginServerId", "gone");
    ASSERT_TRUE(login()->applyServerListReply(
        R"({"servers":[{"id":"1","sort":"1","name":"Down","address":"h:1","online":"0","recommend":"1","showState":"0"}]})",
        ""));
    game::uiMgr->openUIWith("UIServerList", true, std::string("alice"));
    frames(1);
    // The one server is recommended, yet it is not offered here: a stored id that matches nothing
    // leaves the name empty instead of falling back as a missing id does.
    EXPECT_EQ(text("UIServerList", "nodeJiemian/nodeLast/txtName"), "");
    EXPECT_EQ(cellText("UIServerList", "nodeJiemian/listServer", 0, "txtState"),
              "<color=grey>" + game::lang(30495) + "</color>");
    host::tap(*list("UIServerList", "nodeJiemian/listServer").getItem(0)->go.get(), "btnServer");
    EXPECT_TRUE(toasted(game::lang(30494)));
    EXPECT_TRUE(isOpen("UIServerList"));
}

TEST_F(LoginSmallWindowsTest, OwnAccountNamesAreCheckedAndOnlyTheNameIsKept) {
    struct Case {
        const char* account;
        int refusal;
        bool warn;
    };
    // The refusal code and the warning are independent. Twelve letters pass and thirteen are
    // refused with 30454, while a space, an underscore or Chinese characters only raise the
    // warning and leave the code at 0.
    const Case cases[] = {
        {"", 30453, false}, {"abc123", 0, false}, {"abcdefghijkl", 0, false}, {"abcdefghijklm", 30454, false},
        {"a b", 0, true},   {"a_b", 0, true},     {"张三", 0, true}};
    for (const Case& c : cases) {
        // Reset for each case, so a warning raised by one name cannot carry over to the next.
        bool warn = false;
        EXPECT_EQ(game::UICPChannelLogin::checkAccount(c.account, warn), c.refusal) << c.account;
        EXPECT_EQ(warn, c.warn) << c.account;
    }
    auto form = game::uiMgr->findWindow("UICPChannelLogin");
    // The password is typed so that the later checks mean something: neither the login info nor
    // the reopened form may hold it. channelLogin fills in only the account field.
    host::input(*form->root(), "nodeJieMian/inputPassword", "s3cret");
    host::input(*form->root(), "nodeJieMian/inputAccount", "abcdefghijklm");
    host::tap(*form->root(), "nodeJieMian/btnLogin");
    EXPECT_TRUE(toasted(game::lang(30454)));
    EXPECT_TRUE(isOpen("UICPChannelLogin"));
    channelLogin("张三", nullptr);
    frames(20);  // its pop-out
    // A name that only warns still logs in: the toast 30455 appears and the form closes all the
    // same.
    EXPECT_TRUE(toasted(game::lang(30455)));
    EXPECT_FALSE(isOpen("UICPChannelLogin"));
    EXPECT_EQ(host::localStore->GetString("username", ""), "张三");
    ASSERT_TRUE(game::loginGlobals->channelLoginInfo);
    // The fallback "x" tells a token that is absent from one that is present but empty; only the
    // latter passes.
    EXPECT_EQ(game::loginGlobals->channelLoginInfo->channel_user_token.value_or("x"), "");
    EXPECT_EQ(login()->channelUserId(), "张三");
    // Reopened: the last name, an empty password.
    game::uiMgr->openUI("UICPChannelLogin", true);
    frames(1);
    form = game::uiMgr->findWindow("UICPChannelLogin");
    EXPECT_EQ(node("UICPChannelLogin", "nodeJieMian/inputAccount").getComponent<engine::InputField>()->text(),
              "张三");
    EXPECT_EQ(
        node("UICPChannelLogin", "nodeJieMian/inputPassword").getComponent<engine::InputField>()->text(), "");
}

TEST_F(LoginSmallWindowsTest, RoleNamesAreCheckedBeforeAnyRequest) {
    struct Case {
        const char* name;
        int refusal;
    };
    // The limit counts characters, not bytes: seven Chinese characters take 21 bytes in UTF-8 and
    // pass just as seven letters do, while eight of either give 9003.
    const Case cases[] = {{"", 30213},
                          {"a b", 30214},
                          {"七个汉字七个字", 0},
                          {"八个汉字八个汉字", 9003},
                          {"abcdefg", 0},
                          {"abcdefgh", 9003},
                          // a banned word of t_shieldWord inside a name, and the same name clean
                          {"大官方人", 30214},
                          {"大官人", 0},
                          // an emoji is no name character; the name without it passes
                          {"新官\xF0\x9F\x98\x80", 30214},
                          {"新官", 0}};
    for (const Case& c : cases) EXPECT_EQ(game::UICreateRole::checkName(c.name), c.refusal) << c.name;
}

TEST_F(LoginSmallWindowsTest, RoleCreationSendsOneRequestASecondAndEntersOnSuccess) {
    channelLogin("alice");
    game::gameDataManager->gameToken = "tok";
    game::uiMgr->openUI("UICreateRole", true);
    frames(1);
    auto role = game::uiMgr->getUIAs<game::UICreateRole>("UICreateRole");
    ASSERT_TRUE(role && role->isOpen());
    EXPECT_TRUE(game::gameTools::shieldStr(
        node("UICreateRole", "nodeName/inputName").getComponent<engine::InputField>()->text()));
    EXPECT_EQ(list("UICreateRole", "listHead").getItemCount(), 10u);
    // A portrait click during the slide does nothing.
    const int before = role->selectedPosition();
    // Picks a position other than the current one, since clicking the selected portrait again
    // would leave it unchanged even if the click were accepted.
    role->onPortraitClick(before == 1 ? 2 : 1);
    EXPECT_EQ(role->selectedPosition(), before);
    frames(20);
    EXPECT_FALSE(role->sliding());

    host::input(*role->root(), "nodeName/inputName", "新官");
    host::tap(*role->root(), "btnMain");
    host::tap(*role->root(), "btnMain");
    // The wait mask is up after the first request; the second tap never reached the button.
    std::size_t sent = 0;
    // Counts only block 1002, because other requests may have been sent since the client started.
    // The comparison adds 0 or 1 for each header.
    for (std::size_t i = 0; i < net_.sentCount(); ++i) sent += net_.header(i).blockId == 1002;
    EXPECT_EQ(sent, 1u);
    // replyTo copies the unique id of the request just sent, so the reply is matched to it. Result
    // 2 is a refusal: its toast is shown and the window stays open for another try.
    host::ByteBuffer taken = replyTo(1002, 2);
    net_.deliverNow(taken);
    EXPECT_TRUE(toasted(game::lang(30215)));
    EXPECT_TRUE(role->isOpen());
    // The guard is on the device clock: two whole seconds later another request goes.
    clock_.setWallClock(clock_.wallClock() + 2.0);
    host::tap(*role->root(), "btnMain");
    // Result 0 ends the login stage: role creation and the login window both close, and the
    // loading window takes over.
    net_.deliverNow(replyTo(1002, 0));
    frames(1);
    EXPECT_FALSE(isOpen("UICreateRole"));
    EXPECT_FALSE(isOpen("UILogin"));
    EXPECT_TRUE(isOpen("UILoading"));
}

TEST_F(LoginSmallWindowsTest, RoleCreationStartsWithTheMaleTabSelected) {
    channelLogin("alice");
    game::uiMgr->openUI("UICreateRole", true);
    frames(1);
    EXPECT_TRUE(node("UICreateRole", "btnMale/imgSelect").activeSelf());
    EXPECT_FALSE(node("UICreateRole", "btnFemale/imgSelect").activeSelf());
    frames(20);  // the first slide
    ASSERT_EQ(host::tap(*game::uiMgr->findWindow("UICreateRole")->root(), "btnFemale"),
              host::InputResult::Done);
    // The sex tap is accepted only because the opening slide has ended. It moves the mark and
    // refills the portrait list, whose first cell becomes head101.
    EXPECT_FALSE(node("UICreateRole", "btnMale/imgSelect").activeSelf());
    EXPECT_TRUE(node("UICreateRole", "btnFemale/imgSelect").activeSelf());
    EXPECT_EQ(list("UICreateRole", "listHead")
                  .getItem(0)
                  ->go.get()
                  ->find("imgIcon")
                  ->getComponent<engine::Image>()
                  ->sprite,
              "head101");
    // Every portrait shown is loaded from the portraits' atlas.
    auto role = game::uiMgr->findWindow("UICreateRole");
    ASSERT_TRUE(role);
    // nodeBody1 takes a newly chosen portrait only when a slide ends, so frames pass before its
    // image is compared.
    frames(20);
    EXPECT_EQ(test::probeAtlasSprite(*role, "imgIcon", "atlas_zhujue",
                                     list("UICreateRole", "listHead").getItem(0)->go.get()),
              "head101");
    EXPECT_EQ(test::probeAtlasSprite(*role, "nodeBody1/imgHead", "atlas_zhujue"),
              role->getCom<engine::Image>("nodeBody1/imgHead")->sprite);
    // Rules out a match of two empty names in the comparison above.
    EXPECT_NE(role->getCom<engine::Image>("nodeBody1/imgHead")->sprite, "");
}

// The bag open with the portrait card chosen: the window changes the portrait of the logged-in
// player (a woman wearing head103).
class ChangePortraitTest : public LoginSmallWindowsTest {
protected:
    // The order matters: the player's sex and portrait are set first, then the bag is opened and
    // marked as changing a portrait, and only then does UICreateRole open, so that it finds all of
    // this when it starts. The sent requests are cleared last, which leaves changeRequest to see
    // only what the test itself causes. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        game::gameDataManager->playerInfo.sex = 2;
        game::gameDataManager->playerInfo.head = "head103";
        game::uiMgr->openUI("UIItem", true);
        frames(1);
        bag = game::uiMgr->getUIAs<game::UIItem>("UIItem");
        ASSERT_TRUE(bag && bag->isOpen());
        bag->m_selected = 5721;
        bag->isChangeHead = true;
        game::uiMgr->openUI("UICreateRole", true);
        frames(1);
        role = game::uiMgr->getUIAs<game::UICreateRole>("UICreateRole");
        ASSERT_TRUE(role && role->isOpen());
        frames(20);  // the first slide
        net_.clearSent();
    }
    // Empty when no portrait change (block 4000, command 6) has been sent since the last
    // clearSent.
    std::optional<std::size_t> changeRequest() { return net_.findSent(4000, 6); }
    // The frames after the tap let a slide finish. Without them the next portrait or sex click
    // would be ignored.
    void tapRole(const std::string& path) {
        ASSERT_EQ(host::tap(*role->root(), path), host::InputResult::Done) << path;
        frames(20);
    }
    std::shared_ptr<game::UIItem> bag;
    std::shared_ptr<game::UICreateRole> role;
};

TEST_F(ChangePortraitTest, StartsOnThePlayersSexAndPortraitAndAnUnchangedOneSendsNothing) {
    // When changing a portrait the window can be closed and asks for no name, as the player
    // already has one.
    EXPECT_TRUE(node("UICreateRole", "btnClose").activeSelf());
    EXPECT_FALSE(node("UICreateRole", "nodeName").activeSelf());
    EXPECT_TRUE(node("UICreateRole", "btnFemale/imgSelect").activeSelf());
    EXPECT_FALSE(node("UICreateRole", "btnMale/imgSelect").activeSelf());
    // Positions count from 1: the first cell of the women's list is head101, so head103 is at
    // position 3.
    EXPECT_EQ(role->selectedPosition(), 3);
    EXPECT_TRUE(node("UICreateRole", "listHead/View/Content").child(3)->find("imgSelect")->activeSelf());
    // Away to the men and back: her own portrait again; confirming it sends nothing.
    tapRole("btnMale");
    tapRole("btnFemale");
    EXPECT_EQ(role->selectedPosition(), 3);
    tapRole("btnMain");
    EXPECT_FALSE(changeRequest());
    EXPECT_FALSE(isOpen("UICreateRole"));
    // The mark on the bag goes when the window closes, even though nothing was sent.
    EXPECT_FALSE(bag->isChangeHead);
}

TEST_F(ChangePortraitTest, ANewPortraitSendsItsFieldsAndEachReplyShowsItsToast) {
    role->onPortraitClick(5);
    frames(20);
    tapRole("btnMain");
    auto at = changeRequest();
    ASSERT_TRUE(at);
    // Each read moves the buffer on, so the three checks must follow the order of the fields in
    // the message.
    host::ByteBuffer fields = net_.fields(*at);
    EXPECT_EQ(fields.ReadInt(), 5721);       // the bag's chosen item
    EXPECT_EQ(fields.ReadUTF(), "head105");  // the portrait
    EXPECT_EQ(fields.ReadByte(), 2);         // the sex
    // Refused: the text 30140, the window stays, the record too.
    net_.deliverNow(FakeNetwork::replyHead(4000, net_.header(*at).uniqueId, 6, 3));
    EXPECT_TRUE(toasted(game::lang(30140)));
    EXPECT_TRUE(role->isOpen());
    EXPECT_EQ(game::gameDataManager->playerInfo.head, "head103");
    // Again, granted: the record changes, the text 30216, the window closes.
    net_.clearSent();
    // No portrait is clicked again: the choice of head105 outlives the refusal, and confirming it
    // sends a new request with its own unique id to answer.
    tapRole("btnMain");
    at = changeRequest();
    ASSERT_TRUE(at);
    net_.deliverNow(FakeNetwork::replyHead(4000, net_.header(*at).uniqueId, 6, 0));
    frames(20);
    EXPECT_TRUE(toasted(game::lang(30216)));
    EXPECT_EQ(game::gameDataManager->playerInfo.head, "head105");
    EXPECT_EQ(game::gameDataManager->playerInfo.sex, 2);
    EXPECT_FALSE(isOpen("UICreateRole"));
}

TEST_F(ChangePortraitTest, TheSlideTakesNoPortraitOrSexClickUntilItEndsAndComesFromTheSideOfTheChoice) {
    auto head = [&](const char* body) {
        return node("UICreateRole", std::string(body) + "/imgHead").getComponent<engine::Image>()->sprite;
    };
    auto x = [&](const char* body) { return node("UICreateRole", body).position().x; };
    role->onPortraitClick(5);
    frames(1);
    role->onPortraitClick(7);
    // The tap itself reports Done because the button does receive it; it is the window that
    // ignores the click while sliding.
    ASSERT_EQ(host::tap(*role->root(), "btnMale"), host::InputResult::Done);
    EXPECT_EQ(role->selectedPosition(), 5) << "a portrait click during the slide does nothing";
    EXPECT_TRUE(node("UICreateRole", "btnFemale/imgSelect").activeSelf()) << "nor a sex click";
    // selectedPosition changes with the click, but shownPosition follows only when the slide ends.
    // Until then nodeBody1 holds the old portrait and nodeBody2 the incoming one.
    EXPECT_EQ(role->shownPosition(), 3);
    EXPECT_EQ(head("nodeBody1"), "head103");
    EXPECT_EQ(head("nodeBody2"), "head105");
    frames(20);
    EXPECT_EQ(role->shownPosition(), 5);
    // At the end nodeBody1 takes over the new portrait and stands at 0 again, ready to be the
    // outgoing one next time, while nodeBody2 is left off to one side.
    EXPECT_EQ(head("nodeBody1"), "head105");
    EXPECT_EQ(head("nodeBody2"), "head105");
    EXPECT_FLOAT_EQ(x("nodeBody1"), 0.0f);
    EXPECT_FLOAT_EQ(x("nodeBody2"), -633.0f) << "a later portrait comes in from the right";

    role->onPortraitClick(2);
    frames(20);
    EXPECT_EQ(role->shownPosition(), 2);
    EXPECT_EQ(head("nodeBody1"), "head102");
    EXPECT_FLOAT_EQ(x("nodeBody1"), 0.0f);
    // The sign follows the direction of the choice: going from 3 to 5 left nodeBody2 at -633, and
    // going from 5 to 2 leaves it at +633.
    EXPECT_FLOAT_EQ(x("nodeBody2"), 633.0f) << "an earlier one from the left";
}

TEST_F(LoginSmallWindowsTest, TheAgreementViewerShowsEachOpeningsTitleInItsTemplate) {
    channelLogin("alice");
    host::tap(*login()->root(), "btnYinsi");
    frames(1);
    EXPECT_EQ(text("UIXieYi", "txtTitle"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>隐私政策</outline></gradient>");
    EXPECT_EQ(text("UIXieYi", "scroll/View/Content/txtBody"), game::lang(40131));
    host::tap(*game::uiMgr->findWindow("UIXieYi")->root(), "btnClose");
    frames(1);
    game::uiMgr->openUIWith("UIXieYi", true, std::string("用户%s协议"), game::lang(40130));
    frames(1);
    // The "%s" must come through untouched: the title is put into the template as plain text and
    // is not itself used as a format.
    EXPECT_EQ(text("UIXieYi", "txtTitle"),
              "<gradient=#f7f5c2,#e2bb7e><outline=2,1,#44150F>用户%s协议</outline></gradient>");
}

TEST_F(LoginSmallWindowsTest, TheWelcomeNoticeFallsBackToTheAntiFraudText) {
    // An empty notice is what triggers the fallback text.
    game::uiMgr->openUIWith("UIHuanYingGongGao", true, std::string());
    frames(1);
    EXPECT_EQ(text("UIHuanYingGongGao", "scroll/View/Content/txtContent"),
              game::UIHuanYingGongGao::kAntiFraudText);
    // Kept as a plain number, because the window it is measured in is closed before the
    // comparison.
    const float shortHeight = node("UIHuanYingGongGao", "scroll/View/Content").size().y;
    host::tap(*game::uiMgr->findWindow("UIHuanYingGongGao")->root(), "btnClose");
    frames(1);
    game::uiMgr->openUIWith("UIHuanYingGongGao", true, std::string(2000, 'x'));
    frames(1);
    // The scroll content grows with its text: 2000 characters must make it taller than the
    // fallback notice did.
    EXPECT_GT(node("UIHuanYingGongGao", "scroll/View/Content").size().y, shortHeight);
}

}  // namespace
}  // namespace test
