/*
 * Sends the gas report to the BNetzA through an external program and turns its result page into a
 * protocol for the user. sendenBNA resets the run's state, removes an old result page, starts the
 * protocol file and runs the program; it then calls slot_sendenBNA_process_fertig itself. That
 * step merges the result into the protocol, shows it and reports the outcome through fbna_fertig.
 * The two share fprozessfehler, fgelaufen and the protocol path, so the finishing step relies on
 * sendenBNA having set them.
 */
#include "gas/kunden/cgasxmlbericht.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cprozess.h"
#include "foundation/gui/cprozessthread.h"
#include "foundation/shell/registryeinstellungen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/verzeichnisse.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCodec>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// In seconds; handed to the process as its time limit.
constexpr int BNA_ZEITLIMIT_S = 120;

}  // namespace

CGasXmlBericht::CGasXmlBericht(QWidget* eltern, const CQString& name, bool browseroption)
    : CGXmlBericht(eltern, name)
{
    Q_UNUSED(browseroption);
}

CGasXmlBericht::~CGasXmlBericht() = default;

void CGasXmlBericht::sendenBNA(const CQString& ordner, const CQString& ergebnisseite, const CQString& steuerdatei,
                               const CQString& kontrollnummer, FBnaFertig fertig)
{
    // Reset on each call, since the same object can send more than once and the finishing step
    // reads these flags.
    fbna_fertig = std::move(fertig);
    fprozessfehler = false;
    fgelaufen = false;
    const CQString titel(tr("Protokoll Datenübertragung an die BNetzA"));
    setze_titel(titel);
    setze_mailtext(titel);

    const QString seite = QString(ordner) + QLatin1Char('/') + QString(ergebnisseite);
    setze_htmldatei(CQString(seite));
    // A report of an earlier run must never pass for this one's.
    if (QFileInfo::exists(seite) && !QFile::remove(seite)) {
        CQCat::gib_instanz()->error(CQString(tr("Konnte Datei '%1' nicht löschen.").arg(seite)));
        // This also keeps the program from being started below; fgelaufen then stays false and the
        // old page is not read.
        fprozessfehler = true;
    }
    const QString steuerpfad = QString(ordner) + QLatin1Char('/') + QString(steuerdatei);

    // Kept so that the finishing step can put it back. The early return below needs no such step,
    // because the protocol page has not been switched by then.
    ffehlerseite_alt = gib_protokollseite();
    fprotokolldatei = CQString(QString(gib_basisverzeichnis()) + QStringLiteral(".protokoll_bna_sender.html"));
    if (!schreibe_text(fprotokolldatei, QString(gib_protokollkopf()) + QLatin1Char('\n'),
                       QIODevice::Truncate | QIODevice::Text)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(QString(fprotokolldatei))));
        // The caller must not wait for a run that never starts.
        fprozessfehler = true;
        if (fbna_fertig) fbna_fertig(true);
        return;
    }
    setze_protokollseite(fprotokolldatei);
    setze_wartecursor(true);

    const QString programm = gib_bna_sender();
    // A missing program goes to the log and into the protocol; the finishing step still runs,
    // shows that protocol and informs the caller.
    if (programm.isEmpty()) {
        const QString text =
            tr("Das Übertragungsprogramm '%1' ist nicht installiert (erwartet in '%2').")
                .arg(QStringLiteral("bna_sender"), gib_support_dir(false).absolutePath() + QStringLiteral("/bin"));
        CQCat::gib_instanz()->error(CQString(text));
        schreibe_text(fprotokolldatei, QStringLiteral("<p><b>") + text.toHtmlEscaped() + QStringLiteral("</b></p>\n"),
                      QIODevice::Append | QIODevice::Text);
        fprozessfehler = true;
    } else if (!fprozessfehler) {
        auto* prozess = new CProzess(this, QString(titel), tr("Datenübertragung an die BNetzA - Bitte warten !"));
        prozess->haenge_argument_an(QStringLiteral("-gas"));
        prozess->haenge_argument_an(QDir::toNativeSeparators(steuerpfad));
        prozess->haenge_argument_an(QStringLiteral("-"));
        // The control number goes to the program's input, ended by a newline, and not into its
        // argument list.
        QByteArray eingabe = QString(kontrollnummer).toUtf8();
        eingabe.append('\n');
        prozess->setze_eingabe(eingabe);
        eingabe.fill('\0');
        prozess->setze_programm(QDir::toNativeSeparators(programm));
        prozess->setze_zeitlimit(BNA_ZEITLIMIT_S);
        prozess->setze_fenstermodus(einstellung_ist_ja("/Privat/BNA_Zeige_Hauptprotokoll") ? 1 : 2);
        prozess->setze_befehl_zeigen(false);
        // Set before the start, so that a page the program has left behind is evaluated even if
        // work() reports a failure.
        fgelaufen = true;
        if (!prozess->work()) fprozessfehler = true;
    }
    setze_wartecursor(false);
    slot_sendenBNA_process_fertig();
}

