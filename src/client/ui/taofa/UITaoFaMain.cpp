/*
 * Drives the expedition window from the state kept in taofaData: start wires the buttons and
 * records where the three targets stand, and bindPanel redraws the window from the store. Fights
 * and sweeps go out as messages whose replies open a further panel and then put the new state in
 * the store. After a sweep the window is redrawn at once; after a fight the redraw waits until the
 * result panel calls doRemoveEffect or bindPanel. The state has to be stored before the window
 * opens, which the main city hook at the end takes care of.
 */
#include "client/ui/taofa/UITaoFaMain.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/EAwardString.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/frameworkLoad.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/mainCity/mainCityData.h"
#include "client/gameData/taofa/taofaData.h"
#include "client/ui/fuben/fubenWidgets.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/taofa/taofaRows.h"
#include "platform/engine/Components.h"
#include "platform/engine/Tween.h"

#include <cmath>
#include <memory>

namespace game {

using fubenWidgets::shown;
using fubenWidgets::text;

GAME_REGISTER_UI(UITaoFaMain, .resName = "uiTaoFaMain");

namespace {

constexpr const char* kTargets = "nodeTargets";
constexpr const char* kOneKey = "panelOneKey";
constexpr std::int64_t kRewardTip = 30158;

// Places count from 1 to 3, so place(2) gives "nodeTargets/nodeTaoFaMuBiao2". The member arrays
// count from 0 and are indexed with i - 1.
std::string place(int i) {
    return std::string(kTargets) + "/nodeTaoFaMuBiao" + std::to_string(i);
}

// The detail of an extra award that is not an item: named by the item that stands for its kind
// (the kind's own name when none does), described as whose it is, that item's text and the
// amount. Retainer experience names the retainer; the other kinds (charm) the confidante.
void openAwardDetail(const AwardItem& a) {
    const std::int64_t sid = a.sid.value_or(0);
    const std::int64_t amount = a.num.value_or(0);
    const std::int64_t standIn = EAwardResourceItemSid(a.type);
    const config::Row* item = standIn > 0 ? dataConfigMgr::getItemConfig(standIn) : nullptr;
    std::string owner;
    if (a.type == EAwardType::Menke_BookExp || a.type == EAwardType::Menke_SkillExp) {
        if (const config::Row* m = t_menke[sid]) owner = lang(m->getInt("nameid"));
    } else if (const config::Row* w = t_confidante[sid]) {
        owner = lang(w->getInt("name"));
    }
    ItemRecord detail;
    detail.sid = static_cast<std::int32_t>(sid);
    detail.name = item ? lang(item->getInt("nameid")) : std::string(EAwardString[a.type]);
    // With an owner named A, an item text B and an amount of 10 this reads "AB+10"; an owner or
    // item that was not found contributes an empty string.
    detail.desc = stringFormat("%s%s+%s", owner, item ? lang(item->getInt("descid")) : std::string(), amount);
    uiMgr->openUIWith("UIItemDetail", true, detail, std::int64_t{a.type});
}

}  // namespace

void UITaoFaMain::start(const OpenArgs& /*args*/) {
    text(*this, "txtTitle", lang(30146));
    text(*this, "btnRule/txtLabel", lang(13310));
    text(*this, "btnRank/txtLabel", lang(14214));
    text(*this, "nodeBottom/txtLock", lang(30151));
    text(*this, "nodeBottom/btnOneKey/txtLabel", lang(30152));
    text(*this, std::string(kOneKey) + "/txtTitle", lang(30152));
    text(*this, std::string(kOneKey) + "/txtTip", lang(30153));
    text(*this, std::string(kOneKey) + "/btnConfirm/txtLabel", lang(30146));
    text(*this, "txtNoTarget", lang(30154));
    addClickByPath("btnClose", [this](engine::GameObject&) { onCloseBtnClick(); });
    addClickByPath("btnRule", [this](engine::GameObject&) { onRulerBtnClick(); });
    addClickByPath("btnRank", [this](engine::GameObject&) { onRankBtnClick(); });
    addClickByPath("nodeBottom/btnOneKey", [this](engine::GameObject&) { onOneKeyTaoFaBtnClick(); });
    addClickByPath(std::string(kOneKey) + "/btnSub", [this](engine::GameObject&) { onOneKeySubBtnClick(); });
    addClickByPath(std::string(kOneKey) + "/btnAdd", [this](engine::GameObject&) { onOneKeyAddBtnClick(); });
    addClickByPath(std::string(kOneKey) + "/btnClose",
                   [this](engine::GameObject&) { onOneKeyCloseBtnClick(); });
    addClickByPath(std::string(kOneKey) + "/btnConfirm",
                   [this](engine::GameObject&) { onOneKeyTaoFaPanelBtnClick(); });
    addSliderValueChange(getObj(std::string(kOneKey) + "/slider"), [this](float v) { onBarValueChanged(v); });
    for (int i = 1; i <= 3; ++i) {
        addClickByPath(place(i) + "/btnFight", [this, i](engine::GameObject&) { onTaoFaBtnClick(i); });
        // The resting positions are taken here, before any slide has moved the nodes. bindPanel
        // puts the targets back to them after slideNext has pushed each one aside.
        if (engine::GameObject* node = getObj(place(i)))
            placeHome_[static_cast<std::size_t>(i - 1)] = node->position();
    }
    shown(*this, kOneKey, false);
    // Empty box pointers make bindTarget load fresh boxes for this opening instead of refreshing
    // ones held from an earlier one.
    for (auto& boxes : taoFaInfoItemBoxList_) boxes = {};
    curTaoFaIndex_ = 0;
    bindPanel();
}

// Drops the box references and stops the slides still running on the three targets. The delay that
// chains the slides is not tied to a node, so slideNext's callbacks check isOpen themselves.
void UITaoFaMain::onClear() {
    for (auto& boxes : taoFaInfoItemBoxList_) boxes = {};
    for (int i = 1; i <= 3; ++i)
        if (engine::GameObject* node = getObj(place(i))) engine::tweens->killTarget(*node);
}

// Redraws in two stages: the header (forces, soldiers, level bar) is filled even without an
// expedition, then the targets follow if the wave has a config row and all three entries.
// Otherwise noTargets takes over and the method ends early.
void UITaoFaMain::bindPanel(bool bIsFadeIn) {
    if (!isOpen()) return;
    const p_taofa_info* info = taofaData::getTaoFaInfo();
    const config::Row* row = info ? dataConfigMgr::getCrusadeConfig(info->sid) : nullptr;
    if (!info) gameTools::logError("expedition window opened without an expedition state");
    // The sweep button and the lock text share this flag, so exactly one of them is shown.
    const bool sweep = taofaData::sweepUnlocked();
    shown(*this, "nodeBottom/btnOneKey", sweep);
    shown(*this, "nodeBottom/txtLock", !sweep);
    const PlayerInfo& p = gameDataManager->playerInfo;
    text(*this, "nodeTop/txtForce", gameTools::bigNumberConvert(gameDataManager->getPlayerWuli()));
    text(*this, "nodeTop/txtSoldier", gameTools::bigNumberConvert(p.soldier));
    auto* bar = getCom<engine::Slider>("sliderExp");
    const config::Row* level = t_newLevel[p.level];
    // At the top level there is no next requirement to show. With 60 level rows, a player at level
    // 60 or above gets the fixed text and a full bar, as does a level without a row.
    if (p.level >= static_cast<std::int32_t>(t_newLevel->size()) || !level) {
        text(*this, "sliderExp/txtExp", lang(30155));
        if (bar) {
            bar->setRange(0.0f, 1.0f);
            bar->setValue(1.0f);
        }
    } else {
        const std::int64_t need = level->getInt("exp");
        text(*this, "sliderExp/txtExp", lang(30156, static_cast<std::int64_t>(p.exp), need));
        if (bar) {
            // The bar runs in experience points, not in a fraction: with 300 of 1000 points the
            // range is 0 to 1000 and the value 300.
            bar->setRange(0.0f, static_cast<float>(need));
            bar->setValue(static_cast<float>(p.exp));
        }
    }
    // Reached both without an expedition state and when the wave's sid has no config row; either
    // way there is nothing to fight.
    if (!row) {
        noTargets();
        return;
    }
    shown(*this, kTargets, true);
    shown(*this, "txtNoTarget", false);
    shown(*this, "nodeBottom", true);
    shown(*this, "txtWave", true);
    text(*this, "txtWave", lang(30148, row->getInt("wave")));
    if (bIsFadeIn) {
        // The group has to be transparent before the fade starts, as the tween only names its end
        // value of 1. It also hides the jump when the targets return from where the slide left
        // them.
        if (auto* group = getCom<engine::CanvasGroup>(kTargets)) group->alpha = 0.0f;
        if (engine::GameObject* node = getObj(kTargets)) engine::tweens->fade(*node, 1.0f, 1.0);
        for (int i = 1; i <= 3; ++i)
            if (engine::GameObject* node = getObj(place(i)))
                node->setPosition(placeHome_[static_cast<std::size_t>(i - 1)]);
    }
    // The three targets stand or fall together: one missing entry hides the whole group, even if
    // earlier places were already bound.
    for (int i = 1; i <= 3; ++i) {
        const p_taofa_enemy* entry = taofaData::targetAt(*info, i);
        if (!entry) {
            noTargets();
            return;
        }
        bindTarget(i, *entry);
    }
    // Set after the loop, so it is true only when all three places were bound in this pass.
    targetsShown_ = true;
}

// Switches to the empty state. The sweep panel is hidden too, since it may be open when a redraw
// finds no targets left.
void UITaoFaMain::noTargets() {
    targetsShown_ = false;
    shown(*this, kTargets, false);
    shown(*this, "nodeBottom", false);
    shown(*this, kOneKey, false);
    shown(*this, "txtWave", false);
    text(*this, "txtWave", "");
    shown(*this, "txtNoTarget", true);
}

// Fills one target. The nodes and the box list are addressed by the place i, while the name,
// office and image come from the wave's lists at entry.index. Without a config row those texts are
// empty, but the soldiers and the extra awards still show.
void UITaoFaMain::bindTarget(int i, const p_taofa_enemy& entry) {
    const config::Row* row = dataConfigMgr::getCrusadeConfig(entry.sid);
    const std::string at = place(i);
    const int index = entry.index;
    fubenWidgets::largeImage(*this, at + "/imgBsx", row ? taofaRows::npcBsx(*row, index) : std::string());
    text(*this, at + "/txtSoldier", lang(30147, gameTools::bigNumberConvert(entry.maxSoldier)));
    text(*this, at + "/txtName", row ? taofaRows::npcNameWithOffice(*row, index) : std::string());
    text(*this, at + "/txtAward",
         row ? lang(30157, row->getInt("socre"), row->getInt("zhengji")) : std::string());
    text(*this, at + "/txtTip", lang(kRewardTip));
    text(*this, at + "/btnFight/txtLabel", lang(30146));
    const AwardList awards = taofaData::extraAwardBoxes(entry.extraAward);
    auto& boxes = taoFaInfoItemBoxList_[static_cast<std::size_t>(i - 1)];
    // Walks the five box slots rather than the awards: with two awards box1 and box2 are shown and
    // box3 to box5 hidden, and awards past the fifth are not displayed.
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        const std::string slot = at + "/box" + std::to_string(b + 1);
        shown(*this, slot, b < awards.size());
        if (b >= awards.size()) continue;
        const AwardItem& a = awards[b];
        // An item's box opens its own detail; the others open the award's.
        ClickHandler onclick;
        // The award is captured by value because the list is local to this call and is gone by the
        // time the box is tapped.
        if (a.type != EAwardType::Item) onclick = [a](engine::GameObject&) { openAwardDetail(a); };
        // A slot that already has a box is refreshed in place, so redrawing after a fight does not
        // load a second box into it. A slot hidden this time keeps its box for a later redraw.
        boxes[b] = boxes[b]
                       ? refreshAwardBox(boxes[b], a.type, a.sid.value_or(0), a.num.value_or(0), onclick)
                       : loadAwardBox(getObj(slot), a.type, a.sid.value_or(0), a.num.value_or(0), onclick);
    }
}

