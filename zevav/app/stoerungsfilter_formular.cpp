/*
 * Builds the filter dialog's tab pages and its button row in code and gives them their German
 * texts. The helpers at the top create a named widget or a recurring group of widgets and hand the
 * pointers back through references, so setupUi fills the members of the form as it goes. setupUi
 * adds the pages in tab order, then lays out the button row, chains the keyboard focus, calls
 * retranslateUi for the texts and connects slots by name last. That sequence matters because the
 * later steps dereference or search for widgets made by the earlier ones. Widgets end up owned by
 * the dialog, and spacers by the layout they are added to.
 */
#include "zevav/app/stoerungsfilter_formular.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMetaObject>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Creates a child widget and names it. The parent only settles ownership, so the caller still has
// to add the widget to a layout, or it stays unplaced in the parent's top left corner. The object
// name must match the member name, because connectSlotsByName finds the widget by it. A bare
// nullptr as parent does not compile, since E cannot be deduced from it.
template <class T, class E>
T* neu(E* eltern, const char* name)
{
    auto* w = new T(eltern);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// With an owner the grid is installed on that widget, which can hold only one layout, so call this
// once per widget. With nullptr the grid stays free until the caller nests it with addLayout, as
// happens with beginnLayout. A nested grid brings its own margins too: 11 outside plus 11 inside
// puts its widgets 22 pixels in.
QGridLayout* gitter(QWidget* besitzer, const char* name)
{
    auto* g = besitzer ? new QGridLayout(besitzer) : new QGridLayout();
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(6);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

// The page starts without a parent; addTab hands it over to the tab widget. Each call appends, so
// the order of the calls fixes the tab index. The label stays empty until retranslateUi sets it
// through setze_reitertext.
QWidget* neue_seite(QTabWidget* reiter, const char* name)
{
    auto* seite = new QWidget();
    seite->setObjectName(QString::fromLatin1(name));
    reiter->addTab(seite, QString());
    return seite;
}

// In MultiSelection mode a plain click toggles one entry and leaves the others as they are, so
// several keys can be picked without holding Ctrl.
QListWidget* neue_liste(QWidget* eltern, const char* name)
{
    auto* liste = neu<QListWidget>(eltern, name);
    liste->setSelectionMode(QAbstractItemView::MultiSelection);
    return liste;
}

// Takes up the spare height below the last group, so the groups above stay together at the top. A
// spacer is not a widget and has no parent; the layout that receives it through addItem owns it.
QSpacerItem* senkrecht() { return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding); }

// A select-all check box in row 0 and a group box with one list in row 1.
void listenseite(QTabWidget* reiter, QWidget*& seite, const char* seitenname, QGridLayout*& layout,
                 const char* layoutname, QCheckBox*& alle, const char* allename, QGroupBox*& gruppe,
                 const char* gruppenname, QGridLayout*& gruppenlayout, const char* gruppenlayoutname,
                 QListWidget*& liste, const char* listenname)
{
    // The pointers come in as references to the form's members, so each one is set here and usable
    // after the call. The page is created first, since all the other widgets hang below it.
    seite = neue_seite(reiter, seitenname);
    layout = gitter(seite, layoutname);
    // Check box and list are only placed together; no signal links them here. Whether ticking the
    // box clears or locks the list is up to the dialog.
    alle = neu<QCheckBox>(seite, allename);
    layout->addWidget(alle, 0, 0);
    gruppe = neu<QGroupBox>(seite, gruppenname);
    gruppenlayout = gitter(gruppe, gruppenlayoutname);
    liste = neue_liste(gruppe, listenname);
    gruppenlayout->addWidget(liste, 0, 0);
    layout->addWidget(gruppe, 1, 0);
}

// A group box of three radio buttons, the first checked.
void dreiwege(QWidget* seite, QGridLayout* layout, int zeile, QGroupBox*& gruppe, const char* gruppenname,
              QGridLayout*& gruppenlayout, const char* gruppenlayoutname, QRadioButton*& alle,
              const char* allename, QRadioButton*& ja, const char* janame, QRadioButton*& nein,
              const char* neinname)
{
    // The group box has to be the parent of all three radio buttons. Qt makes radio buttons with
    // the same parent exclude each other, so the groups on one page keep separate choices. With
    // the page as common parent, a "Ja" in one group would switch off the choice in the next.
    gruppe = neu<QGroupBox>(seite, gruppenname);
    gruppenlayout = gitter(gruppe, gruppenlayoutname);
    alle = neu<QRadioButton>(gruppe, allename);
    // Starts each group on its first choice, labelled "Kein Filter" in retranslateUi, so a freshly
    // built form restricts nothing here.
    alle->setChecked(true);
    ja = neu<QRadioButton>(gruppe, janame);
    nein = neu<QRadioButton>(gruppe, neinname);
    gruppenlayout->addWidget(alle, 0, 0);
    gruppenlayout->addWidget(ja, 1, 0);
    gruppenlayout->addWidget(nein, 2, 0);
    layout->addWidget(gruppe, zeile, 0);
}

// Check box "Filter", push button and line edit in one row of a group box.
void schluesselgruppe(QWidget* seite, QGridLayout* layout, int zeile, QGroupBox*& gruppe,
                      const char* gruppenname, QGridLayout*& gruppenlayout, const char* gruppenlayoutname,
                      QCheckBox*& filter, const char* filtername, QPushButton*& knopf, const char* knopfname,
                      QLineEdit*& feld, const char* feldname)
{
    gruppe = neu<QGroupBox>(seite, gruppenname);
    gruppenlayout = gitter(gruppe, gruppenlayoutname);
    filter = neu<QCheckBox>(gruppe, filtername);
    // The caps on check box (80) and button (150) leave the rest of the row to the line edit in
    // column 2, which can grow.
    filter->setMaximumWidth(80);
    knopf = neu<QPushButton>(gruppe, knopfname);
    knopf->setMaximumWidth(150);
    // Lets the button take focus by Tab as well as by click, which its place in the focus chain at
    // the end of setupUi depends on.
    knopf->setFocusPolicy(Qt::StrongFocus);
    feld = neu<QLineEdit>(gruppe, feldname);
    gruppenlayout->addWidget(filter, 0, 0);
    gruppenlayout->addWidget(knopf, 0, 1);
    gruppenlayout->addWidget(feld, 0, 2);
    layout->addWidget(gruppe, zeile, 0);
}

// A group box with a "Kein Filter" check box over a table view.
void tabellengruppe(QWidget* eltern, QGroupBox*& gruppe, const char* gruppenname, QGridLayout*& gruppenlayout,
                    const char* gruppenlayoutname, QCheckBox*& alle, const char* allename, QTableView*& tabelle,
                    const char* tabellenname)
{
    // Unlike the other group helpers, this one does not put the finished group box into an outer
    // layout. The caller must do so, because the tables sit at differing rows and columns and
    // partly need height limits first.
    gruppe = neu<QGroupBox>(eltern, gruppenname);
    gruppenlayout = gitter(gruppe, gruppenlayoutname);
    alle = neu<QCheckBox>(gruppe, allename);
    tabelle = neu<QTableView>(gruppe, tabellenname);
    gruppenlayout->addWidget(alle, 0, 0);
    gruppenlayout->addWidget(tabelle, 1, 0);
}

// Finds the tab by its page and not by a fixed number, because removing a page shifts the indexes
// behind it. If page 8 is removed, status moves from 9 to 8 and still gets its own text. For a
// page no longer in the tab widget indexOf returns -1 and nothing is set.
void setze_reitertext(QTabWidget* reiter, QWidget* seite, const QString& text)
{
    const int index = reiter->indexOf(seite);
    if (index >= 0) reiter->setTabText(index, text);
}

}  // namespace

