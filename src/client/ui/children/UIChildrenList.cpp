/*
 * Shows the player's children as a list of seats, with the selected child's details in the centre
 * and the one-key actions below. childrenData holds the state: an action sends a message, its
 * reply updates the stored data, and bindPanelData then redraws from there. curSelectIndex is a
 * position in the seat list counted from 1, which selectedChild turns into a child or null.
 * Replies hold the window weakly, so the data is updated even when the window has closed, and the
 * drawing is then skipped. update writes the recovery countdown between redraws.
 */
#include "client/ui/children/UIChildrenList.h"

#include "client/common/checkedMath.h"
#include "client/common/EventType.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/children/childrenMsgs.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/popupArgs.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cmath>

namespace game {

GAME_REGISTER_UI(UIChildrenList, .resName = "uiChildrenList");

namespace {

using confidanteView::setShown;
using confidanteView::setText;

constexpr const char* kList = "listChildren";
constexpr const char* kChild = "nodeCentre/nodeChild/";
constexpr int kGoldItem = 3;
constexpr int kPips = 5;

std::vector<p_children*> young() {
    return childrenData->getChildrenListData();
}

// The config text serves as the format that text is put into: entry 29 for sex 2, entry 28 for any
// other value.
std::string sexColour(const p_children& c, const std::string& text) {
    return stringFormat(dataConfigMgr::getGlobalConfigData(c.sex == 2 ? 29 : 28), text);
}

std::int64_t totalOf(const p_children& c) {
    return saturatingSum(c.fight, c.intelligence, c.politics, c.charm);
}

}  // namespace

// Picks the first child that can be trained, then the first at its top level, then the first
// without a name. For an unnamed child, one at the top level and one below it with 2 energy, the
// marks are 1, 2 and 3, and 3 is returned. A named child below the top without energy counts for
// nothing.
int UIChildrenList::defaultSelection() {
    const std::vector<p_children*> list = young();
    int vitality = 0, exam = 0, unnamed = 0;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const p_children& c = *list[k];
        // Positions count from 1, which leaves 0 free to mean that none was found yet.
        const int position = static_cast<int>(k) + 1;
        if (!c.isNamed()) {
            if (!unnamed) unnamed = position;
        } else if (c.level >= ChildrenData::maxLevelOf(c)) {
            if (!exam) exam = position;
        } else if (c.energy > 0) {
            if (!vitality) vitality = position;
        }
    }
    if (vitality) return vitality;
    if (exam) return exam;
    if (unnamed) return unnamed;
    return 1;
}

float UIChildrenList::countdownX(std::int32_t cap) {
    // One step of 40 for each pip in use: a cap of 3 gives -44, a cap of 5 gives 36.
    return static_cast<float>(-164 + 40 * cap);
}

