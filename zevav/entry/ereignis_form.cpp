/*
 * Builds the report intake page in code: header row, two address panels side by side, the
 * take-over button between dividing lines, then operator, content and description. Small helpers
 * give labels, inputs, lines and panels a uniform look, and setupUi places the results in nested
 * grids. Widgets belong to the page or to their panel, so Qt deletes them with it. Once everything
 * exists, setupUi fixes the tab order, has retranslateUi write the texts and lets Qt connect slots
 * by object name.
 */
#include "zevav/entry/ereignis_form.h"

#include "foundation/widgets/ccombobox.h"
#include "foundation/widgets/cdatumlineedit2.h"
#include "foundation/widgets/clineedit.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QWidget>

#include <algorithm>

namespace {

// The height-for-width flag is copied from the widget's present policy, because the new policy
// replaces the old one as a whole and would otherwise drop it.
QSizePolicy politik(QSizePolicy::Policy h, QSizePolicy::Policy v, const QWidget* w)
{
    QSizePolicy p(h, v);
    p.setHorizontalStretch(0);
    p.setVerticalStretch(0);
    p.setHeightForWidth(w->sizePolicy().hasHeightForWidth());
    return p;
}

// Changes a copy of the application's font, so only this label turns bold. Needs a running
// QApplication. The text stays empty until retranslateUi sets it.
QLabel* beschriftung(QWidget* eltern, const char* name)
{
    auto* label = new QLabel(eltern);
    label->setObjectName(QString::fromLatin1(name));
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    schrift.setWeight(75);
    label->setFont(schrift);
    label->setWordWrap(false);
    return label;
}

// An input of the two address panels.
template <class T>
T* feld(QWidget* eltern, const char* name)
{
    // T must offer a constructor taking parent and CQString, as CComboBox and CLineEdit do here.
    // The height limit of 20 keeps the panel rows equally low; callers narrow the width afterwards
    // where needed.
    auto* w = new T(eltern, CQString());
    w->setObjectName(QString::fromLatin1(name));
    w->setSizePolicy(politik(QSizePolicy::Preferred, QSizePolicy::Minimum, w));
    w->setMaximumHeight(20);
    return w;
}

// Equal minimum and maximum leave the layout no room to stretch or squeeze the width. The height
// is not touched.
void feste_breite(QWidget* w, int breite)
{
    w->setMinimumWidth(breite);
    w->setMaximumWidth(breite);
}

// A postcode box: 70 pixels, or as wide as five digits need.
void plz_breite(CComboBox* box)
{
    // Length and policy have to be set before the size hint is read, because the hint is computed
    // from them. Under this policy the hint follows the five characters and not the longest list
    // entry. A hint of 64 gives a width of 70, a hint of 82 gives 82.
    box->setMinimumContentsLength(5);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    feste_breite(box, std::max(70, box->minimumSizeHint().width()));
}

QFrame* linie(QWidget* seite, const char* name)
{
    auto* f = new QFrame(seite);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
    return f;
}

// Both address panels get the same fixed width. Two panels of 410 and the page margins of 11 on
// each side make 842 pixels, so the starting width of 917 leaves 75 for the gaps.
QFrame* tafel(QWidget* seite, const char* name)
{
    auto* f = new QFrame(seite);
    f->setObjectName(QString::fromLatin1(name));
    f->setFrameShape(QFrame::StyledPanel);
    f->setFrameShadow(QFrame::Raised);
    feste_breite(f, 410);
    return f;
}

// Passing the panel to the constructor installs the grid as its layout at once, so each panel may
// go through here only once.
QGridLayout* tafelgitter(QFrame* tafel, const char* name)
{
    auto* g = new QGridLayout(tafel);
    g->setObjectName(QString::fromLatin1(name));
    g->setSpacing(3);
    g->setContentsMargins(11, 11, 11, 11);
    return g;
}

}  // namespace

