/*
 * Builds the widget tree of a second generator form, with more station filters and extra fields
 * for totals and switching order. setupUi stacks four rows in the outer grid: header line, station
 * filter, table and bottom frame. It then sets the one tab order that differs from the creation
 * order, calls retranslateUi for the texts and finally has Qt connect slots by object name. Small
 * helpers keep naming and sizing uniform. Qt parents own the widgets, while the form's members
 * just refer to them.
 */
#include "zevav/entry/vu_generator_huvanto_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTableView>
#include <QWidget>

namespace {

// Hands back the same pointer with its own type, so that creating, naming and storing an object
// fit into one statement without a cast. The argument must not be null.
template <class T>
T* benannt(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* l = benannt(new QLabel(eltern), name);
    l->setWordWrap(false);
    return l;
}

// Minimum and maximum width are both 100, so the filter, take-over and cancel buttons stay equally
// wide whatever their translated captions need.
QPushButton* knopf(QWidget* eltern, const char* name)
{
    auto* b = benannt(new QPushButton(eltern), name);
    b->setMinimumSize(100, 0);
    b->setMaximumSize(100, 32767);
    return b;
}

// Takes a plain QWidget because it sizes both a combo box and a line edit. The stretch is set
// before setSizePolicy, which copies the policy.
void als_wahlbox(QWidget* w)
{
    QSizePolicy p(QSizePolicy::Minimum, QSizePolicy::Fixed);
    p.setHorizontalStretch(1);
    w->setSizePolicy(p);
    w->setMinimumSize(150, 0);
    w->setMaximumSize(250, 32767);
}

}  // namespace

