// The exchange of children between in-laws: the study panel sends a young child on a tour to the
// selected in-law, the care requests panel answers the in-laws' visiting children, and the care
// panel picks the confidante who cares for one.

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/itemData.h"
#include "client/ui/banquet/banquetWidgets.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/popup/uiPopupUse.h"
#include "client/ui/qingjia/UIQingjia.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

using banquetWidgets::put;
using banquetWidgets::replyTo;
using banquetWidgets::show;

namespace {

constexpr std::int32_t kStudyItem = 5726;

UIQingjia& owner(UIBanquetWindow& p) {
    return static_cast<UIQingjia&>(p.parent);
}

// Returns an owning pointer, so the panel cannot be destroyed while the caller works with it, or
// null when the panel is gone or its parent window is closed. It tests the parent and not the
// panel's own open flag. The cast is unchecked, so P must be the panel's real type.
template <class P>
std::shared_ptr<P> live(const std::weak_ptr<UIBanquetWindow>& weak) {
    auto self = std::static_pointer_cast<P>(weak.lock());
    return self && self->parent.isOpen() ? self : nullptr;
}

}  // namespace

// ---- study panel -------------------------------------------------------------------------------

void UIQingjiaStudy::onCreate(UIBase&, UIBanquetWindow&) {
    put(*this, "nodeWindow/txtTitle", lang(15048));
    put(*this, "nodeWindow/txtTips", lang(15049));
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    bindCells<Entry>(*this, "nodeWindow/listChild",
                     [this](engine::GameObject& cell, const Entry& e) { showEntry(&cell, e); });
    // Only an open panel rebuilds here; a closed one is filled again through onOpen.
    registerEvent(EventType::Qingjia_Refresh, [](UIBanquetWindow& p, const EventParams&) {
        if (p.isOpen) static_cast<UIQingjiaStudy&>(p).rebuild();
    });
}

// Empties the list first and fills it only when the reply arrives, so the children drawn for the
// in-law shown before are not on screen in the meantime.
void UIQingjiaStudy::onOpen(const OpenArgs& args) {
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    qingjiaID = id ? *id : 0;
    if (host::UIList* list = getList("nodeWindow/listChild")) list->clear();
    // The care requests' reply is only the cue to build; the model's list stays as it was.
    gameTools::sendMsg(cs_QingjiaAccess(12), replyTo<UIQingjiaStudy, sc_QingjiaAccess>(
                                                 *this, [](UIQingjiaStudy& s, const sc_QingjiaAccess&) {
                                                     // The player may have closed the panel before the
                                                     // reply came, in which case there is nothing to
                                                     // draw.
                                                     if (s.isOpen) s.rebuild();
                                                 }));
}

// Sorts the children into three groups and joins them: 0 for those in neither set, 1 for studying,
// 2 for studied. Within a group the children keep the order of the source list. With A studying, B
// in neither set, C studied and D in neither set, the result is B, D, A, C.
std::vector<UIQingjiaStudy::Entry> UIQingjiaStudy::entries() {
    std::vector<Entry> groups[3];
    const QingjiaData& m = qingjiaData.get();
    for (const p_children* c : childrenData->getChildrenListData()) {
        // Studying is tested first, so a child found in both sets counts as kind 1.
        const int kind = m.childrenID_studying.count(c->id) ? 1 : m.childrenID_studied.count(c->id) ? 2 : 0;
        groups[kind].push_back({c->id, kind});
    }
    std::vector<Entry> out;
    for (auto& g : groups) out.insert(out.end(), g.begin(), g.end());
    return out;
}

// Caption and list both depend on the in-law still being found. When it is not, the caption
// becomes blank and the list is left empty, so no child can be picked for a tour.
void UIQingjiaStudy::rebuild() {
    const p_qingjia* q = qingjiaData->find(qingjiaID);
    // The in-law relation ended while the panel was open: no tour can go there.
    put(*this, "nodeWindow/txtCaption", q ? lang(15050, q->playerName) : std::string());
    host::UIList* list = getList("nodeWindow/listChild");
    if (!list) return;
    list->clear();
    if (!q) return;
    for (const Entry& e : entries()) list->addItem(e);
}

