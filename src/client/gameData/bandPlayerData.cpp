#include "client/gameData/bandPlayerData.h"

#include "client/common/gameTools.h"
#include "client/dataConfig/dataConfigMgr.h"
#include "client/gameData/gameDataManager.h"
#include "platform/host/LocalStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

namespace game {

namespace {

// A stored login time: a number, or a text holding one.
std::optional<double> timeOfText(std::string_view text) {
    double out = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(out)) return std::nullopt;
    return out;
}

// The shortest text that reads back as the same number.
std::string timeText(double t) {
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, t);
    return ec == std::errc() ? std::string(buf, end) : std::to_string(t);
}

// Reads {"loginPlayer": [{"id", "loginTime", "serverId"}, ...]} from the parser's events, with
// no document built: the record can be as long as the store holds, and the login window reads it
// at every start. The rules are a document's: a repeated key counts with its last value, a
// member of another kind (a list, an object, a float id) counts as absent, and anything but
// an object with a list under "loginPlayer" is no list at all.
class LoginRecordsReader : public nlohmann::json_sax<nlohmann::json> {
public:
    struct Read {
        std::optional<double> loginTime;  // empty: absent or not a time
        std::optional<std::string> id, serverId;  // empty: absent or neither text nor integer
    };

    // Whether the text was an object with a list under "loginPlayer".
    bool isList() const { return topIsObject_ && listSeen_ && listIsArray_; }
    std::vector<Read> records;

    bool null() override { return scalar(Value{}); }
    bool boolean(bool) override { return scalar(Value{}); }
    bool number_integer(number_integer_t v) override { return scalar(Value{Kind::Integer, v}); }
    bool number_unsigned(number_unsigned_t v) override {
        Value value{Kind::Unsigned};
        value.unsignedInteger = v;
        return scalar(value);
    }
    bool number_float(number_float_t v, const string_t&) override {
        Value value{Kind::Float};
        value.real = v;
        return scalar(value);
    }
    bool string(string_t& v) override {
        Value value{Kind::Text};
        value.text = &v;
        return scalar(value);
    }
    bool binary(binary_t&) override { return scalar(Value{}); }
    bool start_object(std::size_t) override { return open(true); }
    bool start_array(std::size_t) override { return open(false); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }
    bool key(string_t& k) override {
        if (depth_ == 1) topKeyIsList_ = k == "loginPlayer";
        if (depth_ == 3 && inRecord_) member_ = k == "id" ? Member::Id
                                             : k == "loginTime" ? Member::Time
                                             : k == "serverId" ? Member::Server
                                                               : Member::Other;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        return false;
    }

private:
    enum class Kind { Other, Integer, Unsigned, Float, Text };
    enum class Member { Other, Id, Time, Server };
    struct Value {
        Kind kind = Kind::Other;
        std::int64_t integer = 0;
        std::uint64_t unsignedInteger = 0;
        double real = 0.0;
        const std::string* text = nullptr;
    };

    // A member whose value sits at `depth_ + 1`; containers count as values of another kind.
    bool scalar(const Value& v) {
        if (depth_ == 0) {
            topIsObject_ = false;
        } else if (depth_ == 1 && topKeyIsList_) {
            listSeen_ = true;
            listIsArray_ = false;
        } else if (depth_ == 3 && inRecord_) {
            apply(v);
        }
        return true;
    }
    bool open(bool object) {
        if (depth_ == 0) topIsObject_ = object;
        if (depth_ == 1 && topKeyIsList_) {
            // The last "loginPlayer" counts: a repeat starts the list again.
            listSeen_ = true;
            listIsArray_ = !object;
            records.clear();
            inList_ = !object;
        } else if (depth_ == 2 && inList_ && object) {
            records.emplace_back();
            inRecord_ = true;
        } else if (depth_ == 3 && inRecord_) {
            apply(Value{});
        }
        ++depth_;
        return true;
    }
    bool close() {
        --depth_;
        if (depth_ == 2) inRecord_ = false;
        if (depth_ == 1) inList_ = false;
        return true;
    }
    void apply(const Value& v) {
        Read& r = records.back();
        const auto asText = [&v]() -> std::optional<std::string> {
            if (v.kind == Kind::Text) return *v.text;
            if (v.kind == Kind::Integer) return std::to_string(v.integer);
            // Read as a signed integer, as a document gives an integer member.
            if (v.kind == Kind::Unsigned) return std::to_string(static_cast<std::int64_t>(v.unsignedInteger));
            return std::nullopt;
        };
        switch (member_) {
        case Member::Id: r.id = asText(); break;
        case Member::Server: r.serverId = asText(); break;
        case Member::Time:
            r.loginTime = v.kind == Kind::Text      ? timeOfText(*v.text)
                          : v.kind == Kind::Integer ? std::optional<double>(static_cast<double>(v.integer))
                          : v.kind == Kind::Unsigned
                              ? std::optional<double>(static_cast<double>(v.unsignedInteger))
                          : v.kind == Kind::Float   ? std::optional<double>(v.real)
                                                    : std::nullopt;
            break;
        case Member::Other: break;
        }
    }

