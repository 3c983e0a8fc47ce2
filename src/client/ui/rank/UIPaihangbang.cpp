/*
 * Fills a three-tab ranking window from server replies. A tab tap only sends a request; the tab
 * changes when the reply arrives and setDataAndRefresh stores its list, rank and worship flag
 * under the tab that was asked for. refresh then redraws from that store, and the list calls back
 * into listShow, which looks each record up in the same store. The reply callbacks hold the window
 * weakly, since it may close while a request is under way.
 */
#include "client/ui/rank/UIPaihangbang.h"

#include "client/common/gameTools.h"
#include "client/common/sendMsg.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/dataConfig/tables.h"
#include "client/framework/audioManager.h"
#include "client/framework/uiManager.h"
#include "client/gameData/confidante/confidanteData.h"
#include "client/gameData/gameDataManager.h"
#include "client/ui/player/UIHuodongPlayerInfo.h"
#include "client/ui/rank/rankRows.h"
#include "platform/host/UIList.h"

namespace game {

GAME_REGISTER_UI(UIPaihangbang, .resName = "uiPaihangbang");

namespace {
constexpr std::string_view kWindow = "nodeWindow";
// Indexed by tab - 1. These are full paths, so they do not go through at().
constexpr const char* kTabs[] = {"nodeWindow/btnShili", "nodeWindow/btnGuanqia", "nodeWindow/btnQinmidu"};

std::string at(std::string_view path) {
    return std::string(kWindow) + "/" + std::string(path);
}
}  // namespace

// Two lookups, from the wave's row to its chapterSid and from there to the chapter's row, whose
// chapterName is a text id for lang. A missing wave skips the second lookup, so both failures meet
// in the one check below.
std::string stageChapterName(std::int64_t guanQiaSid) {
    const config::Row* wave = t_guanqia[guanQiaSid];
    const config::Row* chapter = wave ? dataConfigMgr::getChapterConfig(wave->getInt("chapterSid")) : nullptr;
    if (!chapter) {
        gameTools::logWarning("rankings: stage wave " + std::to_string(guanQiaSid) + " names no chapter");
        return {};
    }
    return lang(chapter->getInt("chapterName"));
}

void UIPaihangbang::start(const OpenArgs& args) {
    // closeRanking sets this flag and does not clear it. Without the reset, a window started again
    // on the same object would ignore its close button.
    closing_ = false;
    addClickByPath(at("btnClose"), [this](engine::GameObject&) { onCloseClicked(); });
    addClickByPath(kTabs[0], [this](engine::GameObject&) { onShiliClicked(); });
    addClickByPath(kTabs[1], [this](engine::GameObject&) { onGuanqiaClicked(); });
    addClickByPath(kTabs[2], [this](engine::GameObject&) { onQinmiduClicked(); });
    addClickByPath(at("btnMobai"), [this](engine::GameObject&) { mobaiClicked(); });
    if (auto* list = getCom<host::UIList>(at("list"))) {
        std::weak_ptr<UIBase> weak = weak_from_this();
        list->setProxy(weak, "onItemShow",
                       [this](host::UIListItem& item, const std::any&) { listShow(item); });
        // Undoes the click that listShow put on the name, so that a hidden row keeps no player id.
        list->setProxy(weak, "onItemHide", [this](host::UIListItem& item, const std::any&) {
            if (engine::GameObject* name = item.go ? item.go->find("btnName") : nullptr) removeClick(name);
        });
        list->setProxy(weak, "onItemRefresh",
                       [this](host::UIListItem& item, const std::any&) { listShow(item); });
    }
    // The ranks and worship flags need no reset here: a tab is selected only by setDataAndRefresh,
    // which writes its list, rank and flag first.
    shiliiData.clear();
    guanqiaData.clear();
    qinmiduData.clear();
    selectedTab = 1;
    // The pointer form of any_cast gives null for an argument of another type instead of throwing,
    // so a missing and a wrong argument are both logged below.
    const sc_Rank_GetRank* data = args.empty() ? nullptr : std::any_cast<sc_Rank_GetRank>(&args.front());
    if (!data) gameTools::logError("rankings: opened without a ranking reply");
    setDataAndRefresh(data ? *data : sc_Rank_GetRank{}, 1);
    // Comes last, so that the texts and rows are already set when the window starts to grow.
    rankRows::scaleInRanking(*this, {at("list")});
}

// Returns a reference, so callers write through it. Any number other than 2 or 3 means the first
// tab; tabRank and tabCan must keep the same mapping.
std::vector<p_rank>& UIPaihangbang::tabData(int tab) {
    return tab == 2 ? guanqiaData : tab == 3 ? qinmiduData : shiliiData;
}
std::int32_t& UIPaihangbang::tabRank(int tab) {
    return tab == 2 ? guanqiaRank : tab == 3 ? qinmiduRank : shiliRank;
}
bool& UIPaihangbang::tabCan(int tab) {
    return tab == 2 ? guanqiaCan : tab == 3 ? qinmiduCan : shiliCan;
}

void UIPaihangbang::onShiliClicked() {
    requestTab(1);
}
void UIPaihangbang::onGuanqiaClicked() {
    requestTab(2);
}
void UIPaihangbang::onQinmiduClicked() {
    requestTab(3);
}

// The callback keeps the tab that was asked for and does not read selectedTab, which may have
// changed by then. If tabs 2 and 3 are tapped in quick succession, each reply lands in its own
// store and the window ends on the one that arrived last.
void UIPaihangbang::requestTab(int tab) {
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_GetRank(1, tab - 1), [weak, tab](const MsgData& reply) {
        auto self = std::static_pointer_cast<UIPaihangbang>(weak.lock());
        const auto* rank = msgAs<sc_Rank_GetRank>(reply);
        if (self && self->isOpen() && rank) self->setDataAndRefresh(*rank, tab);
    });
}

