#pragma once
// The elimination contest's chat: the activity chat of the contest's instance (the model's uuid,
// handed over by the map's chat button) dressed as the chat layout's cross-server tab; a row's
// title is the palace title of the sender's title item, and banquet notices get no special row.
//
// Open arguments: (std::int64_t uuid).

#include "client/ui/Activities/uiActivityChat/UIActivityChat.h"

namespace game {

class UIJuediChat final : public UIActivityChat {
protected:
    std::string_view shownTab() const override;
    std::string rowTitle(const p_chatMessage& m) const override;
    bool drawsBanquetNotice() const override { return false; }
};

}  // namespace game
