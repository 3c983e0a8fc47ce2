/*
 * Shows the held prisoners, the fame and the current prisoner, and runs the punish cycle. A click
 * sends the request; its reply plays a scale effect, then afterEffect writes the new hp and fame
 * into the list and picks the next prisoner, and a timed beat ends in a redraw. beating_ blocks
 * punishing and closing while effect and beat run. Delayed steps hold weak references to the
 * window, and onClear kills the tweens kept in handles.
 */
#include "client/ui/prison/UILaoFang.h"

#include "client/common/EAwardType.h"
#include "client/common/award/award.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/prison/prisonData.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "platform/engine/Engine.h"
#include "platform/host/UIList.h"

#include <random>
#include <string>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;

GAME_REGISTER_UI(UILaoFang, .resName = "uiLaoFang");

namespace {

constexpr const char* kList = "list";
constexpr const char* kToggle = "toggleOneKey";
constexpr const char* kDetail = "panelDetail";
constexpr const char* kIntro = "panelIntro";
constexpr const char* kIntroContent = "panelIntro/nodeWindow/nodeContent";
// How far above its home place the intro content starts before it slides down.
constexpr float kIntroRise = 100.0f;
constexpr std::int64_t kEmptyPrisonLine = 35304;  // no living prisoner left

// The column holds a language id, not the text itself. A null row gives an empty string, so
// callers can pass a failed lookup straight in.
std::string nameOf(const config::Row* row, const char* column) {
    return row ? dataConfigMgr::getLanguage(row->getInt(column)) : std::string();
}

// His half-body images are large images, each from its own bundle counted for the window.
void setSprite(UIBase& w, std::string_view path, const std::string& sprite) {
    if (auto* i = w.getCom<engine::Image>(path)) {
        i->sprite = sprite;
        // An empty name is still written to the image, but no bundle is requested for it.
        if (!sprite.empty()) w.loadLargeImg(sprite);
    }
}

}  // namespace

// Never null: fallback_ stands in when no list is stored, so the drawing code needs no null check.
sc_Prison_GetList* UILaoFang::list() const {
    sc_Prison_GetList* stored = prisonData::storedList();
    return stored ? stored : &fallback_;
}

// The index is checked on each call, because current_ may be empty or lie past the end of the
// list. The pointer leads into the list's vector, so it must not be kept across a change of that
// list.
const p_prisoner* UILaoFang::currentPrisoner() const {
    const sc_Prison_GetList* l = list();
    return current_ && *current_ < l->prisoners.size() ? &l->prisoners[*current_] : nullptr;
}

