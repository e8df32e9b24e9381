// The rows of the customer's SAP gas fault workbook (CGasDroenmel): lines
// are rows, tabs separate the cells; row 1 is the header row. Nets of
// operator 700925 are loaded for 2026, no database is registered.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "gas/kunden/cgassapimport.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"

#include <QStringList>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    std::vector<QStringList> zeilen;
    for (const QString& z : text.split(QLatin1Char('\n'))) zeilen.push_back(z.split(QLatin1Char('\t')));
    auto zelle = [&zeilen](int r, int s) {
        if (r < 1 || s < 1 || r > static_cast<int>(zeilen.size())) return QString();
        const QStringList& z = zeilen[static_cast<size_t>(r - 1)];
        return s > z.size() ? QString() : z.at(s - 1);
    };
    for (const char* netz : {"Netz1", "Netz2", "Netz3"})
        CGasNetze::neuesNetz(CGasSchluessel(2, CQString("700925"), CQString(netz), 2026));
    try {
        (void)CGasDroenmel::importiere_zellen(nullptr, zelle);
    } catch (const CFehlerBasis&) {
        // A refused value ends the import as a program exception.
    }
    for (int r = 2; r <= static_cast<int>(zeilen.size()); ++r) {
        (void)CGasDroenmel::gib_stoerort(zelle(r, 32), zelle(r, 35));
        (void)CGasDroenmel::gib_mop(zelle(r, 5), zelle(r, 35), zelle(r, 1));
        (void)CGasDroenmel::gib_dn(zelle(r, 35));
        (void)CGasDroenmel::gib_material(zelle(r, 35));
    }
    CGasStoerung::loesche_alle_stoerungen();
    CGasNetze::loesche_alle();
    return 0;
}
