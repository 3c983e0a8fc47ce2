#pragma once
// The alliance's one text-input dialog: the alliance password before a leader transfer or a
// dissolution and when the main screen asks for a new one, and, in its name mode, the alliance's
// new name. Opened with AlliancePasswordOptions. The password field masks what is typed; a
// password longer than 15 bytes is refused here, as everywhere else, before anything is sent.

#include "client/ui/UIBase.h"
#include "client/ui/alliance/allianceDialogs.h"

namespace game {

class UIAlliancePassword final : public UIBase {
public:
    void start(const OpenArgs& args) override;
    void onClickOk();
    void onClickCancel();

private:
    std::string fieldPath() const;
    AlliancePasswordOptions options_;
};

}  // namespace game
