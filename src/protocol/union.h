#pragma once

#include <memory>
#include <string_view>

#include "protocol/values.h"

namespace Vorn {
inline namespace Protocols {

// A request names its response as Reply, and travels under that response's key.
template <class T>
concept RequestRecord = requires {
    T::Reply::RESPONSE_KEY;
};
template <class T>
concept ResponseRecord = requires {
    T::RESPONSE_KEY;
};
template <class T>
concept MessageRecord = requires {
    T::MESSAGE_KEY;
};

struct RequestKeys {
    static constexpr std::string_view UNION = "IRequest";
    template <RequestRecord T>
    static constexpr int OF = T::Reply::RESPONSE_KEY;
};

struct ResponseKeys {
    static constexpr std::string_view UNION = "IResponse";
    template <ResponseRecord T>
    static constexpr int OF = T::RESPONSE_KEY;
};

struct MessageKeys {
    static constexpr std::string_view UNION = "IMessage";
    template <MessageRecord T>
    static constexpr int OF = T::MESSAGE_KEY;
};

// One record out of many kinds, or none. Copies share the record.
template <class Keys>
class Union {
public:
    // The key of the placeholder that can be neither sent nor read.
    static constexpr int NULL_KEY = 0;

    Union() = default;
    template <class T>
    requires requires { Keys::template OF<T>; }
    Union(T value) : key(Keys::template OF<T>), record(std::make_shared<T>(std::move(value))) {}

    explicit operator bool() const { return record != nullptr; }
    int Key() const { return key; }
    // The name of the record's type, as in "LoginReq"; empty when there is none.
    std::string_view Name() const;

    template <class T>
    bool Is() const {
        return key == Keys::template OF<T>;
    }

    // The record, absent when it is of another kind.
    template <class T>
    Ref<T> As() const {
        return Is<T>() ? std::static_pointer_cast<T>(record) : nullptr;
    }

private:
    int key = NULL_KEY;
    std::shared_ptr<void> record;
};

using IRequest = Union<RequestKeys>;
using IResponse = Union<ResponseKeys>;
using IMessage = Union<MessageKeys>;

}  // namespace Protocols
}  // namespace Vorn
