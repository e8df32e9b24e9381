/*
 * Fills three sheets of a workbook from the stored nets and faults. The faults of the chosen nets
 * are sorted, then each reportable supply stage becomes a row of the interruption sheet; on the
 * way it is noted whether there was a row and which faults count for the quotas. The master data
 * and the quotas use these two results, so the interruption sheet has to come first. Writing goes
 * to the sheet last selected with setze_blatt. A failed sheet does not stop the others.
 */
#include "gas/bna/cgaserhebungsbogen.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasstoerungen.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/shell/cqexcel.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>

#include <algorithm>
#include <set>
#include <vector>

const char* const GAS_ERHEBUNG_BLATT_GRUNDDATEN = "Grunddaten";
const char* const GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN = "Versorgungsunterbrechungen";
// This name has letters beyond ASCII, which is why blatt() decodes the names as UTF-8. Sheets are
// selected by these names, so they have to match those in the template.
const char* const GAS_ERHEBUNG_BLATT_BERICHTE = "Berichte gemäß §52 S.3 und 4";

namespace {

// Marks a value that was never set. It has to be caught before adding up, or one net without a
// number would add 99999999 to a total.
constexpr int NICHT_GESETZT = 99999999;

QString tr_e(const char* text) { return QCoreApplication::translate("CGasErhebungsbogen", text); }

CQString blatt(const char* name) { return CQString(QString::fromUtf8(name)); }

// 0 for an unset value.
double oder_null(double wert) { return wert == NICHT_GESETZT ? 0.0 : wert; }

// Rounds to six significant digits: 1234.5678 becomes "1234.57".
QString zahl(double wert) { return QString::number(wert, 'g', 6); }

std::vector<CGasNetz*> waehle_netze(int jahr, const QString& evu, const QString& auswahl)
{
    if (auswahl == QLatin1String("Alle")) return CGasNetze::gib_netze_jahr_evu(jahr, CQString(evu));
    return CGasNetze::gib_netze_sortiert_jahr_evu_bna(jahr, CQString(evu), CQString(auswahl));
}

// The faults of the nets in a fixed order, so that equal data give equal
// workbooks.
std::vector<CGasStoerung*> stoerungen_der_netze(const std::vector<CGasNetz*>& netze)
{
    // The set orders pointers by address, which can change between runs, so its own order is no
    // use for the rows.
    const std::set<CGasStoerung*> menge = CGasStoerungen::gib_stoerungen_der_netze(netze);
    std::vector<CGasStoerung*> liste(menge.begin(), menge.end());
    std::sort(liste.begin(), liste.end(), [](const CGasStoerung* a, const CGasStoerung* b) {
        return QString(a->gib_name()) < QString(b->gib_name());
    });
    return liste;
}

// Writes texts into the current sheet. It holds only a reference, so excel has to outlive it, and
// a setze_blatt on excel also changes where it writes.
class CSchreiber {
public:
    explicit CSchreiber(CQExcel& excel) : fexcel(excel) {}
    void text(int zeile, int spalte, const QString& wert) { fexcel.setze_wert(zeile, spalte, CQString(wert)); }

private:
    CQExcel& fexcel;
};

// One row of the interruption sheet.
void schreibe_stufe(CSchreiber& s, int zeile, const CGasStoerung& stoerung, const CGasVersorgungsstufen& stufe,
                    const QString& anlass)
{
    // A stage with an invalid start still gets its row, with columns 1 and 2 left unwritten.
    const CZeitVDN beginn = stufe.gib_zeit(e_gv_v_tva);
    if (!beginn.ist_ungueltig()) {
        s.text(zeile, 1, beginn.gib_datum_text(false, true));
        s.text(zeile, 2, QString::asprintf("%02d:%02d", beginn.gib_stunde(), beginn.gib_minute()));
    }
    // Whole minutes, with the rest cut off: 3659 seconds give 60.
    const int minuten = stufe.gib_dauer_sekunden() / 60;
    s.text(zeile, 3, QString::number(minuten));
    s.text(zeile, 4, anlass);
    const bool gruppe1 = stufe.ist_kundengruppe_1();
    s.text(zeile, 5, gruppe1 ? QStringLiteral("1") : QStringLiteral("2"));
    if (gruppe1) {
        // Without a number of final consumers there is no extent to report.
        const int lv = stufe.gib_uint(e_gv_i_lv, true);
        if (lv != NICHT_GESETZT) s.text(zeile, 6, QString::number(lv));
        const double lvmin = stufe.gib_lvminuten();
        if (lvmin != NICHT_GESETZT) s.text(zeile, 9, QString::number(static_cast<long long>(lvmin)));
    } else {
        // Outside group 1 the extent is the sum of two values, an unset one counting as 0: 500 and
        // unset give 500. These cells therefore get a number in any case, while group 1 leaves
        // them unwritten when the value is unset. Adding as long long keeps two large values from
        // overflowing.
        const long long leistung = static_cast<long long>(oder_null(stufe.gib_uint(e_gv_i_leistung_lv, true))) +
                                   static_cast<long long>(oder_null(stufe.gib_uint(e_gv_i_leistung_nb, true)));
        s.text(zeile, 6, QString::number(leistung));
        s.text(zeile, 9, QString::number(static_cast<long long>(oder_null(stufe.gib_leistungminuten_summe()))));
    }
    if (anlass == QLatin1String("3") || anlass == QLatin1String("5") || anlass == QLatin1String("6"))
        s.text(zeile, 7, stoerung.gib_string(e_gs_s_ae));
    else if (anlass == QLatin1String("4"))
        s.text(zeile, 7, stoerung.gib_string(e_gs_s_hge));
    // Column 7 is written for causes 3 to 6 only, and column 8 for cause 3 only.
    if (anlass == QLatin1String("3")) s.text(zeile, 8, stufe.gib_string(e_gv_s_ETSO_EIC));
}

}  // namespace

