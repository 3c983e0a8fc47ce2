/*
 * Reads single entries from the lists in a wave's config row by a target index that counts from 1.
 * textAt and numberAt do the lookup, and the public functions name the column and turn ids into
 * text.
 */
#include "client/ui/taofa/taofaRows.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/ConfigTable.h"
#include "client/dataConfig/tables.h"

namespace game::taofaRows {

namespace {
// Index 1 reads element 0; an index below 1 or past the end gives an empty text.
std::string textAt(const config::Row& row, const char* column, int index) {
    const config::TextList list = row.getTextList(column);
    if (index < 1 || static_cast<std::size_t>(index) > list.size()) return {};
    return std::string(list[static_cast<std::size_t>(index - 1)]);
}
// An index below 1 gives 0, which the callers treat as no id.
std::int64_t numberAt(const config::Row& row, const char* column, int index) {
    return index >= 1 ? row.getNumList(column).intAt(static_cast<std::size_t>(index - 1)) : 0;
}
}  // namespace

std::string npcName(const config::Row& row, int index) {
    const std::int64_t id = numberAt(row, "npcName", index);
    return id ? lang(id) : std::string();
}

std::string npcNameWithOffice(const config::Row& row, int index) {
    const std::int64_t grade = numberAt(row, "npcLv", index);
    const config::Row* office = grade ? t_government[grade] : nullptr;
    // Without a grade or its row, the plain name is returned with no empty parentheses.
    if (!office) return npcName(row, index);
    return stringFormat("%s（%s）", npcName(row, index), lang(office->getInt("officeName")));
}

std::string npcBsx(const config::Row& row, int index) {
    return textAt(row, "npcBsx", index);
}
std::string npcHead(const config::Row& row, int index) {
    return textAt(row, "npcHead", index);
}
std::string soldierAnima(const config::Row& row, int index) {
    return textAt(row, "soldierAnima", index);
}

}  // namespace game::taofaRows
