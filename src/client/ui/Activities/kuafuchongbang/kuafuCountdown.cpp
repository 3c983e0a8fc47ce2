/*
 * Turns an activity's state and remaining seconds into one localized line, holding nothing between
 * calls, so a running display has to call again with a fresh time.
 */
#include "client/ui/Activities/kuafuchongbang/kuafuCountdown.h"

#include "client/common/gameTools.h"

namespace game {

std::string getKuafuChongbangCountdownDesc(int state, double tick) {
    switch (state) {
        case 0:
        case 3:
            return lang(30699);
        case 1:
            return lang(30700, gameTools::transHMS(tick));
        case 2:
            return lang(30701, gameTools::transHMS(tick));
        case 5:
            return lang(15426, gameTools::transHMS(tick));
        // State 4 or an unlisted one gives an empty string.
        default:
            return {};
    }
}

std::string getKuafuChongbangCountdownDescDetail(int state, double tick) {
    if (state == 1) return lang(30702, gameTools::transHMS(tick));
    return lang(30703);
}

}  // namespace game
