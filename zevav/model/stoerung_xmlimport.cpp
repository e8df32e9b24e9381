/*
 * Imports faults from XML files, splitting large files so that they are read in portions.
 * importiere_xml has the faults counted and, above the limit, has part files written next to the
 * source; it then imports them in order, adds up their counters and deletes each one. Splitting
 * works on text lines and not on parsed XML, so it depends on the marker tags standing on separate
 * lines. The reading itself goes through a replaceable reader function that gets a job object and
 * returns counters. The dialog is optional and also carries the user's cancel request, which is
 * polled between steps.
 */
#include "zevav/model/stoerung_xmlimport.h"

#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_xml.h"

#include "foundation/core/cfehler.h"
#include "foundation/gui/ccbaselog.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QXmlInputSource>

#include <memory>
#include <utility>

// The SAX input source of the fault import.
QT_WARNING_DISABLE_DEPRECATED

namespace {

// The lookup context is fixed to "QObject"; a text without a translation comes back as it was
// passed in.
CQString tr(const char* text) { return CQString(QCoreApplication::translate("QObject", text)); }

// Being local to the function, the object is built at the first call, so a reader can be installed
// even while other static objects are still being constructed.
FStoerungXmlLeser& leser()
{
    static FStoerungXmlLeser l;
    return l;
}

// Without a dialog nothing can be cancelled, and the import runs to its end.
bool abgebrochen(CCBaseLog* dialog) { return dialog && dialog->gib_abbruch(); }

void info(CQLogBase* log, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_INFO, funktion_klasse(), CQString(methode), text, log);
}
void fehler(CQLogBase* log, const char* methode, const CQString& text)
{
    protokolliere_meldung(E_EINGABEFEHLER, funktion_klasse(), CQString(methode), text, log);
}
void dialogzeile(CCBaseLog* dialog, const CQString& text)
{
    if (dialog) dialog->neue_textzeile(text, 0);
}

// Lines of a file, each cut at its line end and a trailing carriage return
// removed; a line longer than the limit ends the reading.
class CZeilenleser {
public:
    // A failed open is remembered and makes naechste return false at once, which looks like an
    // empty file unless ist_offen is asked.
    explicit CZeilenleser(const CQString& datei) : fdatei(datei) { foffen = fdatei.open(QIODevice::ReadOnly); }
    bool ist_offen() const { return foffen; }
    bool ist_zu_lang() const { return fzu_lang; }
    // False stands for end of file, failed open, read error and overlong line alike; of the last
    // three, ist_zu_lang reports just the overlong line.
    bool naechste(QByteArray& zeile)
    {
        if (!foffen || fzu_lang || fdatei.atEnd()) return false;
        // One buffer for every line: readLine with a size allocates that
        // size for each line. It gives at most its argument less one byte.
        if (fpuffer.isEmpty()) fpuffer.resize(MAX_TEILUNG_ZEILENLAENGE + 2);
        const qint64 gelesen = fdatei.readLine(fpuffer.data(), fpuffer.size());
        if (gelesen < 0) return false;
        // The constructor copies the bytes, which is needed because the buffer is overwritten by
        // the next call while callers keep earlier lines.
        zeile = QByteArray(fpuffer.constData(), static_cast<int>(gelesen));
        // Suppose the limit were 10: the buffer has 12 bytes and a read gives at most 11, so ten
        // characters and their newline still fit. Eleven bytes without a newline mean the line
        // goes on, and reading stops for good. A carriage return counts towards the length.
        if (zeile.size() > MAX_TEILUNG_ZEILENLAENGE && !zeile.endsWith('\n')) {
            fzu_lang = true;
            return false;
        }
        // The newline has to go first, because in a Windows line end the carriage return stands
        // before it.
        if (zeile.endsWith('\n')) zeile.chop(1);
        if (zeile.endsWith('\r')) zeile.chop(1);
        return true;
    }

private:
    QFile fdatei;
    QByteArray fpuffer;
    bool foffen = false;
    bool fzu_lang = false;
};

bool ist_leer(const QByteArray& zeile) { return zeile.trimmed().isEmpty(); }

