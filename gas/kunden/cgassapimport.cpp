/*
 * Imports gas faults from an Excel sheet, one row per fault, into the loaded faults and the
 * database. ImpStoerungSAP() catches errors around importiere_sap(), which opens the workbook and
 * hands importiere_zellen() a function for reading cells. For each row that function derives
 * number and network from the codes, then either locks and refills a loaded fault or builds a new
 * one, and finally saves it through speichere(). A row that cannot be mapped is skipped and the
 * loop goes on with the next. Until the save, a unique_ptr owns a new fault and CSperre guards an
 * existing one, so leaving a row early undoes its work in memory. The count returned covers new
 * faults, not updated ones.
 */
#include "gas/kunden/cgassapimport.h"

#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>

#include <map>
#include <memory>
#include <vector>

ORV_KLASSE_DEF(CGasDroenmel, CObjekt)

CGasDroenmel::~CGasDroenmel() = default;

void CGasDroenmel::ausgabe(std::ostream&) const {}

namespace {

QString tr_sap(const char* text) { return QCoreApplication::translate("CGasDroenmel", text); }

const char* const kMethode = "importiere_sap";
// Goes into the key of new faults and into both look-ups, the one for the network and the one for
// a loaded fault, so all three have to use the same value.
const char* const kBetreiber = "700925";
// Position of the last header; fewer header columns are too few.
const int kMindestSpalten = 42;

void zeile(CQLogBase* log, int typ, const QString& text, const char* methode = kMethode)
{
    protokolliere_meldung(typ, nullptr, CQString(methode), CQString(text), log);
}

// The expected headers by column; column 6 has none.
const std::map<int, QString>& erwartete_kopfzeile()
{
    // Built once on the first call. The null entry is not stored but still advances the column
    // number, so "Planergruppe" is column 7 and the last header column 42.
    static const std::map<int, QString> k = [] {
        const char* const texte[] = {
            "Meldung", "Meldungstext", "Standort", "Standortname", "Betriebsbereich", nullptr, "Planergruppe",
            "Planer", "Annahme", "Störungsbeginn", "StörBeginnZt", "Störungsende", "StörungsEndZt",
            "Störungsdauer", "Einheit StörDauer", "Reparaturbeginn", "RepBeginn Uhrzeit", "Reparaturende",
            "Reparaturende Zeit", "Reparaturdaue", "ReparaturdauerEht", "Ausfall", "VU-Beginn",
            "VU-Beginn Zeit", "VU-Ende", "VU-Ende Zeit", "VU-Ausfalldauer", "VU-Ausfalld. Einheit",
            "Anzahl Kunden", "Code1", "Störungsauswirkung", "Code2", "Fehlerursache", "Text1", "Code3",
            "Fehlerort", "Code4", "Störungsanlass", "Text2", "Leckagegröße", "Aktionscode", "Text AktionCd"};
        std::map<int, QString> m;
        int spalte = 1;
        for (const char* t : texte) {
            if (t) m[spalte] = QString::fromUtf8(t);
            ++spalte;
        }
        return m;
    }();
    return k;
}

// Gives warnings only; the import runs on whatever is found. Headers are matched by text wherever
// they stand in row 1, whereas the rows are later read by fixed column numbers.
void pruefe_kopfzeile(CQLogBase* log, const CGasDroenmel::FZelle& zelle)
{
    std::map<QString, bool> gefunden;
    for (const auto& [spalte, text] : erwartete_kopfzeile()) {
        (void)spalte;
        gefunden[text] = false;
    }
    int spalten = 0;
    for (int spalte = 1;; ++spalte) {
        const QString text = zelle(1, spalte).trimmed();
        // The first empty header ends the scan, so headers behind a gap count as missing and do
        // not add to the column count.
        if (text.isEmpty()) break;
        ++spalten;
        qDebug().noquote() << QStringLiteral("%1: %2").arg(text).arg(spalte);
        // Unknown headers are ignored here but have already been counted as columns.
        auto it = gefunden.find(text);
        if (it != gefunden.end()) it->second = true;
    }
    // std::map orders by QString's UTF-16 comparison.
    for (const auto& [text, da] : gefunden)
        if (!da) zeile(log, E_WARNUNG, tr_sap("Spalte '%1' fehlt in Excel").arg(text));
    if (spalten < kMindestSpalten) zeile(log, E_WARNUNG, tr_sap("Die Excel-Tabelle enthält zu wenig Spalten ?"));
}

// Without a valid date the result is a default CZeitVDN, whatever the time says. With a valid date
// and an unreadable time, midnight of that day is used, so the date is not lost.
CZeitVDN zeitpunkt(const QString& datum, const QString& uhrzeit)
{
    const QDate d = CQExcel::text_zu_datum(datum);
    if (!d.isValid()) return CZeitVDN();
    QTime t = CQExcel::text_zu_zeit(uhrzeit);
    if (!t.isValid()) t = QTime(0, 0);
    return CZeitVDN(QDateTime(d, t, Qt::LocalTime));
}

// May be null; the places that use it test for that and treat it as a failure or do nothing.
CGasDatenbankZugriff* db() { return gib_gas_datenbank_zugriff(); }

// A lock this import took on a loaded fault: released, and the fault read
// back, unless the row saved it.
class CSperre {
public:
    explicit CSperre(CGasStoerung* stoerung) : fstoerung(stoerung) {}
    CSperre(const CSperre&) = delete;
    CSperre& operator=(const CSperre&) = delete;
    // Runs on each early exit of a row, also when an exception passes through. By then the row may
    // have removed damages and stages and overwritten fields, so reading back restores the stored
    // state in memory. The write permission is switched on again because the row turns it off
    // while filling.
    ~CSperre()
    {
        if (!fstoerung || !db()) return;
        db()->ResetLock(*fstoerung);
        db()->read_from_db(*fstoerung);
        fstoerung->setze_schreibrecht(true);
    }
    // Disarms the guard. It may be called only after a successful save, which has released the
    // lock itself; otherwise the fault would stay locked.
    void gespeichert() { fstoerung = nullptr; }

private:
    CGasStoerung* fstoerung;
};

bool ist_meldepflichtig(const CGasStoerung& s) { return s.ist_dvgw_relevant_g410a() || s.ist_unfallart_10_relevant(); }

// May throw when the user cancels, so it should be called only where the state can be left by an
// exception.
void fortschritt(CQLogBase* log, unsigned schritt)
{
    if (log) log->setze_fortschritt(schritt);
}

// E22: check, save with the lock released; true when saved.
bool speichere(CGasStoerung& s, CQLogBase* log)
{
    s.setze_schreibrecht(true);
    // The check runs with write permission and may work on the fault. Its findings and text are
    // not evaluated here, so they do not keep the fault from being saved.
    if (ist_gas_plausibilisierung_verfuegbar()) {
        CGasPlausiErgebnisse ergebnisse;
        QString text;
        gib_gas_plausi_dienste().plausibilisiere(s, ergebnisse, text, false);
    }
    s.setze_schreibrecht(false);
    s.setze_protokollart(6);
    // The second argument releases the lock along with the save. Without database access the "not
    // available" text takes the place of an error text, so this also counts as a failed save.
    const CQString fehlertext = db() ? db()->save_in_db(s, true) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!fehlertext.isEmpty())
        zeile(log, E_EINGABEFEHLER,
              tr_sap("Fehler beim Sichern von Störung %1 in Datenbank: %2").arg(s.gib_name(), fehlertext));
    // Restored after a failed save too. The false returned then keeps the caller's lock guard
    // armed.
    s.setze_schreibrecht(true);
    return fehlertext.isEmpty();
}

}  // namespace

