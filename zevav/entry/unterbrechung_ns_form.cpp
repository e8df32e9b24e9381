#include "zevav/entry/unterbrechung_ns_form.h"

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
    w->setMinimumWidth(von);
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

}  // namespace

void ui_CUnterbrNSItem::setupUi(QWidget* item)
{
    if (item->objectName().isEmpty()) item->setObjectName(QStringLiteral("CUnterbrNSItem"));
    item->resize(1406, 85);
    gridLayout_4 = benenne(new QGridLayout(item), "gridLayout_4");
    gridLayout_4->setSpacing(6);
    gridLayout_4->setContentsMargins(11, 11, 11, 11);

    fdeleteButton = benenne(new QPushButton(item), "fdeleteButton");
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setFlat(true);
    gridLayout_4->addWidget(fdeleteButton, 0, 0);

    line4 = benenne(new QFrame(item), "line4");
    line4->setFrameShape(QFrame::VLine);
    line4->setFrameShadow(QFrame::Sunken);
    gridLayout_4->addWidget(line4, 0, 1);

    gridLayout_3 = benenne(new QGridLayout(), "gridLayout_3");
    gridLayout_3->setSpacing(6);
    gridLayout = benenne(new QGridLayout(), "gridLayout");
    gridLayout->setSpacing(6);
    gridLayout_2 = benenne(new QGridLayout(), "gridLayout_2");
    gridLayout_2->setSpacing(6);

    int s = 0;
    schaltauftragLabel = benenne(new QLabel(item), "schaltauftragLabel");
    breite(schaltauftragLabel, 65, 65);
    gridLayout->addWidget(schaltauftragLabel, 0, s++);
    fschaltauftragcomboBox = new CComboBox(item, CQString("fschaltauftragcomboBox"));
    breite(fschaltauftragcomboBox, 40, 40);
    fschaltauftragcomboBox->setMaxCount(99);
    gridLayout->addWidget(fschaltauftragcomboBox, 0, s++);
    fnrtextLabel = benenne(new QLabel(item), "fnrtextLabel");
    breite(fnrtextLabel, 20, 20);
    gridLayout->addWidget(fnrtextLabel, 0, s++);
    fvdnrelCheck = benenne(new QCheckBox(item), "fvdnrelCheck");
    breite(fvdnrelCheck, 30, 30);
    gridLayout->addWidget(fvdnrelCheck, 0, s++);
    fbeginDatumEdit2 = benenne(new CDatumLineEdit2(item, CQString("fbeginDatumEdit2")), "fbeginDatumEdit2");
    breite(fbeginDatumEdit2, 145, 145);
    gridLayout->addWidget(fbeginDatumEdit2, 0, s++);
    fendeDatumEdit2 = benenne(new CDatumLineEdit2(item, CQString("fendeDatumEdit2")), "fendeDatumEdit2");
    breite(fendeDatumEdit2, 145, 145);
    gridLayout->addWidget(fendeDatumEdit2, 0, s++);
    funtrNKlineEdit = benenne(new CLineEdit(item), "funtrNKlineEdit");
    breite(funtrNKlineEdit, 60, 60);
    gridLayout->addWidget(funtrNKlineEdit, 0, s++);
    funtrKmintextLabel = benenne(new QLabel(item), "funtrKmintextLabel");
    breite(funtrKmintextLabel, 60, 60);
    gridLayout->addWidget(funtrKmintextLabel, 0, s++);
    fvudauer_anz = benenne(new CZeitLineEdit(item), "fvudauer_anz");
    breite(fvudauer_anz, 50, 60);
    fvudauer_anz->setze_aktiv(false);
    gridLayout->addWidget(fvudauer_anz, 0, s++);
    fVUartcomboBox = new CComboBox(item, CQString("fVUartcomboBox"));
    // At least the form's width; wider where a type's text needs it.
    fVUartcomboBox->setMinimumWidth(95);
    fVUartcomboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fVUartcomboBox->setMaxCount(99);
    gridLayout->addWidget(fVUartcomboBox, 0, s++);
    fstatlineEdit = benenne(new QLineEdit(item), "fstatlineEdit");
    fstatlineEdit->setMinimumWidth(120);
    gridLayout->addWidget(fstatlineEdit, 0, s++);
    fstnumEdit = benenne(new QLineEdit(item), "fstnumEdit");
    fstnumEdit->setMinimumWidth(120);
    gridLayout->addWidget(fstnumEdit, 0, s++);
    gridLayout->addItem(new QSpacerItem(16, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, s);

    s = 0;
    fstkennungLabel = benenne(new QLabel(item), "fstkennungLabel");
    gridLayout_2->addWidget(fstkennungLabel, 0, s++);
    fstkennungButton = benenne(new QPushButton(item), "fstkennungButton");
    gridLayout_2->addWidget(fstkennungButton, 0, s++);
    fstkennungEdit = benenne(new QLineEdit(item), "fstkennungEdit");
    breite(fstkennungEdit, 80, 300);
    fstkennungEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(fstkennungEdit, 0, s++);
    cBstat1 = new CComboBox(item, CQString("cBstat1"));
    gridLayout_2->addWidget(cBstat1, 0, s++);
    fsttextLabel = benenne(new QLabel(item), "fsttextLabel");
    fsttextLabel->setMinimumWidth(90);
    fsttextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout_2->addWidget(fsttextLabel, 0, s++);
    fsttextschluesselEdit = benenne(new QLineEdit(item), "fsttextschluesselEdit");
    breite(fsttextschluesselEdit, 50, 150);
    fsttextschluesselEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(fsttextschluesselEdit, 0, s++);
    fsttextEdit = benenne(new QLineEdit(item), "fsttextEdit");
    breite(fsttextEdit, 150, 600);
    fsttextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    gridLayout_2->addWidget(fsttextEdit, 0, s++);
    cBstat2 = new CComboBox(item, CQString("cBstat2"));
    gridLayout_2->addWidget(cBstat2, 0, s++);
    gridLayout_2->addItem(new QSpacerItem(220, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, s);

    gridLayout_3->addLayout(gridLayout, 0, 0);
    gridLayout_3->addLayout(gridLayout_2, 1, 0);
    gridLayout_4->addLayout(gridLayout_3, 0, 2);

    QWidget::setTabOrder(fdeleteButton, fbeginDatumEdit2);
    QWidget::setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    QWidget::setTabOrder(fendeDatumEdit2, funtrNKlineEdit);
    QWidget::setTabOrder(funtrNKlineEdit, fstatlineEdit);
    QWidget::setTabOrder(fstatlineEdit, fvudauer_anz);
    QWidget::setTabOrder(fvudauer_anz, fstkennungEdit);
    QWidget::setTabOrder(fstkennungEdit, fsttextEdit);
    retranslateUi(item);
}

void ui_CUnterbrNSItem::retranslateUi(QWidget* item)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CUnterbrNSItem", text); };
    item->setWindowTitle(tr("CUnterbrNSItem"));
    schaltauftragLabel->setText(tr("Schaltauftrag"));
    fnrtextLabel->setText(tr("Nr."));
    funtrKmintextLabel->setText(tr("K.min"));
    fstkennungLabel->setText(tr("Stationskennung"));
    fstkennungButton->setText(tr("Stationskennung"));
    fstkennungButton->setToolTip(tr("Stationsauswahl"));
    fsttextLabel->setText(tr("Stationsname"));
}
