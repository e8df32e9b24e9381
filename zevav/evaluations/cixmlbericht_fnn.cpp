// The FNN check and the preparation of a BNetzA conversion through the
// outside converter of the support/bin folder.
#include "zevav/evaluations/cixmlbericht.h"

#include "zevav/model/bna_zusatzdaten.h"
#include "zevav/model/registrierung_strom.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/steuer/dateihilfen.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

constexpr int KONVERTER_ZEITLIMIT_S = 120;
const char* const KONVERTER = "konvert_vdnbna";

// Looks the text up in the empty translation context, whereas tr() uses the context of the class.
// Moving a text from one to the other loses its translation.
QString allgemein(const char* text) { return QCoreApplication::translate("", text); }

QString nativ(const QString& pfad) { return QDir::toNativeSeparators(pfad); }

// Copies the folder with its sub-folders; false names the failed pair.
bool kopiere_ordner(const QString& quelle, const QString& ziel, QString& von, QString& nach)
{
    // Preset with the two folders, so that a failure before the first entry names them and not an
    // empty pair.
    von = quelle;
    nach = ziel;
    if (!QFileInfo(quelle).isDir() || !QDir().mkpath(ziel)) return false;
    // Hidden entries are copied too, and sub-folders are walked by the iterator itself, so the
    // function needs no recursion.
    QDirIterator eintraege(quelle, QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot,
                           QDirIterator::Subdirectories);
    const QDir basis(quelle);
    while (eintraege.hasNext()) {
        const QString pfad = eintraege.next();
        // The path below the source is kept: with quelle /k/lib and ziel /w/lib the entry
        // /k/lib/a/b.jar goes to /w/lib/a/b.jar.
        const QString zielpfad = ziel + QLatin1Char('/') + basis.relativeFilePath(pfad);
        von = pfad;
        nach = zielpfad;
        if (eintraege.fileInfo().isDir()) {
            // mkpath also succeeds for a folder that exists, so copying over an earlier copy
            // works. Files in the target that the source no longer has stay there.
            if (!QDir().mkpath(zielpfad)) return false;
            continue;
        }
        if (QFileInfo::exists(zielpfad) && !QFile::remove(zielpfad)) return false;
        // 0 means success. On a failure the files copied so far stay in the target, and von and
        // nach name the pair that failed.
        if (kopiere_qdatei(CQString(pfad), CQString(zielpfad), true, false) != 0) return false;
    }
    return true;
}

}  // namespace

// Appends the lines to the protocol page as they are, so callers must pass finished HTML and
// escape paths and messages themselves. Several calls add up on one page. False means that the
// page could not be opened and nothing was written.
bool CIXmlBericht::schreibe_fehlerseite(const QStringList& zeilen)
{
    QFile seite(gib_protokollseite());
    if (!seite.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(QString(gib_protokollseite()))));
        return false;
    }
    for (const QString& zeile : zeilen) seite.write((zeile + QLatin1Char('\n')).toUtf8());
    return true;
}

// Reports a failure of the preparation to the user and the log and takes back the wait cursor. It
// does not stop anything itself; the caller has to return.
void CIXmlBericht::beende_konvertierung_mit_fehler(const QString& meldung)
{
    CQMessageBox::critical(this, gib_programmname(), CQString(meldung));
    CQCat::gib_instanz()->error(CQString(meldung));
    setze_wartecursor(false);
}

