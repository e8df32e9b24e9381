/*
 * Builds one row of widgets by hand on a host widget and stores pointers to them in the form
 * object. setupUi works from the outside in: an outer grid with button, separator and a nested
 * grid, whose rows 0 to 4 take four input lines and a group box. Captions stay empty until
 * retranslateUi, which setupUi calls as its last step and which may run again later. The host is
 * the Qt parent of the widgets and deletes them, so the stored pointers are valid only while it
 * lives.
 */
#include "zevav/entry/unterbr_ms_item_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cpushbutton.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

// Hands the pointer back with its own type, so creating, naming and storing a widget fit in one
// assignment. findChild and style sheet selectors go by this object name.
template <class T>
T* benenne(T* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// The text is left empty because retranslateUi sets it. With z as parent from the start, the label
// needs no new parent when a nested grid takes it in.
QLabel* beschriftung(QWidget* z, const char* name)
{
    auto* l = benenne(new QLabel(z), name);
    l->setWordWrap(false);
    return l;
}

// Minimum and maximum width; a label or button keeps at least its text's
// width, so the widths are minimums under the platform font.
void breite(QWidget* w, int n)
{
    w->setMinimumWidth(n);
    w->setMaximumWidth(n);
}

// For nested grids: with zero margins the 11 pixels of the outer grid stay the only border around
// the row, and neighbouring cells are 6 pixels apart in both directions.
void raster(QGridLayout* g, const char* name)
{
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(0, 0, 0, 0);
}

// The form class is no QObject and has no tr() of its own, so the context is given by hand. It has
// to equal the context in the translation files; where no translation is found, the passed text
// itself comes back.
QString tr_zeile(const char* text)
{
    return QCoreApplication::translate("CUnterbrMSItem", text, nullptr);
}

}  // namespace

