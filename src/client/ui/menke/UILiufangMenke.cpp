/*
 * Runs the exile window: a list of cages, a picker for the retainer to put in one, a confirmation
 * and a closing story screen. open fetches the list and start hands it to load, which rebuilds the
 * cages, their list items and the picker. Clicks send requests, and a successful one ends in
 * reload, so the shown state always comes from a fresh server list rather than from local edits.
 * Between loads the tick updates only countdowns and speech bubbles. confirmPosition and
 * confirmMenke carry the chosen cage and retainer from click to click until the request is sent.
 */
#include "client/ui/menke/UILiufangMenke.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/menke/exileRules.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/activity/activityParameterMsgs.h"
#include "client/message/menke/liufangMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/preloadLanguageData.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <cmath>
#include <string>
#include <random>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UILiufangMenke, .resName = "uiLiufangMenke", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiLiufangMenke", {{"nodeWindow/txtTitle", 14800},
                                      {"nodeWindow/nodeInfo/txtInfoTitle", 30021},
                                      {"nodeWindow/nodeInfo/txtCond", 14801},
                                      {"nodeWindow/nodeInfo/txtCondValue", 14802},
                                      {"nodeWindow/nodeInfo/txtRule", 14803},
                                      {"nodeWindow/nodeInfo/txtRuleValue", 14804},
                                      {"nodeWindow/nodeInfo/txtTime", 14805},
                                      {"nodeWindow/nodeInfo/txtCost", 14807},
                                      {"nodeWindow/nodeInfo/txtCostValue", 14808},
                                      {"nodePicker/nodeWindow/txtTitle", 35574},
                                      {"nodePicker/nodeConfirm/nodeWindow/txtTitle", 14810},
                                      {"nodePicker/nodeConfirm/nodeWindow/txtSection", 14809},
                                      {"nodePicker/nodeConfirm/nodeWindow/txtText", 14811},
                                      {"nodePicker/nodeConfirm/nodeWindow/txtTip", 14812},
                                      {"nodePicker/nodeConfirm/nodeWindow/btnOk/txtOk", 14813},
                                      {"nodePicker/nodeConfirm/nodeWindow/btnCancel/txtCancel", 14814}});

namespace {

constexpr const char* kCages = "nodeWindow/listCage";
constexpr const char* kPicker = "nodePicker";
constexpr const char* kPickerWindow = "nodePicker/nodeWindow";
constexpr const char* kConfirm = "nodePicker/nodeConfirm";
constexpr const char* kConfirmWindow = "nodePicker/nodeConfirm/nodeWindow";
constexpr const char* kStory = "nodeStory";
constexpr const char* kLeaves = "nodeWindow/nodeLeaves";
constexpr const char* kLeafEffect = "luoye";

// Bubble times and the cages' endTime are both compared with this clock, so both must be on its
// scale.
double now() {
    return engine::frameClock->realtimeSinceStartup();
}

// Evenly spread from `low` up to `low + span`: randomSeconds(5, 3) gives between 5 and 8.
double randomSeconds(double low, double span) {
    std::uniform_real_distribution<double> d(0.0, span);
    return low + d(gameDataManager->random);
}

// Serves both the picker's rows and the confirmation window, which therefore have to use the same
// child names. A child that is not found is skipped.
void fill(UIBase& w, engine::GameObject* base, const Menke& m) {
    if (!base) return;
    if (auto* t = w.getCom<engine::Text>("txtName", base)) t->text = m.name;
    if (auto* i = w.getCom<engine::Image>("imgIcon", base)) i->sprite = m.icon;
    if (auto* i = w.getCom<engine::Image>("imgHeadBg", base)) i->sprite = m.headBg;
    if (auto* i = w.getCom<engine::Image>("imgHeadBorder", base)) i->sprite = m.headBorder;
}

}  // namespace

// The window opens only once the list has arrived, because start expects the reply as its
// argument.
void UILiufangMenke::open() {
    menkeData->reloadLiufangStatus(
        [](const sc_LiufangMenke_GetList& reply) { uiMgr->openUIWith("UILiufangMenke", true, reply); });
}

