/*
 * Carries a workbook run from the selection text to the released file. The selection and the
 * network key are split into per-year flags and numbers, from which network objects and structure
 * records are fetched in year order. The CQExcel facade is a raw owned pointer passed by
 * reference: beginne_bna_mappe creates it, beende_bna_mappe runs the layout and hands it to
 * excel_schliessen, and gib_bna_mappe_frei saves, releases, deletes and nulls it. Failures travel
 * back as text, and g_bna_excel_protokoll decides whether progress goes to a log or to the status
 * bar.
 */
#include "zevav/bna/bna_excel_gemeinsam.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/bna/bna_anmerkungen.h"
#include "zevav/bna/bna_excel.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/struktur.h"

#include <QApplication>
#include <QDate>
#include <QLocale>
#include <QMessageBox>
#include <QTime>

#include <algorithm>
#include <cmath>

namespace {

// Serves both as the marker of an unset number and as a status bar time-out, where 99999999 ms is
// about 27.8 hours.
constexpr int NICHT_GESETZT = 99999999;

// No box without a widget application.
bool hat_bna_oberflaeche() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

// An index outside the text gives a null QChar, which equals neither '0' nor '1'; the defaults for
// short selection texts rest on this.
QChar zeichen(const CQString& text, int i) { return i >= 0 && i < text.size() ? text.at(i) : QChar(); }

double gib_netzwert(const CBNANetz& netz, CBNANetz::EWert wert)
{
    switch (wert) {
    case CBNANetz::KUNDEN: return netz.fkunden;
    case CBNANetz::WERT_MS_1: return netz.fwert_ms_1;
    case CBNANetz::WERT_MS_2: return netz.fwert_ms_2;
    case CBNANetz::WERT_HS_1: return netz.fwert_hs_1;
    case CBNANetz::WERT_HS_2: return netz.fwert_hs_2;
    case CBNANetz::WERT_HOES_1: return netz.fwert_hoes_1;
    case CBNANetz::WERT_HOES_2: return netz.fwert_hoes_2;
    case CBNANetz::KABEL_NS: return netz.fkabel_ns;
    case CBNANetz::FREILEITUNG_NS: return netz.ffreileitung_ns;
    case CBNANetz::KABEL_MS: return netz.fkabel_ms;
    case CBNANetz::FREILEITUNG_MS: return netz.ffreileitung_ms;
    case CBNANetz::ANZAHL_WERTE: break;
    }
    return 0.0;
}

}  // namespace

bool BNA_EXCEL_AUSWAHL::alle_aktuell() const
{
    // With no years the loop finds no counterexample and the result is true.
    for (bool a : faktuell)
        if (!a) return false;
    return true;
}

BNA_EXCEL_AUSWAHL lese_bna_auswahl(const CQString& auswahl, int jahre)
{
    BNA_EXCEL_AUSWAHL a;
    // With jahre 2 the text "0110" gives the first year stored values and its ignore option on
    // (positions 0 and 2), the second year reported values and the option off (positions 1 and 3).
    for (int i = 0; i < jahre; ++i) {
        a.faktuell.push_back(zeichen(auswahl, i) == QLatin1Char('0'));
        a.fignoriere.push_back(ist_bna_option(auswahl, jahre + i));
    }
    return a;
}

bool ist_bna_option(const CQString& auswahl, int position) { return zeichen(auswahl, position) == QLatin1Char('1'); }

void teile_bna_netzschluessel(const CQString& schluessel, CQString& betriebsnummer, CQString& netznummer)
{
    // betriebsnummer is overwritten before the second part is read, so it must not be the same
    // object as schluessel. The key "123-4-5" gives "123" and "4".
    betriebsnummer = CQString(schluessel.section(QLatin1Char('-'), 0, 0));
    netznummer = CQString(schluessel.section(QLatin1Char('-'), 1, 1));
}

std::vector<std::unique_ptr<CBNANetz>> erzeuge_bna_netze(int startjahr, const BNA_EXCEL_AUSWAHL& auswahl,
                                                        const CQString& betriebsnummer, const CQString& netznummer)
{
    std::vector<std::unique_ptr<CBNANetz>> netze;
    // The number of years comes from the selection alone, and index i means the year startjahr + i
    // in both lists.
    for (std::size_t i = 0; i < auswahl.faktuell.size(); ++i) {
        const int art = auswahl.faktuell[i] ? CBNANetz::GESPEICHERT : CBNANetz::BERICHTSDATEIEN;
        netze.push_back(
            std::make_unique<CBNANetz>(art, startjahr + static_cast<int>(i), betriebsnummer, netznummer));
    }
    return netze;
}

CStruktur* gib_bna_struktur(const CQString& betriebsnummer, const CQString& netznummer, int jahr)
{
    return CStrukturen::suche_struktur_bna(betriebsnummer, netznummer, jahr);
}

