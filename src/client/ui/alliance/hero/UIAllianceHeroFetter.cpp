/*
 * Keeps one selected bond in curFetter_ and draws both the info panel and the list's selection
 * mark from it. Choosing a tab fills the list and selects its first bond, and clicking a cell
 * replaces the selection; both end in refreshInfo, which also redraws the cells and the tabs' red
 * marks. The use button leads to fetterData's activate or levelup, whose callback loads the bonds
 * again. RefreshPlayerInfo and RefreshFetter both run refreshInfo, so the panel follows the model
 * without keeping figures of its own.
 */
#include "client/ui/alliance/hero/UIAllianceHeroFetter.h"

#include "client/common/EventType.h"
#include "client/common/TextFormat.h"
#include "client/common/gameTools.h"
#include "client/framework/uiManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"
#include "platform/host/UITabs.h"

namespace game {

using mainCityWidgets::setShown;
using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceHeroFetter, .resName = "uiLianMengHeroFetter", .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listFetter";
constexpr const char* kInfo = "nodeWindow/nodeInfo/";
// For attribute lines that are in force and above zero; the others take kGrey.
const engine::Color kInForce{133 / 255.0f, 205 / 255.0f, 105 / 255.0f, 1.0f};
const engine::Color kGrey{170 / 255.0f, 170 / 255.0f, 170 / 255.0f, 1.0f};

std::string info(std::string_view name) {
    return std::string(kInfo) + std::string(name);
}
// Only an active bond gets the gradient and outline markup; any other shows its plain name.
std::string fetterName(const Fetter& f) {
    return f.active ? stringFormat("<gradient=#fde069,#c96b06><outline=2,1,#000000>%s</outline></gradient>",
                                   f.name)
                    : f.name;
}
// The frame follows the number of retainers: a bond of three takes lianmeng_icon_bg_003. The zeros
// are fixed text, so the number is not padded to a width.
std::string frameSprite(const Fetter& f) {
    return "lianmeng_icon_bg_00" + std::to_string(f.guests.size());
}

}  // namespace

// The list and tab handlers are set before the first tab is selected at the end, because that
// selection fills the list and its cells are drawn through them.
void UIAllianceHeroFetter::start(const OpenArgs&) {
    curFetter_.reset();
    selectedIndex_ = 0;
    setText(*this, "nodeWindow/btnTips/txtName", lang(13310));
    // The captions are consecutive text ids: tab1 takes 20205 and tab4 takes 20208.
    for (int i = 0; i < 4; ++i)
        setText(*this, "nodeWindow/tabs/tab" + std::to_string(i + 1) + "/txtName", lang(20205 + i));
    setText(*this, info("txtAttrCaption"), lang(20265));
    setText(*this, info("txtCondCaption"), lang(20214));
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnTips",
                   [](engine::GameObject&) { uiMgr->openUIWith("UIMenkeTips", true, lang(20200)); });
    enableButtonGray(getObj(info("btnUse")));
    addClickByPath(info("btnUse"), [this](engine::GameObject&) { onClickUse(); });
    if (auto* list = getCom<host::UIList>(kList)) {
        // Items carry the std::shared_ptr<Fetter> that onSelect adds. The any_cast needs exactly
        // that type; with another the cell is left undrawn.
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* f = std::any_cast<std::shared_ptr<Fetter>>(&data);
            if (!f || !item.go) return;
            engine::GameObject& cell = *item.go;
            if (engine::GameObject* b = cell.find("btnSelect"))
                addClick(b, [this, fetter = *f](engine::GameObject&) { onClickFetter(fetter); });
            refreshCell(cell, **f);
        });
        // Redraws only. The click handler added by onItemShow is still on the cell, so adding it
        // here would be a second time.
        list->setProxy(weak_from_this(), "onItemRefresh",
                       [this](host::UIListItem& item, const std::any& data) {
                           if (const auto* f = std::any_cast<std::shared_ptr<Fetter>>(&data); f && item.go)
                               refreshCell(*item.go, **f);
                       });
        // Undoes the addClick of onItemShow, whose handler holds the bond the cell was shown for.
        list->setProxy(weak_from_this(), "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (item.go)
                if (engine::GameObject* b = item.go->find("btnSelect")) removeClick(b);
        });
    }
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs"))
        tabs->setProxy(weak_from_this(), "onSelect", [this](host::UITabItem&, int i) { onSelect(i); });
    registerEvent(EventType::RefreshPlayerInfo, this, [this](const EventParams&) { refreshInfo(); });
    registerEvent(EventType::RefreshFetter, this, [this](const EventParams&) { refreshInfo(); });
    heroWidgets::closeOnFinish(*this);
    // Selecting tab 0 makes the first drawing through onSelect; a layout without the tabs
    // component gets the same drawing by a direct call.
    if (auto* tabs = getCom<host::UITabs>("nodeWindow/tabs"))
        tabs->select(0);
    else
        onSelect(0);
}