// Expects a dialog that has no layout yet and is called once for it, because baseLayout is
// installed on it and a second run would create every widget again.
void Ui_Stoerungsfilter::setupUi(QDialog* dialog)
{
    // Keeps a name the caller has already given the dialog. The translation context in
    // retranslateUi is a fixed string and does not depend on this name.
    if (dialog->objectName().isEmpty()) dialog->setObjectName(QStringLiteral("Stoerungsfilter"));
    dialog->resize(826, 714);
    dialog->setSizeGripEnabled(true);
    // Seven columns wide: the tab widget spans all of them in row 0, and row 1 holds six controls
    // and a stretching spacer.
    baseLayout = gitter(dialog, "baseLayout");
    tabWidget = neu<QTabWidget>(dialog, "tabWidget");

    // 0 beginn
    beginn = neue_seite(tabWidget, "beginn");
    gridLayout = gitter(beginn, "gridLayout");
    fauswahl = neu<QGroupBox>(beginn, "fauswahl");
    fauswahl->setFlat(false);
    // A vertical box instead of a grid, so gitter cannot be used; spacing and margins repeat its
    // values to keep the group looking like the others.
    vboxLayout = new QVBoxLayout(fauswahl);
    vboxLayout->setObjectName(QStringLiteral("vboxLayout"));
    vboxLayout->setSpacing(6);
    vboxLayout->setContentsMargins(11, 11, 11, 11);
    fanzahlalleButton = neu<QRadioButton>(fauswahl, "fanzahlalleButton");
    // The three buttons share fauswahl as parent and so exclude each other. The two group boxes
    // below belong to the second and third choice, but nothing here enables or disables them with
    // it.
    fanzahlalleButton->setChecked(true);
    fzeitbereichButton = neu<QRadioButton>(fauswahl, "fzeitbereichButton");
    fzeitfensterButton = neu<QRadioButton>(fauswahl, "fzeitfensterButton");
    vboxLayout->addWidget(fanzahlalleButton);
    vboxLayout->addWidget(fzeitbereichButton);
    vboxLayout->addWidget(fzeitfensterButton);
    gridLayout->addWidget(fauswahl, 0, 0);

    fgruppezeitbereich = neu<QGroupBox>(beginn, "fgruppezeitbereich");
    beginnLayout_1 = gitter(fgruppezeitbereich, "beginnLayout_1");
    // Created free and filled before it is nested. This works because labels and editors already
    // have the group box as parent; addLayout below then makes the grid a child of beginnLayout_1.
    beginnLayout = gitter(nullptr, "beginnLayout");
    textLabel1 = neu<QLabel>(fgruppezeitbereich, "textLabel1");
    fvondateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fvondateTimeEdit");
    textLabel1_2 = neu<QLabel>(fgruppezeitbereich, "textLabel1_2");
    fbisdateTimeEdit = neu<QDateTimeEdit>(fgruppezeitbereich, "fbisdateTimeEdit");
    beginnLayout->addWidget(textLabel1, 0, 0);
    beginnLayout->addWidget(fvondateTimeEdit, 0, 1);
    beginnLayout->addWidget(textLabel1_2, 1, 0);
    beginnLayout->addWidget(fbisdateTimeEdit, 1, 1);
    beginnLayout_1->addLayout(beginnLayout, 0, 0);
    gridLayout->addWidget(fgruppezeitbereich, 1, 0);

    fgruppezeitfenster = neu<QGroupBox>(beginn, "fgruppezeitfenster");
    gridLayout_6 = gitter(fgruppezeitfenster, "gridLayout_6");
    textLabel1_3 = neu<QLabel>(fgruppezeitfenster, "textLabel1_3");
    fmonatespinBox = neu<QSpinBox>(fgruppezeitfenster, "fmonatespinBox");
    // A new spin box stands at 0, so setting the range also lifts its value to 1. Without further
    // action by the dialog the window is one month.
    fmonatespinBox->setRange(1, 12);
    cBmonate_zukunft = neu<QCheckBox>(fgruppezeitfenster, "cBmonate_zukunft");
    gridLayout_6->addWidget(textLabel1_3, 0, 0);
    gridLayout_6->addWidget(fmonatespinBox, 0, 1);
    // Column 2 is left empty between the spin box and this check box.
    gridLayout_6->addWidget(cBmonate_zukunft, 0, 3);
    gridLayout->addWidget(fgruppezeitfenster, 2, 0);
    // Row 3 lies below the three groups in rows 0 to 2. If another group is added, the spacer has
    // to move down a row.
    spacerBeginn = senkrecht();
    gridLayout->addItem(spacerBeginn, 3, 0);

    // 1 anlass
    anlass = neue_seite(tabWidget, "anlass");
    anlassLayout = gitter(anlass, "anlassLayout");
    fanlassallecheckBox = neu<QCheckBox>(anlass, "fanlassallecheckBox");
    // Spans both columns, because it applies to the two lists for schema A and schema B that stand
    // side by side below it.
    anlassLayout->addWidget(fanlassallecheckBox, 0, 0, 1, 2);
    groupBoxA_A = neu<QGroupBox>(anlass, "groupBoxA_A");
    anlassLayout_1 = gitter(groupBoxA_A, "anlassLayout_1");
    fanlassAlistBox = neue_liste(groupBoxA_A, "fanlassAlistBox");
    anlassLayout_1->addWidget(fanlassAlistBox, 0, 0);
    anlassLayout->addWidget(groupBoxA_A, 1, 0);
    groupBoxA_B = neu<QGroupBox>(anlass, "groupBoxA_B");
    anlassLayout_2 = gitter(groupBoxA_B, "anlassLayout_2");
    fanlassBlistBox = neue_liste(groupBoxA_B, "fanlassBlistBox");
    anlassLayout_2->addWidget(fanlassBlistBox, 0, 0);
    anlassLayout->addWidget(groupBoxA_B, 1, 1);

    // 2 auswirkung, 3 fehlerart
    listenseite(tabWidget, auswirkung, "auswirkung", auswirkungLayout, "auswirkungLayout", fauswirkungallecheckBox,
                "fauswirkungallecheckBox", groupBoxAuswirkung, "groupBoxAuswirkung", auswirkungLayout_1,
                "auswirkungLayout_1", fauswirkunglistBox, "fauswirkunglistBox");
    // This call has to stay behind the one for auswirkung, since the call order makes these pages
    // 2 and 3.
    listenseite(tabWidget, fehlerart, "fehlerart", fehlerartLayout, "fehlerartLayout", ffartallecheckBox,
                "ffartallecheckBox", groupBoxfart, "groupBoxfart", fehlerartLayout_1, "fehlerartLayout_1",
                ffartlistBox, "ffartlistBox");

    // 4 fehlerort
    fehlerort = neue_seite(tabWidget, "fehlerort");
    // This page does not fit listenseite: it has one list on the left for schema A and four lists
    // on the right for schema B.
    fehlerortLayout = gitter(fehlerort, "fehlerortLayout");
    ffortallecheckBox = neu<QCheckBox>(fehlerort, "ffortallecheckBox");
    fehlerortLayout->addWidget(ffortallecheckBox, 0, 0, 1, 2);
    groupBoxFE_A = neu<QGroupBox>(fehlerort, "groupBoxFE_A");
    fehlerortLayout_2 = gitter(groupBoxFE_A, "fehlerortLayout_2");
    fortAlistBox = neue_liste(groupBoxFE_A, "fortAlistBox");
    fehlerortLayout_2->addWidget(fortAlistBox, 0, 0);
    fehlerortLayout->addWidget(groupBoxFE_A, 1, 0);
    groupBoxFE_B = neu<QGroupBox>(fehlerort, "groupBoxFE_B");
    fehlerortLayout_1 = gitter(groupBoxFE_B, "fehlerortLayout_1");
    textLabelFE1 = neu<QLabel>(groupBoxFE_B, "textLabelFE1");
    textLabelFE2 = neu<QLabel>(groupBoxFE_B, "textLabelFE2");
    fortBlistBox = neue_liste(groupBoxFE_B, "fortBlistBox");
    textLabelStat = neu<QLabel>(groupBoxFE_B, "textLabelStat");
    fortStlistBox = neue_liste(groupBoxFE_B, "fortStlistBox");
    textLabelIso = neu<QLabel>(groupBoxFE_B, "textLabelIso");
    fortIsolistBox = neue_liste(groupBoxFE_B, "fortIsolistBox");
    // Keeps the insulation list low, so that the station list above and the position list below
    // share the remaining height.
    fortIsolistBox->setMaximumHeight(60);
    textLabelPos = neu<QLabel>(groupBoxFE_B, "textLabelPos");
    fortLalistBox = neue_liste(groupBoxFE_B, "fortLalistBox");
    fehlerortLayout_1->addWidget(textLabelFE1, 0, 0);
    fehlerortLayout_1->addWidget(textLabelFE2, 0, 2);
    // Spans rows 1 to 3 of column 0, next to three label and list pairs in columns 1 and 2. Row 0
    // carries the headings: locations without stations over column 0, stations only over column 2.
    fehlerortLayout_1->addWidget(fortBlistBox, 1, 0, 3, 1);
    fehlerortLayout_1->addWidget(textLabelStat, 1, 1);
    fehlerortLayout_1->addWidget(fortStlistBox, 1, 2);
    fehlerortLayout_1->addWidget(textLabelIso, 2, 1);
    fehlerortLayout_1->addWidget(fortIsolistBox, 2, 2);
    fehlerortLayout_1->addWidget(textLabelPos, 3, 1);
    fehlerortLayout_1->addWidget(fortLalistBox, 3, 2);
    fehlerortLayout->addWidget(groupBoxFE_B, 1, 1);

    // 5 spannung, 6 ausfallart
    listenseite(tabWidget, spannung, "spannung", spannungLayout, "spannungLayout", fspgallecheckBox,
                "fspgallecheckBox", groupBoxSpg, "groupBoxSpg", spannungLayout_1, "spannungLayout_1", fspglistBox,
                "fspglistBox");
    // Seventh page and therefore index 6, the one setupUi brings to the front at the end.
    listenseite(tabWidget, ausfallart, "ausfallart", ausfallartLayout, "ausfallartLayout", fausfallallecheckBox,
                "fausfallallecheckBox", groupBoxAusfallart, "groupBoxAusfallart", ausfallartLayout_1,
                "ausfallartLayout_1", fausfalllistBox, "fausfalllistBox");

    // 7 sonstiges
    sonstiges = neue_seite(tabWidget, "sonstiges");
    sonstigesLayout = gitter(sonstiges, "sonstigesLayout");
    // Five groups in rows 0 to 4, each independent of the others because every call creates its
    // own group box. The spacer follows in row 5, so a sixth group would need that row and push
    // the spacer to 6.
    dreiwege(sonstiges, sonstigesLayout, 0, schaedenbuttonGroup, "schaedenbuttonGroup", sonstigesLayout_1,
             "sonstigesLayout_1", fschaedenalleButton, "fschaedenalleButton", fschaedenJaButton,
             "fschaedenJaButton", fschaedenNeinButton, "fschaedenNeinButton");
    dreiwege(sonstiges, sonstigesLayout, 1, VUbuttonGroup, "VUbuttonGroup", gridLayout_2, "gridLayout_2",
             fVUalleButton, "fVUalleButton", fVUJaButton, "fVUJaButton", fVUNeinButton, "fVUNeinButton");
    dreiwege(sonstiges, sonstigesLayout, 2, SFbuttonGroup, "SFbuttonGroup", gridLayout_3, "gridLayout_3",
             fSFalleButton, "fSFalleButton", fSFJaButton, "fSFJaButton", fSFNeinButton, "fSFNeinButton");
    dreiwege(sonstiges, sonstigesLayout, 3, VDNbuttonGroup, "VDNbuttonGroup", gridLayout_4, "gridLayout_4",
             fVDNalleButton, "fVDNalleButton", fVDNJaButton, "fVDNJaButton", fVDNNeinButton, "fVDNNeinButton");
    dreiwege(sonstiges, sonstigesLayout, 4, HGbuttonGroup, "HGbuttonGroup", gridLayout_5, "gridLayout_5",
             fHGalleButton, "fHGalleButton", fHGJaButton, "fHGJaButton", fHGNeinButton, "fHGNeinButton");
    spacerSonstiges = senkrecht();
    sonstigesLayout->addItem(spacerSonstiges, 5, 0);

    // 8 MORBRIN
    MORBRINPage = neue_seite(tabWidget, "MORBRINPage");
    morbrinLayout = gitter(MORBRINPage, "morbrinLayout");
    // Each of the three calls yields one row with its own filter box, button and text field.
    // Opening a selection from the button and filling the field is left to the dialog.
    schluesselgruppe(MORBRINPage, morbrinLayout, 0, LTGUWbuttonGroup, "LTGUWbuttonGroup", morbrinLayout_1,
                     "morbrinLayout_1", fLTGUWcheckBox, "fLTGUWcheckBox", fLTGUWButton, "fLTGUWButton",
                     lineEditLTGUW, "lineEditLTGUW");
    schluesselgruppe(MORBRINPage, morbrinLayout, 1, FEauswbuttonGroup, "FEauswbuttonGroup", morbrinLayout_2,
                     "morbrinLayout_2", fFEcheckBox, "fFEcheckBox", fFEButton, "fFEButton", lineEditFE,
                     "lineEditFE");
    schluesselgruppe(MORBRINPage, morbrinLayout, 2, SNamebuttonGroup, "SNamebuttonGroup", morbrinLayout_3,
                     "morbrinLayout_3", fSNamecheckBox, "fSNamecheckBox", fSNameButton, "fSNameButton",
                     lineEditSName, "lineEditSName");
    spacerMorbrin = senkrecht();
    morbrinLayout->addItem(spacerMorbrin, 3, 0);

    // 9 status: check buttons without mutual exclusion
    status = neue_seite(tabWidget, "status");
    statusLayout = gitter(status, "statusLayout");
    statusauswahl = neu<QGroupBox>(status, "statusauswahl");
    statusLayout_1 = gitter(statusauswahl, "statusLayout_1");
    fstatusalleButton = neu<QRadioButton>(statusauswahl, "fstatusalleButton");
    fstatusfehlerButton = neu<QRadioButton>(statusauswahl, "fstatusfehlerButton");
    fstatusformalokButton = neu<QRadioButton>(statusauswahl, "fstatusformalokButton");
    fstatusokButton = neu<QRadioButton>(statusauswahl, "fstatusokButton");
    // Row counter for the button loop, used again for the RUSKEL page, where it has to be set back
    // to 0.
    int zeile = 0;
    for (QRadioButton* k : {fstatusalleButton, fstatusfehlerButton, fstatusformalokButton, fstatusokButton}) {
        // Radio buttons with a common parent exclude each other by default. Switching this off
        // allows combinations such as "Fehler" together with "formal OK", and lets a second click
        // clear a button again. In return nothing here unticks "Alle" when another status is
        // chosen; any such coupling belongs in the dialog.
        k->setAutoExclusive(false);
        statusLayout_1->addWidget(k, zeile++, 0);
    }
    // Set after the loop by choice of layout only: with exclusion off, this leaves the other three
    // buttons untouched.
    fstatusalleButton->setChecked(true);
    statusLayout->addWidget(statusauswahl, 0, 0);
    spacerStatus = senkrecht();
    statusLayout->addItem(spacerStatus, 1, 0);

    // 10 RUSKEL
    RUSKELPage = neue_seite(tabWidget, "RUSKELPage");
    ruskelLayout = gitter(RUSKELPage, "ruskelLayout");
    netzbereichbuttonGroup = neu<QGroupBox>(RUSKELPage, "netzbereichbuttonGroup");
    netzbereichbuttonGroup->setMinimumWidth(200);
    // Width may vary from 200 to 340, height stops at 125, so extra room goes to the neighbouring
    // table and to the location tables below.
    netzbereichbuttonGroup->setMaximumSize(340, 125);
    ruskelLayout_1 = gitter(netzbereichbuttonGroup, "ruskelLayout_1");
    // These four buttons keep the default exclusion, unlike those on the status page, so exactly
    // one network area is chosen and "Kein Filter" is the start.
    fNBalleButton = neu<QRadioButton>(netzbereichbuttonGroup, "fNBalleButton");
    fNBalleButton->setChecked(true);
    fNBallgmeinButton = neu<QRadioButton>(netzbereichbuttonGroup, "fNBallgmeinButton");
    fNBstrassenButton = neu<QRadioButton>(netzbereichbuttonGroup, "fNBstrassenButton");
    fNBkundenButton = neu<QRadioButton>(netzbereichbuttonGroup, "fNBkundenButton");
    // Without this reset the buttons would begin at row 4, where the status loop stopped counting.
    zeile = 0;
    for (QRadioButton* k : {fNBalleButton, fNBallgmeinButton, fNBstrassenButton, fNBkundenButton})
        ruskelLayout_1->addWidget(k, zeile++, 0);
    ruskelLayout->addWidget(netzbereichbuttonGroup, 0, 0);
    tabellengruppe(RUSKELPage, meldungbuttonGroup, "meldungbuttonGroup", MeldLayout, "MeldLayout",
                   fMSallecheckBox, "fMSallecheckBox", fmeldungentableView, "fmeldungentableView");
    // Limits the reporting table to about the height of the radio group beside it in the same row.
    meldungbuttonGroup->setMaximumHeight(120);
    ruskelLayout->addWidget(meldungbuttonGroup, 0, 1);
    groupBox8_2 = neu<QGroupBox>(RUSKELPage, "groupBox8_2");
    groupBox8_2->setMinimumHeight(150);
    ruskelLayout_2 = gitter(groupBox8_2, "ruskelLayout_2");
    // The three location tables are children of groupBox8_2 and not of the page, since they are
    // laid out in that box's own grid, ruskelLayout_2.
    tabellengruppe(groupBox8_2, groupBox9, "groupBox9", GemeindeLayout, "GemeindeLayout", fgemeindeallecheckBox,
                   "fgemeindeallecheckBox", fgemeindetableView, "fgemeindetableView");
    groupBox9->setMinimumHeight(200);
    tabellengruppe(groupBox8_2, groupBox9_2, "groupBox9_2", OrtsangabeLayout, "OrtsangabeLayout",
                   fortallecheckBox, "fortallecheckBox", forttableView, "forttableView");
    tabellengruppe(groupBox8_2, groupBox9_3, "groupBox9_3", StrasseLayout, "StrasseLayout", fstrasseallecheckBox,
                   "fstrasseallecheckBox", fstrassetableView, "fstrassetableView");
    ruskelLayout_2->addWidget(groupBox9, 0, 0);
    ruskelLayout_2->addWidget(groupBox9_2, 0, 1);
    ruskelLayout_2->addWidget(groupBox9_3, 0, 2);
    // Spans both columns, under the network area on the left and the reporting table on the right.
    ruskelLayout->addWidget(groupBox8_2, 1, 0, 1, 2);
    textLabel1_4 = neu<QLabel>(RUSKELPage, "textLabel1_4");
    ruskelLayout->addWidget(textLabel1_4, 2, 0, 1, 2);

    // 11 PLONDREK
    PLONDREKPage = neue_seite(tabWidget, "PLONDREKPage");
    plondrekLayout = gitter(PLONDREKPage, "plondrekLayout");
    // Despite its name this group holds a table with a "Kein Filter" box, not radio buttons; its
    // title is "Organisationseinheit".
    tabellengruppe(PLONDREKPage, netzbereichbuttonGroup_2, "netzbereichbuttonGroup_2", lVOrgLayout, "lVOrgLayout",
                   cBOrgalle, "cBOrgalle", lVOrgtableView, "lVOrgtableView");
    netzbereichbuttonGroup_2->setMaximumHeight(150);
    plondrekLayout->addWidget(netzbereichbuttonGroup_2, 0, 0);
    tabellengruppe(PLONDREKPage, lVmeldungenGroup, "lVmeldungenGroup", lVmeldungenLayout, "lVmeldungenLayout",
                   cBMSalle, "cBMSalle", lVmeldungentableView, "lVmeldungentableView");
    lVmeldungenGroup->setMaximumHeight(150);
    plondrekLayout->addWidget(lVmeldungenGroup, 0, 1);
    groupBox8_3 = neu<QGroupBox>(PLONDREKPage, "groupBox8_3");
    plondrekLayout_2 = gitter(groupBox8_3, "plondrekLayout_2");
    // Only one location table here, where the RUSKEL page has three, but with the same nesting:
    // outer box, own grid, inner group.
    tabellengruppe(groupBox8_3, groupBox9_4, "groupBox9_4", lVOrtLayout, "lVOrtLayout", cBOrt, "cBOrt",
                   lVOrttableView, "lVOrttableView");
    groupBox9_4->setMinimumHeight(200);
    plondrekLayout_2->addWidget(groupBox9_4, 0, 0);
    plondrekLayout->addWidget(groupBox8_3, 1, 0, 1, 2);
    textLabel1_5 = neu<QLabel>(PLONDREKPage, "textLabel1_5");
    plondrekLayout->addWidget(textLabel1_5, 2, 0, 1, 2);

    baseLayout->addWidget(tabWidget, 0, 0, 1, 7);

    // bottom row
    buttonHelp = neu<QPushButton>(dialog, "buttonHelp");
    ButtonClear = neu<QPushButton>(dialog, "ButtonClear");
    ffiltercheck = neu<QCheckBox>(dialog, "ffiltercheck");
    ffiltercheck->setMaximumWidth(80);
    // Stretches sideways in column 3. It keeps help, reset and the filter switch at the left edge
    // and pushes cancel, save and filter to the right when the dialog gets wider.
    spacerUnten = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    ButtonAbbruch = neu<QPushButton>(dialog, "ButtonAbbruch");
    buttonSave = neu<QPushButton>(dialog, "buttonSave");
    buttonFilter = neu<QPushButton>(dialog, "buttonFilter");
    baseLayout->addWidget(buttonHelp, 1, 0);
    baseLayout->addWidget(ButtonClear, 1, 1);
    baseLayout->addWidget(ffiltercheck, 1, 2);
    baseLayout->addItem(spacerUnten, 1, 3);
    baseLayout->addWidget(ButtonAbbruch, 1, 4);
    baseLayout->addWidget(buttonSave, 1, 5);
    baseLayout->addWidget(buttonFilter, 1, 6);

    // Keyboard order, which would otherwise follow creation order. The bottom buttons stand
    // directly after the first page's fields. Widgets missing from the chain, such as the "Ja" and
    // "Nein" buttons or the tables, are not positioned explicitly. A widget added to the form
    // needs an entry here only if its place matters.
    QWidget* kette[] = {tabWidget,
                        fanzahlalleButton,
                        fvondateTimeEdit,
                        fbisdateTimeEdit,
                        fmonatespinBox,
                        buttonHelp,
                        ButtonClear,
                        ButtonAbbruch,
                        buttonSave,
                        buttonFilter,
                        fanlassallecheckBox,
                        fanlassAlistBox,
                        fanlassBlistBox,
                        fauswirkungallecheckBox,
                        fauswirkunglistBox,
                        ffartallecheckBox,
                        ffartlistBox,
                        ffortallecheckBox,
                        fortBlistBox,
                        fortStlistBox,
                        fortIsolistBox,
                        fortLalistBox,
                        fspgallecheckBox,
                        fspglistBox,
                        fschaedenalleButton,
                        fVUalleButton,
                        fLTGUWcheckBox,
                        fLTGUWButton,
                        lineEditLTGUW,
                        fFEcheckBox,
                        fFEButton,
                        lineEditFE,
                        fSNamecheckBox,
                        fSNameButton,
                        lineEditSName,
                        fstatusalleButton,
                        fstatusfehlerButton,
                        fstatusformalokButton,
                        fstatusokButton};
    // Links neighbours from front to back: 39 entries give 38 calls, the first being tabWidget to
    // fanzahlalleButton. The direction matters, since each call places the second widget right
    // behind the first. Both must be in the same window, which is why this runs after all pages
    // have been added to the tab widget.
    for (size_t i = 1; i < sizeof(kette) / sizeof(kette[0]); ++i) QWidget::setTabOrder(kette[i - 1], kette[i]);

    // Must come after the last widget is created, because it dereferences widgets of every page
    // and of the button row.
    retranslateUi(dialog);
    buttonSave->setDefault(false);
    // Makes Enter trigger filtering. Push buttons in a dialog are auto-default, so while another
    // one has the focus, Enter goes to that one instead.
    buttonFilter->setDefault(true);
    // Counted from 0 this is ausfallart. The number is valid only while all twelve pages are
    // present; once the dialog removes pages, an index may point to a different one.
    tabWidget->setCurrentIndex(6);
    // Connects slots of the dialog named on_<object name>_<signal> to the matching child widgets.
    // It needs the final object names and the full widget tree, so it comes last; widgets added
    // afterwards are not covered. Renaming an object silently drops its connection apart from a
    // runtime warning.
    QMetaObject::connectSlotsByName(dialog);
}

