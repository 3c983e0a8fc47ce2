#pragma once
// The server's notice, on top when the player enters the main city. The first notice's content is
// shown with every "#" as a line break, or the anti-fraud text when that leaves nothing. Closing
// it, unless a guide step runs, opens the day's first-login popup (firstLoginPopups.h), sending
// the activity detail request first where its window needs one.

#include "client/gameData/gameDataManager.h"
#include "client/ui/UIBase.h"

#include <string>

namespace game {

class UIGonggao final : public UIBase {
public:
    void start(const OpenArgs& args) override;

    // The notice text of the first record: its content with "#" turned into "\n"; empty without one.
    static std::string noticeText();
    // Runs the chain and opens what it picked (the close button's second half).
    static void openFirstLoginPopup();

private:
    void onCloseClicked(engine::GameObject& object);
};

}  // namespace game
