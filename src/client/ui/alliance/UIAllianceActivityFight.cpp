/*
 * Runs the fight against one alliance boss: picking a fighter, sending the attack, animating the
 * hit and showing the outcome. data_ is the window's own copy of the boss row; attack and reset
 * replies change its hp and its list of used fighters, and chooser_ is rebuilt from it. A normal
 * attack goes from onClickAttack through playEffect to the result panel, whose closing picks the
 * next fighter; a kill ends in leave, which refreshes the alliance before closing. Server replies
 * and tween callbacks may come late, so they hold weak pointers.
 */
#include "client/ui/alliance/UIAllianceActivityFight.h"

#include "client/common/checkedMath.h"
#include "client/common/EventType.h"
#include "client/common/UiHooks.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/itemData.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/alliance/UIAllianceActivityList.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/preloadLanguageData.h"
#include "platform/engine/Tween.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceActivityFight, .resName = "uiLianMengActivityFight", .scale = "nodeWindow");
GAME_PRELOAD_TEXTS("uiLianMengActivityFight",
                   {{"nodeWindow/btnAttack/txtName", 91231},
                    {"nodeWindow/nodeEnd/btnRank/txtName", 91232},
                    {"nodeChooser/listMenke/View/Content/nodePrefab/btnChoose/txtName", 91233},
                    {"nodeChooser/listMenke/View/Content/nodePrefab/btnReset/txtName", 91234}});

namespace {

constexpr std::int32_t kResetItem = 5712;
constexpr const char* kFigure = "nodeWindow/nodeSlot/imgFigure";
// Where the figure is put back after its strike, so that it reappears in the slot for the next
// fighter.
constexpr engine::Vec3 kFigureRest{0.0f, -316.2f, 0.0f};
// Start of the damage text; playEffect lets it drift 50 up from here, from y 301 to 351.
constexpr engine::Vec3 kDamageAt{0.0f, 301.0f, 0.0f};

void setSprite(engine::GameObject& cell, std::string_view path, const std::string& sprite) {
    if (engine::GameObject* n = cell.find(path))
        if (auto* i = n->getComponent<engine::Image>()) i->sprite = sprite;
}
// Drops the fraction towards zero, so 1234.9 is shown as 1234.
std::int64_t whole(double v) {
    return static_cast<std::int64_t>(v);
}

}  // namespace