// The entry holds only the child's id and group, and everything else is read from the children
// data at draw time. A child no longer found there leaves the cell as it was.
void UIQingjiaStudy::showEntry(engine::GameObject* go, const Entry& e) {
    const p_children* c = childrenData->getChildDataFromAllChildren(e.childId);
    if (!c) return;
    const auto it = qingjiaData->childrenID_count.find(c->id);
    // A child the status reply gives no count for has no tour to spend.
    const int count = it == qingjiaData->childrenID_count.end() ? 0 : it->second;
    put(*this, "txtName", c->name.empty() ? lang(15073) : c->name, go);
    put(*this, "txtLevel", lang(15003, c->level, ChildrenData::maxLevelOf(*c)), go);
    put(*this, "txtAttr", lang(15004, c->intelligence + c->politics + c->charm + c->fight), go);
    confidanteView::setLargeImage(parent, "imgHead", c->bsx, go);
    show(*this, "txtCount", count > 0, go);
    show(*this, "txtNoCount", count <= 0, go);
    if (count > 0) put(*this, "txtCount", lang(30847, count), go);
    put(*this, "txtNoCount", lang(30848), go);
    // The tag needs a tour left as well as a group. A studied child with count 0 therefore shows
    // the no-count text and no tag.
    show(*this, "imgTag", count > 0 && e.kind != 0, go);
    if (e.kind != 0) put(*this, "imgTag/txt", lang(e.kind == 1 ? 15039 : 15075), go);
    put(*this, "btnGo/txt", lang(15074), go);
    // All three conditions must hold. A named child of kind 0 with count 2 gets the button; the
    // same child with count 0, with kind 1, or still without a name does not.
    const bool canGo = count > 0 && e.kind == 0 && !c->name.empty();
    show(*this, "btnGo", canGo, go);
    if (engine::GameObject* btn = getObj("btnGo", go)) {
        // Removed even when no new handler follows, so a cell that once showed a child able to go
        // does not keep that child's click.
        removeClick(btn);
        if (canGo)
            addClick(btn,
                     [id = c->id](UIBanquetWindow& p) { static_cast<UIQingjiaStudy&>(p).startTour(id); });
    }
}

// Runs in steps: the item popup, then the request, then the animation panel, which receives a
// callback that closes this panel and reloads the data. Each step holds the panel weakly, since it
// can disappear between any two of them.
void UIQingjiaStudy::startTour(std::int64_t childId) {
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    // Copied now because qingjiaID changes when the panel is opened for another in-law. The popup
    // and the reply must keep to the one chosen here.
    const std::int64_t inLaw = qingjiaID;
    uiPopupUse::show(kStudyItem, itemData->getCount(kStudyItem), lang(15068), [weak, inLaw, childId] {
        gameTools::sendMsg(cs_QingjiaStudy(4, inLaw, childId), [weak, inLaw](const MsgData& d) {
            if (!msgAs<sc_QingjiaBare>(d)) return;
            auto self = live<UIQingjiaStudy>(weak);
            if (!self) return;
            // Looked up again after the reply, because the relation may have ended meanwhile. The
            // animation text then gets an empty name.
            const p_qingjia* q = qingjiaData->find(inLaw);
            // Declared as std::function so that the argument has that exact type; a bare lambda
            // would be passed on under its own closure type. The two reloads run even if the panel
            // is no longer live by then.
            std::function<void()> onShow = [weak] {
                if (auto s = live<UIQingjiaStudy>(weak)) s->close();
                qingjiaData->reloadUsedChildren();
                qingjiaData->reloadQingjias();
            };
            owner(*self).openPanel("AnimationStudy", makeArgs(lang(15052, q ? q->playerName : std::string()),
                                                              onShow, std::function<void()>{}));
        });
    });
}

// ---- care requests panel -----------------------------------------------------------------------

void UIQingjiaAccess::onCreate(UIBase&, UIBanquetWindow&) {
    put(*this, "nodeWindow/txtTitle", lang(15000));
    put(*this, "nodeWindow/btnRefuseAll/txt", lang(15001));
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    addClickByPath("nodeWindow/btnRefuseAll",
                   [](UIBanquetWindow& p) { static_cast<UIQingjiaAccess&>(p).refuseAll(); });
    // Each cell is bound to a whole request, not to an id, so drawing needs no lookup in the
    // model.
    bindCells<p_qingjia_access>(
        *this, "nodeWindow/listRequest",
        [this](engine::GameObject& cell, const p_qingjia_access& e) { showEntry(&cell, e); });
    // Also while closed, so the list is current when it opens again.
    registerEvent(EventType::Qingjia_Refresh,
                  [](UIBanquetWindow& p, const EventParams&) { static_cast<UIQingjiaAccess&>(p).rebuild(); });
}

