/*
 * Reads a filled survey workbook and creates one net and, for each dated row, one fault with a
 * supply stage, in memory and in the database. After the choice in the dialog, CLauf::lauf keeps a
 * fixed order: the year from the first row, the net from the master data, the rows, which need
 * both, and last the quotas for the report. The cell reader works on the sheet last selected in
 * the workbook, so each step relies on the right setze_blatt before it. Failing to create the net
 * ends the run, while a failed row is counted and reading goes on.
 */
#include "gas/bna/cgaserhebungsbogen_import.h"

#include "gas/bna/cgaserhebungsbogen.h"

#include "gas/cux_gas.h"
#include "gas/gas_formular_dienste.h"
#include "gas/gas_registrierung.h"
#include "gas/model/cgasdatenbankzugriff.h"
#include "gas/model/cgasnetz.h"
#include "gas/model/cgasnetzbetreiberdata.h"
#include "gas/model/cgasnetze.h"
#include "gas/model/cgasschluessel.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/cgasversorgungsstufen.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/model/gas_plausi_dienste.h"

#include "evaluations/cexceldialog.h"
#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/ccmessagebox.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/cqexcel.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDialog>
#include <QPointer>
#include <QTime>

#include <cmath>
#include <memory>

namespace {

const char* const METHODE = "GasExcelImport";
// The row at which schreibe_gas_erhebungsbogen starts writing; the fault numbers count from it
// too.
constexpr int ERSTE_ZEILE = 4;

QString tr_g(const char* text) { return QCoreApplication::translate("CGasmisc", text); }
QString tr_a(const char* text) { return QCoreApplication::translate("@default", text); }

void info(const QString& text) { CQCat::gib_instanz()->info(CQString(text)); }
void warnung(const QString& text) { CQCat::gib_instanz()->warn(CQString(text)); }
void fehler(const QString& text) { CQCat::gib_instanz()->error(CQString(text)); }

void meldung(int typ, const QString& text)
{
    protokolliere_meldung(typ, nullptr, CQString(METHODE), CQString(text));
}

void melde_box(const QString& text) { melde_kritisch(gib_hauptwidget(), gib_programmname(), CQString(text)); }

QString blatt(const char* name) { return QString::fromUtf8(name); }

// wert changes only on success, so the caller's value survives a failed read. A text such as
// "12.5" fails.
bool ganzzahl(const QString& text, int& wert)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    if (ok) wert = n;
    return ok;
}

// The DVGW operator number of the designation: the first operator, in
// ascending number, whose name is the text.
QString betreiber_zur_bezeichnung(const QString& bezeichnung)
{
    // Keeps an empty cell from matching an operator whose name is empty.
    if (bezeichnung.isEmpty()) return QString();
    for (const auto& [nummer, name] : CGasNetzBetreiberData::gib_namen())
        if (QString(name) == bezeichnung) return QString(nummer);
    return QString();
}

// Empties and refills the trees of the data dock so that they take in the new objects; without a
// module or a dock nothing happens.
void baue_baeume_neu()
{
    CUX_Gas* modul = gib_gas_modul();
    CGasDatenDock* dock = modul ? modul->gib_datendock() : nullptr;
    if (!dock) return;
    dock->leere_baeume(!ist_oesterreich_variante());
    dock->fuelle_baeume();
}

// One import run. The steps share net, operator and year through the fields and collect their
// outcome in ferg. As neither ferg nor fnetz is reset at the start, an object serves for a single
// lauf().
class CLauf {
public:
    CLauf(const QString& mappe, const QString& grunddaten, const CZeitVDN& start)
        : fmappe(mappe), fgrunddaten(grunddaten), fstart(start), fdb(gib_gas_datenbank_zugriff())
    {
    }

