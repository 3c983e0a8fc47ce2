#pragma once
// The matchmaker window: the player's grown children on two tabs (unmarried, sorted by attribute
// total; married, last first) with an information panel for the selected child, the withdraw of
// a proposal and the guide's operations. Its dialogs (the chooser, the candidates, the proposal,
// the requests with the choice of an own child, the payment and the wedding) are panels of the
// same window in UILianYinPanels.cpp.
//
// A proposal's `requestcountdown` is a deadline on the clock of the time since login (the store
// turns the server's seconds left into one when the marriage list arrives).

#include "client/message/marriage/marriageMsgs.h"
#include "client/ui/UIBanquetWindow.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {
struct UIListItem;
}

namespace game {

struct p_children;

class UILianYin final : public UIBase {
public:
    static constexpr int kTargeted = 1;
    static constexpr int kOpen = 2;
    static constexpr int kProposalSeconds = 72 * 60 * 60;
    static constexpr int kSampleGuideStep = 12705;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // ---- guide operations
    bool isClear();
    void closeWindow_Zhaoqin();
    void closeWindow_Tiqin();
    void closeWindow_ZhaoqinTiqin();

    // The lists' children: unmarried by attribute total, highest first; married last first.
    static std::vector<p_children*> unmarriedChildren();
    static std::vector<p_children*> marriedChildren();
    // The typed player id: a decimal number above 0 that fits 64 bits, or none.
    static std::optional<std::int64_t> parsePlayerId(const std::string& text);
    // Every grown child in state 0 of the other sex and the same exam identity, in store order.
    static std::vector<p_children*> matchingChildren(const p_marriageinfo& proposal);

    int proposalMode() const { return proposalMode_; }
    std::optional<std::int64_t> selectedId() const { return selectedId_; }

private:
    // ---- main page (UILianYin.cpp)
    void buildLists();
    void onTab(int index);
    void showTabList(int index);
    void select(p_children& child);
    void fillUnmarried(const p_children& child);
    void fillMarried(const p_children& child);
    void showUnmarriedItem(host::UIListItem& item, std::int64_t id);
    void showMarriedItem(host::UIListItem& item, std::int64_t id);
    void onAction();
    void withdraw();
    void update();
    p_children* selectedChild();

    // ---- dialogs (UILianYinPanels.cpp)
    void makePanels();
    void bindPanels();
    void loadCandidates(bool popIn);
    void fillCandidates(const std::vector<p_marriageinfo>& list);
    void openProposal();
    void onTargetedToggle();
    void onOpenToggle();
    void sendProposal();
    void loadRequests();
    void fillRequests();
    void refuseAll();
    void openChooseChild(const p_marriageinfo& proposal);
    void openPayment(bool popIn);
    void sendAgreement();
    void wedding(const sc_marriage_requestAgree& reply);
    void fillPriceRow(UIBanquetWindow& panel, std::int32_t identity);
    // True when the player holds the identity's payment item; else the toast and false.
    bool holdsPayment(std::int32_t identity);
    void fillOwnSide(UIBanquetWindow& panel, const std::string& base, const p_children& child);
    static void showPanel(UIBanquetWindow& panel, bool pop);
    static void hidePanel(UIBanquetWindow& panel, bool pop);

    std::optional<std::int64_t> selectedId_;
    std::optional<p_marriageinfo> chosen_;
    int proposalMode_ = kTargeted;
    int tab_ = 0;

    std::shared_ptr<UIBanquetWindow> choose_, zhaoqin_, tiqin_, chooseType_, requests_, chooseZisi_, jiehun_;
    std::vector<p_marriageinfo> candidates_;
    std::vector<std::int64_t> chooseZisiIds_;
};

}  // namespace game
