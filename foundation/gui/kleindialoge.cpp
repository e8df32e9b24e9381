/*
 * Builds two small dialogs entirely in code: one asks for a year through a combo box, the other
 * for a number through a line edit. Both constructors run in the same sequence: outer grid,
 * labels, input field, spacers, button row. The button row ties its two buttons to QDialog's
 * accept and reject, so a caller learns the choice from the dialog result and then reads the input
 * widget. The year box gets no entries here and the number field no start value; both are left to
 * the code that opens the dialog.
 */
#include "foundation/gui/causwahlanzahl.h"
#include "foundation/gui/causwahljahr.h"
#include "foundation/gui/kleindialoge_p.h"
#include "foundation/widgets/textplatz.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>

namespace kleindialoge {

// The text has to be translated by the caller; objektname is read as Latin-1 and serves only as
// the object name.
QLabel* fettes_label(const QString& text, const char* objektname, QWidget* eltern)
{
    auto* label = new QLabel(text, eltern);
    label->setObjectName(QLatin1String(objektname));
    QFont fett = label->font();
    // 75 equals QFont::Bold on the weight scale from 0 to 99.
    fett.setWeight(75);
    label->setFont(fett);
    label->setMinimumSize(20, 20);
    label->setWordWrap(false);
    return label;
}

// ok and abbruch are output parameters that set the caller's button pointers. The buttons belong
// to the dialog at once, but the returned row has no parent until the caller adds it to a layout,
// so it must be added.
QHBoxLayout* knopfzeile(QDialog* dialog, const char* kontext, QPushButton*& ok,
                        QPushButton*& abbruch)
{
    auto* zeile = new QHBoxLayout();
    zeile->setObjectName(QStringLiteral("hboxLayout"));
    zeile->setSpacing(6);
    // The expanding spacer takes the surplus width and keeps both buttons at the right edge.
    zeile->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    ok = new QPushButton(QCoreApplication::translate(kontext, "&Ok"), dialog);
    ok->setObjectName(QStringLiteral("bNNOk"));
    ok->setFixedSize(80, 25);
    ok->setAutoDefault(true);
    ok->setDefault(true);
    // The "&" in the text already gives the button a shortcut, which this call replaces. A later
    // setText would set the shortcut from the text again.
    ok->setShortcut(QKeySequence(QCoreApplication::translate(kontext, "Alt+O")));
    zeile->addWidget(ok);
    abbruch = new QPushButton(QCoreApplication::translate(kontext, "&Abbrechen"), dialog);
    abbruch->setObjectName(QStringLiteral("bNNCancel"));
    abbruch->setFixedSize(80, 25);
    // With autoDefault, Enter triggers this button while it has the focus; otherwise Enter goes to
    // the default button, Ok.
    abbruch->setAutoDefault(true);
    abbruch->setShortcut(QKeySequence(QCoreApplication::translate(kontext, "Alt+A")));
    zeile->addWidget(abbruch);
    QWidget::setTabOrder(ok, abbruch);
    QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(abbruch, &QPushButton::clicked, dialog, &QDialog::reject);
    return zeile;
}

}  // namespace kleindialoge

namespace {
// name is both the object name and the source text for the translation, so without a translation
// the label shows its own name until another text is set.
QLabel* textlabel(const char* kontext, const char* name, QWidget* eltern)
{
    auto* label = new QLabel(QCoreApplication::translate(kontext, name), eltern);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(false);
    return label;
}

// Giving the dialog to the constructor installs the grid as the dialog's layout and makes the
// dialog its owner. A dialog can have only one, so this is called once.
QGridLayout* aussenraster(QDialog* dialog)
{
    auto* raster = new QGridLayout(dialog);
    raster->setObjectName(QStringLiteral("gridLayout"));
    raster->setSpacing(6);
    raster->setContentsMargins(11, 11, 11, 11);
    return raster;
}
}  // namespace

// The name and the bool are accepted but ignored: the object name is fixed and the constructor
// does not set modality.
CAuswahlJahr::CAuswahlJahr(QWidget* eltern, const char*, bool, Qt::WindowFlags flags)
    : QDialog(eltern, flags)
{
    const char* k = "AuswahlJahr";
    setObjectName(QLatin1String(k));
    setWindowTitle(QCoreApplication::translate(k, "Auswahl Berichtsjahr"));
    resize(511, 122);
    setSizeGripEnabled(true);
    gridLayout = aussenraster(this);
    textLabel1 = textlabel(k, "textLabel1", this);
    gridLayout->addWidget(textLabel1, 0, 0, 1, 3);
    textLabel2 = textlabel(k, "textLabel2", this);
    gridLayout->addWidget(textLabel2, 1, 0, 1, 3);
    lNNjahr = kleindialoge::fettes_label(QCoreApplication::translate(k, "Berichtsjahr:"),
                                         "lNNjahr", this);
    gridLayout->addWidget(lNNjahr, 2, 0);
    comboJahr = new QComboBox(this);
    comboJahr->setObjectName(QStringLiteral("comboJahr"));
    // This stops only the user from entering duplicates in an editable box; addItem in code still
    // accepts them.
    comboJahr->setDuplicatesEnabled(false);
    gridLayout->addWidget(comboJahr, 2, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2,
                        2);
    // The row below the input takes the surplus height, so the button row stays at the bottom when
    // the dialog is enlarged.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 3,
                        0);
    hboxLayout = kleindialoge::knopfzeile(this, k, bNNOk, bNNCancel);
    gridLayout->addLayout(hboxLayout, 4, 0, 1, 3);
    lass_texte_wachsen(this);
}

// The widgets are children of the dialog and the layouts belong to its grid, so Qt frees them and
// nothing is left to delete here.
CAuswahlJahr::~CAuswahlJahr() = default;

CAuswahlAnzahl::CAuswahlAnzahl(QWidget* eltern, const char*, bool, Qt::WindowFlags flags)
    : QDialog(eltern, flags)
{
    const char* k = "AuswahlAnzahl";
    setObjectName(QLatin1String(k));
    setWindowTitle(QCoreApplication::translate(k, "Auswahl Anzahl"));
    resize(511, 131);
    setSizeGripEnabled(true);
    gridLayout = aussenraster(this);
    textLabel = textlabel(k, "textLabel", this);
    gridLayout->addWidget(textLabel, 0, 0);
    lNNjahr = kleindialoge::fettes_label(QCoreApplication::translate(k, "Anzahl:"), "lNNjahr",
                                         this);
    gridLayout->addWidget(lNNjahr, 1, 0);
    anzahl = new QLineEdit(this);
    anzahl->setObjectName(QStringLiteral("anzahl"));
    anzahl->setFixedWidth(50);
    gridLayout->addWidget(anzahl, 1, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1,
                        2);
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2,
                        0);
    hboxLayout = kleindialoge::knopfzeile(this, k, bNNOk, bNNCancel);
    gridLayout->addLayout(hboxLayout, 3, 0, 1, 3);
    // A line edit does not take ownership of its validator, so the dialog is made the parent.
    validator = new QIntValidator(this);
    // Only the lower bound is set; the upper one stays at the largest int. An empty field and "0"
    // count as intermediate input and can stand in the field, while a minus sign is refused.
    validator->setBottom(1);
    anzahl->setValidator(validator);
    lass_texte_wachsen(this);
}

CAuswahlAnzahl::~CAuswahlAnzahl() = default;
