/*
 * Drives the form in which one network's data for one year is shown, edited, checked and saved.
 * setze_netz or setze_virtuelles_netz must run first, because it stores the record and builds the
 * controls; the methods that show a record do nothing before that. Values travel as a CNetzWerte:
 * fuelle_seiten reads one from the record and hands it to the pages, and lese_formular collects it
 * from the pages and writes it back. The write protection of fnetzbasis decides whether the form
 * can be edited and whether its input is collected, while fnetz_gesperrt notes separately that the
 * form holds the lock. For a virtual network fnetz is the mother network, so fnetz and fnetzbasis
 * need not be the same record.
 */
#include "zevav/master/cnetzdat.h"

#include "zevav/app/datenbaum_registrierung.h"
#include "zevav/master/bna_nummern.h"
#include "zevav/master/ckomponenten_xuev.h"
#include "zevav/master/cnetzallg_a.h"
#include "zevav/master/cnetzallg_a_xuev.h"
#include "zevav/master/cnetzallg_b.h"
#include "zevav/master/cnetzallg_b_xuev.h"
#include "zevav/master/cnetzanl.h"
#include "zevav/master/cnetzbuttons.h"
#include "zevav/master/cnetzhead.h"
#include "zevav/master/cnetzns_i.h"
#include "zevav/master/cnetzsch.h"
#include "zevav/master/cnetzstrk.h"
#include "zevav/master/cnetztra.h"
#include "zevav/master/cnetztra_xuev.h"
#include "zevav/master/netzwerte_umsetzung.h"
#include "zevav/app/cnetzrechte.h"
#include "zevav/evaluations/cixmlbericht.h"
#include "zevav/app/cqtabwidget.h"
#include "zevav/db/daten_fassade.h"
#include "zevav/db/datenbank_laden.h"
#include "zevav/db/netz_zugriff.h"
#include "zevav/db/zevav_fassade.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/netzpruefung.h"
#include "zevav/model/stromglobal.h"
#include "zevav/model/struktur.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/core/fangen.h"
#include "foundation/einstellungen/anmeldung.h"
#include "users/rechte/caclright.h"
#include "foundation/steuer/meldung.h"
#include "foundation/gui/covmisc.h"
#include "foundation/gui/cspeichern.h"
#include "foundation/widgets/ccombobox.h"
#include "evaluations/cpopupauswahl.h"
#include "zevav/model/vdncodes.h"
#include "foundation/gui/cqmdisubwindow.h"
#include "foundation/gui/formularhilfen.h"
#include "foundation/shell/camisc.h"
#include "foundation/shell/einstellung.h"
#include "foundation/steuer/einstellungswerte.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/cqhtml.h"
#include "evaluations/cgbrowser.h"
#include "foundation/widgets/cled.h"
#include "foundation/widgets/ctextedit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateTime>
#include <QFrame>
#include <QGridLayout>
#include <QListWidget>
#include <QLocale>
#include <QMdiArea>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace {

QFrame* neue_linie(QWidget* eltern)
{
    auto* linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

// Year, operator number, network number and voltage group agree.
bool gleicher_netzschluessel(const CSchluessel& a, const CSchluessel& b)
{
    return a.jahr == b.jahr && a.evunummer == b.evunummer && a.netz_nr == b.netz_nr && a.spgruppe == b.spgruppe;
}

}  // namespace

// Sets up only the window and its MDI frame. The pages wait for baue_seiten, because some of them
// need the record in their constructor.
CNetzDat::CNetzDat(QWidget* eltern, const CQString& name) : CWidget(eltern, name)
{
    // Closing the form deletes it, so closeEvent is the last place where work that belongs to
    // closing can be done.
    setAttribute(Qt::WA_DeleteOnClose);
    fformular = this;
    setWindowTitle(tr("Netzdaten"));
    fmdifenster = new CQMdiSubWindow(1, this);
    // When the frame goes first, the pointer is cleared, so neither closeEvent nor the destructor
    // touches it afterwards. With this as context object the connection ends together with the
    // form.
    connect(fmdifenster.data(), &CQMdiSubWindow::rahmen_geht_signal, this, [this] { fmdifenster = nullptr; });
}

CNetzDat::~CNetzDat()
{
    if (fmdifenster) {
        // The frame goes with the next event round (it may be the one
        // deleting this form now); the form leaves it.
        CQMdiSubWindow* fenster = fmdifenster;
        // Cleared before the frame is hidden, so that code run by hide already finds the form
        // without a frame.
        fmdifenster = nullptr;
        fenster->hide();
        fenster->deleteLater();
    }
}

// Builds the controls once and keeps them for later records; both setze_ methods call it. fnetz
// has to be set before, since two pages take it in their constructor and one tab title depends on
// it.
void CNetzDat::baue_seiten()
{
    if (fgebaut) return;
    fgebaut = true;
    fformular->setWindowTitle(tr("Netzdaten"));
    auto* raster = new QGridLayout(this);
    raster->setSpacing(gib_layout_abstand());
    const int rand = gib_layout_rand();
    raster->setContentsMargins(rand, rand, rand, rand);
    fbuttons = new CNetzButtons(this, CQString("NetzButtons"));
    raster->addWidget(fbuttons, 0, 0);
    fbuttons_hoehe = fbuttons->minimumSizeHint().height();
    raster->addWidget(neue_linie(this), 1, 0);
    fnetzhead = new CNetzHead(this, CQString("netzhead"));
    raster->addWidget(fnetzhead, 2, 0);
    // The head counts with a fixed height, while the button panel is measured by its size hint.
    // Both enter fhoehe here and again in fuelle_seiten, so a change to the head's layout needs
    // this number checked as well.
    fnetzhead_hoehe = 148;
    raster->addWidget(neue_linie(this), 3, 0);
    fseiten_hoehe = 100;
    fallgemein_hoehe = ftrafo_hoehe = 0;
    ftabs = new CQTabWidget(this, CQString("vex2"));
    raster->addWidget(ftabs, 4, 0);

    // The first tab added to an empty tab widget becomes the current one. The placeholder takes
    // that role, so no real page is current while the others are being built; the zeige_ methods
    // remove it again.
    ftabdummy = new CWidget(ftabs, CQString("tabdummy"));
    ftabdummy->setObjectName(QStringLiteral("tabdummy"));
    ftabs->addTab(ftabdummy, QString());
    // Page variants for the different schemas are created side by side, which is why several tabs
    // have the same title. fuelle_seiten later takes out those that do not fit the record.
    // removeTab does not delete the widget, so the page pointers stay valid and removed pages can
    // still be called.
    fallg_b = new Cnetzallg_b(ftabs, CQString("wi_allgb"));
    ftabs->addTab(fallg_b, tr("Allgemein"));
    fallg_a = new Cnetzallg_a(ftabs, CQString("wi_allga"));
    connect(fallg_a->fbetriebsstuetzpunkt, &QLineEdit::textChanged, this, &CNetzDat::slot_neuerbetriebsstuetzpunkt);
    ftabs->addTab(fallg_a, tr("Allgemein"));
    fallg_a_xuev = new Cnetzallg_a_xuev(ftabs, CQString("wi_allga_xuev"));
    ftabs->addTab(fallg_a_xuev, tr("Allgemein"));
    fallg_b_xuev = new Cnetzallg_b_xuev(ftabs, CQString("wi_allgb_xuev"));
    ftabs->addTab(fallg_b_xuev, tr("Allgemein"));
    fkomponenten_xuev = new CKomponenten_xuev(ftabs, CQString("wi_komponenten_xuev"));
    connect(fkomponenten_xuev, &CKomponenten_xuev::wert_geandert_signal, this, &CNetzDat::slot_komponentendaten);
    ftabs->addTab(fkomponenten_xuev, tr("Komponenten der Verwendung"));
    fleitungen = new CNetzStrk(fnetz, ftabs, CQString("wi_leit"));
    ftabs->addTab(fleitungen, tr("Freileitungen+Kabel"));
    fstationen = new CNetzAnl(ftabs, CQString("wi_stat"), Qt::WindowFlags(), false);
    ftabs->addTab(fstationen, tr("Stationen"));
    fanlagen = new CNetzAnl(ftabs, CQString("wi_anl"), Qt::WindowFlags(), true);
    const bool ns_anlagen = fnetz && fnetz->ist_schema_i() && fnetz->schluessel.spgruppe == 0;
    ftabs->addTab(fanlagen, ns_anlagen ? tr("NS-Schaltanlagen") : tr("Umspannwerke/Schaltanlagen"));
    fschaltgeraete = new CNetzSch(fnetz, ftabs, CQString("wi_sch"));
    ftabs->addTab(fschaltgeraete, tr("Schaltgeräte"));
    ftrafos = new CNetzTra(ftabs, CQString("wi_trafo"));
    ftabs->addTab(ftrafos, tr("Transformatoren"));
    fletztverbraucher = new CNetzNS_I(ftabs, CQString("wi_ns_i"));
    ftabs->addTab(fletztverbraucher, tr("Letztverbraucher"));
    ftrafos_xuev = new CNetzTra_xuev(ftabs, CQString("wi_trafo_xuev"));
    ftabs->addTab(ftrafos_xuev, tr("Transformatoren"));
    fbemerkungen = new CTabTextEdit(ftabs, gib_layout_abstand(), static_cast<unsigned>(rand), nullptr);
    fbemerkungen->setObjectName(QStringLiteral("tabparbem"));
    fbemerkungstext = fbemerkungen->fedit;
    ftabs->addTab(fbemerkungen, tr("Bemerkungen"));
    // The rights page needs user administration, a database and the right to manage rights, all
    // three. Code that uses frechte has to test the pointer first, since the page is missing
    // otherwise.
    frechteseite = mit_benutzerverwaltung() && mit_datenbank() && CAclRight::darf_rechte_verwalten();
    if (frechteseite) {
        frechte = new CNetzRechte(ftabs, CQString("rechte"), false);
        frechte->setObjectName(QStringLiteral("rechte"));
        ftabs->addTab(frechte, tr("Rechte"));
        frechte->aktualisiere();
    }

    ftabs->setCurrentIndex(0);
    fhoehe = fbuttons_hoehe + fnetzhead_hoehe + fseiten_hoehe;
    // The minimum height always allows 100 for the page area, whereas fhoehe uses the measured
    // fseiten_hoehe. Here the two are still equal; they part once fuelle_seiten has measured the
    // pages.
    fhoehe_min = fbuttons_hoehe + fnetzhead_hoehe + 100;

    connect(fbuttons->fschreiberCheck, &QCheckBox::toggled, this, &CNetzDat::Slotschreibberechtigung_toggled);
    connect(fbuttons->fvorjahrButton, &QPushButton::released, this, &CNetzDat::slot_vorjahreswerte);
    connect(fbuttons->fnetzberichtButton, &QPushButton::released, this, &CNetzDat::slot_netzbericht);
    connect(fbuttons->fpruefButton, &QPushButton::released, this, &CNetzDat::slot_pruefbericht);
    if (fbuttons->fspeichern) connect(fbuttons->fspeichern, &CSpeicherLabel::clicked, this, &CNetzDat::SlotSpeichern);
    connect(fnetzhead->fnetzname, &QLineEdit::textChanged, this, &CNetzDat::slot_neuernetzname);
    connect(fnetzhead->wNASg, &CPopupAuswahl::auswahl_geandert_signal, this, &CNetzDat::auswahl_geandert_slot);
    // Connected after the tabs are added and index 0 is set, so that building the form does not
    // run tabbarselected_slot on pages without data.
    connect(ftabs, &QTabWidget::currentChanged, this, [this](int) { tabbarselected_slot(); });
    markiere_vorjahresfelder();
}

