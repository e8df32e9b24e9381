/*
 * Builds the pages of the settings dialog and carries the current user between the general page
 * and the program's user setting. The static slots have no dialog object, so they reach the form
 * and its combo box through one process-wide state, which erzeuge_seiten fills and the destructor
 * clears. A suppression flag in the same state keeps text set by code from coming back through the
 * user slots as input. Leaving through SlotExit requires both database pages to accept their
 * entries first.
 */
#include "asset/forms/cassetsimulationeinstellungen.h"

#include "asset/forms/cassetdbsetting.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"
#include "users/verwaltung/benannte_bilder.h"
#include "zevav/app/einstellungen_allgemein.h"

#include "ui_einstellungen_assetsimuallgemein.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

namespace {

QString tr_dialog(const char* text) { return QCoreApplication::translate("CAssetSimulationEinstellungen", text); }

// The process-wide state of the static slots.
struct SAnwenderZustand {
    // Neither pointer is owned: the form belongs to a dialog's fallgemein, and both are null until
    // a dialog has built its general page.
    Ui::ui_einstellungen_assetsimuallgemein* form = nullptr;
    CComboBox* combo = nullptr;
    // While this is true, bearbeiter_slot and textbearbeiter_slot return at once.
    bool unterdrueckt = false;
};

SAnwenderZustand& zustand()
{
    static SAnwenderZustand z;
    return z;
}

// Sets the suppression flag for its lifetime; a nested one leaves it set.
class CUnterdrueckung {
public:
    // The constructor's guard saves false, while the one inside lade_anwender_combo saves true and
    // restores true. The refill that follows it in erzeuge_seiten is therefore still covered, and
    // only the outer guard restores false.
    CUnterdrueckung() : fvorher(zustand().unterdrueckt) { zustand().unterdrueckt = true; }
    ~CUnterdrueckung() { zustand().unterdrueckt = fvorher; }

private:
    bool fvorher;
};

void kritisch(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, gib_programmname(), text, QMessageBox::Ok, gib_hauptwidget());
    box.exec();
}

}  // namespace

CAssetSimulationEinstellungen::CAssetSimulationEinstellungen(QWidget* parent, CAsset_Simulation* modul,
                                                             const CQString& name, int, Qt::WindowFlags flags)
    : CEinstellungen(parent, name, flags), fmodul(modul)
{
    setWindowIcon(QIcon(gib_pixmap_configure()));
    {
        // The user slots are connected before the combo box is filled, so without this guard the
        // filling could set the current user. The tab signal is connected only after the build, so
        // adding tabs does not call SlotCurrentChanged.
        CUnterdrueckung sperre;
        erzeuge_seiten(true);
        connect(gib_form().buttonOk, &QPushButton::clicked, this, [this]() { SlotExit(); });
        connect(gib_form().tabWidget, &QTabWidget::currentChanged, this,
                [this](int index) { SlotCurrentChanged(index); });
    }
}

CAssetSimulationEinstellungen::~CAssetSimulationEinstellungen()
{
    SAnwenderZustand& z = zustand();
    // Another dialog may have registered its form since; that registration must survive the end of
    // this one.
    if (z.form == fallgemein.get()) {
        z.form = nullptr;
        z.combo = nullptr;
    }
}

void CAssetSimulationEinstellungen::erzeuge_seiten(const bool& aneu)
{
    if (!aneu) {
        lade_einstellungen();
        if (zustand().combo) aktualisiere_anwenderliste();
        return;
    }
    Ui_einstellungen& basis = gib_form();
    // A second build keeps the pages and only shows the current values: a
    // new general form and new tabs would stand beside the old ones.
    if (!fallgemein) {
        // Until the new form is registered below, the user slots find no form and return.
        zustand().form = nullptr;
        fallgemein = std::make_unique<Ui::ui_einstellungen_assetsimuallgemein>();
        auto* seite = new QWidget();
        fallgemein->setupUi(seite);
        auto* gitter = new QGridLayout(basis.allgw);
        gitter->setSpacing(gib_layout_abstand());
        gitter->setContentsMargins(gib_layout_rand(), gib_layout_rand(), gib_layout_rand(), gib_layout_rand());
        gitter->addWidget(seite, 0, 0);
        // activated comes only from a choice by the user, but editTextChanged also comes when code
        // changes the text, which is why the slots check the suppression flag.
        connect(fallgemein->eAnwender, QOverload<int>::of(&QComboBox::activated), this,
                [this](int) { bearbeiter_slot(); });
        connect(fallgemein->eAnwender, &QComboBox::editTextChanged, this,
                [this](const QString&) { textbearbeiter_slot(); });
        connect(fallgemein->dirpushButton, &QPushButton::released, this, [this]() { arbeitsverzeichnis_slot(); });

        // Qt's parent chain owns the tabs and pages; the members only point to them and must not
        // be deleted separately.
        fmengentab = new QWidget(basis.tabWidget);
        auto* mengen_gitter = new QGridLayout(fmengentab);
        fmengenseite = new CAssetMengeDbSetting(fmengentab, fmodul, CQString("dbsetting"));
        mengen_gitter->addWidget(fmengenseite, 0, 0);
        basis.tabWidget->addTab(fmengentab, tr_dialog("Datenbank Mengengerüst"));

        fsimulationstab = new QWidget(basis.tabWidget);
        auto* sim_gitter = new QGridLayout(fsimulationstab);
        fsimulationsseite = new CAssetSimulationDbSetting(fsimulationstab, fmodul, CQString("dbsetting"));
        sim_gitter->addWidget(fsimulationsseite, 0, 0);
        basis.tabWidget->addTab(fsimulationstab, tr_dialog("Simulations-Datenbank"));
    } else {
        fmengenseite->lese_einstellungen();
        fmengenseite->zeige_verbindungsstatus();
        fsimulationsseite->lese_einstellungen();
        fsimulationsseite->zeige_verbindungsstatus();
    }
    // Registration has to come before aktualisiere_anwenderliste, which takes its combo box from
    // this state and does nothing when there is none.
    SAnwenderZustand& z = zustand();
    z.form = fallgemein.get();
    z.combo = fallgemein->eAnwender;
    lade_anwender_combo(false, z.combo);
    fallgemein->fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
    aktualisiere_anwenderliste();
}