// Expects a host without a layout, since a widget takes just one, and is run once per host. The
// widgets are created as children of z straight away; the nested grids are created without a
// parent and get theirs from addLayout.
void CUnterbrMSItemForm::setupUi(QWidget* z)
{
    if (z->objectName().isEmpty()) z->setObjectName(QStringLiteral("CUnterbrMSItem"));
    z->resize(1489, 164);

    gridLayout_3 = new QGridLayout(z);
    gridLayout_3->setObjectName(QStringLiteral("gridLayout_3"));
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);

    fdeleteButton = benenne(new QPushButton(z), "fdeleteButton");
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setFlat(true);
    gridLayout_3->addWidget(fdeleteButton, 0, 0);

    line4 = benenne(new QFrame(z), "line4");
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    gridLayout_3->addWidget(line4, 0, 1);

    // Cell (0, 2) holds everything but the delete button and the separator. Each line in it has a
    // grid of its own, so a wide field in one line does not widen the columns above or below it.
    gridLayout_2 = new QGridLayout();
    raster(gridLayout_2, "gridLayout_2");
    gridLayout_3->addLayout(gridLayout_2, 0, 2);

    // value line
    gridLayout = new QGridLayout();
    // Columns 0 to 14 are literal numbers here. A widget inserted in the middle means renumbering
    // those after it, since two widgets in one cell would lie on top of each other.
    raster(gridLayout, "gridLayout");
    gridLayout_2->addLayout(gridLayout, 0, 0);
    fnrtextLabel = beschriftung(z, "fnrtextLabel");
    fnrtextLabel->setMinimumWidth(20);
    gridLayout->addWidget(fnrtextLabel, 0, 0);
    fvdnrelCheck = benenne(new QCheckBox(z), "fvdnrelCheck");
    breite(fvdnrelCheck, 30);
    gridLayout->addWidget(fvdnrelCheck, 0, 1);
    fbeginDatumEdit2 = benenne(new CDatumLineEdit2(z, CQString()), "fbeginDatumEdit2");
    fbeginDatumEdit2->setMinimumWidth(145);
    gridLayout->addWidget(fbeginDatumEdit2, 0, 2);
    fendeDatumEdit2 = benenne(new CDatumLineEdit2(z, CQString()), "fendeDatumEdit2");
    fendeDatumEdit2->setMinimumWidth(145);
    gridLayout->addWidget(fendeDatumEdit2, 0, 3);
    funtrNKlineEdit = benenne(new CLineEdit(z, CQString()), "funtrNKlineEdit");
    breite(funtrNKlineEdit, 60);
    funtrNKlineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(funtrNKlineEdit, 0, 4);
    funtrKmintextLabel = beschriftung(z, "funtrKmintextLabel");
    funtrKmintextLabel->setMinimumWidth(60);
    funtrKmintextLabel->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    gridLayout->addWidget(funtrKmintextLabel, 0, 5);
    funtrSrLineEdit = benenne(new CLineEdit(z, CQString()), "funtrSrLineEdit");
    breite(funtrSrLineEdit, 80);
    gridLayout->addWidget(funtrSrLineEdit, 0, 6);
    fmvamintextLabel = beschriftung(z, "fmvamintextLabel");
    fmvamintextLabel->setMinimumWidth(80);
    fmvamintextLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout->addWidget(fmvamintextLabel, 0, 7);
    funtrStatlineEdit = benenne(new CLineEdit(z, CQString()), "funtrStatlineEdit");
    breite(funtrStatlineEdit, 60);
    gridLayout->addWidget(funtrStatlineEdit, 0, 8);
    fstattextLabel = beschriftung(z, "fstattextLabel");
    fstattextLabel->setMinimumWidth(60);
    fstattextLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout->addWidget(fstattextLabel, 0, 9);
    fvudauer_anz = benenne(new CZeitLineEdit(z, CQString()), "fvudauer_anz");
    breite(fvudauer_anz, 60);
    // Starts disabled, so it displays a value but takes no typing, and Tab passes over it although
    // it stands in the tab chain below.
    fvudauer_anz->setEnabled(false);
    gridLayout->addWidget(fvudauer_anz, 0, 10);
    fVUartcomboBox = benenne(new CComboBox(z, CQString()), "fVUartcomboBox");
    fVUartcomboBox->setMinimumWidth(110);
    // A combo box does not take entries beyond its maximum count, so a list of 100 would lose its
    // last one.
    fVUartcomboBox->setMaxCount(99);
    gridLayout->addWidget(fVUartcomboBox, 0, 11);
    fstatlineEdit = benenne(new QLineEdit(z), "fstatlineEdit");
    fstatlineEdit->setMinimumWidth(120);
    gridLayout->addWidget(fstatlineEdit, 0, 12);
    combo_service = benenne(new CComboBox(z, CQString()), "combo_service");
    gridLayout->addWidget(combo_service, 0, 13);
    // Column 14 shares the spare width with the fields that may still grow, so the pinned ones
    // stay close together. The grid owns the spacer, so it needs no member.
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 14);

    // transformer-station line
    layoutVADRO1 = new QGridLayout();
    raster(layoutVADRO1, "layoutVADRO1");
    gridLayout_2->addLayout(layoutVADRO1, 1, 0);
    TSNumLabel = beschriftung(z, "TSNumLabel");
    layoutVADRO1->addWidget(TSNumLabel, 0, 0);
    fnumlineEdit = benenne(new QLineEdit(z), "fnumlineEdit");
    breite(fnumlineEdit, 60);
    layoutVADRO1->addWidget(fnumlineEdit, 0, 1);
    TSNameLabel = beschriftung(z, "TSNameLabel");
    layoutVADRO1->addWidget(TSNameLabel, 0, 2);
    fnamelineEdit = benenne(new QLineEdit(z), "fnamelineEdit");
    fnamelineEdit->setMinimumWidth(120);
    layoutVADRO1->addWidget(fnamelineEdit, 0, 3);
    TSTypLabel = beschriftung(z, "TSTypLabel");
    layoutVADRO1->addWidget(TSTypLabel, 0, 4);
    ftstypcomboBox = benenne(new CComboBox(z, CQString()), "ftstypcomboBox");
    layoutVADRO1->addWidget(ftstypcomboBox, 0, 5);
    trnameLabel = beschriftung(z, "trnameLabel");
    layoutVADRO1->addWidget(trnameLabel, 0, 6);
    trnamelineEdit = benenne(new QLineEdit(z), "trnamelineEdit");
    trnamelineEdit->setMinimumWidth(120);
    layoutVADRO1->addWidget(trnamelineEdit, 0, 7);
    trtypLabel = beschriftung(z, "trtypLabel");
    layoutVADRO1->addWidget(trtypLabel, 0, 8);
    ftrafotypcomboBox = benenne(new CComboBox(z, CQString()), "ftrafotypcomboBox");
    layoutVADRO1->addWidget(ftrafotypcomboBox, 0, 9);

    // municipality line
    layoutVADRO2 = new QGridLayout();
    // None of the five input fields in this line has an upper limit, so they divide the spare
    // width among themselves.
    raster(layoutVADRO2, "layoutVADRO2");
    gridLayout_2->addLayout(layoutVADRO2, 2, 0);
    gemeindeLabel = beschriftung(z, "gemeindeLabel");
    layoutVADRO2->addWidget(gemeindeLabel, 0, 0);
    gemeindeschluessellineEdit = benenne(new QLineEdit(z), "gemeindeschluessellineEdit");
    gemeindeschluessellineEdit->setMinimumWidth(40);
    layoutVADRO2->addWidget(gemeindeschluessellineEdit, 0, 1);
    gemeindelineEdit = benenne(new QLineEdit(z), "gemeindelineEdit");
    gemeindelineEdit->setMinimumWidth(120);
    layoutVADRO2->addWidget(gemeindelineEdit, 0, 2);
    LVNameLabel = beschriftung(z, "LVNameLabel");
    layoutVADRO2->addWidget(LVNameLabel, 0, 3);
    fLVEdit = benenne(new QLineEdit(z), "fLVEdit");
    layoutVADRO2->addWidget(fLVEdit, 0, 4);
    LVNrLabel = beschriftung(z, "LVNrLabel");
    layoutVADRO2->addWidget(LVNrLabel, 0, 5);
    fLVnrEdit = benenne(new QLineEdit(z), "fLVnrEdit");
    layoutVADRO2->addWidget(fLVnrEdit, 0, 6);
    brancheLabel = beschriftung(z, "brancheLabel");
    layoutVADRO2->addWidget(brancheLabel, 0, 7);
    fbrancheEdit = benenne(new QLineEdit(z), "fbrancheEdit");
    layoutVADRO2->addWidget(fbrancheEdit, 0, 8);

    // station line
    gridLayout1 = new QGridLayout();
    raster(gridLayout1, "gridLayout1");
    gridLayout_2->addLayout(gridLayout1, 3, 0);
    fstkennungLabel = beschriftung(z, "fstkennungLabel");
    gridLayout1->addWidget(fstkennungLabel, 0, 0);
    fstkennungButton = new CPushButton(z, CQString("fstkennungButton"));
    fstkennungButton->setObjectName(QStringLiteral("fstkennungButton"));
    gridLayout1->addWidget(fstkennungButton, 0, 1);
    fstkennungEdit = benenne(new QLineEdit(z), "fstkennungEdit");
    fstkennungEdit->setMinimumWidth(120);
    fstkennungEdit->setMaximumWidth(256);
    // Expanding works within the two limits: the field takes spare width from 120 up to 256
    // pixels, then leaves the rest to its neighbours.
    fstkennungEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout1->addWidget(fstkennungEdit, 0, 2);
    fsttextLabel = beschriftung(z, "fsttextLabel");
    // Keeps the caption next to its field when the cell is wider than the text. The vertical part
    // is named too because setAlignment replaces the whole alignment.
    fsttextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout1->addWidget(fsttextLabel, 0, 3);
    fsttextEdit = benenne(new QLineEdit(z), "fsttextEdit");
    fsttextEdit->setMinimumWidth(320);
    fsttextEdit->setMaximumWidth(500);
    fsttextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout1->addWidget(fsttextEdit, 0, 4);
    fegebiettextLabel = beschriftung(z, "fegebiettextLabel");
    fegebiettextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout1->addWidget(fegebiettextLabel, 0, 5);
    fegebietEdit = benenne(new QLineEdit(z), "fegebietEdit");
    fegebietEdit->setMinimumWidth(320);
    fegebietEdit->setMaximumWidth(400);
    fegebietEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout1->addWidget(fegebietEdit, 0, 6);
    spgtextLabel = beschriftung(z, "spgtextLabel");
    gridLayout1->addWidget(spgtextLabel, 0, 7);
    fspgEdit = benenne(new QLineEdit(z), "fspgEdit");
    fspgEdit->setMaximumWidth(50);
    gridLayout1->addWidget(fspgEdit, 0, 8);

    // Goes in empty and without a layout, so its contents and their layout have to be added after
    // setupUi.
    groupBox = benenne(new QGroupBox(z), "groupBox");
    gridLayout_2->addWidget(groupBox, 4, 0);

    // Each call puts the second widget right behind the first, so the pairs have to run from front
    // to back, each starting where the last one ended. Fields not listed, such as fVUartcomboBox,
    // have a place that stems from the order of creation.
    QWidget::setTabOrder(fdeleteButton, fbeginDatumEdit2);
    QWidget::setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    QWidget::setTabOrder(fendeDatumEdit2, funtrNKlineEdit);
    QWidget::setTabOrder(funtrNKlineEdit, funtrSrLineEdit);
    QWidget::setTabOrder(funtrSrLineEdit, funtrStatlineEdit);
    QWidget::setTabOrder(funtrStatlineEdit, fvudauer_anz);
    QWidget::setTabOrder(fvudauer_anz, fstatlineEdit);
    QWidget::setTabOrder(fstatlineEdit, fstkennungButton);
    QWidget::setTabOrder(fstkennungButton, fstkennungEdit);
    QWidget::setTabOrder(fstkennungEdit, fsttextEdit);

    // Comes last because it writes to the labels, the station button and the group box, all of
    // which must exist by then.
    retranslateUi(z);
}