void UIAllianceActivityFight::start(const OpenArgs& args) {
    // The arguments are read by position and exact type: first a weak pointer to the parent
    // window, then the boss row. Without a row the window logs it and goes on with a default one.
    const auto* parent = args.size() > 0 ? std::any_cast<std::weak_ptr<UIBase>>(&args[0]) : nullptr;
    const auto* row = args.size() > 1 ? std::any_cast<allianceBoss::BossRow>(&args[1]) : nullptr;
    if (!row) gameTools::logError("UIAllianceActivityFight: opened without a boss row");
    // Held weakly, so this window does not keep its parent alive; leave checks that it still
    // exists.
    parent_ = parent ? *parent : std::weak_ptr<UIBase>();
    data_ = row ? *row : allianceBoss::BossRow{};
    strongestFirst_ = true;
    chosen_.reset();
    chooser_.clear();

    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { leave(); });
    addClickByPath("nodeWindow/btnAttack", [this](engine::GameObject&) { onClickAttack(); });
    addClickByPath("nodeWindow/nodeLog/btnLog", [this](engine::GameObject&) {
        auto weak = std::weak_ptr<UIBase>(weak_from_this());
        // The list is shown from the completion callback, after the full log has been filled in.
        // Until the reply comes, the open button stays as it is.
        reloadLog(-1, [weak] {
            auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
            if (!self || !self->isOpen()) return;
            setShown(*self, "nodeWindow/nodeLog/listLog", true);
            setShown(*self, "nodeWindow/nodeLog/btnLog", false);
            setShown(*self, "nodeWindow/nodeLog/btnLogClose", true);
        });
    });
    addClickByPath("nodeWindow/nodeLog/btnLogClose", [this](engine::GameObject&) {
        setShown(*this, "nodeWindow/nodeLog/listLog", false);
        setShown(*this, "nodeWindow/nodeLog/btnLogClose", false);
        setShown(*this, "nodeWindow/nodeLog/btnLog", true);
    });
    for (const char* slot : {"nodeWindow/nodeSlot/btnEmpty", kFigure, "nodeWindow/nodeSlot/imgPower"})
        addClickByPath(slot, [this](engine::GameObject&) { openChooser(true); });
    addClickByPath("nodeChooser/btnClose", [this](engine::GameObject&) {
        // The panel is hidden only once the shrink has ended; hiding it at once would cut the
        // animation off.
        if (engine::GameObject* c = getObj("nodeChooser"))
            scaleNode(false, *c, [weak = weak_from_this()] {
                if (auto s = weak.lock(); s && s->isOpen()) setShown(*s, "nodeChooser", false);
            });
    });
    addClickByPath("nodeChooser/btnSort", [this](engine::GameObject&) { onClickSort(); });
    addClickByPath("nodeResult/btnMask", [this](engine::GameObject&) { closeResult(); });
    addClickByPath("nodeKill/btnMask", [this](engine::GameObject&) { closeKill(); });
    addClickByPath("nodeWindow/nodeEnd/btnRank", [this](engine::GameObject&) { onClickRank(); });

    showBoss();
    const int status = data_.status;
    // Status 1 shows the attack button, the hp and the empty slot. Status 2 shows the end node
    // with text 14740 and hides the boss; status 3 shows it with text 14741 and keeps the boss
    // visible.
    setShown(*this, "nodeWindow/nodeEnd", status == 2 || status == 3);
    setText(*this, "nodeWindow/nodeEnd/txtEnd", status == 2 ? lang(14740) : status == 3 ? lang(14741) : "");
    setShown(*this, "nodeWindow/imgBoss", status != 2);
    for (const char* path :
         {"nodeWindow/btnAttack", "nodeWindow/sliderHp", "nodeWindow/txtHp", "nodeWindow/nodeSlot/btnEmpty"})
        setShown(*this, path, status == 1);
    setShown(*this, kFigure, false);
    setShown(*this, "nodeWindow/nodeSlot/imgPower", false);
    setShown(*this, "nodeWindow/nodeLog/listLog", false);
    setShown(*this, "nodeWindow/nodeLog/btnLog", true);
    setShown(*this, "nodeWindow/nodeLog/btnLogClose", false);
    setShown(*this, "nodeWindow/txtDamage", false);
    for (const char* panel : {"nodeChooser", "nodeResult", "nodeKill"}) setShown(*this, panel, false);

    // Closes directly instead of through leave, which would first ask the server for the alliance
    // again.
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // A count of 1 refreshes just the head line of the log; the full list waits for its button.
    reloadLog(1);
    // In the other states no fighter is offered, so chooser_ and chosen_ keep the empty values set
    // above.
    if (status == 1) {
        buildChooser();
        chooseFirstAvailable();
    }
}

void UIAllianceActivityFight::onClear() {
    killBox_.reset();
}

// Draws the boss from data_.info, both on opening and after each hit, so the new hp must be stored
// there before the call.
void UIAllianceActivityFight::showBoss() {
    const config::Row* row = t_AllianceActivity[data_.info.id];
    if (!row) {
        gameTools::logError("UIAllianceActivityFight: no boss " + std::to_string(data_.info.id));
        return;
    }
    const std::string image(row->getText("image"));
    // The sprite changes only if the large image could be loaded; otherwise the former one stays.
    if (auto* img = getCom<engine::Image>("nodeWindow/imgBoss"); img && loadLargeImg(image))
        img->sprite = image;
    setText(*this, "nodeWindow/txtName", lang(row->getInt("nameid")));
    const std::int64_t full = row->getInt("hp");
    setText(*this, "nodeWindow/txtHp", allianceBoss::hpPercent(data_.info.hp, full) + "%");
    if (auto* bar = getCom<engine::Slider>("nodeWindow/sliderHp")) {
        bar->interactable = false;
        // The division is done in double, since dividing the integers would give 0 for every
        // wounded boss: 250 of 1000 hp sets the bar to 0.25. A full hp of 0 gives an empty bar and
        // no division.
        bar->setValue(full > 0 ? static_cast<float>(static_cast<double>(data_.info.hp) / full) : 0.0f);
    }
}

