// The upload of the BNetzA report through the upload tool and its protocol.
#include "zevav/evaluations/cixmlbericht.h"

#include "zevav/bna/cbnauebertrager.h"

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

constexpr int BNA_ZEITLIMIT_S = 120;

}  // namespace

// Installs a callback through setze_bna_sender_start. Each call of it builds a report object of
// its own, runs the transfer to its end and returns true if the process flag shows no failure.
void CIXmlBericht::registriere_bna_sender_start()
{
    setze_bna_sender_start([](QWidget* eltern, const CQString& ordner, const CQString& ergebnisseite,
                              const CQString& steuerdatei, const CQString& kontrollnummer, CPRInterface* handle) {
        auto* bericht = new CIXmlBericht(eltern, CQString(tr("Bericht")), true);
        // No receiver is passed here, so nobody gets uebertragung_beendet; the outcome travels
        // back through the return value and through what werte_bna_antwort_aus does with the
        // handle.
        bericht->starte_bna_uebertragung(ordner, ergebnisseite, steuerdatei, kontrollnummer, nullptr);
        // Both flags are final here, because starte_bna_uebertragung calls its finishing slot
        // itself before it returns, and its one early exit sets the failure flag too. They are
        // independent: a run that failed after writing its page gives ok false with mit_protokoll
        // true, and the answer is still evaluated.
        const bool ok = !bericht->ist_prozess_fehlgeschlagen();
        const bool mit_protokoll = bericht->hat_bna_protokoll();
        // With a dialog it goes with the dialog.
        if (!eltern) bericht->deleteLater();
        // Without a protocol an answer file left there is an old one.
        if (mit_protokoll) werte_bna_antwort_aus(handle);
        return ok;
    });
}

// Runs one transfer synchronously: clear the old page, open a fresh protocol, run the upload tool,
// then hand over to slot_sendenBNA_process_fertig. Failures before the start set fprozess_fehler,
// and the later steps look at it.
void CIXmlBericht::starte_bna_uebertragung(const CQString& ordner, const CQString& ergebnisseite,
                                          const CQString& steuerdatei, const CQString& kontrollnummer,
                                          QObject* dialog)
{
    // A second transfer on the same object must not inherit the outcome of the first one.
    fprozess_fehler = false;
    fbna_gelaufen = false;
    fbna_protokoll = false;
    fbna_dialog = dialog;
    const CQString titel(tr("Protokoll Datenübertragung an die BNetzA"));
    setze_titel(titel);
    setze_mailtext(titel);

    const QString seite = QString(ordner) + QLatin1Char('/') + QString(ergebnisseite);
    setze_htmldatei(CQString(seite));
    // A page of an earlier transfer must never become this one's protocol.
    if (QFileInfo::exists(seite) && !QFile::remove(seite)) {
        CQCat::gib_instanz()->error(CQString(tr("Konnte Datei '%1' nicht löschen.").arg(seite)));
        // The flag keeps the tool from starting below, but control still reaches the finishing
        // slot, so the user gets a protocol that tells of the failure.
        fprozess_fehler = true;
    }
    const QString steuerpfad = QString(ordner) + QLatin1Char('/') + QString(steuerdatei);

    // The current protocol page is kept here and put back by the finishing slot. The early return
    // below comes before the page is switched, so it has nothing to restore.
    fgesicherte_fehlerseite = gib_protokollseite();
    fprotokolldatei = CQString(QString(gib_basisverzeichnis()) + QStringLiteral(".protokoll_bna_sender.html"));
    // Truncate drops the protocol of the last run; the later messages are appended to this header.
    if (!schreibe_text(fprotokolldatei, QString(gib_protokollkopf()) + QLatin1Char('\n'),
                       QIODevice::Truncate | QIODevice::Text)) {
        CQCat::gib_instanz()->error(
            CQString(tr("Konnte Ausgabedatei '%1' nicht oeffnen.").arg(QString(fprotokolldatei))));
        // The dialog must not wait for a transfer that never starts.
        fprozess_fehler = true;
        if (auto* empfaenger = dynamic_cast<CBNAEmpfaenger*>(fbna_dialog.data()))
            empfaenger->uebertragung_beendet(true);
        return;
    }
    // The base's own messages go into the protocol meanwhile.
    setze_protokollseite(fprotokolldatei);
    setze_wartecursor(true);

    const QString programm = gib_bna_sender();
    // A missing tool is reported in the log and in the protocol. The text holds a path and goes
    // into HTML, so it is escaped there but not in the log.
    if (programm.isEmpty()) {
        const QString text =
            tr("Das Übertragungsprogramm '%1' ist nicht installiert (erwartet in '%2').")
                .arg(QStringLiteral("bna_sender"), gib_support_dir(false).absolutePath() + QStringLiteral("/bin"));
        CQCat::gib_instanz()->error(CQString(text));
        schreibe_text(fprotokolldatei, QStringLiteral("<p><b>") + text.toHtmlEscaped() + QStringLiteral("</b></p>\n"),
                      QIODevice::Append | QIODevice::Text);
        fprozess_fehler = true;
    } else if (!fprozess_fehler) {
        auto* prozess = new CProzess(this, QString(titel), tr("Datenübertragung an die BNetzA - Bitte warten !"));
        prozess->haenge_argument_an(QDir::toNativeSeparators(steuerpfad));
        // "-": the control number comes on standard input.
        prozess->haenge_argument_an(QStringLiteral("-"));
        // The argument list holds just the control file and the dash. The number follows as UTF-8
        // with a closing newline, so that a reader waiting for a whole line gets one.
        QByteArray eingabe = QString(kontrollnummer).toUtf8();
        eingabe.append('\n');
        prozess->setze_eingabe(eingabe);
        eingabe.fill('\0');
        prozess->setze_programm(QDir::toNativeSeparators(programm));
        prozess->setze_zeitlimit(BNA_ZEITLIMIT_S);
        prozess->setze_fenstermodus(einstellung_ist_ja("/Privat/BNA_Zeige_Hauptprotokoll") ? 1 : 2);
        prozess->setze_befehl_zeigen(false);
        // Set before work(), so the result page is looked for even when the run fails; a tool that
        // ends with an error may still have written one.
        fbna_gelaufen = true;
        if (!prozess->work()) fprozess_fehler = true;
    }
    setze_wartecursor(false);
    // Called directly, also when no tool was started, so that the protocol page is restored and
    // the dialog informed on this path too.
    slot_sendenBNA_process_fertig();
}