std::vector<CStruktur*> gib_bna_strukturen(int startjahr, int jahre, const CQString& betriebsnummer,
                                           const CQString& netznummer)
{
    std::vector<CStruktur*> strukturen;
    // A year without a record stays in the list as a null pointer, which keeps index i equal to
    // the year startjahr + i; check an entry before using it.
    for (int i = 0; i < jahre; ++i) strukturen.push_back(gib_bna_struktur(betriebsnummer, netznummer, startjahr + i));
    return strukturen;
}

CQString gib_bna_generierungstext()
{
    return CQString(QStringLiteral("Generiert mit ") + gib_versionstext() + QStringLiteral(" um ") +
                    QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + QLatin1Char(' ') +
                    QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}

CQString gib_bna_zeitraummeldung(int vorlage_startjahr, int von, int bis)
{
    return CQString(QStringLiteral("Die Excelvorlage passt nicht zum betrachteten Zeitraum!\n") +
                    QStringLiteral("Startjahr in der Vorlage: %1\n").arg(vorlage_startjahr) +
                    QStringLiteral("Auswertezeitraum: %1 - %2").arg(von).arg(bis));
}

void protokolliere_bna_fehler(const CQString& text, const char* methode, CQLogBase* protokoll)
{
    if (methode)
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString(methode), text, protokoll);
    else
        CQCat::gib_instanz()->error(text);
}

CQExcel* erzeuge_bna_excel(CQString& meldung, const char* methode, CQLogBase* protokoll)
{
    auto* excel = new CQExcel(false, false, false);
    if (!excel->hat_fehler()) return excel;
    const CQString fehler = excel->gib_fehlertext();
    const CQString kopf("Fehler beim Verbinden mit Excel: ");
    protokolliere_bna_fehler(kopf, methode, protokoll);
    protokolliere_bna_fehler(fehler, methode, protokoll);
    meldung = CQString(kopf + fehler);
    delete excel;
    return nullptr;
}

bool erzeuge_bna_mappe(CQExcel*& excel, const CQString& vorlage, const CQString& ausgabe, const CQString& blatt,
                       CQString& meldung)
{
    excel->setze_vorlagendatei(vorlage);
    if (!vorlage.isEmpty() && excel->erzeuge_exceltabelle(ausgabe, blatt)) return true;
    meldung = CQString(QStringLiteral("Konnte Datei '%1' nicht erzeugen.").arg(ausgabe));
    CQCat::gib_instanz()->error(meldung);
    // A release error replaces the text in meldung only; the log already holds the first message.
    if (!excel->schliessen(true, false)) meldung = excel->gib_fehlertext();
    delete excel;
    excel = nullptr;
    return false;
}

CQExcel* beginne_bna_mappe(const CQString& vorlage, const CQString& ausgabe, const CQString& blatt,
                           CQString& meldung, const char* methode, CQLogBase* protokoll)
{
    CQExcel* excel = erzeuge_bna_excel(meldung, methode, protokoll);
    if (!excel) return nullptr;
    // Both failure paths take excel by reference, delete it and set it to null, so the handler
    // below deletes either a live facade or a null pointer, not the same object twice.
    try {
        if (!erzeuge_bna_mappe(excel, vorlage, ausgabe, blatt, meldung)) return nullptr;
        if (!excel->setze_blatt(blatt)) {
            // The sheet message is built and logged first; excel_schliessen returns it unless
            // saving or releasing fails, when that error text takes its place.
            meldung = excel_schliessen(excel, melde_bna_blatt_fehlt(blatt, false, methode, protokoll));
            return nullptr;
        }
    } catch (...) {
        // A back end that throws while the workbook is made: the facade
        // goes with it.
        delete excel;
        throw;
    }
    return excel;
}

CBNAFassadenwache::~CBNAFassadenwache()
{
    // fexcel refers to the caller's own variable, so a facade already released shows up here as
    // null and the delete does nothing. The variable must outlive the guard and so be declared
    // before it.
    delete fexcel;
    fexcel = nullptr;
}

CQString beende_bna_mappe(CQExcel*& excel, const CQString& blatt, const std::function<void()>& layout,
                          const char* methode, CQLogBase* protokoll)
{
    melde_bna_fortschritt("bna_excel_2018", CQString(QStringLiteral("Ausgabe in Blatt %1").arg(blatt)));
    CQString meldung;
    // layout runs only with the sheet selected. If it throws, excel is still set and its owner has
    // to delete it, as CBNAFassadenwache does.
    if (excel->setze_blatt(blatt))
        layout();
    else
        meldung = melde_bna_blatt_fehlt(blatt, true, methode, protokoll);
    // layout may have moved to another sheet, and the save follows in excel_schliessen, so the
    // selection has to come before it.
    excel->setze_blatt(blatt);
    return excel_schliessen(excel, meldung);
}

