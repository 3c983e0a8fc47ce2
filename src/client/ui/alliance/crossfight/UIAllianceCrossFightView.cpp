/*
 * Draws the alliance's dispatch as one group per position and serves as the link between the hub
 * and the two windows opened from here. Data flows one way: the hub holds the reply, and reload
 * throws the old groups away and builds new ones from it. The choice and box windows receive
 * handle(), recover the line-up with fromArgs, and report a successful action to actionDone, which
 * reloads the hub before anything is redrawn. The links between the windows are weak, so each use
 * checks that the other side is still alive and open.
 */
#include "client/ui/alliance/crossfight/UIAllianceCrossFightView.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"
#include "client/framework/uiManager.h"
#include "client/gameData/alliance/allianceData.h"
#include "client/gameData/alliance/allianceFightRules.h"
#include "client/gameData/itemData.h"
#include "client/ui/alliance/crossfight/UIAllianceCrossFightPrepare.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/engine/Engine.h"

namespace game {

using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;
using menkeWidgets::setText;

GAME_REGISTER_UI(UIAllianceCrossFightView, .resName = "uiLianMengCrossFightView", .scale = "nodeWindow");

namespace {

constexpr const char* kGroups = "nodeWindow/scrollGroups/View/Content";
constexpr const char* kGroupTemplate = "nodeWindow/scrollGroups/View/Content/nodeGroup";

// The name of a retainer by its t_menke row; "" (logged) for an id without one.
std::string retainerName(std::int32_t sid) {
    if (const config::Row* row = t_menke[sid]) return lang(row->getInt("nameid"));
    gameTools::logError("t_menke has no row " + std::to_string(sid) + " for a dispatched retainer");
    return {};
}

std::string itemName(std::int32_t sid) {
    const ItemRecord* item = itemData->get(sid);
    return item ? item->name : std::string();
}

// A used box is appended to the player's name in full-width brackets. The second retainer's two
// texts are hidden rather than blanked when menkeID_extra is 0, and are switched on again when it
// is not.
void drawRow(engine::GameObject& row, const p_alliancefight_dispatch_member& m) {
    std::string name = m.name;
    if (m.usedItems > 0) name += stringFormat("（%s）", itemName(m.usedItems));
    setCellText(&row, "txtName", name);
    setCellText(&row, "txtMenke1", lang(30771, retainerName(m.menkeID)));
    setCellText(&row, "txtPower1", lang(13242, gameTools::bigNumberConvert(m.fightpower)));
    const bool extra = m.menkeID_extra > 0;
    setCellShown(&row, "txtMenke2", extra);
    setCellShown(&row, "txtPower2", extra);
    if (extra) {
        setCellText(&row, "txtMenke2", lang(30771, retainerName(m.menkeID_extra)));
        setCellText(&row, "txtPower2", lang(13242, gameTools::bigNumberConvert(m.fightpower_extra)));
    }
}

}  // namespace

std::shared_ptr<UIAllianceCrossFightView> UIAllianceCrossFightView::fromArgs(const OpenArgs& args,
                                                                             std::size_t index) {
    if (index >= args.size()) return nullptr;
    // The cast matches this exact type only, which is what handle() returns. Passing a shared_ptr
    // or a weak_ptr to the base class would give null here.
    const auto* weak = std::any_cast<std::weak_ptr<UIAllianceCrossFightView>>(&args[index]);
    auto view = weak ? weak->lock() : nullptr;
    // A window can be closed while something still holds it, so being alive is not enough.
    return view && view->isOpen() ? view : nullptr;
}

std::weak_ptr<UIAllianceCrossFightView> UIAllianceCrossFightView::handle() {
    // shared_from_this yields a pointer to the base class, hence the cast. It needs the window to
    // be owned by a shared_ptr already.
    return std::static_pointer_cast<UIAllianceCrossFightView>(shared_from_this());
}

std::shared_ptr<UIAllianceCrossFightPrepare> UIAllianceCrossFightView::hub() const {
    auto h = hub_.lock();
    return h && h->isOpen() ? h : nullptr;
}

void UIAllianceCrossFightView::start(const OpenArgs& args) {
    auto h = UIAllianceCrossFightPrepare::fromArgs(args);
    hub_ = h;
    groups_.clear();
    setText(*this, "nodeWindow/txtTitle", lang(30753));
    setText(*this, "nodeWindow/btnBox/txtName", lang(30755));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnDispatch", [this](engine::GameObject&) {
        uiMgr->openUI("UIAllianceCrossFightSelect", true, makeArgs(handle()));
    });
    addClickByPath("nodeWindow/btnBox", [this](engine::GameObject&) {
        uiMgr->openUI("UIAllianceCrossFightUseBox", true, makeArgs(handle()));
    });
    registerEvent(EventType::ClearAlliance, this, [this](const EventParams&) { closeSelf(); });
    // The error is only logged: the window stays open with its title and buttons, and reload
    // returns at once for lack of a hub.
    if (!h) gameTools::logError("the alliance war line-up was opened without its hub");
    reload();
}

