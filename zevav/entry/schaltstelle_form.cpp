/*
 * Builds the widgets of one entry tab in code, arranges them and gives them their texts. Small
 * helpers create the labels, line edits, combo boxes and check boxes with an object name and
 * common settings. setupUi places them in a two-column grid with a nested group for the protection
 * data and ends with retranslateUi, which writes through the new pointers and so cannot run
 * earlier. Fault values and signals play no part here: CTabVADRO_OBREKT holds the form, connects
 * the widgets and fills them.
 */
#include "zevav/entry/schaltstelle_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QWidget>

namespace {

// The bold font is derived from the label's own font, so family and size stay as inherited. The
// label has no text until retranslateUi sets one.
QLabel* fett(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = label->font();
    schrift.setBold(true);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

// laenge counts characters, and longer text is cut whether it is typed or set by code: with 50, as
// for vausfall, a text of 60 characters keeps its first 50.
CLineEdit* zeile(QWidget* eltern, const char* name, int laenge)
{
    auto* edit = new CLineEdit(eltern);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(laenge);
    return edit;
}

// The minimum width keeps the box from shrinking to almost nothing while its list is still empty.
CComboBox* liste(QWidget* eltern, const char* name, bool editierbar)
{
    auto* box = new CComboBox(editierbar, eltern);
    box->setObjectName(QString::fromLatin1(name));
    box->setMinimumWidth(250);
    return box;
}

QCheckBox* kasten(QWidget* eltern, const char* name)
{
    auto* box = new QCheckBox(eltern);
    box->setObjectName(QString::fromLatin1(name));
    return box;
}

}  // namespace

// Call once per page and before any other use of the members. Each widget gets seite or a group
// box inside it as parent, so deleting the page deletes them all; the pointers must not be deleted
// separately.
void ui_VADRO_OBREKT::setupUi(QWidget* seite)
{
    // A name already given by the caller is kept.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_VADRO_OBREKT"));
    seite->resize(760, 420);
    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    fschaltlLabel = fett(seite, "fschaltlLabel");
    vschaltl = zeile(seite, "vschaltl", 256);
    // This field and vbearbeiter are for display: setze_stoerung fills them, and
    // setze_schreibmodus keeps them inactive even when the other fields may be edited.
    vschaltl->setEnabled(false);
    fbearbeiterLabel = fett(seite, "fbearbeiterLabel");
    vbearbeiter = zeile(seite, "vbearbeiter", 256);
    vbearbeiter->setEnabled(false);
    feinsatzLabel = fett(seite, "feinsatzLabel");
    ceinsatz = liste(seite, "ceinsatz", false);
    fgebietsserviceLabel = fett(seite, "fgebietsserviceLabel");
    cgebietsservice = liste(seite, "cgebietsservice", false);
    fmitarbeiterLabel = fett(seite, "fmitarbeiterLabel");
    cmitarbeiter = liste(seite, "cmitarbeiter", true);
    fegebietLabel = fett(seite, "fegebietLabel");
    cegebiet = liste(seite, "cegebiet", false);
    fausfallLabel = fett(seite, "fausfallLabel");
    vausfall = zeile(seite, "vausfall", 50);
    // The order of the pairs is the order of the rows on the page.
    const std::pair<QLabel*, QWidget*> zeilen[] = {
        {fschaltlLabel, vschaltl},         {fbearbeiterLabel, vbearbeiter},
        {feinsatzLabel, ceinsatz},         {fgebietsserviceLabel, cgebietsservice},
        {fmitarbeiterLabel, cmitarbeiter}, {fegebietLabel, cegebiet},
        {fausfallLabel, vausfall}};
    // Next free grid row. It rises only in the second addWidget, so label and field share a row.
    // The seven pairs take rows 0 to 6, the protection group then takes row 7 and the spacer row
    // 8.
    int z = 0;
    for (const auto& [label, feld] : zeilen) {
        gridLayout->addWidget(label, z, 0);
        gridLayout->addWidget(feld, z++, 1);
    }

    groupBoxSchutzdaten = new QGroupBox(seite);
    groupBoxSchutzdaten->setObjectName(QStringLiteral("groupBoxSchutzdaten"));
    schutzLayout = new QGridLayout(groupBoxSchutzdaten);
    schutzLayout->setObjectName(QStringLiteral("schutzLayout"));
    // Created without a parent because addLayout below hands it to schutzLayout. The check boxes
    // in it are children of groupBoxSchutzdaten from the start.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    checkL1 = kasten(groupBoxSchutzdaten, "checkL1");
    checkL2 = kasten(groupBoxSchutzdaten, "checkL2");
    checkL3 = kasten(groupBoxSchutzdaten, "checkL3");
    checkM = kasten(groupBoxSchutzdaten, "checkM");
    checkAUS = kasten(groupBoxSchutzdaten, "checkAUS");
    checkTT1 = kasten(groupBoxSchutzdaten, "checkTT1");
    checkZwang = kasten(groupBoxSchutzdaten, "checkZwang");
    for (QCheckBox* b : {checkL1, checkL2, checkL3, checkM, checkAUS, checkTT1, checkZwang}) hboxLayout->addWidget(b);
    // Lies inside the protection group: hiding that group hides this one too, while setze_stoerung
    // can also hide this one alone.
    groupBoxUebergriff = new QGroupBox(groupBoxSchutzdaten);
    groupBoxUebergriff->setObjectName(QStringLiteral("groupBoxUebergriff"));
    auto* ueber = new QHBoxLayout(groupBoxUebergriff);
    checkUeber = kasten(groupBoxUebergriff, "checkUeber");
    vueber = zeile(groupBoxUebergriff, "vueber", 256);
    ueber->addWidget(checkUeber);
    ueber->addWidget(vueber, 1);
    // Stretch 1 gives this group the spare width of the row; the seven boxes before it keep their
    // natural width.
    hboxLayout->addWidget(groupBoxUebergriff, 1);
    schutzLayout->addLayout(hboxLayout, 0, 0, 1, 2);
    ffortLabel = fett(groupBoxSchutzdaten, "ffortLabel");
    vfomess = zeile(groupBoxSchutzdaten, "vfomess", 256);
    schutzLayout->addWidget(ffortLabel, 1, 0);
    schutzLayout->addWidget(vfomess, 1, 1);
    gridLayout3 = new QGridLayout();
    gridLayout3->setObjectName(QStringLiteral("gridLayout3"));
    checkUSAusl = kasten(groupBoxSchutzdaten, "checkUSAusl");
    checkDiffSchutz = kasten(groupBoxSchutzdaten, "checkDiffSchutz");
    checkSS_Schutz = kasten(groupBoxSchutzdaten, "checkSS_Schutz");
    checkKUTstung = kasten(groupBoxSchutzdaten, "checkKUTstung");
    checkErflProbesch = kasten(groupBoxSchutzdaten, "checkErflProbesch");
    checkBuchholz = kasten(groupBoxSchutzdaten, "checkBuchholz");
    checkUeberstrTrafo = kasten(groupBoxSchutzdaten, "checkUeberstrTrafo");
    // Four boxes in the first row and three in the second. The tab order below does not follow
    // this grid: checkKUTstung stands in row 0 but comes last.
    gridLayout3->addWidget(checkUSAusl, 0, 0);
    gridLayout3->addWidget(checkDiffSchutz, 0, 1);
    gridLayout3->addWidget(checkSS_Schutz, 0, 2);
    gridLayout3->addWidget(checkKUTstung, 0, 3);
    gridLayout3->addWidget(checkErflProbesch, 1, 0);
    gridLayout3->addWidget(checkBuchholz, 1, 1);
    gridLayout3->addWidget(checkUeberstrTrafo, 1, 2);
    schutzLayout->addLayout(gridLayout3, 2, 0, 1, 2);
    gridLayout->addWidget(groupBoxSchutzdaten, z++, 0, 1, 2);
    // Takes up the surplus height, so that the rows above stay together at the top.
    gridLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding), z, 0);
    gridLayout->setColumnStretch(1, 1);

    QWidget* reihe[] = {vschaltl,       vbearbeiter,
                        ceinsatz,       cmitarbeiter,
                        cegebiet,       vausfall,
                        checkL1,        checkL2,
                        checkL3,        checkM,
                        checkAUS,       checkTT1,
                        checkZwang,     checkUeber,
                        vueber,         vfomess,
                        checkUSAusl,    checkDiffSchutz,
                        checkSS_Schutz, checkErflProbesch,
                        checkBuchholz,  checkUeberstrTrafo,
                        checkKUTstung};
    // setTabOrder links just two widgets, so the chain is built pair by pair from the front: 23
    // entries give 22 calls. A new input field has to be entered in reihe at its place.
    for (size_t i = 1; i < std::size(reihe); ++i) QWidget::setTabOrder(reihe[i - 1], reihe[i]);

    retranslateUi(seite);
}

