#pragma once
// A small state machine: named states of one owner, one current at a time. A state's enter,
// update and exit are given the machine, so a state may change the state from inside update.

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class Fsm;

class FsmState {
public:
    explicit FsmState(std::string name) : name(std::move(name)) {}
    virtual ~FsmState() = default;
    virtual void enter(Fsm& /*fsm*/) {}
    virtual void update(Fsm& /*fsm*/) {}
    virtual void exit(Fsm& /*fsm*/) {}
    const std::string name;
};

class Fsm {
public:
    explicit Fsm(void* owner) : owner(owner) {}

    // Adds the state under its name; a missing state, an empty name or a name already taken
    // changes nothing (the first registration stays).
    void registerState(std::unique_ptr<FsmState> state);
    // An unknown name logs "目标状态不存在 ~" and keeps the current state; otherwise exit of the
    // current state, then enter of the named one (the current one too: it is entered again).
    void changeState(std::string_view name);
    void update();

    void* const owner;
    const FsmState* current() const { return curState; }
    std::string_view currentName() const { return curState ? std::string_view(curState->name) : ""; }

private:
    std::map<std::string, std::unique_ptr<FsmState>, std::less<>> stateDic;
    FsmState* curState = nullptr;
};

}  // namespace game