void UIQingjiaAccess::onOpen(const OpenArgs&) {
    rebuild();
}

// Count and list come from the same vector in one pass, so they agree. With no requests the count
// reads 0 and the list is empty.
void UIQingjiaAccess::rebuild() {
    const std::vector<p_qingjia_access>& applies = qingjiaData->applies;
    put(*this, "nodeWindow/txtCount", lang(15002, static_cast<std::int64_t>(applies.size())));
    host::UIList* list = getList("nodeWindow/listRequest");
    if (!list) return;
    list->clear();
    for (const p_qingjia_access& a : applies) list->addItem(a);
}

void UIQingjiaAccess::showEntry(engine::GameObject* go, const p_qingjia_access& a) {
    confidanteView::setLargeImage(parent, "imgHead", a.childHead, go);
    put(*this, "txtName", a.childName, go);
    put(*this, "txtFather", lang(15076, a.fatherName), go);
    put(*this, "txtAttr", lang(15004, a.childAttribute), go);
    put(*this, "btnAccept/txt", lang(15005), go);
    put(*this, "btnRefuse/txt", lang(15006), go);
    if (engine::GameObject* accept = getObj("btnAccept", go)) {
        removeClick(accept);
        // The request is captured by value, because the list entry it came from can be replaced by
        // a rebuild before the player clicks.
        addClick(accept, [a](UIBanquetWindow& p) {
            std::weak_ptr<UIBanquetWindow> weak = p.weak_from_this();
            // The care panel opens only once this reload has finished, since it splits the
            // confidantes into free and taken from usedWives as it opens. Opened earlier, it could
            // offer one who is already taken.
            qingjiaData->reloadUsedWife([weak, a] {
                if (auto self = live<UIQingjiaAccess>(weak)) owner(*self).openPanel("Carefor", makeArgs(a));
            });
        });
    }
    if (engine::GameObject* refuse = getObj("btnRefuse", go)) {
        removeClick(refuse);
        addClick(refuse, [a](UIBanquetWindow& p) { static_cast<UIQingjiaAccess&>(p).refuse(a); });
    }
}

// Only the two ids go into the popup's callback. It needs nothing from the panel, so the refusal
// goes through even if the panel is closed or its list rebuilt before the player confirms.
void UIQingjiaAccess::refuse(const p_qingjia_access& a) {
    const std::int64_t father = a.fatherID, child = a.childID;
    uiPopupTwoButtons::show(lang(15009, a.childName), [father, child](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_QingjiaCareforReject(7, father, child), [](const MsgData& d) {
            if (!msgAs<sc_QingjiaBare>(d)) return;
            // The reload's Qingjia_Refresh rebuilds the list.
            qingjiaData->reloadApplies();
        });
    });
}

void UIQingjiaAccess::refuseAll() {
    // With nothing to refuse, the player gets a message and neither the question nor the request
    // follows.
    if (qingjiaData->applies.empty()) {
        alert(lang(15072));
        return;
    }
    // The panel is needed only for the redraw. The request, the clearing of the model and the
    // reload go on without it.
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    uiPopupTwoButtons::show(lang(15007), [weak](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_QingjiaCareforRejectAll(8), [weak](const MsgData& d) {
            if (!msgAs<sc_QingjiaBare>(d)) return;
            // What the server refused is gone at once; a request that arrived meanwhile comes with
            // the reload and stays.
            qingjiaData->applies.clear();
            alert(lang(15008));
            if (auto self = live<UIQingjiaAccess>(weak)) self->rebuild();
            qingjiaData->reloadApplies();
        });
    });
}

// ---- care panel --------------------------------------------------------------------------------

void UIQingjiaCarefor::onCreate(UIBase&, UIBanquetWindow&) {
    put(*this, "nodeWindow/txtTitle", lang(15010));
    put(*this, "nodeWindow/txtTips", lang(15011));
    addClickByPath("nodeWindow/btnClose", [](UIBanquetWindow& p) { p.close(); });
    bindCells<Entry>(*this, "nodeWindow/listWife",
                     [this](engine::GameObject& cell, const Entry& e) { showEntry(&cell, e); });
}

