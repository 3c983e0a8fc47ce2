/*
 * Turns the selected browse entry into either three tabbed pages or an activation view, and sends
 * the level-up, grade-up and synthesis requests. gotoEquipment and move choose the entry, fill
 * redraws the window from it, and the page methods read the record the entry points to. start
 * looks up the tabs before the first gotoEquipment, because fill selects a tab through them. A
 * reply updates the item model first and redraws afterwards, since the pages take their numbers
 * from the model. That update and the pavilion refresh also happen when this window has closed in
 * the meantime.
 */
#include "client/ui/shenbing/UIShengBinInfo.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/gameData/menke/menkeData.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/message/item/itemMsgs.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/shenbing/UIShengBin.h"
#include "client/ui/shenbing/shenbingView.h"
#include "platform/host/UITabs.h"

namespace game {

GAME_REGISTER_UI(UIShengBinInfo, .resName = "uiShengBinInfo", .scale = "nodeWindow");
// Fixed captions and titles of the prefab the code does not write.
GAME_PRELOAD_TEXTS("uiShengBinInfo", {{"nodeWindow/nodeNoGet/btnActive/txt", 20220},
                                      {"nodeWindow/pageGrade/nodeCost/btnGradeUp/txt", 94135},
                                      {"nodeWindow/pageLevel/nodeCost/btnLevelUp/txt", 11736}});

namespace {
// Indexed by the tab number: 0 level, 1 grade, 2 exclusive. selectTab relies on this order.
constexpr const char* kPages[3] = {"nodeWindow/pageLevel", "nodeWindow/pageGrade",
                                   "nodeWindow/pageExclusive"};
// Same order as the display and percentage arrays of ShenbingValues, so index k means the same
// attribute in both.
constexpr const char* kValueNodes[4] = {"txtFight", "txtIntelligence", "txtPolitics", "txtCharm"};
// Measured in raw screen pixels, unlike the start area in onPointer, which is in canvas units.
constexpr float kSwipe = 40.0f;
}  // namespace

void UIShengBinInfo::start(const OpenArgs& args) {
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) {
        stopTick();
        closeSelf();
    });
    addClickByPath("nodeWindow/btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(17000)); });
    addClickByPath("nodeWindow/btnLeft", [this](engine::GameObject&) { move(-1); });
    addClickByPath("nodeWindow/btnRight", [this](engine::GameObject&) { move(1); });
    addClickByPath("nodeWindow/pageLevel/nodeCost/btnLevelUp", &UIShengBinInfo::onLevelUp);
    addClickByPath("nodeWindow/pageGrade/nodeCost/btnGradeUp", &UIShengBinInfo::onGradeUp);
    addClickByPath("nodeWindow/nodeNoGet/btnActive", &UIShengBinInfo::onActivate);
    enableButtonGray(getObj("nodeWindow/pageGrade/nodeCost/btnGradeUp"));
    enableButtonGray(getObj("nodeWindow/nodeNoGet/btnActive"));
    tabs_ = getCom<host::UITabs>("nodeWindow/tabs");
    // The handler is tied to a weak reference to the window. The tab component reports the chosen
    // index, which selectTab turns into a visible page.
    if (tabs_)
        tabs_->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int i) { selectTab(i); });
    for (const char* fx : {"lv_up_ty01", "lv_up_ty02", "lv_up_ty_Jy"})
        refreshShader(getObj(std::string("nodeWindow/") + fx));
    // Without a canvas the default size of 750 by 1334 stays, and onPointer scales by that.
    if (engine::GameObject* c = uiMgr->uiCanvas.get()) canvas_ = c->size();
    // A missing or non-integer argument becomes 0, and an id that matches no entry leads to the
    // first weapon.
    gotoEquipment(popupArgs::integer(args, 0).value_or(0));
    movedLeft_ = movedRight_ = false;
    swipeStart_.reset();
    // The reader is tested on each tick, so it may be installed or removed while the window is
    // open.
    startTick([this] {
        if (pointerInput->read) onPointer(pointerInput->read());
    });
}

