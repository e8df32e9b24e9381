/*
 * Builds the widgets of the event page: setupUi creates them, places them in nested grids and
 * finally has retranslateUi set the texts. The main grid gridLayout_4 stacks placeholder frame,
 * time, recorder, rule, the two address groups, message block, rule, forwarding row and a spacer
 * in rows 0 to 8. PLZ, place, district and street exist twice in each group, as line edit and as
 * box; which of them is shown is not decided here. Qt's parent relation owns the widgets, so
 * nothing is deleted here.
 */
#include "gas/meldung/gasereignis_form.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QWidget>

namespace {

// Context and source text together are the key into the translation files. If either changes, the
// lookup fails and the German source text is shown.
QString tr_form(const char* text) { return QCoreApplication::translate("GasEreignis", text); }

// Changes a copy of the widget's font, so family and size carry over and the widget itself is
// untouched. 75 is Bold on the weight scale of Qt 5.
QFont fett(const QWidget* w)
{
    QFont f = w->font();
    f.setBold(true);
    f.setWeight(75);
    return f;
}

// Passing the parent to the constructor installs the grid as that widget's layout, and a widget
// can have only one.
QGridLayout* gitter(QWidget* eltern, const char* name, bool mit_rand)
{
    auto* g = new QGridLayout(eltern);
    g->setObjectName(QLatin1String(name));
    g->setSpacing(6);
    if (mit_rand)
        g->setContentsMargins(11, 11, 11, 11);
    return g;
}

// Made without a parent, so the grid belongs to nobody until addLayout puts it into another one.
// The zero margins keep its cells from being indented against the outer grid.
QGridLayout* innen(const char* name)
{
    auto* g = new QGridLayout();
    g->setObjectName(QLatin1String(name));
    g->setSpacing(6);
    g->setContentsMargins(0, 0, 0, 0);
    return g;
}

// The bold font is derived from the parent, not from the label. Wrapping is off, so two-line
// labels need a line break in their text.
QLabel* label(QWidget* eltern, const char* name, bool bold)
{
    auto* l = new QLabel(eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(false);
    if (bold)
        l->setFont(fett(eltern));
    return l;
}

// Column-0 label of an address group.
QLabel* gruppenlabel(QWidget* eltern, const char* name)
{
    // The rows of a group sit in separate grids that know nothing of each other's column widths.
    // The fixed 95 pixels make the fields beside the labels start at the same position.
    QLabel* l = label(eltern, name, true);
    l->setMinimumWidth(95);
    l->setMaximumWidth(95);
    l->setMaximumHeight(20);
    return l;
}

// Returns the pointer with its own type, so zeile and box can create and set up a widget in one
// expression.
template <class T> T* feld(T* w, const char* name)
{
    w->setObjectName(QLatin1String(name));
    w->setMaximumHeight(20);
    w->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    return w;
}

CLineEdit* zeile(QWidget* eltern, const char* name) { return feld(new CLineEdit(eltern), name); }
CComboBox* box(QWidget* eltern, const char* name) { return feld(new CComboBox(true, eltern), name); }

// Equal minimum and maximum fix the width and leave the height to the layout.
void fest(QWidget* w, int breite)
{
    w->setMinimumWidth(breite);
    w->setMaximumWidth(breite);
}

QFrame* linie(QWidget* eltern, const char* name)
{
    auto* f = new QFrame(eltern);
    f->setObjectName(QLatin1String(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    return f;
}

// The colour is set for the active and the inactive state, or it would be lost when the window
// loses the focus. A disabled label turns grey whatever its colour.
void faerbe(QLabel* l, const QColor& farbe)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, farbe);
    p.setColor(QPalette::Inactive, QPalette::WindowText, farbe);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    l->setPalette(p);
}

// StrongFocus lets the widget take the focus by click and by Tab; the tab chain at the end of
// setupUi relies on it.
CPopupAuswahl* auswahl(QWidget* eltern, const char* name)
{
    auto* a = new CPopupAuswahl(eltern);
    a->setObjectName(QLatin1String(name));
    fest(a, 400);
    a->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    a->setFocusPolicy(Qt::StrongFocus);
    return a;
}

}  // namespace

// Has to run once, before the page uses one of these members. A second run would create the
// widgets again, and Qt would refuse a second layout on the same page.
void ui_GasEreignis::setupUi(QWidget* seite)
{
    // A name given by the owner beforehand is kept.
    if (seite->objectName().isEmpty())
        seite->setObjectName(QStringLiteral("GasEreignis"));
    seite->resize(1067, 744);
    seite->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    seite->setMaximumSize(32767, 32767);

    gridLayout_4 = gitter(seite, "gridLayout_4", true);
    // Stays empty here. GasEreignis_widget::setze_stoerung shows it for customer 24 and puts the
    // entry page into cell 0,0 of gridLayout_13, with the margins set to zero.
    fplatzhaltergB = new QFrame(seite);
    fplatzhaltergB->setObjectName(QStringLiteral("fplatzhaltergB"));
    fplatzhaltergB->setFrameShape(QFrame::NoFrame);
    fplatzhaltergB->setMinimumSize(800, 100);
    gridLayout_13 = gitter(fplatzhaltergB, "gridLayout_13", true);
    gridLayout_4->addWidget(fplatzhaltergB, 0, 0, 1, 6);

    LMeldungszeitpunkt2 = label(seite, "LMeldungszeitpunkt2", true);
    LMeldungszeitpunkt2->setMaximumHeight(20);
    gridLayout_4->addWidget(LMeldungszeitpunkt2, 1, 0);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite);
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    fest(fMeldungszeitpunkt2, 140);
    gridLayout_4->addWidget(fMeldungszeitpunkt2, 1, 1);
    fMeldungszeitpunkt2pB = new QPushButton(seite);
    fMeldungszeitpunkt2pB->setObjectName(QStringLiteral("fMeldungszeitpunkt2pB"));
    fMeldungszeitpunkt2pB->setMaximumSize(20, 20);
    gridLayout_4->addWidget(fMeldungszeitpunkt2pB, 1, 2);
    gridLayout_4->addItem(new QSpacerItem(160, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    gridLayout_4->addItem(new QSpacerItem(401, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 5);
    LMeldungserfasser = label(seite, "LMeldungserfasser", true);
    gridLayout_4->addWidget(LMeldungserfasser, 2, 0);
    line20 = linie(seite, "line20");
    // Rules span seven columns, one more than the placeholder frame, because column 6 holds the
    // stretch to the right of the address groups.
    gridLayout_4->addWidget(line20, 3, 0, 1, 7);

    // Caller group.
    gBAnrufer = new QGroupBox(seite);
    gBAnrufer->setObjectName(QStringLiteral("gBAnrufer"));
    // Both groups have the same fixed width, so they do not shift when boxes replace line edits
    // inside them.
    fest(gBAnrufer, 430);
    gridLayout_7 = gitter(gBAnrufer, "gridLayout_7", true);
    // Qt's default tab order follows the order of creation, not the grid position. Here the phone
    // (row 0) comes before PLZ and place (row 4) and the company (row 2), so moving these lines
    // changes the tab order unless it is set elsewhere.
    fMTelefon = zeile(gBAnrufer, "fMTelefon");
    fMTelefon->setMinimumWidth(120);
    gridLayout_7->addWidget(fMTelefon, 0, 1);
    LMTelefon = gruppenlabel(gBAnrufer, "LMTelefon");
    gridLayout_7->addWidget(LMTelefon, 0, 0);
    LMFirma = gruppenlabel(gBAnrufer, "LMFirma");
    gridLayout_7->addWidget(LMFirma, 2, 0);
    gridLayout = innen("gridLayout");
    LPLZOrt = gruppenlabel(gBAnrufer, "LPLZOrt");
    gridLayout->addWidget(LPLZOrt, 0, 0);
    // Line edits take columns 1 and 2, boxes 3 and 4. Hidden widgets need no room in a Qt grid, so
    // whichever pair is visible fills the row. District and street work the same way.
    fMPLZ = zeile(gBAnrufer, "fMPLZ");
    fest(fMPLZ, 60);
    gridLayout->addWidget(fMPLZ, 0, 1);
    fMOrt = zeile(gBAnrufer, "fMOrt");
    gridLayout->addWidget(fMOrt, 0, 2);
    fMPLZCombo = box(gBAnrufer, "fMPLZCombo");
    fest(fMPLZCombo, 70);
    gridLayout->addWidget(fMPLZCombo, 0, 3);
    fMOrtCombo = box(gBAnrufer, "fMOrtCombo");
    gridLayout->addWidget(fMOrtCombo, 0, 4);
    gridLayout_7->addLayout(gridLayout, 4, 0, 1, 2);
    fMFirma = zeile(gBAnrufer, "fMFirma");
    gridLayout_7->addWidget(fMFirma, 2, 1);
    gridLayout_6 = innen("gridLayout_6");
    LPLZOrtsteil = gruppenlabel(gBAnrufer, "LPLZOrtsteil");
    gridLayout_6->addWidget(LPLZOrtsteil, 0, 0);
    fMOrtsteil = zeile(gBAnrufer, "fMOrtsteil");
    gridLayout_6->addWidget(fMOrtsteil, 0, 1);
    fMOrtsteilCombo = box(gBAnrufer, "fMOrtsteilCombo");
    gridLayout_6->addWidget(fMOrtsteilCombo, 0, 2);
    gridLayout_7->addLayout(gridLayout_6, 5, 0, 1, 2);
    gridLayout_5 = innen("gridLayout_5");
    LMStrasse = gruppenlabel(gBAnrufer, "LMStrasse");
    gridLayout_5->addWidget(LMStrasse, 0, 0);
    fMStrasse = zeile(gBAnrufer, "fMStrasse");
    gridLayout_5->addWidget(fMStrasse, 0, 1);
    fMStrasseCombo = box(gBAnrufer, "fMStrasseCombo");
    gridLayout_5->addWidget(fMStrasseCombo, 0, 2);
    fMHausnummer = zeile(gBAnrufer, "fMHausnummer");
    // The limit leaves the rest of the row to the street.
    fMHausnummer->setMaximumWidth(60);
    gridLayout_5->addWidget(fMHausnummer, 0, 3);
    gridLayout_7->addLayout(gridLayout_5, 3, 0, 1, 2);
    fMName = zeile(gBAnrufer, "fMName");
    gridLayout_7->addWidget(fMName, 1, 1);
    LMName = gruppenlabel(gBAnrufer, "LMName");
    gridLayout_7->addWidget(LMName, 1, 0);
    gridLayout_4->addWidget(gBAnrufer, 4, 0, 1, 4);

    // Fault-location group.
    gBStoerungsort = new QGroupBox(seite);
    // Uses the same rows as the caller group: phone 0, name 1, company 2, street 3, PLZ and place
    // 4, district 5. A row added to one group needs its match in the other to keep them level.
    gBStoerungsort->setObjectName(QStringLiteral("gBStoerungsort"));
    fest(gBStoerungsort, 430);
    gridLayout_8 = gitter(gBStoerungsort, "gridLayout_8", true);
    LSTelefon = gruppenlabel(gBStoerungsort, "LSTelefon");
    gridLayout_8->addWidget(LSTelefon, 0, 0);
    fSTelefon = zeile(gBStoerungsort, "fSTelefon");
    fSTelefon->setMinimumWidth(170);
    gridLayout_8->addWidget(fSTelefon, 0, 1);
    LSName = gruppenlabel(gBStoerungsort, "LSName");
    gridLayout_8->addWidget(LSName, 1, 0);
    fSName = zeile(gBStoerungsort, "fSName");
    fSName->setLayoutDirection(Qt::LeftToRight);
    gridLayout_8->addWidget(fSName, 1, 1);
    LSFirma = gruppenlabel(gBStoerungsort, "LSFirma");
    gridLayout_8->addWidget(LSFirma, 2, 0);
    fSFirma = zeile(gBStoerungsort, "fSFirma");
    gridLayout_8->addWidget(fSFirma, 2, 1);
    gridLayout_9 = innen("gridLayout_9");
    LSStrasse = gruppenlabel(gBStoerungsort, "LSStrasse");
    gridLayout_9->addWidget(LSStrasse, 0, 0);
    fSStrasse = zeile(gBStoerungsort, "fSStrasse");
    gridLayout_9->addWidget(fSStrasse, 0, 1);
    fSStrasseCombo = box(gBStoerungsort, "fSStrasseCombo");
    gridLayout_9->addWidget(fSStrasseCombo, 0, 2);
    fSHausnummer = zeile(gBStoerungsort, "fSHausnummer");
    fSHausnummer->setMaximumWidth(60);
    gridLayout_9->addWidget(fSHausnummer, 0, 3);
    gridLayout_8->addLayout(gridLayout_9, 3, 0, 1, 2);
    gridLayout_2 = innen("gridLayout_2");
    LSPLZOrt = gruppenlabel(gBStoerungsort, "LSPLZOrt");
    gridLayout_2->addWidget(LSPLZOrt, 0, 0);
    fSPLZ = zeile(gBStoerungsort, "fSPLZ");
    fest(fSPLZ, 60);
    gridLayout_2->addWidget(fSPLZ, 0, 1);
    fSOrt = zeile(gBStoerungsort, "fSOrt");
    gridLayout_2->addWidget(fSOrt, 0, 2);
    fSPLZCombo = box(gBStoerungsort, "fSPLZCombo");
    fest(fSPLZCombo, 70);
    gridLayout_2->addWidget(fSPLZCombo, 0, 3);
    fSOrtCombo = box(gBStoerungsort, "fSOrtCombo");
    gridLayout_2->addWidget(fSOrtCombo, 0, 4);
    gridLayout_8->addLayout(gridLayout_2, 4, 0, 1, 2);
    gridLayout_10 = innen("gridLayout_10");
    fSOrtsteilCombo = box(gBStoerungsort, "fSOrtsteilCombo");
    gridLayout_10->addWidget(fSOrtsteilCombo, 0, 2);
    fSOrtsteil = zeile(gBStoerungsort, "fSOrtsteil");
    gridLayout_10->addWidget(fSOrtsteil, 0, 1);
    LSPLZOrtsteil = gruppenlabel(gBStoerungsort, "LSPLZOrtsteil");
    gridLayout_10->addWidget(LSPLZOrtsteil, 0, 0);
    gridLayout_8->addLayout(gridLayout_10, 5, 0, 1, 2);
    gridLayout_4->addWidget(gBStoerungsort, 4, 4, 1, 2);
    // Takes the spare width, which the two fixed groups cannot use.
    gridLayout_4->addItem(new QSpacerItem(327, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 4, 6);

    // Message block.
    gridLayout_3 = innen("gridLayout_3");
    // Creation does not follow the rows here. From the top they are: take-over button 0, operator
    // 1, NC 2, area 3, content 4, alarm level 5, confirmation 6, message text 7.
    LMeldungstext = label(seite, "LMeldungstext", true);
    gridLayout_3->addWidget(LMeldungstext, 7, 0);
    // Not made with box(), because its first constructor argument and its size policy differ.
    // fuelle_ortsauswahl fills it with operator number and name.
    fnbCombo = new CComboBox(false, seite);
    fnbCombo->setObjectName(QStringLiteral("fnbCombo"));
    fnbCombo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    fnbCombo->setMaximumWidth(400);
    gridLayout_3->addWidget(fnbCombo, 1, 1, 1, 2);
    gridLayout_3->addItem(new QSpacerItem(401, 17, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2, 1, 2);
    LGebiet = label(seite, "LGebiet", true);
    gridLayout_3->addWidget(LGebiet, 3, 0);
    fbestaetigtLabel = label(seite, "fbestaetigtLabel", true);
    fbestaetigtLabel->setMinimumHeight(30);
    gridLayout_3->addWidget(fbestaetigtLabel, 6, 0);
    falarmAuswahl = auswahl(seite, "falarmAuswahl");
    gridLayout_3->addWidget(falarmAuswahl, 5, 1, 1, 2);
    fGebiet = new CLineEdit(seite);
    fGebiet->setObjectName(QStringLiteral("fGebiet"));
    fGebiet->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Minimum);
    fGebiet->setMaximumWidth(400);
    gridLayout_3->addWidget(fGebiet, 3, 1, 1, 2);
    // Shown or hidden by setze_stoerung, depending on the content of the message.
    LkritMeldung = label(seite, "LkritMeldung", false);
    faerbe(LkritMeldung, QColor(255, 0, 0));
    gridLayout_3->addWidget(LkritMeldung, 4, 3);
    fKCCombo = new CComboBox(true, seite);
    fKCCombo->setObjectName(QStringLiteral("fKCCombo"));
    fKCCombo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Maximum);
    fKCCombo->setMaximumWidth(400);
    gridLayout_3->addWidget(fKCCombo, 2, 1, 1, 2);
    LGVU = label(seite, "LGVU", true);
    LGVU->setMaximumWidth(110);
    gridLayout_3->addWidget(LGVU, 1, 0);
    fMeldungstext = new QTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    // Limits the text to a few lines so that it does not push the forwarding row down.
    fMeldungstext->setMaximumHeight(70);
    gridLayout_3->addWidget(fMeldungstext, 7, 1, 1, 3);
    fminhaltAuswahl = auswahl(seite, "fminhaltAuswahl");
    gridLayout_3->addWidget(fminhaltAuswahl, 4, 1, 1, 2);
    LKC = label(seite, "LKC", true);
    gridLayout_3->addWidget(LKC, 2, 0);
    falarmklassLabel = label(seite, "falarmklassLabel", true);
    gridLayout_3->addWidget(falarmklassLabel, 5, 0);
    fminhaltklassLabel = label(seite, "fminhaltklassLabel", true);
    gridLayout_3->addWidget(fminhaltklassLabel, 4, 0);
    fuebernehmenAnruferpB = new QPushButton(seite);
    fuebernehmenAnruferpB->setObjectName(QStringLiteral("fuebernehmenAnruferpB"));
    fuebernehmenAnruferpB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout_3->addWidget(fuebernehmenAnruferpB, 0, 1);
    fbestaetigtText = label(seite, "fbestaetigtText", false);
    faerbe(fbestaetigtText, QColor(0, 170, 0));
    gridLayout_3->addWidget(fbestaetigtText, 6, 1, 1, 2);
    // For customer 24 setze_stoerung shows this button only when e_gs_s_quittmassnameuser is
    // filled.
    faendernBestaetigungpB = new QPushButton(seite);
    faendernBestaetigungpB->setObjectName(QStringLiteral("faendernBestaetigungpB"));
    faendernBestaetigungpB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    gridLayout_3->addWidget(faendernBestaetigungpB, 6, 3);
    gridLayout_4->addLayout(gridLayout_3, 5, 0, 1, 6);

    line19 = linie(seite, "line19");
    gridLayout_4->addWidget(line19, 6, 0, 1, 7);

    // Forwarding row.
    gridLayout_11 = innen("gridLayout_11");
    // The columns of this row, not the order of the lines, give the sequence: label 0, recipient
    // 1, "um" 2, time 3, its two buttons 4 and 5, then label and state of the sending in 6 and 7.
    textLabel11 = label(seite, "textLabel11", false);
    textLabel11->setMaximumWidth(100);
    gridLayout_11->addWidget(textLabel11, 0, 6);
    textBeginngesendet = label(seite, "textBeginngesendet", false);
    // Minimum and maximum are both 140, so the row does not move when setze_stoerung replaces the
    // initial text with the stored one.
    textBeginngesendet->setMinimumWidth(140);
    textBeginngesendet->setMaximumSize(140, 20);
    gridLayout_11->addWidget(textBeginngesendet, 0, 7);
    textLabel1 = label(seite, "textLabel1", false);
    gridLayout_11->addWidget(textLabel1, 0, 0);
    fan1 = new CLineEdit(seite);
    fan1->setObjectName(QStringLiteral("fan1"));
    fan1->setMinimumWidth(180);
    fan1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_11->addWidget(fan1, 0, 1);
    fan1C = new QPushButton(seite);
    fan1C->setObjectName(QStringLiteral("fan1C"));
    fan1C->setMaximumSize(20, 20);
    gridLayout_11->addWidget(fan1C, 0, 5);
    fum1 = new CDatumLineEdit2(seite);
    fum1->setObjectName(QStringLiteral("fum1"));
    fum1->setMinimumWidth(130);
    fum1->setMaximumWidth(140);
    gridLayout_11->addWidget(fum1, 0, 3);
    Lum1 = label(seite, "Lum1", true);
    Lum1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Lum1->setMaximumWidth(30);
    gridLayout_11->addWidget(Lum1, 0, 2);
    fan1pB = new QPushButton(seite);
    fan1pB->setObjectName(QStringLiteral("fan1pB"));
    fan1pB->setMaximumSize(20, 20);
    fan1pB->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    gridLayout_11->addWidget(fan1pB, 0, 4);
    gridLayout_4->addLayout(gridLayout_11, 7, 0, 1, 7);
    // The last row absorbs spare height, which keeps the rows above together at the top.
    gridLayout_4->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::MinimumExpanding), 8, 0);

    // Created last although it sits in row 2, so by default Tab reaches it after the other fields.
    // Its minimum of 700 pixels over columns 1 to 5 also sets a lower bound for the width of the
    // page.
    fMErfasser = new CLineEdit(seite);
    fMErfasser->setObjectName(QStringLiteral("fMErfasser"));
    fMErfasser->setMinimumWidth(700);
    fMErfasser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout_4->addWidget(fMErfasser, 2, 1, 1, 5);

    // Each call places its second widget directly behind the first, so the pairs must stay in
    // chain order: time button, content, alarm level, message text.
    QWidget::setTabOrder(fMeldungszeitpunkt2pB, fminhaltAuswahl);
    QWidget::setTabOrder(fminhaltAuswahl, falarmAuswahl);
    QWidget::setTabOrder(falarmAuswahl, fMeldungstext);

    // Comes last because retranslateUi uses the labels, buttons and groups created above.
    retranslateUi(seite);
}

// Can be repeated after a change of language, but it resets texts that setze_stoerung adapts to
// the record, such as the time label, the title of the caller group and the state of the sending.
// The record has to be loaded again afterwards.
void ui_GasEreignis::retranslateUi(QWidget* seite)
{
    seite->setWindowTitle(tr_form("CGasEreignis"));
    LMeldungszeitpunkt2->setText(tr_form("Eingang"));
    fMeldungszeitpunkt2pB->setText(tr_form("aZ"));
    fMeldungszeitpunkt2pB->setToolTip(tr_form("Aktuelle Zeit übernehmen"));
    LMeldungserfasser->setText(tr_form("Erfasst von"));
    gBAnrufer->setTitle(tr_form("Anrufer"));
    LMTelefon->setText(tr_form("Telefon"));
    LMFirma->setText(tr_form("Firma"));
    LPLZOrt->setText(tr_form("PLZ/Ort"));
    LPLZOrtsteil->setText(tr_form("Ortsteil"));
    LMStrasse->setText(tr_form("Straße/Nr."));
    LMName->setText(tr_form("Name/Firma"));
    gBStoerungsort->setTitle(tr_form("Störungsort"));
    LSTelefon->setText(tr_form("Telefon"));
    LSName->setText(tr_form("Name/Firma"));
    LSFirma->setText(tr_form("Firma"));
    LSStrasse->setText(tr_form("Straße/Nr."));
    LSPLZOrt->setText(tr_form("PLZ/Ort"));
    LSPLZOrtsteil->setText(tr_form("Ortsteil"));
    LMeldungstext->setText(tr_form("Meldungs-\nbeschreibung"));
    LGebiet->setText(tr_form("Betroffenes Gebiet"));
    fbestaetigtLabel->setText(tr_form("Weitergabe\nMaßnamen"));
    // The leading blanks are part of the translation key and also set the warning apart from the
    // selection beside it.
    LkritMeldung->setText(tr_form("     Achtung: Kritische Meldung"));
    LGVU->setText(tr_form("Netzbetreiber"));
    LKC->setText(tr_form("Betroffenes NC"));
    falarmklassLabel->setText(tr_form("Alarmstufe"));
    fminhaltklassLabel->setText(tr_form("Inhalt der Meldung"));
    fuebernehmenAnruferpB->setText(tr_form("Daten vom Anrufer übernehmen"));
    fbestaetigtText->setText(tr_form("Bestaetigung"));
    faendernBestaetigungpB->setText(tr_form("Ändern des Zeitstempels"));
    textLabel11->setText(tr_form("Beginn senden"));
    // Stands until setze_stoerung finds a text in e_gs_s_email_beginn.
    textBeginngesendet->setText(tr_form("noch nicht gesendet"));
    textLabel1->setText(tr_form("Weitergeleitet Störungsersteinsatz an"));
    Lum1->setText(tr_form("um"));
    fan1pB->setText(tr_form("aZ"));
    fan1pB->setToolTip(tr_form("Aktuelle Zeit übernehmen"));
    fan1C->setText(tr_form("C"));
    fan1C->setToolTip(tr_form("Zeit löschen"));
}
