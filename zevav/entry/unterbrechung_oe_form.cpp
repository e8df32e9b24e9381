#include "zevav/entry/unterbrechung_oe_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QWidget>

namespace {

template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void breite(QWidget* w, int b)
{
    w->setMinimumWidth(b);
    w->setMaximumWidth(b);
}

QGridLayout* gitter(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    return g;
}

CLineEdit* zahlenfeld(QWidget* eltern, const char* name, int b)
{
    auto* e = neu<CLineEdit>(eltern, name);
    breite(e, b);
    return e;
}

QLabel* beschriftung(QWidget* eltern, const char* name, bool umbruch = false)
{
    auto* l = neu<QLabel>(eltern, name);
    l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    l->setWordWrap(umbruch);
    return l;
}

QFrame* linie(QWidget* eltern, const char* name)
{
    auto* f = neu<QFrame>(eltern, name);
    f->setFrameShape(QFrame::VLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

}  // namespace

void CUnterbrOEItemForm::setupUi(QWidget* zeile)
{
    if (zeile->objectName().isEmpty()) zeile->setObjectName(QStringLiteral("CUnterbrOEItem"));
    zeile->resize(1257, 193);
    zeile->setMaximumSize(16777215, 16777215);

    gridLayout_2 = new QGridLayout(zeile);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setSpacing(6);
    gridLayout_2->setContentsMargins(11, 11, 11, 11);

    fdeleteButton = neu<QPushButton>(zeile, "fdeleteButton");
    fdeleteButton->setFixedSize(16, 16);
    fdeleteButton->setFlat(true);
    gridLayout_2->addWidget(fdeleteButton, 0, 0, 1, 1);
    line4 = linie(zeile, "line4");
    gridLayout_2->addWidget(line4, 0, 1, 4, 1);

    // The value line, in the columns of the head row.
    gridLayout = gitter("gridLayout");
    fmsmstrafoCheck = neu<QCheckBox>(zeile, "fmsmstrafoCheck");
    breite(fmsmstrafoCheck, 38);
    gridLayout->addWidget(fmsmstrafoCheck, 0, 12);
    fstatlineEdit = neu<CLineEdit>(zeile, "fstatlineEdit");
    gridLayout->addWidget(fstatlineEdit, 0, 13);
    funtrEnergieLineEdit = zahlenfeld(zeile, "funtrEnergieLineEdit", 60);
    gridLayout->addWidget(funtrEnergieLineEdit, 0, 10);
    schaltauftragLabel = beschriftung(zeile, "schaltauftragLabel");
    breite(schaltauftragLabel, 65);
    gridLayout->addWidget(schaltauftragLabel, 0, 0);
    gridLayout->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 14);
    fnrtextLabel = beschriftung(zeile, "fnrtextLabel");
    fnrtextLabel->setMinimumSize(20, 20);
    fnrtextLabel->setMaximumWidth(20);
    gridLayout->addWidget(fnrtextLabel, 0, 2);
    fschaltauftragcomboBox = new CComboBox(zeile, CQString("fschaltauftragcomboBox"));
    breite(fschaltauftragcomboBox, 40);
    fschaltauftragcomboBox->setMaxCount(99);
    gridLayout->addWidget(fschaltauftragcomboBox, 0, 1);
    funtrSrMWLineEdit = zahlenfeld(zeile, "funtrSrMWLineEdit", 60);
    gridLayout->addWidget(funtrSrMWLineEdit, 0, 9);
    funtrNKEingCheck = neu<QCheckBox>(zeile, "funtrNKEingCheck");
    breite(funtrNKEingCheck, 20);
    gridLayout->addWidget(funtrNKEingCheck, 0, 8);
    fbeginDatumEdit2 = new CDatumLineEdit2(zeile, CQString("fbeginDatumEdit2"));
    breite(fbeginDatumEdit2, 145);
    gridLayout->addWidget(fbeginDatumEdit2, 0, 4);
    fvudauer_anz = neu<CZeitLineEdit>(zeile, "fvudauer_anz");
    breite(fvudauer_anz, 60);
    gridLayout->addWidget(fvudauer_anz, 0, 6);
    fendeDatumEdit2 = new CDatumLineEdit2(zeile, CQString("fendeDatumEdit2"));
    breite(fendeDatumEdit2, 145);
    gridLayout->addWidget(fendeDatumEdit2, 0, 5);
    fvdnrelCheck = neu<QCheckBox>(zeile, "fvdnrelCheck");
    breite(fvdnrelCheck, 25);
    gridLayout->addWidget(fvdnrelCheck, 0, 3);
    funtrStatlineEdit = zahlenfeld(zeile, "funtrStatlineEdit", 60);
    gridLayout->addWidget(funtrStatlineEdit, 0, 11);
    funtrNKlineEdit = zahlenfeld(zeile, "funtrNKlineEdit", 60);
    funtrNKlineEdit->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    gridLayout->addWidget(funtrNKlineEdit, 0, 7);
    gridLayout_2->addLayout(gridLayout, 0, 2, 1, 2);

    gridLayout_2->addItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);

