#pragma once
// Uses an attribute or experience item on a retainer the player picks. Opened with {item sid}.
// Lists the retainers not in exile, sorted once at opening by the value the item kind raises
// (largest first); a use sends one item while 5 or fewer are held and opens the batch count popup
// above that. The reply's rewards rise from the tapped button, then RefreshPlayerItems follows.

#include "client/ui/UIBase.h"
#include "client/ui/item/itemWindowHooks.h"

#include <cstdint>
#include <string>
#include <vector>

namespace host {
class UIList;
}

namespace game {

class UIItemMenkeTarget final : public UIBase {
public:
    // The retainer value an item type shows and sorts by, and its label.
    static std::int64_t valueOf(std::int64_t itemType, const ItemMenkeTarget& m);
    static std::string labelOf(std::int64_t itemType);

    void start(const OpenArgs& args) override;
    void onClear() override { list_ = nullptr; }

    std::int32_t sid = 0;
    std::vector<std::int64_t> order;  // retainer sids in list order

private:
    void redraw();
    void onUse(std::int64_t menkeSid, engine::GameObject& button);
    void sendUse(std::int64_t menkeSid, std::int64_t count, engine::Vec3 from);

    host::UIList* list_ = nullptr;
};

}  // namespace game