// Call once per page and before any member is used. The order of creation is free, as the grid
// cells decide the place; tab order, texts and slot connections must come last because they need
// the finished widgets.
void ui_Ereignis::setupUi(QWidget* seite)
{
    // A name the caller has already given is kept.
    if (seite->objectName().isEmpty()) seite->setObjectName(QStringLiteral("ui_Ereignis"));
    seite->resize(917, 404);
    seite->setSizePolicy(politik(QSizePolicy::Preferred, QSizePolicy::Minimum, seite));

    gridLayout = new QGridLayout(seite);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    gridLayout->setContentsMargins(11, 11, 11, 11);
    // Created without a parent; addLayout below puts it into the main grid, which then owns it.
    // The widgets inside still get the page as their parent.
    gridLayout1 = new QGridLayout();
    gridLayout1->setObjectName(QStringLiteral("gridLayout1"));
    gridLayout1->setSpacing(6);

    // Sits in row 1 across columns 1 to 3, below the time input, its button and the spacer of row
    // 0.
    fMErfasser = new CLineEdit(seite, CQString());
    fMErfasser->setObjectName(QStringLiteral("fMErfasser"));
    fMErfasser->setSizePolicy(politik(QSizePolicy::Expanding, QSizePolicy::Minimum, fMErfasser));
    fMErfasser->setMinimumWidth(280);
    gridLayout1->addWidget(fMErfasser, 1, 1, 1, 3);
    LMeldungszeitpunkt2 = beschriftung(seite, "LMeldungszeitpunkt2");
    LMeldungszeitpunkt2->setMaximumHeight(20);
    gridLayout1->addWidget(LMeldungszeitpunkt2, 0, 0);
    LMeldungserfasser = beschriftung(seite, "LMeldungserfasser");
    gridLayout1->addWidget(LMeldungserfasser, 1, 0);
    spacer1 = new QSpacerItem(71, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout1->addItem(spacer1, 0, 3);
    fMeldungszeitpunkt2pB = new QPushButton(seite);
    fMeldungszeitpunkt2pB->setObjectName(QStringLiteral("fMeldungszeitpunkt2pB"));
    fMeldungszeitpunkt2pB->setMaximumSize(20, 20);
    gridLayout1->addWidget(fMeldungszeitpunkt2pB, 0, 2);
    fMeldungszeitpunkt2 = new CDatumLineEdit2(seite, CQString());
    fMeldungszeitpunkt2->setObjectName(QStringLiteral("fMeldungszeitpunkt2"));
    feste_breite(fMeldungszeitpunkt2, 140);
    gridLayout1->addWidget(fMeldungszeitpunkt2, 0, 1);
    gridLayout->addLayout(gridLayout1, 0, 0, 1, 3);
    // The main grid has six columns. The header block covers columns 0 to 2, like the caller's
    // panel below it, and this spacer takes the other three.
    spacer2 = new QSpacerItem(447, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer2, 0, 3, 1, 3);

    line20 = linie(seite, "line20");
    gridLayout->addWidget(line20, 1, 0, 1, 6);

    // The caller's panel has five columns, since its top row also holds the telephone label and
    // input. The street spans columns 1 to 3 and leaves column 4 to the house number.
    frame7 = tafel(seite, "frame7");
    gridLayout2 = tafelgitter(frame7, "gridLayout2");
    fMOrtsteilCombo = feld<CComboBox>(frame7, "fMOrtsteilCombo");
    gridLayout2->addWidget(fMOrtsteilCombo, 4, 1, 1, 4);
    LPLZOrtsteil = beschriftung(frame7, "LPLZOrtsteil");
    LPLZOrtsteil->setMaximumSize(90, 20);
    gridLayout2->addWidget(LPLZOrtsteil, 4, 0);
    fMOrtCombo = feld<CComboBox>(frame7, "fMOrtCombo");
    gridLayout2->addWidget(fMOrtCombo, 3, 2, 1, 3);
    fMStrasseCombo = feld<CComboBox>(frame7, "fMStrasseCombo");
    gridLayout2->addWidget(fMStrasseCombo, 2, 1, 1, 3);
    fMName = feld<CLineEdit>(frame7, "fMName");
    gridLayout2->addWidget(fMName, 1, 1, 1, 4);
    LMTelefon = beschriftung(frame7, "LMTelefon");
    LMTelefon->setMaximumSize(70, 20);
    gridLayout2->addWidget(LMTelefon, 0, 2);
    LMStrasse = beschriftung(frame7, "LMStrasse");
    LMStrasse->setMaximumSize(90, 20);
    gridLayout2->addWidget(LMStrasse, 2, 0);
    LMName = beschriftung(frame7, "LMName");
    LMName->setMaximumSize(90, 20);
    gridLayout2->addWidget(LMName, 1, 0);
    LPLZOrt = beschriftung(frame7, "LPLZOrt");
    LPLZOrt->setMaximumSize(90, 20);
    gridLayout2->addWidget(LPLZOrt, 3, 0);
    fMPLZCombo = feld<CComboBox>(frame7, "fMPLZCombo");
    // Must follow feld, whose result it narrows to a fixed width; the place beside it takes the
    // rest of the row.
    plz_breite(fMPLZCombo);
    gridLayout2->addWidget(fMPLZCombo, 3, 1);
    fMHausnummer = feld<CLineEdit>(frame7, "fMHausnummer");
    fMHausnummer->setMaximumWidth(60);
    gridLayout2->addWidget(fMHausnummer, 2, 4);
    LMeldeadresse = beschriftung(frame7, "LMeldeadresse");
    LMeldeadresse->setMinimumSize(90, 30);
    LMeldeadresse->setMaximumSize(90, 30);
    gridLayout2->addWidget(LMeldeadresse, 0, 0);
    fMTelefon = feld<CLineEdit>(frame7, "fMTelefon");
    fMTelefon->setMinimumWidth(120);
    gridLayout2->addWidget(fMTelefon, 0, 3, 1, 2);
    gridLayout->addWidget(frame7, 2, 0, 1, 3);

    // The fault location's panel has no telephone and needs only four columns. It starts in main
    // column 4, so column 3 stays free as the gap between the panels.
    frame8 = tafel(seite, "frame8");
    gridLayout3 = tafelgitter(frame8, "gridLayout3");
    fSStrasseCombo = feld<CComboBox>(frame8, "fSStrasseCombo");
    gridLayout3->addWidget(fSStrasseCombo, 2, 1, 1, 2);
    LSPLZOrt = beschriftung(frame8, "LSPLZOrt");
    LSPLZOrt->setMaximumSize(90, 20);
    gridLayout3->addWidget(LSPLZOrt, 3, 0);
    fSOrtCombo = feld<CComboBox>(frame8, "fSOrtCombo");
    gridLayout3->addWidget(fSOrtCombo, 3, 2, 1, 2);
    fSOrtsteilCombo = feld<CComboBox>(frame8, "fSOrtsteilCombo");
    gridLayout3->addWidget(fSOrtsteilCombo, 5, 1, 1, 3);
    LSPLZOrtsteil = beschriftung(frame8, "LSPLZOrtsteil");
    LSPLZOrtsteil->setMaximumSize(90, 20);
    gridLayout3->addWidget(LSPLZOrtsteil, 5, 0);
    LSOrt = beschriftung(frame8, "LSOrt");
    LSOrt->setMinimumSize(90, 30);
    LSOrt->setMaximumSize(90, 30);
    gridLayout3->addWidget(LSOrt, 0, 0);
    fSPLZCombo = feld<CComboBox>(frame8, "fSPLZCombo");
    plz_breite(fSPLZCombo);
    gridLayout3->addWidget(fSPLZCombo, 3, 1);
    LSStrasse = beschriftung(frame8, "LSStrasse");
    LSStrasse->setMaximumSize(90, 20);
    gridLayout3->addWidget(LSStrasse, 2, 0);
    fSHausnummer = feld<CLineEdit>(frame8, "fSHausnummer");
    fSHausnummer->setMaximumWidth(60);
    gridLayout3->addWidget(fSHausnummer, 2, 3);
    LSName = beschriftung(frame8, "LSName");
    LSName->setMaximumSize(90, 20);
    gridLayout3->addWidget(LSName, 1, 0);
    fSName = feld<CLineEdit>(frame8, "fSName");
    gridLayout3->addWidget(fSName, 1, 1, 1, 3);
    gridLayout->addWidget(frame8, 2, 4, 1, 2);

    // The spacers on both sides hold the button near the middle, where it spans columns 2 to 4 and
    // so bridges the gap between the panels.
    spacer3 = new QSpacerItem(271, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer3, 3, 0, 1, 2);
    fuebernehmenAnruferpB = new QPushButton(seite);
    fuebernehmenAnruferpB->setObjectName(QStringLiteral("fuebernehmenAnruferpB"));
    fuebernehmenAnruferpB->setSizePolicy(politik(QSizePolicy::Preferred, QSizePolicy::Fixed, fuebernehmenAnruferpB));
    gridLayout->addWidget(fuebernehmenAnruferpB, 3, 2, 1, 3);
    spacer4 = new QSpacerItem(395, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer4, 3, 5);

    line19 = linie(seite, "line19");
    gridLayout->addWidget(line19, 4, 0, 1, 6);

    LEVU = beschriftung(seite, "LEVU");
    gridLayout->addWidget(LEVU, 5, 0);
    fnbCombo = new CComboBox(seite, CQString());
    fnbCombo->setObjectName(QStringLiteral("fnbCombo"));
    fnbCombo->setMaximumWidth(400);
    gridLayout->addWidget(fnbCombo, 5, 1, 1, 4);
    // Spans rows 5 and 6, so a single spacer fills the space right of both boxes.
    spacer5 = new QSpacerItem(290, 40, QSizePolicy::Expanding, QSizePolicy::Minimum);
    gridLayout->addItem(spacer5, 5, 5, 2, 1);

    fminhaltklassLabel = beschriftung(seite, "fminhaltklassLabel");
    gridLayout->addWidget(fminhaltklassLabel, 6, 0);
    eInhaltMeldung = new CComboBox(seite, CQString());
    eInhaltMeldung->setObjectName(QStringLiteral("eInhaltMeldung"));
    // Set by property name through Qt's property system; it lets the user type a text that is not
    // in the list.
    eInhaltMeldung->setProperty("editable", true);
    eInhaltMeldung->setSizePolicy(politik(QSizePolicy::Expanding, QSizePolicy::Fixed, eInhaltMeldung));
    eInhaltMeldung->setMinimumHeight(20);
    eInhaltMeldung->setMaximumWidth(400);
    gridLayout->addWidget(eInhaltMeldung, 6, 1, 1, 4);

    LMeldungstext = beschriftung(seite, "LMeldungstext");
    gridLayout->addWidget(LMeldungstext, 7, 0);
    fMeldungstext = new QTextEdit(seite);
    fMeldungstext->setObjectName(QStringLiteral("fMeldungstext"));
    // Keeps the description to a few lines; a longer text scrolls inside the box.
    fMeldungstext->setMaximumHeight(60);
    gridLayout->addWidget(fMeldungstext, 7, 1, 1, 5);
    // Takes up the spare height at the bottom, so the rows above stay together when the page
    // grows.
    spacer6 = new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding);
    gridLayout->addItem(spacer6, 8, 2, 1, 2);

    // Tab sequence: report time, recorder, the caller from telephone to district, the take-over
    // button, the fault location, and the description at the end. A new input has to be inserted
    // here at its place.
    QWidget* kette[] = {fMeldungszeitpunkt2, fMeldungszeitpunkt2pB, fMErfasser,      fMTelefon,
                        fMName,              fMStrasseCombo,        fMHausnummer,    fMPLZCombo,
                        fMOrtCombo,          fMOrtsteilCombo,       fuebernehmenAnruferpB, fSName,
                        fSStrasseCombo,      fSHausnummer,          fSPLZCombo,      fSOrtCombo,
                        fSOrtsteilCombo,     fMeldungstext};
    // Links each widget to the one before it, hence the start at 1: the 18 entries give 17 links.
    for (size_t i = 1; i < sizeof(kette) / sizeof(kette[0]); ++i) QWidget::setTabOrder(kette[i - 1], kette[i]);

    retranslateUi(seite);
    // Connects slots of the page named on_<object name>_<signal>. It finds the children by object
    // name, so renaming a widget above silently cuts such a connection.
    QMetaObject::connectSlotsByName(seite);
}