    SGasErhebungsImportErgebnis lauf();

private:
    bool lies_netz(CGasErhebungsZellen& z);
    void lies_zeilen(CQExcel& excel, CGasErhebungsZellen& z);
    void uebernimm_zeile(CGasErhebungsZellen& z, int r);
    CQString erzeuge(CGasNetz& netz) { return fdb ? fdb->create_in_db(netz) : gib_text_gas_funktion_nicht_verfuegbar(); }

    QString fmappe;
    QString fgrunddaten;
    CZeitVDN fstart;
    // May be null; the create and save steps then yield the text that the function is not
    // available, which is handled like a database error.
    CGasDatenbankZugriff* fdb;
    SGasErhebungsImportErgebnis ferg;
    // Made by lies_netz and used for every row; it is not deleted after a successful run.
    CGasNetz* fnetz = nullptr;
    QString fevu;
    QString fbna_evu;
    // Set in lauf before lies_netz, which builds the net's key from it.
    int fjahr = 0;
};

// Creates the net and fills it from the master data sheet, which has to be the current one.
// Storing takes two steps: create_in_db for the new net, then save_in_db once the cell values are
// set. On false the message has been shown and the wait cursor reset, so the caller only has to
// close the workbook.
bool CLauf::lies_netz(CGasErhebungsZellen& z)
{
    const QString bezeichnung = z.text(5, 3).trimmed();
    // The sheet gives the operator by name, but the net's key needs the number, hence the search
    // from name to number.
    fevu = betreiber_zur_bezeichnung(bezeichnung);
    if (fevu.isEmpty()) {
        setze_wartecursor(false);
        melde_box(tr_a("Die DVGW-Netzbetreiber-Nummer konnte anhand der Angabe '%1' nicht ermittelt werden")
                      .arg(bezeichnung));
        return false;
    }
    const CGasSchluessel schluessel(2, CQString(fevu), CQString("BNetzA"), fjahr);
    QString vorhanden;
    // A stored net that is not loaded exists just as well.
    if (fdb && fdb->istNetzVorhanden(schluessel))
        vorhanden = QCoreApplication::translate("CGasNetze", "Netz %1 ist bereits vorhanden !")
                        .arg(QString(CGasNetz::gib_netzname_zu_schluessel(schluessel, CQString(), 3, false)));
    else
        try {
            fnetz = CGasNetze::neuesNetz(schluessel);
        } catch (CQFehler& f) {
            vorhanden = QString(f.gib_text());
        }
    // fnetz is still null both when the database knows the net and when neuesNetz threw; vorhanden
    // holds the text for either case.
    if (!fnetz) {
        setze_wartecursor(false);
        zeige_protokollfenster();
        melde_box(vorhanden);
        return false;
    }
    fnetz->setze_protokollart(7);
    const CQString text = erzeuge(*fnetz);
    if (!text.isEmpty()) {
        setze_wartecursor(false);
        // The name is needed for the log, so the net is deleted only afterwards; fnetz then goes
        // back to null and no pointer to the deleted net remains.
        fehler(tr_g("Fehler beim Erzeugen des Netzes %1 in Datenbank: %2").arg(QString(fnetz->gib_name()), QString(text)));
        zeige_protokollfenster();
        melde_box(QString(text));
        delete fnetz;
        fnetz = nullptr;
        return false;
    }
    fbna_evu = z.text(3, 3).trimmed();
    ferg.bericht << QStringLiteral("Netz %1 %2 BNA-Nr. %3").arg(fevu).arg(fjahr).arg(fbna_evu);

    const CQString anwender = gib_anwender();
    fnetz->setze_schreibschutz(false);
    fnetz->setze_ersteller(anwender);
    fnetz->setze_aktuellanwender(anwender);
    fnetz->setze_erstelldatum(fstart);
    fnetz->setze_aktuelldatum(fstart);
    if (!fbna_evu.isEmpty()) fnetz->setze_string(e_gn_s_bnaevunummer, CQString(fbna_evu));
    const QString bnanummer = z.text(4, 3).trimmed();
    if (!bnanummer.isEmpty()) fnetz->setze_string(e_gn_s_bnanummer, CQString(bnanummer));
    bool ok = false;
    const QString lv = z.text(8, 3).trimmed();
    const double anzahl = CQString(lv).toDouble(&ok);
    // The upper bound shuts out 99999999, which stands for an unset number, and keeps the value
    // within int. A fraction is cut: 1250.7 is stored as 1250. A cell that fails the test leaves
    // the field untouched.
    if (ok && std::isfinite(anzahl) && anzahl >= 0 && anzahl < 99999999.0)
        fnetz->setze_uint(e_gn_i_anzahl_lv, static_cast<int>(anzahl));
    // Sheet row and field of each decimal value, in the rows the export uses. A cell that gives no
    // finite number is skipped.
    const std::pair<int, unsigned> dezimal[] = {
        {9, e_gn_d_leistung}, {10, e_gn_d_kapa_vorgel_nb}, {11, e_gn_d_kapa_nachgel_nb}};
    for (const auto& [zeile, spalte] : dezimal) {
        const double wert = CQString(z.text(zeile, 3).trimmed()).toDouble(&ok);
        if (ok && std::isfinite(wert)) fnetz->setze_double(static_cast<int>(spalte), wert);
    }
    // The net already exists in the database here, so a failed save is logged and put into the
    // report but does not end the import; the rows are still read.
    const CQString gespeichert = fdb ? fdb->save_in_db(*fnetz, true) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!gespeichert.isEmpty()) {
        meldung(E_SYNTAXFEHLER, QString(gespeichert));
        meldung(E_SYNTAXFEHLER, tr_g("Fehler beim Schreiben in DB"));
        ferg.bericht << tr_g("Fehler beim Schreiben in DB");
    } else {
        meldung(E_INFO, tr_a("%1 Netz erzeugt").arg(QString(fnetz->gib_nummer())));
    }
    return true;
}