void UILiufangMenke::start(const OpenArgs& args) {
    audioMgr->playMusic("map", true);
    // The fades' completion handlers return early on a closed window without clearing these flags,
    // so an opening must not rely on their old values.
    animating = false;
    animateClosing = false;
    confirmPosition = 0;
    confirmMenke = 0;
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnAdd", &UILiufangMenke::onClickSize);
    addClickByPath("nodePicker/nodeWindow/btnClose", &UILiufangMenke::onClickCloseMenke);
    addClickByPath("nodePicker/nodeConfirm/nodeWindow/btnOk", &UILiufangMenke::onClickLiufangOK);
    addClickByPath("nodePicker/nodeConfirm/nodeWindow/btnCancel", &UILiufangMenke::closeLiufangConfirm);
    addClickByPath("nodePicker/nodeConfirm/nodeWindow/btnClose", &UILiufangMenke::closeLiufangConfirm);
    addClickByPath(kStory, &UILiufangMenke::onClickLiufangAnimationClose);
    setText(*this, "nodeWindow/nodeInfo/txtTimeValue", std::to_string(exile::exileDays()) + lang(14806));
    setShown(*this, kPicker, false);
    setShown(*this, kConfirm, false);
    setShown(*this, kStory, false);
    startTick(&UILiufangMenke::update);
    const auto* reply = args.empty() ? nullptr : std::any_cast<sc_LiufangMenke_GetList>(&args[0]);
    if (!reply) gameTools::logError("UILiufangMenke opened without the exile list");
    // Without a reply an empty list is loaded, so the rest of the window is still set up.
    load(reply ? *reply : sc_LiufangMenke_GetList{});
}

void UILiufangMenke::onClear() {
    effects_.clear();
    cages.clear();
    confirmMenke = 0;
}

// Rebuilds the whole window from one reply. The cage at index i and the list item at index i
// belong together; the click handlers and onItemRefresh rely on that, so `cages` and the list must
// be refilled together and in the same order.
void UILiufangMenke::load(const sc_LiufangMenke_GetList& reply) {
    if (!isOpen()) return;
    data = reply;
    setText(*this, "nodeWindow/txtCage",
            lang(14815, static_cast<std::int64_t>(data.menkes.size()), data.size));
    // No price for the present size means no further cage can be bought, so the button goes.
    setShown(*this, "nodeWindow/btnAdd", exile::cagePrice(data.size).has_value());

    cages.clear();
    const auto records = exile::cages(data);
    for (std::size_t i = 0; i < records.size(); ++i) {
        Cage c;
        // Positions count from 1: the first record is cage 1. This is the number PutIn sends.
        c.position = static_cast<std::int32_t>(i) + 1;
        c.info = records[i];
        // A cage has three states: no info is empty, info with menke set is occupied, and info
        // with menke 0 names a retainer not held. The later checks on info and menke tell these
        // apart.
        if (c.info) {
            // The list should name only the player's own retainers; a stranger's cage stays inert.
            if (const Menke* m =
                    menkeData->exist(c.info->menkeID) ? menkeData->get(c.info->menkeID) : nullptr) {
                c.menke = m->sid;
                c.name = m->name;
                c.bsxImg = m->bsxImg;
            } else {
                gameTools::logError("exile cage " + std::to_string(c.position) + " names retainer " +
                                    std::to_string(c.info->menkeID) + ", who is not held; left inert");
            }
        }
        // Already due, so the first tick after this moment starts the bubble.
        c.timeDialogEnd = now();
        cages.push_back(c);
    }
    auto* list = getCom<host::UIList>(kCages);
    if (list) {
        list->clear();
        for (std::size_t i = 0; i < cages.size(); ++i) {
            host::UIListItem* item = list->addItem(cages[i].position);
            engine::GameObject* go = item ? item->go.get() : nullptr;
            if (!go) continue;
            const Cage& c = cages[i];
            // Judged by menke, not by info, so a cage naming a retainer not held is drawn like an
            // empty one.
            const bool occupied = c.menke != 0;
            if (engine::GameObject* base = go->find("btnCage/imgBase")) base->setActive(occupied);
            if (engine::GameObject* p = go->find("btnCage/imgPortrait")) {
                p->setActive(occupied);
                if (auto* img = p->getComponent<engine::Image>()) img->sprite = occupied ? c.bsxImg : "";
            }
            if (auto* t = getCom<engine::Text>("btnCage/txtName", go)) t->text = occupied ? c.name : "";
            // Left blank here; the next tick fills in the countdown of an occupied cage.
            if (auto* t = getCom<engine::Text>("btnCage/txtTime", go)) t->text.clear();
            if (engine::GameObject* bubble = go->find("btnCage/nodeDialog")) bubble->setActive(false);
            addClick(go->find("btnCage"), [this, i](engine::GameObject&) { onClickCage(i); });
            addClick(go->find("btnCage/nodeDialog"), [](engine::GameObject&) {});
        }
    }

    // The objects are destroyed before their references are dropped; otherwise the old leaves
    // would stay on screen beside the new ones. A reference whose object is already gone yields
    // null and is skipped.
    for (const engine::GameObjectRef& e : effects_)
        if (engine::GameObject* o = e.get()) engine::destroy(*o);
    effects_.clear();
    if (engine::GameObject* parent = getObj(kLeaves))
        for (int i = 0; i < exile::leafCount(data.size); ++i)
            if (engine::GameObject* e = loadEffect(parent, kLeafEffect, -1)) effects_.push_back(e->ref());

    // Redone with each load because a retainer just exiled must leave the picker and one just
    // recalled must return to it.
    rebuildPicker();
}