// Gathers the input files in the temp folder and points fkonvert_eingabe at that folder. The list
// must not be empty, because first() is taken at once; both callers test that before. On false the
// error has been shown and the wait cursor reset, so the caller just returns.
bool CIXmlBericht::bereite_eingaben_vor(const QStringList& dateien, bool konvertierung)
{
    const QString ordner = gib_verzeichnis(CQString(dateien.first()));
    if (!ist_verzeichnis_beschreibbar(CQString(ordner))) {
        beende_konvertierung_mit_fehler(allgemein("Fehler beim Lesen des Verzeichnisse %1").arg(ordner));
        return false;
    }
    const QString temp = QString(gib_basisverzeichnis()) + QStringLiteral("temp");
    fkonvert_eingabe = CQString(temp);
    QDir tempordner(temp);
    if (tempordner.exists()) {
        // The converter is given the folder and not single names, so files left from an earlier
        // run would be processed along with the new ones. Sub-folders are not touched.
        for (const QString& name : tempordner.entryList(QDir::Files | QDir::Hidden | QDir::System))
            if (!tempordner.remove(name)) {
                beende_konvertierung_mit_fehler(allgemein("Fehler beim Löschen des temp. Verzeichnisses %1").arg(temp));
                return false;
            }
    } else if (!QDir().mkpath(temp)) {
        beende_konvertierung_mit_fehler(allgemein("Fehler beim Erzeugen des Verzeichnisse %1").arg(temp));
        return false;
    }
    for (const QString& datei : dateien) {
        const QString ziel = temp + QLatin1Char('/') + QFileInfo(datei).fileName();
        const int ergebnis = kopiere_qdatei(CQString(datei), CQString(ziel), true, false);
        if (ergebnis == 0) continue;
        // For a conversion the message names the side that failed: result 1 stands for the source
        // file, any other error for the copy in the temp folder. The check names the source in
        // both cases.
        if (!konvertierung)
            beende_konvertierung_mit_fehler(allgemein("Fehler beim Öffnen der Datei %1").arg(datei));
        else
            beende_konvertierung_mit_fehler(
                allgemein("Fehler beim Zugriff auf Datei %1").arg(ergebnis == 1 ? datei : ziel));
        return false;
    }
    return true;
}

// Runs the converter as a check of the given files or, with gui, as its own interface without
// input files. It waits for the process and then calls slot_pruef_process_fertig itself.
void CIXmlBericht::starte_fnn_pruefung(const QStringList& dateien, bool gui)
{
    fkonverter_gui = gui;
    if (!gui && dateien.isEmpty()) return;
    setze_wartecursor(true);
    QString modus = QStringLiteral("pruefen");
    if (gui) {
        const CQString titel(allgemein("GUI FNN Konvertierungsprogramm"));
        setze_titel(titel);
        setze_mailtext(titel);
        modus = QStringLiteral("gui");
    } else {
        fkonvert_eingabe = CQString(dateien.first());
        // A single file is checked where it lies; from two files on they are gathered, and the
        // converter gets the temp folder as its input. With one file fkonvert_eingabe is that
        // file's path, with three it is the folder.
        if (dateien.size() > 1 && !bereite_eingaben_vor(dateien, false)) return;
        const CQString titel(allgemein("FNN Prüfbericht"));
        setze_titel(titel);
        setze_mailtext(titel);
    }
    const QString w = gib_basisverzeichnis();
    fkonvert_ergebnis = CQString(w + QStringLiteral(".pruefbericht.xml"));
    setze_htmldatei(CQString(w + QStringLiteral(".pruefbericht.html")));
    // The finishing slot judges the run by the size of this file, so an old report would pass for
    // a new one.
    if (QFileInfo::exists(fkonvert_ergebnis)) QFile::remove(fkonvert_ergebnis);

    const QString programm = gib_hilfsprogramm(QString::fromLatin1(KONVERTER));
    bool ok = false;
    // ok stays false here, so the missing program runs into the common failure branch below, which
    // adds its lines and shows the page.
    if (programm.isEmpty()) {
        const QString text = tr("Das Konverterprogramm '%1' ist nicht installiert (erwartet in '%2').")
                                 .arg(QString::fromLatin1(KONVERTER),
                                      gib_support_dir(false).absolutePath() + QStringLiteral("/bin"));
        CQCat::gib_instanz()->error(CQString(text));
        schreibe_fehlerseite({text.toHtmlEscaped() + QStringLiteral("<BR>")});
    } else {
        auto* prozess = new CProzess(this, QString(gib_titel()), tr("Bitte warten !"));
        prozess->setze_programm(nativ(programm));
        // The arguments are positional: mode, converter folder, Java folder, then the working
        // directory for the interface, or input and output for a check. A new argument in between
        // would shift the rest.
        prozess->haenge_argument_an(modus);
        prozess->haenge_argument_an(nativ(gib_sv_orvesta_ordnerbnakonvert().gib_qwert()));
        prozess->haenge_argument_an(nativ(gib_sv_orvesta_ordnerjava().gib_qwert()));
        if (gui) {
            prozess->haenge_argument_an(nativ(gib_arbeitsverzeichnis_dir().absolutePath()));
        } else {
            prozess->haenge_argument_an(nativ(fkonvert_eingabe));
            prozess->haenge_argument_an(nativ(fkonvert_ergebnis));
        }
        prozess->setze_zeitlimit(KONVERTER_ZEITLIMIT_S);
        ok = prozess->work();
    }
    if (!ok) {
        const QString probleme = tr("Probleme bei %1 !").arg(QString(gib_titel()));
        // Without an installed program there is no path to show, so the message falls back to the
        // bare program name.
        const QString start =
            tr("Der Prozess '%1' konnte nicht gestartet werden.").arg(programm.isEmpty() ? QString::fromLatin1(KONVERTER) : programm);
        CQCat::gib_instanz()->error(CQString(probleme));
        CQCat::gib_instanz()->error(CQString(start));
        schreibe_fehlerseite({probleme.toHtmlEscaped() + QStringLiteral("<BR>"), start.toHtmlEscaped() + QStringLiteral("<BR>")});
        setze_wartecursor(false);
        zeige_html(gib_protokollseite(), true);
        return;
    }
    slot_pruef_process_fertig();
}

