/*
 * Builds an entry grid of eight labelled rows with two line edits each, below a caption, and fills
 * in its texts. Tables of member pointers tie row and column numbers to the named members: setupUi
 * stores the new widgets through them, and the two lookup methods and retranslateUi read them
 * back. setupUi must therefore come first. It ends by setting the texts and connecting slots by
 * object name; retranslateUi can later be repeated alone.
 */
#include "wasser/forms/wassernetz_leitungenbasis_13_form.h"

#include "wasser/forms/wasser_leitungsformbau.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QSpacerItem>

namespace {

using Ui = Ui_wassernetz_leitungenbasis_13;

const char* const kKontext = "ui_wassernetz_leitungenbasis_13";

// Pointers to members, not to widgets, so one constant table serves every instance through
// this->*. The indices are zero-based: [2][1] is f32. An entry in the wrong place would give a
// widget an object name that differs from its member.
QLineEdit* Ui::* const kFelder[8][2] = {
    {&Ui::f11, &Ui::f12}, {&Ui::f21, &Ui::f22}, {&Ui::f31, &Ui::f32}, {&Ui::f41, &Ui::f42},
    {&Ui::f51, &Ui::f52}, {&Ui::f61, &Ui::f62}, {&Ui::f71, &Ui::f72}, {&Ui::f81, &Ui::f82},
};
QLabel* Ui::* const kLabel[8] = {&Ui::L1, &Ui::L2, &Ui::L3, &Ui::L4, &Ui::L5, &Ui::L6, &Ui::L7, &Ui::L8};

// Wraps a paragraph in a rich-text document by joining literals at compile time. The whole result,
// markup and line breaks included, is the lookup key for the translation, so changing a character
// here detaches every label that uses it from its translated text.
#define ORVESTA_WA_DOK(absatz)                                                                               \
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\" \"http://www.w3.org/TR/REC-html40/strict.dtd\">\n"  \
    "<html><head><meta name=\"qrichtext\" content=\"1\" /></head><body>\n" absatz "</body></html>"

// The row labels as stored: L6 and L8 in an 8-point font, L7 plain text.
const char* const kLabeltexte[8] = {
    "<p align=\"left\">DN &#60;= 100</p>",
    ORVESTA_WA_DOK("<p>DN &gt; 100 und DN &lt;= 200</p>"),
    ORVESTA_WA_DOK("<p>DN &gt; 200 und DN &lt;= 400</p>"),
    "<p align=\"left\">DN > 400</p>",
    ORVESTA_WA_DOK("<p>DN &gt; 400 und DN &lt;= 600</p>"),
    ORVESTA_WA_DOK("<p><span style=\" font-size:8pt;\">DN &gt; 600 und DN &lt;= 1000</span></p>"),
    "DN > 1000",
    ORVESTA_WA_DOK("<p><span style=\" font-size:8pt;\">unbekannt / keine Angabe</span></p>"),
};

#undef ORVESTA_WA_DOK

// Yields the source text itself when no translation is installed for it.
QString tr_form(const char* text)
{
    return QCoreApplication::translate(kKontext, text);
}

}  // namespace

// Takes one-based numbers, so (3, 2) reads kFelder[2][1], which is f32. Null is also the answer
// for a valid cell as long as setupUi has not run.
QLineEdit* Ui_wassernetz_leitungenbasis_13::gib_feld(int zeile, int spalte) const
{
    if (zeile < 1 || zeile > 8 || spalte < 1 || spalte > 2)
        return nullptr;
    return this->*kFelder[zeile - 1][spalte - 1];
}

QLabel* Ui_wassernetz_leitungenbasis_13::gib_zeilenlabel(int zeile) const
{
    if (zeile < 1 || zeile > 8)
        return nullptr;
    return this->*kLabel[zeile - 1];
}