// Takes the record and builds the pages, but fills in no values; that is left to zeige_netz. A
// null pointer or a record that is not a CGGDatensatz leaves the form as it was, and then no pages
// are built either.
void CNetzDat::setze_netz(bool flag, const CNetzZeiger& netz)
{
    (void)flag;
    auto voll = std::dynamic_pointer_cast<CGGDatensatz>(netz);
    if (!voll) return;
    fnetz = voll;
    fnetzbasis = netz;
    fvirtuell = false;
    fvirtuellesnetz.reset();
    baue_seiten();
}

// Takes three records at once: the virtual one for name and display, the base for title,
// protection and database id, and the mother network as fnetz. fnetz is set before baue_seiten
// because the pages read it while they are built.
void CNetzDat::setze_virtuelles_netz(bool flag, const CNetzZeiger& basis,
                                     const std::shared_ptr<CGGDatensatzVirtuell>& virtuell)
{
    (void)flag;
    if (!virtuell) return;
    fvirtuellesnetz = virtuell;
    fnetzbasis = basis;
    fvirtuell = true;
    fnetz = virtuell->gib_mutternetz();
    baue_seiten();
}

// Shows a full record. With nur_aktualisieren the choice of tabs and the window size stay as they
// are and only the values are renewed; without it the tabs are chosen by schema and an existing
// lock may be taken over.
void CNetzDat::zeige_netz(const std::shared_ptr<CGGDatensatz>& netz, bool nur_aktualisieren)
{
    if (!netz || !ftabs) return;
    fvirtuell = false;
    {
        // The blocker on ftabs keeps currentChanged from running tabbarselected_slot while the
        // placeholder goes. A QSignalBlocker silences just the object it names, not its children,
        // so signals of single fields inside these panels are still sent.
        const QSignalBlocker s1(fbuttons), s2(fnetzhead), s3(ftabs);
        // indexOf gives -1 once the placeholder is gone, so later calls skip the removal.
        const int dummy = ftabs->indexOf(ftabdummy);
        if (dummy >= 0) ftabs->removeTab(dummy);
        fallg_a->setze_netz(netz, nur_aktualisieren);
        fallg_a_xuev->setze_netz(netz, nur_aktualisieren);
        fallg_b->setze_netz(netz, nur_aktualisieren);
        fallg_b_xuev->setze_netz(netz, nur_aktualisieren);
        fkomponenten_xuev->setze_netz(netz, nur_aktualisieren);
        ftrafos->setze_netz(netz, nur_aktualisieren);
        ftrafos_xuev->setze_netz(netz, nur_aktualisieren);
        fletztverbraucher->setze_netz(netz, nur_aktualisieren);
        fbuttons->setze_netz(netz, nur_aktualisieren);
        fnetzhead->setze_netz(netz, nur_aktualisieren);
    }
    // The key of fnetz is preferred: lese_netzwerte compares it with fnetz and then takes the
    // values from the record being edited instead of looking one up.
    fuelle_seiten(fnetz ? fnetz->schluessel : netz->schluessel, nur_aktualisieren);
    fbemerkungstext->setPlainText(netz->fkommentar);
    setze_titel();
    // Has to follow the filling of the pages and the remarks. On an editable record pruefe_netz
    // first collects the form into the record, so an earlier call would write the previous
    // contents of the controls over the new record.
    pruefe_netz();
    if (!nur_aktualisieren) uebernimm_sperre_der_anlage();
}

void CNetzDat::uebernimm_sperre_der_anlage()
{
    // A stored record first shown open for editing was stored locked by its
    // creation (a new network): that lock is the form's, so that clearing
    // the box saves and frees it, and checking it is not refused.
    if (fnetz_gesperrt || !mit_datenbank() || !fnetzbasis || fnetzbasis->ist_schreibgeschuetzt() ||
        fnetzbasis->fiddatenbank == -1 || !fbuttons)
        return;
    fnetz_gesperrt = true;
    {
        // Without the blocker, setChecked would run Slotschreibberechtigung_toggled, which would
        // protect the record and go through the whole opening procedure again.
        const QSignalBlocker still(fbuttons->fschreiberCheck);
        fbuttons->fschreiberCheck->setChecked(true);
    }
    schalte_schreibzustand();
}

// Shows a full record for reading, with the tabs chosen anew. It switches the controls off
// directly instead of calling schalte_schreibzustand, which would enable the write-permission box
// again and so offer a way into editing.
void CNetzDat::zeige_netz_nur_lesen(const std::shared_ptr<CGGDatensatz>& netz)
{
    if (!netz || !ftabs) return;
    fvirtuell = false;
    {
        const QSignalBlocker s1(fbuttons), s2(fnetzhead), s3(ftabs);
        const int dummy = ftabs->indexOf(ftabdummy);
        if (dummy >= 0) ftabs->removeTab(dummy);
        fallg_a->setze_netz(netz, false);
        fallg_a_xuev->setze_netz(netz, false);
        fallg_b->setze_netz(netz, false);
        fallg_b_xuev->setze_netz(netz, false);
        fkomponenten_xuev->setze_netz(netz, false);
        ftrafos->setze_netz(netz, false);
        ftrafos_xuev->setze_netz(netz, false);
        fletztverbraucher->setze_netz(netz, false);
        fbuttons->setze_netz(netz, false);
        fnetzhead->setze_netz(netz, false);
    }
    fuelle_seiten(fnetz ? fnetz->schluessel : netz->schluessel, false);
    fbemerkungstext->setPlainText(netz->fkommentar);
    // Comes after the pages are filled and covers the form as a whole; the calls below then let
    // each panel set its own state on top of it.
    setze_eingaben_aktiv(this, false);
    if (frechte) frechte->setze_netzverwaltung_schreibberechtigung(false);
    fbuttons->setze_schreibberechtigung(false);
    fnetzhead->setze_schreibberechtigung(false);
    fallg_a->setze_schreibberechtigung(false);
    fallg_a_xuev->setze_schreibberechtigung(false);
    fallg_b->setze_schreibberechtigung(false);
    fallg_b_xuev->setze_schreibberechtigung(false);
    fkomponenten_xuev->setze_schreibberechtigung(false);
    ftrafos->setze_schreibberechtigung(false);
    ftrafos_xuev->setze_schreibberechtigung(false);
    fletztverbraucher->setze_schreibberechtigung(false);
    setze_titel();
    pruefe_netz();
}

// Shows a virtual network. The pages get the virtual record itself and fuelle_seiten is not used,
// so no values are read by key here. Afterwards only the rights page stays as a tab, if there is
// one.
void CNetzDat::zeige_virtuelles_netz(const std::shared_ptr<CGGDatensatzVirtuell>& netz, bool nur_aktualisieren)
{
    if (!ftabs || !netz) return;
    fbuttons->setze_virtuelles_netz(netz, nur_aktualisieren);
    fnetzhead->setze_virtuelles_netz(netz, nur_aktualisieren);
    fallg_a->setze_virtuelles_netz(netz, nur_aktualisieren);
    fallg_a_xuev->setze_virtuelles_netz(netz, nur_aktualisieren);
    fkomponenten_xuev->setze_virtuelles_netz(netz, nur_aktualisieren);
    fallg_b->setze_virtuelles_netz(netz, nur_aktualisieren);
    fallg_b_xuev->setze_virtuelles_netz(netz, nur_aktualisieren);
    ftrafos->setze_virtuelles_netz(netz, nur_aktualisieren);
    ftrafos_xuev->setze_virtuelles_netz(netz, nur_aktualisieren);
    fletztverbraucher->setze_virtuelles_netz(netz, nur_aktualisieren);
    setze_titel();
    pruefe_netz();
    {
        const QSignalBlocker sperre(ftabs);
        // Runs from the last tab to the first, because each removal moves the tabs behind it
        // forward. Counting upwards, removing index 0 would bring the next tab to 0 while the loop
        // went on to 1 and missed it.
        for (int i = ftabs->count() - 1; i >= 0; --i)
            if (ftabs->widget(i) != frechte) ftabs->removeTab(i);
    }
    int id = fnetzbasis ? fnetzbasis->fiddatenbank : -1;
    if (id != -1 && frechte)
        frechte->zeige_netzrechte(id, netz->schluessel);
    else
        id = -1;
    // The id is -1 when the base has no stored row or there is no rights page, and then no tab is
    // left to show. Equal minimum and maximum heights fix the window to panel, head and the small
    // remaining area; the width may still shrink, but not grow beyond fbreite.
    if (id == -1) {
        setMinimumSize(0, fhoehe_min);
        setMaximumSize(fbreite, fhoehe_min);
    }
    // Without a lock the first call only switches the form read-only.
    if (!nur_aktualisieren) {
        fnetzbasis->setze_schreibschutz(true);
        // Cleared without a signal; otherwise the slot would take it as the end of editing and try
        // to save or complain about a missing lock.
        haken_weg();
        schalte_schreibzustand();
    }
}

