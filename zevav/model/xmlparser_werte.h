// Value conversions shared by the fault-location and stage readers of the
// exchange XML import. A text that does not read is logged once per element
// as "Datenfeld: %1 (Zeile %2, Spalte %3)" and gives "not set".
#pragma once

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/czeitvdn.h"

#include <functional>
#include <utility>
#include <optional>
#include <string>

class CXmlBasisHandler;

namespace xmlparser_werte {

constexpr int NICHT_GESETZT = 99999999;
constexpr double NICHT_GESETZT_D = 99999999.0;

// The character data of one element with its conversions, each done at
// most once.
class CElementwert {
public:
    // melder receives the finished message line. The text stays where it
    // is while the value lives.
    using FMelder = std::function<void(const CQString&)>;
    CElementwert(const CXmlBasisHandler& handler, const CQString& text, FMelder melder)
        : fhandler(handler), ftext(text), fmelder(std::move(melder))
    {
    }
    const CQString& text() const { return ftext; }
    // Latin-1, '?' for a character beyond it.
    std::string latin1() const;
    // Empty or blank: not set; unreadable or not finite: logged, not set.
    double zahl();
    // Empty or blank: not set; not an integer: logged, not set.
    int ganz();
    // A count: as ganz, and a negative value is logged and not set.
    int anzahl();
    // Invalid (empty) when the text does not read; logged.
    CZeitVDN zeit();
    // Logs the text as unreadable for the current element.
    void melde_unlesbar() const;

private:
    const CXmlBasisHandler& fhandler;
    const CQString& ftext;
    FMelder fmelder;
    std::optional<double> fzahl;
    std::optional<int> fganz;
    mutable bool fgemeldet = false;
};

// Above the limit of the "greater than 0" rows; never a not-set value.
inline bool ist_positiv(double wert) { return wert > 0.000001 && wert != NICHT_GESETZT_D; }

}  // namespace xmlparser_werte