void CVuGeneratorHuvantoForm::setupUi(QWidget* d)
{
    // Keeps a name the caller has already set.
    if (d->objectName().isEmpty()) d->setObjectName(QStringLiteral("ui_vu_generator_huvanto"));
    d->resize(1023, 619);
    d->setMinimumSize(0, 0);
    d->setMaximumSize(32767, 32767);

    // Outer grid of the form. The similarly named gridLayout2 is a different one, nested in the
    // bottom frame for the switching order, so take care when adding rows.
    gridLayout_2 = benannt(new QGridLayout(d), "gridLayout_2");
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    // Has no parent yet, as the form already has its layout; addLayout below passes the box to the
    // outer grid. The labels name the form as parent themselves.
    hboxLayout = benannt(new QHBoxLayout(), "hboxLayout");
    hboxLayout->setSpacing(6);
    netzLabel = beschriftung(d, "netzLabel");
    netzLabel->setMinimumSize(0, 0);
    netzLabel->setMaximumSize(100, 32767);
    hboxLayout->addWidget(netzLabel);
    netzanzeigeLabel = beschriftung(d, "netzanzeigeLabel");
    netzanzeigeLabel->setMinimumSize(0, 0);
    netzanzeigeLabel->setMaximumSize(100, 32767);
    netzanzeigeLabel->setAlignment(Qt::AlignVCenter);
    hboxLayout->addWidget(netzanzeigeLabel);
    fnetznameLabel = beschriftung(d, "fnetznameLabel");
    fnetznameLabel->setMaximumSize(1000, 32767);
    hboxLayout->addWidget(fnetznameLabel);
    // Takes up the spare width, which keeps the number label and its value at the right edge.
    hboxLayout->addItem(new QSpacerItem(130, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    itemLabel = beschriftung(d, "itemLabel");
    itemLabel->setMaximumSize(100, 32767);
    itemLabel->setFrameShape(QFrame::NoFrame);
    itemLabel->setFrameShadow(QFrame::Plain);
    hboxLayout->addWidget(itemLabel);
    itemValue = beschriftung(d, "itemValue");
    itemValue->setMinimumSize(0, 0);
    itemValue->setMaximumSize(20, 32767);
    hboxLayout->addWidget(itemValue);
    gridLayout_2->addLayout(hboxLayout, 0, 0);

    groupBox2 = benannt(new QGroupBox(d), "groupBox2");
    groupBox2->setMinimumSize(0, 0);
    // Label and field pairs: columns 0 and 1 hold the first, columns 2 and 3 the second. Row 2
    // uses the left pair alone.
    gridLayout = benannt(new QGridLayout(groupBox2), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    fuwswLabel = beschriftung(groupBox2, "fuwswLabel");
    fuwswLabel->setFrameShape(QFrame::NoFrame);
    fuwswLabel->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(fuwswLabel, 0, 0);
    cuwswBox = benannt(new CComboBox(groupBox2, CQString()), "cuwswBox");
    cuwswBox->setEditable(false);
    als_wahlbox(cuwswBox);
    gridLayout->addWidget(cuwswBox, 0, 1);
    fversorgLabel = beschriftung(groupBox2, "fversorgLabel");
    fversorgLabel->setFrameShape(QFrame::NoFrame);
    fversorgLabel->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(fversorgLabel, 0, 2);
    cversorgBox = benannt(new CComboBox(groupBox2, CQString()), "cversorgBox");
    // Unlike cuwswBox and cstkabkBox, this box and fstkbezeichnungBox accept typed text, so their
    // current text need not be one of the list entries.
    cversorgBox->setEditable(true);
    // The minimum of 250 sets the least width of column 3 and thereby also makes room for
    // fstkbezeichnungBox in the row below.
    cversorgBox->setMinimumSize(250, 0);
    gridLayout->addWidget(cversorgBox, 0, 3);
    fstkabkLabel = beschriftung(groupBox2, "fstkabkLabel");
    gridLayout->addWidget(fstkabkLabel, 1, 0);
    cstkabkBox = benannt(new CComboBox(groupBox2, CQString()), "cstkabkBox");
    cstkabkBox->setEditable(false);
    gridLayout->addWidget(cstkabkBox, 1, 1);
    fstkbezLabel = beschriftung(groupBox2, "fstkbezLabel");
    fstkbezLabel->setFrameShape(QFrame::NoFrame);
    fstkbezLabel->setFrameShadow(QFrame::Plain);
    gridLayout->addWidget(fstkbezLabel, 1, 2);
    fstkbezeichnungBox = benannt(new CComboBox(groupBox2, CQString()), "fstkbezeichnungBox");
    fstkbezeichnungBox->setEditable(true);
    gridLayout->addWidget(fstkbezeichnungBox, 1, 3);
    LBezeichnung = beschriftung(groupBox2, "LBezeichnung");
    gridLayout->addWidget(LBezeichnung, 2, 0);
    BezeichnunglE = benannt(new CLineEdit(groupBox2, CQString()), "BezeichnunglE");
    als_wahlbox(BezeichnunglE);
    gridLayout->addWidget(BezeichnunglE, 2, 1);
    gridLayout_2->addWidget(groupBox2, 1, 0);

    tableView = benannt(new QTableView(d), "tableView");
    gridLayout_2->addWidget(tableView, 2, 0);

    frame6 = benannt(new QFrame(d), "frame6");
    frame6->setFrameShape(QFrame::StyledPanel);
    frame6->setFrameShadow(QFrame::Raised);
    // The vertical policy Maximum keeps the frame at its size hint at most, so that extra height
    // goes to the table.
    frame6->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    frame6->setMinimumSize(0, 0);
    frame6->setMaximumSize(32767, 32767);
    gridLayout1 = benannt(new QGridLayout(frame6), "gridLayout1");
    gridLayout1->setSpacing(6);
    gridLayout1->setContentsMargins(11, 11, 11, 11);
    // The last call counts: the grid ends up with margins of 0, and its cells reach to the edge of
    // the frame's contents.
    gridLayout1->setContentsMargins(0, 0, 0, 0);

    HinweistextLabel = beschriftung(frame6, "HinweistextLabel");
    HinweistextLabel->setMinimumSize(0, 0);
    HinweistextLabel->setMaximumSize(32767, 32767);
    // The warning spans rows 2 and 3 over columns 0 to 7, the same two rows as the take-over and
    // cancel buttons.
    gridLayout1->addWidget(HinweistextLabel, 2, 0, 2, 8);
    gesSrLabel = beschriftung(frame6, "gesSrLabel");
    // Row 1 is filled without gaps: this label in column 0, its value in 1, the next label in 2
    // and 3, its edit in 4, then a label in 5 and 6, its check box in 7 and the duration check box
    // in 8 to 10. Widening one span means moving those after it.
    gridLayout1->addWidget(gesSrLabel, 1, 0);
    fgesSrLabel = beschriftung(frame6, "fgesSrLabel");
    fgesSrLabel->setMinimumSize(50, 0);
    fgesSrLabel->setMaximumSize(50, 16777215);
    gridLayout1->addWidget(fgesSrLabel, 1, 1);
    gesNBLabel = beschriftung(frame6, "gesNBLabel");
    gesNBLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout1->addWidget(gesNBLabel, 1, 2, 1, 2);
    fgesNBlineEdit = benannt(new CLineEdit(frame6, CQString()), "fgesNBlineEdit");
    fgesNBlineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    fgesNBlineEdit->setMinimumSize(50, 0);
    fgesNBlineEdit->setMaximumSize(50, 32767);
    gridLayout1->addWidget(fgesNBlineEdit, 1, 4);
    BerNBLabel = beschriftung(frame6, "BerNBLabel");
    BerNBLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout1->addWidget(BerNBLabel, 1, 5, 1, 2);
    fberNBCheck = benannt(new QCheckBox(frame6), "fberNBCheck");
    fberNBCheck->setEnabled(true);
    // The width of 20 leaves room for the box alone; its caption is the separate label BerNBLabel
    // to the left, and a click on that label does not toggle the box.
    fberNBCheck->setMinimumSize(20, 0);
    fberNBCheck->setMaximumSize(20, 32767);
    gridLayout1->addWidget(fberNBCheck, 1, 7);

    layout25 = benannt(new QGridLayout(), "layout25");
    layout25->setSpacing(6);
    begintextLabel = beschriftung(frame6, "begintextLabel");
    begintextLabel->setMinimumSize(0, 0);
    begintextLabel->setMaximumSize(140, 32767);
    layout25->addWidget(begintextLabel, 0, 0);
    // Position comes from the cell and not from the order of creation: the end edit goes to column
    // 3, while the begin edit created further down goes to column 1.
    fendeDatumEdit = benannt(new CDatumLineEdit(frame6, CQString()), "fendeDatumEdit");
    fendeDatumEdit->setMinimumSize(150, 0);
    fendeDatumEdit->setMaximumSize(150, 32767);
    layout25->addWidget(fendeDatumEdit, 0, 3);
    begintextLabel_2 = beschriftung(frame6, "begintextLabel_2");
    begintextLabel_2->setAcceptDrops(false);
    begintextLabel_2->setFrameShape(QFrame::NoFrame);
    begintextLabel_2->setFrameShadow(QFrame::Plain);
    layout25->addWidget(begintextLabel_2, 1, 1);
    fbeginDatumEdit = benannt(new CDatumLineEdit(frame6, CQString()), "fbeginDatumEdit");
    fbeginDatumEdit->setMinimumSize(150, 0);
    fbeginDatumEdit->setMaximumSize(150, 32767);
    layout25->addWidget(fbeginDatumEdit, 0, 1);
    endtextLabel = beschriftung(frame6, "endtextLabel");
    endtextLabel->setMinimumSize(0, 0);
    endtextLabel->setMaximumSize(140, 32767);
    endtextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout25->addWidget(endtextLabel, 0, 2);
    endtextLabel_2 = beschriftung(frame6, "endtextLabel_2");
    layout25->addWidget(endtextLabel_2, 1, 3);
    // Row 0 of the frame: the switching order in columns 0 to 2, the times in 3 to 8, the duration
    // in 9 and 10, a spacer in 11 and the filter button in 12.
    gridLayout1->addLayout(layout25, 0, 3, 1, 6);

    gridLayout2 = benannt(new QGridLayout(), "gridLayout2");
    gridLayout2->setSpacing(6);
    schaltauftragLabel = beschriftung(frame6, "schaltauftragLabel");
    gridLayout2->addWidget(schaltauftragLabel, 0, 0);
    fschaltauftragcomboBox = benannt(new CComboBox(frame6, CQString()), "fschaltauftragcomboBox");
    fschaltauftragcomboBox->setAcceptDrops(false);
    gridLayout2->addWidget(fschaltauftragcomboBox, 0, 1);
    gridLayout1->addLayout(gridLayout2, 0, 0, 1, 3);

    gridLayout3 = benannt(new QGridLayout(), "gridLayout3");
    gridLayout3->setSpacing(6);
    fvudauer_anz = benannt(new CZeitLineEdit(frame6, CQString()), "fvudauer_anz");
    fvudauer_anz->setze_aktiv(false);
    fvudauer_anz->setMinimumSize(60, 0);
    fvudauer_anz->setMaximumSize(60, 32767);
    // Keeps Tab and mouse clicks from moving the focus into the duration.
    fvudauer_anz->setFocusPolicy(Qt::NoFocus);
    gridLayout3->addWidget(fvudauer_anz, 0, 1);
    vudauertextLabel_2 = beschriftung(frame6, "vudauertextLabel_2");
    vudauertextLabel_2->setMinimumSize(0, 0);
    vudauertextLabel_2->setMaximumSize(60, 32767);
    gridLayout3->addWidget(vudauertextLabel_2, 1, 1);
    vudauertextLabel = beschriftung(frame6, "vudauertextLabel");
    vudauertextLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    vudauertextLabel->setMinimumSize(0, 0);
    vudauertextLabel->setMaximumSize(32767, 32767);
    gridLayout3->addWidget(vudauertextLabel, 0, 0);
    gridLayout1->addLayout(gridLayout3, 0, 9, 1, 2);

    gridLayout1->addItem(new QSpacerItem(30, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 11);
    pfilternButton = knopf(frame6, "pfilternButton");
    gridLayout1->addWidget(pfilternButton, 0, 12);
    gridLayout1->addItem(new QSpacerItem(290, 21, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 6, 1, 4);
    pokButton = knopf(frame6, "pokButton");
    gridLayout1->addWidget(pokButton, 2, 10, 2, 2);
    pbreakButton = knopf(frame6, "pbreakButton");
    // Column 12 places the cancel button under the filter button.
    gridLayout1->addWidget(pbreakButton, 2, 12, 2, 1);
    fVU3MinCheck = benannt(new QCheckBox(frame6), "fVU3MinCheck");
    fVU3MinCheck->setEnabled(true);
    fVU3MinCheck->setMinimumSize(20, 0);
    fVU3MinCheck->setMaximumSize(32767, 32767);
    // Right-to-left direction puts the caption to the left of its box, in line with the label and
    // box pair before it.
    fVU3MinCheck->setLayoutDirection(Qt::RightToLeft);
    gridLayout1->addWidget(fVU3MinCheck, 1, 8, 1, 3);
    gridLayout_2->addWidget(frame6, 3, 0);

    // cversorgBox is created between these two, so Tab would go there first. With this call the
    // order is cuwswBox, cstkabkBox, cversorgBox, that is, down the left column before the right
    // one.
    QWidget::setTabOrder(cuwswBox, cstkabkBox);
    // Runs once the widgets exist, because the member pointers are used there without a null
    // check.
    retranslateUi(d);
    // Finds the children by the names given through benannt. Renaming one of them silently cuts
    // off a slot that follows the on_name_signal pattern, with no error from the compiler.
    QMetaObject::connectSlotsByName(d);
}

void CVuGeneratorHuvantoForm::retranslateUi(QWidget* d)
{
    // This context differs from that of the other generator form, so a text that both share, such
    // as "Filtern", needs a translation under each context.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_vu_generator_huvanto", text); };
    const QString uebernehmen = tr("Markierte Stationen für VU übernehmen");
    d->setWindowTitle(tr("Generierung Versorgungsunterbrechungen"));
    // Also shown over children that have no tooltip of their own, since Qt passes the request on
    // to the parent.
    d->setToolTip(uebernehmen);
    netzLabel->setText(tr("Netz"));
    // Calling this again later overwrites the network, name and number shown by then with these
    // fixed texts, so the values have to be set once more afterwards.
    netzanzeigeLabel->setText(tr("netzanzeige"));
    fnetznameLabel->setText(tr("Netz-Name"));
    itemLabel->setText(tr("VU-Nr."));
    itemValue->setText(tr("nr"));
    groupBox2->setTitle(tr("Stationsfilter"));
    fuwswLabel->setText(tr("UW / SW bzw. BZ"));
    fversorgLabel->setText(tr("Versorgungsbereich"));
    fstkabkLabel->setText(tr("STK-Abkürzung"));
    fstkbezLabel->setText(tr("STK-Bezeichnung"));
    LBezeichnung->setText(tr("Bezeichnung"));
    frame6->setToolTip(uebernehmen);
    HinweistextLabel->setText(tr("Achtung: Beginn und Ende gleich bzw. Ende liegt vor Beginn !"));
    gesSrLabel->setText(tr("Ges. inst. Sr [MVA]"));
    // Likewise a value field that a repeated call resets, here the total next to its caption.
    fgesSrLabel->setText(tr("Sr"));
    gesNBLabel->setText(tr("Ges. NB"));
    BerNBLabel->setText(tr("Ber. NB"));
    fberNBCheck->setText(QString());
    begintextLabel->setText(tr("Beginn"));
    begintextLabel_2->setText(tr("(T)T.(M)M.(JJJJ) hh:mm(:ss)"));
    endtextLabel->setText(tr("Ende"));
    endtextLabel_2->setText(tr("(T)T.(M)M.(JJJJ) hh:mm(:ss)"));
    schaltauftragLabel->setText(tr("Schaltauftrag"));
    vudauertextLabel_2->setText(tr("[h:mm]"));
    vudauertextLabel->setText(tr("Unterbr.-Dauer"));
    pfilternButton->setText(tr("Filtern"));
    pfilternButton->setToolTip(uebernehmen);
    pokButton->setText(tr("Übernehmen"));
    pokButton->setToolTip(uebernehmen);
    pbreakButton->setText(tr("Abbrechen"));
    // The leading blanks are part of the source text by which the translation is looked up.
    // Changing their number here without the translation file brings back the German text.
    fVU3MinCheck->setText(tr("           Unterbrechungsdauer > 3 Minuten"));
}
