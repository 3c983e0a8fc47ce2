// The matchmaker's dialogs: the chooser, the candidates, the proposal with its two mode toggles,
// the requests with the choice of an own child, the payment and the wedding. Every dialog pops
// in and out by its "nodeWindow"; the window pays with the identity's item only.
#include "client/common/EventType.h"
#include "client/common/award/award.h"
#include "client/common/gameDef.h"
#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/common/eventManager.h"
#include "client/gameData/children/childrenData.h"
#include "client/gameData/gameDataManager.h"
#include "client/gameData/itemData.h"
#include "client/message/preload/preloadMsgs.h"
#include "client/ui/confidante/confidanteViews.h"
#include "client/ui/guide/GuideData.h"
#include "client/ui/lianyin/UILianYin.h"
#include "client/ui/lianyin/lianYinViews.h"
#include "client/ui/popup/uiPopupIconAward.h"
#include "client/ui/popup/uiPopupTextAward.h"
#include "client/ui/popup/uiPopupWarning.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

namespace {

using namespace lianYinView;

// The price of a match for one exam identity. The zeroed defaults stand for an identity without a
// price, and holdsPayment() counts on sid 0 to recognise that case.
struct PaymentItem {
    std::int32_t sid = 0;
    std::int64_t count = 0;
    // The gold amount is printed in the request rows; holdsPayment() compares the item alone.
    std::int64_t gold = 0;
};
PaymentItem paymentOf(std::int32_t identity) {
    PaymentItem p;
    const config::Row* row = dataConfigMgr::getChildKejuConfigData(identity);
    // Without a config row the zeroed price goes back, so the labels still build and
    // holdsPayment() refuses.
    if (!row) return p;
    const config::NumList item = row->getNumList("marryCostItem");
    // The list holds the item's sid first and its count second: a list of 501 and 3 would mean
    // three pieces of item 501.
    p.sid = static_cast<std::int32_t>(item.intAt(0));
    p.count = item.intAt(1);
    p.gold = row->getInt("marryGoldCost");
    return p;
}
// An unknown sid gives an empty name instead of a null access, because callers put the result
// straight into label and warning texts.
std::string itemName(std::int32_t sid) {
    const ItemRecord* r = itemData->get(sid);
    return r ? r->name : std::string();
}

// Runs the reply handler while the window is open.
template <class Reply, class Fn>
MsgCallback whileOpen(std::weak_ptr<UIBase> weak, Fn fn) {
    // The callback keeps a weak reference, so a pending reply does not hold the window in memory.
    // Handlers receive the window as their first argument and should use that instead of capturing
    // `this`. The cast is unchecked, so `weak` must come from a UILianYin.
    return [weak, fn](const MsgData& data) {
        auto self = std::static_pointer_cast<UILianYin>(weak.lock());
        const auto* reply = msgAs<Reply>(data);
        // The handler is skipped when the window is gone or closed, or when the message is not of
        // type Reply.
        if (self && reply && self->isOpen()) fn(*self, *reply);
    };
}

}  // namespace

// Lets each call decide whether the dialog pops. The panel's own `scaleable` is overridden just
// for the duration of open() and then put back, so one opening without the pop does not change
// later ones.
void UILianYin::showPanel(UIBanquetWindow& panel, bool pop) {
    const bool scaleable = panel.scaleable;
    panel.scaleable = pop;
    panel.open();
    panel.scaleable = scaleable;
}

// The counterpart of showPanel() with the same save and restore. The close buttons pass true,
// while the replies that shut several dialogs at once pass false.
void UILianYin::hidePanel(UIBanquetWindow& panel, bool pop) {
    const bool scaleable = panel.scaleable;
    panel.scaleable = pop;
    panel.close();
    panel.scaleable = scaleable;
}