void CLauf::uebernimm_zeile(CGasErhebungsZellen& z, int r)
{
    // From here a plain pointer holds the fault. It joins the loaded faults before it is stored,
    // and only a failed create deletes it again.
    CGasStoerung* stoerung = lies_gas_erhebungszeile(z, r, *fnetz, fjahr, fevu).release();
    if (!stoerung) return;
    CGasStoerung::fuege_geladene_stoerung_hinzu(stoerung);
    // The findings stay in local variables that are not evaluated, so they do not keep the row
    // from being stored.
    if (ist_gas_plausibilisierung_verfuegbar()) {
        CGasPlausiErgebnisse ergebnisse;
        QString befunde;
        gib_gas_plausi_dienste().plausibilisiere(*stoerung, ergebnisse, befunde, false);
    }

    const CQString erzeugt = fdb ? fdb->create_in_db(*stoerung) : gib_text_gas_funktion_nicht_verfuegbar();
    if (!erzeugt.isEmpty()) {
        fehler(tr_a("Fehler beim Speichern der Störung %1 in Datenbank: %2")
                   .arg(QString(stoerung->gib_name()), QString(erzeugt)));
        zeige_protokollfenster();
        melde_box(QString(erzeugt));
        delete stoerung;
        ++ferg.fehlerhaft;
        return;
    }
    stoerung->setze_schreibschutz(false);
    stoerung->setze_protokollart(6);
    // fdb is used without a test: this relies on the text for an unavailable function not being
    // empty, so that a null fdb has already left through the branch above.
    const CQString gesichert = fdb->save_in_db(*stoerung, true);
    // Unlike after a failed create, the fault is kept, since it is already in the database. It
    // still counts as faulty because its data may be incomplete there.
    if (!gesichert.isEmpty()) {
        fehler(tr_a("Fehler beim Sichern von Störung %1 in Datenbank: %2")
                   .arg(QString(stoerung->gib_name()), QString(gesichert)));
        zeige_protokollfenster();
        ++ferg.fehlerhaft;
        return;
    }
    ++ferg.gespeichert;
}

