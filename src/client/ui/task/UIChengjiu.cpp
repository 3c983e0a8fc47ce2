/*
 * Shows the achievement categories and, in a popup, the steps of the one selected. Both lists are
 * rebuilt from the player's records in the store and not patched in place. A claim goes to the
 * server, its reply replaces the stored record, and the change event then redraws both lists.
 */
#include "client/ui/task/UIChengjiu.h"

#include "client/common/EAwardType.h"
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/task/taskStore.h"
#include "client/message/achievement/achievementMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "platform/host/CUIBase.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIChengjiu, .resName = "uiChengjiu", .uiLayerType = UILayerType::Popup, .scale = "nodeBg");

namespace {

// For this kind the values are office grades, so progressText shows office names instead of
// numbers.
constexpr int kGradeKind = 2;
constexpr const char* kAtlas = "atlas_chengjiu";

std::vector<p_achievement>& records() {
    return gameDataManager->playerInfo.achievementData;
}

// Returns a pointer into the store's vector, to be used at once and not kept: changing the vector
// can invalidate it. Null means the kind has no record.
const p_achievement* recordOf(int kind) {
    for (const p_achievement& r : records())
        if (r.kind == kind) return &r;
    return nullptr;
}

// A grade without an office name is shown as its plain number.
std::string gradeName(std::int64_t grade) {
    const std::optional<std::int64_t> id = dataConfigMgr::getOfficeNameId(grade);
    return id ? lang(*id) : std::to_string(grade);
}

std::string textOf(const config::Row* row, const char* field) {
    return row ? lang(row->getInt(field)) : std::string();
}

}  // namespace

std::string UIChengjiu::progressText(int kind, std::int64_t value, std::int64_t need) {
    if (kind == kGradeKind) return gradeName(value) + "/" + gradeName(need);
    return gameTools::bigNumberConvert(value) + "/" + gameTools::bigNumberConvert(need);
}

// Orders the steps so that the open ones come first. With sids 1 to 4 and the record at 3, the
// indexes come out as 2, 3, 0, 1; once the last step is claimed, the natural order 0, 1, 2, 3 is
// kept. It relies on sids rising along a kind's steps.
std::vector<std::size_t> UIChengjiu::stepOrder(const std::vector<AchievementRowInfo>& rows,
                                               const p_achievement& record) {
    std::vector<std::size_t> out;
    const bool finished = !rows.empty() && rows.back().sid == record.sid && record.getAward;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (finished || rows[i].sid >= record.sid) out.push_back(i);
    if (finished) return out;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].sid < record.sid) out.push_back(i);
    return out;
}

void UIChengjiu::start(const OpenArgs& /*args*/) {
    // The argument names the store's list, which the window reads itself so pushes reach it.
    addClickByPath("nodeBg/btnClose", [this](engine::GameObject&) {
        closeSelf();
        uiPopupIconAward::clearCache();
    });
    addClickByPath("nodePopup/nodeWindow/btnClose", [this](engine::GameObject&) {
        if (engine::GameObject* w = getObj("nodePopup/nodeWindow"))
            scaleNode(false, *w, [weak = weak_from_this()] {
                if (auto self = std::static_pointer_cast<UIChengjiu>(weak.lock()); self && self->isOpen()) {
                    setShown(*self, "nodePopup", false);
                    self->selectedKind.reset();
                }
            });
    });
    // Redraws both lists on a change; fillSteps returns at once when no category is selected.
    registerEvent(EventType::Red_Achievement, this, [this](const EventParams&) {
        fillSteps();
        fillCategories();
    });
    setShown(*this, "nodePopup", false);
    fillCategories();
}

void UIChengjiu::onClear() {
    boxes_.clear();
}

void UIChengjiu::fillCategories() {
    auto* list = getCom<host::UIList>("list");
    if (!list || !isOpen()) return;
    list->clear();
    for (const p_achievement& rec : records()) {
        host::UIListItem* cell = list->addItem(rec.kind);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        const std::vector<AchievementRowInfo>& rows = gameDataManager->getAchievementKind(rec.kind);
        auto at = std::find_if(rows.begin(), rows.end(),
                               [&](const AchievementRowInfo& r) { return r.sid == rec.sid; });
        const bool red = gameDataManager->hasFinishAndNotCollected(rec.kind, rec);
        if (engine::GameObject* dot = go->find("btnItem/imgTips")) dot->setActive(red);
        addClick(go->find("btnItem"), [this, kind = rec.kind](engine::GameObject&) { select(kind); });
        // The red dot and the click are set up before this point, so even a blank entry can be
        // opened.
        if (at == rows.end()) continue;  // no row: a blank entry
        const config::Row* row = t_achievement[at->sid];
        // The index of the current step equals the number of steps before it: at the third of five
        // steps the slider shows 2 of 5. Once the record's award is taken it shows 5 of 5.
        const auto place = static_cast<float>(at - rows.begin());
        if (auto* s = getCom<engine::Slider>("btnItem/slider", go)) {
            s->setRange(0, static_cast<float>(rows.size()));
            s->setValue(rec.getAward ? static_cast<float>(rows.size()) : place);
        }
        if (auto* t = getCom<engine::Text>("btnItem/txtTitle", go)) t->text = textOf(row, "kindName");
        if (auto* t = getCom<engine::Text>("btnItem/txtItemName", go)) t->text = textOf(row, "typeDesc");
        if (auto* i = getCom<engine::Image>("btnItem/imgIcon", go)) {
            i->sprite = row ? std::string(row->getText("icon")) : "";
            if (row) loadSprite(kAtlas, i->sprite);
        }
        std::string progress = progressText(rec.kind, rec.value, at->need);
        // Progress short of the need is wrapped in a format from the global config; reached
        // progress stays plain.
        if (rec.value < at->need) progress = stringFormat(dataConfigMgr::getGlobalConfigData(19), progress);
        if (auto* t = getCom<engine::Text>("btnItem/txtProgress", go)) t->text = progress;
    }
}

