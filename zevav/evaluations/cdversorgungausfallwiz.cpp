/*
 * Three-page wizard that collects the choices for an availability evaluation: report years,
 * operator and scheme first, then the networks, then the period and the method. The networks in
 * memory supply the years, the years supply the operators, and start year, operator and scheme
 * together decide which networks page 2 offers. Call initialisiere before showing the wizard,
 * because it fills page 1 and returns false when no report year exists. Each page entry runs
 * pageselected_slot, which rebuilds what depends on the earlier pages. The input check keeps its
 * result in feingaben_ok, which page 3 and the finish button both follow. The gib_ methods read
 * the choices from the widgets, which still hold them after the dialog has closed.
 */
#include "zevav/evaluations/cdversorgungausfallwiz.h"

#include "foundation/core/fangen.h"
#include "foundation/gui/covmisc.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/verzeichnisse.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/pixmaps.h"
#include "zevav/evaluations/verfuegbarkeit_netze.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/netzliste.h"
#include "zevav/model/stromglobal.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <QWizardPage>

#include <set>

namespace {

// Looks up the text under the form's own translation context. The tr() calls in the wizard class
// use a different context, so a text moved between the two needs its translation moved as well.
QString tr_form(const char* text) { return QCoreApplication::translate("CdVersorgungausfallWizBase", text); }

// Page 3 is complete exactly while the wizard's input check passes.
class CPruefseite : public QWizardPage {
public:
    explicit CPruefseite(QWidget* eltern, const bool& ok) : QWizardPage(eltern), fok(ok) {}
    bool isComplete() const override { return fok; }
    // Makes QWizard ask isComplete again. The page cannot notice a change of the flag by itself,
    // so whoever changes the flag has to call this afterwards.
    void melde_geaendert() { emit completeChanged(); }

private:
    // A reference, not a copy, so the page sees each later result of the check. The bool must
    // therefore live as long as the page is in use; here it is a member of the wizard that owns
    // the page.
    const bool& fok;
};

QLabel* fette_beschriftung(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setText(text);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    l->setWordWrap(false);
    return l;
}

// Radio buttons with the same parent exclude each other in Qt. Passing the group box as parent
// therefore gives each group its own independent choice, even though several groups share page 3.
QRadioButton* knopf(QWidget* eltern, QLayout* layout, const char* name, const QString& text)
{
    auto* r = new QRadioButton(eltern);
    r->setObjectName(QString::fromLatin1(name));
    r->setText(text);
    layout->addWidget(r);
    return r;
}

QGroupBox* gruppe(QWidget* eltern, const char* name, const QString& titel)
{
    auto* g = new QGroupBox(eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setTitle(titel);
    return g;
}

// Item role holding the position of the network's key in fangebot. It travels with the item, so
// sorting a list or moving an item to the other list does not break the link to the network.
constexpr int SCHLUESSEL_ROLLE = Qt::UserRole + 1;

}  // namespace

// Builds the three pages and registers them under the ids 1, 2 and 3. pageselected_slot and the
// page swap in the constructor rely on exactly these ids, and the wizard starts with the lowest
// one.
void CdVersorgungausfallWizBase::setupUi(QWizard* w)
{
    w->setObjectName(QStringLiteral("CdVersorgungausfallWizBase"));
    w->resize(588, 561);
    w->setWindowTitle(tr_form("Ermittlung Verfügbarkeitskenngrößen"));
    w->setWizardStyle(QWizard::ModernStyle);
    // setOptions replaces the whole set of options, so the help button is the only one left on
    // here. The constructor then switches that off too.
    w->setOptions(QWizard::HaveHelpButton);

    // ---- page 1 ----
    wizardPage1 = new QWizardPage(w);
    wizardPage1->setObjectName(QStringLiteral("wizardPage1"));
    wizardPage1->setTitle(tr_form("Schritt 1"));
    wizardPage1->setSubTitle(tr_form("Auswahl des Berichtsjahres und Netzbetreibers"));
    auto* raster1 = new QGridLayout(wizardPage1);
    raster1->setSpacing(6);
    raster1->setContentsMargins(11, 11, 11, 11);
    raster1->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 0, 0);
    ZeitbereichLabel = fette_beschriftung(wizardPage1, "ZeitbereichLabel", tr_form("Bericht über<br>mehrere Jahre"));
    raster1->addWidget(ZeitbereichLabel, 1, 0);
    fZeitbereichcheckBox = new QCheckBox(wizardPage1);
    fZeitbereichcheckBox->setObjectName(QStringLiteral("fZeitbereichcheckBox"));
    raster1->addWidget(fZeitbereichcheckBox, 1, 1);
    fberichtsjahrLabel = fette_beschriftung(wizardPage1, "fberichtsjahrLabel", tr_form("Berichtsjahr von"));
    raster1->addWidget(fberichtsjahrLabel, 2, 0);
    fvonjahrCombo = new CComboBox(wizardPage1, CQString("fvonjahrCombo"));
    fvonjahrCombo->setObjectName(QStringLiteral("fvonjahrCombo"));
    fvonjahrCombo->setMaximumWidth(100);
    raster1->addWidget(fvonjahrCombo, 2, 1, 1, 2);
    fberichtsjahrLabel2 = fette_beschriftung(wizardPage1, "fberichtsjahrLabel2", tr_form("bis"));
    raster1->addWidget(fberichtsjahrLabel2, 2, 3);
    fbisjahrCombo = new CComboBox(wizardPage1, CQString("fbisjahrCombo"));
    fbisjahrCombo->setObjectName(QStringLiteral("fbisjahrCombo"));
    fbisjahrCombo->setMaximumWidth(100);
    raster1->addWidget(fbisjahrCombo, 2, 4);
    raster1->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 5);
    fEVULabel = fette_beschriftung(wizardPage1, "fEVULabel", tr_form("Netzbetreiber"));
    raster1->addWidget(fEVULabel, 3, 0);
    fEVUCombo = new CComboBox(wizardPage1, CQString("fEVUCombo"));
    fEVUCombo->setObjectName(QStringLiteral("fEVUCombo"));
    raster1->addWidget(fEVUCombo, 3, 1, 1, 5);
    landGroup = gruppe(wizardPage1, "landGroup", tr_form("Länderschema"));
    auto* land = new QVBoxLayout(landGroup);
    landradioButton_de = knopf(landGroup, land, "landradioButton_de", tr_form("Erfassungsschema Deutschland"));
    landradioButton_de->setChecked(true);
    landradioButton_at = knopf(landGroup, land, "landradioButton_at", tr_form("Erfassungsschema Österreich"));
    raster1->addWidget(landGroup, 4, 0, 1, 6);
    raster1->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    w->setPage(1, wizardPage1);

    // ---- page 2 ----
    wizardPage2 = new QWizardPage(w);
    wizardPage2->setObjectName(QStringLiteral("wizardPage2"));
    wizardPage2->setTitle(tr_form("Schritt 2"));
    wizardPage2->setSubTitle(tr_form("Auswahl der Netze"));
    auto* raster2 = new QGridLayout(wizardPage2);
    raster2->setSpacing(6);
    raster2->setContentsMargins(11, 11, 11, 11);
    falleNetzeListBox = new QListWidget(wizardPage2);
    falleNetzeListBox->setObjectName(QStringLiteral("falleNetzeListBox"));
    falleNetzeListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    raster2->addWidget(falleNetzeListBox, 0, 0);
    auto* mitte = new QVBoxLayout();
    // Creates a button as a child of page 2 and appends it to the middle column. The order of the
    // calls is the order on screen, with the stretch placed before the button that takes over all
    // networks.
    auto neuer_knopf = [this, mitte](const char* name, const QString& text) {
        auto* b = new QPushButton(wizardPage2);
        b->setObjectName(QString::fromLatin1(name));
        b->setText(text);
        mitte->addWidget(b);
        return b;
    };
    fplusButton = neuer_knopf("fplusButton", tr_form(">>"));
    fminusButton = neuer_knopf("fminusButton", tr_form("<<"));
    mitte->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    falleButton = neuer_knopf("falleButton", tr_form("alle"));
    falleButton->setToolTip(tr_form("alle Netze übernehmen"));
    raster2->addLayout(mitte, 0, 1);
    fauswahlNetzeListBox = new QListWidget(wizardPage2);
    fauswahlNetzeListBox->setObjectName(QStringLiteral("fauswahlNetzeListBox"));
    fauswahlNetzeListBox->setSelectionMode(QAbstractItemView::SingleSelection);
    raster2->addWidget(fauswahlNetzeListBox, 0, 2);
    anzeigeNetzebuttonGroup = gruppe(wizardPage2, "anzeigeNetzebuttonGroup", tr_form("Darstellung Netze"));
    auto* anzeige = new QHBoxLayout(anzeigeNetzebuttonGroup);
    anzeigeNetze1_radioButton = knopf(anzeigeNetzebuttonGroup, anzeige, "anzeigeNetze1_radioButton", tr_form("Nummer (Name)"));
    anzeigeNetze1_radioButton->setChecked(true);
    anzeigeNetze2_radioButton = knopf(anzeigeNetzebuttonGroup, anzeige, "anzeigeNetze2_radioButton", tr_form("Name (Nummer)"));
    raster2->addWidget(anzeigeNetzebuttonGroup, 1, 0, 1, 3);
    w->setPage(2, wizardPage2);

    // ---- page 3 ----
    wizardPage3 = new QWizardPage(w);
    wizardPage3->setObjectName(QStringLiteral("wizardPage3"));
    wizardPage3->setTitle(tr_form("Schritt 3"));
    wizardPage3->setSubTitle(tr_form("Auswahl des Zeitbereiches"));
    auto* spalte3 = new QVBoxLayout(wizardPage3);
    groupBox10 = gruppe(wizardPage3, "groupBox10", tr_form("Zeitbereich"));
    auto* zeit = new QGridLayout(groupBox10);
    textLabel4 = new QLabel(tr_form("Von  [(T)T.(M)M.(JJJJ) hh:mm(:ss)]"), groupBox10);
    textLabel4->setObjectName(QStringLiteral("textLabel4"));
    zeit->addWidget(textLabel4, 0, 0);
    fvonDatumLineEdit2 = new CDatumLineEdit2(groupBox10, CQString("fvonDatumLineEdit2"));
    fvonDatumLineEdit2->setObjectName(QStringLiteral("fvonDatumLineEdit2"));
    zeit->addWidget(fvonDatumLineEdit2, 1, 0);
    spacer1 = new QLabel(groupBox10);
    spacer1->setObjectName(QStringLiteral("spacer1"));
    spacer1->setFixedSize(10, 20);
    zeit->addWidget(spacer1, 1, 1);
    spacer2 = new QLabel(groupBox10);
    spacer2->setObjectName(QStringLiteral("spacer2"));
    spacer2->setFixedSize(10, 20);
    zeit->addWidget(spacer2, 1, 2);
    textLabel5 = new QLabel(tr_form("Bis  [(T)T.(M)M.(JJJJ) hh:mm(:ss)]"), groupBox10);
    textLabel5->setObjectName(QStringLiteral("textLabel5"));
    zeit->addWidget(textLabel5, 0, 3);
    fbisDatumLineEdit2 = new CDatumLineEdit2(groupBox10, CQString("fbisDatumLineEdit2"));
    fbisDatumLineEdit2->setObjectName(QStringLiteral("fbisDatumLineEdit2"));
    zeit->addWidget(fbisDatumLineEdit2, 1, 3);
    spalte3->addWidget(groupBox10);

    groupBoxAuswertung = gruppe(wizardPage3, "groupBoxAuswertung", tr_form("Auswertungsart"));
    auto* art = new QHBoxLayout(groupBoxAuswertung);
    kenngrbuttonGroup = gruppe(groupBoxAuswertung, "kenngrbuttonGroup", tr_form("Kenngrößen"));
    auto* kenn = new QVBoxLayout(kenngrbuttonGroup);
    kenngr1radioButton = knopf(kenngrbuttonGroup, kenn, "kenngr1radioButton", tr_form("DISQUAL-ähnlich (VU > 1 Sekunde)"));
    kenngr1radioButton->setChecked(true);
    kenngr2radioButton = knopf(kenngrbuttonGroup, kenn, "kenngr2radioButton", tr_form("DISQUAL-original (VU > 3 Minuten)"));
    art->addWidget(kenngrbuttonGroup);
    methodebuttonGroup = gruppe(groupBoxAuswertung, "methodebuttonGroup", tr_form("DISQUAL-Methode (in Mittelspannung)"));
    auto* meth = new QVBoxLayout(methodebuttonGroup);
    methodeAradioButton = knopf(methodebuttonGroup, meth, "methodeAradioButton", tr_form("a (Kundenanzahlen)"));
    methodeAradioButton->setChecked(true);
    methodeBradioButton = knopf(methodebuttonGroup, meth, "methodeBradioButton", tr_form("b (Inst. Bemessungsscheinleistung)"));
    methodeCradioButton = knopf(methodebuttonGroup, meth, "methodeCradioButton", tr_form("c (Unterbr. Umspannstationen)"));
    art->addWidget(methodebuttonGroup);
    spalte3->addWidget(groupBoxAuswertung);

    groupBoxKatasthophe = gruppe(wizardPage3, "groupBoxKatasthophe", tr_form("Berücksichtigung von"));
    auto* kat = new QHBoxLayout(groupBoxKatasthophe);
    fKatasthopheLabel = new QLabel(tr_form("Naturkatastrophen"), groupBoxKatasthophe);
    fKatasthopheLabel->setObjectName(QStringLiteral("fKatasthopheLabel"));
    kat->addWidget(fKatasthopheLabel);
    fkatastropheBox = new QCheckBox(groupBoxKatasthophe);
    fkatastropheBox->setObjectName(QStringLiteral("fkatastropheBox"));
    fkatastropheBox->setMinimumSize(15, 20);
    kat->addWidget(fkatastropheBox);
    kat->addStretch();
    spalte3->addWidget(groupBoxKatasthophe);
    spalte3->addStretch();
    w->setPage(3, wizardPage3);
}