bool CAssetSimulationEinstellungen::darf_schliessen() { return true; }

void CAssetSimulationEinstellungen::zeige_seite(int nr)
{
    if (nr != 0) return;
    QTabWidget* tabs = gib_form().tabWidget;
    // The tab is looked up by its widget, so its position among the tabs may change.
    const int index = tabs->indexOf(gib_form().allgw);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Tab-Nr %1").arg(index)));
    tabs->setCurrentIndex(index);
}

void CAssetSimulationEinstellungen::aktualisiere_anwenderliste()
{
    CComboBox* combo = zustand().combo;
    if (!combo) return;
    setze_anwender_combobox(combo);
    fuelle_benutzer_combobox(0, combo, true, false, CQString());
}

void CAssetSimulationEinstellungen::SlotExit()
{
    if (!darf_schliessen()) return;
    // A refused entry keeps the dialog open. The quantity page goes first, so when the simulation
    // page refuses, the quantity page has already been saved.
    if (fmengenseite && !fmengenseite->speichere_einstellungen()) return;
    if (fsimulationsseite && !fsimulationsseite->speichere_einstellungen()) return;
    close();
}

void CAssetSimulationEinstellungen::SlotCurrentChanged(int aindex)
{
    // Index -1, sent when no tab is left, gives a null widget and ends here too.
    if (gib_form().tabWidget->widget(aindex) != gib_form().allgw) return;
    // With user management a name can only be picked from the list; without it, a name may also be
    // typed.
    if (fallgemein) fallgemein->eAnwender->setEditable(!mit_benutzerverwaltung());
    aktualisiere_anwenderliste();
}

void CAssetSimulationEinstellungen::bearbeiter_slot()
{
    SAnwenderZustand& z = zustand();
    if (z.unterdrueckt || !z.form) return;
    const QString name = z.form->eAnwender->currentText().trimmed();
    if (name.isEmpty()) {
        kritisch(tr_dialog("Angabe für Anwender fehlt !"));
        return;
    }
    // With user management the choice is not taken over; the lines below put the combo box back to
    // the current user.
    if (!mit_benutzerverwaltung()) setze_anwender(name, false);
    CUnterdrueckung sperre;
    const CQString gespeichert = gib_anwender();
    // A current user of one character or none is not written back, so the combo box then keeps
    // what was chosen.
    if (gespeichert.length() > 1) z.form->eAnwender->setze_aktuellen_text(gespeichert);
}

void CAssetSimulationEinstellungen::textbearbeiter_slot()
{
    SAnwenderZustand& z = zustand();
    if (z.unterdrueckt || !z.form) return;
    const QString name = z.form->eAnwender->currentText().trimmed();
    // Each edit takes effect at once. Deleting "Ab" key by key leaves "A" as the user, because the
    // empty text is not passed on.
    if (!name.isEmpty()) setze_anwender(name, false);
}

void CAssetSimulationEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

CComboBox* CAssetSimulationEinstellungen::gib_anwendercombo() { return zustand().combo; }

void CAssetSimulationEinstellungen::setze_anwender(QString aw, bool bgui)
{
    ::setze_anwender(CQString(aw));
    SAnwenderZustand& z = zustand();
    // The user has been set by now in either case; bgui decides only whether the general page
    // shows it. The slots pass false because their combo box already holds the text.
    if (!bgui || !z.form) return;
    CUnterdrueckung sperre;
    if (z.combo) z.combo->setze_aktuellen_text(CQString(aw));
}

void CAssetSimulationEinstellungen::lade_anwender_combo(bool bgruppe, CComboBox* eAnwCombo)
{
    if (!eAnwCombo) return;
    // The combo box passed in may be the general page's own, whose signals lead to the user slots.
    CUnterdrueckung sperre;
    fuelle_benutzer_combobox(bgruppe ? 1 : 0, eAnwCombo, true, false, CQString());
}

void CAssetSimulationEinstellungen::cb_anwender_combo(CComboBox* eAnwCombo)
{
    // A null combo box counts as an empty name and gives the same message.
    const QString name = eAnwCombo ? eAnwCombo->currentText().trimmed() : QString();
    if (name.isEmpty()) {
        kritisch(tr_dialog("Missing user name !"));
        return;
    }
    setze_anwender(name, false);
}