// The kind has to be set before fillSteps, which does nothing without a selection.
void UIChengjiu::select(int kind) {
    selectedKind = kind;
    setShown(*this, "nodePopup", true);
    fillSteps();
    if (engine::GameObject* w = getObj("nodePopup/nodeWindow")) scaleNode(true, *w);
}

void UIChengjiu::fillSteps() {
    auto* list = getCom<host::UIList>("nodePopup/nodeWindow/list");
    if (!list || !isOpen() || !selectedKind) return;
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    list->clear();
    const p_achievement* rec = recordOf(*selectedKind);
    // The list is already cleared here, so a kind without a record shows no steps.
    if (!rec) return;
    const std::vector<AchievementRowInfo>& rows = gameDataManager->getAchievementKind(rec->kind);
    for (std::size_t i : stepOrder(rows, *rec)) {
        const AchievementRowInfo& step = rows[i];
        const config::Row* row = t_achievement[step.sid];
        host::UIListItem* cell = list->addItem(step.sid);
        engine::GameObject* go = cell ? cell->go.get() : nullptr;
        if (!go) continue;
        // Places each step relative to the record. With the record at sid 3, unclaimed, and its
        // need reached, steps 1 and 2 are claimed, 3 is current and claimable, and 4 is neither.
        // Once 3 is claimed it is no longer current and joins the claimed ones.
        const bool current = step.sid == rec->sid && !rec->getAward;
        const bool claimable = current && rec->value >= step.need;
        const bool claimed = step.sid < rec->sid || (step.sid == rec->sid && rec->getAward);
        // The tag colours just the progress part of the name line, so a claimable step gets green
        // numbers while the rest keeps the row's colour.
        const char* wrap = !current ? "<color=#C3C3C3>%s</color>"
                                    : (claimable ? "<color=green>%s</color>" : "<color=#3C301E>%s</color>");
        // #3C301E for the record's own unclaimed step, #C3C3C3 for every other.
        const engine::Color colour = current ? engine::Color{60 / 255.0f, 48 / 255.0f, 30 / 255.0f, 1.0f}
                                             : engine::Color{195 / 255.0f, 195 / 255.0f, 195 / 255.0f, 1.0f};
        const std::string progress = stringFormat(wrap, progressText(rec->kind, rec->value, step.need));
        auto text = [&](const char* path, const std::string& s) {
            if (auto* t = getCom<engine::Text>(path, go)) {
                t->text = s;
                t->color = colour;
            }
        };
        text("txtName", std::to_string(i + 1) + "." + textOf(row, "desc") + "(" + progress + ")");
        text("txtAwardValue",
             row ? gameTools::transAwardListToText(gameTools::analyzeAwardConfig(row->getInt("award"))) : "");
        text("txtAwardTitle", lang(35005));
        // The status text fills the gap when there is neither a button nor a claimed mark: one
        // text for the current step still in progress, another for later steps.
        text("nodeStatus/txtStatus", claimable || claimed ? "" : lang(current ? 35007 : 4200));
        auto show = [go](const char* path, bool on) {
            if (engine::GameObject* o = go->find(path)) o->setActive(on);
        };
        show("nodeStatus/btnGet", claimable);
        show("nodeStatus/txtStatus", !claimable && !claimed);
        show("nodeStatus/imgIcon", claimed);
        show("imgBg", current);
        show("imgBgNo", !current);
        addClick(go->find("nodeStatus/btnGet"),
                 [this, kind = rec->kind](engine::GameObject&) { onClaim(kind); });
    }
}

// Claims the current award of a kind. Nothing changes locally until the reply arrives, and the
// stored record is then taken from that reply.
void UIChengjiu::onClaim(int kind) {
    host::CUIBase::setLastClickObject(nullptr);
    gameTools::sendMsg(cs_Achievement_GET_AWARD(2, static_cast<std::int16_t>(kind)), [w = weak_from_this()](
                                                                                         const MsgData& d) {
        const auto* r = msgAs<sc_Achievement_GET_AWARD>(d);
        if (!r) return;
        audioMgr->playSound("get");
        AwardList shown = gameTools::analyzeAward(r->award);
        // Items are left out of the icon popup; if nothing else remains, no popup is shown.
        std::erase_if(shown, [](const AwardItem& a) { return a.type == EAwardType::Item; });
        if (!shown.empty()) uiPopupIconAward::showAsyncAwards(shown);
        // The store takes the record whether or not the window is still open;
        // the window redraws on the event.
        taskStore::replaceAchievement(r->achievement);
        // Set between storing the record and the broadcast, so the redraw finds both the new
        // record and the category to show.
        if (auto self = std::static_pointer_cast<UIChengjiu>(w.lock()); self && self->isOpen())
            self->selectedKind = r->achievement.kind;
        taskStore::broadcastAchievementChange();
    });
}

}  // namespace game