// Builds the form, swaps in the page with the input check and connects the signals. No data is
// loaded here; that is left to initialisiere.
CdVersorgungausfallWiz::CdVersorgungausfallWiz(QWidget* eltern, const char*, bool, Qt::WindowFlags flags)
    : QWizard(eltern, flags)
{
    fform.setupUi(this);
    // Page 3 is replaced by one that asks the input check.
    auto* seite3 = new CPruefseite(this, feingaben_ok);
    seite3->setObjectName(QStringLiteral("wizardPage3"));
    seite3->setTitle(fform.wizardPage3->title());
    seite3->setSubTitle(fform.wizardPage3->subTitle());
    // Moves the finished layout with all its widgets to the new page, since setLayout gives them a
    // new parent. It must happen before the old page is deleted, which would otherwise take the
    // date fields and radio buttons with it.
    seite3->setLayout(fform.wizardPage3->layout());
    // removePage only takes the page out of the wizard and does not destroy it, hence the separate
    // delete.
    removePage(3);
    delete fform.wizardPage3;
    // From here on the form points to the new page. initialisiere sets its help text through this
    // pointer, and pruefe_eingaben_slot casts it to CPruefseite, so it must not be set to a page
    // of another type.
    fform.wizardPage3 = seite3;
    setPage(3, seite3);

    setWindowIcon(gib_icon(CQString("wizard"), false));
    setOption(QWizard::HaveHelpButton, false);
    ffinishButton = button(QWizard::FinishButton);
    // Stays disabled until pruefe_eingaben_slot finds a complete input.
    ffinishButton->setEnabled(false);
    const CColor& farbe = gib_sv_farbe_pflichteintrag();
    for (CDatumLineEdit2* edit : {fform.fvonDatumLineEdit2, fform.fbisDatumLineEdit2}) {
        edit->setze_pflicht(true);
        edit->setze_pflichtfarbe(QColor(farbe.gib_rot(), farbe.gib_gruen(), farbe.gib_blau()));
    }
    fform.spacer1->hide();

    connect(ffinishButton, &QAbstractButton::clicked, this, &CdVersorgungausfallWiz::finishButton_clicked_slot);
    connect(button(QWizard::CancelButton), &QAbstractButton::clicked, this,
            &CdVersorgungausfallWiz::cancelButton_clicked_slot);
    connect(fform.fplusButton, &QPushButton::clicked, this, &CdVersorgungausfallWiz::plusbutton_clicked_slot);
    connect(fform.fminusButton, &QPushButton::clicked, this, &CdVersorgungausfallWiz::minusbutton_clicked_slot);
    connect(this, &QWizard::currentIdChanged, this, &CdVersorgungausfallWiz::pageselected_slot);
    connect(fform.fvonDatumLineEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CdVersorgungausfallWiz::pruefe_eingaben_slot);
    connect(fform.fbisDatumLineEdit2, &CDatumLineEdit2::date_changed_signal, this,
            &CdVersorgungausfallWiz::pruefe_eingaben_slot);
    // clicked is sent for user clicks only, not for setChecked, so the method slots can set the
    // buttons themselves without being called again.
    connect(fform.methodeAradioButton, &QRadioButton::clicked, this, &CdVersorgungausfallWiz::methode_a_slot);
    connect(fform.methodeBradioButton, &QRadioButton::clicked, this, &CdVersorgungausfallWiz::methode_b_slot);
    connect(fform.falleButton, &QPushButton::released, this, &CdVersorgungausfallWiz::alleButton_clicked_slot);
    connect(fform.methodeCradioButton, &QRadioButton::clicked, this, &CdVersorgungausfallWiz::methode_c_slot);
    connect(fform.fZeitbereichcheckBox, &QCheckBox::toggled, this, &CdVersorgungausfallWiz::zeitbereich_toggled);
    // activated is sent only when the user picks an entry. Code that changes one of these three
    // boxes has to call the matching slot itself, as initialisiere and fuelle_evu_combobox do.
    connect(fform.fvonjahrCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CdVersorgungausfallWiz::vonjahrgewaehlt_slot);
    connect(fform.fbisjahrCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CdVersorgungausfallWiz::bisjahrgewaehlt_slot);
    connect(fform.fEVUCombo, QOverload<int>::of(&QComboBox::activated), this,
            &CdVersorgungausfallWiz::evugewaehlt_slot);
    connect(fform.anzeigeNetze1_radioButton, &QRadioButton::clicked, this, &CdVersorgungausfallWiz::anzeigeNetze_slot);
    connect(fform.anzeigeNetze2_radioButton, &QRadioButton::clicked, this, &CdVersorgungausfallWiz::anzeigeNetze_slot);
}