// The order matters: the list is stored first, current_ is then chosen from it, and only after
// that do refreshList and the intro draw that prisoner.
void UILaoFang::start(const OpenArgs& args) {
    if (!uiMgr->isUIConfigExistOpenList("UIZhuxianrenwu").empty()) uiMgr->closeUIConfig("UIZhuxianrenwu");
    audioMgr->playMusic("prisoner", true);
    // The argument counts only when nothing is stored yet; a list already there wins over the one
    // passed in.
    if (!prisonData::storedList()) {
        const auto* given = args.empty() ? nullptr : std::any_cast<sc_Prison_GetList>(&args.front());
        if (given)
            gameDataManager->playerInfo.laofangData = *given;
        else
            gameTools::logError("prison window opened without a prison list; drawn empty");
    }

    setText(*this, "txtTitle", lang(36315));
    setText(*this, "nodePrisoner/btnPunish/txtName", lang(30465));
    setText(*this, "panelDetail/nodeWindow/txtTitle", lang(30611));
    addClickByPath("btnClose", [this](engine::GameObject&) { onClickClose(); });
    addClickByPath("nodePrisoner/btnPunish", [this](engine::GameObject&) { onClickPunish(); });
    addClickByPath("panelDetail/nodeWindow/btnClose", [this](engine::GameObject&) {
        // Hiding waits for scaleNode's callback, which checks the window again because it may be
        // gone or closed by then.
        if (engine::GameObject* w = getObj("panelDetail/nodeWindow"))
            scaleNode(false, *w, [weak = weak_from_this()] {
                if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kDetail, false);
            });
    });
    addClickByPath(kIntro, [this](engine::GameObject&) {
        if (introSliding_) return;  // the content is still sliding in
        hideIntro();
    });
    setShown(*this, kDetail, false);

    bool& oneKey = gameDataManager->playerInfo.feature<prisonData::PrisonFlags>().isLaofangYijianOn;
    // Set without notifying and before the handler is added, so restoring the saved state does not
    // count as a change by the player.
    if (auto* t = getCom<engine::Toggle>(kToggle)) t->setIsOnWithoutNotify(oneKey);
    addToggleValueChange(getObj(kToggle), [](engine::GameObject&, bool on) {
        gameDataManager->playerInfo.feature<prisonData::PrisonFlags>().isLaofangYijianOn = on;
    });

    if (auto* l = getCom<host::UIList>(kList)) {
        l->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any&) {
            if (item.go) drawEntry(*item.go, item.index);
            // drawEntry leaves the head's scale alone, so a pass over the scales follows it.
            refreshHeadScales();
        });
        l->setProxy(weak_from_this(), "onItemHide",
                    [this](host::UIListItem&, const std::any&) { refreshHeadScales(); });
        l->setProxy(weak_from_this(), "onItemRefresh", [this](host::UIListItem& item, const std::any&) {
            if (item.go) drawEntry(*item.go, item.index);
            refreshHeadScales();
        });
    }

    current_ = prisonData::firstLiving(*list());
    refreshList();
    setShown(*this, kIntro, false);
    if (prisonData::introOnOpen(*list())) showIntro();
    // Below kOneKeyFrom prisoners the toggle is hidden and text 30460 is shown instead of 30459.
    // The saved state may still be on, which is why onClickPunish tests the same limit again.
    const bool oneKeyShown = list()->prisoners.size() >= prisonData::kOneKeyFrom;
    setShown(*this, kToggle, oneKeyShown);
    setText(*this, "txtOneKey", lang(oneKeyShown ? 30459 : 30460));
}

// Redraws what depends on the list and rebuilds the scroll entries from scratch, one per place
// whether held or not. They are added in table order, since drawEntry and refreshHeadScales use an
// entry's index as a row position in t_prisoner.
void UILaoFang::refreshList() {
    const sc_Prison_GetList& l = *list();
    setShown(*this, "imgBubbleMid", false);
    setText(*this, "txtCount",
            std::to_string(l.prisoners.size()) + "/" + std::to_string(prisonData::placeCount()));
    setText(*this, "txtFame", lang(30461) + std::to_string(l.nowfame) + "/" + std::to_string(l.maxfame));
    setText(*this, "txtAddFame", lang(30462) + std::to_string(l.addfame));
    auto* scroll = getCom<host::UIList>(kList);
    if (scroll) {
        scroll->clear();
        for (int i = 0; i < prisonData::placeCount(); ++i) scroll->addItem(i);
    }
    // Comes before the return below, so the current prisoner is drawn even without a scroll list.
    refreshCurrent();
    if (!scroll) return;
    // The current prisoner's place stands third from the start of the view.
    int at = 0;
    // The entry two before his goes to the front: position 7 scrolls to 5, while positions 0 to 2
    // scroll to 0. With no current prisoner the view starts at 0 as well.
    if (const p_prisoner* p = currentPrisoner())
        for (int i = 0; i < prisonData::placeCount(); ++i)
            if (t_prisoner->rows()[static_cast<std::size_t>(i)].getInt("id") == p->sid)
                at = std::max(0, i - 2);
    if (host::UIListItem* item = scroll->getItem(static_cast<std::size_t>(at))) scroll->moveTo(*item);
}

