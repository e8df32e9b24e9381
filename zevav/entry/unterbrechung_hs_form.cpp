/*
 * Builds a three-line row of widgets on a host widget and stores pointers to them in the form
 * object. Two breite overloads set widths, one for labels and one for other widgets, and a running
 * column number places each line from left to right. The line grids are filled first and hung into
 * the outer grid afterwards; then come the tab order and the texts. The host owns the result, so
 * the pointers are valid only while it lives.
 */
#include "zevav/entry/unterbrechung_hs_form.h"

#include "foundation/steuer/cqstring.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace {

// Labels only get their minimum: they grow to their text.
void breite(QLabel* w, int von, int)
{
    // The overload is picked by the pointer's static type, so a QLabel* comes here and its upper
    // limit is ignored: breite(Linstsr, 100, 100) sets a minimum of 100 and no maximum. A label
    // passed as QWidget* would be capped instead.
    w->setMinimumWidth(von);
    w->setWordWrap(false);
}

void breite(QWidget* w, int von, int bis)
{
    w->setMinimumWidth(von);
    w->setMaximumWidth(bis);
}

template <class T>
T* benenne(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    return w;
}

// The grid has no parent yet and nobody owns it until addLayout takes it over, so each one made
// here has to be added before setupUi ends.
QGridLayout* gitter(const char* name)
{
    auto* g = benenne(new QGridLayout(), name);
    g->setSpacing(6);
    return g;
}

}  // namespace