CdVersorgungausfallWiz::~CdVersorgungausfallWiz() = default;

// Sets help texts, fills the year boxes from the networks in memory and preselects the latest
// year. The networks must be loaded before the call. Without any year it warns the user and
// returns false, leaving the operator box unfilled.
bool CdVersorgungausfallWiz::initialisiere()
{
    fform.wizardPage1->setPixmap(QWizard::WatermarkPixmap,
                                 QPixmap(gib_support_dir(false).absoluteFilePath(QStringLiteral("mastbild.png"))));
    const QString saetze[] = {
        tr("Eingabe des Berichtsjahres bzw. des Zeitbereichs und des Netzbetreibers für die die Auswertung "
           "durchgeführt werden soll."),
        tr("Auswahl der Netze, für die die Auswertung durchgeführt werden soll."),
        tr("Einstellen des Zeitbereiches (der innerhalb des gewählten Berichtsjahres bzw. der Berichtsjahre liegen "
           "muss) und der Art der DISQUAL Auswertung."),
    };
    const QString koepfe[] = {tr("Schritt %1:").arg(1), tr("Schritt %2:").arg(2), tr("Schritt %3:").arg(3)};
    // The three arrays belong together by index: entry 0 of each is for page 1, entry 2 for page
    // 3.
    QWizardPage* seiten[] = {fform.wizardPage1, fform.wizardPage2, fform.wizardPage3};
    for (int i = 0; i < 3; ++i) {
        const QString hilfe = koepfe[i] + QStringLiteral("<br>") + saetze[i];
        seiten[i]->setToolTip(hilfe);
        seiten[i]->setWhatsThis(hilfe);
    }
    fevu.clear();
    fform.fZeitbereichcheckBox->setChecked(fzeitbereich);

    // Both flags first record which schemes occur among the networks, and both can become true.
    // Later anzeigeNetze_slot narrows foesterreich down to the scheme the user has chosen.
    foesterreich = false;
    fdeutsche_netze = false;
    // The set drops duplicates and sorts ascending. Networks of 2021, 2019 and 2021 give the
    // entries 2019 and 2021, and its last element is the latest year, here 2021.
    std::set<uint32_t> jahre;
    for (const CNetzZeiger& netz : gib_netzliste()) {
        if (!netz) continue;
        jahre.insert(netz->gib_schluessel_wert().jahr);
        if (netz->ist_oe_schema())
            foesterreich = true;
        else
            fdeutsche_netze = true;
    }
    for (uint32_t jahr : jahre) {
        fform.fvonjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)), -1);
        fform.fbisjahrCombo->fuege_eintrag_ein(CQString(QString::number(jahr)), -1);
    }
    if (jahre.empty()) {
        melde_warnung(this, CQString(tr("Warnung")), CQString(tr("Es sind keine Berichtjahre bekannt")));
        return false;
    }
    const CQString letztes(QString::number(*jahre.rbegin()));
    fform.fvonjahrCombo->setze_aktuellen_text(letztes);
    fform.fbisjahrCombo->setze_aktuellen_text(letztes);
    // Setting the text of the box does not send activated, so the slot is called by hand. It takes
    // over fvonjahr and fills the operator box.
    vonjahrgewaehlt_slot();
    // With a single year there is nothing to choose, so the box is locked. The end year starts
    // locked and is released by zeitbereich_toggled.
    fform.fvonjahrCombo->setEnabled(jahre.size() != 1);
    fform.fbisjahrCombo->setEnabled(false);
    // The scheme is a question only when networks of both kinds exist. Otherwise the group stays
    // hidden and foesterreich already holds the one possible answer.
    const bool beide = fdeutsche_netze && foesterreich;
    fform.landGroup->setVisible(beide);
    // Customer version 25 starts with the Austrian scheme. The German button, preset by the form,
    // goes off by itself because both share one parent.
    if (beide && gib_ovmisc_kundenversion() == 25) fform.landradioButton_at->setChecked(true);
    return true;
}

