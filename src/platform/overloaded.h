// One visitor for std::visit from several lambdas, one per alternative.
// Each lambda names its alternative's type: a visit that leaves one out
// does not compile, so a new alternative shows every place that must
// handle it. (A lambda taking `auto` would take the left-out ones too:
// visits over the failure kinds have none.)
#pragma once

namespace platform {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace platform