// Sets only texts, tooltips and shortcuts, never a selection or the current page, so it can run
// again after a language change without losing input. Pages taken out of the tab widget must still
// exist then, because their widgets are written to as well.
void Ui_Stoerungsfilter::retranslateUi(QDialog* dialog)
{
    // Looks each text up under the fixed context "Stoerungsfilter" and returns the German source
    // text if there is no translation. The literals contain umlauts and are read as UTF-8, so the
    // file has to be compiled with that encoding.
    auto tr = [](const char* text) { return QCoreApplication::translate("Stoerungsfilter", text); };
    dialog->setWindowTitle(tr("Störungsauswahlfilter"));

    buttonHelp->setText(tr("&Hilfe"));
    // Has to follow setText, which replaces the button's shortcut with the one marked by & in the
    // text. The key is translated separately, so a translation has to change both strings
    // together.
    buttonHelp->setShortcut(QKeySequence(tr("Alt+H")));
    ButtonClear->setText(tr("Filter zurücksetzen"));
    ffiltercheck->setText(tr("Filter aktiv"));
    ffiltercheck->setToolTip(tr("Schaltet den Netzfilter ein/aus"));
    ButtonAbbruch->setText(tr("Abbruch"));
    ButtonAbbruch->setToolTip(tr("Abbruch, die Änderungen werden verworfen"));
    buttonSave->setText(tr("Sichern"));
    buttonSave->setToolTip(tr("Änderungen werden übernommen"));
    buttonSave->setShortcut(QKeySequence());
    buttonFilter->setText(tr("&Filtern"));
    buttonFilter->setToolTip(tr("Änderungen übernehmen, dann Störungen neu einlesen"));
    // Same order as for the help button: text first, then the key.
    buttonFilter->setShortcut(QKeySequence(tr("Alt+F")));

    fauswahl->setTitle(QString());
    fanzahlalleButton->setText(tr("Alle"));
    fzeitbereichButton->setText(tr("Zeitbereich"));
    fzeitbereichButton->setToolTip(tr("Störungen im Zeitbereich ausgeben"));
    fzeitfensterButton->setText(tr("dynamisches Zeitfenster"));
    fzeitfensterButton->setToolTip(tr("Störungen der zurückligenden Monate ausgeben"));
    fgruppezeitbereich->setTitle(tr("Zeitbereich"));
    textLabel1->setText(tr("von"));
    textLabel1_2->setText(tr("bis"));
    fgruppezeitfenster->setTitle(tr("dynamisches Zeitfenster"));
    textLabel1_3->setText(tr("Monate"));
    // Extends the window, which by its tooltip looks back over past months, to faults dated in the
    // future.
    cBmonate_zukunft->setText(tr("inkl. zukünftige Störungen"));

    fanlassallecheckBox->setText(tr("Alle Anlässe"));
    groupBoxA_A->setTitle(tr("Störungsanlass nach Schema A"));
    groupBoxA_B->setTitle(tr("Störungsanlass nach Schema B"));
    fauswirkungallecheckBox->setText(tr("Alle Auswirkungen"));
    groupBoxAuswirkung->setTitle(tr("Störungsauswirkung"));
    ffartallecheckBox->setText(tr("Alle Fehlerarten"));
    groupBoxfart->setTitle(tr("Fehlerart"));

    ffortallecheckBox->setText(tr("Alle Fehlerorte"));
    groupBoxFE_A->setTitle(tr("Schema A"));
    groupBoxFE_B->setTitle(tr("Schema B"));
    textLabelFE1->setText(tr("Fehlerort (ohne Stationen)"));
    textLabelFE2->setText(tr("Fehlerort (nur Stationen)"));
    textLabelStat->setText(tr("Station"));
    textLabelIso->setText(tr("Isolierung"));
    textLabelPos->setText(tr("Lage"));

    fspgallecheckBox->setText(tr("Alle Spannungsgruppen"));
    groupBoxSpg->setTitle(tr("Spannungsgruppen"));
    fausfallallecheckBox->setText(tr("Alle Ausfallarten"));
    groupBoxAusfallart->setTitle(tr("Ausfallart"));

    schaedenbuttonGroup->setTitle(tr("Schäden EI"));
    VUbuttonGroup->setTitle(tr("Versorgungsunterbrechung RE (nur Störungen nach Schema B)"));
    SFbuttonGroup->setTitle(tr("Schaltversager SF"));
    VDNbuttonGroup->setTitle(tr("FNN-relevant"));
    HGbuttonGroup->setTitle(tr("Höhere Gewalt HG"));
    // All first choices share one wording. The Ja and Nein loops below leave out the SF group,
    // which gets its own, more explicit texts after them.
    for (QRadioButton* k : {fschaedenalleButton, fVUalleButton, fSFalleButton, fVDNalleButton, fHGalleButton})
        k->setText(tr("Kein Filter"));
    for (QRadioButton* k : {fschaedenJaButton, fVUJaButton, fVDNJaButton, fHGJaButton}) k->setText(tr("Ja"));
    for (QRadioButton* k : {fschaedenNeinButton, fVUNeinButton, fVDNNeinButton, fHGNeinButton})
        k->setText(tr("Nein"));
    fSFJaButton->setText(tr("Nur Schaltversager"));
    fSFNeinButton->setText(tr("Keine Schaltversager"));

    LTGUWbuttonGroup->setTitle(tr("Leitung/Umspannung"));
    FEauswbuttonGroup->setTitle(tr("Fehlerort"));
    SNamebuttonGroup->setTitle(tr("Stationsname"));
    for (QCheckBox* k : {fLTGUWcheckBox, fFEcheckBox, fSNamecheckBox}) k->setText(tr("Filter"));
    fLTGUWButton->setText(tr("Leitung/Umspannung"));
    fFEButton->setText(tr("Fehlerort"));
    fSNameButton->setText(tr("Stationsname"));
    for (QLineEdit* e : {lineEditLTGUW, lineEditFE, lineEditSName}) e->setToolTip(tr("Text zum Schlüssel"));

    statusauswahl->setTitle(QString());
    fstatusalleButton->setText(tr("Alle"));
    fstatusfehlerButton->setText(tr("Fehler"));
    fstatusfehlerButton->setToolTip(tr("Prüfstatus der Störung fehlerhaft"));
    fstatusformalokButton->setText(tr("formal OK"));
    fstatusformalokButton->setToolTip(tr("Prüfstatus der Störung formal OK"));
    fstatusokButton->setText(tr("OK"));
    fstatusokButton->setToolTip(tr("Prüfstatus der Störung OK"));

    netzbereichbuttonGroup->setTitle(tr("Netzbereich"));
    fNBalleButton->setText(tr("Kein Filter"));
    fNBallgmeinButton->setText(tr("Allgemein/RUSKEL"));
    fNBstrassenButton->setText(tr("Straßenbeleuchtung"));
    fNBkundenButton->setText(tr("Kunden"));
    meldungbuttonGroup->setTitle(tr("Meldende Stellen"));
    groupBox8_2->setTitle(tr("Ortsangabe"));
    groupBox9->setTitle(tr("Gemeinde"));
    groupBox9_2->setTitle(tr("Ortsteil"));
    groupBox9_3->setTitle(tr("Straße"));
    // Covers the check boxes above the tables of the RUSKEL and PLONDREK pages. Those above the
    // list boxes have their own "Alle ..." texts further up.
    for (QCheckBox* k : {fMSallecheckBox, fgemeindeallecheckBox, fortallecheckBox, fstrasseallecheckBox, cBOrgalle,
                         cBMSalle, cBOrt})
        k->setText(tr("Kein Filter"));
    // Translated once and used on both pages with tables. The form itself sets up no context menu,
    // so the right-click actions the hint promises have to come from the dialog.
    const QString hinweis = tr("Hinweis: Rechte Maustaste auf die Liste zum Hinzufügen und Löschen von Elementen");
    textLabel1_4->setText(hinweis);
    netzbereichbuttonGroup_2->setTitle(tr("Organisationseinheit"));
    lVmeldungenGroup->setTitle(tr("Meldende Stellen"));
    groupBox8_3->setTitle(tr("Ortsangabe"));
    groupBox9_4->setTitle(tr("Ortsteil"));
    textLabel1_5->setText(hinweis);

    // Tab texts go through the page pointer, so this block also works after the dialog has removed
    // some of the pages.
    setze_reitertext(tabWidget, beginn, tr("Störungsbeginn"));
    setze_reitertext(tabWidget, anlass, tr("Störungsanlass"));
    setze_reitertext(tabWidget, auswirkung, tr("Störungsauswirkung"));
    setze_reitertext(tabWidget, fehlerart, tr("Fehlerart"));
    setze_reitertext(tabWidget, fehlerort, tr("Fehlerort"));
    setze_reitertext(tabWidget, spannung, tr("Spannungsgruppe"));
    setze_reitertext(tabWidget, ausfallart, tr("Ausfallart"));
    setze_reitertext(tabWidget, sonstiges, tr("Sonstiges"));
    setze_reitertext(tabWidget, MORBRINPage, tr("MORBRIN"));
    setze_reitertext(tabWidget, status, tr("Status"));
    setze_reitertext(tabWidget, RUSKELPage, tr("RUSKEL"));
    setze_reitertext(tabWidget, PLONDREKPage, tr("PLONDREK"));
}
