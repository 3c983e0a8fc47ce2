/*
 * Draws the bosses as a list of lines and keeps it in step with the server. A request goes out
 * through reload, fill turns the reply into rows, showLine sets up a line once and refreshLine
 * redraws what changes. The tick redraws the lines about once a second; a line whose countdown has
 * run out raises needReload_, and a later pass turns that into a new request unless one is pending
 * or the retry wait is on. Lines, click handlers and rows_ share one index, so the list and rows_
 * must change together.
 */
#include "client/ui/alliance/UIAllianceActivityList.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/ui/alliance/allianceFeatureEntry.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Clock.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <string>

namespace game {

using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;
GAME_REGISTER_UI(UIAllianceActivityList, .resName = "uiLianMengActivityList", .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listBoss";
constexpr const char* kGrayMaterial = "SpriteDefaultGray";
// The end time and the clock are sums of doubles: a whole second left must not show one less.
constexpr double kClockSlack = 1e-6;
// The wait before asking again while a countdown stays run out: doubling from the first.
constexpr double kFirstRetry = 1.0;
// Reached after waits of 1, 2, 4, 8, 16 and 32 s: the next doubling gives 64, which is cut to 60.
constexpr double kLongestRetry = 60.0;

// fill hands this clock to listedBosses and the endTime of a row is later compared with it, so
// both must use the same source.
double now() {
    return engine::frameClock->realtimeSinceStartup();
}

engine::GameObject* find(engine::GameObject& cell, std::string_view path) {
    return cell.find(path);
}
// The material is set in both cases and only the colour differs, so a call with dark false undoes
// the black tint when the line is redrawn for another state. A missing node or image is skipped.
void tint(engine::GameObject& cell, std::string_view path, bool dark) {
    if (engine::GameObject* n = find(cell, path))
        if (auto* img = n->getComponent<engine::Image>()) {
            img->material = kGrayMaterial;
            img->color = dark ? engine::Color::black() : engine::Color::white();
        }
}

}  // namespace

// The state is reset before the first request because reload returns at once while pending_ is
// set. loaded_ goes up last, and onUpdate does nothing before that.
void UIAllianceActivityList::start(const OpenArgs&) {
    rows_.clear();
    menkes_.clear();
    needReload_ = false;
    pending_ = false;
    passed_ = false;
    lastPass_ = 0;
    retryDelay_ = 0;
    retryAt_ = 0;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    for (int key : {EventType::AllianceLevelUpRefresh, EventType::AllianceActivityRefresh,
                    EventType::AllianceActivityCloseRefresh})
        registerEvent(key, this, [this](const EventParams&) { reload(); });
    // No scrolling while the window pops open: onAfterStart turns it on.
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = false;
    reload();
    startTick(&UIAllianceActivityList::onUpdate);
    loaded_ = true;
}

void UIAllianceActivityList::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kList)) list->scrollable = true;
}

void UIAllianceActivityList::onClear() {
    loaded_ = false;
}

void UIAllianceActivityList::reload() {
    if (pending_) return;  // the reply on its way rebuilds the list anyway
    pending_ = true;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    auto self = [weak] { return std::static_pointer_cast<UIAllianceActivityList>(weak.lock()); };
    askBossStatuses(
        [self](const MsgData& data) {
            auto s = self();
            if (!s) return;
            // Cleared before the checks below: a reply that can't be used must not leave pending_
            // set, which would block later reloads.
            s->pending_ = false;
            const auto* reply = msgAs<sc_AllianceActivityStatus>(data);
            if (!s->isOpen() || !reply) return;
            s->fill(*reply);
            s->afterAnswer(s->countdownPassed());
        },
        [self](const MsgData&) {
            if (auto s = self()) {
                s->pending_ = false;
                s->afterAnswer(true);  // the list stays as it was, its countdown with it
            }
        });
}

// Same test as at the end of refreshLine: only status 1 and 2 carry a countdown, and an endTime
// equal to now counts as run out. An empty list gives false.
bool UIAllianceActivityList::countdownPassed() const {
    const double t = now();
    return std::any_of(rows_.begin(), rows_.end(), [t](const allianceBoss::BossRow& r) {
        return (r.info.status == 1 || r.info.status == 2) && r.endTime <= t;
    });
}

