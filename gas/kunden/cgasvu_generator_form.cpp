/*
 * Builds the widgets of the dialog that generates supply interruptions and sets their German
 * texts. setupUi stacks three areas: the network line, the group box with filter fields and
 * connection table, and a frame with times, hint and buttons. It then calls retranslateUi, which
 * supplies the texts. Signals are not connected here; the generator dialog does that after setupUi
 * and also drives the contents and states of the widgets.
 */
#include "gas/kunden/cgasvu_generator_form.h"

#include "foundation/shell/cqtableview.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// The label is owned by its parent widget and stays without text until retranslateUi sets one, so
// a new label needs a line there too.
QLabel* label(QWidget* eltern, const char* name)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    return l;
}

}  // namespace

void Ui_vu_gasgenerator_huvanto::setupUi(QWidget* dialog)
{
    dialog->resize(1023, 669);
    // Passing the dialog makes this its top-level layout; the other layouts are nested in it or
    // belong to the group box and the frame.
    auto* haupt = new QGridLayout(dialog);

    auto* netz = new QHBoxLayout();
    netzLabel = label(dialog, "netzLabel");
    netzanzeigeLabel = label(dialog, "netzanzeigeLabel");
    fnetznameLabel = label(dialog, "fnetznameLabel");
    netz->addWidget(netzLabel);
    netz->addWidget(netzanzeigeLabel);
    // The stretch factor gives the spare width to the network name, keeping the caption and number
    // together on the left.
    netz->addWidget(fnetznameLabel, 1);
    haupt->addLayout(netz, 0, 0);

    groupBox2 = new QGroupBox(dialog);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    auto* gruppe = new QGridLayout(groupBox2);
    LBezirk = label(groupBox2, "LBezirk");
    BezirkcB = new CComboBox(false, groupBox2, CQString("BezirkcB"));
    LVersorgungsbereich = label(groupBox2, "LVersorgungsbereich");
    // Unlike the other two boxes this one is created with true; the generator changes its text
    // with setEditText, which works on an editable box only.
    VersorgungsbereichcB = new CComboBox(true, groupBox2, CQString("VersorgungsbereichcB"));
    LGemeinde = label(groupBox2, "LGemeinde");
    GemeindecB = new CComboBox(false, groupBox2, CQString("GemeindecB"));
    LBezeichnung = label(groupBox2, "LBezeichnung");
    BezeichnunglE = new CLineEdit(groupBox2, CQString("BezeichnunglE"));
    for (CComboBox* b : {BezirkcB, VersorgungsbereichcB, GemeindecB}) b->setMinimumWidth(200);
    // Set explicitly so that the object names do not depend on what the constructors do with the
    // name passed to them.
    BezirkcB->setObjectName(QStringLiteral("BezirkcB"));
    VersorgungsbereichcB->setObjectName(QStringLiteral("VersorgungsbereichcB"));
    GemeindecB->setObjectName(QStringLiteral("GemeindecB"));
    BezeichnunglE->setObjectName(QStringLiteral("BezeichnunglE"));
    gruppe->addWidget(LBezirk, 0, 0);
    gruppe->addWidget(BezirkcB, 0, 1);
    gruppe->addWidget(LGemeinde, 0, 2);
    gruppe->addWidget(GemeindecB, 0, 3);
    gruppe->addWidget(LVersorgungsbereich, 1, 0);
    gruppe->addWidget(VersorgungsbereichcB, 1, 1);
    gruppe->addWidget(LBezeichnung, 1, 2);
    gruppe->addWidget(BezeichnunglE, 1, 3);
    tabelleView = new CQTableView(groupBox2, 0);
    tabelleView->setObjectName(QStringLiteral("tabelleView"));
    // The table spans the four columns of the two filter rows above it.
    gruppe->addWidget(tabelleView, 2, 0, 1, 4);
    haupt->addWidget(groupBox2, 1, 0);

    frame6 = new QFrame(dialog);
    frame6->setObjectName(QStringLiteral("frame6"));
    frame6->setFrameShape(QFrame::StyledPanel);
    auto* rahmen = new QGridLayout(frame6);
    begintextLabel = label(frame6, "begintextLabel");
    fbeginDatumEdit2 = new CDatumLineEdit2(frame6, CQString("fbeginDatumEdit2"));
    fbeginDatumEdit2->setObjectName(QStringLiteral("fbeginDatumEdit2"));
    begintextLabel_2 = label(frame6, "begintextLabel_2");
    endtextLabel = label(frame6, "endtextLabel");
    fendeDatumEdit2 = new CDatumLineEdit2(frame6, CQString("fendeDatumEdit2"));
    fendeDatumEdit2->setObjectName(QStringLiteral("fendeDatumEdit2"));
    endtextLabel_2 = label(frame6, "endtextLabel_2");
    vudauertextLabel = label(frame6, "vudauertextLabel");
    fvudauer_anz = new CZeitLineEdit(frame6, CQString("fvudauer_anz"));
    fvudauer_anz->setObjectName(QStringLiteral("fvudauer_anz"));
    // The duration is output only: the generator computes it from begin and end, and the user can
    // neither edit nor focus the field.
    fvudauer_anz->setEnabled(false);
    fvudauer_anz->setFocusPolicy(Qt::NoFocus);
    fvudauer_anz->setFixedWidth(60);
    vudauertextLabel_1 = label(frame6, "vudauertextLabel_1");
    pfilternButton = new QPushButton(frame6);
    pfilternButton->setObjectName(QStringLiteral("pfilternButton"));
    HinweistextLabel = label(frame6, "HinweistextLabel");
    pokButton = new QPushButton(frame6);
    pokButton->setObjectName(QStringLiteral("pokButton"));
    pbreakButton = new QPushButton(frame6);
    pbreakButton->setObjectName(QStringLiteral("pbreakButton"));
    rahmen->addWidget(begintextLabel, 0, 0);
    rahmen->addWidget(fbeginDatumEdit2, 0, 1);
    rahmen->addWidget(begintextLabel_2, 0, 2);
    rahmen->addWidget(endtextLabel, 1, 0);
    rahmen->addWidget(fendeDatumEdit2, 1, 1);
    rahmen->addWidget(endtextLabel_2, 1, 2);
    rahmen->addWidget(vudauertextLabel, 2, 0);
    // Field and unit share one cell that spans columns 1 and 2; the stretch at the end keeps the
    // unit next to the field instead of spreading them over the width.
    auto* dauer = new QHBoxLayout();
    dauer->addWidget(fvudauer_anz);
    dauer->addWidget(vudauertextLabel_1);
    dauer->addStretch(1);
    rahmen->addLayout(dauer, 2, 1, 1, 2);
    // Column 3 holds no widget and takes the spare width, which pushes the hint and the buttons in
    // columns 4 to 6 to the right.
    rahmen->setColumnStretch(3, 1);
    rahmen->addWidget(HinweistextLabel, 0, 4, 1, 3);
    rahmen->addWidget(pfilternButton, 2, 4);
    rahmen->addWidget(pokButton, 2, 5);
    rahmen->addWidget(pbreakButton, 2, 6);
    haupt->addWidget(frame6, 2, 0);
    // Extra height goes to the group box, so the table grows with the dialog while the network
    // line and the frame keep their height.
    haupt->setRowStretch(1, 1);

    // Qt's default tab order is the order of creation, where the supply area lies between the two.
    // This call moves the municipality directly behind the district, matching the first filter
    // row.
    QWidget::setTabOrder(BezirkcB, GemeindecB);
    retranslateUi(dialog);
}