void UIChildrenList::start(const OpenArgs& args) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    std::optional<int> position;
    // The position counts when it was passed as an int; values below 1 are raised to 1. One past
    // the children is kept and selects no child.
    if (!args.empty())
        if (const auto* p = std::any_cast<int>(&args.front())) position = std::max(1, *p);
    curSelectIndex = position ? *position : defaultSelection();
    // With a position given, the first unnamed child that drawCentre shows gets the naming panel
    // opened at once.
    isEnterFromHongyan = position.has_value();

    const std::pair<const char*, std::int64_t> captions[] = {
        {"txtTitle", 30940},
        {"btnRule/txt", 30941},
        {"nodeCentre/nodeChild/btnName/txt", 30942},
        {"nodeCentre/nodeChild/btnRecover/txt", 30943},
        {"nodeCentre/nodeChild/btnKeju/txt", 30944},
        {"nodeCentre/nodeChild/btnTrain/txt", 30945},
        {"nodeCentre/nodeChild/nodeVitality/txtTitle", 30948},
        {"nodeCentre/txtNoChild", 30950},
        {"nodeBottom/btnAllTrain/txt", 30946},
        {"nodeBottom/btnAllRecover/txt", 30947},
        {"nodeBottom/txtOneKeyHint", 30949},
        {"nodeName/nodeWindow/txtTitle", 30953},
        {"nodeName/nodeWindow/btnRandom/txt", 30954},
        {"nodeName/nodeWindow/btnOk/txt", 30955},
        {"nodeName/nodeWindow/btnCancel/txt", 30956},
    };
    for (const auto& [path, id] : captions) setText(*this, path, lang(id));
    addClickByPath("btnRule",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(8500)); });
    addClickByPath("btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig("UIChildrenList"); });
    addClickByPath(std::string(kChild) + "imgBubble", [this](engine::GameObject&) {
        if (engine::GameObject* bubble = getObj(std::string(kChild) + "imgBubble")) {
            bubble->setScale({0.25f, 0.25f, 1});
            engine::tweens->scale(*bubble, {1, 1, 1}, 0.1, engine::Ease::InSine);
        }
    });
    addClickByPath(std::string(kChild) + "btnTrain", [this](engine::GameObject&) { onTrain(); });
    addClickByPath(std::string(kChild) + "btnRecover", [this](engine::GameObject&) { onRecover(); });
    addClickByPath("nodeBottom/btnAllTrain", [this](engine::GameObject&) { onAllTrain(); });
    addClickByPath("nodeBottom/btnAllRecover", [this](engine::GameObject&) { onAllRecover(); });
    if (auto* list = getCom<host::UIList>(kList))
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            if (item.go) confidanteView::nameRow(*item.go, item.index);
            // A row's data is its position as an int, as drawList adds it: 0 for the row that buys
            // a seat.
            if (const auto* p = std::any_cast<int>(&data)) onItemShow(item, *p);
        });
    bindPanels();

    registerEvent(EventType::Child_Attr_Change, this, [weak = weak_from_this()](const EventParams& p) {
        auto self = std::static_pointer_cast<UIChildrenList>(weak.lock());
        const auto* push = std::any_cast<sc_broadcast_resetChildAttr>(&p);
        if (!self || !self->isOpen() || !push) return;
        const p_children* selected = self->selectedChild();
        // Only the child in the centre gets the floating texts. The differences come from its
        // stored values, so the event has to arrive before childrenData takes over the new ones.
        if (!selected || selected->id != push->id) return;
        self->onAttrChange(*selected, push->fight, push->intelligence, push->politics, push->charm);
    });
    registerEvent(EventType::Child_Energy_CD_Check, this, [weak = weak_from_this()](const EventParams&) {
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen())
            self->redrawKeepingNaming();
    });
    // Reset before the first bindPanelData, which sets both for the selected child; afterwards it
    // would stop the countdown just started.
    curSelectChildInfo.reset();
    isCheckCd = false;
    bindPanelData();
    startTick(&UIChildrenList::update);
}

void UIChildrenList::onClear() {
    audioMgr->destroyAllSounds();
}

// Null for a free seat and for an empty list: with 3 children, position 4 is a seat without a
// child. Callers have to check.
p_children* UIChildrenList::selectedChild() {
    const std::vector<p_children*> list = young();
    if (curSelectIndex < 1 || curSelectIndex > static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(curSelectIndex - 1)];
}

// A full redraw closes the naming panel. Where that must not happen, redrawKeepingNaming wraps
// this call.
void UIChildrenList::bindPanelData() {
    setShown(*this, "nodeName", false);
    drawList();
    drawCentre();
    drawBottom();
}

void UIChildrenList::redrawKeepingNaming() {
    // A point that any child regains must not throw away a name being typed.
    engine::GameObject* panel = getObj("nodeName");
    // Panel state and text are read before bindPanelData, which hides the panel.
    const bool naming = panel && panel->activeSelf();
    auto* input = getCom<engine::InputField>("nodeName/nodeWindow/input");
    const std::string typed = input ? input->text() : std::string();
    bindPanelData();
    if (!naming) return;
    setShown(*this, "nodeName", true);
    if (input) input->setText(typed);
}

void UIChildrenList::drawList() {
    auto* list = getCom<host::UIList>(kList);
    if (!list) return;
    list->clear();
    const int children = static_cast<int>(young().size());
    const int seats = childrenData->getChildrenSeatCount();
    // The larger number counts, so that children beyond the seats still get a row. With 3 children
    // and 5 seats the rows are 1 to 5, the last two free.
    for (int p = 1; p <= std::max(children, seats); ++p) list->addItem(p);
    // Position 0 is the buying row, added while the rows number fewer than the seat config's
    // entries.
    if (std::max(children, seats) < dataConfigMgr::getChildSeatConfigDataLen()) list->addItem(0);
}

