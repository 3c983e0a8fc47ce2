#pragma once
// The children window: one list entry a young child, then the free seats, then the add-seat
// entry; the centre panel shows the selected child (portrait, dialogue, mother, attributes,
// vitality pips with the countdown, experience, and the one action that applies: name, exam,
// cultivate or recover); the bottom bar shows the seats and, from five seats, the one-key
// cultivation or recovery. Its naming panel and exam result panel are UIChildrenListPanels.cpp.
//
// Open argument (optional): the position, from 1, to select (the new-child notice gives the
// newborn's); with it the naming panel opens by itself at the next unnamed child drawn.
// Without it the selection is the first child with vitality, else the first due for the exam,
// else the first unnamed one, else 1.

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
struct p_children_train;
struct sc_Children_Keju;

class UIChildrenList final : public UIBase {
public:
    static constexpr int kVitalityPill = 5901;
    static constexpr int kVitalityPillKind = 27;
    static constexpr int kSeatActivity = 1909;
    static constexpr double kKejuFade = 2.0;
    static constexpr std::size_t kMaxNameDraws = 50;

    void start(const OpenArgs& args) override;
    void onClear() override;

    // Full redraw: hides the naming panel, rebuilds the list, the centre panel and the bar.
    void bindPanelData();
    // The redraw of a vitality point: an open naming panel stays open with its text.
    void redrawKeepingNaming();
    int selectedPosition() const { return curSelectIndex; }
    // The default selection over the store's young list.
    static int defaultSelection();
    // x of the countdown text, just right of the last pip of a cap.
    static float countdownX(std::int32_t cap);
    // A random child name that passes the banned-word check, in at most kMaxNameDraws draws;
    // "" when none does.
    static std::string randomChildName();
    // The refusal of a name for a child whose name is `current`, or none when it may be sent.
    static std::optional<std::int64_t> nameRefusal(const std::string& name, const std::string& current);

private:
    void drawList();
    void drawCentre();
    void drawBottom();
    void onItemShow(host::UIListItem& item, int position);
    void select(int position);
    p_children* selectedChild();
    void update();

    void onTrain();
    void onRecover();
    void applyRecovery(std::int64_t id, std::int32_t pills);
    void onBuySeat();
    void onAllTrain();
    void onAllRecover();
    void onAttrChange(const p_children& before, std::int64_t fight, std::int64_t intelligence,
                      std::int64_t politics, std::int64_t charm);
    void playLevelEffects();

    // ---- naming and exam panels (UIChildrenListPanels.cpp)
    void bindPanels();
    void openChangeNamePanel();
    void onNameOk();
    void onKeju();
    void openKejuPanel(const sc_Children_Keju& reply);
    void onKejuBackdrop();

    int curSelectIndex = 1;
    // The selected child's id (kept while a free seat is selected), looked up in the store at
    // each use: a birth can move the store's records.
    std::optional<std::int64_t> curSelectChildInfo;
    bool isCheckCd = false;
    bool isFromPeiYang = false;
    bool isEnterFromHongyan = false;
    bool isCouldCloseKejuPanel = false;
};

}  // namespace game