// Reads the start year or the end year from its box. Text that is not a number is logged and gives
// -1, which the year slots treat as no change.
int CdVersorgungausfallWiz::gib_gewaehltes_jahr(bool von)
{
    CComboBox* box = von ? fform.fvonjahrCombo : fform.fbisjahrCombo;
    bool ok = false;
    const int jahr = box->currentText().toInt(&ok, 10);
    if (!ok) {
        CQCat::gib_instanz()->error(CQString(tr("Fehler in") + QStringLiteral(" CdVersorgungausfallWiz::gib_gewaehltes_jahr")));
        return -1;
    }
    // An end year before the start year is raised to it, in the box as well as in the result: with
    // fvonjahr 2020 and 2018 in the box, both become 2020. The comparison uses the member, not the
    // start box, so fvonjahr must be up to date before this is called.
    if (!von && jahr < fvonjahr) {
        fform.fbisjahrCombo->setze_aktuellen_text(CQString(QString::number(fvonjahr)));
        return fvonjahr;
    }
    return jahr;
}

// The row in the box is also the index into fevu_nummern, because the shown text contains the
// catalogue text besides the number. No selection, or a row beyond the list, gives an empty
// string.
CQString CdVersorgungausfallWiz::gib_gewaehlte_evu()
{
    const int i = fform.fEVUCombo->currentIndex();
    if (i < 0 || i >= static_cast<int>(fevu_nummern.size())) return CQString();
    return fevu_nummern[static_cast<size_t>(i)];
}

