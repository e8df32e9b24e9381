/*
 * Creates and arranges the widgets of the Vadro fault-location item in code. setupUi builds an
 * outer grid with the number and a vertical line at the left, the place fields at the top right
 * and the protection data below them, and ends by calling retranslateUi for the texts. The small
 * helpers create a widget and give it its object name in one step. The widgets are children of the
 * item or of a group box inside it, so Qt deletes them with the item. No signals are connected and
 * no record is read here.
 */
#include "zevav/entry/fehlerortitem_vadro_form.h"

#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Works for widget classes whose constructor takes just the parent. The object name matches the
// member name throughout this form, so a lookup by name finds the same widget as the pointer.
template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The width is a lower limit in pixels; the grid may stretch the field beyond it.
QLineEdit* feld(QWidget* eltern, const char* name, int breite)
{
    auto* e = neu<QLineEdit>(eltern, name);
    e->setMinimumWidth(breite);
    return e;
}

// Not made with neu because the constructor used here takes a text as well as the parent. Input
// stops at 256 characters.
CLineEdit* langes_feld(QWidget* eltern, const char* name)
{
    auto* e = new CLineEdit(eltern, CQString());
    e->setObjectName(QString::fromLatin1(name));
    e->setMaxLength(256);
    return e;
}

}  // namespace