void UIChildrenList::onItemShow(host::UIListItem& item, int position) {
    engine::GameObject* go = item.go.get();
    if (!go) return;
    const std::vector<p_children*> list = young();
    // A row is one of three kinds: 0 buys a seat, a position within the children shows a child, a
    // later one is a free seat. Exactly one of the three nodes is shown.
    const bool add = position == 0;
    const bool child = !add && position <= static_cast<int>(list.size());
    setShown(*this, "nodeChild", child, go);
    setShown(*this, "nodeFree", !add && !child, go);
    setShown(*this, "nodeAdd", add, go);
    setShown(*this, "imgSelect", !add && position == curSelectIndex, go);
    if (add) {
        setText(*this, "nodeAdd/txt", lang(30952), go);
        addClick(go->find("btnItem"), [this](engine::GameObject&) { onBuySeat(); });
        return;
    }
    addClick(go->find("btnItem"), [this, position](engine::GameObject&) { select(position); });
    if (!child) {
        setText(*this, "nodeFree/txt", lang(30951), go);
        return;
    }
    const p_children& c = *list[static_cast<std::size_t>(position - 1)];
    const std::int32_t maxLevel = ChildrenData::maxLevelOf(c);
    setText(*this, "nodeChild/txtName",
            c.isNamed() ? sexColour(c, c.name) : stringFormat("<color=red>%s</color>", lang(30184)), go);
    setText(*this, "nodeChild/txtLevel", sexColour(c, lang(30533, c.level, maxLevel)), go);
    setText(*this, "nodeChild/txtVitality",
            sexColour(c, c.level >= maxLevel ? lang(30190)
                                             : lang(30191, c.energy, childrenData->getMaxChildEnergyNum())),
            go);
}

void UIChildrenList::select(int position) {
    curSelectIndex = position;
    bindPanelData();
}

// Besides drawing, it starts or stops the countdown and picks a new dialogue line, so a redraw may
// also play a voice.
void UIChildrenList::drawCentre() {
    p_children* c = selectedChild();
    setShown(*this, "nodeCentre/nodeChild", c != nullptr);
    setShown(*this, "nodeCentre/txtNoChild", c == nullptr);
    if (!c) {
        isCheckCd = false;
        return;
    }
    // The id is kept, not the pointer, so update can look the child up afresh and do nothing if it
    // is gone.
    curSelectChildInfo = c->id;
    const std::int32_t cap = childrenData->getMaxChildEnergyNum();
    const std::string base(kChild);
    // The countdown runs at 0 energy alone. Here its text is placed according to the cap; update
    // writes the time into it. With energy left the old text is wiped.
    if (c->energy == 0) {
        isCheckCd = true;
        if (engine::GameObject* cd = getObj(base + "nodeVitality/txtCd"))
            cd->setPosition({countdownX(cap), -66.75f, 0});
    } else {
        isCheckCd = false;
        setText(*this, base + "nodeVitality/txtCd", "");
    }
    const std::string mother = confidanteView::nameOf(c->motherid);
    const p_wife* wife = confidanteData->getWifeDataById(c->motherid);
    setText(*this, base + "txtMother", lang(30181, mother));
    setText(*this, base + "txtIntimacy", lang(30182, wife ? wife->intimacy : 0));
    setText(*this, base + "txtIntimacyHint", lang(30183));
    confidanteView::setLargeImage(*this, base + "imgPortrait",
                                  c->level < 6 ? "lag_bsx_zs_yinger_01" : c->bsx);

    const auto line = dataConfigMgr::getChildrenDialogData(c->level, c->sex, dataConfigMgr::storeRandom());
    setText(*this, base + "imgBubble/txtDialog", line ? lang(line->textId) : std::string());
    // Set by a training or by the use of a pill: the redraw after it changes the text but stays
    // silent, once.
    if (isFromPeiYang)
        isFromPeiYang = false;
    else if (line && line->sound)
        audioMgr->playSound(*line->sound, true);

    // All four are hidden first, and one is shown again below: naming comes before the exam, and
    // the exam before training or recovery.
    for (const char* b : {"btnName", "btnRecover", "btnKeju", "btnTrain"}) setShown(*this, base + b, false);
    const std::int32_t maxLevel = ChildrenData::maxLevelOf(*c);
    auto* nameButton = getCom<engine::Button>(base + "txtName");
    if (nameButton) nameButton->interactable = c->isNamed();
    if (!c->isNamed()) {
        setText(*this, base + "txtName", lang(30184));
        setShown(*this, base + "btnName", true);
        if (isEnterFromHongyan) {
            // Cleared before the panel opens, so later redraws do not bring it back.
            isEnterFromHongyan = false;
            openChangeNamePanel();
        }
    } else {
        setText(*this, base + "txtName", c->name);
        if (c->level == maxLevel)
            setShown(*this, base + "btnKeju", true);
        else
            setShown(*this, base + (c->energy > 0 ? "btnTrain" : "btnRecover"), true);
    }

    setText(*this, base + "txtLevel", lang(30185, c->level));
    setText(*this, base + "txtTotal", lang(30186, totalOf(*c)));
    setText(*this, base + "txtFight", lang(10002) + std::to_string(c->fight));
    setText(*this, base + "txtIntelligence", lang(10003) + std::to_string(c->intelligence));
    setText(*this, base + "txtPolitics", lang(10004) + std::to_string(c->politics));
    setText(*this, base + "txtCharm", lang(10005) + std::to_string(c->charm));
    // With a cap of 3 and 2 energy, pips 1 to 3 are visible, 1 and 2 lit, 4 and 5 hidden.
    for (int i = 1; i <= kPips; ++i) {
        const std::string pip = base + "nodeVitality/pip" + std::to_string(i);
        setShown(*this, pip, i <= cap);
        setShown(*this, pip + "/imgOn", i <= c->energy);
    }
    const std::int64_t expCap = dataConfigMgr::getChildrenCurLevelMaxExp(c->aptitude, c->level);
    const bool top = c->level >= maxLevel;
    // Full at the top level. Below it the share is held between 0 and 1, and a cap of 0 is divided
    // as 1; 30 of 120 fills a quarter.
    if (auto* bar = getCom<engine::Image>(base + "nodeExp/imgBar"))
        bar->fillAmount =
            top ? 1.0f
                : static_cast<float>(std::clamp(
                      static_cast<double>(c->exp) / static_cast<double>(std::max<std::int64_t>(1, expCap)),
                      0.0, 1.0));
    setText(*this, base + "nodeExp/txtExp", top ? lang(30188) : lang(30189, c->exp, expCap));
    setShown(*this, base + "nodeVitality", !top);
}

