/*
 * Keeps the chat block list in memory and mirrors it to the device's local store as one text
 * value. Adding, removing and clearing change the list first and then rewrite the whole value
 * through encodeShieldList; loading goes the other way through decodeShieldList and replaces the
 * list. The storage key is built anew on each access from the selected server and the player id,
 * so both must be set before loading or saving, or the list lands under another key.
 */
#include "client/gameData/player/shieldPlayerData.h"

#include "client/common/EventType.h"
#include "client/common/gameTools.h"
#include "client/common/eventManager.h"
#include "client/gameData/gameDataManager.h"
#include "client/message/login/loginMsgs.h"
#include "platform/host/LocalStore.h"

#include <algorithm>

namespace game {

namespace {

constexpr std::string_view kEscapedMark = "#2;";

std::string storeKey() {
    const auto& server = loginGlobals->selectedServer;
    return "ShieldPlayerData" + (server ? server->id : std::string()) + "playerId" +
           std::to_string(gameDataManager->getId());
}

std::string escape(std::string_view name) {
    std::string out;
    for (char c : name) {
        // The percent sign is escaped too, or a name that really contains "%2C" would come back
        // with a comma. For example, "a,b%" becomes "a%2Cb%25".
        if (c == '%')
            out += "%25";
        else if (c == ',')
            out += "%2C";
        else if (c == ';')
            out += "%3B";
        else
            out += c;
    }
    return out;
}

std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());  // never longer than the text
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Near the end substr gives fewer than three characters, which match no escape, so a stray
        // "%" is kept as it stands. Decoded output is not scanned again: "%252C" becomes "%2C",
        // not a comma.
        const std::string_view rest = text.substr(i, 3);
        if (rest == "%25" || rest == "%2C" || rest == "%3B") {
            out += rest == "%25" ? '%' : rest == "%2C" ? ',' : ';';
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

std::string encodeShieldList(const std::vector<ShieldPlayer>& list) {
    std::string out(kEscapedMark);
    // The id is written unescaped, so it must contain neither "," nor ";". The entry {"12", "a,b"}
    // gives "#2;12,a%2Cb;", and an empty list gives just the mark.
    for (const ShieldPlayer& p : list) out += p.id + "," + escape(p.name) + ";";
    return out;
}

std::vector<ShieldPlayer> decodeShieldList(std::string_view text) {
    const bool escaped = text.substr(0, kEscapedMark.size()) == kEscapedMark;
    if (escaped) text.remove_prefix(kEscapedMark.size());
    std::vector<ShieldPlayer> out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(';', start);
        // A last entry without its closing ";" is still read, up to the end of the text.
        if (end == std::string_view::npos) end = text.size();
        const std::string_view entry = text.substr(start, end - start);
        start = end + 1;
        const std::size_t comma = entry.find(',');
        if (comma == std::string_view::npos) continue;
        std::string_view name = entry.substr(comma + 1);
        // The older form took the second comma-separated part as the name.
        if (!escaped) name = name.substr(0, name.find(','));
        out.push_back({std::string(entry.substr(0, comma)), escaped ? unescape(name) : std::string(name)});
    }
    return out;
}

bool ShieldPlayerData::checkShieldPlayerIsIn(std::string_view id) const {
    return std::any_of(list.begin(), list.end(), [id](const ShieldPlayer& p) { return p.id == id; });
}

void ShieldPlayerData::addShieldPlayerData(std::string id, std::string name) {
    // Duplicates are not filtered: an id added twice needs two removals, as delectShieldPlayerData
    // erases one entry per call.
    list.push_back({std::move(id), std::move(name)});
    saveShieldPlayerData();
    eventMgr->broadcastEvent(EventType::Broad_Chat, false);
}

void ShieldPlayerData::delectShieldPlayerData(std::string_view id) {
    auto it = std::find_if(list.begin(), list.end(), [id](const ShieldPlayer& p) { return p.id == id; });
    // The id is not used after the erase, so it may be a view into the very entry being removed.
    if (it != list.end()) list.erase(it);
    saveShieldPlayerData();
    eventMgr->broadcastEvent(EventType::Broad_Chat, false);
}

void ShieldPlayerData::clearAllShieldPlayer() {
    list.clear();
    saveShieldPlayerData();
}

void ShieldPlayerData::saveShieldPlayerData() const {
    host::localStore->SetString(storeKey(), encodeShieldList(list));
}

void ShieldPlayerData::getShieldPlayerData() {
    const std::vector<ShieldPlayer> stored = decodeShieldList(host::localStore->GetString(storeKey()));
    list.clear();
    for (const ShieldPlayer& p : stored) {
        list.push_back(p);
        // Sent while the list is still filling: with three stored entries, listeners are called at
        // lengths 1, 2 and 3, and with none they are not called.
        eventMgr->broadcastEvent(EventType::Broad_Chat, false);
    }
}

}  // namespace game