// Call once per item, before any of the form's pointers is used, as they are null until then. An
// item that already has a layout must not be passed, since Qt refuses a second one.
void CFehlerortItemVadroForm::setupUi(QWidget* item)
{
    // A name the caller has already given is kept.
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("CFehlerorteItem_vadro"));
    item->resize(900, 260);
    // Vertically the size hint is the upper limit, so items stacked in a container do not spread
    // out over spare height.
    item->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);

    gridLayout = new QGridLayout(item);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(4);
    gridLayout->setContentsMargins(2, 2, 2, 2);

    fnrLabel = neu<QLabel>(item, "fnrLabel");
    fnrLabel->setMinimumWidth(16);
    fnrLabel->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    // The number and the line span both rows, so they run beside the place fields and the
    // protection data alike; the content sits in column 2.
    gridLayout->addWidget(fnrLabel, 0, 0, 2, 1);
    line1 = neu<QFrame>(item, "line1");
    line1->setFrameShape(QFrame::VLine);
    line1->setFrameShadow(QFrame::Plain);
    line1->setMinimumSize(2, 50);
    gridLayout->addWidget(line1, 0, 1, 2, 1);

    // Created without a parent; the addLayout call further down puts it into the outer grid, which
    // then owns it. Its widgets get the item as parent from the start.
    ortLayout = new QGridLayout();
    ortLayout->setObjectName(QStringLiteral("ortLayout"));
    ortLayout->setSpacing(4);
    fuwkennButton = neu<QPushButton>(item, "fuwkennButton");
    fuwkennEdit = feld(item, "fuwkennEdit", 80);
    fuwnameButton = neu<QPushButton>(item, "fuwnameButton");
    fuwnameEdit = feld(item, "fuwnameEdit", 160);
    spgtextLabel = neu<QLabel>(item, "spgtextLabel");
    fspgEdit = feld(item, "fspgEdit", 60);
    // The place grid has nine columns, and the spans let rows of different make-up share them. In
    // this row the code field covers columns 1 and 2, the name field 4 to 6, and the voltage field
    // ends the row in column 8.
    ortLayout->addWidget(fuwkennButton, 0, 0);
    ortLayout->addWidget(fuwkennEdit, 0, 1, 1, 2);
    ortLayout->addWidget(fuwnameButton, 0, 3);
    ortLayout->addWidget(fuwnameEdit, 0, 4, 1, 3);
    ortLayout->addWidget(spgtextLabel, 0, 7);
    ortLayout->addWidget(fspgEdit, 0, 8);

    fstkbezButton = neu<QPushButton>(item, "fstkbezButton");
    fstkbezeichnungEdit = feld(item, "fstkbezeichnungEdit", 160);
    fegebietButton = neu<QPushButton>(item, "fegebietButton");
    fegebietEdit = feld(item, "fegebietEdit", 120);
    ortLayout->addWidget(fstkbezButton, 1, 0);
    // The wide field covers columns 1 to 4, so the second button starts in column 5; the row with
    // the stations below uses the same split and lines up with it.
    ortLayout->addWidget(fstkbezeichnungEdit, 1, 1, 1, 4);
    ortLayout->addWidget(fegebietButton, 1, 5);
    ortLayout->addWidget(fegebietEdit, 1, 6, 1, 2);

    fzwischenstatButton = neu<QPushButton>(item, "fzwischenstatButton");
    fzwischenstatEdit = feld(item, "fzwischenstatEdit", 160);
    fundstatButton = neu<QPushButton>(item, "fundstatButton");
    fundstatEdit = feld(item, "fundstatEdit", 120);
    ortLayout->addWidget(fzwischenstatButton, 2, 0);
    ortLayout->addWidget(fzwischenstatEdit, 2, 1, 1, 4);
    ortLayout->addWidget(fundstatButton, 2, 5);
    ortLayout->addWidget(fundstatEdit, 2, 6, 1, 2);

    fo1kenn = feld(item, "fo1kenn", 80);
    fo2kenn = feld(item, "fo2kenn", 80);
    // No label or button of their own: the two fields start in the same columns as the station
    // fields above them, 1 and 6.
    ortLayout->addWidget(fo1kenn, 3, 1, 1, 3);
    ortLayout->addWidget(fo2kenn, 3, 6, 1, 2);

    LPLZ = neu<QLabel>(item, "LPLZ");
    fPLZEdit = feld(item, "fPLZEdit", 60);
    fGemeindeschluesselEdit = feld(item, "fGemeindeschluesselEdit", 80);
    fGemeindeEdit = feld(item, "fGemeindeEdit", 160);
    ortLayout->addWidget(LPLZ, 4, 0);
    ortLayout->addWidget(fPLZEdit, 4, 1);
    ortLayout->addWidget(fGemeindeschluesselEdit, 4, 2);
    ortLayout->addWidget(fGemeindeEdit, 4, 3, 1, 5);

    LSAP_BFMeldungsnummer = neu<QLabel>(item, "LSAP_BFMeldungsnummer");
    fSAPBFMeldungsnummerEdit = feld(item, "fSAPBFMeldungsnummerEdit", 120);
    LSAP_BNMeldungsnummer = neu<QLabel>(item, "LSAP_BNMeldungsnummer");
    fSAPBNMeldungsnummerEdit = feld(item, "fSAPBNMeldungsnummerEdit", 120);
    // The labels here are long and take two columns each, so the fields begin at columns 2 and 7
    // instead of 1 and 6.
    ortLayout->addWidget(LSAP_BFMeldungsnummer, 5, 0, 1, 2);
    ortLayout->addWidget(fSAPBFMeldungsnummerEdit, 5, 2, 1, 3);
    ortLayout->addWidget(LSAP_BNMeldungsnummer, 5, 5, 1, 2);
    ortLayout->addWidget(fSAPBNMeldungsnummerEdit, 5, 7, 1, 2);
    gridLayout->addLayout(ortLayout, 0, 2);

    groupBoxSchutzdaten = neu<QGroupBox>(item, "groupBoxSchutzdaten");
    // Passing the group box to the constructor installs this layout on it; the row layouts below
    // have no parent until addLayout takes them in.
    auto* schutz = new QVBoxLayout(groupBoxSchutzdaten);
    schutz->setSpacing(4);
    schutz->setContentsMargins(6, 6, 6, 6);
    auto* zeile1 = new QHBoxLayout();
    zeile1->setSpacing(6);
    checkL1 = neu<QCheckBox>(groupBoxSchutzdaten, "checkL1");
    checkL2 = neu<QCheckBox>(groupBoxSchutzdaten, "checkL2");
    checkL3 = neu<QCheckBox>(groupBoxSchutzdaten, "checkL3");
    checkM = neu<QCheckBox>(groupBoxSchutzdaten, "checkM");
    checkAUS = neu<QCheckBox>(groupBoxSchutzdaten, "checkAUS");
    checkTT1 = neu<QCheckBox>(groupBoxSchutzdaten, "checkTT1");
    checkZwang = neu<QCheckBox>(groupBoxSchutzdaten, "checkZwang");
    // The order in this list is the order on screen from left to right.
    for (QCheckBox* c : {checkL1, checkL2, checkL3, checkM, checkAUS, checkTT1, checkZwang}) zeile1->addWidget(c);
    groupBoxUebergriff = neu<QGroupBox>(groupBoxSchutzdaten, "groupBoxUebergriff");
    auto* ueber = new QHBoxLayout(groupBoxUebergriff);
    ueber->setSpacing(4);
    ueber->setContentsMargins(4, 4, 4, 4);
    checkUeber = neu<QCheckBox>(groupBoxUebergriff, "checkUeber");
    vueber = langes_feld(groupBoxUebergriff, "vueber");
    vueber->setMinimumWidth(120);
    ueber->addWidget(checkUeber);
    ueber->addWidget(vueber);
    // Stretch 1 gives this box the spare width of the row, while the check boxes before it keep
    // their natural size.
    zeile1->addWidget(groupBoxUebergriff, 1);
    schutz->addLayout(zeile1);

    auto* zeile2 = new QGridLayout();
    ffortLabel = neu<QLabel>(groupBoxSchutzdaten, "ffortLabel");
    // The label's font is copied, changed and set again, because font() returns a read-only
    // reference; family and size stay as inherited.
    QFont fett = ffortLabel->font();
    fett.setBold(true);
    ffortLabel->setFont(fett);
    vfehlerorter = langes_feld(groupBoxSchutzdaten, "vfehlerorter");
    zeile2->addWidget(ffortLabel, 0, 0);
    zeile2->addWidget(vfehlerorter, 0, 1, 1, 2);
    schutz->addLayout(zeile2);

    auto* zeile3 = new QGridLayout();
    checkUSAusl = neu<QCheckBox>(groupBoxSchutzdaten, "checkUSAusl");
    checkDiffSchutz = neu<QCheckBox>(groupBoxSchutzdaten, "checkDiffSchutz");
    checkSS_Schutz = neu<QCheckBox>(groupBoxSchutzdaten, "checkSS_Schutz");
    checkAWE = neu<QCheckBox>(groupBoxSchutzdaten, "checkAWE");
    checkErflProbesch = neu<QCheckBox>(groupBoxSchutzdaten, "checkErflProbesch");
    checkBuchholz = neu<QCheckBox>(groupBoxSchutzdaten, "checkBuchholz");
    checkUeberstrTrafo = neu<QCheckBox>(groupBoxSchutzdaten, "checkUeberstrTrafo");
    zeile3->addWidget(checkUSAusl, 0, 0);
    zeile3->addWidget(checkDiffSchutz, 0, 1);
    zeile3->addWidget(checkSS_Schutz, 0, 2);
    zeile3->addWidget(checkAWE, 0, 3);
    zeile3->addWidget(checkErflProbesch, 1, 0);
    zeile3->addWidget(checkBuchholz, 1, 1);
    zeile3->addWidget(checkUeberstrTrafo, 1, 2);
    schutz->addLayout(zeile3);
    gridLayout->addWidget(groupBoxSchutzdaten, 1, 2);

    // Each call places its second widget right after its first, so the calls must stay in this
    // order. The tab key goes from the circuit name straight to the station fields; the
    // earth-fault area, although it stands in the same row as the circuit, comes after them.
    QWidget::setTabOrder(fstkbezButton, fstkbezeichnungEdit);
    QWidget::setTabOrder(fstkbezeichnungEdit, fzwischenstatButton);
    QWidget::setTabOrder(fzwischenstatButton, fzwischenstatEdit);
    QWidget::setTabOrder(fzwischenstatEdit, fundstatButton);
    QWidget::setTabOrder(fundstatButton, fundstatEdit);

    // Has to come last, since it uses nearly every widget created above and would meet null
    // pointers earlier.
    retranslateUi(item);
}