// Tab indexes start at 0 while the model's groups start at 1, so index 2 asks getFetters for group
// 3.
void UIAllianceHeroFetter::onSelect(int index) {
    const std::vector<std::shared_ptr<Fetter>> bonds =
        fetterData->getFetters(static_cast<std::size_t>(index + 1));
    selectedIndex_ = index;
    // Set before the list is filled, because refreshCell compares each bond with curFetter_ to
    // show the selection mark. A tab without bonds leaves it null, which refreshInfo draws as an
    // empty panel.
    curFetter_ = bonds.empty() ? nullptr : bonds.front();
    auto* list = getCom<host::UIList>(kList);
    if (list) {
        list->clear();
        for (const auto& f : bonds) list->addItem(f);
    }
    refreshInfo();
    if (list && list->getItemCount() > 0) list->moveTo(*list->getItem(0));
}

// Draws the whole panel from the model and the selection, so it can run after any change to
// either. With no selection the texts are hidden and the button stays visible but grey.
void UIAllianceHeroFetter::refreshInfo() {
    const FetterData& model = *fetterData;
    setText(*this, "nodeWindow/txtPoint", std::to_string(model.point));
    const Fetter* f = curFetter_.get();
    for (const char* path : {"txtName", "txtAttrCaption", "txtCondition", "txtCost", "txtGuests", "txtWL",
                             "txtZL", "txtZZ", "txtML"})
        setShown(*this, info(path), f != nullptr);
    engine::GameObject* button = getObj(info("btnUse"));
    if (!f) {
        setText(*this, info("btnUse/txtName"), lang(20220));
        setButtonGray(button, true);
        setShown(*this, info("imgRed"), false);
        setShown(*this, info("nodeEffect"), false);
    } else {
        setText(*this, info("txtCondition"),
                getCostTextWithColor(model.level >= f->unlockLevel, lang(20266, f->unlockLevel)));
        setText(*this, info("txtGuests"), model.getGuestNames(*f, true));
        menkeWidgets::setSprite(*this, root(), info("imgIconFrame"), "atlas_uilianmeng", frameSprite(*f));
        // Empty for a bond without a cost. Otherwise the points held stand before the cost: 120
        // points against a cost of 100 read "120/100" and count as enough, as equal numbers would.
        const std::string points = [&] {
            if (!f->cost) return std::string();
            return lang(20213) + getCostTextWithColor(model.point >= *f->cost,
                                                      stringFormat("%s/%s", model.point, *f->cost));
        }();
        // The first matching state wins: at maximum, locked, unlocked but not active, then active
        // and still to be raised. Only the last two leave the button ungreyed, which agrees with
        // what onClickUse lets through.
        if (f->isMax) {
            showAttributes(f->addition.value_or(FetterAddition{}), true);
            setText(*this, info("txtCost"), getCostTextWithColor(false, lang(30251)));
            setText(*this, info("btnUse/txtName"), lang(20216));
            setButtonGray(button, true);
        } else if (!f->unlocked) {
            // Before activation there is no addition in force, so the first entry of additions is
            // shown, in grey, as a preview.
            showAttributes(f->additions[0], false);
            setText(*this, info("txtCost"), getCostTextWithColor(false, lang(35083)));
            setText(*this, info("btnUse/txtName"), lang(20220));
            setButtonGray(button, true);
        } else if (!f->active) {
            showAttributes(f->additions[0], false);
            setText(*this, info("txtCost"),
                    points + getCostTextWithColor(false, stringFormat("(%s)", lang(20268))));
            setText(*this, info("btnUse/txtName"), lang(20220));
            setButtonGray(button, false);
        } else {
            showAttributes(f->addition.value_or(FetterAddition{}), true);
            setText(*this, info("txtCost"), points);
            setText(*this, info("btnUse/txtName"), lang(20216));
            setButtonGray(button, false);
        }
    }
    // Redraws the cells through onItemRefresh, which moves the selection mark from the former bond
    // to the new one.
    if (auto* list = getCom<host::UIList>(kList)) list->refresh();
    refreshRed();
}

// The same number from 1 to 4 names the tab in the layout and the group in the model, unlike the
// index onSelect gets.
void UIAllianceHeroFetter::refreshRed() {
    for (int n = 1; n <= 4; ++n)
        setShown(*this, "nodeWindow/tabs/tab" + std::to_string(n) + "/imgRed",
                 fetterData->isRed(static_cast<std::size_t>(n)));
}

