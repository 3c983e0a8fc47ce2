#pragma once
// The popup over the award window that shows the award just claimed: its amount beside the icon
// of its kind and the first four items of its reward configuration. A press on the mask closes it.
//
// Open arguments: p_alliancefight_award_item data, std::int32_t type (1 the alliance award, 0 the
// personal award).

#include "client/ui/UIBase.h"
#include "client/ui/alliance/crossfight/crossFightAwardSlots.h"

namespace game {

class UIAllianceCrossFightGetAward final : public UIBase {
public:
    void start(const OpenArgs& args) override;

private:
    crossFightAwardSlots::PrizeBoxes boxes_;
};

}  // namespace game
