/*
 * Shows one retainer's awakening level and buys the next step with two items. start copies the
 * level into the window, refresh redraws everything that hangs on it and recounts the items, and
 * onAwaken sends the request and takes the new level from the reply. Steps granted while the
 * window is open change only the window's own level; writeBack carries the last one into the model
 * when the window closes or is cleared. A reply that arrives after that goes to the model directly
 * through writeLevel.
 */
#include "client/ui/menke/UIJuexing.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/message/menke/menkeMsgs.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkePanels.h"
#include "client/ui/menke/menkeWindowArgs.h"

#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UIJuexing, .resName = "uiJuexing", .scale = "nodeWindow");

namespace {

constexpr const char* kAwaken = "nodeWindow/btnAwaken";
// Text ids just before the effect of level 1 and the name of level 1.
constexpr int kEffectBefore = 32999;
constexpr int kNameBefore = 40028;

using menkePanels::itemName;

}  // namespace

// Entries count from 1, so level 3 reads entry 4 (index 3), the step to level 4, and level 10
// stays on entry 10. Each entry is two pairs of item and amount, at indexes 0-1 and 2-3. On
// failure `out` is left as it was, so the caller has to reset it.
bool UIJuexing::costsFor(std::int32_t sid, int level, std::array<Cost, 2>& out) {
    const config::Row* row = t_menke[sid];
    const config::GroupList steps = row ? row->getGroups("starStuff") : config::GroupList{};
    const std::size_t entry = static_cast<std::size_t>(level >= kMaxLevel ? kMaxLevel : level + 1);
    // The test for a negative level comes first because the cast above turns such a level into 0
    // or a huge number, and `entry - 1` would then be no valid index.
    if (level < 0 || steps.size() < entry || steps[entry - 1].size() < 4) {
        gameTools::logError("retainer " + std::to_string(sid) + " has no awakening cost for level " +
                            std::to_string(level));
        return false;
    }
    const config::NumList& step = steps[entry - 1];
    for (std::size_t i = 0; i < 2; ++i) {
        Cost& c = out[i];
        c.sid = step.intAt(2 * i);
        c.need = step.intAt(2 * i + 1);
        // A count taken at this moment; it goes stale until refresh calls costsFor again.
        c.held = itemData->getCount(static_cast<std::int32_t>(c.sid));
        c.name = itemName(c.sid);
    }
    return true;
}

// Level 1 gives text 33000 and level 10 gives 33009. refresh also asks for the level after the
// current one, so 11 is a normal argument at the top level.
std::string UIJuexing::effectText(int level) {
    return level >= 1 && level <= kMaxLevel ? lang(kEffectBefore + level) : lang(4910);
}

std::string UIJuexing::levelName(int level) {
    return level >= 1 && level <= kMaxLevel ? lang(kNameBefore + level) : lang(40043);
}

// Takes either JuexingArgs, which bring their own level, or a bare retainer id, whose level is
// then read from the model's star. With neither, id and level stay 0 and the window opens with
// empty fields.
void UIJuexing::start(const OpenArgs& args) {
    menkeid = 0;
    startLevel = 0;
    if (!args.empty()) {
        if (const auto* a = std::any_cast<JuexingArgs>(&args[0])) {
            menkeid = a->menkeid;
            startLevel = a->lv;
        } else if (const auto* s = std::any_cast<std::int32_t>(&args[0])) {
            menkeid = *s;
            if (const Menke* m = menkeData->exist(*s) ? menkeData->get(*s) : nullptr) startLevel = m->star;
        }
    }
    // Both start equal, so writeBack can tell by comparing them whether a step was granted.
    level = startLevel;
    written_ = false;
    const Menke* m = menkeData->exist(menkeid) ? menkeData->get(menkeid) : nullptr;
    if (!m) gameTools::logError("UIJuexing opened without a held retainer");
    setText(*this, "nodeWindow/txtLevel", m ? std::to_string(m->level) : std::string());
    setText(*this, "nodeWindow/txtName", m ? m->name : std::string());
    if (auto* head = getCom<engine::Image>("nodeWindow/imgHead")) head->sprite = m ? m->icon : "";
    setShown(*this, "nodeWindow/imgExile", m && m->isLiufang);
    setShown(*this, "nodeWindow/fxLevelUp", false);
    addClickByPath("nodeWindow/btnClose", &UIJuexing::onClose);
    addClickByPath("nodeWindow/btnRule", [](engine::GameObject&) {
        uiMgr->openUIWith("UIMenkeTips", true,
                          lang(40039, lang(33000), lang(33001), lang(33002), lang(33003), lang(33004),
                               lang(33005), lang(33006), lang(33007), lang(33008), lang(33009)));
    });
    addClickByPath(kAwaken, &UIJuexing::onAwaken);
    refresh();
}

