#pragma once
// The camp war's records: camp, personal and award lines, each with its date, the last 50 of each
// list first. The lines come rendered from the model's record fetch; this file also owns the
// rendering rules (installed into the model's slot when the framework loads).

#include "client/gameData/dwzhengduo/dwzhengduoData.h"
#include "client/ui/UIBase.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

class UIDWzhengduoJiLu final : public UIBase {
public:
    static constexpr std::size_t kShown = 50;
    // The text of one record by its type and fields; none (logged) for a record with fewer fields
    // than its type reads or naming a city the map does not have.
    static std::optional<std::string> renderRecord(const BattleRecordLine& line);
    // The camp text of a camp field: "1" camp 1's, "0" none, any other camp 2's.
    static std::string campText(const std::string& field);
    // The last `kShown` lines of a list, the last one first.
    static std::vector<BattleRecordLine> prepared(const std::vector<BattleRecordLine>& list);

    void start(const OpenArgs& args) override;
    void onAfterStart() override;
    void showTab(int tab);
    int tab() const { return tab_; }

private:
    std::vector<BattleRecordLine> lists_[3];
    int tab_ = 0;
};

}  // namespace game
