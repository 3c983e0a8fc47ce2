// The notice window: its text, and the first-login popup chain it runs when closed, across one
// day, after local midnight, under a running guide step, and after a rename.

#include "notice/NoticeTestSupport.h"

#include "client/common/hooks.h"
#include "client/common/windowHooks.h"
#include "client/framework/uiManager.h"
#include "client/gameData/notice/firstLoginPopups.h"
#include "client/ui/notice/UIGonggao.h"

namespace noticetest {
namespace {

using game::activityStore;
using game::gameDataManager;

game::p_notice notice(std::string content) {
    game::p_notice n;
    n.title = "公告";
    n.content = std::move(content);
    return n;
}

game::p_rank_activity activity(std::int32_t sid, std::int16_t state) {
    game::p_rank_activity a;
    a.sid = sid;
    a.curState = state;
    return a;
}

// Role, server and clock come from the base fixture: server 3, day 0 at 10:00 local time. A test
// moves serverTime, name or serverId between visits to choose the stamps that apply.
class NoticeWindowTest : public NoticeTest {
protected:
    // One entry into the main city: the notice opens and the player closes it; the activity detail
    // requests are answered.
    std::vector<std::string> enterAndClose() {
        opened->clear();
        auto w = open<game::UIGonggao>("UIGonggao");
        EXPECT_TRUE(w && w->isOpen());
        // EXPECT_TRUE does not stop the function, and w is dereferenced below.
        if (!w) return {};
        tap(*w, "nodeWindow/btnClose");
        frames(15);
        // The sent count covers the whole test, so it is compared with the number already
        // answered: after one answer, a later visit without a new request sees 1 > 1 and sends no
        // second reply.
        if (net->findSent(1800, 50) && sentOf(1800, 50) > answered50_) {
            ++answered50_;
            reply(1800, 50, [](host::ByteBuffer& b) {
                b.WriteLong(3);
                b.WriteUTF("bg");
                b.WriteShort(0);
            });
        }
        if (net->findSent(1800, 26) && sentOf(1800, 26) > answered26_) {
            ++answered26_;
            reply(1800, 26, [](host::ByteBuffer& b) {
                b.WriteLong(6480000000);
                b.WriteLong(259200);
                b.WriteShort(0);
            });
        }
        frames(2);
        EXPECT_FALSE(w->isOpen());
        return openedKeys();
    }
    std::size_t answered50_ = 0;
    std::size_t answered26_ = 0;
};

TEST_F(NoticeWindowTest, ShowsTheFirstNoticeWithLineBreaksOrTheAntiFraudText) {
    const std::string antiFraud =
        "请勿相信游戏内任何拉充值返利手段链接跟群号，一切活动均于官方为标准！参与任何返现跟折扣充值一价查实将"
        "面临封示";
    struct Case {
        const char* what;
        std::optional<std::vector<game::p_notice>> list;
        std::string shown;
    };
    // Only the first notice is shown, and a # in it becomes a line break. A lone # still counts as
    // content and gives just the break, while empty content falls back to the anti-fraud text.
    const std::vector<Case> cases = {
        {"two words", std::vector{notice("开服#大吉"), notice("第二条")}, "开服\n大吉"},
        {"only a hash", std::vector{notice("#")}, "\n"},
        {"empty content", std::vector{notice("")}, antiFraud},
        {"empty list", std::vector<game::p_notice>{}, antiFraud},
        {"no list", std::nullopt, antiFraud},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameDataManager->playerInfo.gonggao = c.list;
        auto w = open<game::UIGonggao>("UIGonggao");
        ASSERT_TRUE(w);
        EXPECT_EQ(text(*w, "nodeWindow/scrollView/View/Content/txtContent"), c.shown);
        game::uiMgr->closeUIConfig("UIGonggao");
        frames(15);
    }
}

TEST_F(NoticeWindowTest, OneDayShowsEachPopupOnceThenNothingAndAgainAfterMidnight) {
    // All three popups are due on this day. One visit opens one popup, in a fixed order: login
    // activity, first recharge preview, recharge activity.
    activityStore->activityData.loginlist = {activity(1601, 3), activity(1601, 1)};
    activityStore->activityData.chargelist = {activity(2001, 1), activity(2002, 1)};
    const std::vector<std::string> none;
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIHuodongXianshiDenglu"});
    EXPECT_EQ(std::any_cast<std::int32_t>(opened->at(0).args.at(0)), 1601);
    ASSERT_TRUE(net->findSent(1800, 50));
    {
        host::ByteBuffer f = net->fields(*net->findSent(1800, 50));
        EXPECT_EQ(f.ReadInt(), 1601);
        EXPECT_EQ(f.remaining(), 0u);
    }
    // The key is server, space, role name and suffix; the value is the server time in whole
    // seconds: 1767369600 + 10 * 3600 = 1767405600.
    EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp"), "1767405600");

    // An hour later the first popup is held back by its own stamp of today, and the chain moves on
    // to the next one.
    gameDataManager->serverTime = localTime(0, 11);
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
    EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp_shouchong"), "1767409200");

    gameDataManager->serverTime = localTime(0, 12);
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIRechargeActivity"});
    EXPECT_EQ(std::any_cast<std::int32_t>(opened->at(0).args.at(0)), 2001);
    EXPECT_EQ(activityStore->activityData.chargelist.at(0).countdown, 259200);
    EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp_chongzhi"), "1767412800");

    gameDataManager->serverTime = localTime(0, 23, 59);
    EXPECT_EQ(enterAndClose(), none);
    EXPECT_TRUE(gameDataManager->firstLoginOpenUI.empty());

    // Just past local midnight (16:01 UTC, still the same UTC day): a new day for the stamps.
    gameDataManager->serverTime = localTime(1, 0, 1);
    // Only 14 hours and 1 minute have passed since the first stamp, so the change of day counts
    // and not 24 elapsed hours. The chain starts over from its first popup.
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIHuodongXianshiDenglu"});
}

TEST_F(NoticeWindowTest, CardOfferFollowsTheCardsHeld) {
    struct Case {
        const char* what;
        // State values by id. In every case 10004 is set, and the first recharge preview that
        // other tests get with the states left alone does not appear.
        std::map<int, std::int32_t> states;
        std::optional<std::int32_t> welfare;
    };
    // 103 is expected while 10023 is missing or 0, and 104 once 10023 is set and 10024 is not.
    // 1767000000 lies before the server times used here, so a non-zero value counts as held
    // without being later than now.
    const std::vector<Case> cases = {
        {"one recharge, no month card", {{10004, 1}}, 103},
        {"month card time 0", {{10004, 2}, {10023, 0}}, 103},
        {"month card, no year card", {{10004, 1}, {10023, 1767000000}}, 104},
        {"both cards", {{10004, 1}, {10023, 1767000000}, {10024, 1767000000}}, std::nullopt},
    };
    int day = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameDataManager->playerInfo.states = c.states;
        // Each case gets a day of its own; otherwise the stamp of the case before would hold the
        // offer back.
        gameDataManager->serverTime = localTime(day++, 9);
        const std::vector<std::string> first = enterAndClose();
        if (c.welfare) {
            ASSERT_EQ(first, std::vector<std::string>{"UIFuli"});
            EXPECT_EQ(std::any_cast<std::int32_t>(opened->at(0).args.at(0)), *c.welfare);
            // The cast drops the fraction digits that to_string would append to a double, giving
            // 1767402000 in the first case.
            EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp_yueka"),
                      std::to_string(static_cast<std::int64_t>(gameDataManager->serverTime)));
            gameDataManager->serverTime += 3600;
            EXPECT_EQ(enterAndClose(), std::vector<std::string>{}) << "once a day";
        } else {
            EXPECT_EQ(first, std::vector<std::string>{});
        }
    }
    EXPECT_EQ(sentOf(1800, 26) + sentOf(1800, 50), 0u);
}

