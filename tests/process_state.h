// The one way a test changes process-wide state: a ScopedState holds the
// calculation lock for the test's scope (ComputeChart and DrawChart check it)
// and, when the scope ends, puts back every setting of foundations/settings.h,
// the random generator's seed and whatever further variables it was given
// (ChartStyle, ChartPalette, ...), whether the test passed, failed or threw.
// Scopes nest: an inner one restores what it saved, the outer one keeps the lock.
//
//     ScopedState state;                            // the settings and the seed
//     ScopedState state(ChartStyle, ChartPalette);  // and the style and palette
//
// Not for tests that run the page's handlers: those take the lock themselves.
#pragma once

#include <mutex>
#include <tuple>

#include "foundations/calc_lock.h"
#include "foundations/settings.h"
#include "rtl/random.h"

namespace natal::testing {

namespace process_state_detail {

// Every setting a test may change, by reference.
inline auto Settings() {
    return std::tie(HouseSystem, PolarHouseMode, Topocentric, AyanamsaIndex, MeanNode,
                    ApparentPositions, PartsDayNight, HelioCuspMode, WhiteMoonMode, EclipseAnywhere,
                    EclipseThreshold, DeltaTMode, HouseOfMode, SortMode, SortByApplying,
                    ParallelOrb, MeanMotions, ZodiacEpsilon, DateOrder, Clock12, AscLeft,
                    ZodiacColours, MarkIntercepted, MarkSharedSignCusps, DirIndex, DirSign,
                    LabelSizeFactor, LabelColor, LabelStyle, AspectPenStyles, ApplyingLineWidth,
                    SeparatingLineWidth);
}

template <typename Refs>
struct Values;
template <typename... T>
struct Values<std::tuple<T&...>> {
    using type = std::tuple<T...>;
};

}  // namespace process_state_detail

template <typename... Extra>
class ScopedState {
public:
    explicit ScopedState(Extra&... extra)
        : lock_(TakeLock()), extraRefs_(extra...), extraSaved_(extra...) {}
    ~ScopedState() {
        process_state_detail::Settings() = settings_;
        SetRandSeed(seed_);
        extraRefs_ = extraSaved_;
    }
    ScopedState(const ScopedState&) = delete;
    ScopedState& operator=(const ScopedState&) = delete;

private:
    // An inner scope of the same thread (a second helper object) leaves the
    // lock to the outer one.
    static std::unique_lock<TCalcLock> TakeLock() {
        if (CalcLock.HeldByThisThread()) return {};
        return std::unique_lock<TCalcLock>(CalcLock);
    }

    std::unique_lock<TCalcLock> lock_;
    typename process_state_detail::Values<decltype(process_state_detail::Settings())>::type
        settings_ = process_state_detail::Settings();
    std::uint32_t seed_ = RandSeed();
    std::tuple<Extra&...> extraRefs_;
    std::tuple<Extra...> extraSaved_;
};

ScopedState()->ScopedState<>;

}  // namespace natal::testing
