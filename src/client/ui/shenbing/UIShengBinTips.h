#pragma once
// The windows around the pavilion: the get popup after an activation (opened with the new record's
// id), and the two tips the retainer detail opens on a weapon icon: the owned tip (a record id)
// with its level and grade panels, and the not-owned tip (a row id) with the fragments held when
// it opens. The tips' go button opens the pavilion on the weapon and closes the tip, the retainer
// detail and the retainer list, once feature 132 is open.

#include "client/ui/UIBase.h"

#include <cstdint>

namespace game {

class UIShengBinGet final : public UIBase {
public:
    void start(const OpenArgs& args) override;
};

class UIShengBinGetTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    std::int64_t weapon = 0;
};

class UIShengBinNoGetTips final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    std::int64_t weapon = 0;
};

}  // namespace game