void UILianYin::makePanels() {
    // This has to run before bindPanels(), which dereferences all seven panels without a null
    // test.
    auto make = [this](const char* node) {
        return std::make_shared<UIBanquetWindow>(*this, getObj(node), true, "nodeWindow");
    };
    choose_ = make("nodeChoose");
    zhaoqin_ = make("nodeChooseZhaoqin");
    tiqin_ = make("nodeTiqin");
    chooseType_ = make("nodeChooseType");
    requests_ = make("nodeTiqinqingqiu");
    chooseZisi_ = make("nodeChooseZisi");
    jiehun_ = make("nodeJiehun");
}

// Wires the buttons and the row drawing of the three lists. A row carries an index, not a record,
// and looks the record up when it is drawn; the fill methods therefore have to set the backing
// vector before they add rows.
void UILianYin::bindPanels() {
    auto closer = [](UIBanquetWindow& p) { hidePanel(p, true); };
    // True makes the reply pop the dialog in; the refresh button below passes false, so an open
    // list is refilled in place.
    choose_->addClickByPath("nodeWindow/btnZhaoqin", [this](UIBanquetWindow&) { loadCandidates(true); });
    choose_->addClickByPath("nodeWindow/btnTiqin", [this](UIBanquetWindow&) { openProposal(); });
    choose_->addClickByPath("nodeWindow/btnClosed", closer);
    zhaoqin_->addClickByPath("nodeWindow/btnShuaxin", [this](UIBanquetWindow&) { loadCandidates(false); });
    zhaoqin_->addClickByPath("nodeWindow/btnClosed", closer);
    tiqin_->addToggleClick(tiqin_->getObj("nodeWindow/nodeRight/togZhidingtiqin"),
                           [this](UIBanquetWindow&) { onTargetedToggle(); });
    tiqin_->addToggleClick(tiqin_->getObj("nodeWindow/nodeRight/togQuanfutiqin"),
                           [this](UIBanquetWindow&) { onOpenToggle(); });
    tiqin_->addClickByPath("nodeWindow/nodeDaojuDown/btnChoose",
                           [this](UIBanquetWindow&) { sendProposal(); });
    // Unlike the plain closer, this also returns the mode to targeted, so openProposal() next
    // shows that toggle as the one switched on.
    tiqin_->addClickByPath("nodeWindow/btnClosed", [this](UIBanquetWindow& p) {
        proposalMode_ = kTargeted;
        hidePanel(p, true);
    });
    requests_->addClickByPath("nodeWindow/btnYijianjujue", [this](UIBanquetWindow&) { refuseAll(); });
    requests_->addClickByPath("nodeWindow/btnClosed", closer);
    chooseZisi_->addClickByPath("nodeWindow/btnClosed", closer);
    chooseType_->addClickByPath("nodeWindow/nodeDaojuDown/btnChoose",
                                [this](UIBanquetWindow&) { sendAgreement(); });
    chooseType_->addClickByPath("nodeWindow/btnClosed", closer);
    jiehun_->addClickByPath("imgMask", closer);

    // The pointer form of any_cast gives null when the stored type differs, and the row is then
    // not drawn. The fill loops must therefore add a std::size_t; a plain int would leave the rows
    // blank.
    auto bindList = [this](UIBanquetWindow& panel, const char* path,
                           std::function<void(host::UIListItem&, std::size_t)> draw) {
        if (host::UIList* list = panel.getList(path))
            list->setProxy(weak_from_this(), "onItemShow",
                           [draw](host::UIListItem& item, const std::any& data) {
                               if (item.go) confidanteView::nameRow(*item.go, item.index);
                               if (const auto* k = std::any_cast<std::size_t>(&data)) draw(item, *k);
                           });
    };
    bindList(*zhaoqin_, "nodeWindow/listZhaoqinduixiang", [this](host::UIListItem& item, std::size_t k) {
        engine::GameObject* go = item.go.get();
        const p_children* own = selectedChild();
        // The index can be older than the vector, which is replaced with each reply, so it is
        // checked before use.
        if (!go || k >= candidates_.size()) return;
        const p_marriageinfo& m = candidates_[k];
        confidanteView::setText(*this, "txtName", m.requestchildrenName, go);
        confidanteView::setText(*this, "txtFuName", m.requestplayerName, go);
        confidanteView::setText(*this, "txtShenfenValue", identityName(m.requestchildrenIdentity), go);
        confidanteView::setText(*this, "txtShuxingNum", std::to_string(m.requestchildrenAttr), go);
        // The candidate's portrait is derived from the own child: same identity, opposite sex.
        // Sexes are 1 and 2, so 3 - 1 gives 2 and 3 - 2 gives 1.
        if (own) confidanteView::setLargeImage(*this, "imgBody", portraitOf(own->identity, 3 - own->sex), go);
        confidanteView::setText(*this, "btnLianyin/txt", lang(30976), go);
        addClick(go->find("btnLianyin"), [this, k](engine::GameObject&) {
            // The list may have been replaced between drawing and tapping, so the index is checked
            // again. chosen_ then takes a copy, which a later refresh does not touch.
            if (k >= candidates_.size()) return;
            chosen_ = candidates_[k];
            openPayment(true);
        });
    });
    bindList(*requests_, "nodeWindow/listTiqinduixiang", [this](host::UIListItem& item, std::size_t k) {
        engine::GameObject* go = item.go.get();
        const auto& list = gameDataManager->playerInfo.marriageRequest;
        if (!go || k >= list.size()) return;
        const p_marriageinfo& m = list[k];
        // The price follows the identity of the proposer's child, the same one matchingChildren()
        // demands of the own child.
        const PaymentItem pay = paymentOf(m.requestchildrenIdentity);
        confidanteView::setText(*this, "txtName", m.requestchildrenName, go);
        confidanteView::setText(*this, "imgBgZhiwei/txtZhiwei", identityName(m.requestchildrenIdentity), go);
        confidanteView::setText(*this, "txtFuName", m.requestplayerName, go);
        confidanteView::setText(*this, "txtShuxingNum", std::to_string(m.requestchildrenAttr), go);
        confidanteView::setText(
            *this, "txtFeiyongValue",
            std::to_string(pay.gold) + " / " + std::to_string(pay.count) + " " + itemName(pay.sid), go);
        confidanteView::setLargeImage(*this, "imgBody",
                                      portraitOf(m.requestchildrenIdentity, m.requestchildrenSex), go);
        // The click handler keeps its own copy, since loadRequests() replaces the shared vector
        // and refuseAll() empties it; a reference into it would dangle.
        const p_marriageinfo proposal = m;
        confidanteView::setText(*this, "btnChoose/txt", lang(30979), go);
        confidanteView::setText(*this, "btnJujue/txt", lang(30980), go);
        addClick(go->find("btnChoose"), [this, proposal](engine::GameObject&) { openChooseChild(proposal); });
        addClick(go->find("btnJujue"), [this, id = m.requestchildrenId](engine::GameObject&) {
            // The row is not removed here. Once the refusal is answered, loadRequests() fetches
            // the list again and redraws it from the server's state.
            gameTools::sendMsg(cs_marriage_requestRefuse, std::tuple{3, id},
                               whileOpen<sc_marriage_requestRefuse>(
                                   weak_from_this(), [](UILianYin& w, const auto&) { w.loadRequests(); }));
        });
    });
    bindList(*chooseZisi_, "nodeWindow/listChooseZisi", [this](host::UIListItem& item, std::size_t k) {
        engine::GameObject* go = item.go.get();
        if (!go || k >= chooseZisiIds_.size()) return;
        // The id is captured, not the record's pointer. The tap looks the child up again and does
        // nothing if it is no longer there.
        const std::int64_t id = chooseZisiIds_[k];
        const p_children* c = childrenData->getChildDataFromAllChildren(id);
        if (!c) return;
        confidanteView::setText(*this, "imgBgName/txtName", c->name, go);
        confidanteView::setText(*this, "imgBgZhiwei/txtZhiwei", identityName(c->identity), go);
        confidanteView::setLargeImage(*this, "imgBody", portraitOf(c->identity, c->sex), go);
        confidanteView::setText(*this, "txtShuxingNum", std::to_string(totalOf(*c)), go);
        confidanteView::setText(*this, "btnLianyin/txt", lang(30976), go);
        addClick(go->find("btnLianyin"), [this, id](engine::GameObject&) {
            if (!childrenData->getChildDataFromAllChildren(id)) return;
            // The tapped child becomes the window's selection before the payment opens, because
            // sendAgreement() and wedding() take the own side from selectedChild() and not from
            // this row.
            selectedId_ = id;
            openPayment(false);
        });
    });
}