    int depth_ = 0;
    bool topIsObject_ = false;
    bool topKeyIsList_ = false;
    bool listSeen_ = false, listIsArray_ = false;
    bool inList_ = false, inRecord_ = false;
    Member member_ = Member::Other;
};

}  // namespace

void BandPlayerData::init() {
    loginPlayer.clear();
    const std::vector<double> limits = dataConfigMgr::getGlobalNumbers(kLimitRow);
    if (limits.size() >= 2 && limits[0] >= 0 && limits[1] >= 0) {
        maxLoginNum = static_cast<int>(std::min(limits[0], static_cast<double>(INT_MAX)));
        loginIntervalTime = limits[1];
    } else {
        // Faulty data must not lock players out: the server is the authority on logins anyway.
        gameTools::logError(
            "t_global 230 does not hold \"maxLoginNum,loginIntervalTime\"; no daily account limit");
        maxLoginNum = INT_MAX;
        loginIntervalTime = 0.0;
    }
    lastLoginTime = 0.0;
    getAllPlayer();
}

void BandPlayerData::getAllPlayer() {
    const std::string text = host::localStore->GetString(kStoreKey);
    if (text.empty()) return;
    LoginRecordsReader reader;
    if (!nlohmann::json::sax_parse(text, &reader) || !reader.isList()) {
        gameTools::logError("local store \"loginPlayer\" is not a login record list; read as empty");
        return;
    }
    const double now = gameDataManager->serverTime;
    for (LoginRecordsReader::Read& record : reader.records) {
        if (!record.loginTime) continue;
        if (!record.serverId || *record.serverId == "nil") continue;
        if (!gameTools::isSameDay(*record.loginTime, now)) continue;
        loginPlayer.push_back({std::move(record.id).value_or(std::string()), *record.loginTime,
                               std::move(*record.serverId)});
    }
}

std::vector<LoginPlayerRecord> BandPlayerData::getAllPlayerByServer(std::string_view serverId) {
    std::vector<LoginPlayerRecord> out;
    lastLoginTime = 0.0;
    for (const LoginPlayerRecord& record : loginPlayer) {
        if (record.serverId != serverId) continue;
        out.push_back(record);
        lastLoginTime = std::max(lastLoginTime, record.loginTime);
    }
    return out;
}

bool BandPlayerData::checkCanLogin(std::string_view playerId, std::string_view serverId) {
    if (serverId == "-1") return true;
    // No channel login yet: the connection that follows asks the SDK to log in, so no account
    // enters with this press and none is counted.
    if (playerId.empty()) return true;
    const std::vector<LoginPlayerRecord> records = getAllPlayerByServer(serverId);
    bool can = static_cast<std::int64_t>(records.size()) < maxLoginNum;
    if (!can) {
        can = std::any_of(records.begin(), records.end(),
                          [&](const LoginPlayerRecord& r) { return r.id == playerId; });
    }
    if (!can) can = gameDataManager->serverTime - lastLoginTime > loginIntervalTime;
    if (!can) return false;
    addLoginPlayer(playerId, serverId);
    return true;
}

void BandPlayerData::addLoginPlayer(std::string_view playerId, std::string_view serverId) {
    const double now = gameDataManager->serverTime;
    const auto it = std::find_if(loginPlayer.begin(), loginPlayer.end(), [&](const LoginPlayerRecord& r) {
        return r.id == playerId && r.serverId == serverId;
    });
    if (it != loginPlayer.end()) {
        it->loginTime = now;
    } else {
        loginPlayer.push_back({std::string(playerId), now, std::string(serverId)});
    }
    saveAllPlayer();
}

void BandPlayerData::saveAllPlayer() const {
    nlohmann::json list = nlohmann::json::array();
    for (const LoginPlayerRecord& record : loginPlayer) {
        list.push_back(
            {{"id", record.id}, {"loginTime", timeText(record.loginTime)}, {"serverId", record.serverId}});
    }
    const nlohmann::json doc = {{"loginPlayer", std::move(list)}};
    host::localStore->SetString(kStoreKey,
                                doc.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void BandPlayerData::setServerTime(std::int64_t serverTimeMs) {
    gameDataManager->serverTime = static_cast<double>(serverTimeMs) / 1000.0;
}

double BandPlayerData::remainingWait() const {
    return loginIntervalTime - (gameDataManager->serverTime - lastLoginTime);
}

}  // namespace game