// Can be called again for a new language, but it also resets the network number and name to
// placeholders, which initialisiere replaces with the fault's values; these would then have to be
// set again.
void Ui_vu_gasgenerator_huvanto::retranslateUi(QWidget* dialog)
{
    // The context is compared exactly, including case, and begins in lower case, unlike the class
    // name.
    auto tr = [](const char* text) { return QCoreApplication::translate("ui_vu_gasgenerator_huvanto", text); };
    // One tooltip text serves the dialog, the frame and both the filter and take-over buttons, so
    // a change here affects all four.
    const QString uebernehmen_tip = tr("Markierte Stationen für VU übernehmen");
    const QString format = tr("(T)T.(M)M.(JJJJ) hh:mm(:ss)");
    dialog->setWindowTitle(tr("Generierung Versorgungsunterbrechungen"));
    dialog->setToolTip(uebernehmen_tip);
    netzLabel->setText(tr("Netz"));
    netzanzeigeLabel->setText(tr("netzanzeige"));
    fnetznameLabel->setText(tr("Netz-Name"));
    groupBox2->setTitle(tr("Erdgas Netzanschlüsse"));
    LBezirk->setText(tr("Netzbezirk"));
    LVersorgungsbereich->setText(tr("Versorgungsbereich"));
    LGemeinde->setText(tr("Netzgemeinde"));
    LBezeichnung->setText(tr("Bezeichnung"));
    frame6->setToolTip(uebernehmen_tip);
    begintextLabel->setText(tr("Beginn"));
    begintextLabel_2->setText(format);
    endtextLabel->setText(tr("Ende"));
    endtextLabel_2->setText(format);
    vudauertextLabel->setText(tr("Unterbr.-Dauer"));
    vudauertextLabel_1->setText(tr("[h:mm]"));
    pfilternButton->setText(tr("Filtern"));
    pfilternButton->setToolTip(uebernehmen_tip);
    // Describes the case pruefe_zeiten rejects for two valid times: the end must be strictly
    // later, so equal times count as an error too.
    HinweistextLabel->setText(tr("Achtung: Beginn und Ende gleich bzw. Ende liegt vor Beginn !"));
    pokButton->setText(tr("Übernehmen"));
    pokButton->setToolTip(uebernehmen_tip);
    pbreakButton->setText(tr("Abbrechen"));
}
