#include "zevav/master/stammdaten_registrierung.h"

#include "zevav/master/cnetzhead.h"
#include "zevav/master/cneuesnetz.h"
#include "zevav/master/cneuesvirtuellesnetzdialog.h"
#include "zevav/master/einspeisendes_netz.h"
#include "zevav/master/netze_kopieren.h"
#include "zevav/master/netzform_registrierung.h"
#include "zevav/master/stammdaten_erfassung.h"
#include "zevav/master/stoeliste_dialoge.h"
#include "zevav/master/xuev_seitenhilfen.h"

#include "zevav/app/befehle2_anbindung.h"
#include "zevav/app/zevav_anbindung.h"
#include "zevav/evaluations/stammdaten_anbindung.h"

#include "foundation/shell/camisc.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <QPointer>

namespace {

SNeuesNetzWahl frage_neues_netz(QWidget* eltern, const CSchluessel& vorgabe)
{
    SNeuesNetzWahl wahl;
    QPointer<CNeuesNetz> dialog = new CNeuesNetz(eltern, 0);
    dialog->setze_schluessel(vorgabe);
    wahl.ergebnis = dialog->exec();
    if (dialog && wahl.ergebnis != 0) {
        wahl.schluessel = vorgabe;
        dialog->gib_schluessel(wahl.schluessel);
        wahl.netz_nr_zusammengesetzt = dialog->bilde_netznummer(wahl.schluessel.netz_nr);
        wahl.standort = dialog->gib_standort();
    }
    if (dialog) dialog->deleteLater();
    return wahl;
}

// The new-network dialog in its site mode, for the network header.
bool waehle_standort(QWidget* eltern, const CSchluessel& schluessel, CStandort*& standort)
{
    QPointer<CNeuesNetz> dialog = new CNeuesNetz(eltern, 1);
    dialog->setze_schluessel(schluessel);
    const bool ok = dialog->exec() != 0;
    if (dialog) {
        if (ok) standort = dialog->gib_standort();
        dialog->deleteLater();
    }
    return ok && dialog;
}

int frage_neues_virtuelles_netz(QWidget* eltern, std::shared_ptr<CGGDatensatzBasis>& netz)
{
    QPointer<CNeuesVirtuellesNetzDialog> dialog = new CNeuesVirtuellesNetzDialog(eltern);
    const int ergebnis = dialog->exec();
    if (dialog) {
        netz = dialog->gib_virtuelles_netz();
        dialog->deleteLater();
    }
    return ergebnis;
}

template <class Form, class Datensatz>
QWidget* erzeuge_form(QWidget* eltern, const CQString& name, Datensatz* datensatz, int option)
{
    (void)option;
    auto* form = new Form(eltern, name);
    form->setze_datensatz(datensatz, false);
    form->zeige_fenster();
    return form;
}

// Closes and destroys the first entry window of the MDI area showing the
// record; the form may save and leave edit mode while it closes.
template <class Form, class Datensatz>
void schliesse_form(Datensatz* datensatz, Datensatz* (Form::*gib)() const)
{
    QMdiArea* mdi = gib_mdi_bereich();
    if (!mdi || !datensatz) return;
    for (QMdiSubWindow* fenster : mdi->subWindowList()) {
        auto* form = qobject_cast<Form*>(fenster->widget());
        if (!form || (form->*gib)() != datensatz) continue;
        QPointer<QMdiSubWindow> rahmen(fenster);
        QPointer<Form> f(form);
        if (f) f->close();
        delete rahmen.data();
        return;
    }
}

}  // namespace

void registriere_zevav_stammdaten()
{
    gib_datenbefehl_anbindung().neues_netz = frage_neues_netz;
    gib_datenbefehl_anbindung().neues_virtuelles_netz = frage_neues_virtuelles_netz;
    netzkopf_standortwahl() = waehle_standort;
    // The XUEV network page's button: the supplying-network dialog.
    xuev_seiten::gib_einspeisenetz_wahl() = [](const std::shared_ptr<CGGDatensatz>& netz) {
        return waehle_einspeisendes_netz(netz);
    };
    gib_zevav_anbindung().erzeuge_regionsform = erzeuge_form<CRegionErfassungWidget, CRegion>;
    gib_zevav_anbindung().erzeuge_standortform = erzeuge_form<CStandortErfassungWidget, CStandort>;
    gib_stammdaten_anbindung().schliesse_region = [](CRegion* r) {
        schliesse_form(r, &CRegionErfassungWidget::gib_region);
    };
    gib_stammdaten_anbindung().schliesse_standort = [](CStandort* s) {
        schliesse_form(s, &CStandortErfassungWidget::gib_standort);
    };
    gib_datenbefehl_anbindung().kopiere_netze = &kopiere_netze_befehl;
    registriere_netzform();
    registriere_stoeliste_dialoge();
}