// Decides after the converter has ended what the user sees: the protocol page if there is no
// report or the interface was used, otherwise the XML report with its stylesheet.
void CIXmlBericht::slot_pruef_process_fertig()
{
    // An empty file is no check report either.
    const bool fehlt = !fkonverter_gui && QFileInfo(fkonvert_ergebnis).size() <= 0;
    // QFileInfo gives size 0 for a missing file, so the one test covers both a missing and an
    // empty report. In interface mode no report is expected and none is missed.
    if (fehlt)
        schreibe_fehlerseite({QStringLiteral("<p><b>") + tr("Es wurde kein Prüfbericht erzeugt !") + QStringLiteral("</b></p>"),
                              QStringLiteral("<BR>"),
                              tr("Möglicherweise ist die zu prüfende Datei KEINE FNN-XML Datei !") + QStringLiteral("<BR>")});
    setze_wartecursor(false);
    if (fehlt || fkonverter_gui) {
        zeige_html(gib_protokollseite(), true);
        return;
    }
    const QString xsl = suche_support_datei(QStringLiteral("vdn_bna.xsl"), true, true);
    // The report is there, but without the stylesheet it cannot be laid out, so the protocol page
    // with the reason is shown instead.
    if (xsl.isEmpty()) {
        const QString text = tr("Konnte XSL-Vorlage '%1' nicht generieren.").arg(QStringLiteral("vdn_bna.xsl"));
        CQCat::gib_instanz()->error(CQString(text));
        schreibe_fehlerseite({text.toHtmlEscaped() + QStringLiteral("<BR>")});
        zeige_html(gib_protokollseite(), true);
        return;
    }
    setze_htmldatei(CQString(QString(gib_basisverzeichnis()) + QStringLiteral(".pruefbericht.html")));
    zeige_bericht(CQString(xsl), fkonvert_ergebnis, false);
}

