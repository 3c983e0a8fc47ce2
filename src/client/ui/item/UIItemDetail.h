#pragma once
// The detail popup of one item or reward: its name, its description and its box. Opened with
// {item sid} for an item, {sid, award kind, count} for a reward that is not an item (an award
// box of that kind then), or {ItemRecord, award kind} for a reward its window describes (the
// record's sid, name, desc and count). The close and OK buttons close it.

#include "client/ui/UIBase.h"

namespace game {

class UIItemDetail final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClear() override { box_.reset(); }

private:
    UIBoxPtr box_;
};

}  // namespace game
