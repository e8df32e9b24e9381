/*
 * Builds the widgets of the ticker window and puts them into one four-column grid. setupUi creates
 * each widget through small helpers, places it in the next free row, chains the tab order and then
 * calls retranslateUi, which sets every caption. The widgets become children of the window passed
 * in, while the form object just keeps pointers to them. Filling in the fault data and connecting
 * the buttons are left to the user of the form, who has to call setupUi first.
 */
#include "zevav/entry/droenmel_ticker_form.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QTextEdit>
#include <QTimeEdit>
#include <QWidget>

namespace {

// Creates a child of eltern, so Qt deletes it together with the window. T needs a constructor that
// takes just the parent. The object name is read as Latin-1, which suits the plain ASCII names
// passed here.
template <class T>
T* neu(QWidget* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

QFrame* linie(QWidget* eltern, const char* name)
{
    auto* l = neu<QFrame>(eltern, name);
    l->setFrameShape(QFrame::HLine);
    l->setFrameShadow(QFrame::Sunken);
    return l;
}

// Pasted text loses its formatting, so the field holds plain text. The minimum height of 60 pixels
// keeps the field usable when the window gets short.
QTextEdit* mehrzeilig(QWidget* eltern, const char* name)
{
    auto* t = neu<QTextEdit>(eltern, name);
    t->setAcceptRichText(false);
    t->setMinimumHeight(60);
    return t;
}

}  // namespace

void CDROENMELTickerWidget::setupUi(QWidget* fenster)
{
    // A name the window already carries is kept, because style sheets or lookups by name may
    // depend on it.
    if (fenster->objectName().isEmpty()) fenster->setObjectName(QStringLiteral("CDROENMELTickerWidget"));
    fenster->resize(620, 760);
    gridLayout = new QGridLayout(fenster);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);

    // Next free grid row. It is advanced by the last widget of each row, so the order of the
    // statements below is the order on screen. The header takes row 0, the DULVEM text row 1, the
    // first rule row 2 and the date row 3.
    int zeile = 0;
    auto* kopf = new QHBoxLayout();
    fsendenButton = neu<QPushButton>(fenster, "fsendenButton");
    textLabel3 = neu<QLabel>(fenster, "textLabel3");
    textLabel3->setAlignment(Qt::AlignCenter);
    // Derived from the label's current font, so the title follows the application font: a 9 point
    // font gives a bold 13 point title.
    QFont titelschrift = textLabel3->font();
    titelschrift.setBold(true);
    titelschrift.setPointSize(titelschrift.pointSize() + 4);
    textLabel3->setFont(titelschrift);
    fberichtButton = neu<QPushButton>(fenster, "fberichtButton");
    kopf->addWidget(fsendenButton);
    // The stretch of 1 hands all spare width to the title, which keeps the two buttons at the
    // outer edges.
    kopf->addWidget(textLabel3, 1);
    kopf->addWidget(fberichtButton);
    gridLayout->addLayout(kopf, zeile++, 0, 1, 4);

    fDULVEMmeldungstext = neu<QLabel>(fenster, "fDULVEMmeldungstext");
    fDULVEMmeldungstext->setWordWrap(true);
    QPalette palette = fDULVEMmeldungstext->palette();
    // Active and Inactive are both set so that the text stays red when another window has the
    // focus. Disabled gets grey, so disabling the label is enough to make the message look
    // switched off.
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
        palette.setColor(g, QPalette::WindowText, QColor(255, 0, 0));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    fDULVEMmeldungstext->setPalette(palette);
    gridLayout->addWidget(fDULVEMmeldungstext, zeile++, 0, 1, 4);
    gridLayout->addWidget(line46_3_2_2 = linie(fenster, "line46_3_2_2"), zeile++, 0, 1, 4);

    datumLabel = neu<QLabel>(fenster, "datumLabel");
    fdatum = neu<QDateEdit>(fenster, "fdatum");
    fdatum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    gridLayout->addWidget(datumLabel, zeile, 0);
    gridLayout->addWidget(fdatum, zeile++, 1);