void CLauf::lies_zeilen(CQExcel& excel, CGasErhebungsZellen& z)
{
    // lies_netz worked on the master data sheet, so the sheet with the rows has to be selected
    // again.
    excel.setze_blatt(CQString(blatt(GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN)));
    int r = ERSTE_ZEILE;
    for (;; ++r) {
        if (!z.datum(r, 1).isValid()) {
            // A first row without a date is passed over and reading goes on with the next one.
            // Below it, the first row without a date ends the table, even if more rows follow.
            if (r == ERSTE_ZEILE) continue;
            break;
        }
        uebernimm_zeile(z, r);
    }
    // r stands on the row that ended the loop: with rows 4 to 6 filled it is 7, and 7 - 4 = 3 rows
    // are reported.
    ferg.bericht << tr_a("VU gelesen %1").arg(r - ERSTE_ZEILE);
    // Rows that did not reach the database are not imported.
    if (ferg.fehlerhaft > 0)
        ferg.bericht << tr_a("Fehler: %1 VU nicht vollständig in der Datenbank gespeichert").arg(ferg.fehlerhaft);
}

SGasErhebungsImportErgebnis CLauf::lauf()
{
    ferg.bericht << QStringLiteral("Exceldatei ") + fmappe;
    setze_wartecursor(true);
    info(QStringLiteral("Öffne %1").arg(fmappe));

    CQExcel excel(false, false, false);
    if (excel.gib_modus() == 99) {
        fehler(QStringLiteral("Fehler beim Verbinden mit Excel"));
        fehler(QString(excel.gib_fehlertext()));
        setze_wartecursor(false);
        return ferg;
    }
    if (!excel.oeffne_mappe(CQString(fmappe), CQString())) {
        fehler(QStringLiteral("Fehler beim Öffnen der Datei %1").arg(fmappe));
        fehler(QString(excel.gib_fehlertext()));
        excel.schliessen(true, true);
        setze_wartecursor(false);
        return ferg;
    }
    CGasErhebungsExcelZellen z(excel);
    // Does everything needed to give up, including closing the workbook and resetting the cursor;
    // the caller only has to return.
    const auto fehlendes_blatt = [&](const QString& name) {
        const QString text = tr_a("Fehler: Das Blatt '%1' ist nicht vorhanden!").arg(name);
        fehler(text);
        melde_box(text);
        setze_wartecursor(false);
        excel.schliessen(true, true);
    };
    const QString unterbrechungen = blatt(GAS_ERHEBUNG_BLATT_UNTERBRECHUNGEN);
    if (!excel.setze_blatt(CQString(unterbrechungen))) {
        fehlendes_blatt(unterbrechungen);
        return ferg;
    }
    // The year of the first row goes to the net and to every fault, whatever date a fault's own
    // row holds. Without a valid date there the previous year is taken, so a run in 2024 assumes
    // 2023.
    const QDate a4 = z.datum(ERSTE_ZEILE, 1);
    if (a4.isValid()) {
        fjahr = a4.year();
    } else {
        fjahr = QDate::currentDate().year() - 1;
        warnung(QStringLiteral("Das Berichtsjahr konnte nicht ermittelt werden. Setze %1").arg(fjahr));
    }
    if (!excel.setze_blatt(CQString(fgrunddaten))) {
        fehlendes_blatt(fgrunddaten);
        return ferg;
    }
    if (!lies_netz(z)) {
        excel.schliessen(true, true);
        return ferg;
    }
    lies_zeilen(excel, z);

    // Without this sheet the import still succeeds. Its text and quotas are logged and reported as
    // they stand, but neither stored nor compared with the imported rows.
    if (excel.setze_blatt(CQString(blatt(GAS_ERHEBUNG_BLATT_BERICHTE)))) {
        const QString text = z.text(5, 1).trimmed();
        if (!text.isEmpty()) {
            meldung(E_INFO, QStringLiteral("Bericht:"));
            meldung(E_INFO, text);
            ferg.bericht << QStringLiteral("Bericht:") << text;
        }
        const QString quote1 = QStringLiteral("Qu <= 100 mbar: %1").arg(z.text(7, 3));
        const QString quote2 = QStringLiteral("Qu > 100 mbar: %1").arg(z.text(8, 3));
        for (const QString& zeile : {quote1, quote2}) {
            meldung(E_INFO, zeile);
            ferg.bericht << zeile;
        }
    }
    excel.schliessen(true, true);
    baue_baeume_neu();
    setze_wartecursor(false);
    // Set only at the very end, and the summary is shown only if it is set. Rows that failed do
    // not prevent it; the report gives their number.
    ferg.durchgelaufen = true;
    return ferg;
}

}  // namespace