// Follows each item on the right-hand list from its stored index to the key in fangebot and from
// there to the network in fnetze. Items that lead nowhere are skipped, so the result holds no null
// pointers. Its order is that of the list on screen.
std::vector<std::shared_ptr<CGGDatensatz>> CdVersorgungausfallWiz::gib_gewaehlte_netze()
{
    std::vector<std::shared_ptr<CGGDatensatz>> netze;
    for (int i = 0; i < fform.fauswahlNetzeListBox->count(); ++i) {
        bool ok = false;
        const int index = fform.fauswahlNetzeListBox->item(i)->data(SCHLUESSEL_ROLLE).toInt(&ok);
        if (!ok || index < 0 || index >= static_cast<int>(fangebot.size())) continue;
        const auto it = fnetze.find(fangebot[static_cast<size_t>(index)]);
        if (it != fnetze.end() && it->second) netze.push_back(it->second);
    }
    return netze;
}

// Reads the field anew on each call and returns a reference to the member. A caller that keeps the
// reference sees the value change with the next call, so copy it if the old one is needed.
// gib_bis_datum works the same way.
const QDateTime& CdVersorgungausfallWiz::gib_von_datum()
{
    fvon_datum = fform.fvonDatumLineEdit2->gib_qdatetime();
    return fvon_datum;
}

