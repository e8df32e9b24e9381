/*
 * Fills and exports the protection rows of a fault and translates their kind between stored digit,
 * number and label. A record is built for its fault and then given its number and start values by
 * initialisiere, which looks at the fault's other records. The XML export reads the finished row
 * and adds the label through the same kind functions the rest of the program can call.
 */
#include "zevav/model/schutz.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/strom_datenstruktur.h"
#include "zevav/model/tabellenzeile_xml.h"

#include "foundation/db/cdbdaten.h"
#include "foundation/widgets/cxmlschreiber.h"

#include <QLatin1String>

#include <algorithm>
#include <iterator>

namespace {

// The position is the stored kind minus one, so reordering would change the meaning of saved rows.
// The bounds follow the array's size, but gib_schutzart reads a single digit and so reaches nine
// labels at most.
const char* const SCHUTZARTEN[] = {"Buchh.", "Diff.", "Dist.", "SS-Sch.", "Res.", "UMZ"};
constexpr int ANZAHL_SCHUTZARTEN = static_cast<int>(std::size(SCHUTZARTEN));

}  // namespace

ORV_KLASSE_DEF(CSchutz, CObjekt)

CSchutz::CSchutz(CStoerung* stoerung) : CStoerungsZeile(stoerung, TABELLE) {}

CSchutz::CSchutz(CStoerung* stoerung, const CSchutz& quelle) : CStoerungsZeile(stoerung, quelle) {}

CSchutz::~CSchutz() = default;

void CSchutz::ausgabe(std::ostream&) const {}


// Others numbered 2 and 5 give 6; two others both numbered 1 give 3, because the count plus one is
// larger than 1 + 1.
void CSchutz::initialisiere(const CZeitVDN& zeit, const CQString& station, const CQString& feld)
{
    int nummer = 1;
    if (fstoerung) {
        setze_int(SPALTE_STOERUNG_ID, fstoerung->gib_iddatenbank());
        int andere = 0;
        for (const CSchutz* s : fstoerung->gib_schutz()) {
            // The record may already be in the fault's list; its own number must not push the new
            // one up.
            if (!s || s == this) continue;
            ++andere;
            const int n = s->gib_nummer();
            // 99999999 stands for "not set"; counted as a number it would make the next one
            // 100000000.
            if (n > 0 && n != 99999999) nummer = std::max(nummer, n + 1);
        }
        nummer = std::max(nummer, andere + 1);
    }
    setze_int(SPALTE_ID, -1);
    setze_int(SPALTE_NUMMER, nummer);
    setze_zeit(SPALTE_BEGINN, zeit);
    setze_zeit(SPALTE_ENDE, zeit);
    setze_string(SPALTE_STATION, station);
    setze_string(SPALTE_FELD, feld);
}

void schreibe_schutzdaten_xml(const CSchutz& schutz)
{
    CXmlSchreiber* x = CXmlSchreiber::gib_aktuellen();
    if (!x) return;
    x->oeffne_element(CQString("Schutzdaten"), CQString("Schutz"));
    schreibe_tabellenzeile_xml(*x, schutz.gib_daten(), [](unsigned spalte, const CQString& text) {
        CXmlAttribute attribute;
        if (spalte == CSchutz::SPALTE_ART)
            attribute[CQString("text")] = CQString(gib_schutzart_text(gib_schutzart(text)));
        return attribute;
    });
}

int gib_schutzart(const QString& ziffer)
{
    if (ziffer.size() != 1) return 0;
    // Characters below '0' give negative values and letters large ones ('A' gives 17), so the
    // range test rejects both.
    const int z = ziffer.at(0).unicode() - '0';
    return z >= 1 && z <= ANZAHL_SCHUTZARTEN ? z : 0;
}

QString gib_schutzart_ziffer(int art) { return QString::number(art >= 1 && art <= ANZAHL_SCHUTZARTEN ? art : 0); }

int gib_schutzart_aus_text(const QString& text)
{
    for (int i = ANZAHL_SCHUTZARTEN; i >= 1; --i)
        if (text == QLatin1String(SCHUTZARTEN[i - 1])) return i;
    return 0;
}

QString gib_schutzart_text(int art)
{
    return art >= 1 && art <= ANZAHL_SCHUTZARTEN ? QString::fromLatin1(SCHUTZARTEN[art - 1])
                                                 : QStringLiteral("???");
}