// data_.menkes holds the sids that have already fought. Call this after each change to that list
// or to the sort direction, because the chooser works from the stored result.
void UIAllianceActivityFight::buildChooser() {
    chooser_ = allianceBoss::chooserList(data_.menkes, strongestFirst_);
}

// Takes the first unused entry in the present sort order: if the first has fought and the second
// has not, the second is chosen. When all are used, chosen_ stays empty and the slot shows its
// empty button.
void UIAllianceActivityFight::chooseFirstAvailable() {
    chosen_.reset();
    for (const allianceBoss::ChooserEntry& e : chooser_)
        if (!e.used) {
            chosen_ = e.sid;
            break;
        }
    showChosen();
}

void UIAllianceActivityFight::showChosen() {
    // No choice, a sid that menkeData lacks and a null entry all end as a null pointer here, and
    // the slot then looks empty.
    const auto it = chosen_ ? menkeData->menkes.find(*chosen_) : menkeData->menkes.end();
    const Menke* m = it != menkeData->menkes.end() ? it->second.get() : nullptr;
    setShown(*this, "nodeWindow/nodeSlot/btnEmpty", !m);
    setShown(*this, kFigure, m != nullptr);
    setShown(*this, "nodeWindow/nodeSlot/imgPower", m != nullptr);
    setText(*this, "nodeWindow/nodeSlot/imgPower/txtPower", m ? lang(13242, whole(m->getFightPower())) : "");
    if (m)
        if (auto* img = getCom<engine::Image>(kFigure); img && !m->bsxImg.empty() && loadLargeImg(m->bsxImg))
            img->sprite = m->bsxImg;
}

// Rebuilds the entries each time, so the panel reflects the latest used list. popIn is false when
// the panel is already on screen, as after a reset, and the growing animation would be out of
// place.
void UIAllianceActivityFight::openChooser(bool popIn) {
    setShown(*this, "nodeChooser/btnSort/imgStrong", strongestFirst_);
    setShown(*this, "nodeChooser/btnSort/imgWeak", !strongestFirst_);
    buildChooser();
    fillChooser();
    setShown(*this, "nodeChooser", true);
    if (engine::GameObject* c = getObj("nodeChooser"); c && popIn) scaleNode(true, *c);
}

void UIAllianceActivityFight::fillChooser() {
    auto* list = getCom<host::UIList>("nodeChooser/listMenke");
    if (!list) return;
    list->clear();
    for (const allianceBoss::ChooserEntry& e : chooser_) {
        auto it = menkeData->menkes.find(e.sid);
        // Entries whose fighter is no longer in menkeData get no row.
        if (it == menkeData->menkes.end() || !it->second) continue;
        const Menke& m = *it->second;
        host::UIListItem* item = list->addItem(e.sid);
        engine::GameObject* cell = item ? item->go.get() : nullptr;
        if (!cell) continue;
        double books = 0;
        // Summed in double and cut to a whole number only for display: two books of 1.5 give 3,
        // where cutting each one first would give 2.
        for (const Book& b : m.books) books += b.value;
        setCellText(cell, "txtName", m.name);
        setCellText(cell, "txtLevel", lang(14599, m.level));
        setCellText(cell, "txtBooks", lang(14600, whole(books)));
        setCellText(cell, "txtPower", lang(13242, whole(e.power)));
        setSprite(*cell, "imgHeadBg", m.headBg);
        setSprite(*cell, "imgHead", m.icon);
        setSprite(*cell, "imgBorder", m.headBorder);
        // Exactly one of the two buttons shows: an unused fighter can be chosen, a used one can
        // only be reset.
        setCellShown(cell, "btnChoose", !e.used);
        setCellShown(cell, "btnReset", e.used);
        addClick(cell->find("btnChoose"), [this, sid = e.sid](engine::GameObject&) { choose(sid); });
        addClick(cell->find("btnReset"), [this, sid = e.sid](engine::GameObject&) { onClickReset(sid); });
    }
}