// Sets up a conversion: stores mode and paths, gathers the input, removes leftovers of the last
// run and copies the converter's folders by installiere_vdn. Modes 0 to 2 need input files; mode 3
// is the converter's own interface and goes without.
void CIXmlBericht::starte_bna_konvertierung(const QStringList& dateien, int modus, bool test)
{
    static const char* const TITEL[] = {"FNN Prüfbericht", "Bericht Konvertierung BNetzA",
                                        "Bericht Konvertierung und Senden BNetzA", "GUI FNN Konvertierungsprogramm"};
    // Tested before any member changes, so a rejected call leaves the object as it was. It also
    // keeps the index into TITEL within its four entries.
    if (modus < 0 || modus > 3) return;
    fkonvert_modus = modus;
    ftestsendung = test;
    fkonverter_gui = modus == 3;
    // installiere_vdn counts its passes from zero; an old value would make it skip the lib folder.
    fkopierschritt = 0;
    fkonvert_verzeichnis = CQString(gib_arbeitsverzeichnis_dir().absolutePath() + QStringLiteral("/.bnavdn"));
    const CQString titel(allgemein(TITEL[modus]));
    setze_titel(titel);
    setze_mailtext(titel);
    if (!fkonverter_gui && dateien.isEmpty()) return;
    setze_wartecursor(true);
    if (!fkonverter_gui) {
        fkonvert_eingabe = CQString(dateien.first());
        // Unlike in the check, a single file goes through the temp folder as well. After the call
        // fkonvert_eingabe is that folder and no longer the first file, and the copy of the extra
        // data below builds on this.
        if (!bereite_eingaben_vor(dateien, true)) return;
        // Modes 1 and 2 put the extra data file next to the input files; a mode 0 run goes without
        // it.
        if (modus == 1 || modus == 2) {
            const QString zusatz = CBNAZusatzdaten().gib_BNADatei(false);
            const QString ziel = QString(fkonvert_eingabe) + QLatin1Char('/') + QFileInfo(zusatz).fileName();
            const int ergebnis = kopiere_qdatei(CQString(zusatz), CQString(ziel), true, false);
            if (ergebnis != 0) {
                QString datei = ziel;
                // With result 1 the source is to blame, and the message then also tells whether it
                // is absent or just unreadable. Otherwise the target path is named.
                if (ergebnis == 1) {
                    datei = zusatz;
                    if (!QFileInfo::exists(zusatz)) datei += QStringLiteral(" -- Die Datei existiert nicht !");
                }
                beende_konvertierung_mit_fehler(allgemein("Fehler beim Zugriff auf Datei %1").arg(datei));
                return;
            }
            QDir arbeit(fkonvert_verzeichnis);
            // A log of an earlier run must not be taken for the log of this one. Mode 1 leaves
            // VDN_Send.log alone; mode 2 removes both.
            if (arbeit.exists(QStringLiteral("VDN_Konv.log"))) arbeit.remove(QStringLiteral("VDN_Konv.log"));
            if (modus == 2 && arbeit.exists(QStringLiteral("VDN_Send.log"))) arbeit.remove(QStringLiteral("VDN_Send.log"));
        }
    }
    const QString w = gib_basisverzeichnis();
    setze_htmldatei(CQString(w + QStringLiteral(".konvertBNAbericht.html")));
    fkonvert_ergebnis = CQString(w + QStringLiteral(".konvertBNAbericht.xml"));
    if (QFileInfo::exists(fkonvert_ergebnis)) QFile::remove(fkonvert_ergebnis);
    installiere_vdn();
}

// Copies one folder per pass and is called again by slot_instvdn_process_fertig until both are
// done. The counter goes from 0 to 1 with the message, to 2 with lib and to 3 with xslt, where the
// slot stops.
void CIXmlBericht::installiere_vdn()
{
    const QString quelle = gib_sv_orvesta_ordnerbnakonvert().gib_qwert();
    const QString ziel = fkonvert_verzeichnis;
    if (fkopierschritt == 0) {
        // The key store stays in the converter folder: it is used there and
        // never copied.
        schreibe_fehlerseite({QStringLiteral("<BR>"), QStringLiteral("Konverter-Software ins Arbeitsverzeichnis kopieren<BR>")});
        fkopierschritt = 1;
    }
    // Chosen before the counter is raised: 1 gives lib, 2 gives xslt. Swapping this line with the
    // next would copy xslt at once and never lib.
    const QString ordner = fkopierschritt <= 1 ? QStringLiteral("lib") : QStringLiteral("xslt");
    ++fkopierschritt;
    QString von, nach;
    // On a failure the slot is not called, which ends the chain: xslt is not tried after a failed
    // lib. The user sees the failed pair on the protocol page.
    if (!kopiere_ordner(quelle + QLatin1Char('/') + ordner, ziel + QLatin1Char('/') + ordner, von, nach)) {
        const QString text = tr("Fehler beim Kopieren von %1 nach %2").arg(nativ(von), nativ(nach));
        CQCat::gib_instanz()->error(CQString(text));
        schreibe_fehlerseite({QStringLiteral("<BR>"), text.toHtmlEscaped() + QStringLiteral("<BR>")});
        setze_wartecursor(false);
        zeige_html(gib_protokollseite(), true);
        return;
    }
    slot_instvdn_process_fertig();
}

void CIXmlBericht::slot_instvdn_process_fertig()
{
    // After lib the counter stands at 2 and starts the second pass; after xslt it is 3, and the
    // wait cursor is taken back.
    if (fkopierschritt == 1 || fkopierschritt == 2)
        installiere_vdn();
    else
        setze_wartecursor(false);
}