void CNetzDat::zeige_fenster()
{
    if (!fmdifenster) return;
    // Asked before the window is shown, since showing it may change the state. A maximised or
    // tabbed window gets its size from the MDI area and is not resized below.
    const bool maximiert = ist_mdi_fenster_maximiert();
    const QMdiArea* bereich = fmdifenster->mdiArea();
    fmdifenster->zeige(this);
    // Once shown, the sub-window takes the size; the form follows its frame.
    if (!maximiert && !(bereich && bereich->viewMode() == QMdiArea::TabbedView)) {
        const bool oe = fnetzbasis && fnetzbasis->ist_oe_schema();
        // What the frame adds around the form. If the sub-window is 810 x 640 and the form 800 x
        // 600, the margin is 10 x 40, and it is added to the wanted form size to get the size of
        // the sub-window.
        const QSize rand = fmdifenster->size() - size();
        // Forms of the oe schema take the computed size, with 25 more in width, but not less than
        // the layout needs. Other forms keep their present size unless the layout's minimum is
        // larger.
        const QSize form = oe ? QSize(fbreite + 25, fhoehe).expandedTo(minimumSizeHint()) : minimumSizeHint().expandedTo(size());
        fmdifenster->resize((form + rand).expandedTo(fmdifenster->minimumSizeHint()));
    }
    if (ftabs) ftabs->setCurrentIndex(0);
}

void CNetzDat::setze_aktuelle_seite(int index)
{
    if (ftabs) ftabs->setCurrentIndex(index);
}

// Puts the values of one key on the pages. In order: choose the tabs by schema, hand the values to
// the pages, fill the inventory rows and sums, add the previous year, and compute the heights.
// zeige_netz uses it for a first display and a refresh, slot_vorjahreswerte to show values just
// taken over.
void CNetzDat::fuelle_seiten(const CSchluessel& schluessel, bool nur_aktualisieren)
{
    if (!fnetz || !ftabs) return;
    // The schema comes from the record found for the key. If there is none, as for a network not
    // yet in the list, the configured entry mode decides.
    const CNetzZeiger gespeichert = gib_netzdaten_zu_schluessel(schluessel);
    const uint32_t schema = gespeichert ? gespeichert->fschema : gib_uint_einstellung("/Orvesta/Erfassungsmodus");
    // A page that is no longer a tab is passed over, so the branches below may name the same page
    // twice without harm.
    const auto entferne = [this](QWidget* seite) {
        const int index = ftabs->indexOf(seite);
        if (index >= 0) ftabs->removeTab(index);
    };
    const auto max_hoehe = [this](std::initializer_list<QWidget*> seiten) {
        for (QWidget* s : seiten) fseiten_hoehe = std::max(fseiten_hoehe, s->minimumSizeHint().height());
    };
    // Tabs are only taken out here and not put back, so the choice is made once at the first
    // display. A refresh works with the tabs that are left.
    if (!nur_aktualisieren) {
        const QSignalBlocker sperre(ftabs);
        const bool oe = schema == 2 || schema == 3;
        if (oe) {
            // Within the oe branch schema 2 shows the general page without inventory pages, and
            // schema 3 shows both. lese_formular relies on this flag to decide whether the
            // inventory pages are read back.
            fnur_allgemein = schema == 2;
            for (QWidget* s : {static_cast<QWidget*>(fallg_a), static_cast<QWidget*>(fallg_b),
                               static_cast<QWidget*>(ftrafos), static_cast<QWidget*>(fletztverbraucher)})
                entferne(s);
            // Measured before the page may be taken out. If it goes, the height is set back to 0
            // so that a page nobody sees does not enlarge the window.
            ftrafo_hoehe = ftrafos_xuev->minimumSizeHint().height();
            if (fnetz->ist_xuev_ns_netz()) {
                entferne(ftrafos_xuev);
                ftrafo_hoehe = 0;
            }
            if (fnetz->ist_hoechstspannung()) entferne(fkomponenten_xuev);
            if (fnur_allgemein) {
                fallgemein_hoehe = fallg_a_xuev->minimumSizeHint().height();
                for (QWidget* s : {static_cast<QWidget*>(fallg_b_xuev), static_cast<QWidget*>(fleitungen),
                                   static_cast<QWidget*>(fstationen), static_cast<QWidget*>(fanlagen),
                                   static_cast<QWidget*>(fschaltgeraete)})
                    entferne(s);
                if (schluessel.spgruppe == 0) entferne(ftrafos_xuev);
            } else {
                fallgemein_hoehe = fallg_b_xuev->minimumSizeHint().height();
                max_hoehe({fleitungen, fstationen, fanlagen, fschaltgeraete});
                fstationen->passe_zeilen_an(fnetz);
                fanlagen->passe_zeilen_an(fnetz);
                entferne(fallg_a_xuev);
            }
        } else {
            // True when only the general page applies. Schema 0 gives true in any case; schema 1
            // with voltage group 0 gives true and with group 3 false; schema 4 gives false even
            // with group 0. The two gib_bna_ field methods repeat this condition, so they have to
            // change with it.
            fnur_allgemein = !(schema != 0 && (schluessel.spgruppe != 0 || schema == 4));
            for (QWidget* s : {static_cast<QWidget*>(fallg_a_xuev), static_cast<QWidget*>(fallg_b_xuev),
                               static_cast<QWidget*>(fkomponenten_xuev), static_cast<QWidget*>(ftrafos_xuev)})
                entferne(s);
            if (fnur_allgemein) {
                fallgemein_hoehe = fallg_a->minimumSizeHint().height();
                for (QWidget* s : {static_cast<QWidget*>(fallg_b), static_cast<QWidget*>(fleitungen),
                                   static_cast<QWidget*>(fstationen), static_cast<QWidget*>(fanlagen),
                                   static_cast<QWidget*>(fschaltgeraete), static_cast<QWidget*>(ftrafos),
                                   static_cast<QWidget*>(fletztverbraucher)})
                    entferne(s);
            } else {
                fallgemein_hoehe = fallg_b->minimumSizeHint().height();
                ftrafo_hoehe = ftrafos->minimumSizeHint().height();
                max_hoehe({fleitungen, fstationen, fanlagen, fschaltgeraete});
                fstationen->passe_zeilen_an(fnetz);
                fanlagen->passe_zeilen_an(fnetz);
                entferne(fallg_a);
                // For medium voltage the stations stay, and only customer version 23 loses the
                // installations page. For other networks the stations page goes from 2006 on: a
                // record for 2005 keeps it, one for 2006 does not.
                if (fnetz->ist_mittelspannung()) {
                    if (gib_ovmisc_kundenversion() == 23) entferne(fanlagen);
                } else if (schluessel.jahr > 2005) {
                    entferne(fstationen);
                }
                // Transformers and final consumers exclude each other: a voltage group other than
                // 0 keeps the transformer page, group 0 drops it and keeps the final consumers in
                // schema i only. The same test decides in lese_formular and tabbarselected_slot
                // which of the two pages is addressed.
                if (schluessel.spgruppe != 0) {
                    entferne(fletztverbraucher);
                } else {
                    entferne(ftrafos);
                    if (!fnetz->ist_schema_i()) entferne(fletztverbraucher);
                }
                if (fnetz->ist_schema_i() && fnetz->gib_vdn_netzwert(8) == 1) entferne(fstationen);
            }
        }
    }

    // Read once and given to the pages of both families, including those without a tab. Those
    // widgets still exist, and the prior-year display addresses them in the same way.
    const CNetzWerte werte = lese_netzwerte(schluessel);
    const bool nur = nur_aktualisieren;
    fallg_a->zeige_netzdaten(schluessel, werte, nur);
    fallg_a_xuev->zeige_netzdaten(schluessel, werte, nur);
    fallg_b->zeige_netzdaten(schluessel, werte, nur);
    fallg_b->setze_werte(werte);
    fallg_b_xuev->zeige_netzdaten(schluessel, werte, nur);
    fkomponenten_xuev->zeige_netzdaten(schluessel, werte, nur);
    ftrafos->zeige_netzdaten(schluessel, werte, nur);
    ftrafos_xuev->zeige_netzdaten(schluessel, werte, nur);
    fletztverbraucher->zeige_netzdaten(schluessel, werte, nur);

    const int id = fnetzbasis ? fnetzbasis->fiddatenbank : -1;
    // Rights hang on the database id, so a network without a stored row has none to show.
    if (id != -1 && frechte) frechte->zeige_netzrechte(id, schluessel);
    richte_bna_felder_ein();

    // Inventory pages.
    const bool vik = fnetz->ist_schema_i();
    // Each row on the page is found by its code, so the pairs, not their order, carry the meaning.
    // The same pairs stand in zeige_vorjahreswerte and lese_bestandsseiten. If one list were
    // changed alone, a length shown in one row would be read back into another value.
    const std::pair<unsigned, double> leitungen[] = {
        {10, werte.ffreileitung1}, {9, werte.ffreileitung0}, {13, werte.fkabel2}, {15, werte.fkabel4},
        {12, werte.fkabel1},       {11, werte.fkabel0},       {14, werte.fkabel3}, {18, werte.fkabel7},
        {16, werte.fkabel6},       {17, werte.fkabel5}};
    for (const auto& [code, wert] : leitungen) fleitungen->zeige_netzdaten(code, wert);
    if (vik) {
        fleitungen->zeige_netzdaten(109, werte.fkabel10);
        fleitungen->zeige_netzdaten(110, werte.fkabel11);
    }
    if (fnetz->ist_mittelspannung()) {
        for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i)
            fstationen->zeige_netzdaten(NETZWERTE_STATIONSCODES[i], werte.fstationen[i], werte.fstationsfelder[i]);
        fstationen->zeige_netzdaten(17, werte.fstationen_summe, werte.fstationsfelder_summe);
    }
    fstationen->zeige_netzdaten(20, werte.fstationen20, 0);
    if (fnetz->ist_schema_b()) fstationen->zeige_netzdaten(26, werte.fstationen26, 0);
    for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(5), size_t(4)}) {
        if (NETZWERTE_ANLAGENCODES[i] == 5 && !vik) continue;
        fanlagen->zeige_netzdaten(NETZWERTE_ANLAGENCODES[i], werte.fanlagen[i], werte.fanlagenfelder[i]);
    }
    // Placed after the station and installation rows, because aktualisiere_summen takes its counts
    // from those pages and not from werte. The call for customer version 23 further down depends
    // on the filled stations page in the same way.
    if (fnetz->ist_oe_schema() && ftabs->indexOf(fallg_b_xuev) >= 0) aktualisiere_summen();
    fschaltgeraete->zeige_netzdaten(19, werte.fleistungsschalter);
    fschaltgeraete->zeige_netzdaten(93, werte.ftrennschalter0);
    fschaltgeraete->zeige_netzdaten(20, werte.ftrennschalter1);
    if (vik) fschaltgeraete->zeige_netzdaten(116, werte.ftrennschalter4);
    if (gib_ovmisc_kundenversion() == 23 && fnetz->ist_mittelspannung()) aktualisiere_summen();

    CSchluessel vorjahr = schluessel;
    // The year before: 2014 gives 2013. Year 0 stays 0 instead of going below zero.
    vorjahr.jahr = schluessel.jahr > 0 ? schluessel.jahr - 1 : 0;
    fuelle_vorjahr(vorjahr);

    fallgemein_hoehe += 35;
    if (gib_ovmisc_kundenversion() == 24) fallgemein_hoehe += 70;
    fseiten_hoehe = std::max({fseiten_hoehe, fallgemein_hoehe, ftrafo_hoehe}) + 30;
    fhoehe = fbuttons_hoehe + fnetzhead_hoehe + fseiten_hoehe;
    fhoehe_min = fbuttons_hoehe + fnetzhead_hoehe + 100;
    // Only the first display sets the size; a refresh leaves the window as the user has arranged
    // it.
    if (!nur_aktualisieren) resize(QSize(fbreite, fhoehe).expandedTo(minimumSizeHint()));
    // From here on auswahl_geandert_slot reacts to the voltage choice. Changes made while the form
    // was loading were the program's own and are ignored there.
    fladen = false;
}