// Uses the pointers unchecked, so it needs a finished setupUi. It writes captions, titles and a
// tool-tip and leaves the input fields alone, so it can run again after a change of language
// without losing entries.
void CUnterbrMSItemForm::retranslateUi(QWidget* z)
{
    z->setWindowTitle(tr_zeile("CUnterbrMSItem"));
    fnrtextLabel->setText(tr_zeile("Nr."));
    funtrKmintextLabel->setText(tr_zeile("K.min"));
    fmvamintextLabel->setText(tr_zeile("MVAMin"));
    fstattextLabel->setText(tr_zeile("StatMin"));
    TSNumLabel->setText(tr_zeile("TS-Nummer"));
    TSNameLabel->setText(tr_zeile("TS-Name"));
    TSTypLabel->setText(tr_zeile("TS-FNN-Typ"));
    trnameLabel->setText(tr_zeile("Trafoname"));
    trtypLabel->setText(tr_zeile("Trafo-Typ"));
    gemeindeLabel->setText(tr_zeile("Gemeinde"));
    LVNameLabel->setText(tr_zeile("LV (Kunde/GP)"));
    LVNrLabel->setText(tr_zeile("LV-Nr (GP-Nr.)"));
    brancheLabel->setText(tr_zeile("Art"));
    fstkennungLabel->setText(tr_zeile("Stationskennung"));
    fstkennungButton->setText(tr_zeile("Stationskennung"));
    fstkennungButton->setToolTip(tr_zeile("Stationsauswahl"));
    fsttextLabel->setText(tr_zeile("Stationsname"));
    fegebiettextLabel->setText(tr_zeile("E-Gebiet"));
    spgtextLabel->setText(tr_zeile("Spg."));
    // A title set from outside does not survive another call.
    groupBox->setTitle(QString());
}
