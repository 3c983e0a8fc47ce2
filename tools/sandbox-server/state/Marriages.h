#pragma once
// What a role's marriages keep: the proposals addressed to the player and each child's match
// and wedding, and the in-laws the weddings made (their letters, the children touring with them,
// the care requests). The marriage and the in-laws' answers keep them; the role carries them, so
// they lie here, apart from either family's answers.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct SandboxProposal {
    std::int64_t childId = 0;
    std::string name;
    std::int16_t identity = 0;
    std::int16_t sex = 0;
    std::string portrait;
    std::int64_t attr = 0;
    std::string player;
};

struct SandboxMarriage {
    std::int16_t state = 0;  // 0 single, 1 proposing, 2 refused, 3 in hand, 4 married
    std::int64_t requestid = 0;
    std::string requestname;
    std::int64_t deadlineMs = 0;  // of an open proposal
    std::string marriagename, marriagebsx, marriagefathername;
    std::int64_t marriageattr = 0;
    std::int16_t paidKind = 0;  // how an open proposal was paid: 1 gold, 2 the item
};

struct MarriageState {
    bool seeded = false;
    std::vector<SandboxProposal> requests;            // addressed to the player
    std::map<std::int64_t, SandboxMarriage> byChild;  // the player's children
};

struct SandboxLetter {
    std::int64_t senderID = 0, recieverID = 0, mailID = 0;
    std::string content;
    std::int32_t time = 0;  // seconds
    bool read = false;
    bool reply = false;
};

struct SandboxHistory {
    std::string fathername, childname, wifename;
    std::int16_t isagree = 0;
    std::int64_t addpower = 0, afterpower = 0;
};

struct SandboxInLaw {
    std::int64_t id = 0;
    std::string name, alliance, head;
    std::int64_t power = 0;
    std::int32_t friendships = 0;
    bool ignore = false;
    std::int64_t childID = 0;    // the role's child touring there, 0 none
    std::int64_t tourEndMs = 0;  // of that tour
    std::int32_t relativetime = 0;
    std::int32_t level = 0;
    std::int32_t newFashionSid = 0;
    std::vector<SandboxLetter> letters;
    std::vector<SandboxHistory> histories;  // unread outcomes
};

struct SandboxCareRequest {
    std::int64_t fatherID = 0;
    std::string fatherName;
    std::int64_t childID = 0;
    std::int32_t childLevel = 0, aptitude = 0;
    std::string childName, childHead;
    std::int64_t childAttribute = 0;
};

struct QingjiaState {
    bool seeded = false;
    std::vector<SandboxInLaw> inLaws;
    std::vector<SandboxCareRequest> applies;
    std::set<std::int64_t> studying, studied;
    std::map<std::int64_t, std::int16_t> toursLeft;
    std::set<std::int32_t> usedWives;
    std::int64_t nextMailId = 7'000'000'000'001;
    std::int64_t nextVisitorId = 6'000'000'000'001;
    std::int32_t nextRelative = 3;
};

}  // namespace sandbox
