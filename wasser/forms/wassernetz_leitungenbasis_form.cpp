/*
 * Builds an entry grid of four labelled rows with six line edits each, under a two-level heading,
 * with a caption above and a check box below. Member-pointer tables link the row and column
 * numbers to the named members; setupUi fills the members through them and gib_feld reads them.
 * setupUi creates everything, fixes the tab sequence, sets the texts through retranslateUi and
 * finally connects slots by object name. The order matters, since the last two steps need the
 * finished, named widgets.
 */
#include "wasser/forms/wassernetz_leitungenbasis_form.h"

#include "wasser/forms/wasser_leitungsformbau.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>

namespace {

using Ui = Ui_wassernetz_leitungenbasis;

const char* const kKontext = "ui_wassernetz_leitungenbasis";

// Zero-based member pointers, valid for any instance: [3][5] is f46. Position and member name must
// agree, because setupUi derives the object name from the indices and not from this table.
QLineEdit* Ui::* const kFelder[4][6] = {
    {&Ui::f11, &Ui::f12, &Ui::f13, &Ui::f14, &Ui::f15, &Ui::f16},
    {&Ui::f21, &Ui::f22, &Ui::f23, &Ui::f24, &Ui::f25, &Ui::f26},
    {&Ui::f31, &Ui::f32, &Ui::f33, &Ui::f34, &Ui::f35, &Ui::f36},
    {&Ui::f41, &Ui::f42, &Ui::f43, &Ui::f44, &Ui::f45, &Ui::f46},
};

// The row order counts here, not the names: V_00DN200Label is the second row and VDB200Label_2 the
// fourth.
QLabel* Ui::* const kZeilenlabel[4] = {&Ui::VDN100Label, &Ui::V_00DN200Label, &Ui::VDB200Label,
                                       &Ui::VDB200Label_2};
// Object names for kZeilenlabel, index for index. A change in the order of one array has to be
// made in the other, or labels get each other's names.
const char* const kZeilennamen[4] = {"VDN100Label", "V_00DN200Label", "VDB200Label", "VDB200Label_2"};

// The text is both the lookup key and the fallback, so an edited source text appears untranslated
// until the translation has an entry for it.
QString tr_form(const char* text)
{
    return QCoreApplication::translate(kKontext, text);
}

}  // namespace

// Numbers start at 1: (2, 4) reads kFelder[1][3], which is f24. Before setupUi the members are
// null, so a valid cell gives null as well.
QLineEdit* Ui_wassernetz_leitungenbasis::gib_feld(int zeile, int spalte) const
{
    if (zeile < 1 || zeile > 4 || spalte < 1 || spalte > 6)
        return nullptr;
    return this->*kFelder[zeile - 1][spalte - 1];
}

