#pragma once
// The alliance's info editor, from the management menu: the card, the four free texts (the two
// contacts, the members' notice and the declaration) and, for the leader, the rename through the
// password dialog's name mode. Rename and save share a one-second guard against double presses.

#include "client/ui/UIBase.h"

namespace game {

class UIAllianceInfoEdit final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClickRename();
    void onClickSave();

private:
    bool guard();
    void rename(const std::string& name);
    double lastPress_ = -1e9;
};

}  // namespace game