    vonLabel = neu<QLabel>(fenster, "vonLabel");
    fstbeginn = neu<QTimeEdit>(fenster, "fstbeginn");
    bisLabel = neu<QLabel>(fenster, "bisLabel");
    fstende = neu<QTimeEdit>(fenster, "fstende");
    for (QTimeEdit* z : {fstbeginn, fstende}) z->setDisplayFormat(QStringLiteral("hh:mm"));
    // Four widgets share this row, so just the last one, fstende, advances zeile.
    gridLayout->addWidget(vonLabel, zeile, 0);
    gridLayout->addWidget(fstbeginn, zeile, 1);
    gridLayout->addWidget(bisLabel, zeile, 2);
    gridLayout->addWidget(fstende, zeile++, 3);
    gridLayout->addWidget(line46_3_2 = linie(fenster, "line46_3_2"), zeile++, 0, 1, 4);

    // Adds one row with a label in column 0 and a line edit across columns 1 to 3. The pointers
    // are taken by reference because the members are assigned here, and zeile is captured by
    // reference so that each call moves on to the next row.
    auto feld = [&](QLabel*& label, const char* lname, QLineEdit*& edit, const char* ename) {
        label = neu<QLabel>(fenster, lname);
        edit = neu<QLineEdit>(fenster, ename);
        gridLayout->addWidget(label, zeile, 0);
        gridLayout->addWidget(edit, zeile++, 1, 1, 3);
    };
    auto text = [&](QLabel*& label, const char* lname, QTextEdit*& edit, const char* ename) {
        label = neu<QLabel>(fenster, lname);
        // Aligned to the top so that the label stands beside the first line of the tall text field
        // instead of its middle.
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        edit = mehrzeilig(fenster, ename);
        gridLayout->addWidget(label, zeile, 0);
        gridLayout->addWidget(edit, zeile++, 1, 1, 3);
    };
    feld(KriteriumLabel, "KriteriumLabel", fkriterium, "fkriterium");
    feld(BereichLabel, "BereichLabel", fbereich, "fbereich");
    feld(LeitungLabel, "LeitungLabel", fleitung, "fleitung");
    feld(ffartklassLabel, "ffartklassLabel", ffehlerart, "ffehlerart");
    feld(fanlassklassLabel, "fanlassklassLabel", fgrund, "fgrund");
    feld(MassnahmenLabel, "MassnahmenLabel", fmassnahmen, "fmassnahmen");
    text(fehlerortLabel, "fehlerortLabel", ffehlerorttextEdit, "ffehlerorttextEdit");
    text(orteLabel, "orteLabel", fortetextEdit, "fortetextEdit");
    gridLayout->addWidget(line46_3 = linie(fenster, "line46_3"), zeile++, 0, 1, 4);
    feld(UWtextLabel_4_3_2, "UWtextLabel_4_3_2", fleistungMVA, "fleistungMVA");
    feld(UWtextLabel_4_2, "UWtextLabel_4_2", fleistungMW, "fleistungMW");
    text(BesonderheitenLabel, "BesonderheitenLabel", fbesonderheitentextEdit, "fbesonderheitentextEdit");
    text(PresseanfragenLabel, "PresseanfragenLabel", fpresseanfragentextEdit, "fpresseanfragentextEdit");
    gridLayout->addWidget(line46_3_2_3 = linie(fenster, "line46_3_2_3"), zeile++, 0, 1, 4);
    feld(textLabel6, "textLabel6", fbearbeiter, "fbearbeiter");
    // Columns 1 and 3 share the extra width equally, while the label columns 0 and 2 stay as wide
    // as their contents need.
    gridLayout->setColumnStretch(1, 1);
    gridLayout->setColumnStretch(3, 1);