// Lists the retainers who are not in exile, lowest ALL first.
void UILiufangMenke::rebuildPicker() {
    const auto kept = menkeData->getMenkeList([](const Menke& m) { return !m.isLiufang; },
                                              [](const Menke& a, const Menke& b) { return a.ALL < b.ALL; });
    setText(*this, "nodePicker/nodeWindow/txtCount", lang(14816, static_cast<std::int64_t>(kept.size())));
    auto* list = getCom<host::UIList>("nodePicker/nodeWindow/listMenke");
    if (!list) return;
    list->clear();
    for (Menke* m : kept) {
        host::UIListItem* item = list->addItem(m->sid);
        engine::GameObject* go = item ? item->go.get() : nullptr;
        if (!go) continue;
        fill(*this, go, *m);
        if (auto* t = getCom<engine::Text>("txtLevel", go)) t->text = lang(14822, m->level);
        if (auto* t = getCom<engine::Text>("txtAll", go))
            t->text = lang(14823, toJoinText(std::floor(m->ALL)));
        if (auto* t = getCom<engine::Text>("btnExile/txtExile", go)) t->text = lang(14821);
        // Keeps the id rather than the pointer and looks it up at the click, since the model may
        // have changed after the list was built.
        addClick(go->find("btnExile"), [this, sid = m->sid](engine::GameObject&) {
            if (Menke* chosen = menkeData->exist(sid) ? menkeData->get(sid) : nullptr)
                onClickLiufang(*chosen);
        });
    }
}

// Called after a successful request. If the window closes before the list arrives, the reply is
// dropped.
void UILiufangMenke::reload() {
    menkeData->reloadLiufangStatus([w = weak_from_this()](const sc_LiufangMenke_GetList& reply) {
        if (auto self = std::static_pointer_cast<UILiufangMenke>(w.lock()); self && self->isOpen())
            self->load(reply);
    });
}

// Only cages with a held retainer are refreshed. That also guarantees that info is set, which
// onItemRefresh reads without a check.
void UILiufangMenke::update() {
    for (std::size_t i = 0; i < cages.size(); ++i)
        if (cages[i].menke) onItemRefresh(i);
}

void UILiufangMenke::onItemRefresh(std::size_t index) {
    auto* list = getCom<host::UIList>(kCages);
    host::UIListItem* item = list ? list->getItem(index) : nullptr;
    engine::GameObject* go = item ? item->go.get() : nullptr;
    if (!go) return;
    Cage& c = cages[index];
    if (now() > c.timeDialogEnd) showDialog(c, go->find("btnCage/nodeDialog"));
    // Nothing stops the tick at the end of the term, so countdownText also receives negative
    // differences.
    if (auto* t = getCom<engine::Text>("btnCage/txtTime", go))
        t->text = exile::countdownText(c.info->endTime - now());
}