void Ui_wassernetz_leitungenbasis_13::setupUi(QWidget* ui_wassernetz_leitungenbasis_13)
{
    QWidget* w = ui_wassernetz_leitungenbasis_13;
    if (w->objectName().isEmpty())
        w->setObjectName(QString::fromLatin1(kKontext));
    w->resize(702, 345);
    w->setMinimumSize(QSize(380, 170));
    gridLayout_2 = erzeuge_wasser_leitungsgitter(w, "gridLayout_2");

    main_label = erzeuge_wasser_leitungsueberschrift(w, gridLayout_2);

    // Made without a parent because it is nested: addLayout further down hangs it into
    // gridLayout_2. The labels and fields are children of w from the start.
    gridLayout = erzeuge_wasser_leitungsgitter(nullptr, "gridLayout");
    label = erzeuge_wasser_leitungslabel(w, "label");
    label->setMinimumSize(QSize(70, 0));
    label->setMaximumSize(QSize(200, 16777215));
    gridLayout->addWidget(label, 0, 1, 1, 1);
    label_2 = erzeuge_wasser_leitungslabel(w, "label_2");
    label_2->setMinimumSize(QSize(0, 20));
    label_2->setMaximumSize(QSize(200, 16777215));
    gridLayout->addWidget(label_2, 0, 2, 1, 1);

    for (int z = 0; z < 8; ++z) {
        // The Latin-1 bytes are a temporary that lives until the end of this statement, so the
        // name pointer is valid only during the call.
        QLabel* l = erzeuge_wasser_leitungslabel(w, QStringLiteral("L%1").arg(z + 1).toLatin1().constData());
        // The first two rows may grow in height; from the third row on, the label height is capped
        // at 20, matching the fields there, which are exactly 20 high.
        if (z == 0) {
            setze_wasser_leitungsgroesse(l, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(90, 0), QSize(160, 32767));
            l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            l->setWordWrap(true);
        } else if (z == 1) {
            setze_wasser_leitungsgroesse(l, QSizePolicy::Maximum, QSizePolicy::Preferred, QSize(90, 0), QSize(160, 32767));
        } else {
            setze_wasser_leitungsgroesse(l, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(90, 0), QSize(160, 20));
        }
        // The seventh text carries no markup; with this format, tags added to it would be shown
        // literally.
        if (z == 6)
            l->setTextFormat(Qt::PlainText);
        this->*kLabel[z] = l;
        // Grid row 0 belongs to the column headings and column 0 to the row labels, hence the
        // offsets: z = 2, s = 1 puts f32 into row 3, column 2.
        gridLayout->addWidget(l, z + 1, 0, 1, 1);
        for (int s = 0; s < 2; ++s) {
            auto* f = new QLineEdit(w);
            f->setObjectName(QStringLiteral("f%1%2").arg(z + 1).arg(s + 1));
            if (z == 0 && s == 0)
                setze_wasser_leitungsgroesse(f, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(60, 0), QSize(70, 32767));
            else if (z < 2)
                setze_wasser_leitungsgroesse(f, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(50, 0), QSize(70, 32767));
            else
                setze_wasser_leitungsgroesse(f, QSizePolicy::Fixed, QSizePolicy::Preferred, QSize(50, 20), QSize(70, 20));
            this->*kFelder[z][s] = f;
            gridLayout->addWidget(f, z + 1, s + 1, 1, 1);
        }
    }
    gridLayout_2->addLayout(gridLayout, 1, 0, 1, 1);
    // The two spacers take up spare width and height, which keeps the entry grid at the upper left
    // when the window grows.
    gridLayout_2->addItem(new QSpacerItem(35, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1, 1, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0, 1, 1);

    // Collected row by row: f11, f12, f21 and so on to f82.
    std::vector<QWidget*> folge;
    for (int z = 0; z < 8; ++z)
        for (int s = 0; s < 2; ++s)
            folge.push_back(this->*kFelder[z][s]);
    setze_wasser_tabfolge(folge);

    retranslateUi(w);
    // Matches slots of w named on_<object name>_<signal> with its children, so it has to follow
    // the naming of all widgets.
    QMetaObject::connectSlotsByName(w);
}

void Ui_wassernetz_leitungenbasis_13::retranslateUi(QWidget* ui_wassernetz_leitungenbasis_13)
{
    QWidget* w = ui_wassernetz_leitungenbasis_13;
    w->setWindowTitle(tr_form("ui_wassernetz_leitungenbasis_13"));
    w->setToolTip(tr_form("Erfassung detailliert nach Generationen, wenn Daten vorliegen\n"
                          "ACHTUNG: beeinflusst die Auswahl möglicher Schadensorte"));
    // Each run overwrites the caption, so a caller with a caption of its own has to set it again
    // afterwards.
    main_label->setText(tr_form("TextLabel"));
    label->setText(tr_form("Leitungslänge \n(Bestand zum Jahresende)\n[km]"));
    label_2->setText(tr_form("Rehabilitation (Erneuerung und \nSanierung) bezogen auf\nbestehende Leitungen [km]"));
    for (int z = 0; z < 8; ++z)
        (this->*kLabel[z])->setText(tr_form(kLabeltexte[z]));
}
