// The alliance main screen's limited-time recharge: the entry button with its red dot, the panel
// with the pay list and the reward tiers, and the claim-log overlay.
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/UIAllianceMain.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

namespace {

constexpr const char* kPanel = "panelLimit";
// This overlay and the tiers sit inside kPanel, so hiding the panel hides them too while their own
// active flags stay as they were.
constexpr const char* kLogs = "panelLimit/panelLogs";
constexpr const char* kLevels = "panelLimit/nodeLevels";
constexpr const char* kLevelTemplate = "panelLimit/nodeLevels/nodeLevel";
constexpr std::size_t kItemsPerLine = 5;
constexpr std::int32_t kOtherTitleActivity = 224;

// Seconds on the frame clock. The activity's endTime is compared with this value, so it has to be
// on the same clock and not a calendar time.
double now() {
    return engine::frameClock->realtimeSinceStartup();
}

// Works below a given node, as needed for list cells and cloned tiers whose paths repeat. A
// missing node or Text component is passed over silently.
void setLabel(engine::GameObject& root, std::string_view path, const std::string& text) {
    if (engine::GameObject* n = root.find(path))
        if (auto* t = n->getComponent<engine::Text>()) t->text = text;
}

void show(engine::GameObject& root, std::string_view path, bool shown) {
    if (engine::GameObject* n = root.find(path)) n->setActive(shown);
}

}  // namespace

bool UIAllianceMain::limitPanelOpen() const {
    const engine::GameObject* p = getObj(kPanel);
    return p && p->activeSelf();
}

// The log panel is absent before start() loads it and after onClear() drops it; both cases are a
// no-op here.
void UIAllianceMain::showLog(bool shown) {
    if (engine::GameObject* r = log_ ? log_->root() : nullptr) r->setActive(shown);
}

bool UIAllianceMain::logShown() const {
    const engine::GameObject* r = log_ ? log_->root() : nullptr;
    return r && r->activeSelf();
}

// The callback ignores the reply itself, since drawLimit() reads allianceData->limitActivity. The
// weak pointer covers a screen closed while the request is under way.
void UIAllianceMain::reloadLimit() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    allianceData->reloadLimit([weak](const sc_AllianceLimitList&) {
        if (auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock()); s && s->isOpen()) s->drawLimit();
    });
}