CGasErhebungsZellen::~CGasErhebungsZellen() = default;

QString CGasErhebungsExcelZellen::text(int zeile, int spalte) { return QString(fexcel.lese_zelle(zeile, spalte)); }

QVariant CGasErhebungsExcelZellen::wert(int zeile, int spalte) { return fexcel.lese_wert(zeile, spalte); }

// Takes cells typed as a date, and numbers or texts only when their text has at least two points,
// as in "31.12.2023". A plain number such as 12.5 is thus not mistaken for a date. Everything else
// gives an invalid date, which lies_zeilen takes as the end of the table.
QDate CGasErhebungsZellen::datum(int zeile, int spalte)
{
    const QVariant w = wert(zeile, spalte);
    if (w.type() == QVariant::Date) return w.toDate();
    if (w.type() == QVariant::DateTime) return w.toDateTime().date();
    if (w.type() != QVariant::Double && w.type() != QVariant::String) return QDate();
    const QString t = text(zeile, spalte).trimmed();
    if (t.count(QLatin1Char('.')) < 2) return QDate();
    const QDate d = CQExcel::text_zu_datum(t);
    return d.isValid() ? d : QDate();
}

QTime CGasErhebungsZellen::zeit(int zeile, int spalte)
{
    const QVariant w = wert(zeile, spalte);
    if (w.type() == QVariant::Time) return w.toTime();
    if (w.type() == QVariant::DateTime) return w.toDateTime().time();
    // A bare number counts as a time only if its cell text has a colon. Text cells give no time
    // here; lies_gas_erhebungszeile tries to read them itself.
    if (w.type() == QVariant::Double) {
        const QString t = text(zeile, spalte).trimmed();
        if (t.contains(QLatin1Char(':'))) return CQExcel::text_zu_zeit(t);
    }
    return QTime();
}

QTime CGasErhebungsZellen::zeit_des_datums(int zeile, int spalte)
{
    const QVariant w = wert(zeile, spalte);
    if (w.type() == QVariant::DateTime) return w.toDateTime().time();
    if (w.type() == QVariant::Double && datum(zeile, spalte).isValid()) {
        const double tag = w.toDouble();
        if (!std::isfinite(tag)) return QTime();
        // The fraction of a day number is its time: 45000.75 leaves 0.75, which is 64800 seconds
        // or 18:00. A result of 0 counts as a date without a time, and 86400, reached by rounding
        // up, would already be the next day.
        const long long sekunden = std::llround((tag - std::floor(tag)) * 86400.0);
        if (sekunden > 0 && sekunden < 86400) return QTime(0, 0).addSecs(static_cast<int>(sekunden));
    }
    return QTime();
}