// Fills the own child's card for both the candidates and the proposal dialog. Their cards share
// the same inner node names, so just the base path differs, and the paths below are looked up from
// that node.
void UILianYin::fillOwnSide(UIBanquetWindow& panel, const std::string& base, const p_children& c) {
    engine::GameObject* side = panel.getObj(base);
    if (!side) return;
    confidanteView::setText(*this, "imgBgZhiwei/txtZhiwei", identityName(c.identity), side);
    confidanteView::setText(*this, "imgBgName/txtName", c.name, side);
    confidanteView::setLargeImage(*this, "imgBody", portraitOf(c.identity, c.sex), side);
    confidanteView::setText(*this, "txtFuName", gameDataManager->playerInfo.name, side);
    confidanteView::setText(*this, "txtShuxingNum", std::to_string(totalOf(c)), side);
}

// Shows what the identity costs and how much of that item the player holds. Used by the proposal
// and the payment dialog, which both have a "nodeDaojuDown" row.
void UILianYin::fillPriceRow(UIBanquetWindow& panel, std::int32_t identity) {
    engine::GameObject* row = panel.getObj("nodeWindow/nodeDaojuDown");
    if (!row) return;
    const PaymentItem pay = paymentOf(identity);
    confidanteView::setText(*this, "txtXiaohao", lang(30559) + std::to_string(pay.count) + itemName(pay.sid),
                            row);
    confidanteView::setText(*this, "txtYongyou", lang(30468) + std::to_string(itemData->getCount(pay.sid)),
                            row);
    // The icon changes only if the item is known and its sprite loads; otherwise the image keeps
    // what it showed before.
    if (const ItemRecord* item = itemData->get(pay.sid))
        if (auto* icon = panel.getImage("imgIcon", row); icon && loadSprite(item->icon_atlas, item->icon))
            icon->sprite = item->icon;
}

