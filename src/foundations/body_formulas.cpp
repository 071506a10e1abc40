/*
 * Walks a formula byte by byte, in FormulaBodies to collect the bodies it names and in EvalFormula
 * to compute its value. In both, a marker byte is a toggle: the same byte opens and closes a
 * literal. The value is one running sum in extended precision, reduced to the circle only at the
 * end.
 */
#include "foundations/body_formulas.h"

#include "foundations/angles.h"
#include "foundations/calendar.h"
#include "foundations/number_parsing.h"
#include "foundations/settings.h"
#include "foundations/sexagesimal.h"

namespace natal {

// The length is given because the first byte, the Sun's index 0, would otherwise end the string at
// once.
const ShortString PictureFormula("\x00\xFA\x01\xFB\x02", 5);

void FormulaBodies(const ShortString& Formula, TByteSet& Bodies) {
    Bodies.reset();
    bool inLiteral = false;
    for (const char c : Formula) {
        const auto b = static_cast<unsigned char>(c);
        if (b == FormulaRateLiteral || b == FormulaDegreeLiteral) {
            // The digits of a literal are bytes below 250 too: without this flag a "5" would set
            // bit 53.
            inLiteral = !inLiteral;
        } else if (!inLiteral && b < FormulaAdd) {
            Bodies.set(b);
        }
    }
}

double EvalFormula(const ShortString& Formula, const TBodyValues& Values, double T) {
    long double sum = 0.0L;
    long double sign = 1.0L;
    bool inDegrees = false;
    bool inRate = false;
    ShortString degreeText;
    ShortString rateText;
    for (const char c : Formula) {
        const auto b = static_cast<unsigned char>(c);
        if (b == FormulaAdd) {
            // The sign holds until the next operator byte. With Sun 100, Moon 300 and Mercury 50
            // the Picture formula gives 100 + 300 - 50 = 350.
            sign = 1.0L;
        } else if (b == FormulaSubtract) {
            sign = -1.0L;
        } else if (b == FormulaDegreeLiteral) {
            inDegrees = !inDegrees;
            if (!inDegrees) {
                double number = 0.0;
                if (StrToDouble(degreeText, number)) sum += sign * PackedToDec(number);
                degreeText.clear();
            }
        } else if (b == FormulaRateLiteral) {
            inRate = !inRate;
            if (!inRate) {
                double number = 0.0;
                if (StrToDouble(rateText, number)) {
                    // Years since the start of 2000, negative before it. A packed rate of 0.30 is
                    // half a degree, so ten years add 5 degrees.
                    const long double years =
                        (static_cast<long double>(T) - CalendarToT(2000, 1, 1, 0.0)) /
                        (static_cast<long double>(TropicalYearDays) * OneDayT);
                    sum += sign * PackedToDec(number) * years;
                }
                rateText.clear();
            }
        } else if (inDegrees) {
            degreeText += c;
        } else if (inRate) {
            rateText += c;
        } else {
            // A byte outside a literal must be a body; any other byte leaves
            // the formula without a value rather than reading past the array.
            if (b >= Values.size()) return NoValue;
            const double value = Values[b];
            if (value == NoValue) return NoValue;
            sum += sign * value;
        }
    }
    return NormMod(360, static_cast<double>(sum));
}

}  // namespace natal