// Redraws the entry button, the pay list and the tiers from the model. It does not open the panel,
// but it closes it when the activity has run out. Without an activity it leaves everything as it
// is, including the retry wait.
void UIAllianceMain::drawLimit() {
    const auto& activity = allianceData->limitActivity;
    if (!activity) return;
    const AllianceLimitActivity& a = *activity;
    // A load has delivered an activity, so the back-off in onUpdate() starts again from its first
    // wait.
    limitRetryDelay_ = 0;
    limitRetryAt_ = 0;
    setShown(*this, "btnLimit", a.countdown > 0);
    setShown(*this, "btnLimit/imgRed", a.red);
    setText(*this, "btnLimit/txtName", lang(35591));
    // The activity is over: the entry button is already hidden above, so the panel has to close
    // here or it would stay open. The alliance log comes back because opening the panel had hidden
    // it.
    if (a.countdown <= 0) {
        setShown(*this, kLogs, false);
        setShown(*this, kPanel, false);
        showLog(true);
        return;
    }
    setText(*this, "panelLimit/txtTitle", lang(35592));
    const std::string format = lang(35610);
    setText(*this, "panelLimit/txtDate",
            lang(35609, gameTools::transDateFormat(a.timeStart, format),
                 gameTools::transDateFormat(a.timeEnd, format)));
    // Written once per draw; while the panel is open and has tiers, onUpdate() keeps this text
    // current.
    setText(*this, "panelLimit/txtTime", lang(35611, gameTools::transHMS(a.endTime - now())));
    // Summed in 64 bits so that many payments together cannot run past the 32-bit range.
    std::int64_t total = 0;
    for (const p_alliance_limit_log_pay& p : a.logs) total += p.money;
    setText(*this, "panelLimit/txtPayTotal", lang(35612, total));
    setText(*this, "panelLimit/txtPayCount", lang(35613, a.logs.size()));
    if (auto* list = getCom<host::UIList>("panelLimit/listPay")) {
        list->clear();
        for (std::size_t i = 0; i < a.logs.size(); ++i) {
            host::UIListItem* item = list->addItem(i);
            if (!item || !item->go.get()) continue;
            const p_alliance_limit_log_pay& p = a.logs[i];
            setLabel(*item->go.get(), "txtName", stringFormat("%s. %s", i + 1, p.name));
            setLabel(*item->go.get(), "txtPosition", allianceRules::positionName(p.position));
            setLabel(*item->go.get(), "txtMoney", lang(35607, p.money));
        }
    }

    // From here on the tiers are built. If the container or the template is missing, the texts and
    // the pay list above are still drawn.
    engine::GameObject* levels = getObj(kLevels);
    engine::GameObject* tmpl = getObj(kLevelTemplate);
    if (!levels || !tmpl) return;
    // The previous load's tiers go with their item boxes, so reloads do not pile boxes up.
    for (const UIBoxPtr& box : limitBoxes_) unloadItemBox(box);
    limitBoxes_.clear();
    // The refs do not keep the nodes alive, so one may already be gone; get() then gives null and
    // it is skipped.
    for (engine::GameObjectRef& old : limitLevelNodes_) {
        if (engine::GameObject* n = old.get()) engine::destroy(*n);
    }
    limitLevelNodes_.clear();
    for (std::size_t li = 0; li < a.levels.size(); ++li) {
        const p_alliance_limit_level& level = a.levels[li];
        std::shared_ptr<engine::GameObject> node = engine::instantiate(*tmpl, levels);
        node->setActive(true);
        // Remembered so that the next draw can destroy this clone. The template itself is not in
        // the list and stays for further cloning.
        limitLevelNodes_.push_back(node->ref());
        engine::GameObject& n = *node;
        setLabel(n, "btnRecord/txtName", lang(35599));
        setLabel(n, "btnPay/txtName", lang(35600));
        setLabel(n, "btnGet/txtName", lang(35601));
        setLabel(n, "imgGot/txtName", lang(35602));
        // One activity id has its own title and caption. The choice depends on the activity, so it
        // is the same for all tiers of a draw.
        const bool other = a.id == kOtherTitleActivity;
        setLabel(n, "txtTitle", other ? lang(35603) : lang(35605));
        setLabel(n, "txtCaption", other ? lang(35604) : lang(35606));
        setLabel(n, "txtProgress", stringFormat("%s/%s", level.currentValue, level.needValue));
        // The slider takes a fraction: 30 of 120 gives 0.25. The cast comes before the division,
        // which would otherwise be cut to a whole number, and a needValue of 0 gives an empty bar
        // in place of a division by zero.
        if (engine::GameObject* bar = n.find("sliderProgress"))
            if (auto* s = bar->getComponent<engine::Slider>())
                s->setValue(level.needValue > 0 ? static_cast<float>(level.currentValue) / level.needValue
                                                : 0.0f);
        // The status picks one of three: 0 shows the pay button, 1 the claim button, 2 the claimed
        // mark. With another value all three are hidden.
        show(n, "btnPay", level.status == 0);
        show(n, "btnGet", level.status == 1);
        show(n, "imgGot", level.status == 2);

        // The reward: item id and count in turn, five boxes a line.
        const config::Row* prize = t_prize[level.prizeID];
        // A tier without a prize row is reported but still drawn; its item list is empty, so no
        // reward lines appear.
        if (!prize)
            gameTools::logError("t_prize has no row " + std::to_string(level.prizeID) +
                                " for a recharge tier");
        const config::NumList items = prize ? prize->getNumList("items") : config::NumList{};
        engine::GameObject* lines = n.find("nodeLines");
        engine::GameObject* lineTmpl = lines ? lines->find("nodeLine") : nullptr;
        // Two numbers make one item, so a list of 14 numbers is 7 items; an odd number left at the
        // end is dropped.
        const std::size_t count = items.size() / 2;
        for (std::size_t line = 0; lineTmpl && line * kItemsPerLine < count; ++line) {
            std::shared_ptr<engine::GameObject> l = engine::instantiate(*lineTmpl, lines);
            l->setActive(true);
            for (std::size_t k = line * kItemsPerLine; k < std::min(count, (line + 1) * kItemsPerLine); ++k) {
                limitBoxes_.push_back(loadItemBox(l.get(), items.intAt(2 * k), items.intAt(2 * k + 1)));
                rechargeWidgets::showBoxEffect(limitBoxes_.back(), true);
            }
        }
        // The clicks capture the tier's index and a weak pointer, not the tier: a later load can
        // replace the activity, which would leave a reference to its levels dangling.
        auto weak = std::weak_ptr<UIBase>(weak_from_this());
        auto self = [weak] { return std::static_pointer_cast<UIAllianceMain>(weak.lock()); };
        addClick(n.find("btnRecord"), [self, li](engine::GameObject&) {
            if (auto s = self()) s->onClickOpenLimitLogs(li);
        });
        addClick(n.find("btnPay"), [self](engine::GameObject&) {
            if (auto s = self()) s->onClickPay();
        });
        addClick(n.find("btnGet"), [self, li](engine::GameObject&) {
            if (auto s = self()) s->onClickGetAward(li);
        });
    }
}

