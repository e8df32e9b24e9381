/*
 * Deletes or copies the damage shown in the active MDI sub-window. Both commands fetch the record
 * through its form, so that input still pending there is written into it first, and both go on
 * only while the record is locked, the state in which nobody is editing it. Deletion then runs in
 * a fixed order: question, notification, form, documents, database row, tree entry and last the
 * object itself, because the steps in between still read the record's designation and row.
 */
#include "damage/schaden_aktiv.h"

#include "damage/cschadendatum.h"
#include "damage/cschadenerfassungwidget.h"
#include "damage/csedatabase.h"
#include "damage/csekomponentenbaum.h"
#include "damage/schaden_sammlung.h"

#include "evaluations/documents/cdocupload.h"
#include "foundation/core/fangen.h"
#include "foundation/shell/camisc.h"
#include "foundation/steuer/cqcat.h"
#include "zevav/model/cschaden.h"

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

QString tr_allg(const char* text) { return QCoreApplication::translate("QObject", text); }

void hinweis(const QString& titel, const QString& text)
{
    QMessageBox box(QMessageBox::Information, titel, text, QMessageBox::NoButton, gib_hauptwidget());
    box.addButton(tr_allg("&Ok"), QMessageBox::AcceptRole);
    box.exec();
}

// Gives the damage form inside the active sub-window, or null if there is no MDI area, no active
// window or a window with another content. The sub-window is reported through the parameter even
// when it holds no damage form, so callers must test the result too.
CSchadenErfassungWidget* aktive_form(QMdiSubWindow** fenster = nullptr)
{
    QMdiArea* mdi = gib_mdi_bereich();
    QMdiSubWindow* aktiv = mdi ? mdi->activeSubWindow() : nullptr;
    if (fenster) *fenster = aktiv;
    return aktiv ? qobject_cast<CSchadenErfassungWidget*>(aktiv->widget()) : nullptr;
}

}  // namespace

CSchaden* gib_aktiven_schaden()
{
    CSchadenErfassungWidget* form = aktive_form();
    if (!form) return nullptr;
    form->uebernimm_eingaben();
    return form->gib_schaden();
}

void loesche_aktiven_schaden(const std::function<void()>& bestaetigt)
{
    const QString titel = tr_allg("Lösche Schaden");
    CSchaden* schaden = gib_aktiven_schaden();
    if (!schaden) {
        hinweis(titel, tr_allg("Kein aktives Schadensfenster"));
        return;
    }
    if (!schaden->ist_gesperrt()) {
        hinweis(titel, tr_allg("Schaden wird gerade bearbeitet und kann daher nicht gelöscht werden"));
        return;
    }
    QMessageBox frage(QMessageBox::Question, gib_programmname(),
                      tr_allg("Schaden entgültig löschen '%1' ?").arg(QString(schaden->gib_bezeichnung())),
                      QMessageBox::NoButton, gib_hauptwidget());
    QPushButton* ja = frage.addButton(tr_allg("Ja"), QMessageBox::YesRole);
    QPushButton* nein = frage.addButton(tr_allg("Nein"), QMessageBox::NoRole);
    // "Nein" is both the default and the escape button, so Enter, Esc or closing the box leaves
    // the damage as it is.
    frage.setDefaultButton(nein);
    frage.setEscapeButton(nein);
    frage.exec();
    if (frage.clickedButton() != ja) return;

    if (bestaetigt) bestaetigt();

    QMdiSubWindow* fenster = nullptr;
    // The form is looked up afresh because the notification has run in between and may have
    // changed the active window.
    if (aktive_form(&fenster) && fenster) {
        // Closing may already destroy the sub-window, depending on its attributes. The guarded
        // pointer is then null and the delete does nothing; otherwise the delete destroys it now,
        // so that no form is left pointing at the record destroyed below.
        QPointer<QMdiSubWindow> halter(fenster);
        fenster->close();
        delete halter.data();
    }

    CQCat* cat = CQCat::gib_instanz();
    const CQString doku = loesche_dokumente(gib_schaden_dokumentordner(),
                                            CQString(schaden->gib_bezeichnung_unterstrich() + QStringLiteral("_")));
    // Documents that could not be deleted are only logged; the database row is still removed.
    if (!doku.isEmpty()) cat->error(doku);

    CSEDataBase* db = gib_schadensdatenbank();
    const CQString fehler = db ? db->loesche_schaden_in_db(*schaden) : CQString("Database not connected !");
    if (!fehler.isEmpty()) {
        const CQString text(tr_allg("Fehler beim Löschen von Schaden %1 aus der Datenbank: %2")
                                .arg(QString(schaden->gib_bezeichnung()), QString(fehler)));
        cat->error(text);
        zeige_protokollfenster();
        QMessageBox::critical(gib_hauptwidget(), gib_programmname(), text, QMessageBox::Ok);
    }
    entferne_geloeschten_schaden(schaden);
}

bool entferne_geloeschten_schaden(CSchaden* schaden)
{
    if (!schaden) return true;
    // Copied before the delete, since the log message below still needs the designation.
    const CQString text = schaden->gib_bezeichnung();
    if (CSeKomponentenbaum* baum = gib_se_komponentenbaum()) baum->entferne_schaden(schaden);
    delete schaden;
    CQCat::gib_instanz()->info(CQString(tr_allg("Schaden '%1' gelöscht").arg(QString(text))));
    return true;
}

void kopiere_aktiven_schaden()
{
    const QString titel = tr_allg("Kopiere Schaden");
    CSchaden* schaden = gib_aktiven_schaden();
    if (!schaden) {
        hinweis(titel, tr_allg("Kein aktives Schadenfenster"));
        return;
    }
    if (!schaden->ist_gesperrt()) {
        hinweis(titel, tr_allg("Schaden wird gerade bearbeitet und kann daher nicht kopiert werden"));
        return;
    }
    CSchadenDatum datum(gib_hauptwidget(), CSchadenDatum::e_kopieren, schaden, nullptr);
}
