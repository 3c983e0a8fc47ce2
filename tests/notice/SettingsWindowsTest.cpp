// The settings window with its sound switch and way back to login, the reward-code window, the
// customer-service window and the rename popup (with role creation's name rule).

#include "notice/NoticeTestSupport.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/eventManager.h"
#include "client/ui/login/roleName.h"
#include "client/framework/audioManager.h"
#include "client/message/login/loginMsgs.h"
#include "client/ui/login/UICreateRole.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/setting/UICDKey.h"
#include "client/ui/setting/UICustomerService.h"
#include "client/ui/setting/UIRename.h"
#include "client/ui/setting/UISettings.h"
#include "platform/host/CGameUtil.h"
#include "platform/host/Clipboard.h"

namespace noticetest {
namespace {

using game::gameDataManager;

class SettingsWindowsTest : public NoticeTest {
protected:
    SettingsWindowsTest() {
        // These values stand in for what the platform supplies: the settings window shows the
        // version, the customer-service window the two contacts.
        host::gameUtil->setMetaData({{"version", "1.4.2"}, {"qq", "800012345"}, {"wechat", "官方客服号"}});
        restoreRow("UIRename");
    }
    // A path that leads to no node or to no input field fails here, but the assertion leaves only
    // this helper; the test itself goes on.
    void type(game::UIBase& w, const std::string& path, const std::string& value) {
        auto* input = node(w, path) ? node(w, path)->getComponent<engine::InputField>() : nullptr;
        ASSERT_NE(input, nullptr) << path;
        input->setText(value);
    }
    // The UTF field of the last request of that block and command, checked byte by byte: a 16-bit
    // length, the bytes, nothing after them.
    std::string sentText(int block, int command) {
        const auto i = net->findSent(block, command);
        EXPECT_TRUE(i) << block << "/" << command;
        // ASSERT cannot be used in a function that returns a value, so a request that was not
        // found is recorded above and gives an empty string here.
        if (!i) return {};
        host::ByteBuffer f = net->fields(*i);
        const int length = f.ReadShort();
        std::string out;
        for (int k = 0; k < length; ++k) out.push_back(static_cast<char>(f.ReadByte()));
        EXPECT_FALSE(f.failed());
        // Nothing may be left after the text: an extra field in the request fails here even when
        // the text itself is right.
        EXPECT_EQ(f.remaining(), 0u);
        return out;
    }
};

TEST_F(SettingsWindowsTest, SettingsShowsTheAccountAndHidesCustomerService) {
    auto w = open<game::UISettings>("UISettings");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtTitle"), "设置");
    EXPECT_EQ(text(*w, "nodeWindow/txtName"), "名字：李大人");
    // The id is 2^53 + 1, which a double cannot hold; passed through one, the label would end in
    // 992.
    EXPECT_EQ(text(*w, "nodeWindow/txtID"), "编号：9007199254740993");
    // Without a server name the label keeps its prefix and nothing else.
    EXPECT_EQ(text(*w, "nodeWindow/txtServer"), "服务器：");
    EXPECT_EQ(text(*w, "nodeWindow/txtVersion"), "版本号：1.4.2");
    EXPECT_EQ(text(*w, "nodeWindow/btnSwitch/txt"), "切换账号");
    EXPECT_FALSE(shown(*w, "nodeWindow/btnKefu"));
    game::uiMgr->closeUIConfig("UISettings");
    // The closing gets fifteen frames to finish, so that the next open reads the server name set
    // below.
    frames(15);
    game::loginGlobals->loggedInServerDisplayName = "【3区】春风得意";
    w = open<game::UISettings>("UISettings");
    EXPECT_EQ(text(*w, "nodeWindow/txtServer"), "服务器：【3区】春风得意");
    tap(*w, "nodeWindow/btnCDKey");
    frame();
    auto top = game::uiMgr->getTopUI();
    EXPECT_TRUE(top && top->uiName == "UICDKey" && top->isOpen());
}

TEST_F(SettingsWindowsTest, OneSoundToggleWritesBothSwitches) {
    struct Case {
        bool to;
        std::int64_t stored;
        float music;
        float sound;
    };
    auto w = open<game::UISettings>("UISettings");
    ASSERT_TRUE(w);
    auto* toggle = node(*w, "nodeWindow/toggleSound")->getComponent<engine::Toggle>();
    EXPECT_TRUE(toggle->isOn()) << "on by default";
    // The first tap switches off and the second on again. On does not mean full volume for both:
    // music returns to 0.2 and sound to 1.0.
    for (const Case& c : {Case{false, 0, 0.0f, 0.0f}, Case{true, 1, 0.2f, 1.0f}}) {
        SCOPED_TRACE(c.to);
        tap(*w, "nodeWindow/toggleSound");
        EXPECT_EQ(toggle->isOn(), c.to);
        // The default of -1 tells a key that was not written from a stored 0.
        EXPECT_EQ(host::localStore->GetInt("musicSwitch", -1), c.stored);
        EXPECT_EQ(host::localStore->GetInt("soundSwitch", -1), c.stored);
        EXPECT_FLOAT_EQ(game::audioMgr->musicVolume, c.music);
        EXPECT_FLOAT_EQ(game::audioMgr->soundVolume, c.sound);
    }
    // A third tap leaves the sound off, so the reopened window has to take its state from the
    // store and not from the default, which is on.
    tap(*w, "nodeWindow/toggleSound");
    game::uiMgr->closeUIConfig("UISettings");
    frames(15);
    w = open<game::UISettings>("UISettings");
    EXPECT_FALSE(node(*w, "nodeWindow/toggleSound")->getComponent<engine::Toggle>()->isOn())
        << "the next start reads musicSwitch 0";
}

TEST_F(SettingsWindowsTest, SwitchButtonClosesAndSendsTheExitRequest) {
    auto w = open<game::UISettings>("UISettings");
    ASSERT_TRUE(w);
    tap(*w, "nodeWindow/btnSwitch");
    frames(15);
    EXPECT_FALSE(w->isOpen());
    // Exactly one request: a tap that sent it twice would fail as well.
    EXPECT_EQ(sentOf(1004, 0), 1u);
}

TEST_F(SettingsWindowsTest, RewardCodeRequestAndItsToasts) {
    auto w = open<game::UICDKey>("UICDKey");
    ASSERT_TRUE(w);
    // With an empty field the tap ends in the toast, and no request goes out.
    tap(*w, "nodeWindow/btnExchange");
    EXPECT_EQ(toasts(), std::vector<std::string>{"请输入兑换码"});
    EXPECT_EQ(sentOf(7600, 2), 0u);

    type(*w, "nodeWindow/inputCode", "VIP-兑换-888");
    tap(*w, "nodeWindow/btnExchange");
    EXPECT_EQ(sentText(7600, 2), "VIP-兑换-888");
    EXPECT_EQ(game::itemData->anchorNode.get(), node(*w, "nodeWindow/btnExchange"));
    // The gold is above the 32-bit range, so a narrowed amount would show in the queue. The items
    // are a flat list of id and count: two of item 101.
    reply(7600, 2, [](host::ByteBuffer& b) {
        itemui::writeAward(b, {.gold = 5000000000, .items = {101, 2}});
    });
    frame();
    const auto& cache = game::iconAwardQueue->cache;
    ASSERT_EQ(cache.size(), 1u) << "the item is left to the item push";
    EXPECT_EQ(cache[0].type, game::EAwardType::Gold);
    EXPECT_EQ(cache[0].num, 5000000000);
    EXPECT_TRUE(w->isOpen());
    // The code stays in the field after a success; the later taps rely on that and send again
    // without typing.
    EXPECT_EQ(node(*w, "nodeWindow/inputCode")->getComponent<engine::InputField>()->text(), "VIP-兑换-888");

    // Emptied by hand, so that the check below speaks of the second reply alone.
    game::iconAwardQueue->cache.clear();
    tap(*w, "nodeWindow/btnExchange");
    reply(7600, 2, [](host::ByteBuffer& b) { itemui::writeAward(b, {.items = {101, 2}}); });
    frame();
    EXPECT_TRUE(game::iconAwardQueue->cache.empty()) << "only items: no award toast";

    tap(*w, "nodeWindow/btnExchange");
    // A result other than 0 comes back: the player gets an alert with the code, and the window
    // stays open.
    reply(7600, 2, {}, 9);
    frame();
    EXPECT_EQ(alerts, std::vector<std::string>{"错误码：9"});
    EXPECT_TRUE(w->isOpen());
}

TEST_F(SettingsWindowsTest, CustomerServiceShowsTheContactsAndCopiesThem) {
    auto w = open<game::UICustomerService>("UICustomerService");
    ASSERT_TRUE(w);
    EXPECT_EQ(text(*w, "nodeWindow/txtContent"), "客服QQ：800012345\n客服微信：官方客服号");
    // The buttons are tapped in the reverse order of the label's lines, so swapped contacts would
    // show in the clipboard history.
    tap(*w, "nodeWindow/btnCopy_wechat");
    tap(*w, "nodeWindow/btnCopy_qq");
    EXPECT_EQ(host::clipboard->history(), (std::vector<std::string>{"官方客服号", "800012345"}));
    EXPECT_EQ(toasts(), (std::vector<std::string>{"已复制到剪贴板", "已复制到剪贴板"}));
    tap(*w, "nodeWindow/btnOK");
    frames(15);
    EXPECT_FALSE(w->isOpen());
}

// The same verdicts on both roads, role creation and the rename popup, but for the length: the
// popup sends a long name and lets the server decide.
TEST_F(SettingsWindowsTest, RoleNameRuleIsOneOnEveryRoadButTheRenameChecksNoLength) {
    // Both numbers are the verdict expected for the name: 0 accepts it, anything else is the id of
    // the text shown to the player.
    struct Case {
        std::string name;
        int creation;
        int rename;
    };
    // Role creation takes seven characters and refuses eight, Chinese or Latin alike, so it counts
    // characters and not bytes: seven Chinese characters are already 21 bytes in UTF-8. A blank is
    // refused in front and in the middle. The last two names differ by one character, yet only the
    // longer is refused.
    const std::vector<Case> cases = {
        {"", 30213, 30213},
        {" 李四", 30214, 30214},
        {"李 四", 30214, 30214},
        {"王五", 0, 0},
        {"一二三四五六七", 0, 0},
        {"一二三四五六七八", 9003, 0},
        {"abcdefgh", 9003, 0},
        {"一二三四五六七八九十壹贰", 9003, 0},
        {"大官方人", 30214, 30214},
        {"大官人", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::checkRoleName(c.name), c.creation);
        EXPECT_EQ(game::UICreateRole::checkName(c.name), c.creation);
        auto w = open<game::UIRename>("UIRename");
        ASSERT_TRUE(w);
        opened->clear();
        type(*w, "nodeWindow/inputName", c.name);
        tap(*w, "nodeWindow/btnOK");
        // A refused name must produce its toast, leave the popup open and send nothing; an
        // accepted one must arrive on the wire unchanged.
        if (c.rename) {
            EXPECT_EQ(toasts(), std::vector<std::string>{game::lang(c.rename)});
            EXPECT_EQ(sentOf(4000, 5), 0u);
            EXPECT_TRUE(w->isOpen());
        } else {
            EXPECT_EQ(sentText(4000, 5), c.name);
            // The sent list is emptied after an accepted name, or a refused name later in the
            // table would find this request in its count of zero.
            net->clearSent();
        }
        game::uiMgr->closeUIConfig("UIRename");
        frames(15);
    }
}

TEST_F(SettingsWindowsTest, RenameSendsAndTakesTheNewName) {
    auto w = open<game::UIRename>("UIRename");
    ASSERT_TRUE(w);
    EXPECT_EQ(node(*w, "nodeWindow/inputName")->getComponent<engine::InputField>()->text(), "李大人");
    tap(*w, "nodeWindow/btnOK");
    frames(15);
    EXPECT_FALSE(w->isOpen()) << "the current name closes without a request";
    EXPECT_EQ(sentOf(4000, 5), 0u);

    w = open<game::UIRename>("UIRename");
    int infoEvents = 0;
    // The listener holds a reference to the local counter, so it is removed at the end of the
    // test, before the counter goes out of scope.
    const int listener = game::eventMgr->registerEvent(game::EventType::RefreshPlayerInfo,
                                                       [&](const game::EventParams&) { ++infoEvents; });
    type(*w, "nodeWindow/inputName", "张大人");
    tap(*w, "nodeWindow/btnOK");
    // The reply carries result 2. The name in the player data must stay as it was, so the new one
    // may not be stored when the request is sent.
    reply(4000, 5, {}, 2);
    frame();
    EXPECT_TRUE(w->isOpen()) << "a refusal keeps the popup";
    EXPECT_EQ(gameDataManager->playerInfo.name, "李大人");
    EXPECT_EQ(alerts, std::vector<std::string>{"错误码：2"});

    // The typed name is still in the field after the refusal, so a second tap is enough to send it
    // again.
    tap(*w, "nodeWindow/btnOK");
    reply(4000, 5);
    frames(15);
    EXPECT_FALSE(w->isOpen());
    EXPECT_EQ(gameDataManager->playerInfo.name, "张大人");
    EXPECT_EQ(toasts(), std::vector<std::string>{"改名成功"});
    // One event for two replies: the success raised it, the refusal did not.
    EXPECT_EQ(infoEvents, 1);
    game::eventMgr->remByUniqueId(listener);
}

}  // namespace
}  // namespace noticetest