// The position gives a table row, and the row's id is then looked up in the held prisoners,
// because places follow the table while the list has an order of its own. A place whose prisoner
// is not held shows the unknown mark and no head.
void UILaoFang::drawEntry(engine::GameObject& cell, int position) {
    const auto& rows = t_prisoner->rows();
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size()) return;
    const config::Row& row = rows[static_cast<std::size_t>(position)];
    const std::int64_t sid = row.getInt("id");
    const std::optional<std::size_t> held = prisonData::indexOf(*list(), sid);
    if (engine::GameObject* line = cell.find("imgLine")) line->setActive(sid != 1);
    if (engine::GameObject* unknown = cell.find("imgUnknown")) unknown->setActive(!held);
    engine::GameObject* head = cell.find("btnHead");
    if (head) head->setActive(held.has_value());
    if (!held || !head) return;
    const std::string tx(row.getText("tx"));
    // The sprite changes only when loadSprite succeeds; otherwise the image keeps what it had.
    if (auto* img = head->getComponent<engine::Image>(); img && loadSprite("atlas_npchead", tx))
        img->sprite = tx;
    if (engine::GameObject* cross = head->find("imgCross"))
        cross->setActive(list()->prisoners[*held].hp <= 0);
    // A cell can be drawn more than once, so the old handler goes first; otherwise handlers would
    // pile up on the head. The new one keeps the id, which stays right if list positions change.
    removeClick(head);
    addClick(head, [this, sid](engine::GameObject&) { showDetail(sid); });
}

// Goes over all the items loopItems yields instead of just the new current one, so a head that was
// enlarged before returns to scale 1. With no current prisoner they all get 1.
void UILaoFang::refreshHeadScales() {
    auto* scroll = getCom<host::UIList>(kList);
    if (!scroll) return;
    const p_prisoner* p = currentPrisoner();
    scroll->loopItems([&](host::UIListItem& item, const std::any&) {
        engine::GameObject* head = item.go ? item.go->find("btnHead") : nullptr;
        if (!head) return;
        const auto& rows = t_prisoner->rows();
        // A negative index becomes a huge unsigned value here, so the one comparison covers both
        // ends of the range.
        const bool isCurrent = p && static_cast<std::size_t>(item.index) < rows.size() &&
                               rows[static_cast<std::size_t>(item.index)].getInt("id") == p->sid;
        head->setScale(engine::Vec3::uniform(isCurrent ? kCurrentHeadScale : 1.0f));
    });
}

// Draws one of two states. A living prisoner shows his name, image, hp bar and line; otherwise
// these are hidden and one of the two side bubbles, picked at random with even odds, shows the
// empty-prison text.
void UILaoFang::refreshCurrent() {
    const p_prisoner* p = currentPrisoner();
    const config::Row* row = p ? prisonData::prisonerConfig(p->sid) : nullptr;
    // A prisoner the table lacks (logged) is drawn as none: nothing to show him with.
    const bool living = p && p->hp > 0 && row;
    setText(*this, "nodePrisoner/txtName", living ? lang(30467) + nameOf(row, "name") : std::string());
    for (const char* path : {"nodePrisoner/imgBody", "nodePrisoner/btnPunish", "nodePrisoner/imgBubble",
                             "nodePrisoner/sliderHp"})
        setShown(*this, path, living);
    if (living) {
        const std::int64_t hpmax = row ? row->getInt("hpmax") : 0;
        if (auto* s = getCom<engine::Slider>("nodePrisoner/sliderHp")) {
            s->setRange(0.0f, static_cast<float>(hpmax));
            s->setValueWithoutNotify(static_cast<float>(p->hp));
        }
        setText(*this, "nodePrisoner/sliderHp/txtHp", std::to_string(p->hp) + "/" + std::to_string(hpmax));
        setSprite(*this, "nodePrisoner/imgBody", row ? std::string(row->getText("bsx")) : std::string());
        // His own bubble pleads with the first of his lines; a beat draws another at random.
        const config::NumList lines = row->getNumList("dialog");
        setText(*this, "nodePrisoner/imgBubble/txtBubble",
                lines.size() > 0 ? dataConfigMgr::getLanguage(lines.intAt(0)) : std::string());
        setShown(*this, "imgBubbleLeft", false);
        setShown(*this, "imgBubbleRight", false);
    } else {
        const bool left = std::uniform_int_distribution<int>(0, 1)(gameDataManager->random) == 0;
        setShown(*this, "imgBubbleLeft", left);
        setShown(*this, "imgBubbleRight", !left);
        setText(*this, left ? "imgBubbleLeft/txtBubble" : "imgBubbleRight/txtBubble", lang(kEmptyPrisonLine));
    }
}

