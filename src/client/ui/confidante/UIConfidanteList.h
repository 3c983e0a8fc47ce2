#pragma once
// The confidantes' home window (opened by the residence with the standing-list reply): the married
// and not-married tabs, the energy bar with the summon (one random confidante, or from VIP 3 the
// one-key summon), energy recovery with pills, and the standing-ranks tab (its page is in
// UIConfidanteListWeiFen.cpp). Open argument: sc_getWifeStandingList.
//
// Beyond the plain road: a summoned confidante without a list item still opens the favor scene
// and gives input back; a standing list of other than eleven ranks, or a move naming a rank or a
// confidante the lists do not know, is logged and skipped.

#include "client/message/confidante/confidanteMsgs.h"
#include "client/ui/UIBase.h"
#include "platform/engine/Engine.h"

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace host {
class UIList;
struct UIListItem;
}  // namespace host

namespace game {

namespace config {
class Row;
}

class UIConfidanteList final : public UIBase {
public:
    static constexpr int kRanks = 11;
    static constexpr double kShineTime = 0.7;
    static constexpr double kSummonEffect = 1.0;
    static constexpr double kPanelGuard = 2.0;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Re-reads the store: VIP line, one-key toggle, bottom bar, the married list, the tab's dot.
    void init();
    // init of the open instance, if any (the favor scene and the detail window when they close).
    static void initOpen();

    // ---- standing ranks page
    void bindWeiFenListPanel(bool autoScroll);
    void refreshWeifenTabRedDot();
    // Whether the holder of rank `rank` reaches rank - 1's thresholds.
    bool qualifiesAbove(std::int32_t sid, int rank) const;
    // The sum over ranks of holders x value (hundredths of a percent).
    std::int64_t totalBonus() const;

    bool oneKeyChoice = false;  // survives closing: the instance lives for the run
    int listMode = 1;
    std::array<std::vector<std::int32_t>, kRanks> weifenList;

private:
    // List items: an owned confidante (her sid) or a row of one not owned (a locked preview on
    // the married tab).
    struct Entry {
        std::int32_t sid = 0;
        bool owned = false;
        bool preview = false;
    };

    void bindTabs();
    void setBottom();
    void bindConfidanteList(int mode);
    void sortOwned();
    void onItemShow(host::UIListItem& item, const Entry& entry);
    void onItemClicked(engine::GameObject& node);
    void onSummonClicked(engine::GameObject& node);
    void randomSummon();
    void onRandomSummon(const MsgData& data);
    void finishSummon(std::int32_t sid, double exp);
    void oneKeySummon();
    void onRecoverClicked(engine::GameObject& node);
    void recoveryUpdate(std::int32_t count);
    void update();
    void onTab(int index);

    // standing page
    void bindWeiFenOnce();
    void drawRank(int rank);
    void drawHead(engine::GameObject& slot, std::int32_t sid, int rank);
    void onHeadClicked(engine::GameObject& node);
    void onAppointClicked(engine::GameObject& node);
    void onAppointItem(engine::GameObject& node);
    void onStandingReply(const MsgData& data);
    void onPanelMask(engine::GameObject& node);
    void onFold(int rank);

    std::vector<Entry> marriedItems_;
    std::optional<p_children> newChild_;
    bool countdownShown_ = false;
    double shineLeft_ = 0;
    double effectLeft_ = -1;  // the summon effect's time left; < 0 none running
    std::int32_t effectSid_ = 0;
    double effectExp_ = 0;
    engine::GameObjectRef effectCopy_;
    engine::GameObjectRef effectItem_;
    bool bound_ = false;

    std::int32_t selectedSid_ = 0;
    int selectedRank_ = 0;
    double panelMark_ = -1e9;
    double scrollIn_ = -1;  // seconds until the page scrolls to its target; < 0 none
    int scrollTarget_ = 0;
    std::array<bool, kRanks> folded_{};
};

}  // namespace game
