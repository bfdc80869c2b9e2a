#pragma once

#include "frame/extensions.h"
#include "frame/helpers.h"
#include "frame/singleton.h"
#include "frame/state_machine.h"
#include "frame/ui/fitters.h"
#include "protocol/wire.h"

// The general-purpose library's names for the frame's own classes.
namespace Vorn::Kelmo::Engine {

using Vorn::FullArea;
using Vorn::FullRect;
using Vorn::SceneObject;
using Vorn::Singleton;
using Vorn::State;
using SafeArea = SafeAreaScaler;
namespace EngineExt = Vorn::EngineExt;
namespace Helpers = Vorn::Helpers;

// A machine without a fixed step: it changes state in its frame update.
template <class T>
class FiniteStateMachine : public Vorn::FiniteStateMachine<T> {
public:
    using Vorn::FiniteStateMachine<T>::FiniteStateMachine;

    void ChangeState(std::string_view id) { this->next = this->Find(id); }
    void OnUpdateDelta(int) = delete;

    void OnUpdate() {
        if (this->anyState) this->anyState->OnUpdate(this->owner);
        this->ApplyChange();
        Vorn::FiniteStateMachine<T>::OnUpdate();
    }
};

namespace Extensions {

using Vorn::Extensions::At;
using Vorn::Extensions::getChildObject;
using Vorn::Extensions::GetMaxY;
using Vorn::Extensions::GetMinY;
using Vorn::Extensions::ReadAllBytes;
using Vorn::Extensions::Remap;
using Vorn::Extensions::Search;

// Without the game's compression.
template <class T>
std::vector<uint8_t> ToByteArray(const T& record) {
    return EncodePlain(record);
}

template <class T>
Ref<T> FromByteArray(std::span<const uint8_t> bytes) {
    return Decode<T>(bytes);
}

}  // namespace Extensions
}  // namespace Vorn::Kelmo::Engine

namespace Vorn::KelmoEngine {

struct TestClass : Component {
    static int TestMethod() { return 1; }
};

}  // namespace Vorn::KelmoEngine
