#pragma once
// The aspect test, the aspect list of a page and the search over one chart.

#include <cstdint>
#include <memory>
#include <vector>

#include "foundations/aspect_defs.h"
#include "foundations/aspect_items.h"
#include "foundations/chart_records.h"

namespace natal {

// Whether P1 and P2 stand in the aspect Angle (degrees, or a code from 500
// up) within Orb (strictly). NoValue never forms an aspect.
bool IsAspect(double Angle, double Orb, double P1, double P2);

class TAsp_List {
public:
    TAsp_List() = default;
    TAsp_List(const TAsp_List&) = delete;
    TAsp_List& operator=(const TAsp_List&) = delete;

    int Count() const { return static_cast<int>(Items.size()); }
    void Clear() { Items.clear(); }

    // Index outside 0..Count-1: EListError "List index out of bounds (%d)".
    void GetItem(int Index, TAspItem& Item) const;
    TAspItem* ItemRef(int Index);

    // An aspect of kind 10. An opposition of a body to one house cusp becomes
    // a conjunction with the opposite cusp; an opposition of two cusps, and an
    // item equal to one already listed, are not added.
    void AddAspect(uint8_t Body1, uint8_t Body2, uint8_t Aspect, int16_t CoordType,
                   int16_t Harmonic, float Pos1, float Pos2, float Deviation, float Orb,
                   int8_t Motion);
    // An aspect of kind 12, without motion and without the cusp rewrite.
    void AddAspect12(uint8_t Body1, uint8_t Body2, uint8_t Aspect, int16_t CoordType,
                     int16_t Harmonic, float Pos1, float Pos2, float Deviation, float Orb);

    void Sort(uint8_t Mode);

    std::vector<std::unique_ptr<TAspItem>> Items;

private:
    void Append(TAspItem Item);
};

void FindAspects(const TChartData& Chart, int CoordType, int Harmonic, bool FixedOrb, double Orb,
                 TAsp_List& List, bool ClearFirst, uint8_t Kind, bool SortAfter,
                 bool UseMeanMotions);

}  // namespace natal