// Runs at opening and after a granted step, and depends only on menkeid, level and the item
// counts.
void UIJuexing::refresh() {
    if (!isOpen()) return;
    const bool top = level >= kMaxLevel;
    setButtonGray(getObj(kAwaken), top);
    setText(*this, std::string(kAwaken) + "/txtAwaken", lang(top ? 40040 : 40041));
    setText(*this, "nodeWindow/txtStarLevel", lang(40042, levelName(level)));
    for (int i = 1; i <= kMaxLevel; ++i)
        setShown(*this, "nodeWindow/nodeStars/star" + std::to_string(i), i <= level);
    // The old item boxes are unloaded before new ones are made; otherwise they would pile up under
    // the same parents with each refresh.
    for (const UIBoxPtr& b : boxes_) unloadItemBox(b);
    boxes_.clear();
    // Cleared costs have sid 0, which draws no item box here and makes onAwaken refuse.
    if (!costsFor(menkeid, level, costs)) costs = {};
    for (std::size_t i = 0; i < costs.size(); ++i) {
        const Cost& c = costs[i];
        const std::string base = "nodeWindow/nodeCost" + std::to_string(i + 1);
        if (c.sid != 0)
            if (engine::GameObject* parent = getObj(base + "/nodeItem"))
                boxes_.push_back(loadItemBox(parent, c.sid, 0));
        setText(*this, base + "/txtName", c.name);
        // Holding exactly the needed amount is enough: 5/5 is green, 4/5 is red. onAwaken applies
        // the same limit.
        const char* colour = c.held >= c.need ? "<color=green>%s/%s</color>" : "<color=red>%s/%s</color>";
        setText(*this, base + "/txtCount", stringFormat(colour, c.held, c.need));
    }
    setText(*this, "nodeWindow/txtDesc", lang(40044, effectText(level), effectText(level + 1)));
}

// Checks against the counts of the last refresh, then sends only the retainer's id; the new level
// is whatever the reply says, not level + 1 worked out here.
void UIJuexing::onAwaken(engine::GameObject&) {
    if (level >= kMaxLevel) return;
    for (const Cost& c : costs)
        if (c.sid == 0 || c.held < c.need) return alert(lang(10037));
    // The reply may outlive the window, so the handler holds a weak pointer and its own copy of
    // the id, which the closed case still needs.
    gameTools::sendMsg(cs_Guest_UP_STAR(10, menkeid),
                       [w = weak_from_this(), sid = menkeid](const MsgData& d) {
                           const auto* r = msgAs<sc_Guest_UP_STAR>(d);
                           auto self = std::static_pointer_cast<UIJuexing>(w.lock());
                           if (!r) return;
                           // By now writeBack has already run and will not write again, so this
                           // level has to go to the model from here.
                           if (!self || !self->isOpen()) {
                               // Closed while the request was out: the step still reaches the model.
                               writeLevel(sid, r->star);
                               return;
                           }
                           // Hidden until the effect has run, about 1.5 seconds, so no further
                           // step can be started from the button meanwhile.
                           setShown(*self, kAwaken, false);
                           self->level = r->star;
                           self->refresh();
                           audioMgr->playSound("up_bgm");
                           self->effect_ = engine::tweens->sequence()
                                               .delay(0.01)
                                               .call([w] {
                                                   auto s = std::static_pointer_cast<UIJuexing>(w.lock());
                                                   if (!s || !s->isOpen()) return;
                                                   // Off and then on, so that a node still active from
                                                   // the previous step is activated afresh.
                                                   setShown(*s, "nodeWindow/fxLevelUp", false);
                                                   setShown(*s, "nodeWindow/fxLevelUp", true);
                                               })
                                               .delay(1.5)
                                               .onComplete([w] {
                                                   auto s = std::static_pointer_cast<UIJuexing>(w.lock());
                                                   // At level 10 the button returns grey, as refresh
                                                   // left it.
                                                   if (s && s->isOpen()) setShown(*s, kAwaken, true);
                                               })
                                               .play();
                       });
}

// Static, so that a late reply can use it without a window. MenkeJuexing is broadcast even when
// the retainer is not held and nothing was written.
void UIJuexing::writeLevel(std::int32_t sid, int level) {
    if (Menke* m = menkeData->exist(sid) ? menkeData->get(sid) : nullptr) {
        m->star = level;
        m->refresh();
        menkeData->refreshRed();
    } else {
        gameTools::logError("awakening of retainer " + std::to_string(sid) + ", who is not held, left out");
    }
    eventMgr->broadcastEvent(EventType::MenkeJuexing);
}

// Both ways of closing call this, and the flag lets only the first call through. Opened at level 3
// and raised to 5, it writes 5 once and broadcasts once; with no step granted it does neither.
void UIJuexing::writeBack() {
    if (written_) return;
    // Set before the write, so a call that comes back here during the broadcast returns at once.
    written_ = true;
    if (level != startLevel) writeLevel(menkeid, level);
}

void UIJuexing::onClose(engine::GameObject&) {
    writeBack();
    engine::tweens->kill(effect_);
    effect_ = {};
    closeSelf();
}

void UIJuexing::onClear() {
    // A general close of windows (a scene change, a reconnect) skips the close button; the
    // level the server granted is written all the same.
    writeBack();
    engine::tweens->kill(effect_);
    effect_ = {};
    boxes_.clear();
}

}  // namespace game
