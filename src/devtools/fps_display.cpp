#include "devtools/fps_display.h"

#include "frame/app.h"
#include "session/net/socket_mgr.h"

namespace Vorn {

void FPSDisplay::Build(Layout canvas) {
    const auto text = canvas.Text("FPSDisplay", Theme::SMALL).Align(Anchor::TOP_RIGHT).At(Anchor::TOP_RIGHT, {-4, 0});
    text.Add<FPSDisplay>().label = text;
}

void FPSDisplay::OnCreated() {
    SetEnabled(App::Dev() || AlwaysOn);
}

void FPSDisplay::OnFrame(float dt) {
    constexpr float SMOOTHING = 0.1f;
    deltaTime += (dt - deltaTime) * SMOOTHING;
    const auto* socket = SocketMgr::Instance();
    const int rate = RoundToInt(1 / deltaTime);
    socket->IsOpen() ? label->SetText(fmt::format("{}\n{}", rate, socket->Latency())) : label->SetNumber(rate);
}

}  // namespace Vorn