void UILiufangMenke::showDialog(Cage& c, engine::GameObject* bubble) {
    const bool first = !c.dialogShown;
    c.dialogShown = true;
    // Set before the check for a missing bubble, so that such a cage waits out its interval
    // instead of trying again on each tick.
    c.timeDialogEnd = now() + (first ? randomSeconds(5, 3) : randomSeconds(3, 3));
    if (!bubble) return;
    const std::vector<std::int64_t> sentences = dataConfigMgr::getGlobalInts(74);
    // The upper bound below is size - 1, which would wrap round for an empty list. With no
    // sentences the bubble keeps its old text.
    if (!sentences.empty()) {
        std::uniform_int_distribution<std::size_t> pick(0, sentences.size() - 1);
        if (auto* t = getCom<engine::Text>("txtDialog", bubble))
            t->text = lang(sentences[pick(gameDataManager->random)]);
    }
    bubble->setActive(true);
    // The previous run left the bubble faded to 0. Scale 0 then keeps it unseen through the delay
    // until it pops up.
    if (auto* g = bubble->getComponent<engine::CanvasGroup>()) g->alpha = 1.0f;
    bubble->setScale(engine::Vec3::uniform(0.0f));
    c.dialogFaded = false;
    // The handler finds its cage by position because a load may have replaced `cages` by then, and
    // a reference to `c` would dangle.
    const std::int32_t position = c.position;
    engine::tweens->sequence()
        .delay(first ? 2.0 : 0.0)
        .scale(*bubble, engine::Vec3::uniform(1.2f), 0.1)
        .scale(*bubble, engine::Vec3::one(), 0.1)
        .delay(1.0)
        .fade(*bubble, 0.0f, 1.0)
        .target(*bubble)
        .onComplete([w = weak_from_this(), position] {
            auto self = std::static_pointer_cast<UILiufangMenke>(w.lock());
            if (!self || !self->isOpen()) return;
            for (Cage& cage : self->cages)
                if (cage.position == position) cage.dialogFaded = true;
        })
        .play();
}

// Branches on the cage's state: an empty one opens the picker, one whose term is over is emptied
// without a price, and one still serving first asks for a price and a confirmation.
void UILiufangMenke::onClickCage(std::size_t index) {
    if (index >= cages.size()) return;
    Cage& c = cages[index];
    // A click makes the next bubble due at once, but only after the last has faded; one still
    // playing is not restarted.
    if (c.dialogFaded) c.timeDialogEnd = now();
    if (!c.info) {
        // Remembered for onClickLiufangOK, which runs only after the picker and the confirmation.
        confirmPosition = c.position;
        menkePanels::show(*this, kPicker, kPickerWindow);
        return;
    }
    if (c.menke == 0) return;  // a cage naming a retainer not held: logged at load
    // Copied, because the cage may be replaced by a load before the reply or the player's answer
    // comes.
    const std::int32_t sid = c.menke;
    const std::string name = c.name;
    if (now() >= c.info->endTime) return doCage(sid, name);
    // The base price follows from the record's `time`, not from the time remaining. The multiplier
    // in the reply is applied to it before the player sees the price.
    const std::int64_t base = exile::recallPrice(c.info->time);
    gameTools::sendMsg(cs_Activity_GetParameterInfo(56, activityParameter::kExileRecall),
                       [w = weak_from_this(), base, sid, name](const MsgData& d) {
                           const auto* r = msgAs<sc_Activity_GetParameterInfo>(d);
                           auto self = std::static_pointer_cast<UILiufangMenke>(w.lock());
                           if (!r || !self || !self->isOpen()) return;
                           const std::int64_t price = activityParameter::applyMultiplier(base, *r);
                           uiPopupTwoButtons::show(
                               lang(14826, price, name), [w, sid, name](const std::any&, const std::any&) {
                                   auto s = std::static_pointer_cast<UILiufangMenke>(w.lock());
                                   if (s && s->isOpen()) s->doCage(sid, name);
                               });
                       });
}

// Both the finished term and the paid recall end here. The request carries only the retainer's id;
// the price shown to the player is not sent.
void UILiufangMenke::doCage(std::int32_t sid, const std::string& name) {
    gameTools::sendMsg(cs_LiufangMenke_PutOut(4, sid), [w = weak_from_this(), name](const MsgData& d) {
        auto self = std::static_pointer_cast<UILiufangMenke>(w.lock());
        if (!msgAs<sc_LiufangMenke_PutOut>(d) || !self || !self->isOpen()) return;
        alert(lang(14827, name));
        self->reload();
    });
}