// The rename pairs and removed elements of customer version 17.
std::vector<std::pair<CQString, CQString>> umbenennungen_17()
{
    // Read from top to bottom, each name is vacated before a later pair reuses it. What ends up as
    // "Platzhalter" is dropped through the list in entfernen_17, so that name has to stay in both
    // places.
    return {{CQString("droenmel_stationtext"), CQString("Platzhalter")},
            {CQString("Kennung_Stationen"), CQString("droenmel_stationtext")},
            {CQString("Name_Trafo"), CQString("Kennung_Stationen")},
            {CQString("Kennung_SAP_Trafo"), CQString("Platzhalter")},
            {CQString("vu_abgang"), CQString("Kennung_SAP_Trafo")}};
}
std::vector<CQString> entfernen_17()
{
    std::vector<CQString> namen;
    for (const char* name : {"Titel", "Ausloesendes_Ereignis", "Name_Ausloesendes_Ereignis",
                             "Kennung_Ausloesendes_Ereignis", "Kennung_Ausloesendes_Ereignis_SAP", "Prj-Daten", "FIS",
                             "NV-Nummer", "Meldungstyp", "PSI-Nummer", "Bemerkung_Ausfall", "Mailgruppen",
                             "Kennung_Fehlerort_SAP", "fe_phase_I0", "Platzhalter"})
        namen.emplace_back(name);
    return namen;
}

SStoerungImport lies(SStoerungXmlLeseauftrag& auftrag, const char* methode)
{
    // An installed reader takes precedence, otherwise the built-in one is used. An incomplete
    // fault leads to messages alone; the counters are still returned.
    const SStoerungXmlLesung lesung = leser() ? leser()(auftrag) : lies_stoerungen_xml(auftrag);
    if (lesung.unvollstaendig) {
        const auto netz = lesung.unvollstaendig->gib_gg();
        const CQString netztext = netz ? netz->gib_text(3, false) : tr("Unbekannt");
        // Both values go into one arg call, so a percent sign in the network text cannot be taken
        // for the second placeholder.
        fehler(auftrag.log, methode,
               CQString(tr("Störung %2 von Netz %1 unvollständig eingelesen !").arg(netztext, lesung.unvollstaendig->gib_o())));
        fehler(auftrag.log, methode, tr("Fehlerhafte Datei mit dem Standardbrowser überprüfen."));
    }
    return lesung.zaehler;
}

// One part file being written.
class CTeildatei {
public:
    CTeildatei(const CQString& name, const std::vector<QByteArray>& kopf) : fdatei(name)
    {
        fok = fdatei.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // Each part repeats the head lines, so that it is a complete document when read alone.
        for (const QByteArray& z : kopf) schreibe(z);
    }
    void schreibe(const QByteArray& z)
    {
        if (!fok) return;
        // The line reader has cut the line ends, so one is added back; parts therefore have plain
        // newlines even if the source had carriage returns.
        fok = fdatei.write(z) == z.size() && fdatei.write("\n", 1) == 1;
    }
    // Adds the two closing tags that the splitting loop drops from the source.
    bool schliesse(const QByteArray& wurzel_ende)
    {
        schreibe(QByteArrayLiteral("  </Stoerungsdaten>"));
        schreibe(wurzel_ende);
        // The flush stands on the left so that it runs even after an earlier failure; it also
        // brings up errors of writes that were still buffered.
        fok = fdatei.flush() && fok;
        fdatei.close();
        return fok;
    }
    bool ist_ok() const { return fok; }
    int stoerungen = 0;

private:
    QFile fdatei;
    bool fok = false;
};

}  // namespace

// A new counter has to be added here and in the comparison below, or totals over part files would
// lose it.
SStoerungImport& SStoerungImport::operator+=(const SStoerungImport& x)
{
    gelesen += x.gelesen;
    uebersprungen += x.uebersprungen;
    zusammengefuehrt += x.zusammengefuehrt;
    neu_nummeriert += x.neu_nummeriert;
    pruefung_ok += x.pruefung_ok;
    pruefung_fehler += x.pruefung_fehler;
    return *this;
}

