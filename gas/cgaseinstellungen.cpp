/*
 * Builds the gas page of the settings dialog, fills it from the stored settings and writes the
 * choices back when the OK button is clicked. The constructor runs initialisiere(true), which
 * creates the page and the database tabs, selects the radio buttons, hides or locks what the
 * customer version does not offer, and connects the page's signals last. SlotExit stores the page
 * through speichere_werte and then the database tab, and closes the dialog if both report success.
 * A change of the user does not wait for OK but takes effect at once. The static functions reach
 * the open dialog through the shared state of kw(), whose busy flag tells the user slots that the
 * program itself is changing the box.
 */
#include "gas/cgaseinstellungen.h"

#include "gas/cdbgassetting.h"
#include "gas/cgaszusatzdb.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasmisc.h"
#include "gas/model/gas_verbindung.h"
#include "gas/model/registrierung_gas.h"
#include "zevav/app/einstellungen_allgemein.h"

#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "foundation/einstellungen/einstellungsform.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqstringsteuer.h"
#include "foundation/widgets/ccombobox.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The form and the dialog have separate translation contexts. A text moved from one helper to the
// other is no longer found in the catalogue and appears untranslated.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_einstellungen_gasallgemein", text); }
QString tr_dlg(const char* text) { return QCoreApplication::translate("CGasEinstellungen", text); }

// State shared by the static functions and the dialog. The pointers own nothing: the dialog
// created last enters its form and user box here, and its destructor takes them out again.
struct SKlassenweit {
    // Null while no gas page exists or while one is being built; both user slots return at once in
    // that case.
    Ui_einstellungen_gasallgemein* form = nullptr;
    CComboBox* anwender = nullptr;
    // While true, bearbeiter_slot and textbearbeiter_slot do nothing, so filling the user box by
    // program does not change the current user.
    bool beschaeftigt = false;
};

// The static inside the function is created at the first call, so it does not depend on the order
// in which files initialise their globals.
SKlassenweit& kw()
{
    static SKlassenweit k;
    return k;
}

// Holds the busy flag for one scope. The destructor clears it on an early return or an exception
// too, which a plain assignment at the end of a function would miss.
struct SBeschaeftigt {
    SBeschaeftigt() { kw().beschaeftigt = true; }
    ~SBeschaeftigt() { kw().beschaeftigt = false; }
};

// Any value other than E_JA counts as no.
bool ja(CVariableSteuer<EBool>& v) { return v.gib_wert() == E_JA; }
void setze(CVariableSteuer<EBool>& v, bool an) { v.setze_wert(an ? E_JA : E_NEIN); }

// Makes a group box with two radio buttons and hands the buttons back through the pointer
// references, so the form's members are set in the same call. Both buttons have the group as
// parent, which makes them exclude each other in Qt. Neither is checked here; initialisiere does
// that. The name arguments become object names and stay untranslated, while the titles go through
// tr_form.
QGroupBox* gruppe(QWidget* eltern, const char* name, const char* titel, QRadioButton*& a, const char* na,
                  const char* ta, QRadioButton*& b, const char* nb, const char* tb)
{
    auto* g = new QGroupBox(tr_form(titel), eltern);
    g->setObjectName(QString::fromLatin1(name));
    auto* l = new QVBoxLayout(g);
    a = new QRadioButton(tr_form(ta), g);
    a->setObjectName(QString::fromLatin1(na));
    b = new QRadioButton(tr_form(tb), g);
    b->setObjectName(QString::fromLatin1(nb));
    l->addWidget(a);
    l->addWidget(b);
    return g;
}

// Customer versions of the Austrian variants.
bool ist_oesterreich() { return ist_oesterreich_variante(); }

}  // namespace