void UIShengBinInfo::onClear() {
    tabs_ = nullptr;
    levelBoxes_.clear();
    gradeBoxes_.clear();
}

// Also used after an activation: the old entry holds no record pointer, so the list has to be
// rebuilt before the new weapon can appear as owned.
void UIShengBinInfo::gotoEquipment(std::int64_t id) {
    browse = shenbingList(*itemData, ShenbingOrderKey::Grade);
    length = static_cast<int>(browse.size());
    index = 1;
    for (int i = 0; i < length; ++i)
        if (shenbingEntryId(browse[i]) == id || (id <= kEquipRowIdLimit && browse[i].rowId == id)) {
            index = i + 1;
            break;
        }
    // With an empty list selected keeps its former value and nothing is redrawn. move has the same
    // guard, which also keeps its modulo from dividing by zero.
    if (length == 0) return;
    selected = browse[index - 1];
    fillResources();
    fill();
}

// Ownership is decided by the record pointer alone. The owned branch fills the pages before it
// picks a tab; selectTab then sets which page is visible and fills that one again.
void UIShengBinInfo::fill() {
    fillHeader();
    fillArrows();
    if (auto* t = getCom<engine::Text>("nodeWindow/imgTip/txt")) t->text = lang(17010);
    const bool owned = record() != nullptr;
    for (const char* p : {"nodeWindow/nodeNoGet", "nodeWindow/imgTip"})
        if (engine::GameObject* o = getObj(p)) o->setActive(!owned);
    if (engine::GameObject* o = getObj("nodeWindow/tabs")) o->setActive(owned);
    if (owned) {
        fillLevelPage();
        fillGradePage();
        fillExclusivePage();
        // Each weapon opens on the level page, whichever tab was shown for the previous one.
        if (tabs_)
            tabs_->select(0);
        else
            selectTab(0);
    } else {
        // selectTab refuses to work without a record, so the pages have to be hidden here.
        for (const char* p : kPages)
            if (engine::GameObject* o = getObj(p)) o->setActive(false);
        fillActivation();
    }
}

void UIShengBinInfo::move(int step) {
    if (length == 0) return;
    // index counts from 1, so it is shifted to 0 for the modulo and back. Adding length keeps the
    // left operand from going negative: with 5 weapons, index 1 and step -1 give (0 - 1 + 5) % 5 +
    // 1 = 5, and index 5 with step 1 gives 10 % 5 + 1 = 1.
    index = (index - 1 + step + length) % length + 1;
    fillArrows();
    selected = browse[index - 1];
    fill();
}

// The item id is part of the node name, for example txt6202, so a new entry in kResourceItems
// needs a matching node in the prefab.
void UIShengBinInfo::fillResources() {
    for (std::int32_t sid : kResourceItems) {
        const std::int64_t held = itemData->getCount(sid);
        if (auto* t = getCom<engine::Text>("nodeWindow/nodeRes/txt" + std::to_string(sid)))
            t->text = sid == 6201 ? gameTools::bigNumberConvert(held) : std::to_string(held);
    }
}

void UIShengBinInfo::fillHeader() {
    // Name and picture come from the config row, which works for weapons without a record too.
    // Only the grade needs the record and is blank otherwise.
    const config::Row* row = t_equipment[selected.rowId];
    if (auto* t = getCom<engine::Text>("nodeWindow/txtName"))
        t->text = row ? shenbingView::weaponName(row->getInt("name")) : "";
    if (auto* t = getCom<engine::Text>("nodeWindow/txtGrade"))
        t->text = record() ? std::to_string(record()->grade) : "";
    if (auto* i = getCom<engine::Image>("nodeWindow/imgBsx"))
        i->sprite = row ? std::string(row->getText("equipmentBsx")) : "";
}

void UIShengBinInfo::fillArrows() {
    for (const char* p : {"nodeWindow/btnLeft", "nodeWindow/btnRight"})
        if (engine::GameObject* o = getObj(p)) o->setActive(length > 1);
}