void UIChildrenList::drawBottom() {
    const int seats = childrenData->getChildrenSeatCount();
    setText(*this, "nodeBottom/txtSeats", lang(30180, young().size(), seats));
    for (const char* p : {"nodeBottom/btnAllTrain", "nodeBottom/btnAllRecover", "nodeBottom/txtOneKeyHint"})
        setShown(*this, p, false);
    // Below 5 seats the hint takes the place of both one-key buttons.
    if (seats < 5) {
        setShown(*this, "nodeBottom/txtOneKeyHint", true);
        return;
    }
    // The two buttons exclude each other: recovery appears when both tests fail.
    const bool train =
        childrenData->isOnlyHaveKejuAndNonameChild() || childrenData->isHaveChildrenEnergyMoreThanZero();
    setShown(*this, train ? "nodeBottom/btnAllTrain" : "nodeBottom/btnAllRecover", true);
}

// Runs on the window's tick and does not end the countdown itself: drawCentre clears the flag on
// the redraw after energy has come back.
void UIChildrenList::update() {
    if (!isCheckCd || !curSelectChildInfo) return;
    const p_children* c = childrenData->getChildDataById(*curSelectChildInfo);
    if (!c) return;
    setText(*this, std::string(kChild) + "nodeVitality/txtCd", "(" + gameTools::transHMS(c->energyCd) + ")");
}

void UIChildrenList::playLevelEffects() {
    loadEffect(getObj(std::string(kChild) + "effLeft"), "shengji_fx", 1.5);
    loadEffect(getObj(std::string(kChild) + "effRight"), "zisishengji_fx", 1.5);
}