void CFehlerortItemVadroForm::retranslateUi(QWidget* item)
{
    // The context string is the key under which the translation files hold these texts; changing
    // it would leave the German source texts on screen. The lambda hides the QObject-style tr,
    // which this plain class does not have.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CFehlerorteItem_vadro", text); };
    item->setWindowTitle(tr("CFehlerorteItem_vadro"));
    fuwkennButton->setText(tr("UW/SH/SST"));
    fuwnameButton->setText(tr("UW/SH/SST-Name"));
    spgtextLabel->setText(tr("Spg."));
    fstkbezButton->setText(tr("Skr./Feld-Name"));
    fegebietButton->setText(tr("E-Gebiet"));
    fzwischenstatButton->setText(tr("Fehlerobjekt"));
    fundstatButton->setText(tr("und Station"));
    LPLZ->setText(tr("PLZ / Gemeinde"));
    LSAP_BFMeldungsnummer->setText(tr("SAP BF Meldungsnummer"));
    LSAP_BNMeldungsnummer->setText(tr("SAP BN-/2S Meldungsnummer"));
    groupBoxSchutzdaten->setTitle(tr("Schutzdaten"));
    checkL1->setText(tr("L1"));
    checkL2->setText(tr("L2"));
    checkL3->setText(tr("L3"));
    checkM->setText(tr("M"));
    checkAUS->setText(tr("AUS"));
    checkTT1->setText(tr("t>t1"));
    checkZwang->setText(tr("Zwangsgleichlauf"));
    groupBoxUebergriff->setTitle(tr("Übergriff"));
    vueber->setToolTip(tr("betroffenes Feld"));
    ffortLabel->setText(tr("Fehlerorter"));
    ffortLabel->setToolTip(tr("Meldung des Fehlerortmessgerätes"));
    vfehlerorter->setToolTip(tr("Ohm / km Beispiel: FO: 5,3 km"));
    checkUSAusl->setText(tr("US-Auslösung"));
    checkDiffSchutz->setText(tr("Diff-Schutz"));
    checkSS_Schutz->setText(tr("SS-Schutz"));
    checkAWE->setText(tr("AWE"));
    checkErflProbesch->setText(tr("erfolglose Probeschaltung"));
    checkBuchholz->setText(tr("Buchholz"));
    checkUeberstrTrafo->setText(tr("Überstrom Trafo"));
    // Sets these fields to empty along with the labels. A repeated call therefore also clears what
    // they hold, so values belong in the form after retranslateUi, not before.
    for (QLineEdit* e : {fuwkennEdit, fuwnameEdit, fspgEdit, fstkbezeichnungEdit, fegebietEdit, fzwischenstatEdit,
                         fundstatEdit, fPLZEdit, fGemeindeschluesselEdit, fGemeindeEdit, fSAPBFMeldungsnummerEdit,
                         fSAPBNMeldungsnummerEdit})
        e->setText(QString());
    fo1kenn->setText(tr("fo1kenn"));
    fo2kenn->setText(tr("fo2kenn"));
}