// Asks the server to fight the target at place index, from 1 to 3. Nothing is sent without
// soldiers or without an expedition state, and the window itself does not change until the reply.
void UITaoFaMain::onTaoFaBtnClick(int index) {
    if (gameDataManager->playerInfo.soldier <= 0) {
        uiPopupWarning::show(lang(30161));
        return;
    }
    const p_taofa_info* info = taofaData::getTaoFaInfo();
    if (!info) return;
    // The reply handler passes this place on with the fight data, so it has to be kept across the
    // round trip.
    curTaoFaIndex_ = index;
    gameDef->IsPlayItemGetEffect = false;
    // The reply can arrive after the window has closed, so the callback holds a weak reference and
    // checks isOpen before touching it.
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_taofa_fight(2, info->sid, static_cast<std::int8_t>(index)),
                       [weak](const MsgData& d) {
                           // Restored ahead of the window check, so the flag comes back even when
                           // the window was closed while the reply was on its way.
                           gameDef->IsPlayItemGetEffect = true;
                           if (auto w = std::static_pointer_cast<UITaoFaMain>(weak.lock()); w && w->isOpen())
                               w->sendMsgFightCallBack(d);
                       });
}

// Opens the fight panel with the reply and the state the fight started from. The targets are not
// redrawn here: they keep showing the old wave until the result panel closes and calls back.
void UITaoFaMain::sendMsgFightCallBack(const MsgData& data) {
    const auto* r = msgAs<sc_taofa_fight>(data);
    const p_taofa_info* old = taofaData::getTaoFaInfo();
    if (!r || !old) return;
    // Built before setTaoFaInfo stores the new state, because the result panel looks up the beaten
    // wave and target in the old one.
    TaoFaFightData fight{*r, *old, curTaoFaIndex_};
    uiMgr->openUI("UITaoFaFightPanel", true, makeArgs(fight));
    taofaData::setTaoFaInfo(r->newTaoFaInfo);
}

