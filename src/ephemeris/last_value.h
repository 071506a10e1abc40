// Remembers, per thread, the value of a pure computation for the last
// argument it was asked for. The ten bodies of one chart share the moment,
// and with it the nutation, the obliquity and the Sun's motion; each is
// computed once per moment instead of once per body. Per thread, so the
// operations stay reentrant.
#pragma once

namespace natal {

template <typename Key, typename Value>
class TLastValue {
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