// Free confidantes come first and taken ones after, each group by falling intimacy. Free ones at
// 30 and 80 and a taken one at 95 give 80, 30, 95. Ties keep the source order because the sort is
// stable.
std::vector<UIQingjiaCarefor::Entry> UIQingjiaCarefor::entries() {
    // The pointers serve only for sorting within this call. The result carries just the sid and
    // the taken flag, so no pointer into the confidante data leaves the method.
    std::vector<const p_wife*> free, used;
    for (const p_wife& w : confidanteData->getWifeInfo())
        (qingjiaData->usedWives.count(w.sid) ? used : free).push_back(&w);
    auto byIntimacy = [](const p_wife* a, const p_wife* b) { return a->intimacy > b->intimacy; };
    std::stable_sort(free.begin(), free.end(), byIntimacy);
    std::stable_sort(used.begin(), used.end(), byIntimacy);
    std::vector<Entry> out;
    for (const p_wife* w : free) out.push_back({w->sid, false});
    for (const p_wife* w : used) out.push_back({w->sid, true});
    return out;
}

// The list is built only here, as this panel registers no refresh event. The split into free and
// taken is therefore the one that held on opening.
void UIQingjiaCarefor::onOpen(const OpenArgs& args) {
    const auto* a = args.empty() ? nullptr : std::any_cast<p_qingjia_access>(&args[0]);
    // A missing or differently typed argument resets the request to a default one, so the request
    // from an earlier opening cannot linger.
    child = a ? *a : p_qingjia_access{};
    host::UIList* list = getList("nodeWindow/listWife");
    if (!list) return;
    list->clear();
    for (const Entry& e : entries()) list->addItem(e);
}

// The name and picture are looked up by sid alone; only the intimacy needs the record, and it
// shows 0 when there is none.
void UIQingjiaCarefor::showEntry(engine::GameObject* go, const Entry& e) {
    const p_wife* w = confidanteData->getWifeDataById(e.sid);
    confidanteView::setLargeImage(parent, "imgHead", confidanteView::lookOf(e.sid).bsxImg, go);
    put(*this, "txtName", confidanteView::nameOf(e.sid), go);
    put(*this, "txtIntimacy", lang(15012, w ? w->intimacy : 0), go);
    show(*this, "imgTaken", e.used, go);
    if (engine::GameObject* bg = getObj("btnBg", go)) {
        removeClick(bg);
        // A taken confidante stays visible with her mark but gets no click, so choose is reached
        // only for free ones.
        if (!e.used)
            addClick(bg,
                     [sid = e.sid](UIBanquetWindow& p) { static_cast<UIQingjiaCarefor&>(p).choose(sid); });
    }
}

void UIQingjiaCarefor::choose(std::int32_t sid) {
    const std::string name = confidanteView::nameOf(sid);
    // A copy, because child is overwritten when the panel opens for another request while the
    // question or the reply is still pending.
    const p_qingjia_access request = child;
    std::weak_ptr<UIBanquetWindow> weak = weak_from_this();
    uiPopupTwoButtons::show(lang(15013, name), [weak, request, sid, name](const std::any&, const std::any&) {
        gameTools::sendMsg(cs_QingjiaCarefor(6, request.fatherID, request.childID, sid),
                           [weak, request, sid, name](const MsgData& d) {
                               const auto* reply = msgAs<sc_QingjiaCarefor>(d);
                               if (!reply) return;
                               // Done before the panel is checked, so the confidante counts as
                               // taken at once, even if the panel is gone and before any reload
                               // has answered.
                               qingjiaData->usedWives.insert(sid);
                               auto self = live<UIQingjiaCarefor>(weak);
                               if (!self) return;
                               // Closes the panel first, then reloads the three things this choice
                               // touches: the taken confidantes, the in-laws and the open
                               // requests.
                               std::function<void()> onShow = [weak] {
                                   if (auto s = live<UIQingjiaCarefor>(weak)) s->close();
                                   qingjiaData->reloadUsedWife();
                                   qingjiaData->reloadQingjias();
                                   qingjiaData->reloadApplies();
                               };
                               // The reply's values are read here and not in onShow, since the
                               // message belongs to this callback. The gain is passed twice, once
                               // inside the text and once as a number of its own.
                               owner(*self).openPanel(
                                   "AnimationCarefor",
                                   makeArgs(lang(15014, name, request.fatherName, request.childName,
                                                 reply->attribute_addition, reply->attribute_current),
                                            onShow, std::function<void()>{}, reply->attribute_addition));
                           });
    });
}

}  // namespace game
