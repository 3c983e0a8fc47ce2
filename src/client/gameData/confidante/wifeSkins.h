#pragma once
// The store's side of a confidante record: her skin list, built from the tables once her record
// has been read.

#include "client/gameData/StoreConfig.h"
#include "client/message/records/wifeRecords.h"
#include "platform/engine/Context.h"

#include <map>

namespace game {

// The default images of each confidante, taken from her row the first time her record is read
// and kept for the whole run (never refreshed, never cleared), so dressing back to the default
// look restores them.
struct OriginSkins {
    std::map<int, ConfidanteImages> byId;
};
inline constexpr engine::Singleton<OriginSkins> originSkins{};

// Builds `skins` from her owned skins and shows the worn one. A confidante without a
// t_confidante row gets only the default entry (with no images) and an error in the log; a listed
// skin without a t_confidanteSkin row gets no entry (logged). Readers of larger messages call it
// only once the whole message has been read well (a dropped message must not move any row's
// images).
void p_wife_buildSkins(p_wife& wife);

}  // namespace game