// Needs a selection, since it reads curFetter_ for the name, icons and marks; refreshInfo calls it
// only where one exists. actived tells whether the addition passed in is in force or a preview.
void UIAllianceHeroFetter::showAttributes(const FetterAddition& addition, bool actived) {
    const struct {
        const char* path;
        std::int64_t caption;
        std::int64_t value;
    } lines[] = {{"txtWL", 30446, addition.WL},
                 {"txtZL", 30447, addition.ZL},
                 {"txtZZ", 30448, addition.ZZ},
                 {"txtML", 30449, addition.ML}};
    for (const auto& l : lines) {
        setText(*this, info(l.path),
                lang(l.caption) + menkeWidgets::percentText(static_cast<double>(l.value)) + "%");
        // Both conditions must hold: a value of 0 stays grey even on an active bond, and a preview
        // stays grey whatever its value.
        if (auto* t = getCom<engine::Text>(info(l.path)))
            t->color = actived && l.value > 0 ? kInForce : kGrey;
    }
    const Fetter& f = *curFetter_;
    setText(*this, info("txtName"), fetterName(f));
    heroWidgets::tint(*this, root(), info("imgIconBg"), !f.unlocked);
    heroWidgets::tint(*this, root(), info("imgIconFrame"), !f.unlocked);
    setShown(*this, info("imgRed"), f.redPoint);
    setShown(*this, info("nodeEffect"), f.redGuest);
}

// Serves both showing and refreshing, so each mark is set to shown or hidden on every call and
// nothing stays from an earlier state. The level text is written only when it is visible.
void UIAllianceHeroFetter::refreshCell(engine::GameObject& cell, const Fetter& f) {
    setCellShown(&cell, "txtLevel", f.active);
    setCellShown(&cell, "imgLevelBg", f.active);
    if (f.active) setCellText(&cell, "txtLevel", lang(20218, f.level));
    // Compares addresses, not contents: the mark depends on the list and curFetter_ holding the
    // same record.
    setCellShown(&cell, "imgSelected", curFetter_.get() == &f);
    menkeWidgets::setSprite(*this, &cell, "imgIconFrame", "atlas_uilianmeng", frameSprite(f));
    heroWidgets::tint(*this, &cell, "imgIconBg", !f.unlocked);
    heroWidgets::tint(*this, &cell, "imgIconFrame", !f.unlocked);
    setCellText(&cell, "txtName", fetterName(f));
    setCellShown(&cell, "imgRed", f.redPoint);
    setCellShown(&cell, "nodeEffect", f.redGuest);
}

void UIAllianceHeroFetter::onClickFetter(const std::shared_ptr<Fetter>& fetter) {
    curFetter_ = fetter;
    refreshInfo();
}

// Tests the state itself and does not rely on the button being grey. Raising an active bond goes
// ahead without a question; activating asks first about missing retainers, if there are some, and
// then about the cost.
void UIAllianceHeroFetter::onClickUse() {
    if (!curFetter_ || !curFetter_->unlocked || curFetter_->isMax) return;
    if (curFetter_->active) return doLevelup();
    // The question can outlast this window, so its answer holds a weak pointer and goes on only if
    // the window still exists and is open.
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    auto next = [weak] {
        if (auto s = std::static_pointer_cast<UIAllianceHeroFetter>(weak.lock()); s && s->isOpen())
            s->doActivate();
    };
    if (std::optional<std::string> missing = fetterData->getInexistentGuestNames(*curFetter_))
        uiPopupTwoButtons::show(lang(20177, *missing), [next](const std::any&, const std::any&) { next(); });
    else
        next();
}

// Callers make sure that curFetter_ is set. A bond without a cost counts as not affordable, and a
// refusal also shows the alert, with a text that depends on the alliance member state.
bool UIAllianceHeroFetter::enoughPoints() {
    if (curFetter_->cost && fetterData->point >= *curFetter_->cost) return true;
    alert(lang(gameDataManager->getIsAllianceMemberState() ? 20222 : 20221));
    return false;
}

// Only asks; the request goes out from the answer. A bond without a cost raises no question.
void UIAllianceHeroFetter::doActivate() {
    if (!curFetter_ || !curFetter_->cost) return;
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    uiPopupTwoButtons::show(lang(20186, *curFetter_->cost),
                            [weak, fetter = curFetter_](const std::any&, const std::any&) {
                                auto s = std::static_pointer_cast<UIAllianceHeroFetter>(weak.lock());
                                // The selection may have changed while the question was open, so
                                // the answer counts only for the bond it was asked about.
                                // enoughPoints comes last because it raises an alert, and a closed
                                // window or another selection should end silently.
                                if (!s || !s->isOpen() || s->curFetter_ != fetter || !s->enoughPoints())
                                    return;
                                // The callback captures nothing of the window, so the reload goes
                                // ahead even if the window has closed by then.
                                fetterData->activate(fetter->id, [] { fetterData->loadFetters(); });
                            });
}

// Reached only from onClickUse, which has already found the bond set, unlocked, active and below
// its maximum; only the points remain to be tested.
void UIAllianceHeroFetter::doLevelup() {
    if (!enoughPoints()) return;
    fetterData->levelup(curFetter_->id, [] { fetterData->loadFetters(); });
}

}  // namespace game