// Gate before the proposal and the agreement are sent. It shows the warning itself, so callers
// simply return on false.
bool UILianYin::holdsPayment(std::int32_t identity) {
    const PaymentItem pay = paymentOf(identity);
    // Holding exactly the price is enough: with a count of 3, three pieces pass and two do not.
    // The sid test comes first because a missing price has count 0, which any holding would
    // satisfy.
    if (pay.sid != 0 && itemData->getCount(pay.sid) >= pay.count) return true;
    uiPopupWarning::show(itemName(pay.sid) + lang(30456));
    return false;
}

// ---- candidates ----------------------------------------------------------------------------------

void UILianYin::loadCandidates(bool popIn) {
    // The request is made for the selected child, and the dialog opens from the reply, so it does
    // not appear before there is a list to show.
    const p_children* own = selectedChild();
    if (!own) return;
    gameTools::sendMsg(
        cs_marriage_requestAllList, std::tuple{2, own->id},
        whileOpen<sc_marriage_requestAllList>(weak_from_this(), [popIn](UILianYin& w, const auto& r) {
            // A refresh leaves an open dialog alone. If the dialog was closed while the reply was
            // under way, it opens again without the pop.
            if (popIn || !w.zhaoqin_->isOpen) showPanel(*w.zhaoqin_, popIn);
            w.fillCandidates(r.infolist);
        }));
}

