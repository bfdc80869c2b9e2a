#pragma once

#include "frame/state_machine.h"

namespace Vorn {

class Unit;

class UnitBaseState : public State<Unit> {
public:
    // Runs when the state is requested, up to two steps before it is entered.
    virtual void OnPrepare(Unit& /*unit*/) {}
};

void AddUnitStates(FiniteStateMachine<Unit>& fsm);

}  // namespace Vorn
