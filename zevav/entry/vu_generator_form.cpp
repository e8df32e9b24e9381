/*
 * Builds the widget tree of the generator dialog. setupUi creates, names and places the widgets in
 * one outer grid of five rows: header line, station filter, a second group box, the table and the
 * bottom frame. It then has retranslateUi fill in the texts and lets Qt connect the dialog's slots
 * by object name. That order matters, because the texts need existing widgets and the connecting
 * needs the names. The widgets belong to their Qt parents, and the form's members just point to
 * them.
 */
#include "zevav/entry/vu_generator_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>

namespace {

// The label is owned by its parent and still has to be put into a layout by the caller. It stays
// without text until retranslateUi runs.
QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(false);
    return label;
}

// The object name is what connectSlotsByName matches later, so it has to agree with the slot names
// of the dialog: a button named pokButton goes with a slot on_pokButton_clicked.
QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* b = new QPushButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

// Passing the parent to the constructor installs the grid as that widget's layout. A widget takes
// one layout, so this helper suits the outermost grid of a widget and not a nested one.
QGridLayout* gitter(QWidget* eltern, const char* name, int abstand, int rand)
{
    auto* g = new QGridLayout(eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(abstand);
    g->setContentsMargins(rand, rand, rand, rand);
    return g;
}

}  // namespace

