// Creation of the imported structure-data records and damages.
#include "zevav/db/strukturen_erzeugen.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/model/struktur.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>

namespace {

// Walks the records and damages held in memory and hands each one that has a complete key and
// still carries database id -1 to a registered callback that stores it. The callbacks sit in two
// static structs, which the setters replace as a whole, so registration has to come before the two
// create functions run. An empty answer means success; a failure is logged and the loop goes on
// with the next entry. Work on widgets goes through im_gui_thread, whichever thread the loops run
// on.
constexpr int kNichtGesetzt = 99999999;

QString tr_import(const char* text) { return QCoreApplication::translate("CImport", text); }

SStrukturDienste& struktur_dienste()
{
    // Built at the first call, so a registration made during the static initialisation of another
    // source file already finds it.
    static SStrukturDienste dienste;
    return dienste;
}

SSchadenDienste& schaden_dienste()
{
    static SSchadenDienste dienste;
    return dienste;
}

bool ist_schluessel_vollstaendig(const CSchluessel& k)
{
    return !k.evunummer.isEmpty() && !k.netz_nr.isEmpty() && static_cast<int>(k.spgruppe) != kNichtGesetzt &&
           k.jahr != 0;
}

CQString struktur_text(const CStruktur& struktur)
{
    const CSchluessel& k = struktur.gib_schluessel();
    // Both strings go into one arg call, so a percent sign with a digit inside the first is not
    // taken for the place of the second.
    return CQString(QStringLiteral("%1 %2 %3").arg(k.jahr).arg(k.evunummer, k.netz_nr));
}

CQString neue_struktur(CStruktur& struktur)
{
    const auto& dienst = struktur_dienste().neue_struktur;
    if (dienst)
        return dienst(struktur);
    CQCat::gib_instanz()->error("neueStruktur(() nicht implementiert");
    return CQString("nicht implementiert");
}

// A failure line: into the job's log when there is one (so the job fails),
// else the log category alone.
void melde_fehler(CQLogBase* log, const char* methode, const CQString& text)
{
    if (log)
        protokolliere_meldung(2, kurzausgabe_klasse(), CQString(methode), text, log);
    else
        CQCat::gib_instanz()->error(text);
}

// Widget work belongs to the GUI thread; from another thread it is queued
// there and runs in the order given.
void im_gui_thread(std::function<void()> arbeit)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) {
        arbeit();
        return;
    }
    // The caller does not wait for the work, so whatever the function captures has to be held by
    // value.
    QMetaObject::invokeMethod(app, std::move(arbeit), Qt::QueuedConnection);
}

}  // namespace

void setze_struktur_dienste(const SStrukturDienste& dienste) { struktur_dienste() = dienste; }
void setze_schaden_dienste(const SSchadenDienste& dienste) { schaden_dienste() = dienste; }
const SStrukturDienste& gib_struktur_dienste() { return struktur_dienste(); }
const SSchadenDienste& gib_schaden_dienste() { return schaden_dienste(); }

void aktualisiere_schadensansicht()
{
    if (const auto baue = schaden_dienste().baue_schadenbaum)
        im_gui_thread(baue);
}

namespace CImport {

void erzeugeNeueStrukturen(CQLogBase* log)
{
    for (CStruktur* struktur : CStrukturen::gib_strukturen()) {
        if (!struktur || struktur->gib_iddatenbank() != -1 ||
            !ist_schluessel_vollstaendig(struktur->gib_schluessel()))
            continue;
        const CQString fehler = neue_struktur(*struktur);
        // Without a registered callback the answer is a text too, so every record that reaches
        // this point is then logged as failed.
        if (fehler.isEmpty()) {
            struktur->setze_gesichert(true);
            continue;
        }
        // The record stays in memory, unsaved: the import's data is kept.
        struktur->setze_gesichert(false);
        melde_fehler(log, "erzeugeNeueStrukturen",
                     CQString(tr_import("Fehler beim Erzeugen von Strukturdatensatz %1 in Datenbank: %2")
                                  .arg(struktur_text(*struktur), fehler)));
    }
}

void erzeugeNeueSchaeden(CQLogBase* log)
{
    const SSchadenDienste dienste = schaden_dienste();
    if (!dienste.gib_schaeden) {
        CQCat::gib_instanz()->info(tr_import("Keine Schadensverwaltung: keine Schäden zu erzeugen"));
        aktualisiere_schadensansicht();
        return;
    }
    // The loop runs over the vector handed back by value, so entferne_schaden may shrink the
    // module's own list meanwhile.
    for (const SSchaden& schaden : dienste.gib_schaeden()) {
        if (!ist_schluessel_vollstaendig(schaden.schluessel) || schaden.eigener_text.isEmpty() ||
            !schaden.hat_netz || schaden.iddatenbank != -1)
            continue;
        const CQString fehler = dienste.erzeuge_schaden
                                    ? dienste.erzeuge_schaden(schaden)
                                    : CQString(tr_import("Fehler beim Erzeugen des Schadens"));
        if (fehler.isEmpty()) {
            if (dienste.setze_schreibstatus)
                dienste.setze_schreibstatus(schaden, false);
            const CQString sichern = dienste.save_in_db
                                         ? dienste.save_in_db(schaden, true)
                                         : CQString(tr_import("Fehler beim Speichern des Schadens in der Datenbank"));
            // A failed save does not undo the creation: the damage stays in the module and its
            // tree entry is still refreshed below.
            if (!sichern.isEmpty()) {
                melde_fehler(log, "erzeugeNeueSchaeden",
                             CQString(tr_import("Fehler beim Sichern von Schaden %1 in Datenbank: %2")
                                          .arg(schaden.text, sichern)));
                im_gui_thread([] { zeige_protokollfenster(); });
            }
            if (dienste.aktualisiere_baumeintrag)
                im_gui_thread([f = dienste.aktualisiere_baumeintrag, schaden] { f(schaden); });
            continue;
        }
        melde_fehler(log, "erzeugeNeueSchaeden",
                     CQString(tr_import("Fehler beim Erzeugen von Schaden %1 in Datenbank: %2")
                                  .arg(schaden.text, fehler)));
        im_gui_thread([] { zeige_protokollfenster(); });
        // Unlike a structure record, a damage that could not be created is taken out of the module
        // again.
        if (dienste.entferne_schaden)
            dienste.entferne_schaden(schaden);
    }
    // Comes after the loop, so that a queued rebuild runs behind the queued updates of single
    // entries.
    aktualisiere_schadensansicht();
}

}  // namespace CImport