// Replaces the tab's earlier reply as a whole. selectedTab must be set before refresh, which reads
// it to choose what to draw.
void UIPaihangbang::setDataAndRefresh(const sc_Rank_GetRank& data, int tab) {
    tabData(tab) = data.ranklist;
    tabRank(tab) = data.rankcount;
    // A worship value of 0 leaves the button available; any other value shows the worshipped mark.
    tabCan(tab) = data.worship == 0;
    selectedTab = tab;
    refresh();
}

// Redraws everything outside the rows from stored values and sends nothing, so it can be called
// after any change to them. Nodes the window does not have are skipped.
void UIPaihangbang::refresh() {
    auto set = [this](std::string_view path, const std::string& text) {
        if (auto* t = getCom<engine::Text>(at(path))) t->text = text;
    };
    auto show = [this](std::string_view path, bool shown) {
        if (engine::GameObject* o = getObj(at(path))) o->setActive(shown);
    };
    for (int tab = 1; tab <= 3; ++tab)
        if (engine::GameObject* mark = getObj(std::string(kTabs[tab - 1]) + "/imgSelected"))
            mark->setActive(tab == selectedTab);
    const GameDataManager& store = gameDataManager.get();
    if (selectedTab == 2) {
        set("txtValueHead", lang(30489));
        set("txtMyValue", lang(30490) + stageChapterName(store.getGuanqiaData().guanQiaSid));
    } else if (selectedTab == 3) {
        // The player's own value on this tab is summed here over the confidantes: intimacies of
        // 120 and 80 show as 200.
        std::int64_t intimacy = 0;
        for (const p_wife& w : confidanteData->getWifeInfo()) intimacy += w.intimacy;
        set("txtValueHead", lang(13505));
        set("txtMyValue", lang(30518) + std::to_string(intimacy));
    } else {
        set("txtValueHead", lang(30485));
        set("txtMyValue", lang(30486) + std::to_string(store.playerInfo.power));
    }
    // A rank of -1 has a text of its own in place of a number; a rank of 5 is appended to text
    // 30488.
    const std::int32_t rank = tabRank(selectedTab);
    set("txtMyRank", rank == -1 ? lang(30487) : lang(30488) + std::to_string(rank));
    const bool can = tabCan(selectedTab);
    const std::vector<p_rank>& rows = tabData(selectedTab);
    // The button also needs a row to worship, while the mark follows the flag alone. An empty
    // ranking with worship still available therefore shows neither.
    show("btnMobai", can && !rows.empty());
    show("imgMobaied", !can);
    if (auto* list = getCom<host::UIList>(at("list"))) {
        list->clear();
        // An item carries its place, not its record: three rows add 1, 2 and 3, and listShow finds
        // the record again through rowAt.
        for (std::size_t i = 0; i < rows.size(); ++i) list->addItem(static_cast<int>(i + 1));
    }
    set("txtMyName", lang(6073) + store.playerInfo.name);
    set("txtMyOffice", lang(10007) + getOfficeName(store.getGrade()));
}

// Runs both when a row appears and when it is refreshed, so it must be repeatable on the same row.
// A record from rowAt also means that item.go is set, which the dereference below relies on.
void UIPaihangbang::listShow(host::UIListItem& item) {
    const p_rank* record = rankRows::rowAt(tabData(selectedTab), item);
    if (!record) return;
    const p_rank& r = *record;
    engine::GameObject& row = *item.go;
    const int place = rankRows::placeOf(item);
    rankRows::drawPlace(*this, row, place);
    rankRows::setRowText(*this, row, "btnName/txtName", rankRows::atPlace(place, r.name));
    rankRows::setRowText(*this, row, "txtOffice", rankRows::atPlace(place, getOfficeName(r.level)));
    // On the stage tab the value is a wave's sid, not an amount, so it is shown as the chapter's
    // name.
    const std::string value = selectedTab == 2 ? stageChapterName(r.value) : std::to_string(r.value);
    rankRows::setRowText(*this, row, "txtValue", rankRows::atPlace(place, value));
    if (engine::GameObject* name = row.find("btnName")) {
        // The row may have been drawn before; its old click would still carry the earlier player's
        // id.
        removeClick(name);
        // The id is copied because the record lives in a vector that the tab's next reply
        // replaces.
        addClick(name, [this, id = r.id](engine::GameObject&) { onListItemClicked(id); });
    }
}

void UIPaihangbang::onListItemClicked(std::int64_t playerId) {
    UIHuodongPlayerInfo::openOwnServerCard(playerId, false);
}

// The tab is fixed at the tap, so the reply marks the ranking that was worshipped even if another
// tab is showing by then. The sound and the popup do not depend on this window still being open.
void UIPaihangbang::mobaiClicked() {
    const int tab = selectedTab;
    std::weak_ptr<UIBase> weak = weak_from_this();
    gameTools::sendMsg(cs_Rank_Worship(2, tab - 1), [weak, tab](const MsgData& reply) {
        const auto* worship = msgAs<sc_Rank_Worship>(reply);
        if (!worship) return;
        audioMgr->playSound("up_bgm");
        if (auto self = std::static_pointer_cast<UIPaihangbang>(weak.lock()); self && self->isOpen()) {
            // Marks the tab locally without asking for the ranking again; the tab's next reply
            // overwrites the flag.
            self->tabCan(tab) = false;
            self->refresh();
        }
        // The false tells the popup that this was an own-server worship, so it shows gold.
        uiMgr->openUI("UIPaihangbangmobai", true, makeArgs(*worship, false));
    });
}

void UIPaihangbang::onCloseClicked() {
    rankRows::closeRanking(*this, closing_, false);
}

}  // namespace game