// Merges the result page into the protocol and chooses how to show it. It relies on the state left
// by starte_bna_uebertragung: fprotokolldatei, fgesicherte_fehlerseite and the flags.
void CIXmlBericht::slot_sendenBNA_process_fertig()
{
    const QString seite = gib_htmldatei();
    qDebug().noquote() << QStringLiteral("slot_sendenBNA_process_fertig Protokoll") << QString(fprotokolldatei)
                       << seite;
    bool kein_ergebnis = true;
    QFile protokoll(fprotokolldatei);
    if (protokoll.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (fprozess_fehler)
            protokoll.write((QStringLiteral("<p><b>") + tr("Der Prozess wurde fehlerhaft beendet !") +
                             QStringLiteral("</b></p>\n"))
                                .toUtf8());
        // If the old page could not be deleted, the tool never ran, fbna_gelaufen is false and the
        // stale page is not read.
        const QString text = fbna_gelaufen ? lies_ergebnisseite(seite) : QString();
        if (!text.isEmpty()) {
            // schreibe_text opens the same file again with Truncate, so this handle has to be
            // closed first. The header and the result page then replace all that was appended
            // before.
            protokoll.close();
            QTextDocument dokument;
            dokument.setHtml(text);
            // The title of the result page becomes the mail text in place of the general title set
            // at the start.
            setze_mailtext(CQString(dokument.metaInformation(QTextDocument::DocumentTitle)));
            QTextCursor anfang(&dokument);
            anfang.movePosition(QTextCursor::Start);
            anfang.insertHtml(QString(gib_protokollkopf()).replace(QStringLiteral("h1"), QStringLiteral("h2")));
            if (schreibe_text(fprotokolldatei, dokument.toHtml(QByteArrayLiteral("utf-8")) + QLatin1Char('\n'),
                              QIODevice::Truncate | QIODevice::Text))
                kein_ergebnis = false;
            else
                fprozess_fehler = true;
        } else {
            // Missing, unreadable or empty: no protocol, so no success.
            fprozess_fehler = true;
            protokoll.write((QStringLiteral("<p><b>") + tr("Es wurde kein Protokoll erzeugt !") +
                             QStringLiteral("</b></p>\n<BR>\n"))
                                .toUtf8());
        }
        // After the branch with a result the file is closed already; closing a closed QFile does
        // nothing.
        protokoll.close();
    } else {
        fprozess_fehler = true;
    }
    // True only if a result page was found and written into the protocol completely. The callback
    // of registriere_bna_sender_start evaluates the answer on this condition.
    fbna_protokoll = !kein_ergebnis;
    setze_protokollseite(fgesicherte_fehlerseite);
    setze_wartecursor(false);

    // Three outcomes: success shows the protocol here; a failure without a result shows it here
    // with the second argument true; a failure that still delivered a page opens a separate report
    // window on a copy.
    if (!fprozess_fehler) {
        zeige_html(fprotokolldatei, false);
    } else if (kein_ergebnis) {
        zeige_html(fprotokolldatei, true);
    } else {
        const QString kopie = QString(gib_basisverzeichnis()) + QStringLiteral(".fehlerBNA.html");
        // QFile::copy does not overwrite, so a copy left by an earlier failure would make the next
        // one fail.
        QFile::remove(kopie);
        if (QFile::copy(fprotokolldatei, kopie)) {
            auto* bericht = new CIXmlBericht(gib_hauptwidget(), CQString("Bericht BNA"), false);
            bericht->setAttribute(Qt::WA_DeleteOnClose, true);
            fbna_fehlerbericht = bericht;
            bericht->zeige_html(CQString(kopie), true);
        } else {
            zeige_html(fprotokolldatei, false);
        }
    }
    // Also without a protocol: the dialog learns that the transfer is over.
    if (auto* empfaenger = dynamic_cast<CBNAEmpfaenger*>(fbna_dialog.data()))
        empfaenger->uebertragung_beendet(fprozess_fehler);
}
