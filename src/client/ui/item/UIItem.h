#pragma once
// The bag: three tabs over the item model (props, materials, clothes), a detail panel for the
// chosen item and one use button whose meaning follows the item's kind. Every change goes to the
// server; the bag redraws itself from the replies and the item push's events. One instance for
// the whole run; start rebuilds the grid and the selection at every opening.
//
// The grid holds max(25, the page's item count taken up to a multiple of 5) cells; a cell keeps
// its item after it is used up (greyed, count 0) until a tab is selected again.

#include "client/ui/UIBase.h"
#include "platform/engine/Clock.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {
class UIList;
class UITabs;
struct UIListItem;
}  // namespace host

namespace game {

struct ItemRecord;
struct MsgData;

class UIItem final : public UIBase {
public:
    static constexpr int kMinCells = 25;
    static constexpr std::int32_t kRenameCard = 5720;
    static constexpr std::int32_t kPortraitCard = 5721;
    static constexpr std::int32_t kNoDeclarationTitle = 5635;

    // One cell of the grid: the item's sid (0 empty), its box once drawn.
    struct Cell {
        std::int32_t item = 0;
        UIBoxPtr itemNode;
        bool loaded = false;
        engine::GameObjectRef go;
    };

    UIItem();
    void start(const OpenArgs& args) override;
    void onClear() override;

    // Whether a use of this many of an item of this type goes through the batch popup.
    static bool usesBatch(std::int64_t type, std::int64_t count);

    void onSelectPage(int index, bool nomove = false);
    void selectItem(std::int32_t sid);
    void onClickUse(engine::GameObject& object);
    void onUseItemCallback(const MsgData& data, bool isMultiple, std::int32_t usedSid);

    // The selected item's record, or nullptr.
    ItemRecord* selected() const;

    int m_index = 0;
    std::int32_t m_selected = 0;  // sid of the chosen item; 0 none
    std::vector<Cell> nodes;
    bool firstEntry = false;
    std::int32_t firstSelectedID = 0;
    bool isChangeHead = false;
    std::int64_t curUseCount = 0;
    int _sex = 1;

private:
    void onRefresh(const EventParams& params);
    void onAddItem(const EventParams& params);
    void refreshRedDots();
    void redrawLists();
    void onCellShow(host::UIListItem& item, const std::any& data);
    void onCellRefresh(host::UIListItem& item, const std::any& data);
    void onCellHide(host::UIListItem& item, const std::any& data);
    void onRowShow(host::UIListItem& item, const std::any& data);
    void onRowRefresh(host::UIListItem& item, const std::any& data);
    void onRowHide(host::UIListItem& item, const std::any& data);
    void playHighlight(engine::GameObject& cell, std::int32_t sid);
    void onDeclaration(engine::GameObject& object);
    void useItem(ItemRecord& item);
    void sendUse(std::int32_t sid, std::int64_t count, bool isMultiple);
    void wear(ItemRecord& item);
    void changeHead(ItemRecord& item);
    void endBatch();
    void tick();
    // Runs fn after `delay` seconds of frame time while the bag is open.
    void after(double delay, std::function<void()> fn);

    host::UITabs* tabs_ = nullptr;
    host::UIList* grid_ = nullptr;
    host::UIList* rows_ = nullptr;
    UIBoxPtr detailBox_;
    std::vector<UIBoxPtr> rowBoxes_;
    bool batchOpen_ = false;     // the batch popup is up and has not called back
    bool batchPending_ = false;  // a batch use request awaits its reply
    double now_ = 0.0;
    struct Timer {
        double at;
        std::function<void()> fn;
    };
    std::vector<Timer> timers_;
};

}  // namespace game
