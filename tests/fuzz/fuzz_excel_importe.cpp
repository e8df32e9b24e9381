// The row interpretation of the Excel imports, chosen by the first byte:
// 0 the customer table rows (lines of tab-separated cells), 1 the
// customer-version-33 fields ("identifier<TAB>value" lines), 2 the regulator
// workbook (a heading line, then value lines), 3 the fixed networks rows,
// 4 the regulator run over the rest as a workbook file, 5 the
// supply-interruption rows and station-id rows.
#include "tests/fuzz/fuzzhilfe.h"

#include "zevav/master/imports/cmisc.h"
#include "zevav/master/lookups/excel_tabellenimport.h"
#include "zevav/master/lookups/ledravon_zeile.h"

#include "foundation/core/cfehler.h"

#include <QStringList>

namespace {

// The split keeps empty parts, so an empty text still gives one row with one empty cell. bna()
// relies on this when it takes the first row unchecked.
std::vector<QStringList> zeilen(const QString& text)
{
    std::vector<QStringList> z;
    for (const QString& zeile : text.split(QLatin1Char('\n'))) z.push_back(zeile.split(QLatin1Char('\t')));
    return z;
}

void tabellen(const QString& text)
{
    excel_tabellenimport::SBeschreibung b;
    // Eighteen columns, with the flag set for 4, 9 and 14. The length list below has just five
    // entries, so it is shorter than the column table.
    for (unsigned i = 0; i < 18; ++i) b.spalten.push_back({i, i % 5 == 4});
    const std::vector<int> laengen{40, 80, 0, 1, 255};
    bool erste = true;
    for (const QStringList& z : zeilen(text)) {
        if (erste && !z.isEmpty()) excel_tabellenimport::ist_kopfzeile(z.first());
        erste = false;
        QString kc;
        // Each value must point into the column table, 0 to 17 here, however many cells the row
        // has.
        for (const auto& w : excel_tabellenimport::deute_zeile(b, z, laengen, &kc))
            if (w.spalte < 0 || w.spalte >= static_cast<int>(b.spalten.size())) __builtin_trap();
        double d = 0;
        for (const QString& zelle : z) excel_tabellenimport::lies_zahl(zelle, d);
    }
}

void ledravon_felder(const QString& text)
{
    for (const QStringList& z : zeilen(text)) {
        // value() gives an empty text for a missing cell, so a line without a tab is read as a
        // field with an empty value.
        const QString feld = z.value(0);
        const QString wert = z.value(1);
        const ledravon::SFeld f = ledravon::zerlege_feld(feld);
        if (f.fehlerort < 1) __builtin_trap();
        ledravon::ist_schluesselfeld(f.name);
        ledravon::ist_ja(wert);
        ledravon::ist_f_code(ledravon::fehlerort_code(wert));
        ledravon::stationsname(wert);
        ledravon::netzschluessel(feld, wert);
    }
}

void bna(const QString& text)
{
    const std::vector<QStringList> z = zeilen(text);
    QStringList felder;
    for (const QString& k : z.front()) felder << bna_excel::feldname(k);
    // A row may be longer than the heading. With two headings and three cells, the third cell is
    // converted under an empty field name.
    for (std::size_t r = 1; r < z.size(); ++r)
        for (int c = 0; c < z[r].size(); ++c) bna_excel::wandle(felder.value(c), z[r].at(c).trimmed());
}

void netzzeilen(const QString& text)
{
    for (const QStringList& z : zeilen(text)) {
        const netzdatei::SZeile r = netzdatei::deute(z);
        netzdatei::ursache(r.ursache);
    }
}

void vu_zeilen(const QString& text)
{
    for (const QStringList& z : zeilen(text)) {
        const vu_excel::SZeile r = vu_excel::deute(z);
        // Even a blank line must come back with a station number.
        if (r.stationsnummer.isEmpty()) __builtin_trap();
        // The flag starts afresh for each row but is carried through the four modes.
        bool anlass50 = false;
        for (int modus = 0; modus < 4; ++modus) vu_excel::fehlerort_code(r.fehlerort, modus, anlass50);
        vu_excel::anlass_code(r.anlass);
        vu_excel::deute_kennung(z);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    // The first byte is the selector. Without this check an empty input would be read past its end
    // and the size less one would wrap round.
    if (groesse < 1) return 0;
    // Bytes above 5 wrap round: 10 gives 4, the workbook branch, which is the one value left for
    // the default.
    const int art = daten[0] % 6;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(daten + 1), static_cast<int>(groesse - 1));
    try {
        switch (art) {
        case 0: tabellen(text); break;
        case 1: ledravon_felder(text); break;
        case 2: bna(text); break;
        case 3: netzzeilen(text); break;
        case 5: vu_zeilen(text); break;
        default: {
            const QString mappe = orvesta_fuzz::schreibe_eingabe(daten + 1, groesse - 1, "eingabe.xlsx");
            bna_excel::schreibe(CQString(mappe), CQString(mappe + QStringLiteral(".xml")));
            break;
        }
        }
    } catch (const CFehlerBasis&) {
        // An input error of a conversion.
    }
    return 0;
}