bool SStoerungImport::operator==(const SStoerungImport& x) const
{
    return gelesen == x.gelesen && uebersprungen == x.uebersprungen && zusammengefuehrt == x.zusammengefuehrt &&
           neu_nummeriert == x.neu_nummeriert && pruefung_ok == x.pruefung_ok && pruefung_fehler == x.pruefung_fehler;
}

// Passing an empty function brings back the built-in reader, because lies tests it before the
// call.
void setze_stoerung_xml_leser(FStoerungXmlLeser l) { leser() = std::move(l); }

bool ist_stoerung_xml_leser_gesetzt()
{
    return static_cast<bool>(leser());
}

bool ist_fnn_datei(const CQString& datei)
{
    static const char* const METHODE = "ist_fnn_datei";
    CZeilenleser ein(datei);
    if (!ein.ist_offen()) return false;
    bool fnn = false;
    QByteArray zeile;
    int gelesen = 0;
    // Blank lines count too. The counter is tested before it is raised, so up to 21 lines are
    // read.
    while (gelesen <= 20 && ein.naechste(zeile)) {
        ++gelesen;
        if (ist_leer(zeile) || !zeile.contains("<Version>")) continue;
        // Our own export writes FNN-2024-01-B for the report years from 2024.
        for (const char* version :
             {"VDN-2006-01-A", "VDN-2006-01-B", "FNN-2013-01-B", "FNN-2016-01-B", "FNN-2020-01-B", "FNN-2024-01-B"})
            fnn = fnn || zeile.contains(version);
        // The first line with a version tag decides, even when it matches none of the known
        // versions.
        break;
    }
    info(nullptr, METHODE,
         CQString((fnn ? tr("Datei %1 ist FNN-Format") : tr("Datei %1 ist KEIN FNN-Format (Zel-Format?)")).arg(datei)));
    return fnn;
}

// Counts lines and not tags, so two opening tags on one line count once. The closing bracket in
// the pattern keeps "<Stoerungsdaten>" from matching. An unreadable file gives 0.
int zaehle_stoerungen(const CQString& datei, int kappe)
{
    CZeilenleser ein(datei);
    int anzahl = 0;
    QByteArray zeile;
    while (ein.naechste(zeile)) {
        if (zeile.contains("<Stoerung>")) ++anzahl;
        // Stops one above the cap: with 10000 the result is 10001, which is enough to show that
        // the limit is exceeded.
        if (kappe != 0 && anzahl > kappe) break;
    }
    return anzahl;
}