    // Affected network operators.
    betnb_layout = gitter("betnb_layout");
    fNBNrLabel = beschriftung(zeile, "fNBNrLabel");
    fNBNrLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    fNBNrLabel->setMinimumHeight(20);
    QFont normal = fNBNrLabel->font();
    normal.setBold(false);
    normal.setWeight(50);
    fNBNrLabel->setFont(normal);
    betnb_layout->addWidget(fNBNrLabel, 0, 0);
    fNetzbetreiber = neu<CLineEdit>(zeile, "fNetzbetreiber");
    fNetzbetreiber->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    betnb_layout->addWidget(fNetzbetreiber, 0, 1);
    gridLayout_2->addLayout(betnb_layout, 2, 2, 1, 2);

    // Station line.
    gridLayout1 = gitter("gridLayout1");
    fstkennungEdit = neu<CLineEdit>(zeile, "fstkennungEdit");
    fstkennungEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    fstkennungEdit->setMinimumWidth(50);
    fstkennungEdit->setMaximumWidth(400);
    gridLayout1->addWidget(fstkennungEdit, 0, 1);
    fstkennungButton = neu<QPushButton>(zeile, "fstkennungButton");
    gridLayout1->addWidget(fstkennungButton, 0, 0);
    fsttextLabel = neu<QLabel>(zeile, "fsttextLabel");
    fsttextLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    fsttextLabel->setWordWrap(false);
    gridLayout1->addWidget(fsttextLabel, 0, 2);
    fsttextEdit = neu<CLineEdit>(zeile, "fsttextEdit");
    fsttextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    fsttextEdit->setMinimumWidth(300);
    fsttextEdit->setMaximumWidth(700);
    gridLayout1->addWidget(fsttextEdit, 0, 3);
    gridLayout1->addItem(new QSpacerItem(231, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    gridLayout_2->addLayout(gridLayout1, 3, 2, 1, 2);

    // Split of the affected network users (row 0 stays empty).
    komponentenLayout = gitter("komponentenLayout");
    frt_mainLabel = beschriftung(zeile, "frt_mainLabel", true);
    frt_mainLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
    frt_mainLabel->setMinimumHeight(20);
    komponentenLayout->addWidget(frt_mainLabel, 1, 0, 3, 1);
    frt_line = linie(zeile, "frt_line");
    frt_line->setLineWidth(2);
    komponentenLayout->addWidget(frt_line, 1, 4, 3, 1);
    frt_regLabel = neu<QLabel>(zeile, "frt_regLabel");
    frt_regLabel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    frt_regLabel->setMinimumHeight(20);
    frt_regLabel->setAlignment(Qt::AlignCenter);
    komponentenLayout->addWidget(frt_regLabel, 1, 1, 1, 3);
    frt_kompLabel = neu<QLabel>(zeile, "frt_kompLabel");
    frt_kompLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    frt_kompLabel->setMinimumHeight(20);
    frt_kompLabel->setAlignment(Qt::AlignCenter);
    komponentenLayout->addWidget(frt_kompLabel, 1, 5, 1, 5);
    frt_r_sLabel = beschriftung(zeile, "frt_r_sLabel");
    frt_r_sLabel->setMinimumHeight(20);
    frt_r_iLabel = beschriftung(zeile, "frt_r_iLabel");
    frt_r_lLabel = beschriftung(zeile, "frt_r_lLabel");
    frt_k_eLabel = beschriftung(zeile, "frt_k_eLabel", true);
    frt_k_hLabel = beschriftung(zeile, "frt_k_hLabel");
    frt_k_gLabel = beschriftung(zeile, "frt_k_gLabel");
    frt_k_lLabel = beschriftung(zeile, "frt_k_lLabel");
    frt_k_sLabel = beschriftung(zeile, "frt_k_sLabel");
    frt_r_slineEdit = zahlenfeld(zeile, "frt_r_slineEdit", 60);
    frt_r_slineEdit->setMinimumHeight(20);
    frt_r_ilineEdit = zahlenfeld(zeile, "frt_r_ilineEdit", 60);
    frt_r_llineEdit = zahlenfeld(zeile, "frt_r_llineEdit", 60);
    frt_k_elineEdit = zahlenfeld(zeile, "frt_k_elineEdit", 60);
    frt_k_hlineEdit = zahlenfeld(zeile, "frt_k_hlineEdit", 60);
    frt_k_glineEdit = zahlenfeld(zeile, "frt_k_glineEdit", 60);
    frt_k_llineEdit = zahlenfeld(zeile, "frt_k_llineEdit", 60);
    frt_k_slineEdit = zahlenfeld(zeile, "frt_k_slineEdit", 60);
    const QLabel* const labels[] = {frt_r_sLabel, frt_r_iLabel, frt_r_lLabel, frt_k_eLabel,
                                    frt_k_hLabel, frt_k_gLabel, frt_k_lLabel, frt_k_sLabel};
    const auto edits = aufteilung_edits();
    for (int i = 0; i < 8; ++i) {
        const int spalte = i < 3 ? i + 1 : i + 2;
        komponentenLayout->addWidget(const_cast<QLabel*>(labels[i]), 2, spalte);
        edits[static_cast<size_t>(i)]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        komponentenLayout->addWidget(edits[static_cast<size_t>(i)], 3, spalte);
    }
    gridLayout_2->addLayout(komponentenLayout, 1, 2, 1, 1);

    QWidget::setTabOrder(fdeleteButton, fbeginDatumEdit2);
    QWidget::setTabOrder(fbeginDatumEdit2, fendeDatumEdit2);
    QWidget::setTabOrder(fendeDatumEdit2, fvudauer_anz);
    QWidget::setTabOrder(fvudauer_anz, funtrNKlineEdit);
    QWidget::setTabOrder(funtrNKlineEdit, funtrNKEingCheck);
    QWidget::setTabOrder(funtrNKEingCheck, funtrSrMWLineEdit);
    QWidget::setTabOrder(funtrSrMWLineEdit, funtrEnergieLineEdit);
    QWidget::setTabOrder(funtrEnergieLineEdit, funtrStatlineEdit);
    QWidget::setTabOrder(funtrStatlineEdit, fmsmstrafoCheck);
    QWidget::setTabOrder(fmsmstrafoCheck, fstatlineEdit);
    QWidget::setTabOrder(fstatlineEdit, fstkennungButton);
    QWidget::setTabOrder(fstkennungButton, fstkennungEdit);
    QWidget::setTabOrder(fstkennungEdit, fsttextEdit);

    retranslateUi(zeile);
    QMetaObject::connectSlotsByName(zeile);
}

void CUnterbrOEItemForm::retranslateUi(QWidget* zeile)
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("CUnterbrOEItem", text); };
    zeile->setWindowTitle(tr("CUnterbrOEItem"));
    schaltauftragLabel->setText(tr("Schaltauftrag"));
    fnrtextLabel->setText(tr("Nr."));
    fNBNrLabel->setText(tr("Betroffene(r) Netzbetreiber"));
    fNetzbetreiber->setToolTip(
        tr("Wenn andere Betreiber von dieser VU betroffen sind, so muss dies hier angegeben werden."));
    fNetzbetreiber->setText(tr("ausgewählter NB"));
    fstkennungButton->setText(tr("Stationskennung"));
    fstkennungButton->setToolTip(tr("Stationsauswahl"));
    fsttextLabel->setText(tr("Stationsname"));
    frt_mainLabel->setText(tr("Aufteilung der betroffenen Netzbenutzer:"));
    frt_regLabel->setText(tr("Regionale Klassifikation von Versorgungsgebieten"));
    frt_kompLabel->setText(tr("Komponenten der Verwendung"));
    frt_r_sLabel->setText(tr("städtisch"));
    frt_r_iLabel->setText(tr("intermediär"));
    frt_r_lLabel->setText(tr("ländlich"));
    frt_k_eLabel->setText(tr("Lastganggem. Endverbr."));
    frt_k_hLabel->setText(tr("Haushalt"));
    frt_k_gLabel->setText(tr("Gewerbe"));
    frt_k_lLabel->setText(tr("Landwirtschaft"));
    frt_k_sLabel->setText(tr("Sonstige"));
    // Room for the wrapped label on one line, so that it is never cut.
    frt_k_eLabel->setMinimumWidth(frt_k_eLabel->fontMetrics().horizontalAdvance(frt_k_eLabel->text()) + 4);
}

std::array<CLineEdit*, 8> CUnterbrOEItemForm::aufteilung_edits() const
{
    return {frt_r_slineEdit, frt_r_ilineEdit, frt_r_llineEdit, frt_k_elineEdit,
            frt_k_hlineEdit, frt_k_glineEdit, frt_k_llineEdit, frt_k_slineEdit};
}

std::array<QWidget*, 20> CUnterbrOEItemForm::aufteilung_widgets() const
{
    return {frt_line,        frt_mainLabel,   frt_regLabel,    frt_kompLabel,   frt_r_sLabel,
            frt_r_iLabel,    frt_r_lLabel,    frt_k_eLabel,    frt_k_hLabel,    frt_k_gLabel,
            frt_k_lLabel,    frt_k_sLabel,    frt_r_slineEdit, frt_r_ilineEdit, frt_r_llineEdit,
            frt_k_elineEdit, frt_k_hlineEdit, frt_k_glineEdit, frt_k_llineEdit, frt_k_slineEdit};
}
