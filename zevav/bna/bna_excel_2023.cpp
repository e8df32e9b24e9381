// Workbook writers of the 2022 and 2023 templates: network figures per year
// on "VNB-Angaben", change notes and the generation row on the explanation
// sheet, the interruption differences of the third year.
#include "zevav/bna/bna_excel.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_schluessel.h"
#include "zevav/bna/cbnanetz.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/struktur.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QObject>
#include <QTime>

#include <array>
#include <cmath>
#include <memory>

namespace {

constexpr int NICHT_GESETZT = 99999999;
constexpr int ERSTE_SPALTE = 6;  // F, G, H: start year and the two following

const CQString& blatt_vnb()
{
    static const CQString name(QStringLiteral("VNB-Angaben"));
    return name;
}

// The last preformatted difference row, for one run only.
class CAbweichungsvorlage {
public:
    explicit CAbweichungsvorlage(int zeile) { g_letzte_vorlagenzeile_abweichung = zeile; }
    CAbweichungsvorlage(const CAbweichungsvorlage&) = delete;
    CAbweichungsvorlage& operator=(const CAbweichungsvorlage&) = delete;
    ~CAbweichungsvorlage() { g_letzte_vorlagenzeile_abweichung = 0; }
};

void protokolliere(int typ, const char* methode, const CQString& text, CQLogBase* protokoll)
{
    protokolliere_meldung(typ, nullptr, CQString(methode), text, protokoll);
}

void zeige_kritisch(const CQString& text)
{
    fuehre_im_gui_thread_aus([&text] {
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    });
}

// A whole number; 99999999 ("not set") gives an empty cell.
void schreibe_ganzzahl(CQExcel& excel, int zeile, int spalte, int wert) { excel.setze_wert(zeile, spalte, wert); }

// A decimal number rounded to its decimals; without a value an empty cell.
void schreibe_zahl(CQExcel& excel, int zeile, int spalte, double wert, bool gesetzt, int stellen)
{
    if (!gesetzt || wert == static_cast<double>(NICHT_GESETZT) || !std::isfinite(wert)) {
        excel.setze_wert(zeile, spalte, CQString());
        return;
    }
    const int n = std::max(0, std::min(stellen, 15));
    const double faktor = std::pow(10.0, n);
    double gerundet = std::round(wert * faktor) / faktor;
    if (gerundet == 0.0) gerundet = 0.0;  // no "-0"
    excel.setze_wert(zeile, spalte, gerundet, static_cast<unsigned>(n));
}

// Causes of the written rows, in row order, as indexes of BNA_Statistik.
const std::array<int, 5>& anlass_indizes()
{
    static const std::array<int, 5> indizes = [] {
        std::array<int, 5> i{};
        const char* codes[] = {"AE", "ED", "ZBN", "S", "HG"};
        for (size_t k = 0; k < i.size(); ++k) i[k] = BNA_Statistik::gib_anlass_index(CQString(codes[k]));
        return i;
    }();
    return indizes;
}

void schreibe_jahr(CQExcel& excel, int spalte, const CBNANetz& netz, const BNA_Statistik& statistik,
                   const CStruktur* struktur, int stellen)
{
    schreibe_ganzzahl(excel, 36, spalte,
                      netz.ist_gesetzt(CBNANetz::KUNDEN) ? static_cast<int>(netz.fkunden) : NICHT_GESETZT);
    const auto& anlaesse = anlass_indizes();
    for (size_t k = 0; k < anlaesse.size(); ++k)
        schreibe_ganzzahl(excel, 44 + static_cast<int>(k), spalte,
                          statistik.fns[static_cast<size_t>(anlaesse[k])].fkundenminuten_ganz);
    schreibe_zahl(excel, 57, spalte, netz.fwert_ms_1, netz.ist_gesetzt(CBNANetz::WERT_MS_1), stellen);
    schreibe_zahl(excel, 58, spalte, netz.fwert_ms_2, netz.ist_gesetzt(CBNANetz::WERT_MS_2), stellen);
    if (struktur) {
        schreibe_ganzzahl(excel, 63, spalte, struktur->gib_uint(edbk_i_lv_ms, true));
        schreibe_zahl(excel, 64, spalte, -1.0, true, 0);
        schreibe_zahl(excel, 76, spalte, struktur->gib_double(edbk_d_flaeche_ms, true), true, 0);
        schreibe_zahl(excel, 80, spalte, -1.0, true, 0);
        schreibe_zahl(excel, 81, spalte, struktur->gib_double(edbk_d_hoechstlast_ms, true), true, 0);
    }
    for (size_t k = 0; k < anlaesse.size(); ++k) {
        const BNA_Statistik_MS& ms = statistik.fms[static_cast<size_t>(anlaesse[k])];
        const int zeile = 87 + 3 * static_cast<int>(k);
        schreibe_zahl(excel, zeile, spalte, ms.fntrafo_produkt, true, stellen);
        schreibe_zahl(excel, zeile + 1, spalte, ms.fktrafo_produkt, true, stellen);
    }
}

CQString gib_generierungstext()
{
    return CQString(QStringLiteral("Generiert mit ") + gib_versionstext() + QStringLiteral(" um ") +
                    QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

CQString schreibe_mappe(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl, const CQString& abweichungsblatt)
{
    // Both globals hold for this run only (excel_schliessen forgets the log).
    CBNAExcelLauf lauf(protokoll, 27);
    CAbweichungsvorlage abweichung(51);

    // The facade is released on every path; excel_schliessen empties it.
    struct SFassade {
        CQExcel* excel;
        ~SFassade() { delete excel; }
    } fassade{new CQExcel(false, false, false)};
    CQExcel*& excel = fassade.excel;
    if (excel->hat_fehler()) {
        const CQString fehlertext = excel->gib_fehlertext();
        const CQString text(QObject::tr("Fehler beim Verbinden mit Excel: "));
        protokolliere(E_SYNTAXFEHLER, "bna_excel_2023", text, protokoll);
        protokolliere(E_SYNTAXFEHLER, "bna_excel_2023", fehlertext, protokoll);
        return CQString(text + fehlertext);
    }

    // Without a template the back end would start an empty workbook.
    excel->setze_vorlagendatei(vorlage);
    if (vorlage.isEmpty() || !excel->erzeuge_exceltabelle(ausgabe, blatt_vnb())) {
        CQString meldung(QObject::tr("Konnte Datei '%1' nicht erzeugen.").arg(ausgabe));
        if (!excel->schliessen(true, false)) meldung = excel->gib_fehlertext();
        return meldung;
    }

    // Per year: current values ("0", with change notes) or the reported ones.
    std::array<bool, 3> aktuell{};
    for (int i = 0; i < 3; ++i) aktuell[static_cast<size_t>(i)] = auswahl.mid(i, 1) == QLatin1String("0");
    const bool ignoriere = auswahl.mid(6, 1) == QLatin1String("1");
    const int trenner = netzschluessel.indexOf(QLatin1Char('-'));
    const CQString betriebsnummer(trenner < 0 ? QString(netzschluessel) : netzschluessel.left(trenner));
    const CQString netznummer(trenner < 0 ? QString() : netzschluessel.mid(trenner + 1).section(QLatin1Char('-'), 0, 0));

    if (!excel->setze_blatt(blatt_vnb())) {
        const CQString meldung(QObject::tr("Konnte Blatt '%1' nicht finden.").arg(blatt_vnb()));
        protokolliere(E_SYNTAXFEHLER, "bna_excel_2023", meldung, protokoll);
        return excel_schliessen(excel, meldung);
    }

    const bool kopf_ok = excel->setze_wert(10, 6, CQString(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy ")))) &&
                         excel->setze_wert(7, 6, gib_betreibername_zu_bna_nummer(betriebsnummer)) &&
                         excel->setze_wert(8, 6, betriebsnummer) && excel->setze_wert(9, 6, netznummer);
    if (!kopf_ok) {
        // The template's own start year is the period's start year.
        const CQString meldung(QObject::tr("Die Excelvorlage passt nicht zum betrachteten Zeitraum!\n") +
                               QObject::tr("Startjahr in der Vorlage: %1\n").arg(startjahr) +
                               QObject::tr("Auswertezeitraum: %1 - %2").arg(startjahr).arg(startjahr + 2));
        protokolliere(E_WARNUNG, "bna_excel_2023", meldung, protokoll);
        return excel_schliessen(excel, meldung);
    }

    int zeile = 9;
    schreibe_anmerkung_2021(2, 21, zeile, CQString(), gib_generierungstext(), *excel);
    ++zeile;

    std::array<std::unique_ptr<CBNANetz>, 3> netze;
    std::array<const CStruktur*, 3> strukturen{};
    for (int i = 0; i < 3; ++i) {
        const size_t k = static_cast<size_t>(i);
        netze[k] = std::make_unique<CBNANetz>(aktuell[k] ? CBNANetz::GESPEICHERT : CBNANetz::BERICHTSDATEIEN,
                                              startjahr + i, betriebsnummer, netznummer);
        strukturen[k] = CStrukturen::suche_struktur_bna(betriebsnummer, netznummer, startjahr + i);
    }

    for (int i = 0; i < 3; ++i)
        if (aktuell[static_cast<size_t>(i)])
            schreibe_aenderungen_52enwg_2023(startjahr, startjahr + i, zeile, betriebsnummer, netznummer, *excel);

    if (aktuell[2]) {
        // Whether differences were found is not needed here.
        vergleiche_bna_excel_2023(startjahr + 2, betriebsnummer, netznummer, *excel, abweichungsblatt, ignoriere);
    }

    // A year without report files has no reported interruptions.
    std::array<BNA_Statistik, 3> statistik{};
    for (size_t k = 0; k < 3; ++k) {
        CBNANetz& netz = *netze[k];
        if (netz.fart == CBNANetz::BERICHTSDATEIEN && !QFileInfo(netz.fdateiname).isFile()) continue;
        netz.bilde_statistik(statistik[k], {});
    }

    const CQString ausgabe_text(QObject::tr("Ausgabe in Blatt %1").arg(blatt_vnb()));
    if (protokoll)
        protokolliere(E_INFO, "bna_excel_2018", ausgabe_text, protokoll);
    else
        statusBar_message(ausgabe_text, NICHT_GESETZT);

    CQString meldung;
    if (!excel->setze_blatt(blatt_vnb())) {
        meldung = CQString(QObject::tr("Konnte Blatt '%1' nicht finden.").arg(blatt_vnb()));
        zeige_kritisch(meldung);
        protokolliere(E_SYNTAXFEHLER, "bna_excel_2023", meldung, protokoll);
    } else {
        const int stellen = gib_bna_kommastellen();
        for (size_t k = 0; k < 3; ++k)
            schreibe_jahr(*excel, ERSTE_SPALTE + static_cast<int>(k), *netze[k], statistik[k], strukturen[k],
                          stellen);
    }

    excel->setze_blatt(blatt_vnb());
    return excel_schliessen(excel, meldung);
}

}  // namespace

CQString bna_excel_2023(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    return schreibe_mappe(protokoll, vorlage, ausgabe, startjahr, netzschluessel, auswahl,
                          CQString(QStringLiteral("Anpassungen_VU_2023")));
}

CQString bna_excel_2022(CQLogBase* protokoll, const CQString& vorlage, const CQString& ausgabe, int startjahr,
                        const CQString& netzschluessel, const CQString& auswahl)
{
    return schreibe_mappe(protokoll, vorlage, ausgabe, startjahr, netzschluessel, auswahl,
                          CQString(QStringLiteral("Anpassungen_VU_2022")));
}