// Three endings: a clean run shows the protocol normally, a run without a report shows it as an
// error, and a run with a report but an error shows a copy in a window of its own.
void CGasXmlBericht::slot_sendenBNA_process_fertig()
{
    const QString seite = gib_htmldatei();
    qDebug().noquote() << QStringLiteral("slot_sendenBNA_process_fertig Protokoll") << QString(fprotokolldatei)
                       << seite;
    if (fprozessfehler)
        schreibe_text(fprotokolldatei,
                      QStringLiteral("<p><b>") + tr("Der Prozess wurde fehlerhaft beendet !") +
                          QStringLiteral("</b></p>\n"),
                      QIODevice::Append | QIODevice::Text);
    // Without a run there is no page of its own to read; the empty text then leads into the branch
    // for a missing report.
    const QString bericht = fgelaufen ? lies_ergebnisseite(seite) : QString();
    const bool mit_bericht = !bericht.isEmpty();
    if (mit_bericht) {
        QTextDocument dokument;
        dokument.setHtml(bericht);
        dokument.setMetaInformation(QTextDocument::DocumentTitle, QString(gib_mailtext()));
        QTextCursor anfang(&dokument);
        anfang.movePosition(QTextCursor::Start);
        // The protocol's heading is put in front of the report one level lower, as h2.
        anfang.insertHtml(QString(gib_protokollkopf()).replace(QStringLiteral("h1"), QStringLiteral("h2")));
        // Truncate replaces the protocol begun in sendenBNA with the merged document.
        if (!schreibe_text(fprotokolldatei, dokument.toHtml(QByteArrayLiteral("utf-8")) + QLatin1Char('\n'),
                           QIODevice::Truncate | QIODevice::Text))
            fprozessfehler = true;
    } else {
        // A missing report counts as a failure even if the program itself ended normally.
        fprozessfehler = true;
        schreibe_text(fprotokolldatei,
                      QStringLiteral("<p><b>") + tr("Es wurde kein Protokoll erzeugt !") +
                          QStringLiteral("</b></p>\n<BR>\n"),
                      QIODevice::Append | QIODevice::Text);
    }
    setze_protokollseite(ffehlerseite_alt);
    setze_wartecursor(false);

    if (!fprozessfehler) {
        zeige_html(fprotokolldatei, false);
    } else if (!mit_bericht) {
        zeige_html(fprotokolldatei, true);
    } else {
        const QString kopie = QString(gib_basisverzeichnis()) + QStringLiteral(".fehlerBNA.html");
        // QFile::copy does not overwrite, so an earlier copy has to go first. The copy keeps the
        // error window independent of the protocol file, which the next run truncates.
        QFile::remove(kopie);
        if (QFile::copy(fprotokolldatei, kopie)) {
            auto* fehler = new CGasXmlBericht(gib_hauptwidget(), CQString(tr("Bericht BNA")), false);
            fbna_fehlerbericht = fehler;
            fehler->zeige_html(CQString(kopie), true);
        } else {
            zeige_html(fprotokolldatei, false);
        }
    }
    // Also without a report: the caller learns that the run is over.
    if (fbna_fertig) fbna_fertig(fprozessfehler);
}