void UIAllianceActivityFight::onClickSort() {
    strongestFirst_ = !strongestFirst_;
    setShown(*this, "nodeChooser/btnSort/imgStrong", strongestFirst_);
    setShown(*this, "nodeChooser/btnSort/imgWeak", !strongestFirst_);
    // Only the order of the rows changes; the fighter already in the slot stays chosen.
    buildChooser();
    fillChooser();
}

void UIAllianceActivityFight::choose(std::int32_t sid) {
    // The slot is updated at once, behind the panel that is still shrinking.
    chosen_ = sid;
    showChosen();
    if (engine::GameObject* c = getObj("nodeChooser"))
        scaleNode(false, *c, [weak = weak_from_this()] {
            if (auto s = weak.lock(); s && s->isOpen()) setShown(*s, "nodeChooser", false);
        });
}

void UIAllianceActivityFight::onClickReset(std::int32_t sid) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Nothing is sent until the popup calls back; it is given the reset item and the number the
    // player holds.
    uiPopupUse::show(kResetItem, itemData->getCount(kResetItem), lang(14601), [weak, sid] {
        gameTools::sendMsg(cs_AllianceActivityResetMenke(16, sid), [weak, sid](const MsgData&) {
            auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
            if (!self || !self->isOpen()) return;
            // Removes the sid from the local used list first, because openChooser builds its rows
            // from that list and would otherwise show the fighter as used again.
            std::erase(self->data_.menkes, sid);
            alert(lang(14602));
            self->openChooser(false);
        });
    });
}

void UIAllianceActivityFight::onClickAttack() {
    if (!chosen_) {
        alert(lang(14603));
        return;
    }
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // Kept apart from chosen_, which may change before the reply; the fighter marked as used must
    // be the one that was sent.
    const std::int32_t sid = *chosen_;
    gameTools::sendMsg(cs_AllianceActivityFight(15, data_.info.id, sid), [weak, sid](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        const auto* reply = msgAs<sc_AllianceActivityFight>(data);
        if (!self || !self->isOpen() || !reply) return;
        // A closed fight has no hit to play: after the confirmation the window leaves, and neither
        // the used list nor the hp is touched.
        if (reply->closed) {
            gameTools::showSingleConfirm(lang(30129), [weak] {
                if (auto s = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock()); s && s->isOpen())
                    s->leave();
            });
            return;
        }
        // Keeps each sid once in the used list, even if it is already there.
        if (std::find(self->data_.menkes.begin(), self->data_.menkes.end(), sid) == self->data_.menkes.end())
            self->data_.menkes.push_back(sid);
        // Needed before the result panel closes, since chooseFirstAvailable then searches chooser_
        // for the next fighter.
        self->buildChooser();
        self->reloadLog(1);
        self->playEffect(*reply);
    });
}