TEST_F(NoticeWindowTest, GuideStepOpensNothingAndStampsNothing) {
    activityStore->activityData.chargelist = {activity(2001, 1)};
    game::uiFrameworkHooks->isGuideRunning = [] { return true; };
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{});
    EXPECT_FALSE(host::localStore->HasKey("3 李大人_popup_time_stamp_shouchong"));
    EXPECT_FALSE(host::localStore->HasKey("3 李大人_popup_time_stamp_chongzhi"));
    game::uiFrameworkHooks->isGuideRunning = [] { return false; };
    // Nothing was stamped while the step ran, so the same day still has its popups; the preview
    // comes before the recharge activity.
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
}

// The notice's own close may start a guide step (the start check after every close): the chain
// is decided after that check, so the step holds the popups back; with no step they come.
TEST_F(NoticeWindowTest, AGuideStepStartedByTheNoticesCloseHoldsThePopupsBack) {
    activityStore->activityData.chargelist = {activity(2001, 1)};
    // The order matters: the pass with a step must leave no stamp, or the second pass on the same
    // day would show nothing.
    for (const bool stepStarts : {true, false}) {
        SCOPED_TRACE(stepStarts ? "a step starts" : "no step starts");
        bool running = false;
        game::uiFrameworkHooks->isGuideRunning = [&running] { return running; };
        // Starts the step only when the notice has left the open list, so a check run while the
        // window is still open changes nothing.
        game::frameworkHooks->checkActivable = [&running, stepStarts] {
            if (game::uiMgr->isUIConfigExistOpenList("UIGonggao").empty()) running = stepStarts;
        };
        const std::vector<std::string> shown = enterAndClose();
        // Both hooks refer to running, which ends with this pass, so they are replaced before
        // that.
        game::uiFrameworkHooks->isGuideRunning = [] { return false; };
        game::frameworkHooks->checkActivable = {};
        EXPECT_EQ(shown,
                  stepStarts ? std::vector<std::string>{} : std::vector<std::string>{"UIShouChongPreview"});
        EXPECT_EQ(host::localStore->HasKey("3 李大人_popup_time_stamp_shouchong"), !stepStarts);
    }
}