int CGasDroenmel::ImpStoerungSAP(CQLogBase* log, const QString& datei)
{
    // The log may be null throughout the import. The 100 steps are provisional until
    // importiere_zellen() sets the number of rows.
    if (log) {
        log->setze_offen_halten();
        log->setze_gesamtschritte(100);
    }
    int ergebnis = 0;
    try {
        ergebnis = importiere_sap(log, datei);
        zeile(log, E_INFO, tr_sap("Import aus SAP-MS-Excel-Störungsdatei: %1 Störung(en)").arg(ergebnis),
              "ImpStoerungSAP");
    } catch (CFehlerBasis&) {
        CQCat::gib_instanz()->error(CQString(tr_sap("Fehler beim Import von SAP-Gas-Störungen")));
        // An exception, a cancellation included, gives 0 even when rows before it have already
        // created faults.
        ergebnis = 0;
    }
    // Kept apart from the first try block so that a cancellation at this point neither reports an
    // error nor resets the count.
    try {
        fortschritt(log, 100);
    } catch (CFehlerBasis&) {
        // A cancellation after the end changes nothing.
    }
    return ergebnis;
}

int CGasDroenmel::importiere_sap(CQLogBase* log, const QString& datei)
{
    CQExcel excel(false, false, false);
    if (excel.hat_fehler()) {
        zeile(log, E_EINGABEFEHLER, tr_sap("Fehler beim Verbinden mit Excel"));
        zeile(log, E_EINGABEFEHLER, excel.gib_fehlertext());
        return 0;
    }
    if (!excel.oeffne_mappe(CQString(datei), CQString())) {
        zeile(log, E_EINGABEFEHLER, tr_sap("Fehler beim Öffnen der Datei %1").arg(datei));
        zeile(log, E_EINGABEFEHLER, excel.gib_fehlertext());
        return 0;
    }
    excel.setze_meldungen(false);
    excel.setze_sichtbar(false);
    // Not found: the active sheet is read.
    excel.setze_blatt(CQString("Auswertung SAP"));
    // Wraps Excel as a plain cell reader with row and column counted from 1, so the import itself
    // depends on no workbook and can run on any source of cells.
    const int n = importiere_zellen(log, [&excel](int z, int s) { return QString(excel.lese_zelle(z, s)); });
    excel.schliessen(true, true);
    return n;
}