const QDateTime& CdVersorgungausfallWiz::gib_bis_datum()
{
    fbis_datum = fform.fbisDatumLineEdit2->gib_qdatetime();
    return fbis_datum;
}

// c is the answer when neither a nor b is checked. Entering page 3 selects b, so b is also the
// result when the method group is hidden there.
CQString CdVersorgungausfallWiz::gib_methode()
{
    if (fform.methodeAradioButton->isChecked()) return CQString("a");
    if (fform.methodeBradioButton->isChecked()) return CQString("b");
    return CQString("c");
}

bool CdVersorgungausfallWiz::gib_hoehere_gewalt() { return fform.fkatastropheBox->isChecked(); }

// True stands for the choice above 3 minutes, false for the one above 1 second.
bool CdVersorgungausfallWiz::gib_disqual_original() { return fform.kenngr2radioButton->isChecked(); }

// Collects the operators that have a network in the chosen years and lists each once, sorted by
// number. The operator used last is preselected if it is among them, otherwise the first one.
void CdVersorgungausfallWiz::fuelle_evu_combobox()
{
    const int y1 = gib_gewaehltes_jahr(true);
    // Without the time range the end year equals the start year, so only that one year counts.
    // With 2019 to 2021, a network of 2018 adds no operator.
    const int y2 = fzeitbereich ? gib_gewaehltes_jahr(false) : y1;
    const QString zuletzt = gib_evu_zuletzt_verwendet();
    std::set<CQString> nummern;
    for (const std::shared_ptr<CGGDatensatz>& netz : gib_alle_netze()) {
        if (!netz) continue;
        const int jahr = static_cast<int>(netz->gib_schluessel_wert().jahr);
        // With the time range the operators of the years from the start to the end year.
        if (jahr >= y1 && jahr <= y2) nummern.insert(netz->gib_schluessel_wert().evunummer);
    }
    fevu_nummern.clear();
    fform.fEVUCombo->clear();
    int aktuell = 0;
    for (const CQString& nummer : nummern) {
        // The size before the append is the row this operator is about to get. If the last used
        // one comes second in the set, one number is already stored and aktuell becomes 1.
        if (nummer == zuletzt) aktuell = static_cast<int>(fevu_nummern.size());
        fform.fEVUCombo->fuege_eintrag_ein(CQString(QStringLiteral("%1 %2").arg(nummer, gib_katalogtext(nummer))), -1);
        fevu_nummern.push_back(nummer);
    }
    // -1 leaves the box without a selection when no operator was found, and gib_gewaehlte_evu then
    // returns an empty number.
    fform.fEVUCombo->setCurrentIndex(fevu_nummern.empty() ? -1 : aktuell);
    fform.fEVUCombo->setEnabled(fevu_nummern.size() != 1);
    // setCurrentIndex does not send activated, so fevu has to be updated by hand. Otherwise page 2
    // would filter by the previous operator.
    evugewaehlt_slot();
}

// Empties both network lists even when the same year is picked again; page 2 fills them on entry.
// The operators are rebuilt only for a readable year that differs from the current one.
void CdVersorgungausfallWiz::vonjahrgewaehlt_slot()
{
    const int jahr = gib_gewaehltes_jahr(true);
    fform.falleNetzeListBox->clear();
    fform.fauswahlNetzeListBox->clear();
    if (jahr != fvonjahr && jahr != -1) {
        // Must be set before the operators are collected, because gib_gewaehltes_jahr checks the
        // end year against this member.
        fvonjahr = jahr;
        fuelle_evu_combobox();
    }
}

void CdVersorgungausfallWiz::bisjahrgewaehlt_slot()
{
    const int jahr = gib_gewaehltes_jahr(false);
    fform.falleNetzeListBox->clear();
    fform.fauswahlNetzeListBox->clear();
    if (jahr != fbisjahr && jahr != -1) {
        fbisjahr = jahr;
        fuelle_evu_combobox();
    }
}

void CdVersorgungausfallWiz::zeitbereich_toggled(bool)
{
    // fuelle_evu_combobox and setze_datumsgrenzen use the end year only while this flag is set.
    fzeitbereich = fform.fZeitbereichcheckBox->isChecked();
    fform.fbisjahrCombo->setEnabled(fzeitbereich);
}

void CdVersorgungausfallWiz::evugewaehlt_slot() { fevu = gib_gewaehlte_evu(); }