void UIShengBinInfo::selectTab(int i) {
    // Guards both a tab event for a weapon not owned and an index outside kPages.
    if (!record() || i < 0 || i > 2) return;
    // Set before the page is filled, because the page methods compare tab to decide whether they
    // may change the red dots.
    tab = i;
    for (int p = 0; p < 3; ++p)
        if (engine::GameObject* o = getObj(kPages[p])) o->setActive(p == i);
    if (i == 0) fillLevelPage();
    if (i == 1) fillGradePage();
    if (i == 2) fillExclusivePage();
}

// Fills one column in either of two modes. With percent the heading is grade and the values are
// percentages; without it the heading is level and the values are the ready display strings. The
// number of the other mode is ignored, so callers pass 0 for it.
void UIShengBinInfo::fillValues(engine::GameObject* column, std::int64_t level, const ShenbingValues& v,
                                bool percent, std::int64_t grade) {
    if (!column) return;
    if (auto* t = getCom<engine::Text>("txtLevel", column)) t->text = std::to_string(percent ? grade : level);
    for (int k = 0; k < 4; ++k)
        if (auto* t = getCom<engine::Text>(kValueNodes[k], column))
            t->text = percent ? std::to_string(v.percentage[k]) + "%" : v.display[k];
}

// first and second are printed in the order given, and enough alone decides the colour, so each
// caller chooses the order and does its own comparison. The loaded box is added to boxes, which
// lets the page unload it before its next fill.
void UIShengBinInfo::fillSlot(const std::string& page, int i, std::int64_t sid, std::int64_t first,
                              std::int64_t second, bool enough, std::vector<UIBoxPtr>& boxes) {
    engine::GameObject* slot = getObj(page + "/nodeCost/slot" + std::to_string(i));
    if (!slot) {
        getCom(page + "/nodeCost/slot" + std::to_string(i), UICom::Text);
        return;
    }
    slot->setActive(true);
    boxes.push_back(loadItemBox(slot->find("nodeItem"), sid, 0));
    const std::string a = gameTools::bigNumberConvert_Item(first);
    const std::string b = gameTools::bigNumberConvert_Item(second);
    if (auto* t = getCom<engine::Text>("txtNum", slot))
        t->text = enough ? stringFormat("%s/%s", a, b) : stringFormat("<color=red>%s/%s</color>", a, b);
}

// May run repeatedly for the same weapon: fill calls it directly and again through the tab, and a
// level-up reply calls it as well.
void UIShengBinInfo::fillLevelPage() {
    EquipmentRecord* r = record();
    if (!r) return;
    const std::string page = kPages[0];
    fillValues(getObj(page + "/nodeCur"), r->level, itemData->shenbingshuxing(*r), false, 0);
    // The old boxes go first, otherwise each refill would stack new ones on the same slots.
    for (const UIBoxPtr& b : levelBoxes_) unloadItemBox(b);
    levelBoxes_.clear();
    const bool atCap = r->level >= r->maxlevel;
    if (engine::GameObject* o = getObj(page + "/imgMax")) o->setActive(atCap);
    if (engine::GameObject* o = getObj(page + "/nodeCost")) o->setActive(!atCap);
    // At the cap there is no next level to compute, so the second column repeats the current
    // values.
    if (atCap) {
        fillValues(getObj(page + "/nodeNext"), r->level, itemData->shenbingshuxing(*r), false, 0);
    } else {
        fillValues(getObj(page + "/nodeNext"), r->level + 1, itemData->shenbingNextLevelshuxing(*r), false,
                   0);
        // One amount applies to each material of the weapon: with a cost of 50 and two materials,
        // 50 of both are needed.
        const std::int64_t cost = itemData->shenbingupcost(r->id);
        for (int i = 1; i <= 3; ++i) {
            // Slots beyond the number of materials are hidden; they may still be visible from a
            // weapon that uses more.
            if (static_cast<std::size_t>(i) > r->levelupitem.size()) {
                if (engine::GameObject* s = getObj(page + "/nodeCost/slot" + std::to_string(i)))
                    s->setActive(false);
                continue;
            }
            const std::int64_t sid = r->levelupitem[i - 1];
            const std::int64_t held = itemData->getCount(static_cast<std::int32_t>(sid));
            fillSlot(page, i, sid, cost, held, held >= cost, levelBoxes_);
        }
    }
    auto red = [&](const char* tabName, bool on) {
        if (engine::GameObject* o = getObj(std::string("nodeWindow/tabs/") + tabName + "/imgRed"))
            o->setActive(on);
    };
    // Only the page of the current tab sets the dots. fill runs all the page methods in a row, and
    // without this test the last one would win.
    if (tab == 0) {
        red("tabLevel", false);
        red("tabGrade", itemData->shenbingcanGrowUp(r->id));
    }
}