void UITaoFaMain::doRemoveEffect() {
    if (!isOpen()) return;
    slideNext(1);
}

void UITaoFaMain::slideNext(int i) {
    engine::GameObject* node = getObj(place(i));
    if (!node) {
        bindPanel(true);
        return;
    }
    const engine::Vec3 at = node->position();
    auto weak = weak_from_this();
    // Only the third slide carries the completion callback; redrawing after an earlier one would
    // reset positions while the others are still moving.
    if (i == 3) {
        engine::tweens->move(
            *node, {at.x + kSlideDistance, at.y, at.z}, kSlideTime, engine::Ease::OutQuad, [weak] {
                if (auto w = std::static_pointer_cast<UITaoFaMain>(weak.lock()); w && w->isOpen())
                    w->bindPanel(true);
            });
        return;
    }
    engine::tweens->move(*node, {at.x + kSlideDistance, at.y, at.z}, kSlideTime);
    engine::tweens->delay(kSlideGap, [weak, i] {
        if (auto w = std::static_pointer_cast<UITaoFaMain>(weak.lock()); w && w->isOpen())
            w->slideNext(i + 1);
    });
}

// The sweep panel opens from the reply, because the soldier costs it offers come from the server.
void UITaoFaMain::onOneKeyTaoFaBtnClick() {
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_taofa_get_onekey_fight(5), [weak](const MsgData& d) {
        if (auto w = std::static_pointer_cast<UITaoFaMain>(weak.lock()); w && w->isOpen())
            w->openOneKeyPanel(d);
    });
}