// Ticked from start(). It works while the panel is open and the activity has tiers: it rewrites
// the remaining time, held at 0 once the end has passed, and then asks for a new load.
void UIAllianceMain::onUpdate() {
    const auto& a = allianceData->limitActivity;
    if (!limitPanelOpen() || !a || a->levels.empty()) return;
    const double t = now();
    const double left = a->endTime - t;
    setText(*this, "panelLimit/txtTime", lang(35614, gameTools::transHMS(std::max(0.0, left))));
    // Two reasons to wait: the end is still ahead, or the last ask was too recent. If no load
    // brings an activity, the asks fall 0, 1, 3, 7 and 15 seconds after the end.
    if (left > 0 || t < limitRetryAt_) return;
    // Until a load brings a new end (or closes the panel), each ask waits twice as long as the
    // last, 1 s up to a minute: a refused load must not be sent again every frame.
    limitRetryDelay_ =
        limitRetryDelay_ > 0 ? std::min(limitRetryDelay_ * 2, kLimitLongestRetry) : kLimitFirstRetry;
    // Set before the request goes out, so the following frames already see the wait.
    limitRetryAt_ = t + limitRetryDelay_;
    reloadLimit();
}

// Shows what the last drawLimit() put into the panel, without a new request. The claim overlay
// keeps its own active flag while the panel is hidden, so it is closed here to keep it from
// reappearing with the panel.
void UIAllianceMain::onClickOpenLimit() {
    setShown(*this, kPanel, true);
    setShown(*this, kLogs, false);
    showLog(false);
}

void UIAllianceMain::onClickCloseLimit() {
    setShown(*this, kPanel, false);
    showLog(true);
}

void UIAllianceMain::onClickOpenLimitLogs(std::size_t level) {
    const auto& a = allianceData->limitActivity;
    // The index was captured when the tier was drawn, and the model may hold fewer tiers or no
    // activity by now.
    if (!a || level >= a->levels.size()) return;
    const auto& claims = a->levels[level].logs_recieve;
    setShown(*this, kLogs, true);
    setText(*this, "panelLimit/panelLogs/txtTip", lang(35593));
    setText(*this, "panelLimit/panelLogs/txtTitle", lang(35594));
    setText(*this, "panelLimit/panelLogs/txtOrder", lang(35595));
    setText(*this, "panelLimit/panelLogs/txtNameTitle", lang(35596));
    setText(*this, "panelLimit/panelLogs/txtTimeTitle", lang(35597));
    setText(*this, "panelLimit/panelLogs/txtEmpty", lang(35598));
    setShown(*this, "panelLimit/panelLogs/txtEmpty", claims.empty());
    // How many have claimed this tier, set against the alliance's present number of members.
    setText(*this, "panelLimit/panelLogs/txtCount",
            lang(35608, claims.size(), allianceData->info.members.size()));
    if (auto* list = getCom<host::UIList>("panelLimit/panelLogs/listLogs")) {
        list->clear();
        for (std::size_t i = 0; i < claims.size(); ++i) {
            host::UIListItem* item = list->addItem(i);
            if (!item || !item->go.get()) continue;
            setLabel(*item->go.get(), "txtPlace", std::to_string(i + 1));
            setLabel(*item->go.get(), "txtName", claims[i].name);
            // The claim time is in seconds and the formatter is given milliseconds. Widening to 64
            // bits comes first because 1700000000 * 1000 does not fit in 32 bits.
            setLabel(*item->go.get(), "txtTime",
                     gameTools::transDateFormat(std::int64_t{claims[i].time} * 1000, "%H:%M:%S"));
        }
    }
}

void UIAllianceMain::onClickCloseLimitLogs() {
    setShown(*this, kLogs, false);
}

void UIAllianceMain::onClickPay() {
    uiMgr->openUI("UIRecharge", true);
}

// The tier's status is not changed locally. The reply starts a new load, and drawLimit() then
// swaps the claim button according to the status that load brings.
void UIAllianceMain::onClickGetAward(std::size_t level) {
    const auto& a = allianceData->limitActivity;
    if (!a || level >= a->levels.size()) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Identifies the tier by its levelID, not by its place in the list, which has a meaning just
    // inside this screen.
    gameTools::sendMsg(cs_AllianceLimitRecieve(28, a->id, a->levels[level].levelID), [weak](const MsgData&) {
        if (auto s = std::static_pointer_cast<UIAllianceMain>(weak.lock()); s && s->isOpen())
            s->reloadLimit();
    });
}

}  // namespace game