void UIAllianceCrossFightView::reload() {
    auto h = hub();
    if (!h) return;
    const sc_AllianceFightEntry& d = h->data().reply;
    const p_alliancefight_dispatch& dispatch = d.dispatch;
    setText(*this, "nodeWindow/txtCount", lang(30751, dispatch.members.size()));
    setText(*this, "nodeWindow/txtPower", lang(30815, gameTools::bigNumberConvert(d.fightpower)));
    // The change caption needs a dispatched retainer and no used box. With menkeID 12 and
    // usedItems 0 the button reads text 30803; once a box is used it goes back to 30754.
    const bool change = dispatch.usedItems <= 0 && (d.menkeID > 0 || d.menkeID_extra > 0);
    setText(*this, "nodeWindow/btnDispatch/txtName", lang(change ? 30803 : 30754));

    for (engine::GameObjectRef& old : groups_)
        if (engine::GameObject* n = old.get()) {
            // Hiding comes first, so an old group is out of sight beside the new ones whatever the
            // moment at which destroy takes it away. A group that is already gone gives null and
            // is skipped.
            n->setActive(false);
            engine::destroy(*n);
        }
    groups_.clear();
    engine::GameObject* holder = getObj(kGroups);
    engine::GameObject* tmpl = getObj(kGroupTemplate);
    if (!holder || !tmpl) {
        getCom<engine::Text>(kGroupTemplate);  // logs the missing node
        return;
    }
    const std::int32_t level = allianceData->info.level;
    // The loop below draws positions 3 to 0 only. A member outside that range gets no row, yet is
    // still included in the count shown above, so it is logged.
    for (const p_alliancefight_dispatch_member& m : dispatch.members)
        if (m.position < 0 || m.position > 3)
            gameTools::logError("the war's dispatch names " + m.name + " at position " +
                                std::to_string(m.position) + ", which no group holds");
    // The index has to be signed, because the loop ends when it reaches -1. Each pass goes through
    // all members, so those of one position keep the order of the reply.
    for (std::int32_t position = 3; position >= 0; --position) {
        std::shared_ptr<engine::GameObject> group = engine::instantiate(*tmpl, holder);
        if (!group) continue;
        groups_.push_back(group->ref());
        setCellText(group.get(), "txtTitle", allianceRules::positionName(position));
        setCellText(group.get(), "txtDesc",
                    lang(30816, level, allianceFight::positionBonus(level, position)));
        engine::GameObject* rows = group->find("nodeRows");
        engine::GameObject* rowTmpl = rows ? rows->find("nodeRow") : nullptr;
        int count = 0;
        for (const p_alliancefight_dispatch_member& m : dispatch.members) {
            if (m.position != position || !rowTmpl) continue;
            std::shared_ptr<engine::GameObject> row = engine::instantiate(*rowTmpl, rows);
            if (!row) continue;
            row->setActive(true);
            drawRow(*row, m);
            ++count;
        }
        // A position nobody holds is built but stays hidden. The same happens to every group if
        // the row template is missing, since count then remains 0.
        group->setActive(count > 0);
    }
}

void UIAllianceCrossFightView::actionDone(const std::weak_ptr<UIAllianceCrossFightView>& view,
                                          const std::weak_ptr<UIBase>& actor, std::int32_t toast) {
    uiPopupWarning::show(lang(toast));
    // Copied by value because this closure also runs later, from the hub's reload callback, when
    // the caller's references may no longer exist.
    auto closeActor = [actor] {
        if (auto a = actor.lock(); a && a->isOpen()) a->closeSelf();
    };
    auto v = view.lock();
    auto h = v && v->isOpen() ? v->hub() : nullptr;
    // With no hub to reload there is no callback to wait for, so the actor has to be closed right
    // here.
    if (!h) {
        closeActor();
        return;
    }
    h->reload([view, closeActor] {
        // The line-up is checked again because it may have closed while the reload was under way.
        // The actor closes in either case, after the redraw.
        if (auto s = view.lock(); s && s->isOpen()) s->reload();
        closeActor();
    });
}

}  // namespace game
