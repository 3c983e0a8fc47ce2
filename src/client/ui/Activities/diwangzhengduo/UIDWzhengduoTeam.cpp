/*
 * Edits the player's teams directly in the shared war model: taps move retainer ids between a
 * team's places and the free list, and reload then rebuilds both lists on screen. refreshTeams is
 * the lighter step, changing only selection marks, city lines and leave buttons on existing rows,
 * after a selection and once a second. The selection is a team id plus a place counted from 1, and
 * it decides where the next tapped retainer goes. Saving, reviving and buying finish in callbacks
 * that hold the window weakly, since it may be gone by then.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"

#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeamExit.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/uiManager.h"
#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIDWzhengduoTeam, .resName = "uiDWzhengduoTeam", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoTeam";
constexpr const char* kTeams = "nodeWindow/listTeam";
constexpr const char* kGuests = "nodeWindow/listGuest";

double now() {
    return engine::Context::current().get<engine::Clock>().realtimeSinceStartup();
}

// Places count from 1, so the first node is "slot1"; the keys of a team's guestsID count the same
// way.
std::string slotPath(int pos) {
    return "slot" + std::to_string(pos);
}

// A place with no entry and a place holding 0 both read as empty. Using find keeps the lookup from
// adding entries to the team.
std::int32_t sidAt(const BattleTeam& t, int pos) {
    auto it = t.guestsID.find(pos);
    return it == t.guestsID.end() ? 0 : it->second;
}

// Null when the player's retainers don't include the id; callers then draw empty images and an
// empty name. The pointer is borrowed from menkeData and should not be kept.
const Menke* menkeOf(std::int32_t sid) {
    auto it = menkeData->menkes.find(sid);
    return it == menkeData->menkes.end() ? nullptr : it->second.get();
}

// The head images of a retainer under `base`, and its hit-point bar: none without an entry.
void drawHead(engine::GameObject* base, std::int32_t sid, bool grey) {
    const Menke* m = menkeOf(sid);
    // Only the colour separates the two looks, black for grey and white otherwise; the material
    // set below is the same for both.
    const engine::Color tint = grey ? engine::Color{0, 0, 0, 1} : engine::Color::white();
    const std::pair<const char*, std::string> images[] = {
        {"imgBg", m ? m->headBg : ""}, {"imgHead", m ? m->icon : ""}, {"imgBorder", m ? m->headBorder : ""}};
    for (const auto& [path, sprite] : images)
        if (auto* img = componentIn<engine::Image>(base, path)) {
            img->sprite = sprite;
            img->color = tint;
            img->material = "mat_spritedefaultgray";
        }
    const auto& hp = dwzhengduoData->guestsHP;
    auto it = hp.find(sid);
    // A greyed head never shows the bar, even when the model has hit points for it.
    setShownIn(base, "hp", !grey && it != hp.end());
    // 250 of 1000 hit points fill a quarter of the bar. A maximum of 0 gives an empty bar instead
    // of a division by zero, and the clamp holds values outside the range to its ends.
    if (auto* bar = componentIn<engine::Image>(base, "hp/fill"); bar && it != hp.end())
        bar->fillAmount =
            it->second.maxHP > 0
                ? std::clamp(static_cast<float>(it->second.curHP) / static_cast<float>(it->second.maxHP),
                             0.0f, 1.0f)
                : 0.0f;
}
}  // namespace

// With prices {100, 200, 300}, three teams give entry 1 and cost 100, four cost 200, and nine run
// past the end and cost 300. An empty list gives 0.
std::int64_t UIDWzhengduoTeam::teamPrice(std::size_t teams) {
    const std::vector<std::int64_t> prices = dataConfigMgr::getGlobalInts(128);
    if (prices.empty()) return 0;
    // With n teams the price is entry n - 2 (1-based); outside the list the last entry.
    const std::int64_t at = static_cast<std::int64_t>(teams) - 2;
    // The count was made signed before the subtraction, so 0 or 1 teams give a negative entry here
    // rather than a huge unsigned one.
    if (at < 1 || at > static_cast<std::int64_t>(prices.size())) return prices.back();
    return prices[static_cast<std::size_t>(at - 1)];
}

void UIDWzhengduoTeam::start(const OpenArgs& args) {
    // A missing argument, or one of another type, leaves the defaults: adjust mode, no team named
    // and no callbacks.
    const auto* a = args.empty() ? nullptr : std::any_cast<DWzhengduoTeamArgs>(&args[0]);
    const DWzhengduoTeamArgs given = a ? *a : DWzhengduoTeamArgs{};
    type_ = given.type;
    callback_ = given.callback;
    cancel_ = given.callback_cancel;
    setText(*this, "nodeWindow/txtTitle", lang(16332));
    setText(*this, "nodeWindow/btnReviveAll/txt", lang(16352));
    setText(*this, "nodeWindow/btnLeaveAll/txt", lang(16625));
    setText(*this, "nodeWindow/btnOK/txt",
            lang(type_ == kGarrison ? 16605
                 : type_ == kAttack ? 16320
                                    : 13114));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { onClickClose(); });
    addClickByPath("nodeWindow/btnOK", [this](engine::GameObject&) { onClickOK(); });
    addClickByPath("nodeWindow/btnReviveAll", [this](engine::GameObject&) { onClickReviveAll(); });
    addClickByPath("nodeWindow/btnLeaveAll", [this](engine::GameObject&) { onClickLeaveAll(); });

    DwzhengduoData& war = *dwzhengduoData;
    selectedTeamID_.reset();
    selectedPosition_.reset();
    // A named team that the model doesn't have leaves nothing selected; the first team is taken
    // only when the opener named none.
    if (given.defaultTeamID) {
        if (war.getTeam(*given.defaultTeamID)) selectedTeamID_ = *given.defaultTeamID;
    } else if (!war.teams.empty()) {
        selectedTeamID_ = war.teams.front().id;
    }
    // Place 1 is preselected so that a tap on a free retainer works at once, without choosing a
    // place first.
    if (selectedTeamID_) selectedPosition_ = 1;
    // Neither list scrolls while the window pops open: onAfterStart turns them on.
    for (const char* path : {kTeams, kGuests})
        if (auto* list = getCom<host::UIList>(path)) list->scrollable = false;
    // Creates the rows, so it has to come before the search below for the row to scroll to.
    reload();
    if (selectedTeamID_ && given.defaultTeamID)
        if (auto* list = getCom<host::UIList>(kTeams))
            for (std::size_t i = 0; i < war.teams.size() && i < list->getItemCount(); ++i)
                if (war.teams[i].id == *selectedTeamID_) list->moveTo(*list->getItem(i));
    refreshTime_ = now() + 1;
    startTick(&UIDWzhengduoTeam::onUpdate);
}

void UIDWzhengduoTeam::onAfterStart() {
    for (const char* path : {kTeams, kGuests})
        if (auto* list = getCom<host::UIList>(path)) list->scrollable = true;
}

// The next refresh is set from the current time, not from the missed deadline, so a long pause
// leads to one refresh and not a burst of them.
void UIDWzhengduoTeam::onUpdate() {
    if (now() < refreshTime_) return;
    refreshTime_ = now() + 1;
    refreshTeams();
}

// Rebuilds both lists from the model; call it whenever team members or the free list change, since
// refreshTeams doesn't redraw heads or retainers.
void UIDWzhengduoTeam::reload() {
    DwzhengduoData& war = *dwzhengduoData;
    if (auto* list = getCom<host::UIList>(kTeams)) {
        list->clear();
        // Runs one past the last team on purpose: with three teams, rows 0 to 2 are teams and row
        // 3 offers the next one for sale.
        for (std::size_t i = 0; i <= war.teams.size(); ++i)
            if (host::UIListItem* item = list->addItem(static_cast<std::int64_t>(i));
                item && item->go.alive())
                drawTeamRow(*item->go.get(), i);
    }
    if (auto* list = getCom<host::UIList>(kGuests)) {
        list->clear();
        const std::vector<std::int32_t> free = war.guestsID;
        for (const std::int32_t sid : free)
            if (host::UIListItem* item = list->addItem(static_cast<std::int64_t>(sid));
                item && item->go.alive())
                drawGuestRow(*item->go.get(), sid);
    }
    setShown(*this, "nodeWindow/btnLeaveAll", type_ != kAttack);
    // drawTeamRow leaves the selection marks, the city line and the leave button to this call, so
    // new rows are unfinished without it.
    refreshTeams();
}

// The click handlers keep the row's index, not the team's id, so they fit only while the rows
// match the order of the model's teams. Each handler checks the index against the current count
// before using it.
void UIDWzhengduoTeam::drawTeamRow(engine::GameObject& cell, std::size_t index) {
    const DwzhengduoData& war = *dwzhengduoData;
    const bool buyRow = index == war.teams.size();
    setShownIn(&cell, "btnBuy", buyRow);
    setShownIn(&cell, "nodeTeam", !buyRow);
    // Hidden to begin with; refreshTeams shows it on stationed teams outside attack mode.
    setShownIn(&cell, "btnLeave", false);
    if (buyRow) {
        setTextIn(&cell, "btnBuy/txt", lang(16350));
        if (engine::GameObject* b = cell.find("btnBuy"))
            addClick(b, [this](engine::GameObject&) { onClickBuy(); });
        return;
    }
    const BattleTeam& team = war.teams[index];
    setTextIn(&cell, "nodeTeam/txtName", lang(16353, static_cast<std::int64_t>(index + 1)));
    setTextIn(&cell, "btnLeave/txt", lang(16627));
    if (engine::GameObject* b = cell.find("nodeTeam"))
        addClick(b, [this, index](engine::GameObject&) { onClickTeam(index); });
    if (engine::GameObject* b = cell.find("btnLeave"))
        addClick(b, [this, index](engine::GameObject&) { onClickLeave(index); });
    for (int pos = 1; pos <= dwzhengduo::kTeamSize; ++pos) {
        engine::GameObject* slot = cell.find("nodeTeam/" + slotPath(pos));
        if (!slot) continue;
        const std::int32_t sid = sidAt(team, pos);
        setShownIn(slot, "imgEmpty", sid <= 0);
        setShownIn(slot, "nodeHead", sid > 0);
        if (sid > 0) drawHead(slot->find("nodeHead"), sid, false);
        addClick(slot, [this, index, pos](engine::GameObject&) { onClickSlot(index, pos); });
    }
}

void UIDWzhengduoTeam::drawGuestRow(engine::GameObject& cell, std::int32_t sid) {
    // isDied answers with a pair: whether the retainer is dead, and the revive count that
    // onClickRevive prices.
    const bool dead = dwzhengduoData->isDied(sid).first;
    drawHead(&cell, sid, dead);
    const Menke* m = menkeOf(sid);
    setTextIn(&cell, "txtName", m ? m->name : std::string());
    setShownIn(&cell, "btnRevive", dead);
    setTextIn(&cell, "btnRevive/txt", lang(16351));
    // A dead retainer gets a handler on the revive button only, so tapping the row can't place it
    // in a team. A living one can be tapped anywhere on the row.
    if (dead) {
        if (engine::GameObject* b = cell.find("btnRevive"))
            addClick(b, [this, sid](engine::GameObject&) { onClickRevive(sid); });
    } else {
        addClick(&cell, [this, sid](engine::GameObject&) { onClickGuest(sid); });
    }
}

void UIDWzhengduoTeam::refreshTeams() {
    auto* list = getCom<host::UIList>(kTeams);
    if (!list) return;
    const DwzhengduoData& war = *dwzhengduoData;
    // Stops at the shorter of the two, because the model's teams can change before the rows are
    // rebuilt. The purchase row after the teams is never touched.
    for (std::size_t i = 0; i < war.teams.size() && i < list->getItemCount(); ++i) {
        engine::GameObject* cell = list->getItem(i)->go.get();
        const BattleTeam& team = war.teams[i];
        const bool selected = selectedTeamID_ && *selectedTeamID_ == team.id;
        setShownIn(cell, "nodeTeam/imgSelected", selected);
        for (int pos = 1; pos <= dwzhengduo::kTeamSize; ++pos)
            setShownIn(cell, "nodeTeam/" + slotPath(pos) + "/imgSelected",
                       selected && selectedPosition_ && *selectedPosition_ == pos);
        // The member count matters as well as the city: emptyTeam clears the places but leaves
        // cityID, and such a team must no longer show as stationed.
        const bool stationed = team.memberCount() > 0 && team.cityID > 0;
        // A city id that the model doesn't list still shows the line, with an empty name.
        auto city = war.cities.find(team.cityID);
        setTextIn(cell, "nodeTeam/txtCity",
                  stationed ? lang(16608, city == war.cities.end() ? std::string() : city->second.name)
                            : std::string());
        setShownIn(cell, "btnLeave", stationed && type_ != kAttack);
    }
}

void UIDWzhengduoTeam::onClickTeam(std::size_t index) {
    const DwzhengduoData& war = *dwzhengduoData;
    if (index >= war.teams.size()) return;
    selectedTeamID_ = war.teams[index].id;
    selectedPosition_ = 1;
    refreshTeams();
}

// The first tap on a slot of another team only selects that team, at place 1. Once the team is
// selected, a tap chooses the place and, if it is filled, frees the retainer in it.
void UIDWzhengduoTeam::onClickSlot(std::size_t index, int pos) {
    DwzhengduoData& war = *dwzhengduoData;
    if (index >= war.teams.size()) return;
    const BattleTeam& team = war.teams[index];
    if (!selectedTeamID_ || *selectedTeamID_ != team.id) {
        onClickTeam(index);
        return;
    }
    // Set before the exits below, so the tapped place stays selected even when the retainer is not
    // removed. After a removal, the next retainer tapped goes there.
    selectedPosition_ = pos;
    const std::int32_t sid = sidAt(team, pos);
    if (sid <= 0) {
        refreshTeams();
        return;
    }
    if (type_ == kAttack && team.cityID > 0) {
        alert(lang(16609));
        refreshTeams();
        return;
    }
    // Copied because the prompt's callback runs later, when the reference to the team may no
    // longer be valid.
    const std::int32_t teamID = team.id;
    // Taking out the last member would leave the city without this team, so the player confirms
    // it. With two or more members the retainer is removed at once.
    if (team.cityID > 0 && team.memberCount() == 1) {
        const Menke* m = menkeOf(sid);
        auto weak = weak_from_this();
        uiPopupTwoButtons::show(
            lang(16610, m ? m->name : std::string()),
            [weak, teamID, pos](const std::any&, const std::any&) {
                if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
                    self && self->isOpen())
                    self->removeFromSlot(teamID, pos);
            },
            {},
            [weak](const std::any&) {
                // Nothing was removed, but the selected place has changed, so only the marks need
                // drawing.
                if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
                    self && self->isOpen())
                    self->refreshTeams();
            });
        return;
    }
    removeFromSlot(teamID, pos);
}

// Looks up the team and the place again, because a prompt may have been open since the tap. If the
// team is gone or the place is already empty, nothing changes.
void UIDWzhengduoTeam::removeFromSlot(std::int32_t teamID, int pos) {
    DwzhengduoData& war = *dwzhengduoData;
    BattleTeam* team = war.getTeam(teamID);
    if (!team) return;
    const std::int32_t sid = sidAt(*team, pos);
    if (sid <= 0) return;
    war.guestsID.push_back(sid);
    // The place is set to 0 rather than erased, which sidAt reads as empty. The id was copied
    // above, so it is still known after this.
    team->guestsID[pos] = 0;
    war.sortGuest();
    reload();
}

void UIDWzhengduoTeam::onClickGuest(std::int32_t sid) {
    DwzhengduoData& war = *dwzhengduoData;
    // Only a free retainer takes a slot: a second quick tap on a row drawn before the first
    // placement would put one retainer in two slots, and the server refuses that formation.
    if (std::find(war.guestsID.begin(), war.guestsID.end(), sid) == war.guestsID.end()) {
        gameTools::logWarning("camp war team: retainer " + std::to_string(sid) + " is not free; tap ignored");
        return;
    }
    BattleTeam* team = selectedTeamID_ ? war.getTeam(*selectedTeamID_) : nullptr;
    if (!selectedPosition_ || !team) {
        alert(lang(16356));
        return;
    }
    // The same lock as in onClickSlot: both ways of changing a team must respect it.
    if (type_ == kAttack && team->cityID > 0) {
        alert(lang(16609));
        return;
    }
    const int pos = *selectedPosition_;
    // Whoever held the place goes back to the free list before being overwritten, or the retainer
    // would be in neither. If place 2 holds 101 and 205 is tapped, 101 becomes free, 205 takes
    // place 2 and leaves the free list, and place 3 is selected next.
    if (const std::int32_t old = sidAt(*team, pos); old > 0) war.guestsID.push_back(old);
    team->guestsID[pos] = sid;
    war.removeGuest(sid);
    war.sortGuest();
    // Repeated taps fill a team from the selected place onward. After the last place nothing is
    // selected, so a further tap brings the alert above until the player picks a team or place.
    if (pos < dwzhengduo::kTeamSize)
        selectedPosition_ = pos + 1;
    else
        selectedPosition_.reset();
    reload();
}

// Each step starts in the callback of the one before. The save must come first, because loadTeam
// fetches the formation again at the end and placements not yet saved could be lost. Only the
// final redraw needs the window; the earlier steps go on if it closes meanwhile.
void UIDWzhengduoTeam::saveReviveReload(std::int32_t sid) {
    auto weak = weak_from_this();
    DwzhengduoData& war = *dwzhengduoData;
    war.saveTeam(war.teams, [weak, sid] {
        dwzhengduoData->revive(sid, [weak] {
            dwzhengduoData->loadTeam([weak](const sc_BattleGetFormation&) {
                if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
                    self && self->isOpen())
                    self->reload();
            });
        });
    });
}

void UIDWzhengduoTeam::onClickRevive(std::int32_t sid) {
    // The cost function takes a list of revive counts, so a single retainer is passed as a list of
    // one.
    const std::int64_t cost = DwzhengduoData::getReviveCost({dwzhengduoData->isDied(sid).second});
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(lang(16355, cost), [weak, sid](const std::any&, const std::any&) {
        if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock()); self && self->isOpen())
            self->saveReviveReload(sid);
    });
}

void UIDWzhengduoTeam::onClickReviveAll() {
    std::vector<std::int32_t> counts;
    for (const BattleDied& d : dwzhengduoData->diedGuests) counts.push_back(d.reviveCount);
    const std::int64_t cost = DwzhengduoData::getReviveCost(counts);
    // A cost of 0 ends in a notice, and neither the prompt nor the save is reached.
    if (cost == 0) {
        alert(lang(16611));
        return;
    }
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(lang(16357, cost), [weak](const std::any&, const std::any&) {
        // Id 0 asks for all the dead at once instead of a single retainer.
        if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock()); self && self->isOpen())
            self->saveReviveReload(0);
    });
}

// Changes the model only; the caller must call reload afterwards. The team itself and its cityID
// stay.
void UIDWzhengduoTeam::emptyTeam(std::int32_t teamID) {
    DwzhengduoData& war = *dwzhengduoData;
    BattleTeam* team = war.getTeam(teamID);
    if (!team) return;
    // Both names refer into the map, so assigning 0 empties the stored place, and no entry is
    // erased during the loop.
    for (auto& [pos, sid] : team->guestsID) {
        if (sid > 0) war.guestsID.push_back(sid);
        sid = 0;
    }
}

void UIDWzhengduoTeam::onClickLeave(std::size_t index) {
    if (index >= dwzhengduoData->teams.size()) return;
    // The index is turned into an id before the prompt opens, since rows may shift while it is up.
    // If the team has gone by then, emptyTeam does nothing.
    const std::int32_t teamID = dwzhengduoData->teams[index].id;
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(lang(16624), [weak, teamID](const std::any&, const std::any&) {
        auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
        if (!self || !self->isOpen()) return;
        self->emptyTeam(teamID);
        self->reload();
    });
}

void UIDWzhengduoTeam::onClickLeaveAll() {
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(lang(16623), [weak](const std::any&, const std::any&) {
        auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
        if (!self || !self->isOpen()) return;
        // Collected when the player confirms, not when the prompt opens. With city ids 0, 4 and 9
        // on three teams, the last two are emptied and the first keeps its members.
        std::vector<std::int32_t> stationed;
        for (const BattleTeam& t : dwzhengduoData->teams)
            if (t.cityID > 0) stationed.push_back(t.id);
        for (const std::int32_t id : stationed) self->emptyTeam(id);
        self->reload();
    });
}

void UIDWzhengduoTeam::onClickBuy() {
    // Fixed at the tap, so the price in the prompt is the one checked on confirmation even if the
    // team count changes in between.
    const std::int64_t price = teamPrice(dwzhengduoData->teams.size());
    auto weak = weak_from_this();
    uiPopupTwoButtons::show(lang(16358, price), [weak, price](const std::any&, const std::any&) {
        // The gold is read on confirmation, so anything spent while the prompt was open counts.
        // Having exactly the price is enough.
        if (gameDataManager->getGold() < price) {
            alert(lang(11102));
            return;
        }
        dwzhengduoData->expand([weak] {
            if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock()); self && self->isOpen())
                self->reload();
        });
    });
}

void UIDWzhengduoTeam::onClickOK() {
    auto weak = weak_from_this();
    dwzhengduoData->saveTeam(dwzhengduoData->teams, [weak] {
        auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
        if (!self) return;
        // The callback and the selected team are copied out before the close, so the call after it
        // doesn't depend on the closed window's members. The opener's callback runs last and may
        // open another window.
        const auto callback = self->callback_;
        const std::optional<std::int32_t> team = self->selectedTeamID_;
        uiMgr->closeUIConfig(kKey);
        if (callback) callback(team);
    });
}

void UIDWzhengduoTeam::onClickClose() {
    // With the prompt switched off, closing goes straight to the same ending that the prompt's OK
    // button leads to.
    if (dwzhengduoRunFlags->battlecity_teamclose_notip) {
        closeWithoutSaving();
        return;
    }
    auto weak = weak_from_this();
    // Only the OK callback is given; the empty second one means that Cancel leaves this window and
    // its edits as they are.
    uiMgr->openUIWith("UIDWzhengduoTeamExit", true,
                      UIDWzhengduoTeamExit::Args{
                          [weak] {
                              if (auto self = std::static_pointer_cast<UIDWzhengduoTeam>(weak.lock());
                                  self && self->isOpen())
                                  self->closeWithoutSaving();
                          },
                          {}});
}

// Sends nothing and leaves the model's teams as edited. The cancel callback and the selection are
// copied first because the window closes before the callback runs.
void UIDWzhengduoTeam::closeWithoutSaving() {
    const auto cancel = cancel_;
    const std::optional<std::int32_t> team = selectedTeamID_;
    uiMgr->closeUIConfig(kKey);
    if (cancel) cancel(team);
}

}  // namespace game