// Brings everything that names the record up to date: the editing state in the button panel, the
// head and the window title. Call it after the change stamp or the key of the record has changed.
void CNetzDat::setze_titel()
{
    if (!fnetzbasis) return;
    if (fbuttons) fbuttons->zeige_bearbeitungsstand();
    if (fnetzhead) fnetzhead->zeige_kopf();
    const QString text = fnetzbasis->gib_text(3, false);
    fformular->setWindowTitle(fvirtuell ? tr("Virtuelles Netz %1").arg(text) : tr("Netz %1").arg(text));
    // Records from 2006 on use another label and tooltip for this field; for 2005 and earlier the
    // texts of the page stay as they are.
    if (fallg_a && fnetzbasis->schluessel.jahr > 2005) {
        const QString tipp = tr("Installierte Bemessungsscheinleistung Letztverbrauchertransformatoren");
        fallg_a->Trafo_K->setText(tr("Leistung Letztverbrauchertrafos:"));
        fallg_a->Trafo_K->setToolTip(tipp);
        fallg_a->vNATr_k->setToolTip(tipp);
    }
}

// Builds the key from what the head shows, which can differ from the key in the record. Without a
// head the key of fnetz is returned, and without fnetz an empty one. Year text that is not a
// number becomes 0.
CSchluessel CNetzDat::schluessel_aus_kopf() const
{
    if (!fnetzhead || !fnetz) return fnetz ? fnetz->schluessel : CSchluessel();
    // The key as the head shows it.
    CSchluessel k;
    k.jahr = fnetzhead->textLvJahr->text().toUInt();
    k.evunummer = CQString(fnetzhead->textLvEVU->text());
    k.netz_nr = CQString(fnetzhead->textLvNetz->text());
    k.spgruppe = fnetz->schluessel.spgruppe;
    // The group of the record is already in k, so an empty or unknown code simply leaves it in
    // place. gib_vdn_spannungsgruppe reports an unknown code by an exception, which is dropped
    // here on purpose of that fallback.
    try {
        const CQString code = fnetzhead->wNASg->gib_text();
        if (!code.isEmpty()) k.spgruppe = gib_vdn_spannungsgruppe(code.toStdString());
    } catch (CFehlerBasis&) {
    }
    return k;
}

CNetzWerte CNetzDat::lese_netzwerte(const CSchluessel& schluessel)
{
    // The record being edited holds the current values; others are read.
    if (fnetz && gleicher_netzschluessel(schluessel, fnetz->schluessel))
        return ::lese_netzwerte(fnetz.get(), schluessel);
    // If no record has this key, a null pointer is passed on. slot_vorjahreswerte recognises a
    // missing network by an empty fjahr in the result.
    const CNetzZeiger rec = gib_netzdaten_zu_schluessel(schluessel);
    // The leading :: selects the free function; without it the name would mean this method, which
    // takes other arguments.
    return ::lese_netzwerte(rec.get(), schluessel);
}

// Writes values into the given record in memory; storing them in the database is a separate step
// through CImport::SchreibeNetz.
void CNetzDat::schreibe_netzwerte(const CSchluessel& schluessel, const CNetzWerte& werte,
                                  const std::shared_ptr<CGGDatensatz>& netz)
{
    if (!netz) return;
    SNetzSchreibOptionen optionen;
    const std::optional<bool> ms = lies_ms_netz_beinhaltet_ns_kunden();
    // If the setting for medium-voltage networks with low-voltage customers cannot be told, it
    // counts as false.
    optionen.kunden_beibehalten = kunden_beibehalten(*netz, ms.value_or(false));
    // The flag is set here and cleared only in closeEvent, so one relevant change among several
    // writes is enough to have the fee factors read again on closing.
    if (::schreibe_netzwerte(schluessel, werte, *netz, optionen)) fnetzentgelt_geaendert = true;
}

void CNetzDat::fuelle_vorjahr(const CSchluessel& schluessel)
{
    zeige_vorjahreswerte(lese_netzwerte(schluessel));
}

// Shows values in the prior-year cells of the pages. It converts a copy for display and leaves the
// argument unchanged, so that slot_vorjahreswerte can still take over the original values after
// showing them.
void CNetzDat::zeige_vorjahreswerte(const CNetzWerte& werte)
{
    if (!fallg_a) return;
    const CNetzWerte w = vorjahr_zur_anzeige(werte);
    fallg_a->zeige_vorjahr(w);
    fallg_a_xuev->zeige_vorjahr(w);
    fallg_b->zeige_vorjahr(w);
    fallg_b_xuev->zeige_vorjahr(w);
    const std::pair<unsigned, double> leitungen[] = {
        {10, w.ffreileitung1}, {9, w.ffreileitung0}, {13, w.fkabel2}, {15, w.fkabel4},   {12, w.fkabel1},
        {11, w.fkabel0},       {14, w.fkabel3},       {18, w.fkabel7}, {16, w.fkabel6}, {17, w.fkabel5},
        {109, static_cast<double>(w.fkabel10)}, {110, static_cast<double>(w.fkabel11)}};
    for (const auto& [code, wert] : leitungen) fleitungen->zeige_vorjahr(code, wert);
    for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i)
        fstationen->zeige_vorjahr(NETZWERTE_STATIONSCODES[i], w.fstationen[i], w.fstationsfelder[i]);
    fstationen->zeige_vorjahr(17, w.fstationen_summe, w.fstationsfelder_summe);
    fstationen->zeige_vorjahr(20, w.fstationen20, 0);
    fstationen->zeige_vorjahr(26, w.fstationen26, 0);
    // Installation code 5 and switchgear code 116 belong to schema i. Both are left out otherwise,
    // as in fuelle_seiten.
    const bool vik = fnetz && fnetz->ist_schema_i();
    for (size_t i : {size_t(0), size_t(1), size_t(2), size_t(3), size_t(5), size_t(4)}) {
        if (NETZWERTE_ANLAGENCODES[i] == 5 && !vik) continue;
        fanlagen->zeige_vorjahr(NETZWERTE_ANLAGENCODES[i], w.fanlagen[i], w.fanlagenfelder[i]);
    }
    fschaltgeraete->zeige_vorjahr(19, w.fleistungsschalter);
    fschaltgeraete->zeige_vorjahr(93, w.ftrennschalter0);
    fschaltgeraete->zeige_vorjahr(20, w.ftrennschalter1);
    if (vik) fschaltgeraete->zeige_vorjahr(116, w.ftrennschalter4);
    ftrafos->zeige_vorjahr(w);
    ftrafos_xuev->zeige_vorjahr(w);
    fletztverbraucher->zeige_vorjahr(w);
}