// Works from the table alone, so it makes no difference whether the prisoner is alive. An id
// without a row still opens the panel, with the texts filled from the row left empty.
void UILaoFang::showDetail(std::int64_t sid) {
    const config::Row* row = prisonData::prisonerConfig(sid);
    setShown(*this, kDetail, true);
    if (engine::GameObject* w = getObj("panelDetail/nodeWindow")) scaleNode(true, *w);
    const std::string base = "panelDetail/nodeWindow/";
    setSprite(*this, base + "imgBody", row ? std::string(row->getText("bsx")) : std::string());
    setText(*this, base + "txtName", nameOf(row, "name"));
    setText(*this, base + "txtJob", nameOf(row, "job_name"));
    setText(*this, base + "txtCost",
            row ? lang(30463) + std::to_string(row->getInt("punish_needfame")) + lang(30358) : std::string());
    setText(*this, base + "txtLimit",
            row ? lang(30464) + std::to_string(prisonData::punishLimit(*row)) : std::string());
    setText(*this, base + "txtAward", nameOf(row, "awardtext"));
}

// Introduces the current prisoner: the window scales in while its content slides down and fades
// in. Without a current prisoner nothing opens.
void UILaoFang::showIntro() {
    const p_prisoner* p = currentPrisoner();
    if (!p) return;
    const config::Row* row = prisonData::prisonerConfig(p->sid);
    setShown(*this, kIntro, true);
    if (engine::GameObject* w = getObj("panelIntro/nodeWindow")) scaleNode(true, *w);
    const std::string base = std::string(kIntroContent) + "/";
    setSprite(*this, base + "imgBody", row ? std::string(row->getText("bsx")) : std::string());
    setText(*this, base + "txtTitle", nameOf(row, "name"));
    setText(*this, base + "txtDesc", lang(30466, nameOf(row, "name"), nameOf(row, "job_name")));
    engine::GameObject* content = getObj(kIntroContent);
    if (!content) return;
    if (intro_) engine::tweens->kill(intro_, false);
    const engine::Vec3 home = content->position();
    content->setPosition({home.x, home.y + kIntroRise, home.z});
    if (auto* g = content->getComponent<engine::CanvasGroup>()) g->alpha = 0.0f;
    engine::tweens->fade(*content, 1.0f, kIntroSlide, engine::Ease::Linear);
    // While this is set a tap on the intro is ignored; the sequence's completion clears it.
    introSliding_ = true;
    intro_ = engine::tweens->sequence()
                 .move(*content, home, kIntroSlide, engine::Ease::OutQuad)
                 .target(*content)
                 .onComplete([weak = weak_from_this()] {
                     // Only members are touched here, so a live object is enough and the window
                     // need not be open.
                     if (auto self = std::static_pointer_cast<UILaoFang>(weak.lock())) {
                         self->introSliding_ = false;
                         self->intro_ = {};
                     }
                 })
                 .play();
}

void UILaoFang::hideIntro() {
    engine::GameObject* w = getObj("panelIntro/nodeWindow");
    if (!w) return;
    scaleNode(false, *w, [weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->isOpen()) setShown(*self, kIntro, false);
    });
}

