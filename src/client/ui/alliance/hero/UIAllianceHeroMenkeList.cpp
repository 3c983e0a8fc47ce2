/*
 * Copies the task and the callback out of the opening arguments and keeps a sid and a chosen flag
 * for each retainer that fetterData offers. List items carry an index into entries_, and each
 * drawing looks the retainer up again in menkeData. A choice changes the flag and selectedCount_
 * together, then redraws the rows and the expected points. Confirming collects the flagged sids,
 * asks if one is unsuited, and calls the callback before the window closes.
 */
#include "client/ui/alliance/hero/UIAllianceHeroMenkeList.h"

#include "client/common/gameTools.h"
#include "client/gameData/menke/menkeData.h"
#include "client/ui/alliance/hero/heroWidgets.h"
#include "client/ui/mainCity/mainCityWidgets.h"
#include "client/ui/menke/menkeWidgets.h"
#include "client/ui/popup/uiPopupTwoButtons.h"
#include "platform/host/UIList.h"

#include <algorithm>
#include <cmath>

namespace game {

using mainCityWidgets::setText;
using menkeWidgets::setCellShown;
using menkeWidgets::setCellText;

GAME_REGISTER_UI(UIAllianceHeroMenkeList, .resName = "uiLianMengHeroMenkeList",
                 .uiLayerType = UILayerType::Popup, .scale = "nodeWindow");

namespace {

constexpr const char* kList = "nodeWindow/listMenke";

// Whether the retainer is one of those the task asks for by sid.
bool named(const HeroTask& task, std::int32_t sid) {
    const std::vector<std::int32_t>& g = task.condition.guests;
    return std::find(g.begin(), g.end(), sid) != g.end();
}
// A retainer may have several specialties; one that equals the task's type is enough.
bool hasSpecialty(const HeroTask& task, const Menke& m) {
    return std::find(m.specialsID.begin(), m.specialsID.end(), task.condition.type) != m.specialsID.end();
}
// Rounds down, so 87.6 is shown as 87 and a value never looks higher than it is.
std::string whole(double v) {
    return std::to_string(static_cast<std::int64_t>(std::floor(v)));
}
std::string wantedNames(const HeroTask& task) {
    HeroTask named = task;
    named.type = 2;
    return FetterData::getTaskDesc(named);
}

}  // namespace

// Without a task the window still opens, after a logged error, with an empty task and no rows.
// Without a callback, confirming a choice only closes it.
void UIAllianceHeroMenkeList::start(const OpenArgs& args) {
    const auto* task = args.size() > 0 ? std::any_cast<HeroTask>(&args[0]) : nullptr;
    // The any_cast matches this exact std::function type; a caller that passes a bare lambda is
    // treated as having given no callback.
    const auto* cb =
        args.size() > 1 ? std::any_cast<std::function<void(std::vector<std::int32_t>)>>(&args[1]) : nullptr;
    if (!task) gameTools::logError("UIAllianceHeroMenkeList: opened without its task");
    task_ = task ? *task : HeroTask{};
    callback_ = cb ? *cb : Callback{};
    setText(*this, "nodeWindow/txtTitle", lang(20269));
    setText(*this, "nodeWindow/btnConfirm/txtName", lang(13114));
    const std::string cell = std::string(kList) + "/View/Content/nodePrefab/";
    setText(*this, cell + "btnChoose/txtName", lang(14155));
    setText(*this, cell + "btnUnchoose/txtName", lang(20270));
    setText(*this, "nodeWindow/txtTip", task ? FetterData::getTaskDesc2(task_) : std::string());
    maxCount_ = FetterData::getTaskGuestCount(task_);
    selectedCount_ = 0;
    entries_.clear();
    if (task)
        for (Menke* m : fetterData->getMenkeList(task_))
            if (m) entries_.push_back({m->sid, false});
    addClickByPath("nodeWindow/btnClose", [this](engine::GameObject&) { closeSelf(); });
    addClickByPath("nodeWindow/btnConfirm", [this](engine::GameObject&) { onClickConfirm(); });
    // The list takes no input until onAfterStart switches it on again.
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = false;
    if (auto* list = getCom<host::UIList>(kList)) {
        // The data is a std::size_t index, the type that the loop below adds. An index stays valid
        // while the window is open because only start fills or clears entries_.
        list->setProxy(weak_from_this(), "onItemShow", [this](host::UIListItem& item, const std::any& data) {
            const auto* index = std::any_cast<std::size_t>(&data);
            if (!index || !item.go) return;
            // Both buttons get their handler at once, each with its own choose value; drawRow
            // decides which of the two is visible.
            for (const bool choose : {true, false})
                if (engine::GameObject* b = item.go->find(choose ? "btnChoose" : "btnUnchoose"))
                    addClick(b,
                             [this, i = *index, choose](engine::GameObject&) { onClickChoose(i, choose); });
            drawRow(*item.go, *index);
        });
        list->setProxy(weak_from_this(), "onItemRefresh",
                       [this](host::UIListItem& item, const std::any& data) {
                           if (const auto* index = std::any_cast<std::size_t>(&data); index && item.go)
                               drawRow(*item.go, *index);
                       });
        list->clear();
        for (std::size_t i = 0; i < entries_.size(); ++i) list->addItem(i);
    }
    heroWidgets::closeOnFinish(*this);
    refreshPreviewPoint();
}

void UIAllianceHeroMenkeList::onAfterStart() {
    if (auto* scroll = getCom<engine::CanvasGroup>(kList)) scroll->interactable = true;
}

// Null when the model no longer has this sid, so callers test the result. They use the pointer at
// once and look it up again the next time.
const Menke* UIAllianceHeroMenkeList::menkeOf(const Entry& entry) {
    const auto it = menkeData->menkes.find(entry.sid);
    return it == menkeData->menkes.end() ? nullptr : it->second.get();
}

// A retainer that has gone from the model leaves the cell as it was.
void UIAllianceHeroMenkeList::drawRow(engine::GameObject& cell, std::size_t index) {
    const Entry& e = entries_[index];
    const Menke* found = menkeOf(e);
    if (!found) return;
    const Menke& m = *found;
    setCellText(&cell, "txtName", m.name);
    setCellText(&cell, "txtSpecial", lang(20271, m.specialsName));
    // Specialties 5 and 6 match none of the four attributes: their tasks show the total, as a
    // named-retainer task does.
    const std::optional<double> attribute =
        task_.type == 1 ? m.getAttribute(static_cast<int>(task_.condition.type)) : std::nullopt;
    setCellText(&cell, "txtAttr",
                attribute ? fetterRules::specialtyName(task_.condition.type) + "：" + whole(*attribute)
                          : lang(20272, whole(m.ALL)));
    const struct {
        const char* path;
        const std::string& image;
    } heads[] = {{"nodeHead/imgHeadBg", m.headBg},
                 {"nodeHead/imgIcon", m.icon},
                 {"nodeHead/imgHeadBorder", m.headBorder}};
    // An empty name or an image that fails to load leaves the present sprite in place.
    for (const auto& h : heads)
        if (auto* img = getCom<engine::Image>(h.path, &cell);
            img && !h.image.empty() && loadLargeImg(h.image))
            img->sprite = h.image;
    setCellShown(&cell, "btnChoose", !e.selected);
    setCellShown(&cell, "btnUnchoose", e.selected);
}

// A click that would not change the flag is dropped, which keeps selectedCount_ equal to the
// number of selected entries.
void UIAllianceHeroMenkeList::onClickChoose(std::size_t index, bool choose) {
    if (index >= entries_.size() || entries_[index].selected == choose) return;
    Entry& e = entries_[index];
    if (choose) {
        // The limit is tested before the names: with a maximum of 3 and three chosen, a fourth
        // gets the limit's alert even if the task names it. Taking a choice back meets neither
        // test.
        if (selectedCount_ >= maxCount_) return alert(lang(20226));
        if (task_.type == 2 && !named(task_, e.sid)) return alert(lang(20228, wantedNames(task_)));
        e.selected = true;
        ++selectedCount_;
    } else {
        e.selected = false;
        --selectedCount_;
    }
    if (auto* list = getCom<host::UIList>(kList)) list->refresh();
    refreshPreviewPoint();
}

// Works out the expected points from the present flags each time, leaving out chosen retainers
// that the model no longer has.
void UIAllianceHeroMenkeList::refreshPreviewPoint() {
    std::vector<const Menke*> chosen;
    for (const Entry& e : entries_)
        if (e.selected)
            if (const Menke* m = menkeOf(e)) chosen.push_back(m);
    setText(*this, "nodeWindow/txtPreview",
            lang(20297, fetterData->getPreviewPoint(task_, chosen, maxCount_)));
}

// Goes by the records as they are now, not as they were when chosen. If all the chosen retainers
// have gone, the list is empty and the alert is the same as for no choice.
void UIAllianceHeroMenkeList::onClickConfirm() {
    std::vector<std::int32_t> ids;
    bool unsuited = false;
    for (const Entry& e : entries_) {
        if (!e.selected) continue;
        const Menke* m = menkeOf(e);
        if (!m) continue;  // gone since it was chosen
        ids.push_back(e.sid);
        // Only specialty tasks, type 1, can lead to the question; for named tasks the choice
        // itself was already limited to the wanted retainers.
        if (task_.type == 1 && !hasSpecialty(task_, *m)) unsuited = true;
    }
    if (ids.empty()) return alert(lang(20229));
    if (!unsuited) return doConfirm(ids);
    auto weak = std::weak_ptr<UIBase>(weak_from_this());
    // The answer carries its own copy of the ids, so it hands over the choice the question was
    // asked about.
    uiPopupTwoButtons::show(lang(20227, fetterRules::specialtyName(task_.condition.type)),
                            [weak, ids](const std::any&, const std::any&) {
                                if (auto s = std::static_pointer_cast<UIAllianceHeroMenkeList>(weak.lock());
                                    s && s->isOpen())
                                    s->doConfirm(ids);
                            });
}

// The callback runs from a local copy and before closeSelf, so the function stays alive for the
// whole call whatever it does to this window.
void UIAllianceHeroMenkeList::doConfirm(const std::vector<std::int32_t>& idList) {
    const Callback callback = callback_;
    if (callback) callback(idList);
    closeSelf();
}

}  // namespace game
