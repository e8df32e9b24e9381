/*
 * Saves the network and fault lists into data files of the working directory and lets the user
 * repeat a failed write. sichere_datendateien decides which lists are due and picks the file
 * names. For each list it loops through versuche, which turns a program exception into a failure,
 * and schreibe_datendatei, which writes beside the target and then renames. The writers and the
 * retry question come from one shared SDatendateiDienste object, whose empty entries fall back to
 * the functions here.
 */
#include "zevav/app/start_datendateien.h"

#include "zevav/app/cux_zevav.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/stoerung_binaer.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>

#include <cstdio>

namespace {

QString tr_daten(const char* text)
{
    return QCoreApplication::translate("CUX_Zevav", text);
}

// Without a widget application no box can be shown: the text is logged and the answer is no, which
// ends the caller's retry loop.
bool frage_wiederholen_box(const CQString& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        CQCat::gib_instanz()->error(text);
        return false;
    }
    CQMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::NoButton,
                     gib_hauptwidget());
    QPushButton* wiederholen = box.addButton(tr_daten("Wiederholen"), QMessageBox::AcceptRole);
    QPushButton* abbrechen = box.addButton(tr_daten("Abbrechen"), QMessageBox::RejectRole);
    box.setDefaultButton(wiederholen);
    // Closing the box with Escape thus counts as "Abbrechen".
    box.setEscapeButton(abbrechen);
    box.exec();
    return box.clickedButton() == wiederholen;
}

bool schreibe_netze_modell(const CQString& pfad)
{
    CGGDatensaetze netze;
    return netze.exportiere_binaer(pfad);
}

bool schreibe_stoerungen_modell(const CQString& pfad)
{
    // Any result other than 1 counts as a failure.
    return ::exportiere(pfad) == 1;
}

// POSIX rename replaces the target in one step.
bool benenne_um(const QString& von, const QString& nach)
{
    return std::rename(QFile::encodeName(von).constData(), QFile::encodeName(nach).constData()) == 0;
}

// One write attempt; a program exception is logged with fehlertext and
// reported, and counts as a failure.
bool versuche(const std::function<bool()>& schreiben, const CQString& fehlertext)
{
    // Only CFehlerBasis is caught; other exceptions pass on to the caller of sichere_datendateien.
    try {
        return schreiben();
    } catch (CFehlerBasis& fehler) {
        CQCat::gib_instanz()->error(fehlertext);
        fehler.melde(true);
        return false;
    }
}

}  // namespace

SDatendateiDienste& gib_datendatei_dienste()
{
    // Created on the first call and returned by reference, so replaced entries hold for all later
    // saves.
    static SDatendateiDienste dienste;
    return dienste;
}

bool schreibe_datendatei(const CQString& ziel, const CQString& sicherung,
                         const std::function<bool(const CQString& pfad)>& schreiber)
{
    // For "netz.dat" this is "netz.dat.tmp" in the same folder, so the later rename stays within
    // one directory.
    const QString temp = ziel + QStringLiteral(".tmp");
    // A leftover from an earlier run would otherwise pass the existence test below.
    QFile::remove(temp);
    bool ok = false;
    try {
        ok = schreiber(CQString(temp));
    } catch (...) {
        QFile::remove(temp);
        throw;
    }
    // A writer that reports success but leaves no file counts as failed too.
    if (!ok || !QFileInfo::exists(temp)) {
        QFile::remove(temp);
        return false;
    }
    // On a first save there is no old target to keep. With an empty sicherung the next rename
    // replaces the target directly.
    if (!sicherung.isEmpty() && QFileInfo::exists(ziel) && !benenne_um(ziel, sicherung)) {
        QFile::remove(temp);
        return false;
    }
    if (!benenne_um(temp, ziel)) {
        QFile::remove(temp);
        return false;
    }
    return true;
}

bool sichere_datendateien(bool datenbankvariante)
{
    SDatendateiDienste& dienste = gib_datendatei_dienste();
    // Copies are taken, so the choice made here holds for the whole call even if the shared
    // entries change.
    const auto schreibe_netze = dienste.schreibe_netze ? dienste.schreibe_netze : schreibe_netze_modell;
    const auto schreibe_stoerungen =
        dienste.schreibe_stoerungen ? dienste.schreibe_stoerungen : schreibe_stoerungen_modell;
    const auto wiederholen = dienste.frage_wiederholen ? dienste.frage_wiederholen : frage_wiederholen_box;

    // The database variant writes only when the session variable is 1; otherwise neither list is
    // written and the result is true.
    const bool schreiben = !datenbankvariante || gib_sv_database_binaer().gib_wert() == 1u;
    bool netze = schreiben;
    bool stoerungen = schreiben;
    // An empty list is not written, so an existing data file keeps its content.
    if (netze && gib_netzliste().empty()) {
        CQCat::gib_instanz()->info(CQString(tr_daten("Keine Netzdaten vorhanden !")));
        netze = false;
    }
    if (stoerungen && gib_alle_stoerungen().empty()) {
        CQCat::gib_instanz()->info(CQString(tr_daten("Keine Störungsdaten vorhanden !")));
        stoerungen = false;
    }

    const QString verzeichnis = gib_arbeitsverzeichnis_dir().absolutePath() + QLatin1Char('/');
    // For the networks this gives "netz_db.dat" in the database variant and "netz.dat" otherwise.
    const auto pfad = [&](const char* datei, const char* db_datei) {
        return CQString(verzeichnis + QLatin1String(datenbankvariante ? db_datei : datei));
    };
    // The database variant keeps no backup; the empty string tells schreibe_datendatei so.
    const auto sicherung = [&](const char* datei) {
        return datenbankvariante ? CQString() : CQString(verzeichnis + QLatin1String(datei));
    };

    // True from the start when there are no networks to write; the fault part can then only turn
    // it to false.
    bool ergebnis = !netze;
    if (netze) {
        const CQString ziel = pfad("netz.dat", "netz_db.dat");
        const CQString backup = sicherung("netz_bck.dat");
        for (;;) {
            const bool ok =
                versuche([&]() { return schreibe_datendatei(ziel, backup, schreibe_netze); },
                         CQString(tr_daten("Fehler beim Schreiben in netz.dat")));
            if (ok) {
                ergebnis = true;
                CQCat::gib_instanz()->info(CQString(tr_daten("Netzdaten gespeichert")));
                break;
            }
            // Opened before the question, so the user can read the logged reason while deciding.
            zeige_protokollfenster();
            if (!wiederholen(CQString(tr_daten("Fehler beim Sichern der Netzdaten !")))) break;
        }
    }

    // Runs even when the networks could not be saved.
    if (stoerungen) {
        const CQString ziel = pfad("stoerungen.dat", "stoerungen_db.dat");
        const CQString backup = sicherung("stoerungen_bck.dat");
        for (;;) {
            const bool ok =
                versuche([&]() { return schreibe_datendatei(ziel, backup, schreibe_stoerungen); },
                         CQString(tr_daten("Fehler beim Schreiben in %1").arg(ziel)));
            if (ok) {
                CQCat::gib_instanz()->info(CQString(tr_daten("Störungsdaten gespeichert")));
                break;
            }
            // A fault file written only on a retry still counts as failed.
            ergebnis = false;
            zeige_protokollfenster();
            if (!wiederholen(CQString(tr_daten("Fehler beim Sichern der Störungsdaten !")))) break;
        }
    }
    return ergebnis;
}

bool CUX_Zevav::sichere_datendateien(bool datenbankvariante)
{
    return ::sichere_datendateien(datenbankvariante);
}