void CVuGeneratorForm::setupUi(QDialog* dialog)
{
    // A name the caller has already given the dialog is kept.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("ui_vu_generator"));
    dialog->resize(901, 557);
    dialog->setMinimumSize(0, 0);
    dialog->setMaximumSize(32767, 32767);

    gridLayout3 = gitter(dialog, "gridLayout3", 6, 11);

    // Created without a parent, since the dialog already has gridLayout3 as its layout. Its labels
    // therefore name the dialog as parent themselves, and addLayout below hands the box over to
    // the outer grid.
    hboxLayout = new QHBoxLayout();
    hboxLayout->setObjectName(QStringLiteral("hboxLayout"));
    hboxLayout->setSpacing(6);
    netzLabel = beschriftung(dialog, "netzLabel");
    netzLabel->setMaximumSize(100, 32767);
    hboxLayout->addWidget(netzLabel);
    netzanzeigeLabel = beschriftung(dialog, "netzanzeigeLabel");
    // The minimum height of 110 applies to the whole header line, as a horizontal box is at least
    // as tall as the largest minimum among its items.
    netzanzeigeLabel->setMinimumSize(0, 110);
    netzanzeigeLabel->setMaximumSize(100, 32767);
    netzanzeigeLabel->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    hboxLayout->addWidget(netzanzeigeLabel);
    fnetznameLabel = beschriftung(dialog, "fnetznameLabel");
    fnetznameLabel->setMaximumSize(1000, 110);
    hboxLayout->addWidget(fnetznameLabel);
    // The expanding spacer takes the spare width and so pushes the number label and its value to
    // the right edge.
    hboxLayout->addItem(new QSpacerItem(130, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    itemLabel = beschriftung(dialog, "itemLabel");
    itemLabel->setMaximumSize(100, 32767);
    itemLabel->setFrameShape(QFrame::NoFrame);
    itemLabel->setFrameShadow(QFrame::Plain);
    hboxLayout->addWidget(itemLabel);
    itemValue = beschriftung(dialog, "itemValue");
    itemValue->setMaximumSize(20, 32767);
    hboxLayout->addWidget(itemValue);
    gridLayout3->addLayout(hboxLayout, 0, 0);

    groupBox2 = new QGroupBox(dialog);
    groupBox2->setObjectName(QStringLiteral("groupBox2"));
    groupBox2->setMinimumSize(0, 0);
    gridLayout = gitter(groupBox2, "gridLayout", 6, 11);
    fuwswLabel = beschriftung(groupBox2, "fuwswLabel");
    fuwswLabel->setFrameShape(QFrame::NoFrame);
    fuwswLabel->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(fuwswLabel, 0, 0);
    fstkabkLabel = beschriftung(groupBox2, "fstkabkLabel");
    gridLayout->addWidget(fstkabkLabel, 1, 0);
    cstkabkBox = new CComboBox(groupBox2, CQString());
    cstkabkBox->setObjectName(QStringLiteral("cstkabkBox"));
    cstkabkBox->setEditable(false);
    gridLayout->addWidget(cstkabkBox, 1, 1);
    cuwswBox = new CComboBox(groupBox2, CQString());
    cuwswBox->setObjectName(QStringLiteral("cuwswBox"));
    // The stretch has to be set before setSizePolicy, which copies the policy; a later change to
    // the local object would not reach the box. The box itself stays between 150 and 250 wide.
    QSizePolicy politik(QSizePolicy::Minimum, QSizePolicy::Fixed);
    politik.setHorizontalStretch(1);
    cuwswBox->setSizePolicy(politik);
    cuwswBox->setMinimumSize(150, 0);
    cuwswBox->setMaximumSize(250, 32767);
    cuwswBox->setEditable(false);
    gridLayout->addWidget(cuwswBox, 0, 1);
    gridLayout->addItem(new QSpacerItem(150, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    fstkbezeichnungEdit = new QLineEdit(groupBox2);
    fstkbezeichnungEdit->setObjectName(QStringLiteral("fstkbezeichnungEdit"));
    // Disabled and read-only are separate states: if the edit is enabled later, its text still
    // can't be typed over.
    fstkbezeichnungEdit->setEnabled(false);
    fstkbezeichnungEdit->setReadOnly(true);
    fstkbezeichnungEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    gridLayout->addWidget(fstkbezeichnungEdit, 1, 2);
    gridLayout3->addWidget(groupBox2, 1, 0);

    groupBox3 = new QGroupBox(dialog);
    groupBox3->setObjectName(QStringLiteral("groupBox3"));
    groupBox3->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    // Equal minimum and maximum heights fix this box at 110, so resizing the dialog changes its
    // width but not its height.
    groupBox3->setMinimumSize(0, 110);
    groupBox3->setMaximumSize(1000, 110);
    gridLayout1 = gitter(groupBox3, "gridLayout1", 0, 11);
    gridLayout1->addItem(new QSpacerItem(581, 1, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    gridLayout3->addWidget(groupBox3, 2, 0);

    tableView = new QTableView(dialog);
    tableView->setObjectName(QStringLiteral("tableView"));
    gridLayout3->addWidget(tableView, 3, 0);

    frame6 = new QFrame(dialog);
    frame6->setObjectName(QStringLiteral("frame6"));
    frame6->setFrameShape(QFrame::StyledPanel);
    frame6->setFrameShadow(QFrame::Raised);
    // With the vertical policy Maximum the frame does not grow beyond its size hint, which leaves
    // extra dialog height to the table above it.
    frame6->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    frame6->setMaximumSize(32767, 32767);
    gridLayout2 = gitter(frame6, "gridLayout2", 6, 11);
    fawdate = knopf(frame6, "fawdate");
    fawdate->setMaximumSize(20, 20);
    gridLayout2->addWidget(fawdate, 0, 0);
    faktTime = knopf(frame6, "faktTime");
    faktTime->setMaximumSize(20, 20);
    gridLayout2->addWidget(faktTime, 0, 1);
    // Nested grid, created without a parent because frame6 already has gridLayout2. Row 0 holds
    // the begin and end labels with their edits, and row 1 puts a format hint under each edit, in
    // columns 1 and 3.
    layout25 = new QGridLayout();
    layout25->setObjectName(QStringLiteral("layout25"));
    layout25->setSpacing(6);
    begintextLabel = beschriftung(frame6, "begintextLabel");
    begintextLabel->setMaximumSize(140, 32767);
    layout25->addWidget(begintextLabel, 0, 0);
    fbeginDatumEdit = new CDatumLineEdit(frame6, CQString());
    fbeginDatumEdit->setObjectName(QStringLiteral("fbeginDatumEdit"));
    fbeginDatumEdit->setMinimumSize(150, 0);
    fbeginDatumEdit->setMaximumSize(150, 32767);
    layout25->addWidget(fbeginDatumEdit, 0, 1);
    endtextLabel = beschriftung(frame6, "endtextLabel");
    endtextLabel->setMaximumSize(140, 32767);
    endtextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout25->addWidget(endtextLabel, 0, 2);
    fendeDatumEdit = new CDatumLineEdit(frame6, CQString());
    fendeDatumEdit->setObjectName(QStringLiteral("fendeDatumEdit"));
    fendeDatumEdit->setMinimumSize(150, 0);
    fendeDatumEdit->setMaximumSize(150, 32767);
    layout25->addWidget(fendeDatumEdit, 0, 3);
    begintextLabel_2 = beschriftung(frame6, "begintextLabel_2");
    begintextLabel_2->setFrameShape(QFrame::NoFrame);
    begintextLabel_2->setFrameShadow(QFrame::Plain);
    layout25->addWidget(begintextLabel_2, 1, 1);
    endtextLabel_2 = beschriftung(frame6, "endtextLabel_2");
    layout25->addWidget(endtextLabel_2, 1, 3);
    // Row 0 of the frame is shared out by columns: the two small buttons in 0 and 1, the times in
    // 2 and 3, the duration in 4 and 5, a spacer in 6 and the filter button in 7. A new widget
    // here means shifting the spans in row 1 too.
    gridLayout2->addLayout(layout25, 0, 2, 1, 2);
    gridLayout4 = new QGridLayout();
    gridLayout4->setObjectName(QStringLiteral("gridLayout4"));
    gridLayout4->setSpacing(6);
    vudauertextLabel = beschriftung(frame6, "vudauertextLabel");
    vudauertextLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout4->addWidget(vudauertextLabel, 0, 0);
    fvudauer_anz = new CZeitLineEdit(frame6, CQString());
    fvudauer_anz->setObjectName(QStringLiteral("fvudauer_anz"));
    fvudauer_anz->setMinimumSize(60, 0);
    fvudauer_anz->setMaximumSize(60, 32767);
    fvudauer_anz->setze_aktiv(false);
    // Without a focus policy neither Tab nor a mouse click moves the focus into the duration.
    fvudauer_anz->setFocusPolicy(Qt::NoFocus);
    gridLayout4->addWidget(fvudauer_anz, 0, 1);
    vudauertextLabel_2 = beschriftung(frame6, "vudauertextLabel_2");
    vudauertextLabel_2->setMaximumSize(60, 32767);
    gridLayout4->addWidget(vudauertextLabel_2, 1, 1);
    gridLayout2->addLayout(gridLayout4, 0, 4, 1, 2);
    gridLayout2->addItem(new QSpacerItem(170, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 6);
    pfilternButton = knopf(frame6, "pfilternButton");
    pfilternButton->setMinimumSize(100, 0);
    pfilternButton->setMaximumSize(100, 25);
    gridLayout2->addWidget(pfilternButton, 0, 7);
    HinweistextLabel = beschriftung(frame6, "HinweistextLabel");
    gridLayout2->addWidget(HinweistextLabel, 1, 0, 1, 3);
    gridLayout2->addItem(new QSpacerItem(325, 21, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3, 1, 2);
    pokButton = knopf(frame6, "pokButton");
    pokButton->setMinimumSize(100, 0);
    pokButton->setMaximumSize(100, 32767);
    gridLayout2->addWidget(pokButton, 1, 5, 1, 2);
    pbreakButton = knopf(frame6, "pbreakButton");
    pbreakButton->setMinimumSize(100, 0);
    pbreakButton->setMaximumSize(100, 32767);
    // Column 7 again, so that the cancel button sits right below the filter button with the same
    // width of 100.
    gridLayout2->addWidget(pbreakButton, 1, 7);
    gridLayout3->addWidget(frame6, 4, 0);

    // Tab order follows creation by default, and cstkabkBox was created before cuwswBox. These
    // calls give the order seen on screen: cuwswBox, cstkabkBox, fstkbezeichnungEdit. The last one
    // is passed over while disabled.
    QWidget::setTabOrder(cuwswBox, cstkabkBox);
    QWidget::setTabOrder(cstkabkBox, fstkbezeichnungEdit);

    // Comes after the last widget is created, because retranslateUi uses the member pointers
    // without a null check.
    retranslateUi(dialog);
    // Searches the dialog's children by object name, so a widget created or renamed after this
    // call is not connected by it.
    QMetaObject::connectSlotsByName(dialog);
}

void CVuGeneratorForm::retranslateUi(QDialog* dialog)
{
    // The context string is part of the key of each translation. Where none is found, Qt returns
    // the German source text itself, read as UTF-8.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_vu_generator", text); };
    const QString markierte = tr("Markierte Stationen für VU übernehmen");
    dialog->setWindowTitle(tr("Generierung Versorgungsunterbrechungen"));
    // A child without a tooltip of its own shows the one of its parent, so this text also appears
    // over the header labels and the group boxes.
    dialog->setToolTip(markierte);
    netzLabel->setText(tr("Netz"));
    // A repeated call, for instance after a language change, puts these fixed texts back over the
    // network, name and number shown by then, so they have to be filled in again.
    netzanzeigeLabel->setText(tr("netzanzeige"));
    fnetznameLabel->setText(tr("Netz-Name"));
    itemLabel->setText(tr("VU-Nr."));
    itemValue->setText(tr("nr"));
    groupBox2->setTitle(tr("Stationsfilter"));
    fuwswLabel->setText(tr("UW / SW bzw. BZ"));
    fstkabkLabel->setText(tr("STK-Abkürzung"));
    fstkbezeichnungEdit->setText(tr("fstkbezeichnung  123456789012345678"));
    groupBox3->setTitle(tr("Stationsfilter"));
    frame6->setToolTip(markierte);
    fawdate->setText(tr("aZ"));
    fawdate->setToolTip(tr("Kalenderauswahl. Setzt Beginn auf 00Uhr, Ende auf 23:59Uhr"));
    faktTime->setText(tr("aZ"));
    // Both small buttons carry the same caption, so the tooltips tell them apart. By the rule in
    // this text, an end of 14:00 goes with a begin of 09:00.
    faktTime->setToolTip(tr("Aktuelle Zeit für Ende übernehmen. Beginn = Ende - 5h"));
    begintextLabel->setText(tr("Beginn"));
    begintextLabel_2->setText(tr("(T)T.(M)M.(JJJJ) hh:mm(:ss)"));
    endtextLabel->setText(tr("Ende"));
    endtextLabel_2->setText(tr("(T)T.(M)M.(JJJJ) hh:mm(:ss)"));
    vudauertextLabel_2->setText(tr("[h:mm]"));
    vudauertextLabel->setText(tr("Unterbr.-Dauer"));
    pfilternButton->setText(tr("Filtern"));
    pfilternButton->setToolTip(markierte);
    // The text is set without checking the times, and the form does not hide the label itself.
    HinweistextLabel->setText(tr("Achtung: Beginn und Ende gleich bzw. Ende liegt vor Beginn !"));
    pokButton->setText(tr("Übernehmen"));
    pokButton->setToolTip(markierte);
    pbreakButton->setText(tr("Abbrechen"));
}