void UILiufangMenke::onClickSize(engine::GameObject&) {
    const std::optional<std::int64_t> price = exile::cagePrice(data.size);
    // The button is hidden in this case, but the price is read below and must exist.
    if (!price) return;
    uiPopupUse::show(3, gameDataManager->playerInfo.gold,
                     lang(14824, getCostTextWithColor(true, std::to_string(*price))), [w = weak_from_this()] {
                         gameTools::sendMsg(cs_LiufangMenke_AddSize(2), [w](const MsgData& d) {
                             auto self = std::static_pointer_cast<UILiufangMenke>(w.lock());
                             if (!msgAs<sc_LiufangMenke_AddSize>(d) || !self || !self->isOpen()) return;
                             alert(lang(14825));
                             self->reload();
                         });
                     });
}

// Only hides the picker. confirmPosition keeps its value until the next click on an empty cage
// overwrites it.
void UILiufangMenke::onClickCloseMenke(engine::GameObject&) {
    menkePanels::hideAnimated(*this, kPicker, kPickerWindow);
}

// Keeps only the id; the retainer is looked up again on OK. The confirmation lies inside the
// picker's node, so it can be seen only while the picker is shown.
void UILiufangMenke::onClickLiufang(const Menke& m) {
    confirmMenke = m.sid;
    fill(*this, getObj(kConfirmWindow), m);
    menkePanels::show(*this, kConfirm, kConfirmWindow);
}

void UILiufangMenke::closeLiufangConfirm(engine::GameObject&) {
    menkePanels::hideAnimated(*this, kConfirm, kConfirmWindow);
}

// Sends the exile of confirmMenke to confirmPosition, then plays the story. A retainer no longer
// held ends it silently, while a failed canExile tells the player and leaves the confirmation
// open.
void UILiufangMenke::onClickLiufangOK(engine::GameObject&) {
    const Menke* chosen = menkeData->exist(confirmMenke) ? menkeData->get(confirmMenke) : nullptr;
    if (!chosen) return;
    if (!exile::canExile()) return alert(lang(30835));
    const std::int32_t sid = chosen->sid;
    const std::string name = chosen->name;
    gameTools::sendMsg(cs_LiufangMenke_PutIn(3, confirmPosition, sid),
                       [w = weak_from_this(), name](const MsgData& d) {
                           auto self = std::static_pointer_cast<UILiufangMenke>(w.lock());
                           if (!msgAs<sc_LiufangMenke_PutIn>(d) || !self || !self->isOpen()) return;
                           setText(*self, "nodeStory/txtStory", lang(14828, name, exile::exileDays()));
                           engine::GameObject* story = self->getObj(kStory);
                           // With no story node there is no fade to wait for, so the list is
                           // fetched straight away.
                           if (!story) return self->reload();
                           story->setActive(true);
                           if (auto* g = story->getComponent<engine::CanvasGroup>()) g->alpha = 0.0f;
                           // Until the fade-in ends, clicks on the story are ignored, so it cannot
                           // be closed half shown.
                           self->animating = true;
                           engine::tweens->sequence()
                               .fade(*story, 1.0f, 1.0)
                               .target(*story)
                               .onComplete([w] {
                                   auto s = std::static_pointer_cast<UILiufangMenke>(w.lock());
                                   if (!s || !s->isOpen()) return;
                                   s->animating = false;
                                   // The panels go, and the new list is requested, only once the
                                   // story stands at full alpha. The story itself stays until the
                                   // player clicks it.
                                   setShown(*s, kConfirm, false);
                                   setShown(*s, kPicker, false);
                                   s->reload();
                               })
                               .play();
                       });
}

// Ignores clicks during either fade, so a fade-out neither cuts into the fade-in nor starts twice.
void UILiufangMenke::onClickLiufangAnimationClose(engine::GameObject&) {
    engine::GameObject* story = getObj(kStory);
    if (!story || animating || animateClosing) return;
    animateClosing = true;
    engine::tweens->sequence()
        .fade(*story, 0.0f, 1.0)
        .target(*story)
        .onComplete([w = weak_from_this()] {
            auto s = std::static_pointer_cast<UILiufangMenke>(w.lock());
            if (!s || !s->isOpen()) return;
            // Cleared at the end of the fade, so that the story of the next exile can be closed
            // again.
            s->animateClosing = false;
            setShown(*s, kStory, false);
        })
        .play();
}

}  // namespace game