// Builds a fault with one supply stage from row r without storing it; z has to stand on the
// interruption sheet. Only the date in column 1 is required, and without it the result is null.
// Other cells that are empty or unreadable do not reject the row.
std::unique_ptr<CGasStoerung> lies_gas_erhebungszeile(CGasErhebungsZellen& z, int r, CGasNetz& netz, int jahr,
                                                      const QString& evu)
{
    const QDate datum = z.datum(r, 1);
    if (!datum.isValid()) return nullptr;
    // The start time is sought in four steps: column 2 as a typed time, column 2 as text, the time
    // part of the date in column 1, and finally 10:00.
    QTime zeit = z.zeit(r, 2);
    if (!zeit.isValid()) zeit = CQExcel::text_zu_zeit(z.text(r, 2));
    if (!zeit.isValid()) zeit = z.zeit_des_datums(r, 1);
    if (!zeit.isValid()) zeit = QTime(10, 0);
    const CZeitVDN beginn(QDateTime(datum, zeit));

    auto s = std::make_unique<CGasStoerung>(netz.gib_schluessel());
    // Numbers follow the sheet rows, padded to six digits: row 4 gives "000001" and row 15
    // "000012".
    s->setze_nummer(CQString(QStringLiteral("%1").arg(r - 3, 6, 10, QLatin1Char('0'))));
    s->setze_uint(e_gs_i_jahr, jahr);
    s->setze_bool(e_gs_b_BNArelevant, true);
    s->setze_bool(e_gs_b_DVGWrelevant, false);
    s->setze_bool(e_gs_b_Statistikrelevant, !ist_oesterreich_variante());
    s->setze_uint(e_gs_g_netzid, netz.gib_id());
    s->setze_netz(&netz);
    const CQString anwender = gib_anwender();
    s->setze_string(e_gs_s_ersteller, anwender);
    s->setze_string(e_gs_s_aktuellanwender, anwender);
    s->setze_zeit(e_gs_v_erstelldatum, beginn);
    s->setze_zeit(e_gs_v_aktuelldatum, beginn);
    s->setze_string(e_gs_s_evunummer, CQString(evu));
    s->setze_string(e_gs_s_us, CQString("0"));
    s->setze_string(e_gs_s_re, CQString("1"));

    CGasVersorgungsstufen* stufe = s->neue_versorgungsstufe(true);
    stufe->setze_bool(e_gv_b_relevant, true);
    s->setze_zeit(e_gs_v_meld_zeit, beginn);
    s->setze_zeit(e_gs_v_ta, beginn);
    stufe->setze_zeit(e_gv_v_tva, beginn);

    const QString dauer = z.text(r, 3).trimmed();
    if (!dauer.isEmpty()) {
        int minuten = 0;
        // Whole minutes are tried first, then a decimal number: 90 gives 5400 seconds, 0.5 gives
        // 30. An empty or unreadable cell sets no end time. The bound below admits up to 35791394
        // minutes, as one more would exceed the int passed to addiere_sekunden.
        bool ok = ganzzahl(dauer, minuten);
        const double x = ok ? minuten : CQString(dauer).toDouble(&ok);
        // The seconds must fit the time arithmetic.
        if (ok && std::isfinite(x) && std::fabs(x) * 60.0 < 2147483647.0) {
            CZeitVDN ende = beginn;
            ende.addiere_sekunden(static_cast<int>(x * 60.0));
            stufe->setze_zeit(e_gv_v_tve, ende);
        }
    }

    // A cell that holds no whole number gives no value (and no value of
    // an earlier row).
    const auto ganzzahl_zelle = [&](int spalte, const char* name, int& wert) {
        const QString text = z.text(r, spalte).trimmed();
        if (text.isEmpty()) {
            fehler(QStringLiteral("Keine Angabe in '%1' Zeile %2 :%3:").arg(QLatin1String(name)).arg(r).arg(text));
            return false;
        }
        if (ganzzahl(text, wert)) return true;
        fehler(QStringLiteral("Ungültige Angabe in '%1' Zeile %2 :%3:").arg(QLatin1String(name)).arg(r).arg(text));
        return false;
    };
    int anlass = 0;
    // A missing or unreadable cause is logged and passed on as 0; the row is still imported.
    if (!ganzzahl_zelle(4, "BNA - Anlass", anlass)) anlass = 0;
    int kg = 0;
    if (ganzzahl_zelle(5, "Erfassungsgruppe", kg)) stufe->setze_uint(e_gv_i_kg, kg);
    // Asked only after the group has been set, because the answer decides which fields columns 6
    // and 9 go to. Without a readable group it rests on what the new stage starts with.
    const bool gruppe1 = stufe->ist_kundengruppe_1();
    int menge = 0;
    // Outside group 1 the export writes the sum of two values into this cell. The sheet does not
    // show the split, so the whole amount goes into e_gv_i_leistung_lv.
    if (ganzzahl_zelle(6, "Ausmass", menge)) stufe->setze_uint(gruppe1 ? e_gv_i_lv : e_gv_i_leistung_lv, menge);

    s->setze_anlass_aus_erhebungsbogen(anlass, CQString(z.text(r, 7).trimmed()));
    // Has to follow the handing over of the cause, since it tests e_gs_s_a. The leading 'G' is the
    // same mark by which the export recognises a planned fault.
    if (!QString(s->gib_string(e_gs_s_a)).startsWith(QLatin1Char('G'))) s->setze_string(e_gs_s_b, CQString("42"));

    const QString eic = z.text(r, 8).trimmed();
    // Entries of one or two characters, such as a dash, are not taken as a code.
    if (eic.size() > 2) stufe->setze_string(e_gv_s_ETSO_EIC, CQString(eic));
    const QString minutenwert = z.text(r, 9).trimmed();
    if (!minutenwert.isEmpty()) {
        bool ok = false;
        const double x = CQString(minutenwert).toDouble(&ok);
        // Follows the same choice by group as column 6; a cell without a finite number leaves the
        // field unset.
        if (ok && std::isfinite(x)) stufe->setze_double(gruppe1 ? e_gv_d_lvmin : e_gv_d_leistungmin_lv, x);
    }
    return s;
}