// Reads the inventory pages into werte, the reverse of the row filling in fuelle_seiten. Values
// without a row for the present schema are not touched and keep what the caller put in, so werte
// should come filled from the record.
void CNetzDat::lese_bestandsseiten(CNetzWerte& werte)
{
    werte.fnennspannung = als_nulltext(werte.fnennspannung);
    werte.fnetzwert3 = als_nulltext(werte.fnetzwert3);
    werte.fenergie = als_nulltext(werte.fenergie);
    if (fleitungen && fnetz) {
        const bool vik = fnetz->ist_schema_i();
        // Pairs a row code with a pointer to the member it fills, so one loop can do the
        // assignment: the row with code 10, for example, goes to ffreileitung1.
        const std::pair<unsigned, double CNetzWerte::*> leitungen[] = {
            {10, &CNetzWerte::ffreileitung1}, {9, &CNetzWerte::ffreileitung0}, {13, &CNetzWerte::fkabel2},
            {15, &CNetzWerte::fkabel4},       {12, &CNetzWerte::fkabel1},       {11, &CNetzWerte::fkabel0},
            {14, &CNetzWerte::fkabel3},       {18, &CNetzWerte::fkabel7},       {16, &CNetzWerte::fkabel6},
            {17, &CNetzWerte::fkabel5}};
        for (const auto& [code, feld] : leitungen) werte.*feld = fleitungen->gib_bestandswert(code);
        werte.fkabel10 = fleitungen->gib_bestandsanzahl(109);
        werte.fkabel11 = fleitungen->gib_bestandsanzahl(110);
        for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i) {
            werte.fstationen[i] = fstationen->gib_bestandswert(NETZWERTE_STATIONSCODES[i]);
            werte.fstationsfelder[i] = fstationen->gib_feldanzahl(NETZWERTE_STATIONSCODES[i]);
        }
        werte.fstationen26 = fstationen->gib_bestandswert(26);
        werte.fstationen20 = fstationen->gib_bestandswert(20);
        for (size_t i = 0; i < NETZWERTE_ANLAGENCODES.size(); ++i) {
            if (NETZWERTE_ANLAGENCODES[i] == 5 && !vik) continue;
            werte.fanlagen[i] = fanlagen->gib_bestandswert(NETZWERTE_ANLAGENCODES[i]);
            werte.fanlagenfelder[i] = fanlagen->gib_feldanzahl(NETZWERTE_ANLAGENCODES[i]);
        }
        // The totals follow the counts just read (unset cells are no term).
        if (fnetz->ist_schema_b() || vik) {
            werte.fstationen_summe = summe_gesetzter(werte.fstationen.data(), werte.fstationen.size());
            werte.fstationsfelder_summe = summe_gesetzter(werte.fstationsfelder.data(), werte.fstationsfelder.size());
            // Outside schema i the last array element is left out of the total, since the
            // installation that belongs to schema i alone must not count. With six elements, five
            // are added up.
            werte.fanlagen_summe =
                summe_gesetzter(werte.fanlagen.data(), vik ? werte.fanlagen.size() : werte.fanlagen.size() - 1);
        }
        werte.fleistungsschalter = fschaltgeraete->gib_bestandswert(19);
        werte.ftrennschalter0 = fschaltgeraete->gib_bestandswert(93);
        werte.ftrennschalter1 = fschaltgeraete->gib_bestandswert(20);
        if (vik) werte.ftrennschalter4 = fschaltgeraete->gib_bestandswert(116);
        ftrafos->uebernehme_bestandsdaten(werte);
        ftrafos_xuev->uebernehme_bestandsdaten(werte);
        if (vik && fnetz->schluessel.spgruppe == 0) fletztverbraucher->uebernehme_bestandsdaten(werte);
    }
    // Done last because the transformer and consumer pages above may have written to these texts.
    // It also runs when there are no pages to read.
    for (CQString* t : {&werte.fleistung16, &werte.fleistung, &werte.fleistung_2, &werte.fleistung_3,
                        &werte.fleistung_4, &werte.fleistung13, &werte.fleistung_rest})
        *t = als_nulltext(*t);
}

// Collects the controls into the record in memory. It does not test the write protection itself,
// so callers do that or lift the protection for the moment, as Slotschreibberechtigung_toggled
// does.
void CNetzDat::lese_formular()
{
    // A virtual network has one editable value here, its name. Returning at once keeps the mother
    // network in fnetz from being overwritten.
    if (fvirtuell) {
        if (fvirtuellesnetz && fnetzhead) fvirtuellesnetz->fbeschr = CQString(fnetzhead->fnetznamev->text());
        return;
    }
    if (!fnetz || !fallg_a) return;
    // Values no page shows keep those of the record.
    CNetzWerte werte = ::lese_netzwerte(fnetz.get(), fnetz->schluessel);
    // Only the pages that belong to the schema are asked, matching the tabs fuelle_seiten has
    // left. A page of the other family would put its unused fields over the values of the record.
    if (fnetzbasis->ist_oe_schema()) {
        if (fnetz->ist_schema_b())
            fallg_b_xuev->uebernehme_netzdaten(werte);
        else
            fallg_a_xuev->uebernehme_netzdaten(werte);
        ftrafos_xuev->uebernehme_netzdaten(werte);
        fkomponenten_xuev->uebernehme_netzdaten(werte);
    } else if (fnetz->ist_schema_b() || fnetz->ist_schema_i()) {
        fallg_b->uebernehme_netzdaten(werte);
        ftrafos->uebernehme_netzdaten(werte);
        if (fnetz->ist_schema_i() && fnetz->schluessel.spgruppe == 0) fletztverbraucher->uebernehme_netzdaten(werte);
    } else {
        fallg_a->uebernehme_netzdaten(werte);
    }
    // With the general page alone the inventory pages have no tab, and the counts already held in
    // the record stay as they are.
    if (!fnur_allgemein) lese_bestandsseiten(werte);
    // Year, operator and network number come from the head, but the voltage group from the record:
    // auswahl_geandert_slot has already written a new choice there.
    CSchluessel k;
    k.spgruppe = fnetz->schluessel.spgruppe;
    k.jahr = fnetzhead->textLvJahr->text().toUInt();
    k.evunummer = CQString(fnetzhead->textLvEVU->text());
    k.netz_nr = CQString(fnetzhead->textLvNetz->text());
    schreibe_netzwerte(k, werte, fnetz);
    // The stored value is the inverse of the box: checked gives 0, unchecked gives 1.
    if (fnetz->ist_xuev_ns_netz()) {
        // Whether the low-voltage customers count for the reference network.
        const double wert = fallg_a_xuev->checkBoxNSBezVerwendung->isChecked() ? 0 : 1;
        if (fnetz->gib_vdn_schutzwert(4) == 99999999.0)
            fnetz->addiere_vdn_schutzwert(4, wert);
        else
            fnetz->setze_vdn_schutzwert(4, wert);
    }
    fnetz->fkommentar = CQString(fbemerkungstext->toPlainText());
}

// Runs the rule checks, shows the result in the button panel and returns the report text, which
// slot_pruefbericht displays. On an editable record the form is collected first, so the check
// covers input that has not been saved; a protected record is checked as it stands.
CQString CNetzDat::pruefe_netz()
{
    if (!fnetzbasis) return CQString();
    if (!fnetzbasis->ist_schreibgeschuetzt()) lese_formular();
    QString text;
    // The full record is checked when there is one, which for a virtual network means its mother
    // network.
    const std::map<int, bool> ergebnis = pruefe_netz_regelwerke(fnetz ? CNetzZeiger(fnetz) : fnetzbasis, text);
    zeige_pruefergebnis(ergebnis);
    return CQString(text);
}

void CNetzDat::zeige_pruefergebnis(const std::map<int, bool>& ergebnis)
{
    if (!fbuttons) return;
    // The panel wants the kinds in ascending order, and a std::map is traversed in just that
    // order. With {0: passed, 2: failed} the LED shows the main check as passed and kind 2 stands
    // among the failed ones.
    fbuttons->zeige_pruefergebnisse(CNetzButtons::Pruefergebnisse(ergebnis.begin(), ergebnis.end()));
}

// Checks again on each click, so the report matches the present input. If the rules have written
// no text, no window opens.
void CNetzDat::slot_pruefbericht()
{
    const CQString text = pruefe_netz();
    if (text.isEmpty()) return;
    // Only the report text passes through ersetze_html_zeichen; the heading is added outside it
    // because its tags have to keep their effect.
    const QString seite = QStringLiteral("<center><h1>") + tr("Prüfbericht Netz") + QStringLiteral("</h1></center>") +
                          CQHtml::ersetze_html_zeichen(text);
    auto* dialog = new CGBrowserDiag(this, CQString(tr("Bericht")));
    // The dialog is shown without waiting and outlives this method, so it has to delete itself
    // when it is closed.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->schreibe_ausgabedatei(seite, CQString("pruefbericht"));
    dialog->setWindowTitle(tr("Prüfbericht Netz"));
    dialog->show();
}

// Prints the full record and has nothing to show for a virtual network. Open input is collected
// first, so that the report contains what the form shows.
void CNetzDat::slot_netzbericht()
{
    if (fvirtuell || !fnetz) return;
    if (fnetzbasis && !fnetzbasis->ist_schreibgeschuetzt()) lese_formular();
    // The viewer belongs to the main widget and outlives the generator.
    CIXmlBericht bericht(gib_hauptwidget(), CQString(tr("Bericht")));
    bericht.zeige_netzbericht(fnetz);
}

void CNetzDat::SlotSpeichern()
{
    // Only an editable form saves; the server checks right and lock again.
    if (!fnetzbasis || fnetzbasis->ist_schreibgeschuetzt()) return;
    // Collected and checked before the one save.
    pruefe_netz();
    // The last argument is false here, so the lock is kept and editing goes on; ending the editing
    // saves with true and releases it. After an error the method stops before the stamp and the
    // message to other windows, and the input stays in the form.
    const CQString fehler = CImport::SchreibeNetz(fnetzbasis, false, false);
    if (!fehler.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Schreiben in DB"));
        zeige_protokollfenster();
        CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Schreiben in DB")));
        return;
    }
    uebernimm_aenderungsstempel();
    melde_netz_gesichert(*fnetzbasis);
    CQCat::gib_instanz()->info(
        CQString(tr("%1 Speichern Netz: %2")
                     .arg(QLocale::system().toString(QDateTime::currentDateTime(), QLocale::ShortFormat),
                          fnetzbasis->gib_text(3, false))));
}

void CNetzDat::uebernimm_aenderungsstempel()
{
    // The server stamps the saved row; the record takes the stamp, so that
    // the next reading with lock does not count the own save as a change.
    if (!CSessionVars::gib_instanz().ist_client_modus() || !fnetzbasis || fnetzbasis->fiddatenbank < 0) return;
    // If the row cannot be read back, the record keeps its old stamp.
    if (auto gespeichert = CDatenFassade::gib_instanz().holeNetz(fnetzbasis->fiddatenbank)) {
        fnetzbasis->setze_zeitletzteaenderung(gespeichert->fzeitletzteaenderung);
        fnetzbasis->setze_userletzteaenderung(gespeichert->fuserletzteaenderung);
    }
}