// Copies the section with the details from the detail file into the XML result. Mode 1 takes the
// conversion details, mode 2 the sending details, and other modes change nothing and return true.
// False is returned only in mode 2, when the detail file itself says that data was not sent; an
// unreadable detail file does not cause it.
bool CIXmlBericht::fuege_details_ein(const CQString& detaildatei, int modus, const CQString& zusatztext)
{
    QString tag;
    if (modus == 1) tag = QStringLiteral("details_konvertierung");
    else if (modus == 2) tag = QStringLiteral("details_senden");
    else return true;

    bool gesendet = true;
    QStringList einfuegen;
    QFile details(detaildatei);
    // An empty path counts as no details and is not logged; a path that cannot be opened is.
    // Either way the result gets an empty element marked with fehler="true", so the gap shows up
    // in the report.
    if (QString(detaildatei).isEmpty() || !details.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (!QString(detaildatei).isEmpty())
            CQCat::gib_instanz()->error(CQString(tr("Konnte Datei '%1' nicht öffnen.").arg(QString(detaildatei))));
        einfuegen << QStringLiteral("<%1 fehler=\"true\">").arg(tag) << QStringLiteral("</%1>").arg(tag);
    } else {
        QTextStream ein(&details);
        ein.setCodec("UTF-8");
        QString datum;
        bool im_abschnitt = false;
        // The file is read by lines, not parsed. The first line with the tag opens the section and
        // the next one closes it, so the two tags must be on separate lines. Both tag lines and
        // what lies between them are taken over.
        while (!ein.atEnd()) {
            const QString zeile = ein.readLine();
            // Remembered because the date may stand before the section and is wanted inside it for
            // a test transfer.
            if (zeile.contains(QStringLiteral("<datum>"))) datum = zeile;
            // Looked for in each line, also outside the section; one such line is enough to report
            // the data as not sent.
            if (modus == 2 && (zeile.contains(QStringLiteral("<bnetza_netzdaten_gesendet>false")) ||
                               zeile.contains(QStringLiteral("<bnetza_vus_gesendet>false"))))
                gesendet = false;
            if (!zeile.contains(tag)) {
                if (im_abschnitt) einfuegen << zeile;
                continue;
            }
            einfuegen << zeile;
            if (im_abschnitt) {
                im_abschnitt = false;
                continue;
            }
            im_abschnitt = true;
            // For a test transfer the date, the test mark and the extra text follow directly after
            // the opening tag. The extra text is written as it is and so must already be XML.
            if (ftestsendung && modus == 2) {
                if (!datum.isEmpty()) einfuegen << datum;
                einfuegen << QStringLiteral("  <testoption status=\"true\">true</testoption>");
                if (!QString(zusatztext).isEmpty()) einfuegen << QString(zusatztext);
            }
        }
    }

    QFile alt(fkonvert_ergebnis);
    if (!alt.open(QIODevice::ReadOnly | QIODevice::Text)) return true;
    QTextStream ein(&alt);
    ein.setCodec("UTF-8");
    // The result is replaced only when it is written completely.
    QSaveFile neu(fkonvert_ergebnis);
    // Nothing has been replaced at this point, so the old result stays as it was, just without the
    // details.
    if (!neu.open(QIODevice::WriteOnly | QIODevice::Text)) {
        CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(QString(fkonvert_ergebnis))));
        return gesendet;
    }
    QTextStream aus(&neu);
    aus.setCodec("UTF-8");
    while (!ein.atEnd()) {
        const QString zeile = ein.readLine();
        // The details go in front of the line with the closing result tag and so become the last
        // content of that element.
        if (zeile.contains(QStringLiteral("</result>")))
            for (const QString& e : einfuegen) aus << e << '\n';
        aus << zeile << '\n';
    }
    // The stream has a buffer of its own; without the flush the end of the text could be missing
    // from the committed file.
    aus.flush();
    // The commit renames the new file over the old one, and on Windows an open handle on the old
    // file can block that.
    alt.close();
    if (!neu.commit())
        CQCat::gib_instanz()->error(CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(QString(fkonvert_ergebnis))));
    return gesendet;
}