void UILianYin::fillCandidates(const std::vector<p_marriageinfo>& list) {
    const p_children* own = selectedChild();
    if (!own) return;
    confidanteView::setText(*this, "nodeChooseZhaoqin/nodeWindow/imgBgYuanbao/txtYuanbaoNum",
                            std::to_string(gameDataManager->playerInfo.gold));
    fillOwnSide(*zhaoqin_, "nodeWindow/nodeXinxiSelf", *own);
    // Both the step's sid and its click status must match; in any other state of the guide the
    // server's list is used.
    const GuidePtr& step = guideData->guide;
    if (step && step->sid == kSampleGuideStep && step->status == GuideStatus::Click) {
        // The guide's click step shows two samples in place of the server's candidates.
        p_marriageinfo a, b;
        a.requestchildrenName = b.requestchildrenName = lang(30484);
        a.requestchildrenAttr = b.requestchildrenAttr = 1000;
        // The samples get no requestchildrenId. sendAgreement() tells them from real candidates by
        // the id 0 and does not send them. Their identities still matter, since openPayment()
        // prices the one that is tapped.
        a.requestchildrenIdentity = 2;
        b.requestchildrenIdentity = 3;
        candidates_ = {a, b};
    } else {
        candidates_ = list;
    }
    if (host::UIList* l = zhaoqin_->getList("nodeWindow/listZhaoqinduixiang")) {
        // The old rows go first, otherwise each refresh would append to them.
        l->clear();
        for (std::size_t k = 0; k < candidates_.size(); ++k) l->addItem(k);
    }
    confidanteView::setShown(*this, "nodeChooseZhaoqin/nodeWindow/txtShuaxin", false);
}

// ---- proposal ------------------------------------------------------------------------------------

void UILianYin::openProposal() {
    const p_children* own = selectedChild();
    if (!own) return;
    showPanel(*tiqin_, true);
    fillOwnSide(*tiqin_, "nodeWindow/nodeLeft", *own);
    // No partner is known yet, so the right side repeats the own child's identity, the one a
    // partner has to share, above a shadow picture.
    confidanteView::setText(*this, "nodeTiqin/nodeWindow/nodeRight/imgBgZhiwei/txtZhiwei",
                            identityName(own->identity));
    // The shadow is chosen by the own child's sex: 1 gives lianyin_shadow002, anything else
    // lianyin_shadow001.
    const std::string shadow = own->sex == 1 ? "lianyin_shadow002" : "lianyin_shadow001";
    if (auto* image = tiqin_->getImage("nodeWindow/nodeRight/imgBodyYingzi");
        image && loadSprite("atlas_uilianyin", shadow))
        image->sprite = shadow;
    fillPriceRow(*tiqin_, own->identity);
    engine::Toggle* targeted = tiqin_->getToggle("nodeWindow/nodeRight/togZhidingtiqin");
    engine::Toggle* open = tiqin_->getToggle("nodeWindow/nodeRight/togQuanfutiqin");
    // Both toggles are set from proposalMode_ without notification, so that showing the dialog
    // does not run the toggle handlers, which would write the mode and may clear the input.
    if (targeted) targeted->setIsOnWithoutNotify(proposalMode_ == kTargeted);
    if (open) open->setIsOnWithoutNotify(proposalMode_ != kTargeted);
}

// The two toggles behave as one choice: whatever state the tapped one takes, the other gets the
// opposite. Switching the targeted one off thus selects the open proposal, and both can never end
// up off. The other toggle is set silently, or the two handlers would trigger each other.
void UILianYin::onTargetedToggle() {
    engine::Toggle* targeted = tiqin_->getToggle("nodeWindow/nodeRight/togZhidingtiqin");
    engine::Toggle* open = tiqin_->getToggle("nodeWindow/nodeRight/togQuanfutiqin");
    if (!targeted || !open) return;
    const bool on = targeted->isOn();
    open->setIsOnWithoutNotify(!on);
    proposalMode_ = on ? kTargeted : kOpen;
    // An open proposal has no addressee, so the typed id is dropped on leaving targeted mode.
    if (!on)
        if (auto* input = tiqin_->getCom("nodeWindow/nodeRight/inputNum", UICom::InputField))
            static_cast<engine::InputField*>(input)->setText("");
}

