/*
 * Carries values between a row's edits or dialogs and the stage behind it. zeige_zeiten fills the
 * two date edits from the stage; nimm_beginn and nimm_ende go the other way and leave the storing
 * to setze_neuen_beginn and setze_neues_ende. For the municipality, waehle_gemeinde only asks the
 * user, and nimm_gemeinde then writes the choice with the values looked up for it. The remaining
 * helpers set a colour or text and fetch a setting for display.
 */
#include "zevav/entry/unterbrechung_zeilenhilfen.h"

#include "zevav/entry/unterbrechung_zeilenwerte.h"
#include "zevav/master/lookups/wintrosk_funktionen.h"

#include "evaluations/causwahl_mitfilter.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"

#include "foundation/shell/registrierung_anwendung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/guihilfen.h"

#include <QLineEdit>
#include <QPointer>

#include <set>

namespace vu_zeile {

void zeige_zeiten(CDatumLineEdit2* beginn_edit, CDatumLineEdit2* ende_edit, const CVu_base& stufe)
{
    const CStoerung* st = stufe.gib_stoerung();
    if (st) {
        // Both edits get the fault's year before their values are set below; without a fault their
        // year settings stay as they are.
        const CQString jahr(QString::number(st->gib_jahr()));
        for (CDatumLineEdit2* edit : {beginn_edit, ende_edit}) {
            edit->setze_jahr_text(jahr);
            edit->setze_jahrpruefung(true, false);
        }
    }
    const CZeitVDN& beginn = stufe.gib_beginn_direkt();
    const CZeitVDN& ende = stufe.gib_ende_direkt();
    CZeitVDN grenze;
    // The limit is passed only if the stored begin does not already break it. With a limit of
    // 10:00, a begin of 11:00 or none gets it, while a begin of 9:00 is shown without one.
    if (st && !st->ist_erfassungsmodus_passend() && !st->gib_ta().ist_ungueltig() &&
        (beginn.ist_ungueltig() || !(beginn < st->gib_ta())))
        grenze = st->gib_ta();
    beginn_edit->setze_wert(beginn, grenze, true);
    // An end stored before its begin is likewise shown without the begin as its limit.
    const bool ende_davor = !ende.ist_ungueltig() && !beginn.ist_ungueltig() && ende < beginn;
    ende_edit->setze_wert(ende, ende_davor ? CZeitVDN() : beginn, false);
}

void nimm_beginn(const CDatumLineEdit2* edit, CVu_base& stufe, bool auto_ende)
{
    CZeitVDN beginn;
    beginn.setze_qdatetime(edit->gib_qdatetime());
    setze_neuen_beginn(stufe, beginn, auto_ende);
}

bool nimm_ende(const CDatumLineEdit2* edit, CVu_base& stufe)
{
    CZeitVDN ende;
    ende.setze_qdatetime(edit->gib_qdatetime());
    const CZeitVDN& beginn = stufe.gib_beginn_direkt();
    // An end equal to the begin is accepted, and so is a not-set end. On false the stage is
    // unchanged, and the caller has to deal with the text still in the edit.
    if (!ende.ist_ungueltig() && !beginn.ist_ungueltig() && ende < beginn) return false;
    setze_neues_ende(stufe, ende);
    return true;
}

void nicht_fnn(QWidget* widget) { setze_hintergrundfarbe(widget, gib_sv_farbe_nichtvdn().gib_qcolor()); }

QString einstellung_anzeige(const char* schluessel)
{
    // Registration comes first because the setting is looked up right after it.
    registriere_anwendung_einstellungen();
    return anzeigetext(gib_text_einstellung(schluessel));
}

void setze_text(QLineEdit* edit, const QString& text)
{
    // Setting an equal text again would still move the cursor and drop the selection and undo
    // history.
    if (edit->text() != text) edit->setText(text);
}

CQString waehle_gemeinde(QWidget* eltern, int jahr, const QString& ueberschrift)
{
    const std::set<CQString> liste = CWintrosk_Funktionen::gib_gemeindeliste(jahr, CQString(), CQString(), false);
    // exec() runs its own event loop, in which the parent may be destroyed and take the dialog
    // with it. The QPointer then turns null, which the test after exec() relies on.
    QPointer<CAuswahl_mitFilter> dialog = new CAuswahl_mitFilter(eltern, CQString("Netzbetreiberauswahl"), true);
    dialog->zeige_filter(false);
    dialog->zeige_spalte(1);
    dialog->setze_ueberschrift(CQString(ueberschrift), 0, 200);
    dialog->setze_liste(liste);
    dialog->resize(240, 400);
    const int ergebnis = dialog->exec();
    CQString gewaehlt;
    if (dialog && ergebnis == QDialog::Accepted) gewaehlt = dialog->gib_schluessel();
    // If the parent has already deleted the dialog, data() is null and the delete does nothing.
    // Cancelling returns an empty string, as does a lost dialog.
    delete dialog.data();
    return gewaehlt;
}

// Name, key, uw and abgang are written together so that they all belong to the same municipality.
// The key depends on the name alone, the other two lookups on the year as well. It is returned so
// that the caller need not look it up again.
CQString nimm_gemeinde(CVersorgungsstufen& stufe, int jahr, const CQString& gemeinde)
{
    stufe.setze_gemeinde(gemeinde);
    const CQString schluessel = CWintrosk_Funktionen::gib_gemeindeschluessel(gemeinde);
    stufe.setze_gemeindeschluessel(schluessel);
    stufe.setze_uw(CWintrosk_Funktionen::gib_amt(jahr, gemeinde));
    stufe.setze_abgang(CWintrosk_Funktionen::gib_gemeinde(jahr, gemeinde));
    return schluessel;
}

}  // namespace vu_zeile