// Returns the names of the finished parts in reading order. An empty list means that there is no
// split, and the caller then works with the source file itself.
std::vector<CQString> schreibe_teildateien(const CQString& datei, unsigned limit, CCBaseLog* dialog)
{
    std::vector<CQString> teile;
    CZeilenleser ein(datei);
    std::vector<QByteArray> kopf;
    QByteArray wurzel_ende("</VDN-Daten>");
    QByteArray jahrzeile;
    QByteArray zeile;
    while (ein.naechste(zeile)) {
        if (ist_leer(zeile)) continue;
        // A head that grows beyond the allowed number of lines before a report year appears ends
        // the attempt, and no file has been created yet.
        if (kopf.size() >= static_cast<size_t>(MAX_TEILUNG_KOPFZEILEN)) return teile;
        kopf.push_back(zeile);
        if (zeile.contains("<FNN-Daten>")) wurzel_ende = QByteArray("</FNN-Daten>");
        if (zeile.contains("<Berichtsjahr>")) {
            jahrzeile = zeile;
            break;
        }
    }
    // Without a report year there is no known end of the head, and a limit of 0 would give no
    // usable part size.
    if (jahrzeile.isEmpty() || limit == 0) return teile;

    const QFileInfo quelle(datei);
    std::unique_ptr<CTeildatei> teil;
    bool fehlgeschlagen = false;
    // Part n: the file's own name with n appended, in its own folder.
    const auto beginne = [&]() {
        // "daten.xml" leads to "daten.xml1", "daten.xml2" and so on.
        const CQString name(datei + QString::number(teile.size() + 1));
        if (QFileInfo(name).absolutePath() != quelle.absolutePath()) {
            fehlgeschlagen = true;
            return;
        }
        // The name is listed before the file is created, so that the clean-up at the end also
        // finds a part whose creation failed.
        teile.push_back(name);
        teil = std::make_unique<CTeildatei>(name, kopf);
    };
    const auto beende = [&]() {
        if (!teil) return;
        if (!teil->schliesse(wurzel_ende)) fehlgeschlagen = true;
        // A part opened with nothing but head and year line is removed again, as happens when the
        // last full part ended exactly at the last fault.
        if (teil->stoerungen == 0) {
            QFile::remove(teile.back());
            teile.pop_back();
        } else {
            dialogzeile(dialog, CQString(tr("Hilfsdatei %1").arg(teile.back())));
        }
        teil.reset();
    };
    const auto haenge_an = [&](const QByteArray& z) {
        if (!teil) beginne();
        if (teil) teil->schreibe(z);
    };

    bool abbruch = false;
    while (!fehlgeschlagen && ein.naechste(zeile)) {
        if (abgebrochen(dialog)) {
            abbruch = true;
            break;
        }
        if (ist_leer(zeile)) continue;
        if (zeile.contains("</Stoerung>")) {
            haenge_an(zeile);
            // The closing line is written before the count. With a limit of 2, five faults give
            // parts of 2, 2 and 1; four faults give 2 and 2, and the third part is opened and
            // removed.
            if (teil && ++teil->stoerungen >= static_cast<int>(limit)) {
                beende();
                // The head ends with the first report year of the file. The year valid now is
                // written after it, so the faults that follow keep their own year.
                haenge_an(jahrzeile);
            }
        } else if (zeile.contains("<Berichtsjahr>")) {
            jahrzeile = zeile;
            haenge_an(zeile);
        } else if (zeile.contains("</Stoerungsdaten>") || zeile.contains(wurzel_ende)) {
            // Dropped because schliesse writes both closing tags for each part; kept, they would
            // stand in the middle or twice.
            continue;
        } else {
            haenge_an(zeile);
        }
        if (teil && !teil->ist_ok()) fehlgeschlagen = true;
    }
    // Closes the last part before the clean-up below, since an open file cannot be deleted on
    // Windows.
    beende();
    // A cancelled, cut or failed split leaves no part files: the file is
    // then imported whole or not at all.
    if (abbruch || fehlgeschlagen || ein.ist_zu_lang()) {
        if (fehlgeschlagen || ein.ist_zu_lang())
            fehler(nullptr, "schreibe_teildateien", CQString(tr("Störungsdatei %1 nicht aufgeteilt").arg(datei)));
        for (const CQString& t : teile) QFile::remove(t);
        teile.clear();
    }
    return teile;
}

SStoerungTeilung teile_stoerungsdatei(const CQString& datei, CCBaseLog* dialog, unsigned limit)
{
    SStoerungTeilung ergebnis;
    ergebnis.limit = limit;
    // Below 10000 the whole file is counted and the dialog shows the exact number. From there on
    // counting stops just above the limit, and the dialog shows "> limit" instead.
    const int kappe = limit < 10000 ? 0 : static_cast<int>(limit);
    if (dialog) {
        dialog->setze_titeldaten(tr("Anzahl der Störungen ermitteln"));
        dialogzeile(dialog, CQString(tr("Anzahl der Störungen ermitteln") + QStringLiteral("...")));
    }
    const int anzahl = zaehle_stoerungen(datei, kappe);
    if (dialog) {
        if (kappe != 0 && anzahl > kappe)
            dialogzeile(dialog, CQString(tr("einzulesende Störungen > %1").arg(limit)));
        else
            dialogzeile(dialog, CQString(tr("einzulesende Störungen: %1").arg(anzahl)));
        dialogzeile(dialog, CQString(tr("Anzahl in Teildatei <= %1").arg(limit)));
    }
    // A file with exactly the limit of faults stays whole.
    if (!abgebrochen(dialog) && anzahl > static_cast<int>(limit)) {
        if (dialog) {
            dialog->setze_titeldaten(tr("Störungsdatei aufteilen"));
            dialogzeile(dialog, CQString(tr("Störungsdatei aufteilen") + QStringLiteral("...")));
        }
        ergebnis.dateien = schreibe_teildateien(datei, limit, dialog);
        // Zero covers a small file, a cancelled split and a failed one, so the caller has to ask
        // about the cancel separately.
        ergebnis.anzahl = static_cast<int>(ergebnis.dateien.size());
    }
    return ergebnis;
}