void UIAllianceActivityList::afterAnswer(bool stillPassed) {
    if (!stillPassed) {
        retryDelay_ = 0;
        retryAt_ = 0;
        return;
    }
    // The server still reports a countdown run out (a killed boss's cd 0, or a refusal): asking
    // at every pass would send a request a second and rebuild the list under the player.
    retryDelay_ = retryDelay_ > 0 ? std::min(retryDelay_ * 2, kLongestRetry) : kFirstRetry;
    retryAt_ = now() + retryDelay_;
    gameTools::logWarning("alliance bosses: a countdown is still run out; asking again in " +
                          std::to_string(static_cast<int>(retryDelay_)) + " s");
}

void UIAllianceActivityList::fill(const sc_AllianceActivityStatus& reply) {
    menkes_ = reply.menkeID;
    // The lines decide anew from this answer whether a countdown has run out.
    needReload_ = false;
    std::vector<allianceBoss::BossRow> rows =
        allianceBoss::listedBosses(reply.activities, allianceData->info.level, now());
    auto* list = getCom<host::UIList>(kList);
    // The size checks come first because std::equal reads rows_ for as long as rows lasts. Order
    // counts too: ids 3, 5 against 5, 3 means a rebuild, since the click handlers of a line are
    // bound to its index.
    const bool sameBosses = list && list->getItemCount() == rows.size() && rows.size() == rows_.size() &&
                            std::equal(rows.begin(), rows.end(), rows_.begin(),
                                       [](const allianceBoss::BossRow& a, const allianceBoss::BossRow& b) {
                                           return a.info.id == b.info.id;
                                       });
    rows_ = std::move(rows);
    if (!list) return;
    if (sameBosses) {
        // The same lines: redrawn where they are, so a scrolled list stays where the player left it.
        refreshList();
        return;
    }
    list->clear();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        list->addItem(i);
        showLine(i);
    }
}

void UIAllianceActivityList::onUpdate() {
    if (!loaded_) return;
    const double t = now();
    // passed_ lets the first tick through whatever the clock says; later ticks within a second of
    // the last pass are dropped. After a pass at 10.0, a tick at 10.9 returns and one at 11.0
    // runs.
    if (passed_ && t - lastPass_ < 1.0) return;
    passed_ = true;
    lastPass_ = t;
    // Asked already, or backing off: the lines go on counting meanwhile.
    if (needReload_ && !pending_ && t >= retryAt_) {
        // Lowered as the request goes out; if the countdown is still run out, the next refreshLine
        // raises it again.
        needReload_ = false;
        reload();
        return;
    }
    refreshList();
}

void UIAllianceActivityList::refreshList() {
    for (std::size_t i = 0; i < rows_.size(); ++i) refreshLine(i);
}

// Loads the picture, button labels and click handlers, then leaves what depends on the state to
// refreshLine. The index must be below rows_.size(), as rows_ is read here without a check.
void UIAllianceActivityList::showLine(std::size_t index) {
    auto* list = getCom<host::UIList>(kList);
    host::UIListItem* item = list ? list->getItem(index) : nullptr;
    if (!item || !item->go) return;
    engine::GameObject& cell = *item->go;
    const config::Row* row = t_AllianceActivity[rows_[index].info.id];
    if (!row) return;
    setCellText(&cell, "btnOpen/txtName", lang(35280));
    setCellText(&cell, "btnView/txtName", lang(35286));
    setCellText(&cell, "btnEnter/txtName", lang(35287));
    setCellText(&cell, "txtName", lang(row->getInt("nameid")));
    setCellText(&cell, "txtScore", lang(14611, row->getInt("score")));
    setCellText(&cell, "txtExp", lang(14612, row->getInt("exp")));
    setCellText(&cell, "txtVictory", lang(14613));
    setCellText(&cell, "txtTime", "");
    const std::string image(row->getText("image"));
    if (engine::GameObject* img = find(cell, "imgBoss")) {
        if (auto* i = img->getComponent<engine::Image>(); i && loadLargeImg(image)) i->sprite = image;
        img->setSize({285, 310});
    }
    // The handlers capture the index rather than the row, so a click reads what rows_ holds by
    // then, even after fill has swapped in new rows for the same bosses.
    addClick(find(cell, "btnOpen"), [this, index](engine::GameObject&) { onClickOpen(index); });
    addClick(find(cell, "btnEnter"), [this, index](engine::GameObject&) { onClickEnter(index); });
    addClick(find(cell, "btnView"), [this, index](engine::GameObject&) { onClickEnter(index); });
    refreshLine(index);
}

