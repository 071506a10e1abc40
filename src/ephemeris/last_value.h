// Remembers, per thread, the value of a pure computation for the last
// argument it was asked for. The ten bodies of one chart share the moment,
// and with it the nutation, the obliquity and the Sun's motion; each is
// computed once per moment instead of once per body. Per thread, so the
// operations stay reentrant.
#pragma once

#include <type_traits>

namespace natal {

template <typename Key, typename Value>
class TLastValue {
    // A thread_local with a destructor would register it with the C runtime,
    // which then calls into the library after it has been unloaded.
    static_assert(std::is_trivially_destructible_v<Key> && std::is_trivially_destructible_v<Value>,
                  "kept per thread in a library that is unloaded: no destructor");

public:
    template <typename Compute>
    const Value& Get(const Key& key, Compute compute) {
        if (!valid_ || !(key == key_)) {
            value_ = compute();
            key_ = key;
            valid_ = true;
        }
        return value_;
    }

private:
    Key key_{};
    Value value_{};
    bool valid_ = false;
};

}  // namespace natal