void Ui_wassernetz_leitungenbasis::setupUi(QWidget* ui_wassernetz_leitungenbasis)
{
    QWidget* w = ui_wassernetz_leitungenbasis;
    if (w->objectName().isEmpty())
        w->setObjectName(QString::fromLatin1(kKontext));
    w->resize(642, 231);
    w->setMinimumSize(QSize(380, 170));
    gridLayout_2 = erzeuge_wasser_leitungsgitter(w, "gridLayout_2");

    main_label = erzeuge_wasser_leitungsueberschrift(w, gridLayout_2);

    gridLayout = erzeuge_wasser_leitungsgitter(nullptr, "gridLayout");

    // The heading takes up two grid rows: row 0 has the group headings, row 1 the single columns.
    // The length column has no subdivision, so its label spans both rows. label_2 covers columns 2
    // to 4, and label_3 starts at column 5.
    label = erzeuge_wasser_leitungslabel(w, "label");
    label->setMinimumSize(QSize(70, 0));
    label->setMaximumSize(QSize(70, 16777215));
    gridLayout->addWidget(label, 0, 1, 2, 1);
    label_2 = erzeuge_wasser_leitungslabel(w, "label_2");
    label_2->setMinimumSize(QSize(0, 20));
    gridLayout->addWidget(label_2, 0, 2, 1, 3);
    label_3 = erzeuge_wasser_leitungslabel(w, "label_3");
    gridLayout->addWidget(label_3, 0, 5, 1, 3);

    // The names of these five labels don't tell what their columns mean; the texts set in
    // retranslateUi do. From column 2 to 6 they read Stillegung, Erneuerung, Erweiterung, offen
    // and grabenlos, and stand above the fields f12 to f16 and those below them.
    GraugussLabel = erzeuge_wasser_leitungslabel(w, "GraugussLabel");
    GraugussLabel->setMinimumSize(QSize(70, 0));
    GraugussLabel->setMaximumSize(QSize(70, 16777215));
    GraugussLabel->setWordWrap(false);
    gridLayout->addWidget(GraugussLabel, 1, 2, 1, 1);
    GussLabel = erzeuge_wasser_leitungslabel(w, "GussLabel");
    setze_wasser_leitungsgroesse(GussLabel, QSizePolicy::Fixed, QSizePolicy::Fixed, QSize(70, 0), QSize(70, 16777215));
    gridLayout->addWidget(GussLabel, 1, 3, 1, 1);
    StahlLabel = erzeuge_wasser_leitungslabel(w, "StahlLabel");
    setze_wasser_leitungsgroesse(StahlLabel, QSizePolicy::Fixed, QSizePolicy::Fixed, QSize(90, 20), QSize(90, 16777215));
    gridLayout->addWidget(StahlLabel, 1, 4, 1, 1);
    PELabel = erzeuge_wasser_leitungslabel(w, "PELabel");
    setze_wasser_leitungsgroesse(PELabel, QSizePolicy::Fixed, QSizePolicy::Fixed, QSize(70, 20), QSize(70, 16777215));
    gridLayout->addWidget(PELabel, 1, 5, 1, 1);
    PELabel_2 = erzeuge_wasser_leitungslabel(w, "PELabel_2");
    setze_wasser_leitungsgroesse(PELabel_2, QSizePolicy::Fixed, QSizePolicy::Fixed, QSize(70, 20), QSize(70, 16777215));
    gridLayout->addWidget(PELabel_2, 1, 6, 1, 1);

    for (int z = 0; z < 4; ++z) {
        QLabel* zl = erzeuge_wasser_leitungslabel(w, kZeilennamen[z]);
        this->*kZeilenlabel[z] = zl;
        // Only the first label may wrap; the others are kept on one line. The second gets up to
        // 100 in width instead of 90, as its text names both a lower and an upper bound.
        if (z == 0) {
            setze_wasser_leitungsgroesse(zl, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(90, 0), QSize(90, 32767));
            zl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            zl->setWordWrap(true);
        } else if (z == 1) {
            setze_wasser_leitungsgroesse(zl, QSizePolicy::Maximum, QSizePolicy::Preferred, QSize(90, 0), QSize(100, 32767));
            zl->setWordWrap(false);
        } else {
            setze_wasser_leitungsgroesse(zl, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(90, 0), QSize(90, 20));
            zl->setWordWrap(false);
        }
        // Two heading rows come first, so z = 3 lands in grid row 5. Column 0 is the label, and
        // the fields follow at s + 1: f46 sits in row 5, column 6.
        gridLayout->addWidget(zl, z + 2, 0, 1, 1);
        for (int s = 0; s < 6; ++s) {
            auto* f = new QLineEdit(w);
            f->setObjectName(QStringLiteral("f%1%2").arg(z + 1).arg(s + 1));
            // Width is pinned to 50 everywhere. The first two rows leave the height open, the last
            // two pin it to 20.
            if (z < 2)
                setze_wasser_leitungsgroesse(f, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(50, 0), QSize(50, 32767));
            else
                setze_wasser_leitungsgroesse(f, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(50, 20), QSize(50, 20));
            this->*kFelder[z][s] = f;
            gridLayout->addWidget(f, z + 2, s + 1, 1, 1);
        }
    }
    // Hands the parentless inner grid to gridLayout_2. The spacer beside it and the one in row 3
    // absorb spare width and height, so the entry grid and the check box stay together at the
    // upper left.
    gridLayout_2->addLayout(gridLayout, 1, 0, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1, 1, 1);

    opt_check = new QCheckBox(w);
    opt_check->setObjectName(QString::fromLatin1("opt_check"));
    gridLayout_2->addWidget(opt_check, 2, 0, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0, 1, 1);

    // Row by row from f11 to f16, then f21 and onwards to f46; the check box comes last, as it
    // does on screen.
    std::vector<QWidget*> folge;
    for (int z = 0; z < 4; ++z)
        for (int s = 0; s < 6; ++s)
            folge.push_back(this->*kFelder[z][s]);
    folge.push_back(opt_check);
    setze_wasser_tabfolge(folge);

    retranslateUi(w);
    QMetaObject::connectSlotsByName(w);
}

void Ui_wassernetz_leitungenbasis::retranslateUi(QWidget* ui_wassernetz_leitungenbasis)
{
    ui_wassernetz_leitungenbasis->setWindowTitle(tr_form("ui_wassernetz_leitungenbasis"));
    ui_wassernetz_leitungenbasis->setToolTip(
        tr_form("Erfassung detailliert nach Generationen, wenn Daten vorliegen\n"
                "ACHTUNG: beeinflusst die Auswahl möglicher Schadensorte"));
    // Replaces any caption set since the last run, so callers have to set theirs after this
    // method.
    main_label->setText(tr_form("TextLabel"));
    label->setText(tr_form("Leitungslänge\n[km]"));
    label_2->setText(tr_form("Änderungen des Leitungsbestandes[km]"));
    label_3->setText(tr_form("Bei Erneurerung/Erweiterung\nbevorzugte Verlegungsart[km]"));
    GraugussLabel->setText(tr_form("Stillegung"));
    GussLabel->setText(tr_form("Erneuerung"));
    StahlLabel->setText(tr_form("Erweiterung"));
    PELabel->setText(tr_form("offen"));
    PELabel_2->setText(tr_form("grabenlos"));
    // The markup is part of the translation key. The entity &#60; stands for the less-than sign,
    // which could otherwise be taken for the start of a tag.
    VDN100Label->setText(tr_form("<p align=\"left\">DN &#60;= 100</p>"));
    V_00DN200Label->setText(tr_form("<p align=\"left\">DN > 100 &#60;= 200</p>"));
    VDB200Label->setText(tr_form("<p align=\"left\">DN > 200 &#60;= 400</p>"));
    VDB200Label_2->setText(tr_form("<p align=\"left\">DN > 400</p>"));
    opt_check->setText(tr_form("optionale Erfassung"));
}