// Creates the widgets as children of seite, which owns them; the form keeps plain pointers that
// are valid only as long as seite lives. Values, visibility and signal connections are left to
// initialisiere.
void Ui_einstellungen_gasallgemein::setupUi(QWidget* seite)
{
    seite->setObjectName(QStringLiteral("ui_einstellungen_gasallgemein"));
    seite->setWindowTitle(tr_form("Allgemein"));
    auto* gitter = new QGridLayout(seite);

    auto* schema = new QHBoxLayout();
    lErfassschema = new QLabel(tr_form("Erfassungsschema"), seite);
    lErfassschema->setObjectName(QStringLiteral("lErfassschema"));
    cErfassschema = new CComboBox(seite, CQString("cErfassschema"));
    schema->addWidget(lErfassschema);
    schema->addWidget(cErfassschema);
    schema->addItem(new QSpacerItem(590, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gitter->addLayout(schema, 0, 0, 1, 3);

    // Stays empty and without a layout here. baue_plausi_boxen adds the layout and the check
    // boxes, and Qt accepts only one layout per widget.
    pruefungenBox = new QGroupBox(tr_form("Zusätzliche Plausibilitäts-Prüfungen"), seite);
    pruefungenBox->setObjectName(QStringLiteral("pruefungenBox"));
    gitter->addWidget(pruefungenBox, 1, 0, 1, 3);

    buttonDruckstufe = gruppe(seite, "buttonDruckstufe", "Druckstufen", radioDruckstufeJa, "radioDruckstufeJa",
                              "Netze mit Druckstufen", radioDruckstufeNein, "radioDruckstufeNein",
                              "Keine Verwendung von Druckstufen");
    gitter->addWidget(buttonDruckstufe, 2, 0, 1, 3);
    buttonMeldung = gruppe(seite, "buttonMeldung", "Meldungserfassung", radioMeldungenJa, "radioMeldungenJa",
                           "Vollständige Erfassung von Meldungen und Störungen", radioMeldungenNein,
                           "radioMeldungenNein", "Keine Erfassung von Meldungen, nur Störungen");
    gitter->addWidget(buttonMeldung, 3, 0, 1, 2);
    buttonGebiet = gruppe(seite, "buttonGebiet", "Verwendung von Versorgungsgebiete", radioGebietJa, "radioGebietJa",
                          "Eingabe Versorgungsgebiete notwendig, Filterkriterium in Störungsliste", radioGebietNein,
                          "radioGebietNein", "Keine Verwendung von Versorgungsgebieten");
    gitter->addWidget(buttonGebiet, 4, 0, 1, 3);
    buttonDatenuebernahme = gruppe(seite, "buttonDatenuebernahme", "Datenübernahme  in Reiter Ereignis ",
                                   radioDatenuebernahme1, "radioDatenuebernahme1", "Daten vom Anrufer übenehmen",
                                   radioDatenuebernahme2, "radioDatenuebernahme2", "Daten vom Störungsort übernehmen");
    gitter->addWidget(buttonDatenuebernahme, 5, 0, 1, 2);
    buttonSchadenserfassung = gruppe(seite, "buttonSchadenserfassung", "Schadenserfassung nach 2012 optional",
                                     radioSchadenserfassung1, "radioSchadenserfassung1", "Schäden aufnehmen",
                                     radioSchadenserfassung2, "radioSchadenserfassung2", "Keine Schäden mehr aufnehmen");
    gitter->addWidget(buttonSchadenserfassung, 6, 0, 1, 2);
    buttonAltdatenerfassung = gruppe(seite, "buttonAltdatenerfassung", "Altdatenerfassung nach 2012 optional",
                                     radioAltdatenerfassung1, "radioAltdatenerfassung1", "Altdaten aufnehmen",
                                     radioAltdatenerfassung2, "radioAltdatenerfassung2", "Keine Altdaten mehr aufnehmen");
    // Shares row 6 with the damage group, which takes columns 0 and 1.
    gitter->addWidget(buttonAltdatenerfassung, 6, 2);
    // The expanding row takes up spare height, so the user and directory rows stay at the bottom
    // of the page.
    gitter->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 1);

    lAnwender = new QLabel(tr_form("Anwender"), seite);
    lAnwender->setObjectName(QStringLiteral("lAnwender"));
    lAnwender->setMinimumWidth(50);
    eAnwender = new CComboBox(true, seite, CQString("eAnwender"));
    // Qt applies this to entries the user types in; items added by program may still be
    // duplicates.
    eAnwender->setDuplicatesEnabled(false);
    eAnwender->setToolTip(tr_form("Name des Bearbeiters<BR>beziehungsweise (Windows-) Benutzerkennung"));
    gitter->addWidget(lAnwender, 8, 0);
    gitter->addWidget(eAnwender, 8, 1);

    auto* verzeichnis = new QHBoxLayout();
    dirpushButton = new QPushButton(tr_form("Arbeitsverzeichnis"), seite);
    dirpushButton->setObjectName(QStringLiteral("dirpushButton"));
    dirpushButton->setToolTip(tr_form("Wechsel des Arbeitsverzeichnisses"));
    fdirtextLabel = new QLabel(seite);
    fdirtextLabel->setObjectName(QStringLiteral("fdirtextLabel"));
    verzeichnis->addWidget(dirpushButton);
    // The stretch of 1 gives the path the width the button leaves over.
    verzeichnis->addWidget(fdirtextLabel, 1);
    gitter->addLayout(verzeichnis, 9, 0, 1, 3);

    // Each call puts its second widget behind its first, so the calls have to run from the front
    // of the chain to its end. A new control must be linked in at its place, with both neighbours
    // adjusted.
    QWidget::setTabOrder(cErfassschema, radioMeldungenJa);
    QWidget::setTabOrder(radioMeldungenJa, radioMeldungenNein);
    QWidget::setTabOrder(radioMeldungenNein, radioGebietJa);
    QWidget::setTabOrder(radioGebietJa, radioGebietNein);
    QWidget::setTabOrder(radioGebietNein, radioDatenuebernahme1);
    QWidget::setTabOrder(radioDatenuebernahme1, radioDatenuebernahme2);
    QWidget::setTabOrder(radioDatenuebernahme2, eAnwender);
    QWidget::setTabOrder(eAnwender, dirpushButton);
}

// The bool, called modal in the header, is ignored. Although initialisiere is virtual, the call
// from here runs this class's version and not an override in a derived class. The OK button and
// the tab change are connected afterwards, so no slot works on half-built pages.
CGasEinstellungen::CGasEinstellungen(QWidget* eltern, const CQString& name, bool, Qt::WindowFlags flags)
    : CEinstellungen(eltern, name, flags)
{
    SBeschaeftigt beschaeftigt;
    initialisiere(true);
    connect(gib_form().buttonOk, &QPushButton::clicked, this, &CGasEinstellungen::SlotExit);
    connect(gib_form().tabWidget, &QTabWidget::currentChanged, this, &CGasEinstellungen::SlotCurrentChanged);
}

// Takes back the shared pointers only if they still belong to this dialog, since a dialog created
// later may have replaced them.
CGasEinstellungen::~CGasEinstellungen()
{
    if (kw().form == fui.get()) {
        kw().form = nullptr;
        kw().anwender = nullptr;
    }
    // Without this the registered user box would point to a widget that Qt deletes along with the
    // dialog.
    if (gib_anwender_combobox() == (fui ? fui->eAnwender : nullptr)) setze_anwender_combobox(nullptr);
}

// With true it creates the widgets, connects their signals and shows the settings; with false it
// shows the settings again on the existing widgets. The call with true must come first, because
// the second half uses fui unchecked, and it belongs to one call per dialog, as it adds tabs and
// connections.
void CGasEinstellungen::initialisiere(bool bgui)
{
    if (bgui) {
        kw().form = nullptr;
        auto* seite = new QWidget();
        fui = std::make_unique<Ui_einstellungen_gasallgemein>();
        fui->setupUi(seite);
        kw().form = fui.get();
        QWidget* allgemein = gib_form().allgw;
        auto* gitter = new QGridLayout(allgemein);
        gitter->setSpacing(3);
        gitter->setContentsMargins(3, 3, 3, 3);
        // seite was created without a parent; adding it to the layout makes allgemein its owner.
        gitter->addWidget(seite, 0, 0);
        kw().anwender = fui->eAnwender;
        lade_anwender_combo(false, fui->eAnwender);
        fui->fdirtextLabel->setText(gib_arbeitsverzeichnis_dir().absolutePath());
        fui->cErfassschema->addItem(CGasmisc::gib_erfassungsschema_text(0));
        // The second scheme is offered only where it is allowed. speichere_werte recognises the
        // choice by its text, not by its index, so a missing entry shifts nothing.
        if (CGasInfoBasis::ist_schema_b_erlaubt()) fui->cErfassschema->addItem(CGasmisc::gib_erfassungsschema_text(1));
        (ja(gib_sv_gas_druckstufe()) ? fui->radioDruckstufeJa : fui->radioDruckstufeNein)->setChecked(true);
        // Has to run before SlotMeldungenChanged below, which looks up the box of class 2.
        baue_plausi_boxen();

        fdbseite = new QWidget(gib_form().tabWidget);
        auto* db_gitter = new QGridLayout(fdbseite);
        fdbsetting = new CDbGassetting(fdbseite, CQString("dbsetting"));
        db_gitter->addWidget(fdbsetting, 0, 0);
        gib_form().tabWidget->insertTab(1, fdbseite, tr_dlg("Datenbank"));
        // For other customer versions fgisseite and fgissetting stay null, so each use of them has
        // to test for that.
        if (gib_ovmisc_kundenversion() == 1) {
            fgisseite = new QWidget(gib_form().tabWidget);
            auto* gis_gitter = new QGridLayout(fgisseite);
            fgissetting = new CGasDBzusatzSetting(fgisseite, CQString("dbsetting"));
            gis_gitter->addWidget(fgissetting, 0, 0);
            gib_form().tabWidget->insertTab(2, fgisseite, tr_dlg("GIS Db"));
        }
    }

    const unsigned schema = CGasInfoBasis::gib_gas_erfassungsmodus();
    // Any mode other than 0 and 1 leaves the box on the entry it already shows.
    if (schema == 0 || schema == 1) fui->cErfassschema->setze_aktuellen_text(CGasmisc::gib_erfassungsschema_text(schema));
    (ja(gib_sv_gas_meldungen()) ? fui->radioMeldungenJa : fui->radioMeldungenNein)->setChecked(true);
    (ist_versorgungsgebiet_aktiv() ? fui->radioGebietJa : fui->radioGebietNein)->setChecked(true);
    // setChecked does not emit clicked, so the rule that ties supply areas and data takeover to
    // message capture has to be applied by hand here.
    SlotMeldungenChanged();
    (ja(gib_sv_gas_datenuebername_vom_anrufer()) ? fui->radioDatenuebernahme1 : fui->radioDatenuebernahme2)
        ->setChecked(true);
    // Replaces the fixed year in the titles from setupUi by the start year of the form. A start
    // year of 2011, for instance, gives "Schadenserfassung ab 2011".
    const int startjahr = CGasmisc::gib_formular_startjahr(CQString("DVGW G 410 (A)"));
    fui->buttonSchadenserfassung->setTitle(tr_form("Schadenserfassung ab %1").arg(startjahr));
    fui->buttonAltdatenerfassung->setTitle(tr_form("Altdatenerfassung ab %1").arg(startjahr));
    (ja(gib_sv_gas_schadenserfassung()) ? fui->radioSchadenserfassung1 : fui->radioSchadenserfassung2)->setChecked(true);
    (ja(gib_sv_gas_altdatenerfassung()) ? fui->radioAltdatenerfassung1 : fui->radioAltdatenerfassung2)->setChecked(true);

    // The Austrian variants lose the scheme, damage, old-data and supply-area controls. The
    // related settings are set as soon as the dialog opens, without waiting for OK.
    if (ist_oesterreich()) {
        fui->lErfassschema->hide();
        fui->cErfassschema->hide();
        setze(gib_sv_gas_schadenserfassung(), true);
        fui->buttonSchadenserfassung->hide();
        setze(gib_sv_gas_altdatenerfassung(), false);
        fui->buttonAltdatenerfassung->hide();
        setze(gib_sv_gasversorgungsgebiet(), false);
        fui->buttonGebiet->hide();
        if (gib_ovmisc_kundenversion() == 24) {
            fui->buttonDruckstufe->hide();
            setze(gib_sv_gas_druckstufe(), false);
        }
    } else {
        fui->buttonDruckstufe->hide();
        setze(gib_sv_gas_druckstufe(), true);
    }
    // Message capture depends on pressure levels here. The other variants have just had pressure
    // levels set to yes, so only an Austrian variant can get into this branch.
    if (!ja(gib_sv_gas_druckstufe())) {
        setze(gib_sv_gas_meldungen(), false);
        fui->buttonMeldung->hide();
    }
    // Comes after SlotMeldungenChanged, which may have enabled buttonGebiet. Locking buttonMeldung
    // also blocks the clicks that would run that slot again and reopen the supply areas.
    if (gib_ovmisc_kundenversion() == 1) {
        fui->buttonGebiet->setEnabled(false);
        fui->buttonMeldung->setEnabled(false);
        fui->buttonSchadenserfassung->setEnabled(false);
    }
    if (bgui) {
        // Qt emits activated only for a choice by the user.
        connect(fui->eAnwender, QOverload<int>::of(&QComboBox::activated), this, [this](int) { bearbeiter_slot(); });
        // Unlike activated, editTextChanged also fires when the program changes the text, which is
        // the reason for the busy flag.
        connect(fui->eAnwender, &QComboBox::editTextChanged, this, [this](const QString&) { textbearbeiter_slot(); });
        connect(fui->dirpushButton, &QPushButton::released, this, &CGasEinstellungen::arbeitsverzeichnis_slot);
        connect(fui->radioMeldungenJa, &QRadioButton::clicked, this, &CGasEinstellungen::SlotMeldungenChanged);
        connect(fui->radioMeldungenNein, &QRadioButton::clicked, this, &CGasEinstellungen::SlotMeldungenChanged);
    } else {
        // A repeated run must not connect again, or each signal would call its slot twice.
        lade_einstellungen();
    }
    fuelle_anwendercombo();
}

// Makes one check box per plausibility class and enters it in fplausi_boxen under its class
// number; speichere_werte and SlotMeldungenChanged find the boxes there. The map holds plain
// pointers, as the boxes belong to the page.
void CGasEinstellungen::baue_plausi_boxen()
{
    fplausi_boxen.clear();
    std::vector<int> klassen;
    // Classes 0 and 3 get no box. The Austrian variants are left with 1 and 2, the others with 1,
    // 2 and 4.
    for (int k = 0; k <= (ist_oesterreich() ? 3 : 4); ++k)
        if (k != 0 && k != 3) klassen.push_back(k);
    // With the map left empty, speichere_werte changes no class, so the stored classes survive OK
    // even though the user cannot see them.
    if (klassen.empty() || gib_ovmisc_kundenversion() == 25) {
        fui->pruefungenBox->hide();
        return;
    }
    fui->pruefungenBox->show();
    QSizePolicy politik = fui->pruefungenBox->sizePolicy();
    politik.setHorizontalPolicy(QSizePolicy::Preferred);
    politik.setVerticalPolicy(QSizePolicy::Fixed);
    fui->pruefungenBox->setSizePolicy(politik);
    auto* layout = new QVBoxLayout(fui->pruefungenBox);
    QWidget* ziel = fui->pruefungenBox;
    QVBoxLayout* ziel_layout = layout;
    const auto hoehe = [](int n) { return 24 * n + 10; };
    // Heights are estimated as 24 per box plus 10. Three boxes give 82, which is exactly the
    // limit, so scrolling starts with a fourth class.
    if (hoehe(static_cast<int>(klassen.size())) > hoehe(3)) {
        fui->pruefungenBox->setMaximumSize(32767, hoehe(3));
        layout->setSpacing(1);
        layout->setContentsMargins(1, 1, 1, 1);
        auto* rollen = new QScrollArea(fui->pruefungenBox);
        rollen->setWidgetResizable(true);
        ziel = new QWidget();
        ziel_layout = new QVBoxLayout(ziel);
        ziel_layout->setSpacing(3);
        ziel_layout->setContentsMargins(3, 3, 3, 3);
        // The layout has to be on ziel before this call for the scroll area to show its contents.
        // From here on the scroll area owns ziel.
        rollen->setWidget(ziel);
        layout->addWidget(rollen);
    }
    for (int k : klassen) {
        auto* box = new QCheckBox(CGasmisc::gib_plausi_klassen_name(k), ziel);
        box->setObjectName(QStringLiteral("plausi_%1").arg(k));
        box->setChecked(ist_plausi_klasse_aktiv(k));
        if (k == 4) box->setToolTip(tr_dlg("Plausibilisierungsregeln für die Daten der Gas-Verfügbarkeitstatistik"));
        fplausi_boxen[k] = box;
        ziel_layout->addWidget(box);
    }
}

// Registers this dialog's box as the program's user box before filling it; the destructor
// withdraws it again.
void CGasEinstellungen::fuelle_anwendercombo()
{
    setze_anwender_combobox(fui->eAnwender);
    fuelle_benutzer_combobox(0, fui->eAnwender, true, false, CQString());
}

// The numbers are the caller's own and not tab indexes; the index is looked up from the page
// widget, so tabs inserted in between do no harm. Where there is no GIS page, 1 leaves the current
// tab as it is. The display of the database tab is refreshed for any number.
void CGasEinstellungen::zeige_seite(int seite)
{
    QWidget* ziel = seite == 0 ? gib_form().allgw : (seite == 1 ? fgisseite : nullptr);
    if (ziel) {
        const int index = gib_form().tabWidget->indexOf(ziel);
        if (index >= 0) {
            CQCat::gib_instanz()->debug(CQString(QStringLiteral("Tab-Nr %1").arg(index)));
            gib_form().tabWidget->setCurrentIndex(index);
        }
    }
    if (fdbsetting) fdbsetting->aktualisiere_anzeige();
}

// Copies the state of the widgets into the settings, hidden and locked ones included, as it reads
// the radio buttons without asking whether they are visible.
bool CGasEinstellungen::speichere_werte()
{
    const QString text = fui->cErfassschema->currentText();
    // This value is passed on if the text matches neither scheme.
    unsigned schema = 99999999u;
    if (text == CGasmisc::gib_erfassungsschema_text(0)) schema = 0;
    if (text == CGasmisc::gib_erfassungsschema_text(1)) schema = 1;
    setze_gas_erfassungsmodus(schema);
    setze(gib_sv_gas_meldungen(), fui->radioMeldungenJa->isChecked());
    setze(gib_sv_gasversorgungsgebiet(), fui->radioGebietJa->isChecked());
    setze(gib_sv_gas_datenuebername_vom_anrufer(), fui->radioDatenuebernahme1->isChecked());
    setze(gib_sv_gas_schadenserfassung(), fui->radioSchadenserfassung1->isChecked());
    setze(gib_sv_gas_altdatenerfassung(), fui->radioAltdatenerfassung1->isChecked());
    if (gib_ovmisc_kundenversion() == 1 && fgissetting && !fgissetting->speichere_einstellungen()) return true;
    for (const auto& eintrag : fplausi_boxen) setze_plausi_klasse(eintrag.first, eintrag.second->isChecked());
    // The other variants do not read the radio button, because initialisiere has fixed their
    // setting to yes.
    if (ist_oesterreich()) setze(gib_sv_gas_druckstufe(), fui->radioDruckstufeJa->isChecked());
    return true;
}

// The database tab is stored only after the page. If its check fails the dialog stays open, but
// the values of the page are already stored by then. A missing database tab counts as success.
void CGasEinstellungen::SlotExit()
{
    if (speichere_werte() && (!fdbsetting || fdbsetting->speichere_einstellungen())) close();
}

// Brings the page just opened up to date. Qt passes -1 when there is no tab left, and widget()
// then returns null.
void CGasEinstellungen::SlotCurrentChanged(int index)
{
    faktuelle_seite = gib_form().tabWidget->widget(index);
    // The first test is needed because fgisseite may be null itself and would then equal a missing
    // current page.
    if (faktuelle_seite && faktuelle_seite == fgisseite && fgissetting) fgissetting->aktualisiere_schalter();
    if (faktuelle_seite == gib_form().allgw) {
        // With the user administration a name can only be picked from the list, not typed.
        fui->eAnwender->setEditable(!mit_benutzerverwaltung());
        fuelle_anwendercombo();
    } else if (faktuelle_seite && faktuelle_seite == fdbseite && fdbsetting) {
        fdbsetting->zeige_lockanzahl(true);
    }
}

// Without message capture the supply areas and the data takeover are locked and the area choice
// jumps to no; the Austrian variants keep both open regardless. Switching capture on again opens
// the groups but restores neither the area choice nor class 2.
void CGasEinstellungen::SlotMeldungenChanged()
{
    if (fui->radioMeldungenJa->isChecked() || ist_oesterreich()) {
        fui->buttonGebiet->setEnabled(true);
        fui->buttonDatenuebernahme->setEnabled(true);
        return;
    }
    fui->buttonGebiet->setEnabled(false);
    fui->buttonDatenuebernahme->setEnabled(false);
    fui->radioGebietNein->setChecked(true);
    // Changes the setting at once, not on OK. As initialisiere calls this slot too, merely opening
    // the dialog with capture off switches class 2 off.
    setze_plausi_klasse(2, false);
    auto it = fplausi_boxen.find(2);
    // The box can be missing, as for customer version 25, so the setting above is changed
    // separately.
    if (it != fplausi_boxen.end()) it->second->setChecked(false);
}

// Runs when the user picks an entry. An empty name gives a message and leaves the current user in
// place.
void CGasEinstellungen::bearbeiter_slot()
{
    if (kw().beschaeftigt || !kw().form) return;
    const QString t = fui->eAnwender->currentText().trimmed();
    if (t.isEmpty()) {
        QMessageBox::critical(this, gib_programmname(), tr_dlg("Angabe für Anwender fehlt !"), QMessageBox::Ok);
        return;
    }
    if (mit_benutzerverwaltung()) {
        // The electricity page's user change: the new user is logged on at
        // the server, the old one stays on any failure.
        const bool verbunden = ist_gas_db_verbunden();
        // The connection state is read once before the change, so both SlotDatabase calls run or
        // neither does, whatever the first one does to the connection.
        if (verbunden && fdbsetting) fdbsetting->SlotDatabase();
        CAllgSsetting::cb_anwender_combo(fui->eAnwender);
        if (verbunden && fdbsetting) fdbsetting->SlotDatabase();
    } else {
        // false leaves the item texts alone, as the box already shows the new name.
        setze_anwender(t, false);
    }
    SBeschaeftigt beschaeftigt;
    // Shows the user who is really in force, who is still the old one after a failed login. The
    // busy flag keeps this text change from arriving in textbearbeiter_slot as input.
    const CQString aktuell = gib_anwender();
    if (aktuell.size() > 1) fui->eAnwender->setze_aktuellen_text(aktuell);
}

// Runs on each change of the text, so typing "Ab" sets the user to "A" and then to "Ab". Empty
// text is passed over without a message, because the field is empty for a moment while a name is
// replaced.
void CGasEinstellungen::textbearbeiter_slot()
{
    if (kw().beschaeftigt || !kw().form) return;
    // With the user administration a user changes only through the login.
    if (mit_benutzerverwaltung()) return;
    const QString t = fui->eAnwender->currentText().trimmed();
    if (!t.isEmpty()) setze_anwender(t, false);
}

void CGasEinstellungen::arbeitsverzeichnis_slot() { wechsle_arbeitsverzeichnis(); }

void CGasEinstellungen::leitsystemdir_slot()
{
    const QString wahl = QFileDialog::getExistingDirectory(this, tr_dlg("Verzeichnis wählen"),
                                                           gib_leitsystemdir().absolutePath(),
                                                           QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, and the stored directory then stays.
    if (!wahl.isEmpty()) gib_sv_gas_leitsystem().setze_qwert(CQString(wahl));
}

// Null while no dialog exists.
CComboBox* CGasEinstellungen::gib_anwendercombo() { return kw().anwender; }

// The leading :: is needed: inside the class the plain name finds the member functions, which hide
// the global one. With bgui the current item of an open dialog is renamed, and no other item is
// selected. With no current item the index is -1 and Qt changes nothing.
void CGasEinstellungen::setze_anwender(const QString& aw, bool bgui)
{
    ::setze_anwender(CQString(aw));
    if (bgui && kw().form && kw().anwender) {
        SBeschaeftigt beschaeftigt;
        kw().anwender->setItemText(kw().anwender->currentIndex(), aw);
    }
}

// The short form also updates the box of an open dialog.
void CGasEinstellungen::setze_anwender(const QString& aw) { setze_anwender(aw, true); }

// Works on any user box, not only the dialog's own, and does nothing for null. Filling runs under
// the busy flag, since it changes the text of the box.
void CGasEinstellungen::lade_anwender_combo(bool bgruppe, CComboBox* eAnwCombo)
{
    if (!eAnwCombo) return;
    SBeschaeftigt beschaeftigt;
    fuelle_benutzer_combobox(bgruppe ? 1 : 0, eAnwCombo, true, false, CQString());
}

// Counterpart of bearbeiter_slot for a box outside the dialog. It leaves the database connection
// alone and does not write the resulting user back into the box.
void CGasEinstellungen::cb_anwender_combo(CComboBox* eAnwCombo)
{
    if (!eAnwCombo) return;
    const QString t = eAnwCombo->currentText().trimmed();
    if (t.isEmpty()) {
        QMessageBox::critical(eAnwCombo, gib_programmname(), tr_dlg("Missing user name !"), QMessageBox::Ok);
        return;
    }
    if (mit_benutzerverwaltung())
        CAllgSsetting::cb_anwender_combo(eAnwCombo);
    else
        setze_anwender(t, false);
}

// This getter can change the setting: if it is empty, the program's directory is stored, and later
// calls return that value. It needs a running application object.
QDir CGasEinstellungen::gib_leitsystemdir()
{
    if (gib_sv_gas_leitsystem().gib_qwert().isEmpty())
        gib_sv_gas_leitsystem().setze_qwert(CQString(QDir(QCoreApplication::applicationDirPath()).absolutePath()));
    return QDir(gib_sv_gas_leitsystem().gib_qwert());
}

// A stored yes for supply areas counts only together with message capture: with capture off and
// areas on the result is false. initialisiere uses it to choose the radio button.
bool CGasEinstellungen::ist_versorgungsgebiet_aktiv()
{
    return ja(gib_sv_gas_meldungen()) && ja(gib_sv_gasversorgungsgebiet());
}

bool CGasEinstellungen::ist_altdatenerfassung_aktiv() { return ja(gib_sv_gas_altdatenerfassung()); }

// Changes only the setting. The radio button of an open dialog does not follow, and its state is
// written over this value on OK.
void CGasEinstellungen::setze_datenuebernahme_vom_anrufer(bool an) { setze(gib_sv_gas_datenuebername_vom_anrufer(), an); }

void CGasEinstellungen::setze_druckstufen_verwendung(bool an) { setze(gib_sv_gas_druckstufe(), an); }

void CGasEinstellungen::setze_gas_erfassungsmodus(unsigned modus) { CGasInfoBasis::setze_gas_erfassungsmodus(modus); }