bool gib_bna_mappe_frei(CQExcel*& excel, CQString& fehler)
{
    if (!excel) return true;
    // A workbook that could not be saved is no finished workbook.
    bool ok = excel->abspeichen();
    fehler = ok ? CQString() : excel->gib_fehlertext();
    excel->zeige_excel();
    // schliessen stands left of && so that it runs even after a failed save; ok on the right keeps
    // the save error from being overwritten.
    if (!excel->schliessen(true, false) && ok) {
        ok = false;
        fehler = excel->gib_fehlertext();
    }
    delete excel;
    excel = nullptr;
    if (ok) return true;
    zeige_bna_kritisch(fehler);
    CQCat::gib_instanz()->error(fehler);
    return false;
}

bool schreibe_bna_kopf(CQExcel& excel, int spalte, int zeile_datum, int zeile_name, int zeile_betrieb,
                       int zeile_netz, const CQString& betriebsnummer, const CQString& netznummer, bool unabhaengig)
{
    // The array order is the write order: if the operator name fails and unabhaengig is false, the
    // date is already in the sheet and both numbers are left out.
    const std::pair<int, CQString> zellen[] = {
        {zeile_datum, CQString(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy ")))},
        {zeile_name, gib_betreibername_zu_bna_nummer(betriebsnummer)},
        {zeile_betrieb, betriebsnummer},
        {zeile_netz, netznummer},
    };
    bool ok = true;
    for (const auto& z : zellen) {
        if (!excel.setze_wert(z.first, spalte, z.second)) {
            ok = false;
            if (!unabhaengig) break;
        }
    }
    return ok;
}

void melde_bna_fortschritt(const char* name, const CQString& text)
{
    if (g_bna_excel_protokoll)
        protokolliere_meldung(E_INFO, nullptr, CQString(name), text, g_bna_excel_protokoll);
    else
        statusBar_message(text, NICHT_GESETZT);
}

void zeige_bna_kritisch(const CQString& text)
{
    // text is captured by reference, so the lambda has to finish before this function returns.
    fuehre_im_gui_thread_aus([&text] {
        if (!hat_bna_oberflaeche()) return;
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    });
}

void zeige_bna_warnung(const CQString& text)
{
    fuehre_im_gui_thread_aus([&text] {
        if (!hat_bna_oberflaeche()) return;
        QMessageBox::warning(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    });
}

CQString melde_bna_blatt_fehlt(const CQString& blatt, bool mit_box, const char* methode, CQLogBase* protokoll)
{
    const CQString text(QStringLiteral("Konnte Blatt '%1' nicht finden.").arg(blatt));
    if (mit_box) zeige_bna_kritisch(text);
    protokolliere_bna_fehler(text, methode, protokoll);
    return text;
}

CBNAAbweichungsvorlage::CBNAAbweichungsvorlage(int letzte_zeile) { g_letzte_vorlagenzeile_abweichung = letzte_zeile; }

// Writes 0 and not the former value of the global, so the lifetimes of two such objects must not
// overlap.
CBNAAbweichungsvorlage::~CBNAAbweichungsvorlage() { g_letzte_vorlagenzeile_abweichung = 0; }

bool schreibe_bna_ganzzahl(CQExcel& excel, int zeile, int spalte, int wert)
{
    // 99999999 writes the empty text.
    return excel.setze_wert(zeile, spalte, wert);
}

bool schreibe_bna_zahl(CQExcel& excel, int zeile, int spalte, double wert, unsigned stellen)
{
    if (wert == static_cast<double>(NICHT_GESETZT) || !std::isfinite(wert))
        return excel.setze_wert(zeile, spalte, CQString());
    // The figure as the regulator reads it: rounded to its decimals.
    const unsigned n = std::min(stellen, 15u);
    // With 3 decimals 12.3456 becomes 12345.6, rounds to 12346 and is written as 12.346. The cap
    // of 15 matches the decimal digits a double holds reliably.
    const double faktor = std::pow(10.0, static_cast<double>(n));
    double gerundet = std::round(wert * faktor) / faktor;
    // A small negative such as -0.0004 at 3 decimals rounds to -0.0, which compares equal to 0.0;
    // the assignment drops the sign.
    if (gerundet == 0.0) gerundet = 0.0;
    return excel.setze_wert(zeile, spalte, gerundet, n);
}

bool schreibe_bna_netzwert(CQExcel& excel, int zeile, int spalte, const CBNANetz& netz, CBNANetz::EWert wert,
                           unsigned stellen)
{
    // Asked first because gib_netzwert returns the bare field and cannot tell whether it was set.
    if (!netz.ist_gesetzt(wert)) return excel.setze_wert(zeile, spalte, CQString());
    if (wert == CBNANetz::KUNDEN) return schreibe_bna_ganzzahl(excel, zeile, spalte, static_cast<int>(netz.fkunden));
    return schreibe_bna_zahl(excel, zeile, spalte, gib_netzwert(netz, wert), stellen);
}