SGasErhebungsImportErgebnis importiere_gas_erhebungsbogen_datei(const QString& mappe, const QString& grunddatenblatt,
                                                               const CZeitVDN& start)
{
    return CLauf(mappe, grunddatenblatt, start).lauf();
}

CCMessageBox* baue_gas_erhebungsbogen_zusammenfassung(const QStringList& zeilen)
{
    auto* box = new CCMessageBox(gib_hauptwidget(), gib_programmname());
    box->haenge_zeilen_an(zeilen);
    box->neue_titelzeile(CQString(tr_a("Import VU aus BNA-Excel")));
    return box;
}

void importiere_gas_erhebungsbogen()
{
    info(QStringLiteral("Starte Import von VU aus Excel"));
    CZeitVDN start;
    // Taken before the dialog opens; it becomes the creation and change date of the net, while the
    // faults get their own start time for these.
    start.setze_jetzt();
    const CQString sektor("gas");
    {
        // The block destroys the dialog before the import begins. Its choice is therefore not read
        // from the object but from the settings kept under sektor.
        CExcelDialog dialog(gib_hauptwidget(), CQString("CExcelDialog"), true, Qt::WindowFlags(), sektor);
        dialog.setze_exceldatei(CQString("gaserhebungsbogen.xls"));
        dialog.setze_blattname(CQString(blatt(GAS_ERHEBUNG_BLATT_GRUNDDATEN)));
        dialog.setze_importmodus(true);
        dialog.setze_jobmodus(false);
        if (dialog.exec() != QDialog::Accepted) return;
    }
    const QString mappe = CExcelDialog::gib_excelbook_einstellung(sektor);
    if (mappe.isEmpty()) return;
    const QString grunddaten = CExcelDialog::gib_excelsheet_einstellung(sektor);
    const SGasErhebungsImportErgebnis ergebnis = importiere_gas_erhebungsbogen_datei(mappe, grunddaten, start);
    if (!ergebnis.durchgelaufen) return;
    // exec runs an event loop in which the box can be deleted along with its parent. The QPointer
    // then turns null, and the test below avoids touching a deleted box.
    QPointer<CCMessageBox> box = baue_gas_erhebungsbogen_zusammenfassung(ergebnis.bericht);
    box->exec();
    if (box) box->deleteLater();
}