void UIChildrenList::onTrain() {
    const p_children* c = selectedChild();
    if (!c) return;
    isFromPeiYang = true;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Children_Train, std::tuple{2, c->id}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_Train>(data);
        auto self = std::static_pointer_cast<UIChildrenList>(weak.lock());
        // The child is taken from the reply's sid, not from the selection, which may have moved on
        // while the message was under way.
        const p_children* child = reply ? childrenData->getChildDataById(reply->sid) : nullptr;
        if (!child) {
            if (reply)
                gameTools::logError("cultivation reply for child " + std::to_string(reply->sid) +
                                    ", not held");
            return;
        }
        if (reply->addLevel > 0 && self && self->isOpen()) {
            audioMgr->playSound("up_success", true);
            self->playLevelEffects();
        }
        // Each level takes its own cap, as in the one-key cultivation: the first level's cap
        // taken for every level would leave an experience the server does not hold.
        const auto g = ChildrenData::carryExperience(child->aptitude, child->level,
                                                     saturatingAdd(child->exp, std::int64_t{reply->addExp}));
        // The gained levels are the server's, the rest of the experience is worked out here.
        // carryExperience has to run before this call, since it needs the level and experience
        // from before the training.
        childrenData->setChildLevelExpData(reply->sid, reply->addLevel, g.exp);
        childrenData->subChildEnergyNum(reply->sid, 1);
        if (self && self->isOpen()) self->bindPanelData();
    });
}

// Without a pill a purchase popup opens, with one the popup for its use. Both are given recovered
// as their end, which takes the number of pills and acts on the child selected at the click,
// whatever is selected by then.
void UIChildrenList::onRecover() {
    const p_children* c = selectedChild();
    if (!c) return;
    const std::int64_t id = c->id;
    std::weak_ptr<UIBase> weak = weak_from_this();
    auto recovered = [weak, id](std::int64_t n) {
        // An open window adds the alert and the redraw; a closed one leaves the bare change of
        // data.
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen())
            self->applyRecovery(id, static_cast<std::int32_t>(n));
        else
            childrenData->recoverChildEnergy(id, static_cast<std::int32_t>(n));
    };
    const std::int64_t held = itemData->getCount(kVitalityPill);
    if (held < 1) {
        const std::int32_t missing = childrenData->getMaxChildEnergyNum() - c->energy;
        // A third of the missing energy, rounded up: 5 missing gives (5 + 2) / 3 = 2, 3 missing
        // gives 1. A negative amount ends as 0.
        const std::int64_t offer = std::max(0, (missing + 2) / 3);
        uiMgr->openUIWith("UIPopupGouMaiTiShi", true, std::int64_t{kVitalityPill}, kVitalityPillKind, id,
                          PopupCountOnlyCallback(recovered), offer);
        return;
    }
    uiPopupUse::show(kVitalityPill, held, lang(30194), [weak, id, recovered] {
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock())) self->isFromPeiYang = true;
        // The reply's sid is not read: the pill goes to the child of the request.
        gameTools::sendMsg(cs_Children_Recovery, std::tuple{3, id},
                           [recovered](const MsgData&) { recovered(1); });
    });
}

void UIChildrenList::applyRecovery(std::int64_t id, std::int32_t pills) {
    alert(lang(9005));
    childrenData->recoverChildEnergy(id, pills);
    bindPanelData();
}

void UIChildrenList::onBuySeat() {
    const std::optional<std::int64_t> base = ChildrenData::seatPrice(childrenData->getChildrenSeatCount());
    // Without a price for the present number of seats there is nothing to sell, so no popup opens.
    if (!base) {
        gameTools::logError("UIChildrenList: no seat price for " +
                            std::to_string(childrenData->getChildrenSeatCount()) + " seats; nothing to buy");
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    const std::int64_t price0 = *base;
    // The base price goes through withPrice, and the callback goes on with the price it is handed;
    // the text and the check both use that one.
    activityParameter::withPrice(kSeatActivity, price0, [weak](std::int64_t price) {
        const std::string text = lang(
            30451, stringFormat(dataConfigMgr::getGlobalConfigData(18), std::to_string(price) + lang(7220)));
        uiPopupUse::show(kGoldItem, gameDataManager->getGold(), text, [weak, price] {
            // Gold is read again at the confirmation, as it may have changed while the popup was
            // open. Gold equal to the price is enough.
            if (gameDataManager->getGold() < price) {
                alert(lang(30050));
                return;
            }
            gameTools::sendMsg(cs_Children_buypos, std::tuple{5}, [weak](const MsgData& data) {
                const auto* reply = msgAs<sc_Children_buypos>(data);
                if (!reply) return;
                alert(lang(30196));
                // count replaces the stored number of seats rather than being added to it.
                gameDataManager->setPlayerStatesByKey(EPlayerStates::ChildSeat, reply->count);
                if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen())
                    self->bindPanelData();
            });
        });
    });
}