// The mirror of onTargetedToggle(): switching this one on selects kOpen and clears the id,
// switching it off returns to kTargeted. Changes to one handler belong in both.
void UILianYin::onOpenToggle() {
    engine::Toggle* targeted = tiqin_->getToggle("nodeWindow/nodeRight/togZhidingtiqin");
    engine::Toggle* open = tiqin_->getToggle("nodeWindow/nodeRight/togQuanfutiqin");
    if (!targeted || !open) return;
    const bool on = open->isOn();
    targeted->setIsOnWithoutNotify(!on);
    proposalMode_ = on ? kOpen : kTargeted;
    if (on)
        if (auto* input = tiqin_->getCom("nodeWindow/nodeRight/inputNum", UICom::InputField))
            static_cast<engine::InputField*>(input)->setText("");
}

void UILianYin::sendProposal() {
    const p_children* own = selectedChild();
    if (!own) return;
    if (!holdsPayment(own->identity)) return;
    // 0 stands for a proposal to the whole server and stays so in kOpen mode; the targeted mode
    // replaces it with the typed id.
    std::int64_t otherid = 0;
    if (proposalMode_ == kTargeted) {
        auto* input = static_cast<engine::InputField*>(
            tiqin_->getCom("nodeWindow/nodeRight/inputNum", UICom::InputField));
        const std::string typed = input ? input->text() : std::string();
        if (typed.empty()) {
            uiPopupWarning::show(lang(30483));
            return;
        }
        // Only a whole decimal id reaches the wire; anything else would be sent as some other id.
        const std::optional<std::int64_t> id = parsePlayerId(typed);
        if (!id) {
            uiPopupWarning::show(lang(39601));
            return;
        }
        otherid = *id;
    }
    // The reply arrives later, so the handler captures the id and looks the child up again instead
    // of holding `own`.
    const std::int64_t childId = own->id;
    gameTools::sendMsg(
        cs_marriage_setrequest, std::tuple{6, childId, otherid, marriagePay::kItem},
        whileOpen<sc_marriage_setrequest>(weak_from_this(), [childId, otherid](UILianYin& w, const auto& r) {
            // The server's record goes in first, and the fields below are then written over it. In
            // the other order the refresh could undo them.
            if (!r.mychild.empty()) childrenData->refreshMarriageState(r.mychild.front());
            p_children* c = childrenData->getChildDataFromAllChildren(childId);
            if (c) {
                if (!c->marriage) c->marriage = ChildMarriageState{};
                c->marriage->marriagestate = 1;
                // The deadline is counted on the clock of the time since login, the one
                // timeLeftText() subtracts. Sent 600 seconds after login, it is kProposalSeconds +
                // 600, so the countdown starts at the full kProposalSeconds.
                c->marriage->requestcountdown =
                    static_cast<std::int32_t>(kProposalSeconds + gameDataManager->getTimePassedSinceLogin());
                // The bubble names the addressee: a targeted proposal must not read
                // as one to the whole server. Its name comes with the next list.
                c->marriage->requestid = otherid;
                c->marriage->requestname = otherid == 0 ? std::string() : std::to_string(otherid);
            }
            // The lists are rebuilt last, when the child already carries its new state.
            hidePanel(*w.choose_, false);
            hidePanel(*w.tiqin_, false);
            w.buildLists();
        }));
}

// ---- requests ------------------------------------------------------------------------------------

void UILianYin::loadRequests() {
    // Opens the request dialog with fresh data; the row's refuse button also ends here, so a
    // single refusal updates the list by the same path.
    gameTools::sendMsg(
        cs_marriage_requestMyList, std::tuple{1},
        whileOpen<sc_marriage_requestMyList>(weak_from_this(), [](UILianYin& w, const auto& r) {
            // The vector is stored before the rows are built, because they index into it. The main
            // city's matchmaker dot reads the same vector and is lit while it is not empty.
            gameDataManager->playerInfo.marriageRequest = r.infolist;
            showPanel(*w.requests_, true);
            w.fillRequests();
        }));
}