// Prepares the page just entered, whether it was reached forwards or backwards. Other ids, such as
// -1 for no current page, do nothing.
void CdVersorgungausfallWiz::pageselected_slot(int aid)
{
    if (aid == 1) {
        // anzeigeNetze_slot may have replaced the flag with the chosen scheme. It is worked out
        // again from the networks here, so that a new choice on page 1 is taken into account on
        // the next visit to page 2.
        foesterreich = false;
        for (const CNetzZeiger& netz : gib_netzliste())
            if (netz && netz->ist_oe_schema()) foesterreich = true;
    } else if (aid == 2) {
        // Also runs on the way back from page 3, so the selected networks and the period start
        // afresh each time page 2 is entered.
        anzeigeNetze_slot();
        setze_datumsgrenzen();
    } else if (aid == 3) {
        betrete_seite3();
    }
}

// Rebuilds the offer on page 2 from start year, operator and scheme, and empties the selection. It
// also serves the two display buttons, so changing the display means selecting the networks again.
void CdVersorgungausfallWiz::anzeigeNetze_slot()
{
    // Turns the flag from "such networks exist" into "this scheme is chosen". With only one kind
    // of network the radio buttons are hidden and must not be asked.
    if (fdeutsche_netze && foesterreich) foesterreich = fform.landradioButton_at->isChecked();
    fform.falleNetzeListBox->clear();
    fform.fauswahlNetzeListBox->clear();
    // Cleared together with the lists, because the items carry indexes into fangebot, and these
    // would point to wrong keys after a refill.
    fnetze.clear();
    fangebot.clear();
    const bool nummer_zuerst = fform.anzeigeNetze1_radioButton->isChecked();
    const unsigned kunde = gib_ovmisc_kundenversion();
    // Only the networks of the start year are offered, also when the time range is switched on.
    for (const std::shared_ptr<CGGDatensatz>& netz : ::gib_netze_des_jahres(static_cast<uint32_t>(fvonjahr))) {
        if (!netz) continue;
        const CSchluessel& s = netz->gib_schluessel_wert();
        if (s.evunummer != fevu) continue;
        // Lets networks with spgruppe 0 through although ist_disqual_netz rejects them. In the
        // German scheme this holds for every customer version, in the Austrian one only for
        // version 6.
        const bool ns = static_cast<int>(s.spgruppe) == 0 && (!foesterreich || kunde == 6);
        if (!verfuegbarkeit::ist_disqual_netz(*netz) && !ns) continue;
        if (verfuegbarkeit::ist_oesterreichisches_schema(*netz) != foesterreich) continue;
        const QString n = netz->gib_name();
        const QString b = netz->gib_beschreibung();
        QString text;
        if (nummer_zuerst)
            text = b.isEmpty() ? n : n + QStringLiteral(" (") + b + QStringLiteral(")");
        else
            text = b + QStringLiteral(" (") + n + QStringLiteral(")");
        // emplace refuses a key that is already present, so a duplicate network gets no second
        // entry. The check comes before the item is created, which keeps items and fangebot in
        // step.
        if (!fnetze.emplace(s, netz).second) continue;
        auto* eintrag = new QListWidgetItem(text);
        // The size before the append is the index the key gets in the next line: the first network
        // gets 0, the second 1.
        eintrag->setData(SCHLUESSEL_ROLLE, static_cast<int>(fangebot.size()));
        fangebot.push_back(s);
        fform.falleNetzeListBox->addItem(eintrag);
    }
    // Sorts by the shown text, not by numeric value, so 10 comes before 9. The stored index does
    // not depend on the row.
    fform.falleNetzeListBox->sortItems(Qt::AscendingOrder);
}

// Sets limits and preset values to whole report years. For 2020 to 2021 the period runs from
// 01.01.2020 00:00:00 to 31.12.2021 23:59:59.
void CdVersorgungausfallWiz::setze_datumsgrenzen()
{
    const int y1 = gib_gewaehltes_jahr(true);
    const int y2 = fzeitbereich ? gib_gewaehltes_jahr(false) : y1;
    const QDateTime start(QDate(y1, 1, 1), QTime(0, 0, 0));
    const QDateTime ende(QDate(y2, 12, 31), QTime(23, 59, 59));
    // The lower limit lies one second before the start, at 31.12.2019 23:59:59 for 2020, so the
    // preset start is later than the limit and not equal to it.
    fform.fvonDatumLineEdit2->setze_minimum(start.addSecs(-1), false);
    fform.fbisDatumLineEdit2->setze_maximum(ende);
    fform.fvonDatumLineEdit2->setze_jahr_text(CQString(QString::number(y1)));
    fform.fbisDatumLineEdit2->setze_jahr_text(CQString(QString::number(y1)));
    fform.fvonDatumLineEdit2->setze_wert(start);
    fform.fbisDatumLineEdit2->setze_wert(ende);
}