void ui_CUnterbrHSItem::setupUi(QWidget* item)
{
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("CUnterbrHSItem"));
    item->resize(1359, 114);
    gridLayout_3 = benenne(new QGridLayout(item), "gridLayout_3");
    gridLayout_3->setSpacing(6);
    gridLayout_3->setContentsMargins(11, 11, 11, 11);

    fdeleteButton = benenne(new QPushButton(item), "fdeleteButton");
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setFlat(true);
    gridLayout_3->addWidget(fdeleteButton, 0, 0);
    line4 = benenne(new QFrame(item), "line4");
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    gridLayout_3->addWidget(line4, 0, 1);

    // Filling the grids before they are attached works because the widgets already have item as
    // parent; a grid only arranges them.
    gridLayout_2 = gitter("gridLayout_2");
    gridLayout = gitter("gridLayout");
    gridLayout1 = gitter("gridLayout1");
    gridLayout2 = gitter("gridLayout2");

    // Column counter of the current line. The order of the blocks is the order on screen, and a
    // block inserted in between shifts the later ones by itself: this line runs from fnrtextLabel
    // in column 0 to fstatlineEdit in column 10.
    int s = 0;
    fnrtextLabel = benenne(new QLabel(item), "fnrtextLabel");
    breite(fnrtextLabel, 20, 20);
    gridLayout->addWidget(fnrtextLabel, 0, s++);
    fvdnrelCheck = benenne(new QCheckBox(item), "fvdnrelCheck");
    breite(fvdnrelCheck, 25, 25);
    gridLayout->addWidget(fvdnrelCheck, 0, s++);
    fbeginDatumEdit2 = benenne(new CDatumLineEdit2(item, CQString("fbeginDatumEdit2")), "fbeginDatumEdit2");
    breite(fbeginDatumEdit2, 145, 145);
    gridLayout->addWidget(fbeginDatumEdit2, 0, s++);
    fendeDatumEdit2 = benenne(new CDatumLineEdit2(item, CQString("fendeDatumEdit2")), "fendeDatumEdit2");
    breite(fendeDatumEdit2, 145, 145);
    gridLayout->addWidget(fendeDatumEdit2, 0, s++);
    funtrWirklineEdit = benenne(new CLineEdit(item), "funtrWirklineEdit");
    breite(funtrWirklineEdit, 120, 120);
    gridLayout->addWidget(funtrWirklineEdit, 0, s++);
    funtrwmmintextLabel = benenne(new QLabel(item), "funtrwmmintextLabel");
    breite(funtrwmmintextLabel, 120, 120);
    gridLayout->addWidget(funtrwmmintextLabel, 0, s++);
    flastvorStoerungE = benenne(new CLineEdit(item), "flastvorStoerungE");
    breite(flastvorStoerungE, 120, 120);
    gridLayout->addWidget(flastvorStoerungE, 0, s++);
    fvudauer_anz = benenne(new CZeitLineEdit(item), "fvudauer_anz");
    breite(fvudauer_anz, 50, 60);
    // Takes no typing and no focus until something enables it, so Tab skips it despite its place
    // in the chain below.
    fvudauer_anz->setEnabled(false);
    gridLayout->addWidget(fvudauer_anz, 0, s++);
    fVUartcomboBox = new CComboBox(item, CQString("fVUartcomboBox"));
    // At least the form's width; wider where a type's text needs it.
    fVUartcomboBox->setMinimumWidth(110);
    fVUartcomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fVUartcomboBox->setMaxCount(99);
    gridLayout->addWidget(fVUartcomboBox, 0, s++);
    gridLayout->addItem(new QSpacerItem(13, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, s++);
    fstatlineEdit = benenne(new CLineEdit(item), "fstatlineEdit");
    gridLayout->addWidget(fstatlineEdit, 0, s++);

    // The next grid starts again at column 0; without the reset its first widget would land in
    // column 11.
    s = 0;
    Ltrname = benenne(new QLabel(item), "Ltrname");
    Ltrname->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    breite(Ltrname, 50, 50);
    gridLayout1->addWidget(Ltrname, 0, s++);
    ftrnameEdit = benenne(new QLineEdit(item), "ftrnameEdit");
    breite(ftrnameEdit, 260, 260);
    gridLayout1->addWidget(ftrnameEdit, 0, s++);
    Ltrtyp = benenne(new QLabel(item), "Ltrtyp");
    Ltrtyp->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    breite(Ltrtyp, 50, 50);
    gridLayout1->addWidget(Ltrtyp, 0, s++);
    ftrafotypcomboBox = new CComboBox(item, CQString("ftrafotypcomboBox"));
    breite(ftrafotypcomboBox, 70, 70);
    gridLayout1->addWidget(ftrafotypcomboBox, 0, s++);
    Linstsr = benenne(new QLabel(item), "Linstsr");
    Linstsr->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    breite(Linstsr, 100, 100);
    gridLayout1->addWidget(Linstsr, 0, s++);
    finstsrEdit = benenne(new CLineEdit(item), "finstsrEdit");
    breite(finstsrEdit, 60, 60);
    gridLayout1->addWidget(finstsrEdit, 0, s++);
    LMW = benenne(new QLabel(item), "LMW");
    LMW->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    breite(LMW, 30, 30);
    gridLayout1->addWidget(LMW, 0, s++);
    // Stays empty after setupUi, as retranslateUi gives it no text. Being Expanding, it absorbs
    // the spare width at the end of the line.
    finstSchein = benenne(new QLabel(item), "finstSchein");
    finstSchein->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    finstSchein->setMinimumWidth(80);
    gridLayout1->addWidget(finstSchein, 0, s++);

    s = 0;
    fstkennungLabel = benenne(new QLabel(item), "fstkennungLabel");
    gridLayout2->addWidget(fstkennungLabel, 0, s++);
    fstkennungBox = new CComboBox(item, CQString("fstkennungBox"));
    fstkennungBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    breite(fstkennungBox, 240, 256);
    gridLayout2->addWidget(fstkennungBox, 0, s++);
    fstkennunglineEdit = benenne(new QLineEdit(item), "fstkennunglineEdit");
    gridLayout2->addWidget(fstkennunglineEdit, 0, s++);
    fsttextLabel = benenne(new QLabel(item), "fsttextLabel");
    gridLayout2->addWidget(fsttextLabel, 0, s++);
    fsttextButton = benenne(new QPushButton(item), "fsttextButton");
    gridLayout2->addWidget(fsttextButton, 0, s++);
    fsttextEdit = benenne(new QLineEdit(item), "fsttextEdit");
    fsttextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    breite(fsttextEdit, 350, 500);
    gridLayout2->addWidget(fsttextEdit, 0, s++);
    spgtextLabel = benenne(new QLabel(item), "spgtextLabel");
    gridLayout2->addWidget(spgtextLabel, 0, s++);
    fspgEdit = benenne(new QLineEdit(item), "fspgEdit");
    fspgEdit->setMaximumWidth(50);
    gridLayout2->addWidget(fspgEdit, 0, s++);

    // Only now do the line grids get a place and an owner: rows 0 to 2 of gridLayout_2, which
    // itself goes beside the separator in column 2 of the outer grid.
    gridLayout_2->addLayout(gridLayout, 0, 0);
    gridLayout_2->addLayout(gridLayout1, 1, 0);
    gridLayout_2->addLayout(gridLayout2, 2, 0);
    gridLayout_3->addLayout(gridLayout_2, 0, 2);

    // The pairs must follow on from one another, because each call places the second widget
    // directly behind the first. fstatlineEdit comes before fvudauer_anz here although it stands
    // to its right.
    QWidget::setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    QWidget::setTabOrder(fendeDatumEdit2, funtrWirklineEdit);
    QWidget::setTabOrder(funtrWirklineEdit, fstatlineEdit);
    QWidget::setTabOrder(fstatlineEdit, fvudauer_anz);
    QWidget::setTabOrder(fvudauer_anz, fstkennungBox);
    QWidget::setTabOrder(fstkennungBox, fsttextEdit);
    retranslateUi(item);
}

// Runs after the widgets exist, since no pointer is checked. It also writes the text of the input
// field flastvorStoerungE, so values belong in the row after this call, and a later call replaces
// that one.
void ui_CUnterbrHSItem::retranslateUi(QWidget* item)
{
    // Stands in for QObject::tr, which this plain class lacks; the context must match the one in
    // the translation files.
    const auto tr = [](const char* text) { return QCoreApplication::translate("CUnterbrHSItem", text); };
    item->setWindowTitle(tr("CUnterbrHSItem"));
    fnrtextLabel->setText(tr("Nr."));
    funtrwmmintextLabel->setText(tr("Unterbr. WMinuten"));
    flastvorStoerungE->setText(tr("flastvorStoerungE"));
    Ltrname->setText(tr("Tr.Name"));
    Ltrtyp->setText(tr("Tr.Typ"));
    Linstsr->setText(tr("Inst. Scheinleistung"));
    LMW->setText(tr("MVA"));
    fstkennungLabel->setText(tr("UW / SW"));
    fsttextLabel->setText(tr("Skr.Feld"));
    fsttextButton->setText(tr("Trafo-Bezeichnung"));
    spgtextLabel->setText(tr("Spg."));
}