// Changes no data itself: hp and fame wait for the reply, which is handled only if the window is
// still open. A dead prisoner, or none, sends nothing.
void UILaoFang::onClickPunish() {
    if (beating_) return;
    const p_prisoner* p = currentPrisoner();
    if (!p || p->hp <= 0) return;
    auto* toggle = getCom<engine::Toggle>(kToggle);
    // Becomes 1 only when the toggle exists, is on and enough prisoners are held; in any other
    // case 0 is sent.
    const std::int16_t oneKey =
        toggle && toggle->isOn() && list()->prisoners.size() >= prisonData::kOneKeyFrom;
    gameTools::sendMsg(cs_Prison_Punish(2, oneKey, p->sid), [weak = weak_from_this()](const MsgData& d) {
        auto self = std::static_pointer_cast<UILaoFang>(weak.lock());
        const auto* reply = msgAs<sc_Prison_Punish>(d);
        if (self && self->isOpen() && reply) self->onPunished(*reply);
    });
}

// Plays the effect and applies the reply once it has ended. Without the effect node the reply is
// applied at once, so hp and fame still change.
void UILaoFang::onPunished(const sc_Prison_Punish& reply) {
    engine::GameObject* effect = getObj("nodePrisoner/nodeEffect");
    setShown(*this, "nodePrisoner/imgBubble", false);
    if (effect_) engine::tweens->kill(effect_, false);
    if (!effect) {
        afterEffect(reply);
        return;
    }
    // Switched off first, so that activation happens anew even when the effect is still on from
    // the last punishment.
    effect->setActive(false);
    effect->setActive(true);
    effect->setScale(engine::Vec3::zero());
    beating_ = true;  // nothing is punished or closed until the beat has ended
    // The last step captures the reply by value, because the reference passed in need not outlive
    // this call.
    effect_ = engine::tweens->sequence()
                  .scale(*effect, engine::Vec3::one(), kPunishScale, engine::Ease::InSine)
                  .target(*effect)
                  .call([weak = weak_from_this(), reply] {
                      auto self = std::static_pointer_cast<UILaoFang>(weak.lock());
                      if (self && self->isOpen()) {
                          self->effect_ = {};
                          self->afterEffect(reply);
                      }
                  })
                  .play();
}

// Writes the reply into the list before anything that reads it. The beat has to know whether
// current_ moved, and canPunish needs the new index and the new fame, so both come at the end.
void UILaoFang::afterEffect(const sc_Prison_Punish& reply) {
    audioMgr->playSound("prisonerHit");
    sc_Prison_GetList& l = *list();
    l.nowfame = reply.nowfame;
    const std::optional<std::size_t> before = current_;
    std::int64_t punished = 0;
    if (p_prisoner* p = current_ && *current_ < l.prisoners.size() ? &l.prisoners[*current_] : nullptr) {
        // Taken before current_ can move on, because the beat still shows the one who was
        // punished.
        punished = p->sid;
        p->hp = reply.nowhp;
        // When nextLivingAfter finds nobody, current_ stays on the dead prisoner, whom
        // refreshCurrent draws as an empty prison.
        if (reply.nowhp <= 0)
            if (std::optional<std::size_t> next = prisonData::nextLivingAfter(l, *current_)) current_ = next;
    }

    AwardList shown;
    for (const AwardItem& a : gameTools::analyzeAward(reply.award))
        if (a.type != EAwardType::Item) shown.push_back(a);  // the item push shows gained items
    // A reply whose awards are all items leaves nothing here, so neither the delay nor the sound
    // is started.
    if (!shown.empty()) {
        if (awards_) engine::tweens->kill(awards_, false);
        awards_ = engine::tweens->delay(kAwardDelay, [weak = weak_from_this(), shown] {
            auto self = std::static_pointer_cast<UILaoFang>(weak.lock());
            if (!self || !self->isOpen()) return;
            self->awards_ = {};
            audioMgr->playSound("get");
            uiPopupIconAward::showAsyncAwards(shown);
        });
    }
    // If the prisoner at index 2 dies and the next living one is at 3, current_ differs from
    // before and endBeat introduces the new one. If he survives, the index is unchanged and no
    // intro follows.
    startBeat(punished, current_ != before);
    gameDataManager->buildRedDot.laofang = prisonData::canPunish(l, current_, l.nowfame);
}