// Adapts page 3 to the scheme, the customer version and the selected networks. It must run after
// page 2 is finished, because it reads the selection made there.
void CdVersorgungausfallWiz::betrete_seite3()
{
    const unsigned kunde = gib_ovmisc_kundenversion();
    const bool c_erlaubt = foesterreich || kunde == 25 || !ist_unterbrochene_energie();
    bool mit_disqual = false;
    // The selection is examined only if at least one of these conditions holds. Otherwise
    // mit_disqual stays false and the method group is hidden, whatever networks were chosen. One
    // matching network is enough to show it.
    if (ist_kundengenaue_erfassung() || kunde == 2 || c_erlaubt)
        for (const auto& netz : gib_gewaehlte_netze()) mit_disqual = mit_disqual || verfuegbarkeit::ist_disqual_netz(*netz);
    if (foesterreich) {
        fform.fKatasthopheLabel->setText(tr("Regional außergewöhnliches Ereignis (RAE)"));
    } else {
        fform.fKatasthopheLabel->setText(tr("Höhere Gewalt"));
        // In the German scheme the box is ticked again on each entry to the page. In the Austrian
        // scheme it keeps its state and only the label changes.
        fform.fkatastropheBox->setChecked(true);
    }
    fform.methodebuttonGroup->setVisible(mit_disqual);
    fform.methodeCradioButton->setVisible(c_erlaubt);
    // Makes b the method on each entry, replacing both the preset a of the form and an earlier
    // choice.
    methode_b_slot();
    // Moving networks on page 2 triggers no check, so it is made up for here. Without it the
    // finish button could reflect an older selection.
    pruefe_eingaben_slot();
}

// The chosen button is switched on before the others are switched off, here and in the two slots
// below. Qt does not let the checked button of an exclusive group be unchecked directly; it goes
// off only when another one is checked.
void CdVersorgungausfallWiz::methode_a_slot()
{
    fform.methodeAradioButton->setChecked(true);
    fform.methodeBradioButton->setChecked(false);
    fform.methodeCradioButton->setChecked(false);
}

void CdVersorgungausfallWiz::methode_b_slot()
{
    fform.methodeBradioButton->setChecked(true);
    fform.methodeAradioButton->setChecked(false);
    fform.methodeCradioButton->setChecked(false);
}

void CdVersorgungausfallWiz::methode_c_slot()
{
    fform.methodeCradioButton->setChecked(true);
    fform.methodeAradioButton->setChecked(false);
    fform.methodeBradioButton->setChecked(false);
}

// The input is complete when both dates are valid, the start lies strictly before the end and at
// least one network is selected. Equal times for start and end fail the check.
void CdVersorgungausfallWiz::pruefe_eingaben_slot()
{
    const QDateTime von = fform.fvonDatumLineEdit2->gib_qdatetime();
    const QDateTime bis = fform.fbisDatumLineEdit2->gib_qdatetime();
    // The period must run forwards.
    feingaben_ok = von.isValid() && bis.isValid() && von < bis && !gib_gewaehlte_netze().empty();
    // The flag must be set before this call, because the wizard asks isComplete in response. The
    // cast is valid because the constructor put a CPruefseite in this place before connecting any
    // signal.
    static_cast<CPruefseite*>(fform.wizardPage3)->melde_geaendert();
    ffinishButton->setEnabled(feingaben_ok);
}

// Moves the current network to the selection; without a current row nothing happens. takeItem
// hands the item over without deleting it and addItem passes it to the other list, so its stored
// index goes with it.
void CdVersorgungausfallWiz::plusbutton_clicked_slot()
{
    QListWidget* von = fform.falleNetzeListBox;
    const int zeile = von->currentRow();
    if (zeile < 0 || !von->currentItem()) return;
    fform.fauswahlNetzeListBox->addItem(von->takeItem(zeile));
    // The next item has moved up into the same row, so repeated clicks work down the list. Taking
    // row 1 of three makes the former row 2 current. After the last row was taken, that row no
    // longer exists and Qt's own choice stands.
    if (zeile < von->count()) von->setCurrentRow(zeile);
    fform.fauswahlNetzeListBox->sortItems(Qt::AscendingOrder);
}

// The way back, with the lists swapped. Sorting afterwards puts the returned network in its old
// place among the offered ones instead of at the end.
void CdVersorgungausfallWiz::minusbutton_clicked_slot()
{
    QListWidget* von = fform.fauswahlNetzeListBox;
    const int zeile = von->currentRow();
    if (zeile < 0 || !von->currentItem()) return;
    fform.falleNetzeListBox->addItem(von->takeItem(zeile));
    if (zeile < von->count()) von->setCurrentRow(zeile);
    fform.falleNetzeListBox->sortItems(Qt::AscendingOrder);
}

// Takes row 0 until the list is empty. The remaining rows move up after each step, so a rising
// index would skip every second network. The items are sorted once at the end.
void CdVersorgungausfallWiz::alleButton_clicked_slot()
{
    QListWidget* von = fform.falleNetzeListBox;
    if (von->count() == 0) return;
    while (von->count() > 0) fform.fauswahlNetzeListBox->addItem(von->takeItem(0));
    fform.fauswahlNetzeListBox->sortItems(Qt::AscendingOrder);
}

// Closes with 1 (accepted) only if the last check passed, otherwise with 0 (rejected), so the
// caller can go by the dialog's result alone.
void CdVersorgungausfallWiz::finishButton_clicked_slot() { done(feingaben_ok ? 1 : 0); }

void CdVersorgungausfallWiz::cancelButton_clicked_slot() { done(0); }