QAbstractButton* CNetzDat::gib_schreiber_check() const
{
    return fbuttons ? fbuttons->fschreiberCheck : nullptr;
}

// Clears the box without its signal. With the signal, the slot would treat the change as the user
// ending the edit, and would save the record or report a missing lock.
void CNetzDat::haken_weg()
{
    if (QAbstractButton* check = gib_schreiber_check()) {
        const QSignalBlocker sperre(check);
        check->setChecked(false);
    }
}

// Asks the server for the lock and returns the answer in gesperrt and name. A call that fails and
// an answer with an error text give different messages, but neither is returned: the caller goes
// by gesperrt alone and shows name as the person who is editing.
void CNetzDat::fordere_schreibberechtigung_an(int id, bool& gesperrt, CQString& name)
{
    bool lock = false;
    CQString meldung;
    if (!CZevavFassade::gib_instanz().schreibberechtigungNetz(id, true, lock, gesperrt, name, meldung)) {
        CQMessageBox::critical(gib_hauptwidget(), CQString("gRPC Failure"), CQString(KEINE_ANTWORT_VOM_SERVER));
        return;
    }
    if (!meldung.isEmpty())
        CQMessageBox::critical(gib_hauptwidget(), CQString("Fehler"), CQString("Antwort vom Server: ") + meldung);
}

// Starts and ends editing. Checking the box gets the lock, refuses closed cases, reads the record
// again and lifts the protection; clearing it collects the form, saves once and gives the lock
// back.
void CNetzDat::Slotschreibberechtigung_toggled(bool an)
{
    if (!fnetzbasis) return;
    // Protection comes first in both directions, so any early return below leaves the record
    // protected. Only the way through to a successful opening lifts it for good.
    fnetzbasis->setze_schreibschutz(true);
    if (!an) {
        // Without a lock of its own the form has nothing to save or release, and input must not
        // reach the database.
        if (!fnetz_gesperrt) {
            CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler")),
                                   CQString(tr("Das Netz wird bereits bearbeitet von '%1' !")
                                                .arg(fnetzbasis->fuserletzteaenderung)));
            haken_weg();
            setze_titel();
        } else if (mit_datenbank()) {
            // Collected with the record open, then saved once with release.
            fnetzbasis->setze_schreibschutz(false);
            lese_formular();
            fnetzbasis->setze_schreibschutz(true);
            const CQString fehler = CImport::SchreibeNetz(fnetzbasis, false, true);
            if (fehler.isEmpty()) {
                // The stamp is taken over before the title, because setze_titel shows the last
                // change from the record.
                uebernimm_aenderungsstempel();
                setze_titel();
                // Cleared only after a successful save. After an error the form still counts as
                // holder, and checking the box again opens the record without a new request.
                fnetz_gesperrt = false;
                melde_netz_gesichert(*fnetzbasis);
            } else {
                CQCat::gib_instanz()->error(fehler);
                CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Schreiben in DB"));
                zeige_protokollfenster();
                CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Schreiben in DB")));
            }
        } else {
            // Without a database no server sets the change stamp, so time and user are entered
            // here. The protection is lifted just for the collecting and the stamp.
            fnetzbasis->setze_schreibschutz(false);
            lese_formular();
            CZeitVDN jetzt;
            jetzt.setze_jetzt();
            fnetzbasis->setze_zeitletzteaenderung(jetzt);
            fnetzbasis->setze_userletzteaenderung(gib_anwender());
            fnetzbasis->setze_schreibschutz(true);
            setze_titel();
        }
        schalte_schreibzustand();
        return;
    }

    // A lock the form still holds (its release failed) is its own: asking
    // again would be refused and lose it.
    const bool schon_gesperrt = fnetz_gesperrt;
    // Starts with the user's own name, which the request replaces when it names someone else; the
    // message below shows whatever stands here then.
    CQString name = gib_anwender();
    if (!schon_gesperrt) fordere_schreibberechtigung_an(fnetzbasis->fiddatenbank, fnetz_gesperrt, name);
    if (!fnetz_gesperrt) {
        CQMessageBox::critical(gib_hauptwidget(), CQString(tr("Fehler")),
                               CQString(tr("Das Netz wird bereits bearbeitet von '%1' !").arg(name)));
        haken_weg();
        schalte_schreibzustand();
        return;
    }
    if (fnetzbasis->ist_jahr_gesperrt()) {
        haken_weg();
        CQMessageBox::warning(this, CQString(tr("Eingabesperre")),
                              CQString(tr("Das Jahr %1 ist gesperrt.\nBitte wenden Sie sich an den "
                                          "Orvesta-Administrator !")
                                           .arg(fnetzbasis->schluessel.jahr)));
        return;
    }
    // These networks are open up to 2014; from 2015 on the box goes back without a message.
    if (fnetzbasis->ist_oe_schema() && fnetzbasis->ist_xuev_ns_netz() && fnetzbasis->schluessel.jahr > 2014) {
        haken_weg();
        return;
    }
    // A fresh lock is followed by a new read, since someone else may have saved between the
    // display and the lock. The time stamp passed in lets modified tell whether that happened.
    // With a lock still held from before, the record is opened as it stands.
    if (mit_datenbank() && !schon_gesperrt) {
        bool islocked = false;
        bool modified = false;
        const CQString fehler =
            CImport::LeseNetz(fnetzbasis->schluessel, fnetzbasis->fzeitletzteaenderung, true, islocked, modified);
        if (fehler.isEmpty()) {
            // The protection falls only when the read has succeeded. After an error the form is
            // still refreshed, but ends read-only, because the steps below test the protection
            // again.
            fnetzbasis->setze_schreibschutz(false);
        } else {
            CQCat::gib_instanz()->error(fehler);
            CQCat::gib_instanz()->error(CQString("CNetzDat::") + tr("Fehler beim Lesen aus DB"));
            CQMessageBox::critical(this, gib_programmname(), CQString(tr("Fehler beim Lesen aus Datenbank")));
        }
        // Refreshing with true keeps tabs and window size, so the user stays on the same page when
        // editing starts.
        if (fvirtuell)
            zeige_virtuelles_netz(fvirtuellesnetz, true);
        else
            zeige_netz(fnetz, true);
        setze_titel();
        if (modified)
            CQMessageBox::information(this, gib_programmname(),
                                      CQString(tr("Das Netz wurde seit dem letzten Lesen von ") +
                                               QStringLiteral("'%1'").arg(fnetzbasis->fuserletzteaenderung) +
                                               tr(" bearbeitet !")));
    } else {
        fnetzbasis->setze_schreibschutz(false);
    }
    // Year, operator and network are remembered as last used only when editing has really begun.
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CSchluessel& k = fnetzbasis->schluessel;
        setze_erfassungsjahr(k.jahr);
        setze_einstellung_wert("/Orvesta/evu_zuletzt_verwendet", k.evunummer);
        setze_netz_zuletzt_verwendet(k.netz_nr);
    }
    schalte_schreibzustand();
}

void setze_netz_zuletzt_verwendet(const CQString& text)
{
    setze_einstellung_wert("/Orvesta/netz_zuletzt_verwendet", text);
}

// Brings the controls in line with the protection of fnetzbasis; call it after each change to that
// protection. Without a record the form counts as read-only. The order matters: first the form as
// a whole, then the panels with their own rules, and the write-permission box last, since the
// steps before may have switched it off.
void CNetzDat::schalte_schreibzustand()
{
    const bool editierbar = fnetzbasis && !fnetzbasis->ist_schreibgeschuetzt();
    setze_eingaben_aktiv(this, editierbar);
    if (frechte) frechte->setze_netzverwaltung_schreibberechtigung(editierbar);
    if (!fbuttons) return;
    fbuttons->setze_schreibberechtigung(editierbar);
    fnetzhead->setze_schreibberechtigung(editierbar);
    fallg_a->setze_schreibberechtigung(editierbar);
    fallg_a_xuev->setze_schreibberechtigung(editierbar);
    fallg_b->setze_schreibberechtigung(editierbar);
    fallg_b_xuev->setze_schreibberechtigung(editierbar);
    fkomponenten_xuev->setze_schreibberechtigung(editierbar);
    ftrafos->setze_schreibberechtigung(editierbar);
    ftrafos_xuev->setze_schreibberechtigung(editierbar);
    fletztverbraucher->setze_schreibberechtigung(editierbar);
    // The write-permission box stays usable: it is how editing starts.
    fbuttons->fschreiberCheck->setEnabled(true);
}

// The name reaches the record with every change of the text. lese_formular itself takes a name
// only for a virtual network.
void CNetzDat::slot_neuernetzname(const QString& text)
{
    if (fnetzbasis) fnetzbasis->fbeschr = CQString(text);
}

void CNetzDat::slot_neuerbetriebsstuetzpunkt(const QString& text)
{
    if (fnetzbasis) fnetzbasis->fbetriebsstuetzpunkt = CQString(text);
}

// Customer version 24 keeps two addresses in this one field, the internal one before the # and the
// external one after it. With a#b stored, a new external c gives a#c; from an empty field it gives
// #c. Missing parts are filled up first so that both indexes exist, and parts after the second are
// dropped.
void CNetzDat::setze_mailadresse(const QString& text, bool intern)
{
    if (!fnetzbasis || gib_ovmisc_kundenversion() != 24) return;
    QStringList teile = QString(fnetzbasis->fbetriebsstuetzpunkt).split(QLatin1Char('#'));
    while (teile.size() < 2) teile << QString();
    teile[intern ? 0 : 1] = text;
    fnetzbasis->fbetriebsstuetzpunkt = CQString(teile[0] + QLatin1Char('#') + teile[1]);
}

void CNetzDat::slot_mailintern(const QString& text)
{
    setze_mailadresse(text, true);
}

void CNetzDat::slot_mailextern(const QString& text)
{
    setze_mailadresse(text, false);
}