// Prepares the sweep panel for one wave. The slider's upper end is the number of costs received,
// so a list of 8 allows up to 8 waves.
void UITaoFaMain::openOneKeyPanel(const MsgData& data) {
    const auto* r = msgAs<sc_taofa_get_onekey_fight>(data);
    if (!r) return;
    // An empty list means no sweep can be offered. Returning here also guarantees that front()
    // below has an element.
    if (r->costSoldierList.empty()) {
        uiPopupWarning::show(lang(30159));
        return;
    }
    const p_taofa_info* info = taofaData::getTaoFaInfo();
    curOneKeyTaoFaInfo_ = r->costSoldierList;
    shown(*this, kOneKey, true);
    const std::string at(kOneKey);
    const std::int64_t soldiers = gameDataManager->playerInfo.soldier;
    text(*this, at + "/txtSoldier", gameTools::bigNumberConvert(soldiers));
    oneKeyTaoFaSid_ = info ? info->sid : 0;
    if (auto* slider = getCom<engine::Slider>(at + "/slider")) {
        slider->wholeNumbers = true;
        slider->setRange(0.0f, static_cast<float>(curOneKeyTaoFaInfo_.size()));
        // Set without notifying, so onBarValueChanged does not run; the label and the cost for one
        // wave are written directly below.
        slider->setValueWithoutNotify(1.0f);
    }
    text(*this, at + "/slider/handle/txtLabel", std::to_string(oneKeyTaoFaSid_));
    text(*this, at + "/txtCost",
         lang(30160, gameTools::bigNumberConvert(curOneKeyTaoFaInfo_.front()),
              gameTools::bigNumberConvert(soldiers)));
}