void UILianYin::fillRequests() {
    confidanteView::setText(*this, "nodeTiqinqingqiu/nodeWindow/imgBgYuanbao/txtYuanbaoNum",
                            std::to_string(gameDataManager->playerInfo.gold));
    if (host::UIList* l = requests_->getList("nodeWindow/listTiqinduixiang")) {
        l->clear();
        for (std::size_t k = 0; k < gameDataManager->playerInfo.marriageRequest.size(); ++k) l->addItem(k);
    }
}

void UILianYin::refuseAll() {
    gameTools::sendMsg(
        cs_marriage_requestRefuseAll, std::tuple{5},
        whileOpen<sc_marriage_requestRefuseAll>(weak_from_this(), [](UILianYin& w, const auto&) {
            // Here the list is emptied locally after the server's answer, without another fetch,
            // which also puts out the main city's dot.
            gameDataManager->playerInfo.marriageRequest.clear();
            w.fillRequests();
        }));
}

// Finds the own children that can answer a proposal: not engaged or married, of the other sex and
// of the same identity. A proposal for a child of sex 1 and identity 3 matches children of sex 2
// and identity 3. The pointers still belong to childrenData and should not be kept.
std::vector<p_children*> UILianYin::matchingChildren(const p_marriageinfo& m) {
    std::vector<p_children*> out;
    for (p_children* c : childrenData->getKejuChildrenListData()) {
        // A child without a marriage record counts as state 0, free.
        const std::int32_t state = c->marriage ? c->marriage->marriagestate : 0;
        if (state == 0 && c->sex != m.requestchildrenSex && c->identity == m.requestchildrenIdentity)
            out.push_back(c);
    }
    return out;
}

void UILianYin::openChooseChild(const p_marriageinfo& proposal) {
    // The proposal is remembered here and read again by openPayment(), sendAgreement() and
    // wedding().
    chosen_ = proposal;
    showPanel(*chooseZisi_, true);
    confidanteView::setText(*this, "nodeChooseZisi/nodeWindow/imgBgYuanbao/txtYuanbaoNum",
                            std::to_string(gameDataManager->playerInfo.gold));
    chooseZisiIds_.clear();
    // Ids are kept instead of the returned pointers, as the rows are drawn and tapped later. An
    // empty match leaves an empty list.
    for (const p_children* c : matchingChildren(proposal)) chooseZisiIds_.push_back(c->id);
    if (host::UIList* l = chooseZisi_->getList("nodeWindow/listChooseZisi")) {
        l->clear();
        for (std::size_t k = 0; k < chooseZisiIds_.size(); ++k) l->addItem(k);
    }
}

// ---- payment and wedding -------------------------------------------------------------------------

void UILianYin::openPayment(bool popIn) {
    if (!chosen_) return;
    // The payment opens over the panel it was chosen from (the request list, the child list):
    // drawn last, its buttons take the finger above their masks.
    if (engine::GameObject* panel = chooseType_->root.get()) panel->setAsLastSibling();
    showPanel(*chooseType_, popIn);
    // From a candidate the price is the candidate's identity; from a request the chosen own child
    // shares it.
    fillPriceRow(*chooseType_, chosen_->requestchildrenIdentity);
}

// Both ways of choosing, a candidate or a request, end here with chosen_ as the other side and
// selectedChild() as the own side.
void UILianYin::sendAgreement() {
    const p_children* own = selectedChild();
    if (!own || !chosen_) return;
    if (!holdsPayment(own->identity)) return;
    if (chosen_->requestchildrenId == 0) {
        // The guide's sample candidates name no child.
        gameTools::logWarning("matchmaker: agreement to a sample candidate not sent");
        return;
    }
    // Nothing is changed locally at this point; wedding() does that once the server has agreed.
    gameTools::sendMsg(cs_marriage_requestAgree,
                       std::tuple{4, marriagePay::kItem, own->id, chosen_->requestchildrenId},
                       whileOpen<sc_marriage_requestAgree>(
                           weak_from_this(), [](UILianYin& w, const auto& r) { w.wedding(r); }));
}

