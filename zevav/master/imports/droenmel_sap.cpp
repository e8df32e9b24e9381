/*
 * Turns a semicolon-separated CSV file into an exchange XML file and runs the import job around
 * it. The job converts, lets the XML import read the work file, logs the counts and then saves,
 * either through a batch created beforehand or by a separate export to the database. The import
 * result links the steps: an error resets it, and without faults read nothing is saved. Import
 * mode, decimal separator and field separator are program-wide settings; the first two are put
 * back afterwards.
 */
#include "zevav/master/imports/droenmel_sap.h"

#include "zevav/db/importthread.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_export.h"
#include "zevav/db/stoerung_xml_import.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/stoerung_xmlimport.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/io/cqiozeileexcel.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/textwert.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqfehler.h"
#include "foundation/steuer/cqiodatei.h"
#include "foundation/steuer/dezimaltrennzeichen.h"
#include "foundation/steuer/meldung.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>
#include <QTime>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamWriter>

#include <exception>
#include <memory>
#include <unordered_set>

namespace {

const char* const EXPORT_METHODE = "exportiere_csv_xml";

QString tr(const char* text) { return QCoreApplication::translate("Cdroenmel", text); }

void melde(int typ, const char* methode, const QString& text, CQLogBase* log = nullptr)
{
    protokolliere_meldung(typ, kurzausgabe_klasse(), CQString(methode), CQString(text), log);
}

QString datei_zeile(const QString& text, const CQString& pfad)
{
    return text + tr(" (Datei %1)").arg(pfad);
}

// The program-wide decimal separator, restored on every way out.
class CTrennzeichenWahl {
public:
    // The old separator is fetched in the initialiser list, before the body overwrites it.
    explicit CTrennzeichenWahl(char zeichen) : falt(gib_dezimal_trennzeichen()) { setze_dezimal_trennzeichen(zeichen); }
    ~CTrennzeichenWahl() { setze_dezimal_trennzeichen(falt); }

private:
    char falt;
};

// Gets date and time joined by a blank. A missing time leaves "01.02.2005 " with a blank at the
// end, a missing date one at the start; both fail the pattern, which wants a digit at either end.
// zeit is written only on success.
bool als_zeit(const QString& text, CZeitVDN& zeit)
{
    // The date-time type reads leniently: only digits and separators pass.
    static const QRegularExpression ZEICHEN(QStringLiteral("^[0-9][0-9 .:/T-]*[0-9]$"));
    if (!ZEICHEN.match(text).hasMatch()) return false;
    try {
        CZeitVDN z{CQString(text)};
        // Checks the parsed parts against calendar and clock as well, so a 31 February is refused
        // even if the type itself takes it.
        if (z.ist_ungueltig() || !QDate::isValid(z.gib_jahr(), z.gib_monat(), z.gib_tag()) ||
            !QTime::isValid(z.gib_stunde(), z.gib_minute(), z.gib_sekunde()))
            return false;
        zeit = z;
        return true;
    } catch (const CFehlerBasis&) {
        return false;
    }
}

}  // namespace

CQString gib_sap_xml_pfad(const CQString& csv)
{
    // "/daten/sap.csv" gives "/daten/.stoerungen_sap.xml". The name is fixed, so CSV files in one
    // directory share the work file and each conversion overwrites the last.
    return CQString(QFileInfo(csv).absolutePath() + QStringLiteral("/.stoerungen_sap.xml"));
}