// Turns the slider position into a number of waves and from that derives the target sid and the
// cost. The sid kept here is what the confirm button sends, so the label and the request agree.
void UITaoFaMain::onBarValueChanged(float value) {
    const int waves = taofaData::sweepWaves(value);
    auto* slider = getCom<engine::Slider>(std::string(kOneKey) + "/slider");
    // The range starts at 0 but a sweep needs at least one wave, so a handle dragged to 0 is put
    // back to 1. The silent setter keeps this from calling the handler again.
    if (value < 1.0f && slider) slider->setValueWithoutNotify(1.0f);
    const p_taofa_info* info = taofaData::getTaoFaInfo();
    oneKeyTaoFaSid_ = taofaData::sweepSid(info ? info->sid : 0, waves);
    const std::string at(kOneKey);
    text(*this, at + "/slider/handle/txtLabel", std::to_string(oneKeyTaoFaSid_));
    text(*this, at + "/txtCost",
         lang(30160, gameTools::bigNumberConvert(taofaData::sweepCost(curOneKeyTaoFaInfo_, waves)),
              gameTools::bigNumberConvert(gameDataManager->playerInfo.soldier)));
}

// Stops at 1, the smallest sweep. The notifying setter is used so that onBarValueChanged updates
// the sid and the cost.
void UITaoFaMain::onOneKeySubBtnClick() {
    auto* slider = getCom<engine::Slider>(std::string(kOneKey) + "/slider");
    if (slider && slider->value() > 1.0f) slider->setValue(slider->value() - 1.0f);
}

// Stops at the slider's maximum, which openOneKeyPanel set to the number of costs received.
void UITaoFaMain::onOneKeyAddBtnClick() {
    auto* slider = getCom<engine::Slider>(std::string(kOneKey) + "/slider");
    if (slider && slider->value() < slider->maxValue()) slider->setValue(slider->value() + 1.0f);
}

void UITaoFaMain::onOneKeyCloseBtnClick() {
    shown(*this, kOneKey, false);
}

// Sends the sid last derived from the slider, not the number of waves. The item effect is held
// back until the reply, as in a single fight.
void UITaoFaMain::onOneKeyTaoFaPanelBtnClick() {
    gameDef->IsPlayItemGetEffect = false;
    auto weak = weak_from_this();
    gameTools::sendMsg(cs_taofa_onekey_fight(3, oneKeyTaoFaSid_), [weak](const MsgData& d) {
        gameDef->IsPlayItemGetEffect = true;
        if (auto w = std::static_pointer_cast<UITaoFaMain>(weak.lock()); w && w->isOpen())
            w->sendMsgOneKeyFightCallBack(d);
    });
}

// The window is redrawn right away beneath the result panel, because that panel does not call back
// when it closes after a sweep.
void UITaoFaMain::sendMsgOneKeyFightCallBack(const MsgData& data) {
    const auto* r = msgAs<sc_taofa_onekey_fight>(data);
    if (!r) return;
    shown(*this, kOneKey, false);
    uiMgr->openUI("UITaoFaWinPanel", true, makeArgs(true, *r));
    taofaData::setTaoFaInfo(r->newTaoFaInfo);
    bindPanel();
}

// The callback uses nothing of this window, so the ranking opens even if the window was closed
// before the reply came.
void UITaoFaMain::onRankBtnClick() {
    gameTools::sendMsg(cs_taofa_get_rank(4), [](const MsgData& d) {
        if (const auto* r = msgAs<sc_taofa_get_rank>(d))
            uiMgr->openUI("UITaoFaRankPanel", true, makeArgs(*r));
    });
}

void UITaoFaMain::onRulerBtnClick() {
    uiMgr->openUI("UIMenkeTips", true, makeArgs(lang(5952)));
}

void UITaoFaMain::onCloseBtnClick() {
    uiMgr->closeUIConfig("UITaoFaMain");
}

// ---- the main city's entry -------------------------------------------------------------------------

namespace {
// Installs the main city's way in: request the state, store it, then open the window.
void installTaofaEntry() {
    mainCityHooks->openTaofa = [] {
        gameTools::sendMsg(cs_taofa_get_info(1), [](const MsgData& d) {
            const auto* r = msgAs<sc_taofa_get_info>(d);
            if (!r) return;
            // Has to come before openUI, since start calls bindPanel, which reads the state from
            // the store.
            taofaData::setTaoFaInfo(r->taoFaInfo);
            uiMgr->openUI("UITaoFaMain", true);
        });
    };
}
}  // namespace

GAME_ON_FRAMEWORK_LOAD(installTaofaEntry)

}  // namespace game