void UIShengBinInfo::fillGradePage() {
    EquipmentRecord* r = record();
    if (!r) return;
    const std::string page = kPages[1];
    const ShenbingValues now = itemData->shenbingshuxing(*r);
    // The page shows the grade less one, so a record at grade 1 reads 0 here and the next column
    // reads 1.
    fillValues(getObj(page + "/nodeCur"), 0, now, true, r->grade - 1);
    for (const UIBoxPtr& b : gradeBoxes_) unloadItemBox(b);
    gradeBoxes_.clear();
    const bool atCap = shenbingView::atGradeCap(*r);
    if (engine::GameObject* o = getObj(page + "/imgMax")) o->setActive(atCap);
    if (engine::GameObject* o = getObj(page + "/nodeCost")) o->setActive(!atCap);
    if (atCap) {
        fillValues(getObj(page + "/nodeNext"), 0, now, true, r->grade - 1);
    } else {
        // The button is greyed until the weapon has reached its maximum level. onGradeUp itself
        // doesn't test this.
        setButtonGray(getObj(page + "/nodeCost/btnGradeUp"), r->level < r->maxlevel);
        ShenbingValues next = now;
        for (int k = 0; k < 4; ++k) {
            const std::vector<std::int64_t>* pct[4] = {&r->fightPercentage, &r->intelligencePercentage,
                                                       &r->politicsPercentage, &r->charmPercentage};
            // The lists start with grade 1 at index 0, so the stored grade is already the index of
            // the next grade: at grade 3, index 3 is the entry for grade 4. If a list ends
            // earlier, the current percentage stays.
            const std::size_t at = static_cast<std::size_t>(r->grade);  // grade + 1, from 1
            next.percentage[k] = at < pct[k]->size() ? (*pct[k])[at] : now.percentage[k];
        }
        fillValues(getObj(page + "/nodeNext"), 0, next, true, r->grade);
        const std::vector<std::int64_t> empty;
        // The costs also start at index 0 for grade 1, hence grade - 1. A grade outside the list
        // gives the empty step, which hides all three slots.
        const std::vector<std::int64_t>& step =
            r->grade >= 1 && static_cast<std::size_t>(r->grade) <= r->gradeupitem.size()
                ? r->gradeupitem[r->grade - 1]
                : empty;
        for (int i = 1; i <= 3; ++i) {
            // A step is a flat run of item id and amount pairs. Slot 2 reads the id at index 2 and
            // the amount at index 3.
            const std::size_t at = static_cast<std::size_t>(i - 1) * 2;
            engine::GameObject* s = getObj(page + "/nodeCost/slot" + std::to_string(i));
            // An incomplete pair or an amount of 0 means the slot has no material.
            if (at + 1 >= step.size() || step[at + 1] == 0) {
                if (s) s->setActive(false);
                continue;
            }
            const std::int64_t held = itemData->getCount(static_cast<std::int32_t>(step[at]));
            fillSlot(page, i, step[at], held, step[at + 1], held >= step[at + 1], gradeBoxes_);
        }
    }
    // Mirrors the level page: the open tab loses its dot and the other one shows whether a
    // level-up is possible.
    if (tab == 1) {
        if (engine::GameObject* o = getObj("nodeWindow/tabs/tabLevel/imgRed"))
            o->setActive(itemData->shenbingcanLevelUp(r->id));
        if (engine::GameObject* o = getObj("nodeWindow/tabs/tabGrade/imgRed")) o->setActive(false);
    }
}

