#include "evaluations/cbasisverwaltung.h"

#include "foundation/gui/cbasisrechte.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "users/anmeldung/cacluser.h"
#include "users/verwaltung/cbenutzerverwaltung.h"

#include <QMainWindow>
#include <QTabWidget>

CBasisVerwaltung::CBasisVerwaltung(QMainWindow* hauptfenster)
    : QObject(nullptr), fhauptfenster(hauptfenster)
{
    fmodul = static_cast<int>(gib_app_modus());
    fdialog = gib_benutzerverwaltung();
    if (fdialog == nullptr) return;
    fdialog->setze_verwaltung(fmodul, this);
    fhaupttabs = fdialog->gib_tabwidget();
    fspartentabs = fdialog->gib_wartungs_tabwidget();
    frechte_sichtbar = false;
    connect(fhaupttabs, &QTabWidget::currentChanged, this, &CBasisVerwaltung::slotBaseMainChanged);
    QWidget* eigene = gib_dialog_rechteseite();
    frechte_index = -1;
    for (int i = 0; eigene != nullptr && i < fhaupttabs->count(); ++i) {
        if (fhaupttabs->widget(i) == eigene) {
            frechte_index = i;
            break;
        }
    }
}

CBasisVerwaltung::~CBasisVerwaltung()
{
    // The window must not call a destroyed object.
    if (fdialog != nullptr && gib_benutzerverwaltung() == fdialog &&
        fdialog->gib_verwaltung(fmodul) == this)
        fdialog->setze_verwaltung(fmodul, nullptr);
}

QWidget* CBasisVerwaltung::gib_dialog_rechteseite() const
{
    return fdialog != nullptr ? fdialog->gib_rechteseite() : nullptr;
}

void CBasisVerwaltung::aktualisiere_stammdaten() { lese_stammdaten_neu(); }

void CBasisVerwaltung::lese_stammdaten_neu() {}

void CBasisVerwaltung::passe_an_modul_an()
{
    if (fdialog == nullptr) return;
    const int modul = static_cast<int>(gib_app_modus());
    if (modul == fmodul) {
        if (!frechte_sichtbar) {
            if (frechte != nullptr) {
                frechte->show();
                const int position = fhaupttabs->insertTab(frechte_index, frechte, tr("Netze-Rechte"));
                fhaupttabs->setTabToolTip(position, tr("Verwalten der Netze-Rechte"));
            }
            frechte_sichtbar = true;
        }
    } else if (frechte_sichtbar) {
        if (frechte != nullptr) {
            frechte->hide();
            const int position = fhaupttabs->indexOf(frechte);
            if (position >= 0) fhaupttabs->removeTab(position);
        }
        frechte_sichtbar = false;
    }
    passe_sparten_tabs_an();
    slotBaseMainChanged(fhaupttabs->currentIndex());
}

void CBasisVerwaltung::passe_sparten_tabs_an() {}

void CBasisVerwaltung::setze_gruppe(int gruppenid) { CBasisRechte::setze_letzte_gruppe(gruppenid); }

void CBasisVerwaltung::slotBaseMainChanged(int index)
{
    if (fhaupttabs == nullptr) return;
    CQCat::gib_instanz()->debug(
        CQString(QStringLiteral("CBasisVerwaltung::slotBaseMainChanged:%1:").arg(fhaupttabs->tabText(index))));
    if (qobject_cast<CBasisRechte*>(fhaupttabs->widget(index)) == nullptr) return;
    if (auto* seite = qobject_cast<CBasisRechte*>(frechte)) seite->aktualisiere();
}
