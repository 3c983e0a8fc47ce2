#pragma once
// The retainer list: one head card a retainer of the model, filtered by specialty on five tabs
// (all, force, intelligence, politics, charm) and sorted with the exiled ones last. A card opens
// the retainer detail paging through the shown retainers that are not in exile. It sends nothing:
// everything comes from the retainer model, and the cards redraw in place on the retainer events.

#include "client/ui/UIBase.h"

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

namespace host {
struct UIListItem;
struct UITabItem;
}  // namespace host

namespace game {

class Menke;

class UIMenke final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Rebuilds the list for tab index (0 all, 1 force, 2 intelligence, 3 politics, 4 charm).
    void refresh(int index);
    // Redraws the cards of the current list without filtering or sorting again.
    void refreshList();

    // The specialty id a tab tests: the tabs follow the display order, the ids number charm 3.
    static std::int64_t specialOfTab(int index);
    // The order of the list: not exiled first, then the higher total aptitude, then the lower sid.
    static bool sortBefore(const Menke& a, const Menke& b);

    int m_index = 0;
    std::vector<std::shared_ptr<Menke>> m_menkes;

private:
    void onFilter(host::UITabItem& tab, int index);
    void onMenkeItemShow(host::UIListItem& item, const std::any& data);
    void onMenkeItemHide(host::UIListItem& item, const std::any& data);
    void onMenkeItemRefresh(host::UIListItem& item, const std::any& data);
    void onMenkeItemClick(int index, const std::shared_ptr<Menke>& menke);
    void onClickClose(engine::GameObject& btn);
    void onClickTips(engine::GameObject& btn);
};

}  // namespace game