    // Each call places its second widget directly behind its first, so the calls must run from
    // front to back. A field added in the middle has to be linked to both its predecessor and its
    // successor.
    QWidget::setTabOrder(fsendenButton, fberichtButton);
    QWidget::setTabOrder(fberichtButton, fdatum);
    QWidget::setTabOrder(fdatum, fstbeginn);
    QWidget::setTabOrder(fstbeginn, fstende);
    QWidget::setTabOrder(fstende, fkriterium);
    QWidget::setTabOrder(fkriterium, fbereich);
    QWidget::setTabOrder(fbereich, fleitung);
    QWidget::setTabOrder(fleitung, ffehlerart);
    QWidget::setTabOrder(ffehlerart, fgrund);
    QWidget::setTabOrder(fgrund, fmassnahmen);
    QWidget::setTabOrder(fmassnahmen, ffehlerorttextEdit);
    QWidget::setTabOrder(ffehlerorttextEdit, fortetextEdit);
    QWidget::setTabOrder(fortetextEdit, fleistungMVA);
    QWidget::setTabOrder(fleistungMVA, fleistungMW);
    QWidget::setTabOrder(fleistungMW, fbesonderheitentextEdit);
    QWidget::setTabOrder(fbesonderheitentextEdit, fpresseanfragentextEdit);
    QWidget::setTabOrder(fpresseanfragentextEdit, fbearbeiter);

    // Has to run before the heights below are taken, since sizeHint() measures the text the label
    // holds at that moment.
    retranslateUi(fenster);
    // Labels of two or three lines need the height of their text.
    for (QLabel* label : {orteLabel, UWtextLabel_4_3_2, UWtextLabel_4_2})
        label->setMinimumHeight(label->sizeHint().height() + 4);
}

// Sets all captions and also writes the field names into the line edits as initial text. Calling
// it again therefore overwrites whatever those edits hold, so data must be filled in afterwards.
// The date, the times and the multi-line fields are not touched.
void CDROENMELTickerWidget::retranslateUi(QWidget* fenster)
{
    // The context string and the source text together form the key of a translation; changing
    // either one loses the translated entry.
    auto tr = [](const char* text) { return QCoreApplication::translate("CDROENMELTickerWidget", text); };
    fenster->setWindowTitle(tr("Kurzmeldung"));
    fsendenButton->setText(tr("&Senden"));
    // Must follow setText(), which replaces the button's shortcut with the one derived from the
    // "&" in its text.
    fsendenButton->setShortcut(QKeySequence(tr("Alt+S")));
    fsendenButton->setToolTip(tr("an Liveticker, Verteiler Pressemitteilungen, Verteiler DULVEM RR"));
    textLabel3->setText(tr("<u>Störungsmeldung</u>"));
    fberichtButton->setText(tr("&Bericht"));
    fberichtButton->setShortcut(QKeySequence(tr("Alt+B")));
    fberichtButton->setToolTip(tr("Druckansicht"));
    fDULVEMmeldungstext->setText(tr("DULVEM-Meldungstext"));
    datumLabel->setText(tr("Datum:"));
    vonLabel->setText(tr("Von:"));
    bisLabel->setText(tr("Bis:"));
    KriteriumLabel->setText(tr("Kriterium:"));
    fkriterium->setText(tr("fkriterium"));
    BereichLabel->setText(tr("Bereich:"));
    fbereich->setText(tr("fbereich"));
    LeitungLabel->setText(tr("Leitung:"));
    fleitung->setText(tr("fleitung"));
    ffartklassLabel->setText(tr("Fehlerart:"));
    ffehlerart->setText(tr("ffehlerart"));
    fanlassklassLabel->setText(tr("Grund:"));
    fgrund->setText(tr("fgrund"));
    MassnahmenLabel->setText(tr("Maßnahmen:"));
    fmassnahmen->setText(tr("fmassnahmen"));
    fehlerortLabel->setText(tr("Fehlerort:"));
    orteLabel->setText(tr("Ausgefallene\n\nOrte:"));
    UWtextLabel_4_3_2->setText(tr("Ausgefalllene\nNennscheinleistung (MVA):"));
    fleistungMVA->setText(tr("fleistungMVA"));
    UWtextLabel_4_2->setText(tr("Nicht gelieferte\nLeistung  (MW):"));
    fleistungMW->setText(tr("fleistungMW"));
    BesonderheitenLabel->setText(tr("Besonderheiten:"));
    PresseanfragenLabel->setText(tr("Presseanfragen:"));
    textLabel6->setText(tr("Bearbeiter:"));
    fbearbeiter->setText(tr("fbearbeiter"));
}