void UIShengBinInfo::fillExclusivePage() {
    EquipmentRecord* r = record();
    if (!r) return;
    if (auto* t = getCom<engine::Text>("nodeWindow/pageExclusive/txtTitle")) t->text = lang(17013);
    if (auto* t = getCom<engine::Text>("nodeWindow/pageExclusive/txtMenke"))
        t->text = shenbingView::menkeName(r->guestid);
    // The weapon's retainer in his worn skin when the player holds him.
    if (auto* i = getCom<engine::Image>("nodeWindow/pageExclusive/imgMenke"))
        i->sprite = menkeData->lookOf(static_cast<std::int32_t>(r->guestid)).bsxImg;
    // Neither dot is shown while the exclusive page is open; they return when one of the other two
    // pages is filled.
    if (tab == 2)
        for (const char* p : {"nodeWindow/tabs/tabLevel/imgRed", "nodeWindow/tabs/tabGrade/imgRed"})
            if (engine::GameObject* o = getObj(p)) o->setActive(false);
}

void UIShengBinInfo::fillActivation() {
    const config::Row* row = t_equipment[selected.rowId];
    // The first number of syntheticMaterial is the fragment's item id. A missing row, an empty
    // list or an item that isn't in the model gives an empty name.
    const std::string fragment = [&] {
        if (!row) return std::string();
        const config::NumList m = row->getNumList("syntheticMaterial");
        if (m.size() < 1) return std::string();
        const auto it = itemData->items.find(static_cast<std::int32_t>(m.intAt(0)));
        return it == itemData->items.end() ? std::string() : it->second.name;
    }();
    // num and need come from the browse entry, so they are as old as the last list rebuild.
    const bool enough = selected.num >= selected.need;
    if (auto* t = getCom<engine::Text>("nodeWindow/nodeNoGet/txtLimit"))
        t->text = lang(enough ? 17015 : 17014, selected.need, fragment);
    setButtonGray(getObj("nodeWindow/nodeNoGet/btnActive"), !enough);
    const std::int64_t guest = row ? row->getInt("guestid") : 0;
    if (auto* t = getCom<engine::Text>("nodeWindow/nodeNoGet/txtMenke"))
        t->text = lang(17016, shenbingView::menkeName(guest));
    if (auto* i = getCom<engine::Image>("nodeWindow/nodeNoGet/imgMenke"))
        i->sprite = menkeData->lookOf(static_cast<std::int32_t>(guest)).bsxImg;
}

// A release ends the gesture, a press may begin one, and held frames measure the distance from the
// press. Release is tested first, so a frame with both flags only resets.
void UIShengBinInfo::onPointer(const PointerFrame& p) {
    if (p.released) {
        movedLeft_ = movedRight_ = false;
        swipeStart_.reset();
        return;
    }
    if (p.pressed) {
        // Converts pixels into canvas units with the origin at the centre. On a 1500 by 2668
        // screen with a 750 by 1334 canvas, pixel x 1400 becomes (1400 - 750) * 750 / 1500 = 325,
        // outside the area, so no swipe starts.
        const float x = (p.position.x - p.screen.x / 2) * canvas_.x / p.screen.x;
        const float y = (p.position.y - p.screen.y / 2) * canvas_.y / p.screen.y;
        if (x > -251 && x < 250 && y > -40 && y < 400) swipeStart_ = p.position;
        return;
    }
    if (!p.held || !swipeStart_) return;
    const float d = p.position.x - swipeStart_->x;
    // The flag limits a drag to one step per direction, otherwise each further frame beyond the
    // threshold would move again. The start point stays, so dragging back past it to the other
    // side steps once that way.
    if (d > kSwipe && !movedRight_) {
        movedRight_ = true;
        move(1);
    } else if (d < -kSwipe && !movedLeft_) {
        movedLeft_ = true;
        move(-1);
    }
}