void UIAllianceActivityFight::playEffect(const sc_AllianceActivityFight& reply) {
    if (p_alliance_member* me = allianceData->player()) {
        // The gain is added to the local member record and broadcast before the animation starts,
        // so other listeners need not wait for it.
        me->score = saturatingAdd(me->score, reply.score);
        me->scoreMax = saturatingAdd(me->scoreMax, reply.score);
    }
    eventMgr->broadcastEvent(EventType::RefreshAlliance);
    // Hidden for the length of the animation, so that a second attack cannot start over it; finish
    // shows it again.
    setShown(*this, "nodeWindow/btnAttack", false);
    engine::GameObject* figure = getObj(kFigure);
    engine::GameObject* boss = getObj("nodeWindow/imgBoss");
    engine::GameObject* damage = getObj("nodeWindow/txtDamage");
    if (!figure || !boss || !damage || !root()) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // A copy for the two callbacks, which run after the message holding the reply may be gone.
    const sc_AllianceActivityFight r = reply;
    auto arrive = [weak, r] {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        if (!self || !self->isOpen()) return;
        audioMgr->playSound("fight_effect04");
        if (engine::GameObject* f = self->getObj(kFigure)) {
            // Undoes the movement and the 1.2 scale, then hides the figure; showChosen makes it
            // visible again for the next fighter.
            f->setPosition(kFigureRest);
            f->setScale(engine::Vec3::one());
            f->setActive(false);
        }
        engine::GameObject* b = self->getObj("nodeWindow/imgBoss");
        if (b) self->loadEffect(b, "zhandou_shouji_fx", 0.7);
        // The hp is taken over at the moment of impact and not when the reply arrives, so the bar
        // drops together with the hit.
        self->data_.info.hp = r.currentHP;
        self->showBoss();
        if (engine::GameObject* d = self->getObj("nodeWindow/txtDamage")) {
            if (auto* t = d->getComponent<engine::Text>()) t->text = lang(14604, r.hp);
            // Has to happen before the sequence moves on to the text, whose upward drift starts
            // from this position.
            d->setPosition(kDamageAt);
            d->setActive(true);
        }
        if (b) {
            // The shake ends where it began: from y 100 it goes to 130, then 70, then back to 100,
            // in 0.3 seconds. It is a sequence of its own, so it plays while the damage text
            // rises.
            const engine::Vec3 at = b->position();
            engine::tweens->sequence()
                .move(*b, {at.x, at.y + 30, at.z}, 0.075)
                .move(*b, {at.x, at.y - 30, at.z}, 0.15)
                .move(*b, at, 0.075)
                .target(*self->root())
                .play();
        }
    };
    auto finish = [weak, r] {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeWindow/txtDamage", false);
        setShown(*self, "nodeWindow/btnAttack", true);
        // The row gives only the boss name for the result text; without it the name is empty and
        // the panel still opens.
        const config::Row* row = t_AllianceActivity[self->data_.info.id];
        const std::string name = row ? lang(row->getInt("nameid")) : std::string();
        const char* panel = r.finished ? "nodeKill" : "nodeResult";
        // A killing blow shows the item box, experience and score; any other hit shows the damage
        // and score. The two panels also close differently: the result returns to the fight, the
        // kill leaves it.
        if (r.finished) {
            self->killBox_ = self->loadItemBox(self->getObj("nodeKill/nodeBox"), r.itemid, r.itemcount);
            setText(*self, "nodeKill/txtExp", lang(14607, r.exp));
            setText(*self, "nodeKill/txtScore", lang(14608, r.score));
        } else {
            setText(*self, "nodeResult/txtDamage", lang(14605, name, r.hp));
            setText(*self, "nodeResult/txtScore", lang(14606, r.score));
        }
        setShown(*self, panel, true);
        if (engine::GameObject* p = self->getObj(panel)) scaleNode(true, *p);
    };
    const engine::Vec3 rest = figure->position();
    // The figure grows for 0.5 seconds, dips 40 for 0.25 and flies to the boss in 0.2, so arrive
    // runs after about 0.95. The damage text then rises for 1 second, and finish runs at about
    // 1.95.
    engine::tweens->sequence()
        .scale(*figure, engine::Vec3::uniform(1.2f), 0.5, engine::Ease::OutSine)
        .move(*figure, {rest.x, rest.y - 40, rest.z}, 0.25)
        .move(*figure, boss->position(), 0.2, engine::Ease::Linear)
        .call(arrive)
        .move(*damage, {kDamageAt.x, kDamageAt.y + 50, kDamageAt.z}, 1.0, engine::Ease::Linear)
        .call(finish)
        .target(*root())
        .play();
}