void UIAllianceActivityList::refreshLine(std::size_t index) {
    auto* list = getCom<host::UIList>(kList);
    host::UIListItem* item = list ? list->getItem(index) : nullptr;
    if (!item || !item->go || index >= rows_.size()) return;
    engine::GameObject& cell = *item->go;
    allianceBoss::BossRow& boss = rows_[index];
    const config::Row* row = t_AllianceActivity[boss.info.id];
    if (!row) return;
    boss.status = boss.info.status;
    const std::int64_t full = row->getInt("hp");
    // Covers status 2 and any other value besides 0 and 1, matching the last two cases of the
    // switch.
    const bool over = boss.status != 0 && boss.status != 1;
    tint(cell, "imgBoss", over);
    tint(cell, "imgNameBg", over);
    setCellShown(&cell, "imgNameBg", !over);
    auto* bar = find(cell, "sliderHp") ? find(cell, "sliderHp")->getComponent<engine::Slider>() : nullptr;
    if (bar) bar->interactable = false;
    setCellShown(&cell, "btnOpen", boss.status == 0);
    setCellShown(&cell, "btnEnter", boss.status == 1);
    setCellShown(&cell, "btnView", over);
    setCellShown(&cell, "txtTime", boss.status == 1);
    // The plain texts of the line, each wrapped once for a boss that is over.
    const std::string plain[] = {lang(row->getInt("nameid")), lang(14611, row->getInt("score")),
                                 lang(14612, row->getInt("exp")), lang(14613)};
    const char* paths[] = {"txtName", "txtScore", "txtExp", "txtVictory"};
    for (int i = 0; i < 4; ++i) setCellText(&cell, paths[i], over ? lang(14614, plain[i]) : plain[i]);
    switch (boss.status) {
        case 0:
            if (bar) bar->setValue(bar->maxValue());
            setCellText(&cell, "txtInfo", lang(13238, "100%"));
            break;
        case 1:
            // Cast before dividing, so 250 of 1000 gives 0.25 rather than an integer 0. A
            // configured hp of 0 empties the bar instead of dividing by zero.
            if (bar)
                bar->setValue(full > 0 ? static_cast<float>(static_cast<double>(boss.info.hp) / full) : 0.0f);
            setCellText(&cell, "txtInfo", lang(13238, allianceBoss::hpPercent(boss.info.hp, full)) + "%");
            setCellText(&cell, "txtTime",
                        lang(14617, gameTools::transHMS(boss.endTime - now() + kClockSlack)));
            break;
        case 2:
            if (bar) bar->setValue(bar->minValue());
            setCellText(&cell, "txtInfo", lang(14615));
            break;
        default:
            if (bar) bar->setValue(bar->minValue());
            setCellText(&cell, "txtInfo", lang(14614, lang(14616)));
            break;
    }
    // Only raises the flag, so no request starts in the middle of a redraw. fill lowers it before
    // drawing its lines, so it then reflects the newest answer.
    if ((boss.status == 1 || boss.status == 2) && boss.endTime <= now()) needReload_ = true;
}

void UIAllianceActivityList::onClickOpen(std::size_t index) {
    if (index >= rows_.size()) return;
    rows_[index].menkes = menkes_;
    uiMgr->openUI("UIAllianceActivityOpen", true, makeArgs(weak_from_this(), rows_[index].info.id));
}

void UIAllianceActivityList::onClickEnter(std::size_t index) {
    if (index >= rows_.size()) return;
    // fill replaces the rows, so menkes_ is put into the row at click time, before the whole row
    // goes to the fight window.
    rows_[index].menkes = menkes_;
    uiMgr->openUI("UIAllianceActivityFight", true, makeArgs(weak_from_this(), rows_[index]));
}

}  // namespace game
