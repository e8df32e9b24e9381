/*
 * Shows one fault's begin time, event kind and deployment, and sends each edit back through the
 * fault's setters. The constructor gives the pick lists their catalogues and connects the slots
 * once; zeige_stoerung then goes through setze_stoerung, which stores the fault pointer the slots
 * work on. Until a fault is set, the slots return without writing. The registration at the end
 * supplies the factory that makes the page and notes the form it belongs to.
 */
#include "zevav/entry/cstoerungseintrittc.h"

#include "zevav/entry/cstoerungserfassungwidgetimpl.h"

#include "evaluations/cpopupauswahl.h"
#include "zevav/model/cinfobasis.h"
#include "zevav/model/cstoerung.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/gui/allgemeinhilfen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/cdatumlineedit2.h"

#include <QString>

CStoerungseintrittC::CStoerungseintrittC(QWidget* eltern, const CQString& name)
    : CWidget(eltern, name, Qt::WindowFlags())
{
    form.setupUi(this);
    form.fEreignisAuswahl->setze_infobasis(finde_infobasis(CQString("Ereignisart")));
    form.fEinsatzAuswahl->setze_infobasis(finde_infobasis(CQString("Einsatz")));
    form.ftimeEdit2->setze_pflichtfarbe(gib_sv_farbe_pflichteintrag().gib_qcolor());
    form.ftimeEdit2->setze_pflicht(true);
    connect(form.ftimeEdit2, &CDatumLineEdit2::date_changed_signal, this, &CStoerungseintrittC::datetime_changed_slot);
    connect(form.fEreignisAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CStoerungseintrittC::auswahl_geandert_slot);
    connect(form.fEinsatzAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CStoerungseintrittC::auswahl_geandert_slot);
}

// The cast gives null when the creating form is of another class; setze_stoerung only stores that
// pointer, so the page still loads.
void CStoerungseintrittC::zeige_stoerung(CStoerung* astoerung)
{
    setze_stoerung(astoerung, dynamic_cast<CStoerungserfassungWidgetImpl*>(ferfassungsform));
}

void CStoerungseintrittC::setze_stoerung(CStoerung* astoerung, CStoerungserfassungWidgetImpl* aform)
{
    // With null the page keeps the fault it showed before, and later edits still go to that one.
    if (!astoerung) return;
    fstoerung = astoerung;
    fform = aform;
    // Year text and year check are set before the begin time is filled in below.
    form.ftimeEdit2->setze_jahr_text(CQString(QString::number(fstoerung->gib_jahr())));
    form.ftimeEdit2->setze_jahrpruefung(true, true);
    fstoerung->feingabe_ereignisart = form.fEreignisAuswahl->gib_eingabeinterface();
    fstoerung->feingabe_einsatz = form.fEinsatzAuswahl->gib_eingabeinterface();
    try {
        // Both keys are read before any field is filled, so an error while reading them leaves the
        // three inputs as they were.
        const CQString ereignisart = CQString(QString::fromUtf8(fstoerung->gib_ereignisart().c_str()).trimmed());
        const CQString einsatz = CQString(QString::fromUtf8(fstoerung->gib_einsatz().c_str()).trimmed());
        form.ftimeEdit2->setze_wert(fstoerung->gib_ta().gib_qdatetime());
        form.fEreignisAuswahl->setze_text(ereignisart);
        form.fEinsatzAuswahl->setze_text(einsatz);
    } catch (CFehlerBasis& fehler) {
        fang_melde(fehler);
    }
}

void CStoerungseintrittC::datetime_changed_slot(bool avalid)
{
    (void)avalid;
    if (!fstoerung) return;
    const CZeitVDN zeit = form.ftimeEdit2->gib_zeit();
    fstoerung->setze_ta(zeit);
    merke_vorgabedatum(zeit);
}

void CStoerungseintrittC::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    // This holds back signals sent by the page itself, not those of the pick list.
    blockSignals(true);
    const CQString code = aauswahl->gib_text();
    const std::string text = code.isEmpty() ? std::string() : code.toUtf8().toStdString();
    try {
        if (aauswahl == form.fEreignisAuswahl)
            fstoerung->setze_ereignisart(text);
        else if (aauswahl == form.fEinsatzAuswahl)
            fstoerung->setze_einsatz(text);
        else
            CQCat::gib_instanz()->error(
                CQString(QStringLiteral("CStoerungseintrittC.auswahl_geandert_slot line: %1").arg(60)));
    } catch (CFehlerBasis& fehler) {
        // When the fault refuses the key, the error handler receives the refused key and a
        // callback that empties the list.
        fang_auswahl(
            fehler, aauswahl, code, [aauswahl] { aauswahl->setze_text(CQString()); }, "CStoerungseintrittC", 67,
            FANG_DEBUG);
    }
    blockSignals(false);
}

void registriere_eintrittsseite_c()
{
    registriere_eintrittsseite(EEintrittsseite::C, [](QWidget* eltern, CErfassungsform* aform) -> CEintrittsseite* {
        auto* seite = new CStoerungseintrittC(eltern, CQString("fviewStoereintritt"));
        // The form must be noted before the page is handed out, because zeige_stoerung casts this
        // pointer.
        seite->ferfassungsform = aform;
        return seite;
    });
}
