/*
 * Builds the code directory as pairs of texts and hands them row by row to a selection list. The
 * section table in gib_kennziffernzeilen fixes the order of the sections and names the catalogue
 * that each one draws on. fuelle_kennziffernverzeichnis adds no content of its own and needs the
 * hook that appends a row.
 */
#include "zevav/app/fenster_kennziffern.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/app/zevav_anbindung.h"

#include "zevav/model/cinfobasis.h"

#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"

#include <set>

namespace {

struct SAbschnitt {
    const char* titel;
    const char* schema;
    const char* katalog;
    // Codes left out of this section; they must equal the entry's fcode exactly.
    std::set<CQString> ohne;
};

}  // namespace

std::vector<std::pair<CQString, CQString>> gib_kennziffernzeilen()
{
    const bool oe = ist_oesterreich_variante();
    // G1 and G2 are dropped outside the Austrian variant, where the cause sections also use the
    // catalogues ending in _2006. The Austrian variant keeps both codes.
    const std::set<CQString> ohne_g1_g2 = oe ? std::set<CQString>{} : std::set<CQString>{"G1", "G2"};
    const std::vector<SAbschnitt> abschnitte = {
        {"Spannungsgruppe XU", "", "Spannungsgruppe", {}},
        {"Netzart XL", "", "Netzart", {}},
        {"Sternpunktbehandlung XS", "Schema B", "Sternpunktbehandlung", {}},
        {"Erdschlusserfassung", "Schema B", "Erfassung selbsterloeschender Erdschluesse", {}},
        {"Störungsanlass A", "Schema A", oe ? "Stoerungsanlass_A" : "Stoerungsanlass_A_2006", ohne_g1_g2},
        {"Störungsanlass A", "Schema B", oe ? "Stoerungsanlass_B" : "Stoerungsanlass_B_2006", ohne_g1_g2},
        {"Störungsauswirkung B", "Schema B", "Stoerungsauswirkung", {}},
        {"Fehlerart C", "Schema B", "Fehlerart", {}},
        {"Höhere Gewalt HG", "", "Hoehere Gewalt", {}},
        {"Rückwirkung aus nicht betr. Netz HR", "", "Rueckwirkung aus nicht betrachtetem Netz", {}},
        {"Fehlerort E", "Schema A", "Fehlerort_A", {}},
        {"Fehlerort E", "Schema B", "Fehlerort_B", {CQString("Stationsfehler")}},
        {"Ausfallart RAB", "Schema B", "Ausfallart", {}},
    };
    std::vector<std::pair<CQString, CQString>> zeilen;
    for (const SAbschnitt& a : abschnitte) {
        zeilen.emplace_back(CQString(a.titel), CQString(a.schema));
        // A catalogue that is not found still leaves its heading and empty row. With three
        // entries, one of them in ohne, a section gives four rows: heading, two entries, empty
        // row.
        if (const CInfoBasis* katalog = finde_infobasis(CQString(a.katalog))) {
            for (const CInfoEintrag& e : katalog->eintraege())
                if (!a.ohne.count(e.fcode)) zeilen.emplace_back(e.fcode, e.fkurztext);
        }
        zeilen.emplace_back(CQString(), CQString());
    }
    return zeilen;
}

void CUX_Zevav::fuelle_kennziffernverzeichnis(CAwAuswahlliste* liste)
{
    const auto& fuege_an = gib_zevav_anbindung().fuege_auswahlzeile_an;
    // Tested before the rows are built, since without the hook there is nowhere to put them.
    if (!fuege_an) {
        meldung_nicht_implementiert(QStringLiteral("fuelle_kennziffernverzeichnis()"));
        return;
    }
    for (const auto& zeile : gib_kennziffernzeilen()) fuege_an(liste, zeile.first, zeile.second);
}