// Records the marriage on the own child, tells the other windows, clears the dialogs away and
// shows the wedding with its awards. The record must be complete before the events and
// buildLists(), whose readers should see the married state.
void UILianYin::wedding(const sc_marriage_requestAgree& reply) {
    p_children* c = selectedChild();
    if (!c || !chosen_) return;
    // The copy serves the texts further down, after events and list building have run other code
    // that might change chosen_.
    const p_marriageinfo m = *chosen_;
    if (!c->marriage) c->marriage = ChildMarriageState{};
    c->marriage->marriagestate = 4;
    c->marriage->marriagename = m.requestchildrenName;
    c->marriage->marriagebsx = m.requestchildrenBsx;
    c->marriage->marriagefathername = m.requestplayerName;
    c->marriage->marriageattr = m.requestchildrenAttr;
    // serverTime is in seconds and marriagetime in milliseconds, the unit weddingDate() expects:
    // 1.5 becomes 1500.
    c->marriagetime = static_cast<std::int64_t>(gameDataManager->serverTime * 1000.0);
    // The id outlives the pointer: the events and the rebuilt lists may change the children, so
    // the child is fetched anew below before it is shown.
    const std::int64_t id = c->id;
    eventMgr->broadcastEvent(EventType::Qingjia_Refresh);
    eventMgr->broadcastEvent(EventType::Qingjia_Red);
    buildLists();
    // These dialogs lie along the two paths to an agreement. They close without the pop, and the
    // wedding then comes in alone.
    for (UIBanquetWindow* p :
         {chooseType_.get(), zhaoqin_.get(), choose_.get(), chooseZisi_.get(), requests_.get()})
        hidePanel(*p, false);
    if (auto* tabs = getCom<host::UITabs>("nodeXinxi/nodeBiaoqianye")) tabs->select(1);

    c = childrenData->getChildDataFromAllChildren(id);
    if (!c) return;
    showPanel(*jiehun_, true);
    confidanteView::setLargeImage(*this, "nodeJiehun/nodeWindow/imgBodyLeft",
                                  portraitOf(c->identity, c->sex));
    // The partner shares the identity, so the portrait is the own identity's with the sex turned
    // over.
    confidanteView::setLargeImage(*this, "nodeJiehun/nodeWindow/imgBodyRight",
                                  portraitOf(c->identity, 3 - c->sex));
    const std::string left = "nodeJiehun/nodeWindow/nodeXinxiLeft/";
    const std::string right = "nodeJiehun/nodeWindow/nodeXinxiRight/";
    confidanteView::setText(*this, left + "txtName", c->name);
    confidanteView::setText(*this, left + "txtFuName", gameDataManager->playerInfo.name);
    confidanteView::setText(*this, left + "txtShuxingNum", std::to_string(totalOf(*c)));
    confidanteView::setText(*this, right + "txtName", m.requestchildrenName);
    confidanteView::setText(*this, right + "txtFuName", m.requestplayerName);
    confidanteView::setText(*this, right + "txtShuxingNum", std::to_string(m.requestchildrenAttr));
    uiPopupTextAward::showWithStr(lang(30481) + std::to_string(m.requestchildrenAttr));
    AwardList shown = gameTools::analyzeAward(reply.award);
    // Item awards are left out of the icon popup, and if nothing else remains the popup is not
    // opened.
    std::erase_if(shown, [](const AwardItem& a) { return a.type == EAwardType::Item; });
    if (!shown.empty()) uiPopupIconAward::showAsyncAwards(shown);
}

}  // namespace game
