#pragma once
// The result of a halo level-up: the retainer's half-body picture, the halo's name, the level
// before and after, the attributes it raises and the bonus before and after. It sends nothing.

#include "client/ui/UIBase.h"

#include <cstdint>
#include <string>

namespace game {

class UIMenkeHaloLevelup final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // The attributes a halo raises: lang(30439) for all four, else lang(30440) with the names.
    static std::string attributesText(std::int32_t haloSid);
    // The bonus at `level` of an item halo, "15%"; lang(14716) at level 0.
    static std::string bonusText(std::int32_t haloSid, std::int64_t level);
};

}  // namespace game