void UIAllianceActivityFight::closeResult() {
    engine::GameObject* panel = getObj("nodeResult");
    if (!panel) return;
    scaleNode(false, *panel, [weak = weak_from_this()] {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeResult", false);
        // The fighter just used is marked by now, so the slot moves on to the next free one or
        // becomes empty.
        self->chooseFirstAvailable();
    });
}

void UIAllianceActivityFight::closeKill() {
    engine::GameObject* panel = getObj("nodeKill");
    if (!panel) return;
    scaleNode(false, *panel, [weak = weak_from_this()] {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        if (!self || !self->isOpen()) return;
        setShown(*self, "nodeKill", false);
        // The boss is dead, so closing this panel also ends the window.
        self->leave();
    });
}

void UIAllianceActivityFight::leave() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The window closes inside the reply, not on the click, so the alliance data is fresh before
    // the parent list and the RefreshAlliance listeners use it.
    allianceData->reload([weak](const sc_AllianceInfo&) {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        if (!self || !self->isOpen()) return;
        // Fetched before closeSelf, while this window's state is surely intact. The cast relies on
        // the opener having passed a UIAllianceActivityList.
        auto parent = std::static_pointer_cast<UIAllianceActivityList>(self->parent_.lock());
        self->closeSelf();
        if (parent && parent->isOpen()) parent->reload();
        eventMgr->broadcastEvent(EventType::RefreshAlliance);
    });
}

// The count goes to the server: 1 is used for the head line, -1 for the whole log. Only -1 refills
// the visible list, so a refresh after an attack leaves the rows as they were.
void UIAllianceActivityFight::reloadLog(std::int32_t count, std::function<void()> then) {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(
        cs_AllianceActivityLog(17, data_.info.id, count),
        [weak, count, then = std::move(then)](const MsgData& data) {
            auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
            const auto* reply = msgAs<sc_AllianceActivityLog>(data);
            if (!self || !self->isOpen() || !reply) return;
            const auto lines = allianceBoss::logLines(reply->logs);
            // The first line serves as the head in both cases; an empty log blanks it.
            setText(*self, "nodeWindow/nodeLog/txtHeadName", lines.empty() ? "" : lines[0].name);
            setText(*self, "nodeWindow/nodeLog/txtHeadText", lines.empty() ? "" : lines[0].text);
            if (count == -1)
                if (auto* list = self->getCom<host::UIList>("nodeWindow/nodeLog/listLog")) {
                    list->clear();
                    for (std::size_t i = 0; i < lines.size(); ++i) {
                        host::UIListItem* item = list->addItem(i);
                        if (!item || !item->go) continue;
                        // Rows are numbered from 1, so index 0 shows "1".
                        setCellText(item->go.get(), "txtIndex", std::to_string(i + 1));
                        setCellText(item->go.get(), "txtName", lines[i].name);
                        setCellText(item->go.get(), "txtText", lines[i].text);
                        setCellText(item->go.get(), "txtTime", lines[i].timeText);
                    }
                }
            // Runs last, when the rows are in place, and not at all if the window has closed or
            // the reply has another type.
            if (then) then();
        });
}

void UIAllianceActivityFight::onClickRank() {
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    gameTools::sendMsg(cs_AllianceActivityRank(26, data_.info.id), [weak](const MsgData& data) {
        auto self = std::static_pointer_cast<UIAllianceActivityFight>(weak.lock());
        const auto* reply = msgAs<sc_AllianceActivityRank>(data);
        // The rank window opens only once the ranks have arrived, and receives the boss row first
        // and the ranks second.
        if (self && reply) uiMgr->openUI("UIAllianceActivityRank", true, makeArgs(self->data_, reply->ranks));
    });
}

}  // namespace game
