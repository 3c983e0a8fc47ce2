/*
 * Shows one city's awards and team slots and sends the player's orders for them. The slots come
 * from a BattleCityData copy that reload() replaces, while the city record is looked up in
 * dwzhengduoData at each use. load() rebuilds everything and selects slot 1; onClickTeam moves the
 * selection, and refreshMembers draws that team and picks the buttons by slot type. Entering and
 * attacking pass refusal(), then open the team window with a callback that sends the order,
 * reloads the battle info and ends in reload(). Leaving goes through leaveWith and closes the
 * window.
 */
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoCityInfo.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/framework/uiManager.h"
#include "client/ui/Activities/diwangzhengduo/UIDWzhengduoTeam.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "client/ui/recharge/rechargeWidgets.h"
#include "platform/engine/Components.h"
#include "platform/host/UIList.h"

#include <algorithm>

namespace game {

GAME_REGISTER_UI(UIDWzhengduoCityInfo, .resName = "uiDWzhengduoCityInfo", .scale = "nodeWindow");

using namespace rechargeWidgets;

namespace {
constexpr const char* kKey = "UIDWzhengduoCityInfo";
constexpr const char* kSlots = "nodeWindow/listTeam";

std::string placePath(int place) {
    return "nodeWindow/nodeMembers/member" + std::to_string(place);
}

void setSprite(engine::GameObject* base, std::string_view path, const std::string& sprite) {
    if (auto* img = componentIn<engine::Image>(base, path)) img->sprite = sprite;
}

// Opens the team window after the formation has been reloaded.
void openTeams(DWzhengduoTeamArgs args) {
    // The window opens from the reply, so nothing appears until the formation has arrived.
    dwzhengduoData->loadTeam([args = std::move(args)](const sc_BattleGetFormation&) {
        uiMgr->openUIWith("UIDWzhengduoTeam", true, args);
    });
}
}  // namespace

void UIDWzhengduoCityInfo::start(const OpenArgs& args) {
    // The cast needs the exact type: an id passed as a plain int gives null here, and the city id
    // becomes 0.
    const auto* id = args.empty() ? nullptr : std::any_cast<std::int64_t>(&args[0]);
    const auto* d = args.size() < 2 ? nullptr : std::any_cast<BattleCityData>(&args[1]);
    cityID_ = id ? static_cast<std::int32_t>(*id) : 0;
    data_ = d ? *d : BattleCityData{};
    setText(*this, "nodeWindow/txtAwardTitle", lang(16317));
    setText(*this, "nodeWindow/txtTeamTitle", lang(16318));
    setText(*this, "nodeWindow/btnEnter/txt", lang(16319));
    setText(*this, "nodeWindow/btnAttack/txt", lang(16320));
    setText(*this, "nodeWindow/btnAdjust/txt", lang(16321));
    setText(*this, "nodeWindow/btnLeave/txt", lang(15245));
    setText(*this, "nodeWindow/btnLeaveAll/txt", lang(16322));
    setText(*this, "nodeWindow/txtAlly", lang(91702));
    const BattleCity* c = city();
    setText(*this, "nodeWindow/txtTitle", c ? c->name : std::string());
    addClickByPath("nodeWindow/btnClose", [](engine::GameObject&) { uiMgr->closeUIConfig(kKey); });
    addClickByPath("nodeWindow/btnEnter", [this](engine::GameObject&) { onClickEnter(); });
    addClickByPath("nodeWindow/btnAttack", [this](engine::GameObject&) { onClickAttack(); });
    addClickByPath("nodeWindow/btnAdjust", [this](engine::GameObject&) { onClickAdjust(); });
    addClickByPath("nodeWindow/btnLeave", [this](engine::GameObject&) { onClickLeave(); });
    addClickByPath("nodeWindow/btnLeaveAll", [this](engine::GameObject&) { onClickLeaveAll(); });
    // The slots do not scroll while the window pops open: onAfterStart turns them on.
    if (auto* list = getCom<host::UIList>(kSlots)) list->scrollable = false;
    // Last, because it draws from cityID_ and data_ set above and fills the list prepared just
    // before.
    load();
}

void UIDWzhengduoCityInfo::onAfterStart() {
    if (auto* list = getCom<host::UIList>(kSlots)) list->scrollable = true;
}

void UIDWzhengduoCityInfo::onClear() {
    // Each box got from loadAwardBox is given back before its pointer is dropped; load() keeps the
    // same rule when it rebuilds.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
}

// Null when the id is not in the map. The pointer leads into shared data that a refresh may
// replace, so callers ask again instead of storing it.
const BattleCity* UIDWzhengduoCityInfo::city() const {
    auto it = dwzhengduoData->cities.find(cityID_);
    return it == dwzhengduoData->cities.end() ? nullptr : &it->second;
}

// selected_ counts from 1, so slot 1 is teams[0]. For 0 the subtraction wraps to a huge index,
// which the first test rejects; a position past the last team also gives null.
const BattleSlot* UIDWzhengduoCityInfo::selectedTeam() const {
    const std::size_t at = static_cast<std::size_t>(selected_ - 1);
    return selected_ >= 1 && at < data_.teams.size() ? &data_.teams[at] : nullptr;
}

void UIDWzhengduoCityInfo::load() {
    const BattleCity* c = city();
    setText(*this, "nodeWindow/txtTip",
            c && c->campID > 0 ? lang(16323, DwzhengduoData::getTeamName(c->campID)) : lang(16324));
    selected_ = 1;
    // The old boxes are released before clearChildren empties the node they were loaded under.
    for (const UIBoxPtr& b : boxes_) unloadAwardBox(b);
    boxes_.clear();
    if (engine::GameObject* awards = node(*this, "nodeWindow/nodeAwards"); awards && c) {
        clearChildren(*awards);
        for (const AwardItem& a : c->personalAwards)
            if (UIBoxPtr box = loadAwardBox(awards, a.type, a.sid.value_or(0), a.num.value_or(0)))
                boxes_.push_back(box);
    }
    if (auto* list = getCom<host::UIList>(kSlots)) {
        list->clear();
        for (const BattleSlot& s : data_.teams) {
            host::UIListItem* item = list->addItem(static_cast<std::int64_t>(s.pos));
            if (!item || !item->go.alive()) continue;
            engine::GameObject* cell = item->go.get();
            const BattleMember* first = s.firstMember();
            setShownIn(cell, "nodeHead", first != nullptr);
            setShownIn(cell, "txtEmpty", first == nullptr);
            setTextIn(cell, "txtEmpty", lang(35550));
            // An empty slot keeps its old sprites, which do not show because nodeHead is hidden.
            if (first) {
                setSprite(cell, "nodeHead/imgBg", first->imgBg);
                setSprite(cell, "nodeHead/imgHead", first->imgHead);
                setSprite(cell, "nodeHead/imgBorder", first->imgBorder);
            }
            // Both tests are needed: an empty slot shows no camp mark, whatever camp id it
            // carries.
            setShownIn(cell, "imgCamp1", s.type != dwzhengduo::kSlotEmpty && s.campID == 1);
            setShownIn(cell, "imgCamp2", s.type != dwzhengduo::kSlotEmpty && s.campID == 2);
            // Copied, since s refers into data_.teams, which reload() replaces while the click
            // handler may still exist.
            const int pos = s.pos;
            addClick(cell, [this, pos](engine::GameObject&) { onClickTeam(pos); });
        }
    }
    // Needs the finished rows: it sets the selection mark on each and then draws the members and
    // buttons of slot 1.
    onClickTeam(1);
}

// Takes a fresh copy of the city and rebuilds the window, so the selection goes back to slot 1
// even if slot 3 was chosen. An answer after the close is dropped.
void UIDWzhengduoCityInfo::reload() {
    auto weak = weak_from_this();
    dwzhengduoData->loadCityInfo(cityID_, [weak](const BattleCityData& d) {
        auto self = std::static_pointer_cast<UIDWzhengduoCityInfo>(weak.lock());
        if (!self || !self->isOpen()) return;
        self->data_ = d;
        self->load();
    });
}

void UIDWzhengduoCityInfo::onClickTeam(int pos) {
    selected_ = pos;
    // Positions count from 1 and rows from 0, so position 3 marks row 2; this relies on the rows
    // standing in the order of their positions.
    if (auto* list = getCom<host::UIList>(kSlots))
        for (std::size_t i = 0; i < list->getItemCount(); ++i)
            setShownIn(list->getItem(i)->go.get(), "imgSelected", static_cast<int>(i) + 1 == selected_);
    refreshMembers();
}

void UIDWzhengduoCityInfo::refreshMembers() {
    namespace d = dwzhengduo;
    const BattleSlot* t = selectedTeam();
    // Goes through every place, not just the members present, so that places filled by the
    // previously selected team are emptied.
    for (int place = 1; place <= d::kTeamSize; ++place) {
        const BattleMember* m = nullptr;
        if (t && t->type != d::kSlotEmpty)
            if (auto it = t->members.find(place); it != t->members.end()) m = &it->second;
        const std::string path = placePath(place);
        engine::GameObject* base = node(*this, path);
        setShownIn(base, "nodeHead", m != nullptr);
        setShownIn(base, "imgEmpty", m == nullptr);
        // A member can only be found through t, so past this line t is not null and may be
        // dereferenced.
        if (!m) continue;
        setSprite(base, "nodeHead/imgBg", m->imgBg);
        setSprite(base, "nodeHead/imgHead", m->imgHead);
        setSprite(base, "nodeHead/imgBorder", m->imgBorder);
        const std::optional<BattleHP> hp = data_.hpOf(*t, m->id);
        setShownIn(base, "nodeHead/hp", hp.has_value());
        // 30 of 120 points fill a quarter of the bar, and values outside the range are clamped to
        // 0 or 1. A maximum of 0 gives an empty bar instead of a division by zero.
        if (auto* bar = componentIn<engine::Image>(base, "nodeHead/hp/fill"); bar && hp)
            bar->fillAmount =
                hp->maxHP > 0
                    ? std::clamp(static_cast<float>(hp->curHP) / static_cast<float>(hp->maxHP), 0.0f, 1.0f)
                    : 0.0f;
    }
    // Without a selected slot the kind counts as empty, so only the enter button is offered for
    // it.
    const int kind = t ? t->type : d::kSlotEmpty;
    setShown(*this, "nodeWindow/btnEnter", kind == d::kSlotEmpty);
    setShown(*this, "nodeWindow/btnAttack", kind == d::kSlotNpc || kind == d::kSlotEnemy);
    setShown(*this, "nodeWindow/btnAdjust", kind == d::kSlotOwn);
    setShown(*this, "nodeWindow/btnLeave", kind == d::kSlotOwn);
    setShown(*this, "nodeWindow/txtAlly", kind == d::kSlotAlly);
    // Depends on the whole city, not on the selection: one own team in any slot is enough to show
    // the button.
    setShown(*this, "nodeWindow/btnLeaveAll",
             std::any_of(data_.teams.begin(), data_.teams.end(),
                         [](const BattleSlot& s) { return s.type == dwzhengduo::kSlotOwn; }));
    const bool titled = t && t->campID > 0;
    setShown(*this, "nodeWindow/txtMembersTitle", titled);
    if (titled) setText(*this, "nodeWindow/txtMembersTitle", lang(16325, t->name));
}

// Returns the id of the text that explains the refusal, or 0 when the order may go on; attack
// changes only the wording. The first match wins, so attacking another camp's protected capital
// gives 16612, not 16617. For a city of the player's own camp, or one not in the map, only the
// isAttackable test applies.
std::int64_t UIDWzhengduoCityInfo::refusal(bool attack) const {
    const DwzhengduoData& war = *dwzhengduoData;
    const BattleCity* c = city();
    if (!war.isAttackable(cityID_)) return attack ? 16328 : 16326;
    const bool others = c && c->campID != war.campID;
    if (others && c->type == dwzhengduo::kCapitalType) return attack ? 16612 : 16626;
    if (others && c->status == dwzhengduo::kCityProtected) return attack ? 16617 : 16616;
    return 0;
}

void UIDWzhengduoCityInfo::onClickEnter() {
    if (const std::int64_t text = refusal(false)) {
        alert(lang(text));
        return;
    }
    // The callback runs from the team window, when this one may be closed. It carries the city id
    // by value, so the order is still sent, and the weak pointer only decides whether there is a
    // window to reload.
    auto weak = weak_from_this();
    const std::int32_t cityID = cityID_;
    DWzhengduoTeamArgs args;
    args.type = UIDWzhengduoTeam::kGarrison;
    args.callback = [weak, cityID](std::optional<std::int32_t> team) {
        if (!team) return;
        dwzhengduoData->enter(cityID, *team, [weak] {
            // Nested so that each step waits for the one before: the event goes out after the
            // battle info is loaded, and its listeners do not read the state from before the
            // order.
            dwzhengduoData->loadBattleInfo([weak] {
                alert(lang(16327));
                eventMgr->broadcastEvent(EventType::RefreshBattlePower);
                if (auto self = std::static_pointer_cast<UIDWzhengduoCityInfo>(weak.lock());
                    self && self->isOpen())
                    self->reload();
            });
        });
    };
    openTeams(std::move(args));
}

void UIDWzhengduoCityInfo::onClickAttack() {
    if (const std::int64_t text = refusal(true)) {
        alert(lang(text));
        return;
    }
    const BattleSlot* target = selectedTeam();
    if (!target) return;
    auto weak = weak_from_this();
    const std::int32_t cityID = cityID_;
    // Copied now, because target points into data_.teams and a reload before the team is chosen
    // would leave it dangling.
    const std::int32_t enemyTeam = target->id;
    const std::int64_t enemyPlayer = target->playerID;
    DWzhengduoTeamArgs args;
    args.type = UIDWzhengduoTeam::kAttack;
    args.callback = [weak, cityID, enemyTeam, enemyPlayer](std::optional<std::int32_t> team) {
        if (!team) return;
        dwzhengduoData->attack(cityID, *team, enemyTeam, enemyPlayer, [weak] {
            dwzhengduoData->loadBattleInfo([weak] {
                eventMgr->broadcastEvent(EventType::RefreshBattlePower);
                if (auto self = std::static_pointer_cast<UIDWzhengduoCityInfo>(weak.lock());
                    self && self->isOpen())
                    self->reload();
            });
        });
    };
    openTeams(std::move(args));
}

void UIDWzhengduoCityInfo::onClickAdjust() {
    const BattleSlot* own = selectedTeam();
    auto weak = weak_from_this();
    // Used for both confirming and cancelling, and it ignores the team passed in: either way the
    // city is read again, and no order is sent from here.
    auto again = [weak](std::optional<std::int32_t>) {
        if (auto self = std::static_pointer_cast<UIDWzhengduoCityInfo>(weak.lock()); self && self->isOpen())
            self->reload();
    };
    DWzhengduoTeamArgs args;
    args.type = UIDWzhengduoTeam::kAdjust;
    if (own) args.defaultTeamID = own->id;
    args.callback = again;
    args.callback_cancel = again;
    openTeams(std::move(args));
}

// staying holds the camp id of each team that would remain. If isCampWillChanged finds that the
// city's camp would change, the player has to confirm first; otherwise the order goes out at once.
void UIDWzhengduoCityInfo::leaveWith(const std::vector<std::int32_t>& staying, std::int32_t teamID) {
    const std::int32_t cityID = cityID_;
    // Captures two numbers and not the window, so a confirmation given after this window has
    // closed still works.
    auto go = [cityID, teamID] { dwzhengduoData->leave(cityID, teamID, [] { uiMgr->closeUIConfig(kKey); }); };
    if (DwzhengduoData::isCampWillChanged(dwzhengduoData->campID, staying)) {
        uiPopupTwoButtons::show(lang(16630), [go](const std::any&, const std::any&) { go(); });
        return;
    }
    go();
}

void UIDWzhengduoCityInfo::onClickLeave() {
    const BattleSlot* own = selectedTeam();
    if (!own) return;
    std::vector<std::int32_t> staying;
    // Ids above 0 mark slots that hold a team. With teams 11, 12 and 13 of camp 1 and 11 leaving,
    // staying becomes {1, 1}.
    for (const BattleSlot& s : data_.teams)
        if (s.id > 0 && s.id != own->id) staying.push_back(s.campID);
    leaveWith(staying, own->id);
}

void UIDWzhengduoCityInfo::onClickLeaveAll() {
    std::vector<std::int32_t> staying;
    for (const BattleSlot& s : data_.teams)
        if (s.id > 0 && s.campID != dwzhengduoData->campID) staying.push_back(s.campID);
    // Passes 0 in place of a team id; the filters here take only ids above 0 as teams, so it
    // cannot be mistaken for one of them.
    leaveWith(staying, 0);
}

}  // namespace game