TEST_F(NoticeWindowTest, StampsBelongToTheRoleNameAndABadStampIsReadAsNever) {
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{});
    gameDataManager->playerInfo.name = "王大人";
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"}) << "renamed role";

    host::localStore->SetString("3 赵大人_popup_time_stamp_shouchong", "not-a-time");
    gameDataManager->playerInfo.name = "赵大人";
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
    std::size_t errors = 0;
    for (const std::string& line : log().captured())
        if (line.find("stamp 3 赵大人_popup_time_stamp_shouchong is not a time") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1u);
    log().clearCaptured();
}

// A stamp beyond the year 9999 either way is no time (its day would be an undefined conversion):
// read as never, logged, and the popup shows; the last second of 9999 still reads as itself.
TEST_F(NoticeWindowTest, AStampBeyondTheLastDateIsReadAsNever) {
    const struct {
        const char* stored;
        double read;
    } cases[] = {
        {"1e300", 0}, {"-1e300", 0}, {"253402300800", 0}, {"253402300799", 253402300799.0}, {"1767405600", 1767405600.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        log().clearCaptured();
        host::localStore->SetString("3 李大人_popup_time_stamp_shouchong", c.stored);
        // Read directly, without the window: the suffix is joined to the current server and role
        // name, giving the key set above.
        EXPECT_EQ(game::readPopupStamp(game::kFirstRechargeStampSuffix), c.read);
        EXPECT_EQ(log().contains("stamp 3 李大人_popup_time_stamp_shouchong is not a time: " + std::string(c.stored)),
                  c.read == 0);
    }
    host::localStore->SetString("3 李大人_popup_time_stamp_shouchong", "1e300");
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
    log().clearCaptured();
}

// A role is its name on its server: the same name on another server has its own stamps. A stamp
// kept under the name alone (before the server was part of the key) still counts while the role
// has none of its own.
TEST_F(NoticeWindowTest, StampsBelongToTheNameOnItsServerAndOldNameOnlyStampsStillCount) {
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"});
    EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp_shouchong"), "1767405600");
    gameDataManager->playerInfo.serverId = 4;
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{"UIShouChongPreview"}) << "the same name on server 4";
    EXPECT_EQ(enterAndClose(), std::vector<std::string>{});
    EXPECT_FALSE(host::localStore->HasKey("李大人_popup_time_stamp_shouchong"));

    struct Case {
        const char* what;
        double oldStamp;  // under "王大人_popup_time_stamp_shouchong"
        std::vector<std::string> shown;
    };
    // The visits take place at 10:00 on day 0. The first old stamp is two hours back on the same
    // day and holds the popup; the second is 26 hours back, on the day before.
    const std::vector<Case> cases = {
        {"an old stamp of today", localTime(0, 8), {}},
        {"an old stamp of yesterday", localTime(-1, 8), {"UIShouChongPreview"}},
    };
    int server = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gameDataManager->playerInfo.name = "王大人";
        // A fresh server for each case, so no stamp of its own is left from the case before.
        gameDataManager->playerInfo.serverId = server++;
        host::localStore->SetString("王大人_popup_time_stamp_shouchong",
                                    std::to_string(static_cast<std::int64_t>(c.oldStamp)));
        EXPECT_EQ(enterAndClose(), c.shown);
        const std::string own =
            std::to_string(gameDataManager->playerInfo.serverId) + " 王大人_popup_time_stamp_shouchong";
        // Being held back by an old stamp writes nothing: an own stamp appears only with a shown
        // popup.
        EXPECT_EQ(host::localStore->HasKey(own), !c.shown.empty());
        EXPECT_EQ(enterAndClose(), std::vector<std::string>{}) << "once a day either way";
    }
}

TEST_F(NoticeWindowTest, RefusedDetailRequestOpensNothingAndKeepsTheStamp) {
    activityStore->activityData.loginlist = {activity(1601, 2)};
    // Not enterAndClose, since that would answer the detail request with success.
    auto w = open<game::UIGonggao>("UIGonggao");
    ASSERT_TRUE(w);
    tap(*w, "nodeWindow/btnClose");
    frames(15);
    // No body and a result of 9; the alert is the text 错误码： followed by that number.
    reply(1800, 50, {}, 9);
    frames(2);
    // The chain does not fall through to the first recharge preview, although that one is
    // unstamped.
    EXPECT_EQ(openedKeys(), std::vector<std::string>{});
    EXPECT_EQ(alerts, std::vector<std::string>{"错误码：9"});
    // The refusal does not take the stamp back, so this popup counts as shown for the day.
    EXPECT_EQ(host::localStore->GetString("3 李大人_popup_time_stamp"), "1767405600");
}

}  // namespace
}  // namespace noticetest