void UIShengBinInfo::replay(const char* a, const char* b) {
    for (const char* fx : {a, b})
        if (engine::GameObject* o = getObj(std::string("nodeWindow/") + fx)) {
            // Switching the object off and on restarts an effect that is still active from the
            // last upgrade.
            o->setActive(false);
            o->setActive(true);
        }
}

void UIShengBinInfo::onLevelUp(engine::GameObject& /*object*/) {
    EquipmentRecord* r = record();
    if (!r) return;
    // The reply handler keeps the id rather than the record pointer, since the reply comes later.
    const std::int64_t id = r->id;
    gameTools::sendMsg(
        cs_EquipUp_Level, std::tuple{1, id, 1}, [weak = weak_from_this(), id](const MsgData& data) {
            const auto* reply = msgAs<sc_EquipUp_Level>(data);
            if (!reply) return;
            // Must come before the redraw, which reads the new level from the record.
            itemData->levelup(id, reply->newlevel);
            if (auto w = std::static_pointer_cast<UIShengBinInfo>(weak.lock()); w && w->isOpen()) {
                uiPopupWarning::show(lang(17011));
                w->replay("lv_up_ty01", "lv_up_ty_Jy");
                audioMgr->playSound("shenbingLvUp");
                // Refills just this page, because fill would go through the tab selection again.
                // If the player has browsed on, the weapon now shown is the one redrawn.
                w->fillLevelPage();
                w->fillResources();
            }
            UIShengBin::refreshOpenPanel();
        });
}

void UIShengBinInfo::onGradeUp(engine::GameObject& /*object*/) {
    EquipmentRecord* r = record();
    if (!r) return;
    const std::int64_t id = r->id;
    gameTools::sendMsg(
        cs_EquipUp_Grade, std::tuple{2, id}, [weak = weak_from_this(), id](const MsgData& data) {
            const auto* reply = msgAs<sc_EquipUp_Grade>(data);
            if (!reply) return;
            itemData->gradeup(id, reply->newgrade);
            if (auto w = std::static_pointer_cast<UIShengBinInfo>(weak.lock()); w && w->isOpen()) {
                uiPopupWarning::show(lang(17012));
                w->replay("lv_up_ty02", "lv_up_ty_Jy");
                audioMgr->playSound("shenbingGradeUp");
                w->fillGradePage();
                // The header prints the grade, so it is refreshed here, unlike after a level-up.
                w->fillHeader();
                w->fillResources();
            }
            UIShengBin::refreshOpenPanel();
        });
}

void UIShengBinInfo::onActivate(engine::GameObject& /*object*/) {
    // A weapon that already has a record isn't synthesized again.
    if (record()) return;
    const std::int32_t rowId = selected.rowId;
    gameTools::sendMsg(
        cs_Holy_Synthesis, std::tuple{11, rowId}, [weak = weak_from_this()](const MsgData& data) {
            const auto* reply = msgAs<sc_Holy_Synthesis>(data);
            if (!reply) return;
            itemData->addEquipmentByData(reply->equipment);
            // Looked up again in the model by its sid, because the popup and gotoEquipment need
            // the id of the stored record. If the lookup fails, neither runs, but the pavilion is
            // still refreshed.
            EquipmentRecord* made = itemData->getshenbing(reply->equipment.sid);
            if (made) uiMgr->openUIWith("UIShengBinGet", true, made->id);
            if (auto w = std::static_pointer_cast<UIShengBinInfo>(weak.lock()); w && w->isOpen() && made)
                w->gotoEquipment(made->id);
            UIShengBin::refreshOpenPanel();
        });
}

}  // namespace game
