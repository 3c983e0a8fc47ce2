#pragma once
// What the confidante windows share: a confidante's current look (her record's images when she is
// the player's, her row's otherwise), texts and images set by path, and the open arguments of the
// favor scene.

#include "client/message/records/childrenRecords.h"
#include "client/ui/UIBase.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

namespace config {
class Row;
}

struct p_wife;

namespace confidanteView {

// The four pictures she is drawn with now.
struct Look {
    std::string head;
    std::string bsxImg;
    std::string stripImg;
    std::string bgImg;
};
// Her record's look when the player owns her, else her row's; empty texts without either.
Look lookOf(std::int32_t sid);
// lang of her row's `name`, or "" without a row.
std::string nameOf(std::int32_t sid);

void setText(UIBase& w, std::string_view path, const std::string& text, engine::GameObject* base = nullptr);
void setShown(UIBase& w, std::string_view path, bool shown, engine::GameObject* base = nullptr);
// The large image on the image at path; an empty name leaves the image empty (no load).
void setLargeImage(UIBase& w, std::string_view path, const std::string& name,
                   engine::GameObject* base = nullptr);
void setAlpha(UIBase& w, std::string_view path, float alpha);
float alphaOf(UIBase& w, std::string_view path);
// Names a list cell "item<k>" after its place, as the guide and the row handlers address it.
void nameRow(engine::GameObject& cell, int index);
// The place of a list row, from its node name "item<k>": k, or -1.
int rowIndex(const engine::GameObject& row);
// Walks up from a clicked node to its list row ("item<k>").
const engine::GameObject* rowOf(const engine::GameObject& node);
// "%s" of a number without trailing zeros: 31.4, 0.6, 31, 7.5.
std::string plainNumber(double value);

}  // namespace confidanteView

// The favor scene's open arguments.
struct DarlingArgs {
    std::int32_t sid = 0;
    double exp = 0;
    double intimacy = 0;
    std::optional<p_children> child;
};

}  // namespace game