// Uses the members without a null test, so setupUi must have created them. It also sets the text
// of three line edits, so values belong in them only after this call.
void ui_Ereignis::retranslateUi(QWidget* seite)
{
    // The context "ui_Ereignis" must match the one in the translation files. When no translation
    // is found, Qt returns the German source text, read as UTF-8.
    const auto tr = [](const char* text) { return QCoreApplication::translate("ui_Ereignis", text); };
    seite->setWindowTitle(tr("CEreignis"));
    fMErfasser->setText(tr(""));
    LMeldungszeitpunkt2->setText(tr("Meldungseingang"));
    LMeldungserfasser->setText(tr("Meldung erfasst von"));
    fMeldungszeitpunkt2pB->setText(tr("aZ"));
    fMeldungszeitpunkt2pB->setToolTip(tr("Aktuelle Zeit übernehmen"));
    LPLZOrtsteil->setText(tr("Ortsteil"));
    fMName->setText(tr(""));
    LMTelefon->setText(tr("Telefon"));
    LMStrasse->setText(tr("Straße/Nr."));
    LMName->setText(tr("Name/Firma"));
    LPLZOrt->setText(tr("PLZ/Ort"));
    LMeldeadresse->setText(tr("Anrufer:"));
    LSPLZOrt->setText(tr("PLZ/Ort"));
    LSPLZOrtsteil->setText(tr("Ortsteil"));
    LSOrt->setText(tr("Störungsort:"));
    LSStrasse->setText(tr("Straße/Nr."));
    LSName->setText(tr("Name/Firma"));
    fSName->setText(tr(""));
    fuebernehmenAnruferpB->setText(tr("Daten vom Anrufer übernehmen"));
    LEVU->setText(tr("Netzbetreiber"));
    fminhaltklassLabel->setText(tr("Inhalt der Meldung"));
    LMeldungstext->setText(tr("Meldungsbeschreibung"));
}