void UIChildrenList::onAllTrain() {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Children_allTrain, std::tuple{7}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_allTrain>(data);
        if (!reply) return;
        auto self = std::static_pointer_cast<UIChildrenList>(weak.lock());
        // Taken once for the whole reply: the data is written either way, while toasts and effects
        // need the window.
        const bool open = self && self->isOpen();
        for (const p_children_train& e : reply->children) {
            const p_children* c = childrenData->getChildDataById(e.sid);
            // An unknown child is logged and passed over; the remaining entries still count.
            if (!c) {
                gameTools::logError("one-key cultivation entry for child " + std::to_string(e.sid) +
                                    ", not held");
                continue;
            }
            const auto g = ChildrenData::carryExperience(c->aptitude, c->level,
                                                         saturatingAdd(c->exp, std::int64_t{e.addExp}));
            if (open) {
                // The row is found by comparing ids, as the list holds positions alone. A gained
                // level takes precedence over gained experience, so a child gets one text at most.
                // The texts take their place from the rows, which is why the redraw waits until
                // after the loop.
                if (auto* list = self->getCom<host::UIList>(kList))
                    list->loopItems([&](host::UIListItem& item, const std::any& d) {
                        const auto* p = std::any_cast<int>(&d);
                        const std::vector<p_children*> kids = young();
                        if (!p || !item.go || *p < 1 || *p > static_cast<int>(kids.size()) ||
                            kids[static_cast<std::size_t>(*p - 1)]->id != e.sid)
                            return;
                        if (e.addLevel > 0)
                            uiPopupTextAward::showWithStr(lang(13316), item.go->position());
                        else if (e.addExp > 0)
                            uiPopupTextAward::showWithStr(lang(30452), item.go->position());
                    });
                if (self->selectedChild()) self->playLevelEffects();
            }
            childrenData->setChildLevelExpData(e.sid, e.addLevel, g.exp);
            // Energy and countdown are taken over as the reply gives them, unlike a single
            // training, which subtracts 1.
            childrenData->setChildEnergy(e.sid, e.nowEnergy, e.energycd);
        }
        if (open) self->bindPanelData();
    });
}

void UIChildrenList::onAllRecover() {
    if (itemData->getCount(kVitalityPill) < 1) {
        alert(lang(30193));
        return;
    }
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Children_allRecovery, std::tuple{6}, [weak](const MsgData& data) {
        const auto* reply = msgAs<sc_Children_allRecovery>(data);
        if (!reply) return;
        // The reply gives the resulting energy and countdown per child, so nothing is computed
        // here.
        for (const p_children_energycd& e : reply->list)
            childrenData->setChildEnergy(e.sid, e.nowEnergy, e.cd);
        if (auto self = std::static_pointer_cast<UIChildrenList>(weak.lock()); self && self->isOpen())
            self->bindPanelData();
    });
}

void UIChildrenList::onAttrChange(const p_children& before, std::int64_t fight, std::int64_t intelligence,
                                  std::int64_t politics, std::int64_t charm) {
    // The texts are built at once, because the child behind before may take the new values while
    // they are still being shown. From 100 to 130 gives 30 after the caption; a value that did not
    // change gives 0.
    const std::vector<std::string> texts{
        lang(30446) + std::to_string(fight - before.fight),
        lang(30447) + std::to_string(intelligence - before.intelligence),
        lang(30448) + std::to_string(politics - before.politics),
        lang(30449) + std::to_string(charm - before.charm),
    };
    engine::GameObject* button = getObj(std::string(kChild) + "btnTrain");
    const std::optional<engine::Vec3> at =
        button ? std::optional<engine::Vec3>(button->position()) : std::nullopt;
    // The sequence holds only its texts and their place: it runs on through redraws and after
    // the window has closed.
    auto sequence = engine::tweens->sequence();
    for (std::size_t k = 0; k < texts.size(); ++k) {
        // A pause before each text but the first: they start at 0, 0.5, 1 and 1.5 seconds.
        if (k > 0) sequence.delay(0.5);
        sequence.call([text = texts[k], at] { uiPopupTextAward::showWithStr(text, at); });
    }
    sequence.play();
}

}  // namespace game
