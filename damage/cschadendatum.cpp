/*
 * Makes, copies or takes over one damage as the constructor's mode says, then keeps the damage
 * tree in step with the active form. A new or copied damage passes through the dialog, the
 * database, the tree and the form, in that order. If the dialog is cancelled or the store fails,
 * the later stages are skipped and gib_schaden returns null. Creation runs inside the constructor,
 * so the result can be read as soon as it returns.
 */
#include "damage/cschadendatum.h"

#include "damage/cnewschaden.h"
#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"
#include "damage/schaden_formzugang.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/entry/cunterbrechungmodus.h"
#include "zevav/model/cschaden.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>

ORV_KLASSE_DEF(CSchadenDatum, CObjekt)

namespace {

QString tr_datum(const char* text) { return QCoreApplication::translate("CSchadenDatum", text); }

// Returns an empty text on success; both callers take a non-empty one as failure and delete the
// damage.
CQString speichere_neu(CSchaden& schaden)
{
    CSEDataBase* db = gib_schadensdatenbank();
    if (!db) return CQString("Database not connected !");
    return db->create_in_db(schaden);
}

// Log line, log window and critical box of a failed store.
void melde_speicherfehler(const char* vorlage, const CSchaden& schaden, const CQString& fehler)
{
    // Both values go into one arg call, so a "%2" inside the designation is not mistaken for the
    // place of the error text.
    const CQString text(tr_datum(vorlage).arg(QString(schaden.gib_bezeichnung()), QString(fehler)));
    CQCat::gib_instanz()->error(text);
    zeige_protokollfenster();
    QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
}

}  // namespace

CSchadenDatum::CSchadenDatum(QWidget* eltern, int modus, CSchaden* schaden, QObject* quelle,
                             CVDNFehlerort* fehlerort)
    : QObject(nullptr), feltern(eltern)
{
    switch (modus) {
    case e_neu: erzeuge_schaden(quelle, fehlerort, true); break;
    case e_neu_ohne_verknuepfung: erzeuge_schaden(quelle, fehlerort, false); break;
    case e_halten: fschaden = schaden; break;
    case e_kopieren: erzeuge_kopie(schaden); break;
    default: break;
    }
    // Connected after the damage is made, so windows activated during creation do not reach
    // WindowActivated of this object.
    if (QMdiArea* mdi = gib_mdi_bereich())
        connect(mdi, &QMdiArea::subWindowActivated, this, &CSchadenDatum::WindowActivated);
}

CSchadenDatum::~CSchadenDatum() = default;

void CSchadenDatum::ausgabe(std::ostream&) const {}

void CSchadenDatum::erzeuge_schaden(QObject* quelle, CVDNFehlerort* fehlerort, bool verknuepfen)
{
    CSchaden* schaden = nullptr;
    {
        CNewSchaden dialog(feltern, CQString("newevent"));
        if (fehlerort) dialog.vorbelege_aus_fehlerort(fehlerort);
        if (dialog.exec() != QDialog::Accepted) return;
        schaden = dialog.gib_schaden();
    }
    if (!schaden) return;
    const CQString fehler = speichere_neu(*schaden);
    if (!fehler.isEmpty()) {
        melde_speicherfehler(QT_TRANSLATE_NOOP("CSchadenDatum", "Fehler beim Erzeugen von Schaden %1 in Datenbank: %2"), *schaden, fehler);
        // The damage is in neither the tree nor a form yet, so nothing there is left pointing at
        // it.
        delete schaden;
        return;
    }
    // Unlocked means writable in the entry form, so the new damage opens ready for input.
    schaden->setze_gesperrt(false);
    schaden->setze_ersteller(gib_anwender());
    schaden->setze_aktuellanwender(gib_anwender());
    auto* modus = qobject_cast<CUnterbrechungModus*>(quelle);
    // If both sources are given, the interruption-mode object supplies the fault and the fault
    // location is not asked.
    const CStoerung* stoerung = modus ? modus->gib_stoerung() : (fehlerort ? fehlerort->gib_stoerung() : nullptr);
    if (stoerung) {
        schaden->setze_datum(stoerung->gib_ta());
        schaden->setze_zeit(e_d_v_datum, stoerung->gib_ta());
    }
    fuege_in_baum_ein(schaden);
    if (verknuepfen && modus) schaden->setze_unterbrechung(modus);
    zeige_schaden(schaden, true);
    fschaden = schaden;
}

void CSchadenDatum::erzeuge_kopie(CSchaden* vorlage)
{
    if (!vorlage) return;
    CSchaden* kopie = nullptr;
    {
        CNewSchaden dialog(feltern, CQString("kopiere_schaden"));
        dialog.setze_vorlage(vorlage);
        if (dialog.exec() != QDialog::Accepted) return;
        kopie = dialog.gib_schaden();
    }
    // The dialog answers the source until it has made the copy.
    if (!kopie || kopie == vorlage) return;
    // Cleared before the store, so that the copy of a finished damage starts as unfinished in the
    // database too.
    kopie->setze_bool(e_d_b_geschuetzt, false);
    const CQString fehler = speichere_neu(*kopie);
    if (!fehler.isEmpty()) {
        melde_speicherfehler(QT_TRANSLATE_NOOP("CSchadenDatum", "Fehler beim Anlegen des Schadens %1 in der Datenbank: %2"), *kopie, fehler);
        delete kopie;
        return;
    }
    fuege_in_baum_ein(kopie);
    zeige_schaden(kopie, true);
    fschaden = kopie;
}

void CSchadenDatum::zeige_schaden(CSchaden* schaden, bool neu)
{
    if (!schaden) return;
    // The flag neu has no effect on a form that is already open; that form is brought forward and
    // not loaded again.
    if (!aktiviere_offenes_fenster(schaden)) oeffne_schadensform(schaden, neu);
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->waehle_schaden(schaden);
}

bool CSchadenDatum::aktiviere_offenes_fenster(CSchaden* schaden) { return aktiviere_schadensform(schaden); }

void CSchadenDatum::fuege_in_baum_ein(CSchaden* schaden)
{
    CSeKomponentenbaum* baum = gib_se_komponentenbaum();
    if (!schaden || !baum) return;
    baum->fuege_schaden_ein(schaden, true);
    baum->zeige_gruppe(schaden);
}

void CSchadenDatum::WindowActivated(QMdiSubWindow* widget)
{
    // Qt sends null when no subwindow is active; then, and for windows of other kinds, the tree
    // keeps its selection.
    if (!widget || !ist_schadensform(widget->widget())) return;
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->waehle_schaden(gib_schaden_der_form(widget->widget()));
}