// Finds the field on the general page in use, by the same condition that sets fnur_allgemein in
// fuelle_seiten. Schema 1 with group 3 gives the field of fallg_b, with group 0 that of fallg_a.
// If the two conditions differed, the field might lie on a page without a tab.
QComboBox* CNetzDat::gib_bna_betriebsnummer_feld() const
{
    if (!fallg_a) return nullptr;
    const bool seite_b = fnetz && fnetz->fschema != 0 && (fnetz->schluessel.spgruppe != 0 || fnetz->fschema == 4);
    return seite_b ? fallg_b->cNABNA_EVU : fallg_a->cNABNA_EVU;
}

// Uses the same page choice as gib_bna_betriebsnummer_feld. Change both together, because
// richte_bna_felder_ein treats the two fields as a pair from one page.
QComboBox* CNetzDat::gib_bna_netznummer_feld() const
{
    if (!fallg_a) return nullptr;
    const bool seite_b = fnetz && fnetz->fschema != 0 && (fnetz->schluessel.spgruppe != 0 || fnetz->fschema == 4);
    return seite_b ? fallg_b->cNABNA_Netz : fallg_a->cNABNA_Netz;
}

// Sets up the structure data button: hidden where the rules from 2013 on do not apply, otherwise
// labelled by whether a structure already exists for year, operator and network number.
void CNetzDat::setze_strukturdaten_button()
{
    if (!fbuttons || !fnetz) return;
    QPushButton* knopf = fbuttons->fStrukturpB;
    if (!fnetz->gilt_ab_2013(true)) {
        knopf->hide();
        return;
    }
    const CSchluessel& k = fnetz->schluessel;
    if (hat_keine_ns_ms_netze(k.evunummer)) return;
    // The number in the record comes first; while it is empty, the text in the field decides the
    // search.
    CQString nummer = fnetz->fBNA_NetzNr;
    if (nummer.isEmpty())
        if (QComboBox* feld = gib_bna_netznummer_feld()) nummer = CQString(feld->currentText());
    const bool vorhanden = CStrukturen::suche_struktur_evu(static_cast<int>(k.jahr), k.evunummer, nummer) != nullptr;
    knopf->setText(vorhanden ? tr("Zeige Strukturdaten") : tr("Erzeuge Strukturdaten"));
}

// Fills both number fields from the record and, while the record is editable, offers further
// numbers known for the operator. It runs with every fuelle_seiten, so it must stand being
// repeated.
void CNetzDat::richte_bna_felder_ein()
{
    setze_strukturdaten_button();
    if (!fnetz || (fnetzbasis && fnetzbasis->ist_oe_schema())) return;
    QComboBox* evu = gib_bna_betriebsnummer_feld();
    QComboBox* netz = gib_bna_netznummer_feld();
    if (!evu || !netz) return;
    // Connected once per form. A second connection would run the check twice for one input and
    // show its message twice.
    if (!fbna_verbunden) {
        fbna_verbunden = true;
        connect(evu, &QComboBox::editTextChanged, this, &CNetzDat::slot_BNA_EVUNr);
        connect(netz, &QComboBox::editTextChanged, this, &CNetzDat::slot_BNA_NetzNr);
        connect(evu, QOverload<int>::of(&QComboBox::activated), this, &CNetzDat::slot_BNA_EVUNr_a);
        connect(netz, QOverload<int>::of(&QComboBox::activated), this, &CNetzDat::slot_BNA_NetzNr_a);
    }
    CQString zeigen = fnetz->fBNA_EVUNr;
    const CQString netznummer = fnetz->fBNA_NetzNr;
    {
        // Clearing and adding change the edit text, and without the blockers slot_BNA_EVUNr would
        // write those passing states into the record.
        const QSignalBlocker s1(evu), s2(netz);
        evu->clear();
        netz->clear();
        if (!zeigen.isEmpty()) evu->addItem(zeigen);
        if (!netznummer.isEmpty()) netz->addItem(netznummer);
    }
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CQString zugeordnet = CNetzBetreiberData::gib_bna_evunr(fnetz->schluessel.evunummer);
        if (zugeordnet.isEmpty()) {
            // Without an assigned number, the first record of the same operator from 2009 or later
            // that has one supplies it. It is always offered in the list, but shown at once only
            // if the record has none of its own.
            for (const CNetzZeiger& n : gib_netzliste()) {
                if (!n || n->schluessel.jahr <= 2008 || n->schluessel.evunummer != fnetz->schluessel.evunummer ||
                    n->fBNA_EVUNr.isEmpty())
                    continue;
                evu->addItem(n->fBNA_EVUNr);
                if (zeigen.isEmpty()) zeigen = n->fBNA_EVUNr;
                break;
            }
        } else {
            if (zugeordnet != fnetz->fBNA_EVUNr) evu->addItem(zugeordnet);
            fuelle_bna_netznummern();
        }
    }
    const QSignalBlocker s1(evu);
    if (!zeigen.isEmpty()) evu->setCurrentText(zeigen);
    if (!fnetz->fBNA_NetzNr.isEmpty()) {
        const QSignalBlocker s2(netz);
        netz->setCurrentText(fnetz->fBNA_NetzNr);
    }
    // The signals were blocked, so a proposed number has to be stored here. Only a number found in
    // the network list can differ from the record at this point, and only a valid one is taken
    // over into an editable record.
    if (!fnetzbasis->ist_schreibgeschuetzt() && !zeigen.isEmpty() && zeigen != fnetz->fBNA_EVUNr &&
        ist_gueltige_bna_nummer(zeigen))
        fnetz->fBNA_EVUNr = zeigen;
}

// Builds the choice of network numbers anew. A protected record offers just its own number; an
// editable one first gets the default worked out for the operator and then the operator's other
// numbers.
void CNetzDat::fuelle_bna_netznummern()
{
    QComboBox* feld = gib_bna_netznummer_feld();
    if (!feld || !fnetz) return;
    const QSignalBlocker sperre(feld);
    feld->clear();
    if (!fnetz->fBNA_NetzNr.isEmpty()) feld->addItem(fnetz->fBNA_NetzNr);
    if (!fnetzbasis->ist_schreibgeschuetzt()) {
        const CQString& evunummer = fnetz->schluessel.evunummer;
        const CQString liste = CNetzBetreiberData::gib_bna_netznr(evunummer);
        const bool bekannt = CNetzBetreiberData::gib_betreiber(evunummer) != nullptr;
        const CQString vorgabe = vorgabe_bna_netznummer(fnetz->fBNA_NetzNr, bekannt, liste);
        // A default that differs is written to the record at once and replaces the old entry, so
        // that field and record agree without the blocked signal.
        if (vorgabe != fnetz->fBNA_NetzNr) {
            fnetz->fBNA_NetzNr = vorgabe;
            feld->clear();
            feld->addItem(vorgabe);
        }
        // The number of the record is already in the list, so it is passed over to avoid showing
        // it twice.
        for (const QString& nummer : teile_bna_netznummern(liste))
            if (nummer != fnetz->fBNA_NetzNr) feld->addItem(nummer);
    }
    if (!fnetz->fBNA_NetzNr.isEmpty()) feld->setCurrentText(fnetz->fBNA_NetzNr);
}

// Checks an operator number against the one assigned to the operator. The result says whether to
// report, what to store and whether the field goes back; e.speichern is stored in each case, even
// after a message.
void CNetzDat::slot_BNA_EVUNr(const QString& text)
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const CQString& evunummer = fnetz->schluessel.evunummer;
    const SBnaBetriebsnummer e =
        pruefe_bna_betriebsnummer(CQString(text), CNetzBetreiberData::gib_bna_evunr(evunummer), fnetz->fBNA_EVUNr);
    if (e.meldung)
        CQMessageBox::critical(this, CQString(tr("BNetzA Betriebsnummer")),
                               CQString(tr("Betriebsnummer '%1' ist dem Netzbetreiber '%2' nicht zugeordnet !")
                                            .arg(text, evunummer)));
    fnetz->fBNA_EVUNr = e.speichern;
    if (e.zuruecksetzen)
        if (QComboBox* feld = gib_bna_betriebsnummer_feld()) {
            // Setting the text would send editTextChanged and call this slot again from within
            // itself.
            const QSignalBlocker sperre(feld);
            feld->setCurrentText(e.speichern);
        }
    // The list of network numbers depends on the operator, so it is built again after the number
    // has been stored.
    fuelle_bna_netznummern();
}

void CNetzDat::slot_BNA_NetzNr(const QString& text)
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const SBnaNetznummer e = pruefe_bna_netznummer(
        CQString(text), CNetzBetreiberData::gib_bna_netznr(fnetz->schluessel.evunummer), fnetz->fBNA_NetzNr);
    if (e.warnung)
        CQMessageBox::warning(this, CQString(tr("BNetzA Netznummer")),
                              CQString(tr("Netznummer '%1' ist nicht die Standard BNetzA Netznummer (=1) !")
                                           .arg(text)));
    fnetz->fBNA_NetzNr = e.speichern;
    if (e.zuruecksetzen)
        if (QComboBox* feld = gib_bna_netznummer_feld()) {
            const QSignalBlocker sperre(feld);
            feld->setCurrentText(e.speichern);
        }
    // The button looks for the structure by network number, so its label may change with the new
    // one.
    setze_strukturdaten_button();
}

// An entry picked from the list goes through the same check as typed text. The index sent by the
// signal is ignored, because the slot reads the field itself.
void CNetzDat::slot_BNA_EVUNr_a()
{
    if (QComboBox* feld = gib_bna_betriebsnummer_feld()) slot_BNA_EVUNr(feld->currentText());
}

void CNetzDat::slot_BNA_NetzNr_a()
{
    if (QComboBox* feld = gib_bna_netznummer_feld()) slot_BNA_NetzNr(feld->currentText());
}