void ui_VADRO_OBREKT::retranslateUi(QWidget* seite)
{
    // The context must be the same as in the translation catalogue. Without a matching entry,
    // translate returns the source text, so the wording below is also the fallback.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_VADRO_OBREKT", text); };
    seite->setWindowTitle(tr("V.ADRO"));
    fschaltlLabel->setText(tr("Schaltleitung"));
    vschaltl->setToolTip(tr("Name der Schaltleitung (Kürzel)"));
    // This text and the one of vbearbeiter stand in until setze_stoerung writes the fault's
    // values. Calling retranslateUi again later puts them back over those values.
    vschaltl->setText(tr("vschaltl"));
    fbearbeiterLabel->setText(tr("Störung erfasst durch"));
    vbearbeiter->setToolTip(tr("Name des Mitarbeiters der Schaltleitung (Kürzel) (ersterfassender Anwender)"));
    vbearbeiter->setText(tr("vbearbeiter"));
    feinsatzLabel->setText(tr("Betroffenes KC"));
    ceinsatz->setToolTip(tr("Name des Kundencenters"));
    fgebietsserviceLabel->setText(tr("Netzservice / SG"));
    cgebietsservice->setToolTip(tr("Name des Gebietsservice / SG"));
    fmitarbeiterLabel->setText(tr("Verständigter Mitarbeiter"));
    cmitarbeiter->setToolTip(tr("Name des Mitarbeiters des Gebietsservice/SG"));
    fegebietLabel->setText(tr("E-Gebiet"));
    cegebiet->setToolTip(tr("Nummer des Erdschlussgebietes"));
    fausfallLabel->setText(tr("Ausfall in MW"));
    groupBoxSchutzdaten->setTitle(tr("Schutzdaten"));
    checkL1->setText(tr("L1"));
    checkL2->setText(tr("L2"));
    checkL3->setText(tr("L3"));
    checkM->setText(tr("M"));
    checkAUS->setText(tr("AUS"));
    checkTT1->setText(tr("t>t1"));
    checkZwang->setText(tr("Zwangsgleichlauf"));
    // checkUeber gets no caption of its own; this title is what names it on the page.
    groupBoxUebergriff->setTitle(tr("Übergriff"));
    vueber->setToolTip(tr("betroffenes Feld"));
    ffortLabel->setText(tr("Fehlerorter"));
    ffortLabel->setToolTip(tr("Meldung des Fehlerortmessgerätes"));
    vfomess->setToolTip(tr("Ohm / km Beispiel: FO: 5,3 km"));
    checkUSAusl->setText(tr("US-Auslösung"));
    checkErflProbesch->setText(tr("erfolglose Probeschaltung"));
    // The caption differs from the member name: the box shown as "AWE" is tied to the flag
    // vadrokutastung.
    checkKUTstung->setText(tr("AWE"));
    checkDiffSchutz->setText(tr("Diff-Schutz"));
    checkBuchholz->setText(tr("Buchholz"));
    checkSS_Schutz->setText(tr("SS-Schutz"));
    checkUeberstrTrafo->setText(tr("Überstrom Trafo"));
}