// Writes one fault with one supply stage per accepted line. Unusable lines are reported and
// skipped. An error thrown while lines are read is reported too and ends the reading, but the
// faults written so far stay in the file and are counted.
int exportiere_csv_sf(const CQString& csv, const CQString& xml)
{
    const CQString methode("exportiere_csv_sf");
    QFile aus(xml);
    if (!aus.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw CQFehler(E_EINGABEFEHLER, funktion_klasse(), methode,
                       CQString(tr("Kann Datei '%1' nicht zum Schreiben oeffnen!").arg(xml)));
    CQIODatei ein(csv);
    if (!ein.oeffne(true, false, true, false, false))
        throw CQFehler(E_EINGABEFEHLER, funktion_klasse(), methode,
                       CQString(tr("Kann Datei '%1' nicht zum Lesen oeffnen!").arg(csv)));

    QXmlStreamWriter w(&aus);
    w.setCodec("UTF-8");
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument(QStringLiteral("1.0"));
    w.writeComment(QLatin1Char(' ') + QString(gib_versionstext()) + QLatin1Char(' '));
    w.writeStartElement(QStringLiteral("VDN-Daten"));
    w.writeTextElement(QStringLiteral("Version"), QStringLiteral("VDN-2004-01-ZEL"));
    w.writeStartElement(QStringLiteral("Stoerungsdaten"));

    int anzahl = 0;
    {
        // Lets the outage duration be read with a comma, "12,5" as 12.5. The block ends the
        // setting before the function returns, also after an error.
        CTrennzeichenWahl komma(',');
        CQIOZeileExcel::setze_trennzeichen(';');
        // No real year, so the first fault written puts out its reporting year.
        int letztes_jahr = 0;
        int zaehler = 0;
        CQString zeile;
        std::unordered_set<QString> gesehen;
        // The header line (comment lines before it skipped).
        ein.lese_zeile(zeile, zaehler, true);
        try {
            while (ein.lese_zeile(zeile, zaehler, false)) {
                CQIOZeileExcel felder;
                felder.lese_zeile(zeile, true);
                // The highest field read below is 23, so this check covers every access.
                if (felder.gib_anzahl() < 26) {
                    melde(4, EXPORT_METHODE, datei_zeile(tr("Falsches Format Zeile %1").arg(zaehler), csv));
                    continue;
                }
                // Drops exact repeats without a message; lines that differ in one character both
                // count. Short lines do not get this far and are reported each time.
                if (!gesehen.insert(zeile).second) continue;
                auto f = [&felder](unsigned i) { return QString(felder.gib_element(i)); };
                const QString nummer = f(0), kennung = f(1), netz = f(4);
                QString fehlerort = f(15), anlass = f(20);
                // Pads to three characters: "7" becomes "007" and "42" becomes "042". Empty stays
                // empty, longer codes stay as they are.
                if (fehlerort.size() == 1)
                    fehlerort.prepend(QStringLiteral("00"));
                else if (fehlerort.size() == 2)
                    fehlerort.prepend(QLatin1Char('0'));
                // "G0" is replaced by "G3", and a single character gets a leading zero, "5"
                // becoming "05".
                if (anlass == QLatin1String("G0"))
                    anlass = QStringLiteral("G3");
                else if (anlass.size() == 1)
                    anlass.prepend(QLatin1Char('0'));
                // Comes after the replacement and before the "S00" test: a cause with "G" removes
                // the fault location, so such a line is kept even if its location was "S00", and
                // it gets no fault location element.
                if (anlass.startsWith(QLatin1Char('G'))) fehlerort.clear();
                if (fehlerort == QLatin1String("S00")) {
                    melde(4, "ExpStoerungCSV_SF",
                          datei_zeile(tr("Überlese Zeile %1 'Strassenbeleuchtung'").arg(zaehler), csv));
                    continue;
                }
                // Date and time sit in separate fields, 5 with 7 for the begin and 6 with 8 for
                // the end. The joined texts go into the XML as they are; the parsed values serve
                // as a check and give the year.
                const QString beginn_text = f(5) + QLatin1Char(' ') + f(7);
                const QString ende_text = f(6) + QLatin1Char(' ') + f(8);
                CZeitVDN beginn, ende;
                if (!als_zeit(beginn_text, beginn) || !als_zeit(ende_text, ende)) {
                    melde(2, EXPORT_METHODE, datei_zeile(tr("Achtung: Ungültiges Datum in Zeile %1").arg(zaehler), csv));
                    continue;
                }
                // Turns false when no customers or no duration are left. The fault is still
                // written, but marked "Nein" on the fault and on its stage.
                bool relevant = true;
                bool ok = false;
                // Text that is not a whole number, such as "1.200", counts as 0 customers and does
                // not reject the line.
                int kunden = f(11).toInt(&ok, 10);
                if (!ok) kunden = 0;
                if (kunden < 1) {
                    relevant = false;
                    kunden = 0;
                }
                double dauer = 0;
                // An empty duration is allowed and stays 0, which makes the fault not relevant; a
                // text that cannot be read as a number rejects the line.
                if (!f(9).trimmed().isEmpty()) {
                    dauer = string_zu_double(f(9).toStdString(), &ok);
                    if (!ok) {
                        melde(4, EXPORT_METHODE,
                              datei_zeile(tr("Achtung: Fehlende Angabe für Ausfalldauer in Zeile %1").arg(zaehler), csv));
                        continue;
                    }
                }
                if (dauer <= 0) relevant = false;
                // 12,5 for 41 customers gives 512.5.
                const double kundenminuten = dauer * kunden;
                const int jahr = beginn.gib_jahr();
                // The network must exist for the year in which the interruption began. This is the
                // last test that can skip a line, and it has to stay ahead of the first write: an
                // element already begun cannot be taken back from the stream.
                const std::shared_ptr<CGGDatensatz> gefunden =
                    gib_netz_jahr_betreiber_nummer(static_cast<uint32_t>(jahr), CQString("1064"), CQString(netz));
                if (!gefunden) {
                    melde(2, EXPORT_METHODE,
                          datei_zeile(tr("Netz %1 (%2) für Störung %3 nicht gefunden.").arg(netz).arg(jahr).arg(nummer),
                                      csv));
                    continue;
                }
                // Written before a fault whenever the year differs from that of the fault written
                // before it: 2004, 2004, 2005, 2004 gives three entries. Skipped lines do not
                // touch it.
                if (jahr != letztes_jahr) {
                    w.writeTextElement(QStringLiteral("Berichtsjahr"), QString::number(jahr));
                    letztes_jahr = jahr;
                }
                w.writeStartElement(QStringLiteral("Stoerung"));
                w.writeStartElement(QStringLiteral("Organisationsinformationen"));
                w.writeTextElement(QStringLiteral("Netzbetreibernummer_XN"), QStringLiteral("1064"));
                w.writeTextElement(QStringLiteral("Netznummer_N"), netz);
                w.writeTextElement(QStringLiteral("Stoerungsnummer_O"), nummer);
                if (!relevant) w.writeTextElement(QStringLiteral("vdnrelevant"), QStringLiteral("Nein"));
                w.writeEndElement();
                w.writeStartElement(QStringLiteral("Netzbeschreibung"));
                w.writeTextElement(QStringLiteral("Spannungsgruppe_XU"), QStringLiteral("0"));
                // The network type comes from the network record found above, not from the CSV
                // file.
                w.writeTextElement(QStringLiteral("Netzart_XL"),
                                   QString::fromStdString(gefunden->gib_schluessel_wert().gib_netzart_text()));
                w.writeEndElement();
                w.writeStartElement(QStringLiteral("Stoerungseintritt"));
                w.writeTextElement(QStringLiteral("Stoerungsanlass_A"), anlass);
                w.writeEndElement();
                if (!fehlerort.isEmpty()) {
                    w.writeStartElement(QStringLiteral("Fehlerorte_Stoerungsverlauf"));
                    w.writeStartElement(QStringLiteral("Fehlerort"));
                    w.writeTextElement(QStringLiteral("Fehlerort_E"), fehlerort);
                    w.writeEndElement();
                    w.writeEndElement();
                }
                w.writeStartElement(QStringLiteral("Versorgungsunterbrechungen"));
                w.writeStartElement(QStringLiteral("Versorgungsstufe"));
                w.writeTextElement(QStringLiteral("VU_Beginn_TVA"), beginn_text);
                w.writeTextElement(QStringLiteral("VU_Ende_TVE"), ende_text);
                // The field's own text, so a decimal comma stays; the customer minutes below are
                // calculated and carry a decimal point whatever separator is set.
                w.writeTextElement(QStringLiteral("VU_Dauer_TVU"), f(9));
                w.writeTextElement(QStringLiteral("Unterbrochene_Kunden_RT"), f(11));
                w.writeTextElement(QStringLiteral("Unterbrochene_LetztverbraucherMinuten_RO3"),
                                   QString::number(kundenminuten, 'g', 6));
                w.writeTextElement(QStringLiteral("Kennung_Stationen"), kennung);
                if (!relevant) w.writeTextElement(QStringLiteral("vu_vdnrelevant"), QStringLiteral("Nein"));
                w.writeEndElement();
                w.writeEndElement();
                w.writeTextElement(QStringLiteral("Bemerkungen"), f(17));
                w.writeTextElement(QStringLiteral("betriebsstelle"), f(23));
                w.writeEndElement();
                // Counted after the closing tag, so a fault broken off by an error is not
                // included.
                ++anzahl;
            }
        } catch (CFehlerBasis& fehler) {
            melde(4, EXPORT_METHODE, tr("Fehler beim Lesen der Datei %1 Zeile %2").arg(csv).arg(zaehler));
            fehler.melde(true);
        } catch (const std::exception&) {
            melde(4, EXPORT_METHODE, tr("Fehler beim Lesen der Datei %1 Zeile %2").arg(csv).arg(zaehler));
        }
    }
    // These two close the data and root elements. If an error broke off inside a fault they close
    // inner elements instead, and writeEndDocument closes whatever is still open, which keeps the
    // XML well-formed.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    ein.schliesse();
    // Flushes the file; the job opens it again by its path right after this function returns.
    aus.close();
    return anzahl;
}

// Works without a log window too: log may be null and is tested before each direct use.
void ImpStoerungSAP(CCBaseLog* log, const CQString& csv)
{
    if (log) {
        log->setze_offen_halten();
        log->setze_gesamtschritte(100);
    }
    // Kept for the end: the mode stays at 2 for the conversion, the import and the save.
    const unsigned modus_vorher = gib_mode_stoerungs_import();
    setze_mode_stoerungs_import(2);
    const CQString xml = gib_sap_xml_pfad(csv);
    SStoerungImport z;
    const bool ueberschreiben = CImport::ist_import_ueberschreibend(2, gib_amisc_kundenversion());
    std::unique_ptr<CImport::CImportStapel> stapel;
    // Has to exist before the import starts. Without a database connection, or in client mode, it
    // stays empty and the save takes the other way below.
    if (CImport::ist_datenbank_verbunden() && !ist_client_modus(CSessionVars::gib_instanz()))
        stapel = std::make_unique<CImport::CImportStapel>(nullptr, log, ueberschreiben, false);
    try {
        const int anzahl = exportiere_csv_sf(csv, xml);
        melde(5, "ExpStoerungCSV_SF", tr("Import aus SAP-CSV-Störungsdatei: %1 Störung(en)").arg(anzahl), log);
        z = importiere_xml(xml, nullptr, log, 10000);
        const QString label = tr("SAP-Störungsdatei");
        // The type becomes 4 as soon as something is wrong and keeps that for the later lines:
        // with nothing skipped but two faults failing the check, the first message has type 5 and
        // the second 4.
        const int typ1 = z.uebersprungen > 0 ? 4 : 5;
        melde(typ1, "ImpStoerungSAP",
              tr("Import aus %1 - gelesen: %2 Störung(en)  - überlesen: %3 Störung(en)")
                  .arg(label)
                  .arg(z.gelesen)
                  .arg(z.uebersprungen),
              log);
        const int typ2 = z.pruefung_fehler > 0 ? 4 : typ1;
        melde(typ2, "ImpStoerungSAP",
              tr(" von den gelesenen Störung(en): Prüfung Ok: %1 Störung(en) - Fehlerhaft :%2 Störung(en)")
                  .arg(z.pruefung_ok)
                  .arg(z.pruefung_fehler),
              log);
        const int ueberschrieben = z.zusammengefuehrt;
        if (ueberschrieben > 0)
            melde(typ2, "ImpStoerungSAP",
                  tr(" von den gelesenen Störung(en): %1 Störung(en)  - überschrieben").arg(ueberschrieben), log);
    } catch (CFehlerBasis& fehler) {
        melde(2, "ImpStoerungSAP", tr("Fehler beim Import von CVS-Niederspannungsstörungen"), log);
        fehler.melde(true);
        // Forgets the counts of an import that had already returned when the error came; otherwise
        // the condition below would start the save.
        z = SStoerungImport();
    } catch (const std::exception& fehler) {
        melde(2, "ImpStoerungSAP",
              tr("Fehler beim Import von CVS-Niederspannungsstörungen") + QStringLiteral(": ") +
                  QString::fromLocal8Bit(fehler.what()),
              log);
        z = SStoerungImport();
    }
    // On a cancel in the log window, or with nothing read, beende() is not called and the batch is
    // just dropped below.
    if (z.gelesen > 0 && !(log && log->gib_abbruch())) {
        if (log) log->schreibe_zeile(CQString(" "), 0);
        // One of the two saves runs, with the same overwrite setting; a false result from either
        // is reported but not thrown.
        const bool gespeichert =
            stapel ? stapel->beende() : CImport::ExpDBStoerung(nullptr, log, ueberschreiben, false);
        if (!gespeichert)
            melde(2, "ImpStoerungSAP", tr("Die Störungen wurden nicht vollständig in der Datenbank gespeichert"), log);
    }
    // Destroys the batch while the import mode is still 2; left to the end of the function, it
    // would outlive the restored mode.
    stapel.reset();
    setze_mode_stoerungs_import(modus_vorher);
    // Set after a failure or a cancel as well, so the progress reaches the 100 steps announced at
    // the start.
    if (log) log->setze_fortschritt(100u);
}