int CGasDroenmel::importiere_zellen(CQLogBase* log, const FZelle& zelle)
{
    pruefe_kopfzeile(log, zelle);

    unsigned gesamt = 0;
    // Counts the rows for the progress display only; the loop below has its own end test. Rows
    // skipped early do not advance the progress, so it can stay below this total.
    for (int z = 2; !zelle(z, 1).trimmed().isEmpty(); ++z) ++gesamt;
    if (log) log->setze_gesamtschritte(gesamt);
    unsigned schritt = 0;
    int angelegt = 0;

    for (int z = 2;; ++z) {
        const QString roh = zelle(z, 1);
        if (roh.isEmpty()) break;
        // Reads a cell of the current row as it stands, untrimmed. Only the notification and the
        // four codes are trimmed, because the codes are compared or mapped by their exact text.
        auto c = [&](int spalte) { return zelle(z, spalte); };
        const QString meldung = roh.trimmed();
        const QString code1 = c(30).trimmed(), code2 = c(32).trimmed(), code3 = c(35).trimmed(),
                      code4 = c(37).trimmed();
        const QString ausfall = c(22), aktionscode = c(41);

        const CQString nummer = gib_meldungsnummer(code1, aktionscode, ausfall, meldung, log);
        if (nummer.isEmpty()) continue;
        // Tested after the number, so a row without a number is skipped before it can be reported
        // as a false notification.
        if (code1 == QLatin1String("N")) {
            zeile(log, E_EINGABEFEHLER, tr_sap("Überlesen wegen Fehlmeldung: Meldung %1 Code3 %2").arg(meldung, code3));
            continue;
        }
        const QDate beginn = CQExcel::text_zu_datum(c(10));
        // An unreadable start date gives year 0, which finds no network below and so ends in the
        // "nicht gefunden" message.
        const int jahr = beginn.isValid() ? beginn.year() : 0;
        const CQString netznummer = gib_netz(c(5), code3, meldung, log);
        if (netznummer.isEmpty()) {
            zeile(log, E_EINGABEFEHLER,
                  tr_sap("Fehler: Meldung %1 Code3 %2 keine Netzzuordnung gefunden!").arg(meldung, code3));
            continue;
        }
        CGasSchluessel schluessel;
        schluessel.setze_evunummer(CQString(kBetreiber));
        schluessel.setze_netznummer(netznummer);
        schluessel.setze_jahr(jahr);
        CGasNetz* netz = nullptr;
        // Year 0 (no date) matches no network: the list of year 0 holds all.
        if (jahr != 0)
            for (CGasNetz* n : CGasNetze::gib_netze_jahr_evu(jahr, CQString(kBetreiber)))
                if (n && n->gib_schluessel().gib_netznummer() == netznummer) {
                    netz = n;
                    break;
                }
        if (!netz) {
            zeile(log, E_EINGABEFEHLER, tr_sap("Fehler: Meldung %1 Netz %2 %3 %4 nicht gefunden!")
                                            .arg(meldung)
                                            .arg(jahr)
                                            .arg(QLatin1String(kBetreiber), netznummer));
            continue;
        }
        // Taken from the network found, since the row does not supply it. It must be set before
        // the key is used for a new fault and for the ID query.
        schluessel.setze_druckstufe(netz->gib_schluessel().gib_druckstufe());

        CZeitVDN jetzt;
        jetzt.setze_jetzt();
        const CQString anwender = gib_anwender();

        CGasStoerung* s = CGasStoerung::gib_stoerung(netznummer, CQString(kBetreiber), jahr, nummer);
        // Both are created anew for each row. A "continue" further down therefore deletes an
        // unsaved new fault or releases the lock without extra code.
        std::unique_ptr<CGasStoerung> neu;
        std::unique_ptr<CSperre> sperre;
        QString update_zeile;
        if (s) {
            bool gelockt = false, geaendert = false;
            CQString fehlertext = db() ? db()->lock_in_db(*s, gelockt, geaendert) : gib_text_gas_funktion_nicht_verfuegbar();
            // Locked already or changed since loading: the call took no lock,
            // and the fault is not overwritten.
            if (fehlertext.isEmpty() && gelockt)
                fehlertext = CQString(tr_sap("Störung %1 ist bereits gesperrt").arg(s->gib_name()));
            else if (fehlertext.isEmpty() && geaendert)
                fehlertext = CQString(tr_sap("Störung %1 wurde in der Datenbank geändert").arg(s->gib_name()));
            if (!fehlertext.isEmpty()) {
                zeile(log, E_EINGABEFEHLER, tr_sap("Fehler beim Locken der Störung in Datenbank: %1").arg(fehlertext));
                continue;
            }
            // Set up directly after the lock succeeded and before the first change, so that there
            // is no exit on which the lock would be left behind.
            sperre = std::make_unique<CSperre>(s);
            update_zeile = tr_sap("Import upd. Störung %1").arg(s->gib_name());
            // The row describes the fault completely, so the old stages have to go; otherwise
            // importing the same row twice would append a second stage.
            s->loesche_alle_schaeden();
            s->loesche_alle_versorgungsstufen();
        } else {
            // The fields set in this branch identify the fault and name its creator. An update
            // leaves them alone and changes only the user and time of the last edit.
            neu = std::make_unique<CGasStoerung>(schluessel);
            s = neu.get();
            s->setze_nummer(nummer);
            s->setze_uint(e_gs_i_jahr, jahr);
            s->setze_uint(e_gs_g_netzid, netz->gib_id());
            s->setze_netz(netz);
            s->setze_string(e_gs_s_ersteller, anwender);
            s->setze_zeit(e_gs_v_erstelldatum, jetzt);
        }
        // A cancellation thrown here finds the guard or the unique_ptr already in place, so the
        // lock is released or the new record deleted on the way out.
        fortschritt(log, ++schritt);
        if (!update_zeile.isEmpty()) zeile(log, E_INFO, update_zeile);

        s->setze_string(e_gs_s_aktuellanwender, anwender);
        s->setze_zeit(e_gs_v_aktuelldatum, jetzt);
        s->setze_schreibrecht(false);
        // Starting values for both cases, needed for updates above all: a flag from an earlier
        // import must not survive when the branches below do not set it this time.
        s->setze_bool(e_gs_b_DVGWrelevant, false);
        s->setze_bool(e_gs_b_Statistikrelevant, true);
        s->loesche_alle_versorgungsstufen();
        s->setze_string(e_gs_s_re, CQString("0"));
        s->setze_bool(e_gs_b_wl_keineDaten, false);
        s->setze_bool(e_gs_s_hg, false);

        s->setze_meldetext(CQString(c(2)));
        s->setze_string(e_gs_s_stoer_ort, CQString(c(4)));
        s->setze_string(e_gs_s_KC, CQString(c(6)));
        s->setze_string(e_gs_s_meld_erfasser, CQString(c(9)));
        const CZeitVDN meldezeit = zeitpunkt(c(10), c(11));
        s->setze_zeit(e_gs_v_meld_zeit, meldezeit);
        // The notification time is the default here; a row with an interruption replaces it with
        // the start of the interruption.
        s->setze_zeit(e_gs_v_ta, meldezeit);

        bool abbruch = false;
        // A case-sensitive search within the text: "ja" and "ja, kurz" count as an interruption,
        // "Ja" does not.
        if (ausfall.contains(QLatin1String("ja"))) {
            s->setze_bool(e_gs_b_BNArelevant, true);
            s->setze_string(e_gs_s_re, CQString("1"));
            CGasVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
            const CZeitVDN tva = zeitpunkt(c(23), c(24));
            // The stage is tested because creating it may give nothing; the fields of the fault
            // itself are filled either way.
            if (stufe) {
                stufe->setze_bool(e_gv_b_relevant, true);
                stufe->setze_zeit(e_gv_v_tva, tva);
                stufe->setze_zeit(e_gv_v_tve, zeitpunkt(c(25), c(26)));
                stufe->setze_uint(e_gv_i_kg, 1);
                bool ok = false;
                // A customer count such as "12" is taken over, while an empty cell or "12 Kunden"
                // fails to convert and leaves the field of the new stage untouched.
                const int lv = c(29).toInt(&ok, 10);
                if (ok) stufe->setze_uint(e_gv_i_lv, lv);
            }
            s->setze_zeit(e_gs_v_ta, tva);
            const CQString anlass = gib_anlass(code4, meldung, log);
            s->setze_string(e_gs_s_a, anlass);
            // Cause "30" needs an explanation, so a placeholder text is entered. Cause "99" takes
            // back the relevance set above, on the fault and on its stage alike.
            if (anlass == QLatin1String("30")) {
                s->setze_string(e_gs_s_ae, CQString("noch zu pflegen"));
            } else if (anlass == QLatin1String("99")) {
                s->setze_bool(e_gs_b_BNArelevant, false);
                if (stufe) stufe->setze_bool(e_gv_b_relevant, false);
            }
            // An empty cause means that code 4 could not be mapped. The two steps below follow the
            // same pattern: each runs only if the one before gave a value, so the first gap
            // decides and later mappings are not tried.
            abbruch = anlass.isEmpty();
        } else {
            s->setze_bool(e_gs_b_BNArelevant, false);
            s->setze_string(e_gs_s_re, CQString("0"));
        }
        if (!abbruch) {
            const CQString art = gib_meldeart(c(31), aktionscode, meldung, log);
            abbruch = art.isEmpty();
            if (!abbruch) s->setze_string(e_gs_s_meld_art, art);
        }
        if (!abbruch) {
            const CQString ua = gib_auswirkung(code1, meldung, log);
            // Stored before the test for empty, which does no harm: an aborted row is discarded or
            // read back anyway.
            s->setze_string(e_gs_s_ua, ua);
            abbruch = ua.isEmpty();
        }
        if (abbruch) continue;  // a new record is discarded, a lock released

        s->setze_string(e_gs_s_stoerort, gib_stoerort(code2, code3));
        s->setze_string(e_gs_s_undichtigkeit, gib_undichtigkeit(code1, meldung, log));
        s->setze_string(e_gs_s_spuermethode, CQString("Unbekannt"));
        s->setze_double(e_gs_d_spuerwert, 0.0);
        // Column 5 is compared untrimmed: exactly "130" gives "00002", anything else "00001".
        s->setze_string(e_gs_s_teilnetz_nr, CQString(c(5) == QLatin1String("130") ? "00002" : "00001"));
        // Fields needed only for a reportable fault. Several get fixed placeholder values because
        // the sheet has no column for them; a fault that is not reportable keeps the false set
        // further up.
        if (ist_meldepflichtig(*s)) {
            s->setze_bool(e_gs_b_DVGWrelevant, true);
            s->setze_string(e_gs_s_mop, gib_mop(c(5), code3, meldung, log));
            s->setze_string(e_gs_s_dn, gib_dn(code3));
            s->setze_string(e_gs_s_material, gib_material(code3));
            s->setze_string(e_gs_s_bjahr, CQString("99"));
            s->setze_string(e_gs_s_eursache, CQString("99"));
            s->setze_string(e_gs_s_eursache_anm, CQString("noch zu pflegen!"));
            s->setze_string(e_gs_s_erstmeldung, CQString("1"));
            const QString leckage = c(40);
            // An empty leak size becomes "4"; any other text is passed on as it stands.
            s->setze_string(e_gs_s_leckage, CQString(leckage.isEmpty() ? QStringLiteral("4") : leckage));
            s->setze_string(e_gs_s_bauteil, CQString("1"));
        }
        // Always eight lines in this order. Empty cells stay as empty lines, so the position of a
        // line tells which column it came from.
        const QStringList bemerkung{c(2), c(4), c(31), c(36), c(33), c(38), c(34), c(39)};
        s->setze_bemerkung(CQString(bemerkung.join(QLatin1Char('\n'))));

        if (neu) {
            // The value 99999999 stands for "no such fault". Any other ID means that the database
            // has the fault although it was not found among the loaded ones; the row is then
            // skipped rather than created twice or overwritten.
            if (db() && db()->gib_stoerungsid(schluessel, nummer) != 99999999u) {
                zeile(log, E_EINGABEFEHLER, tr_sap("Überlesen Störung %1").arg(s->gib_name()));
                continue;
            }
            const CQString fehlertext = db() ? db()->create_in_db(*s) : gib_text_gas_funktion_nicht_verfuegbar();
            if (!fehlertext.isEmpty()) {
                zeile(log, E_EINGABEFEHLER,
                      tr_sap("Fehler beim Anlegen der Störung %1 in Datenbank: %2").arg(s->gib_name(), fehlertext));
                continue;
            }
            // Ownership passes to the loaded faults only after the record exists in the database;
            // a failed creation leaves it with "neu", which deletes it. The pointer s stays usable
            // for the save below.
            CGasStoerung::fuege_geladene_stoerung_hinzu(neu.release());
            // Counted on creation, so a failure of the save that follows does not lower the
            // number.
            ++angelegt;
            zeile(log, E_INFO, tr_sap("Import neue Störung %1").arg(s->gib_name()));
        }
        // Saved, the lock is released; else the guard releases it.
        if (speichere(*s, log) && sperre) sperre->gespeichert();
    }
    return angelegt;
}
