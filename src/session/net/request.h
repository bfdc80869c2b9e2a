#pragma once

#include <functional>

#include "engine/scene/event.h"
#include "gamedata/record_extensions.h"

namespace Vorn {

using OnRecvDelegate = Callback<const BaseReq&, const BaseRes&>;
using OnFallbackDelegate = Callback<>;

// A request in the queue or in flight.
struct SessionRequest {
    BaseReq baseReq;
    OnRecvDelegate callback;
    // Runs at once, in place of a popup, when the server refuses the request by its code; and when the player
    // dismisses the message of a failed result.
    OnFallbackDelegate fallback;
};

// What a handler takes when it wants to hear of failed results too. `->` reaches the response.
template <ResponseRecord Res>
struct Reply {
    const BaseRes& baseRes;

    bool Failed() const { return Extensions::Failed(baseRes); }
    // The transport shows the message once the handler has returned.
    bool HasMessage() const { return !baseRes.Result->ResultMsg.empty(); }
    Ref<Res> operator->() const { return baseRes.Response.template As<Res>(); }
};

namespace Detail {

// A method of the owner, or any other callable.
template <class T, class Handler>
auto BindTo(T* owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        return std::bind_front(handler, owner);
    } else {
        return handler;
    }
}

template <class Res, class Handler>
void Deliver(Handler& handler, const BaseRes& baseRes) {
    const Reply<Res> reply{baseRes};
    if constexpr (std::invocable<Handler&, const Res&>) {
        if (!reply.Failed()) handler(*baseRes.Response.template As<Res>());
    } else if constexpr (std::invocable<Handler&>) {
        if (!reply.Failed()) handler();
    } else {
        handler(reply);
    }
}

}  // namespace Detail

// Handler and fallback are methods of the owner or lambdas, and never run once the owner has ended. What the handler
// takes decides when it runs:
//     void RecvChestOpenRes(const ChestOpenRes& res);         // After a success; so does one that takes nothing.
//     void RecvChestOpenRes(const Reply<ChestOpenRes>& res);  // After a failed result as well.
template <class T, RequestRecord Req, class Handler, class Fallback = std::nullptr_t>
SessionRequest MakeRequest(T* owner, Req record, Handler handler, Fallback fallback = nullptr) {
    auto deliver = [bound = Detail::BindTo(owner, std::move(handler))](const BaseReq&, const BaseRes& baseRes) mutable {
        Detail::Deliver<typename Req::Reply>(bound, baseRes);
    };
    return {.baseReq = {.Request = std::move(record)},
            .callback = {owner, std::move(deliver)},
            .fallback = {owner, Action(Detail::BindTo(owner, std::move(fallback)))}};
}

}  // namespace Vorn
