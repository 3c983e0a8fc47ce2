#pragma once
// The cross-server rankings: the players tab (block 1400, command 3) and the alliances tab
// (command 4), each asked for again whenever it is selected; the player's own name, rank and
// server, or a tip when not ranked; worship once (rank kind 6 for players, 7 for alliances),
// which opens the worship popup with an experience award. Powers show in the big-number form. A
// player row's name opens that player's cross-server card; alliance rows do not react.
//
// Open argument: the players ranking's reply (sc_Rank_GetCrossRankPlayer). It scales in and out
// as the server rankings do and calls the chooser back the same way.

#include "client/message/rank/rankMsgs.h"
#include "client/ui/UIBase.h"

#include <variant>

namespace host {
struct UIListItem;
}

namespace game {

class UIKuafuPaihangbang final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    void onSelect(int tabIndex);
    void onClickMobai();
    void onClickClose();
    void resetBenfuInfo();
    void resetKuafuInfo();
    void onPowerItemShow(host::UIListItem& item);
    void onAllianceItemShow(host::UIListItem& item);

    int index = 0;
    std::variant<sc_Rank_GetCrossRankPlayer, sc_Rank_GetCrossRankAlliance> data;
    bool inited = false;

private:
    // The own lines, the tip and the worship controls shared by both tabs.
    void drawOwn(std::int32_t rankcount, std::int32_t areadid, const std::string& name, bool hasRows,
                 std::int16_t worship, std::int64_t tipText);
    // The players' column headings and list, or the alliances' list, rebuilt with rows places.
    void showTab(bool players, std::size_t rows);
    bool closing_ = false;
};

}  // namespace game