CQString schreibe_gas_erhebungsbogen(const QString& vorlage, const QString& datei, int jahr, const QString& evu,
                                     const QString& netzauswahl)
{
    const std::vector<CGasNetz*> netze = waehle_netze(jahr, evu, netzauswahl);
    const std::vector<CGasStoerung*> stoerungen = stoerungen_der_netze(netze);

    QString meldung;
    CQExcel excel(false, false, false);
    CSchreiber s(excel);
    excel.setze_vorlagendatei(CQString(vorlage));
    const bool erzeugt = excel.erzeuge_exceltabelle(CQString(datei), blatt(GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN));

    // A fault counts for the quotas once it has a reported stage and its cause is 1, 2, 4 or 5;
    // causes 3 and 6 give rows but no quota. Being a set, it holds a fault with several stages
    // once.
    std::set<CGasStoerung*> fuer_quote;
    bool mit_zeilen = false;
    if (erzeugt && excel.setze_blatt(blatt(GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN))) {
        // Raised before each use, so the first row written is 4, where the import begins to read.
        int zeile = 3;
        for (CGasStoerung* stoerung : stoerungen) {
            if (!stoerung->gib_bool(e_gs_b_BNArelevant)) continue;
            const QString anlass = stoerung->gib_erhebungsbogen_anlass();
            // A leading 'G' marks a planned fault. Of its stages, one of 3599 seconds is left out
            // and one of 3600 is reported; for other faults the duration does not matter.
            const bool geplant = QString(stoerung->gib_string(e_gs_s_a)).startsWith(QLatin1Char('G'));
            for (const CGasVersorgungsstufen* stufe : stoerung->gib_versorgungsstufen()) {
                if (!stufe->ist_relevant()) continue;
                // A planned interruption under one hour is not reported.
                if (geplant && stufe->gib_dauer_sekunden() < 3600) continue;
                schreibe_stufe(s, ++zeile, *stoerung, *stufe, anlass);
                mit_zeilen = true;
                if (anlass == QLatin1String("1") || anlass == QLatin1String("2") || anlass == QLatin1String("4") ||
                    anlass == QLatin1String("5"))
                    fuer_quote.insert(stoerung);
            }
        }
    } else {
        meldung = tr_e("Konnte vom Erhebungsbogen das Versorgungsunterbrechungen-Blatt nicht erzeugen.");
    }

    if (excel.setze_blatt(blatt(GAS_ERHEBUNG_BLATT_GRUNDDATEN))) {
        // The two numbers come from the first net even when several are chosen; without a net
        // their cells are not written, while the sums below become 0.
        if (!netze.empty()) {
            s.text(3, 3, netze.front()->gib_string(e_gn_s_bnaevunummer));
            s.text(4, 3, netze.front()->gib_string(e_gn_s_bnanummer));
        }
        s.text(5, 3, CGasNetzBetreiberData::gib_netzbetreibername(CQString(evu)));
        unsigned long long lv = 0;
        double leistung = 0, vorgelagert = 0, nachgelagert = 0;
        for (const CGasNetz* netz : netze) {
            const int n = netz->gib_uint(e_gn_i_anzahl_lv, true);
            if (n != NICHT_GESETZT) lv += static_cast<unsigned>(n);
            leistung += oder_null(netz->gib_double(e_gn_d_leistung, true));
            vorgelagert += oder_null(netz->gib_double(e_gn_d_kapa_vorgel_nb, true));
            nachgelagert += oder_null(netz->gib_double(e_gn_d_kapa_nachgel_nb, true));
        }
        s.text(8, 3, QString::number(lv));
        s.text(9, 3, zahl(leistung));
        s.text(10, 3, zahl(vorgelagert));
        s.text(11, 3, zahl(nachgelagert));
        // The answer is the reverse of mit_zeilen: "ja" is written when no interruption was
        // reported.
        s.text(12, 3, mit_zeilen ? QStringLiteral("nein") : QStringLiteral("ja"));
    } else {
        meldung = tr_e("Konnte vom Erhebungsbogen das Grunddaten-Blatt nicht erzeugen.");
    }

    if (excel.setze_blatt(blatt(GAS_ERHEBUNG_BLATT_BERICHTE))) {
        // The quotas cover the whole calendar year, from its first to its last second. The import
        // labels row 7 as up to 100 mbar and row 8 as above 100 mbar.
        const CZeitVDN von(1, 1, jahr, 0, 0, 0, 0);
        const CZeitVDN bis(31, 12, jahr, 23, 59, 59, 0);
        s.text(7, 3, zahl(CGasNetze::kennzahl_dauer(1, netze, fuer_quote, von, bis, 0).first));
        s.text(8, 3, zahl(CGasNetze::kennzahl_dauer(2, netze, fuer_quote, von, bis, 0).first));
    } else {
        meldung = tr_e("Konnte vom Erhebungsbogen das Berichte-Blatt nicht erzeugen.");
    }

    // The workbook opens on the master data.
    excel.setze_blatt(blatt(GAS_ERHEBUNG_BLATT_GRUNDDATEN));
    // A workbook whose last save fails is not there as written.
    if (!excel.abspeichen() && erzeugt)
        meldung = tr_e("Konnte den Erhebungsbogen '%1' nicht speichern: %2").arg(datei, QString(excel.gib_fehlertext()));
    // Closing comes last, after the save and after its error text has been read from excel.
    excel.schliessen(true, true);
    return CQString(meldung);
}