// Takes last year's values into the record being edited: find and show them, ask if the record
// already has figures, write them, copy components and rights, and refresh the pages. Everything
// stays in memory until a save, except what kopiere_netzrechte does with the rights.
void CNetzDat::slot_vorjahreswerte()
{
    if (!fnetz || fnetzbasis->ist_schreibgeschuetzt()) return;
    const CSchluessel k = schluessel_aus_kopf();
    CSchluessel p = k;
    p.jahr = k.jahr > 0 ? k.jahr - 1 : 0;
    const CNetzZeiger vorjahresnetz = gib_netzdaten_zu_schluessel(p);
    // Never the record shown: the previous year is only read.
    const CNetzWerte v = ::lese_netzwerte(vorjahresnetz.get() == fnetz.get() ? nullptr : vorjahresnetz.get(), p);
    // Shown before the tests, so the prior-year cells are current even if nothing can be taken
    // over afterwards.
    zeige_vorjahreswerte(v);
    const QString jahr = QString::number(p.jahr);
    if (v.fjahr.isEmpty()) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Kein entsprechendes Netz in ") + jahr + tr(" gefunden !")));
        return;
    }
    if (!hat_quantitative_daten(v)) {
        CQMessageBox::information(this, gib_programmname(),
                                  CQString(tr("Keine quantitativen Daten im Netz in ") + jahr + tr(" gefunden !")));
        return;
    }
    // The comparison starts from the record and lays the inventory pages over it, so counts typed
    // in but not yet collected are seen as present.
    CNetzWerte c = ::lese_netzwerte(fnetz.get(), k);
    lese_bestandsseiten(c);
    bool mischen = false;
    if (hat_quantitative_daten(c)) {
        CQMessageBox frage(QMessageBox::Question, gib_programmname(),
                           tr("Im Netz sind bereits quantitative Netzdaten vorhanden !") +
                               tr("\nMischen: nur Werte übernehmen, welche noch nicht vorhanden sind"),
                           QMessageBox::NoButton, this);
        QAbstractButton* ueber = frage.addButton(tr("Überschreiben"), QMessageBox::AcceptRole);
        QAbstractButton* misch = frage.addButton(tr("Mischen"), QMessageBox::AcceptRole);
        QPushButton* abbruch = frage.addButton(tr("Abbrechen"), QMessageBox::RejectRole);
        // Cancel is both the default and the Escape button, so neither Enter nor Escape overwrites
        // data by accident.
        frage.setDefaultButton(abbruch);
        frage.setEscapeButton(abbruch);
        frage.exec();
        if (frage.clickedButton() == misch) {
            // The choice is remembered because the components further down are merged or replaced
            // by the same answer.
            mischen = true;
            // Merging completes c, the current values, from last year's and writes c. Overwriting
            // writes v directly, and so does the case without present figures, which needs no
            // question.
            mische_vorjahreswerte(v, c, fnetz->ist_schema_i());
            schreibe_netzwerte(k, c, fnetz);
        } else if (frage.clickedButton() == ueber) {
            schreibe_netzwerte(k, v, fnetz);
        } else {
            return;
        }
    } else {
        schreibe_netzwerte(k, v, fnetz);
    }
    if (auto vorjahr_voll = std::dynamic_pointer_cast<CGGDatensatz>(vorjahresnetz)) {
        if (vorjahr_voll != fnetz)
            fnetz->setze_komponenten(
                uebernimm_komponenten(fnetz->fkomponenten, vorjahr_voll->fkomponenten, mischen), true);
    }
    // Shows the record as just written. A refresh is enough, since the schema and so the tabs have
    // not changed.
    fuelle_seiten(k, true);
    if (frechte && vorjahresnetz && vorjahresnetz != fnetzbasis) {
        // A failure here concerns the rights only; the values and components already taken over
        // stay in the record.
        if (kopiere_netzrechte(*vorjahresnetz, *fnetzbasis)) {
            frechte->zeige_netzrechte(fnetzbasis->fiddatenbank, k);
        } else {
            CQCat::gib_instanz()->error(CQString(tr("Fehler beim Kopieren der Netzrechte")));
            zeige_protokollfenster();
            CQMessageBox::critical(this, CQString(tr("Netz kopieren")),
                                   CQString(tr("Beim Kopieren der Netzrechte sind Fehler aufgetreten !")));
        }
    }
}

// Renews what depends on other pages when the user changes the tab. Sums are read again when a
// page that shows them is opened, so counts just typed on the inventory pages are included.
void CNetzDat::tabbarselected_slot()
{
    if (!ftabs || !fnetz) return;
    QWidget* aktuell = ftabs->currentWidget();
    if (aktuell && (aktuell == fallg_b_xuev || aktuell == ftrafos)) aktualisiere_summen();
    if (fnetz->ist_schema_i()) {
        // The industry choice is made on fallg_b but affects another page: the final consumers for
        // voltage group 0, the transformers for the other groups.
        const bool industrie = fallg_b->radio_industrie->isChecked();
        if (fnetz->schluessel.spgruppe == 0)
            fletztverbraucher->setze_industrienetz(industrie);
        else
            ftrafos->setze_industrienetz(industrie);
    }
}

// Carries totals from the inventory pages to the pages that show them. It reads the controls, not
// the record, so the pages must be filled before. Customer version 23 has its own way: just one
// total, for medium voltage, on the transformer page.
void CNetzDat::aktualisiere_summen()
{
    if (!fnetz || !fstationen) return;
    if (gib_ovmisc_kundenversion() != 23) {
        // Holds one place for each entry of NETZWERTE_STATIONSCODES; this size and the 8 in the
        // sum below have to follow if that list grows.
        int stationen[8];
        for (size_t i = 0; i < NETZWERTE_STATIONSCODES.size(); ++i)
            stationen[i] = fstationen->gib_bestandswert(NETZWERTE_STATIONSCODES[i]);
        std::vector<int> anlagen;
        // Code 5 counts in schema i only. A total covers the set cells, so 3, unset and 2 give 5.
        for (int code : {1, 2, 3, 4, 5, 0})
            if (code != 5 || fnetz->ist_schema_i()) anlagen.push_back(fanlagen->gib_bestandswert(code));
        const int s = summe_gesetzter(stationen, 8);
        const int a = summe_gesetzter(anlagen.data(), anlagen.size());
        fallg_b_xuev->vNAuW->setValue(wert_oder_null(a));
        fallg_b_xuev->vNASta->setValue(wert_oder_null(s));
        fallg_b_xuev->vNAKu->setValue(wert_oder_null(fstationen->gib_bestandswert(20)));
    } else if (fnetz->ist_mittelspannung()) {
        ftrafos->vNTrSNE->setValue(fstationen->gib_summe_anzahl());
    }
}

// Writes a newly chosen voltage group straight into the key of the record. Only the choice in the
// head is expected as sender; any other is logged and left alone.
void CNetzDat::auswahl_geandert_slot(CPopupAuswahl* auswahl)
{
    if (fladen || !auswahl) return;
    const QSignalBlocker sperre(this);
    const CQString code = auswahl->gib_text();
    if (!fnetzhead || auswahl != fnetzhead->wNASg) {
        CQCat::gib_instanz()->error(CQString(QStringLiteral("CNetzDat::auswahl_geandert_slot line: %1").arg(1029)));
        return;
    }
    // An unknown code is reported by an exception. The user gets a warning and the choice is
    // emptied, so that the invalid text does not stay on display.
    try {
        if (fnetz) fnetz->schluessel.setze_vdn_spannungsgruppe(code.toStdString());
    } catch (CFehlerBasis&) {
        CQMessageBox::warning(auswahl, CQString(tr("Fehler in Auswahl")),
                              CQString(tr("%1 ist keine gültige Kennziffer!").arg(code)));
        auswahl->setze_text(CQString());
        CQCat::gib_instanz()->debug(
            CQString(QStringLiteral("Exception in CNetzDat::auswahl_geandert_slot. line:%1").arg(1036)));
    }
}

// Renews the customer count on the general page after the component page has changed it. This
// applies to editable oe records from 2014 on; the page must still be a tab, which it is not for
// extra-high voltage.
void CNetzDat::slot_komponentendaten()
{
    if (!fkomponenten_xuev || ftabs->indexOf(fkomponenten_xuev) < 0 || !fnetz) return;
    if (fnetz->ist_schreibgeschuetzt() || fnetz->schluessel.jahr <= 2013 || !fnetzbasis->ist_oe_schema()) return;
    if (!fkomponenten_xuev->kundenzahl_geaendert()) return;
    if (fnetz->ist_schema_b())
        fallg_b_xuev->aktualisiere_kundenzahl();
    else
        fallg_a_xuev->aktualisiere_kundenzahl();
}

void CNetzDat::markiere_vorjahresfelder()
{
    if (!fallg_a) return;
    fallg_a->setze_vorjahresfarbe();
    fallg_a_xuev->setze_vorjahresfarbe();
    fallg_b->setze_vorjahresfarbe();
    fallg_b_xuev->setze_vorjahresfarbe();
    ftrafos->setze_vorjahresfarbe();
    ftrafos_xuev->setze_vorjahresfarbe();
    fletztverbraucher->setze_vorjahresfarbe();
}

void CNetzDat::SlotExit()
{
    close();
}

// Does the work that belongs to closing, then lets the form go. Nothing is saved here.
void CNetzDat::closeEvent(QCloseEvent* ereignis)
{
    // The factors are read once at the end instead of after each write that concerned them. A
    // returned text is an error and goes to the log; closing continues in either case.
    if (fnetzentgelt_geaendert) {
        const CQString text = CImport::lese_netzentgeltfaktoren();
        if (!text.isEmpty())
            protokolliere_meldung(3, funktion_klasse(), CQString("lese_netzentgeltfaktoren"), text);
        fnetzentgelt_geaendert = false;
    }
    if (fmdifenster) {
        // The frame goes with the next event round (it may be the one
        // deleting this form now); the form leaves it.
        CQMdiSubWindow* fenster = fmdifenster;
        // Cleared so that the destructor, which follows through the delete-on-close attribute,
        // finds no frame to give up a second time.
        fmdifenster = nullptr;
        fenster->hide();
        fenster->deleteLater();
    }
    zaehle_fenster_ab();
    ereignis->accept();
}

void CNetzDat::resizeEvent(QResizeEvent* ereignis)
{
    CWidget::resizeEvent(ereignis);
}