SStoerungImport importiere1_xml(const CQString& datei, CQLogBase* log, CCBaseLog* dialog, int versatz)
{
    static const char* const METHODE = "importiere1_xml";
    const CQString text(tr("Importieren aus der Datei %1").arg(datei));
    info(log, METHODE, text);
    if (dialog) {
        dialogzeile(dialog, text);
        dialog->setze_titeldaten(tr("Importieren aus XML-Datei"));
    }
    // Through the DOM, so that the reader always sees one element per line.
    QXmlInputSource quelle;
    if (gib_kundenversion() == 17)
        schreibe_xml_tags_um(quelle, datei, umbenennungen_17(), entfernen_17());
    else
        schreibe_xml_tags_um(quelle, datei, {}, {});
    SStoerungXmlLeseauftrag auftrag;
    // The job holds a plain pointer to the local source, which is good for the duration of lies
    // and must not be kept beyond it.
    auftrag.quelle = &quelle;
    auftrag.datei = datei;
    auftrag.log = log;
    auftrag.dialog = dialog;
    auftrag.versatz = versatz;
    auftrag.option1 = true;
    return lies(auftrag, METHODE);
}

// Hands the reader just the file name, without rewritten source, dialog or log, and reports the
// merged and renumbered counts as zero.
SStoerungImport importiere_eine_stoerung_xml(const CQString& datei)
{
    static const char* const METHODE = "importiere_eine_stoerung_xml";
    info(nullptr, METHODE, CQString(tr("Importieren der Datei %1").arg(datei)));
    SStoerungXmlLeseauftrag auftrag;
    auftrag.datei = datei;
    SStoerungImport ergebnis = lies(auftrag, METHODE);
    ergebnis.zusammengefuehrt = 0;
    ergebnis.neu_nummeriert = 0;
    return ergebnis;
}

SStoerungImport importiere_xml(const CQString& datei, CQLogBase* log, CCBaseLog* dialog, unsigned limit)
{
    static const char* const METHODE = "importiere_xml";
    info(log, METHODE, CQString(tr("Importiere Störungen aus %1").arg(datei)));
    const SStoerungTeilung teilung = teile_stoerungsdatei(datei, dialog, limit);
    const auto loesche = [&](const CQString& teil) {
        if (QFile::exists(teil) && !QFile::remove(teil))
            fehler(log, METHODE, CQString(tr("Löschen der Datei %1 fehlgeschlagen").arg(teil)));
    };
    // Checked before the count of parts, because a cancelled split also yields zero parts and
    // would otherwise start the import of the whole file.
    if (abgebrochen(dialog)) {
        for (const CQString& teil : teilung.dateien) loesche(teil);
        return SStoerungImport();
    }
    if (teilung.anzahl == 0) return importiere1_xml(datei, log, dialog, 0);

    SStoerungImport summe;
    // An upper bound for the progress bar: a limit of 100 and 3 parts give 300 steps even if the
    // last part holds fewer. The bar is therefore set to the end after the loop.
    const unsigned gesamt = limit * static_cast<unsigned>(teilung.anzahl);
    if (dialog) dialog->setze_gesamtschritte(gesamt);
    int versatz = 0;
    for (const CQString& teil : teilung.dateien) {
        // After a cancel the loop goes on without importing, so that the remaining part files are
        // still deleted; the counters gathered so far are returned.
        if (!abgebrochen(dialog)) {
            const SStoerungImport r = importiere1_xml(teil, log, dialog, versatz);
            // Skipped faults count as well: after 98 read and 2 skipped the next part starts with
            // an offset of 100.
            versatz += r.gelesen + r.uebersprungen;
            summe += r;
        }
        loesche(teil);
    }
    if (dialog) dialog->setze_fortschritt(gesamt);
    return summe;
}
