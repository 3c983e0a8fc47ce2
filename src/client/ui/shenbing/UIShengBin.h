#pragma once
// The divine-weapon pavilion: every weapon in the pavilion's order (activatable rows, the owned
// weapons by quality, then the locked rows), each entry opening the detail window. Opened with no
// argument, or with a weapon id (an owned record's id above 10000, or a t_equipment row id) to
// open the detail window on at once. It sends nothing and does not follow item events: the list
// changes only at start and at refreshPanel, which the detail window calls after each success.

#include "client/gameData/itemData.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <vector>

namespace host {
class UIList;
}

namespace game {

class UIShengBin final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override { list_ = nullptr; }

    // Builds the list again.
    void refreshPanel();
    // refreshPanel on the open pavilion, if any.
    static void refreshOpenPanel();

    std::vector<ShenbingEntry> entries;

private:
    void fillEntry(engine::GameObject& go, const ShenbingEntry& e);

    host::UIList* list_ = nullptr;
};

// The id a window is opened with for an entry: the record's id, or the row id.
std::int64_t shenbingEntryId(const ShenbingEntry& e);

}  // namespace game