// Shows the punished prisoner's hit image and one random line of his, then hands over to endBeat.
// His id is passed in because current_ may already name the next prisoner. The line stays empty
// for id 0, an id without a row, or a row without dialog.
void UILaoFang::startBeat(std::int64_t punishedSid, bool moved) {
    if (beat_) engine::tweens->kill(beat_, false);
    // Set here too, because onPunished reaches this beat without setting it when there is no
    // effect node.
    beating_ = true;
    const config::Row* row = punishedSid ? prisonData::prisonerConfig(punishedSid) : nullptr;
    std::string line;
    if (row) {
        const config::NumList dialog = row->getNumList("dialog");
        if (dialog.empty()) {
            gameTools::logError("囚犯配置表id : " + std::to_string(punishedSid) + " has no dialog lines");
        } else {
            // Both ends of this distribution are included, hence size - 1. The empty list is
            // handled above, where size - 1 would wrap round to a huge number.
            const auto pick =
                std::uniform_int_distribution<std::size_t>(0, dialog.size() - 1)(gameDataManager->random);
            line = dataConfigMgr::getLanguage(dialog.intAt(pick));
        }
    }
    const std::string bsx = row ? std::string(row->getText("bsx")) : std::string();
    engine::GameObject* anchor = root();
    if (!anchor) return;
    beat_ = engine::tweens->sequence()
                .delay(kBeatStart)
                .call([weak = weak_from_this(), bsx, line] {
                    auto self = std::static_pointer_cast<UILaoFang>(weak.lock());
                    if (!self || !self->isOpen()) return;
                    // The hit image is named after the normal one plus a suffix: a bsx of abc
                    // gives abc_hit.
                    setSprite(*self, "nodePrisoner/imgBody", bsx + "_hit");
                    setShown(*self, "imgBubbleMid", true);
                    setText(*self, "imgBubbleMid/txtBubble", line);
                })
                .delay(kBeatHold)
                .call([weak = weak_from_this(), moved] {
                    auto self = std::static_pointer_cast<UILaoFang>(weak.lock());
                    if (self && self->isOpen()) self->endBeat(moved);
                })
                .target(*anchor)
                .play();
}

// Runs as the last step of the beat, so the handle is dropped first. refreshList draws whoever
// current_ names by now, which may be a different prisoner from the one just punished.
void UILaoFang::endBeat(bool moved) {
    beat_ = {};
    refreshList();  // the normal image comes back with the current prisoner's panel
    const p_prisoner* p = currentPrisoner();
    setShown(*this, "nodePrisoner/imgBubble", p && p->hp > 0);
    setShown(*this, "imgBubbleMid", false);
    if (moved) showIntro();
    // Cleared last, so punishing and closing become possible again only after the redraw.
    beating_ = false;
}

// Ignored while an effect or beat runs. The map music is restored on this path, not in onClear,
// which deals with tweens alone.
void UILaoFang::onClickClose() {
    if (beating_) return;
    uiPopupIconAward::clearCache();
    audioMgr->playMusic("map", true);
    closeSelf();
}

// Stops steps that are still waiting, such as a delayed award. The handles are reset as well, so a
// second call finds nothing to kill.
void UILaoFang::onClear() {
    for (engine::TweenHandle* h : {&effect_, &beat_, &awards_, &intro_}) {
        if (*h) engine::tweens->kill(*h, false);
        *h = {};
    }
}

}  // namespace game
