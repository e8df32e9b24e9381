/*
 * Builds the save controls of windows and forms and turns clicks on their inner widgets into
 * signals of their own. The tool button offers up to three formats in a menu and reports the
 * choice as one number; the two composite widgets put a small save button beside a check box or a
 * label. None of them saves anything: the owner connects to the signals and does the work. The
 * helpers at the top give both composites the same button and row layout, and the tool button
 * shares their icon.
 */
#include "foundation/gui/cspeichern.h"

#include "foundation/shell/caction.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/widgets/pixmaps.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {
// The named picture of the program's resources (where the program links
// them); else the support folder's file.
QIcon speichern_icon()
{
    // A real pixmap is requested because QIcon::isNull can be false for an icon whose picture
    // cannot be loaded. If 16 x 16 yields nothing, the fallback is used.
    const QIcon standard = gib_standard_icon(CQString("filesaveas"));
    if (!standard.pixmap(QSize(16, 16)).isNull()) return standard;
    return gib_icon(CQString("filesaveas"), true);
}

// The text is also the lookup key for the translation, under the context of each composite class;
// a changed wording no longer matches its existing translations.
const char* const SPEICHERN_TIP = "Objekt speichern, Schreibberechtigung bleibt erhalten";

QPushButton* speicherknopf(QWidget* eltern, const char* kontext)
{
    auto* knopf = new QPushButton(eltern);
    knopf->setObjectName(QStringLiteral("fstoreButton"));
    knopf->setMinimumSize(20, 20);
    knopf->setIcon(speichern_icon());
    knopf->setToolTip(QCoreApplication::translate(kontext, SPEICHERN_TIP));
    return knopf;
}

// Passing eltern to the constructor installs the layout on it at once, so eltern must not have a
// layout yet.
QHBoxLayout* zeilenlayout(QWidget* eltern)
{
    auto* layout = new QHBoxLayout(eltern);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}
}  // namespace

CSpeichernButton::CSpeichernButton(QBoxLayout* layout, QWidget* platzhalter, bool text,
                                   bool html, bool pdf, int standard)
    : QToolButton(nullptr)
{
    int hoehe = 0;
    int breite = 0;
    if (platzhalter) {
        hoehe = platzhalter->height();
        breite = platzhalter->width();
        if (layout) layout->removeWidget(platzhalter);
        platzhalter->hide();
    }
    auto* menue = new QMenu(this);
    auto neue_aktion = [&](const QString& eintrag, const QString& tip) {
        auto* aktion = new CAction(eintrag, this);
        aktion->setStatusTip(tip);
        aktion->setWhatsThis(tip);
        menue->addAction(aktion);
        return aktion;
    };
    if (text) ftext_aktion = neue_aktion(tr("Speichern als Text"), tr("Speichern unter... als Text"));
    if (html) fhtml_aktion = neue_aktion(tr("Speichern als HTML"), tr("Speichern unter... als HTML"));
    if (pdf) {
        fpdf_aktion = neue_aktion(tr("Speichern als PDF"), tr("Speichern unter... als PDF"));
        fpdf_aktion->setIcon(gib_icon(CQString("exportpdf"), true));
    }
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    const bool mit_menue = text || html || pdf;
    if (mit_menue) {
        breite += 5;
        setMenu(menue);
        // standard counts from 1 but signalActionEvent from 0: standard 2 selects HTML, which is
        // reported as 1. A format that was not requested has a null action, so naming it leaves
        // the button without a default.
        CAction* vorgabe = standard == 1 ? ftext_aktion
                           : standard == 2 ? fhtml_aktion
                           : standard == 3 ? fpdf_aktion
                                           : nullptr;
        if (vorgabe) setDefaultAction(vorgabe);
        setPopupMode(QToolButton::MenuButtonPopup);
    } else {
        setToolTip(tr("Speichert den Fensterinhalt in eine Datei"));
    }
    // Must come after setDefaultAction, which copies the action's icon onto the button and would
    // replace the save icon.
    setIcon(speichern_icon());
    // A 24 x 20 placeholder gives a minimum of 29 x 21 with a menu and 24 x 21 without one.
    setMinimumSize(breite, hoehe + 1);
    if (layout) layout->addWidget(this, 0);
    // With a default action, a click on the button part triggers that action and arrives through
    // triggered. Connecting clicked as well would report the same click again as -1.
    if (mit_menue)
        connect(this, SIGNAL(triggered(QAction*)), this, SLOT(SlotActionEvent(QAction*)));
    else
        connect(this, SIGNAL(clicked()), this, SLOT(SlotButton()));
}

CSpeichernButton::~CSpeichernButton() = default;

void CSpeichernButton::SlotActionEvent(QAction* action)
{
    int typ = -1;
    // The null test matters because the actions of formats not offered are null too: without it, a
    // null action would match ftext_aktion in a button without text and be reported as 0.
    if (action && action == ftext_aktion) typ = 0;
    else if (action && action == fhtml_aktion) typ = 1;
    else if (action && action == fpdf_aktion) typ = 2;
    emit signalActionEvent(typ);
}

void CSpeichernButton::SlotButton() { emit signalActionEvent(-1); }

CSpeicherCheck::CSpeicherCheck(QWidget* formular, QWidget* platzhalter)
    : QWidget(formular), fformular(formular)
{
    horizontalLayout = zeilenlayout(this);
    fschreiberCheck = new QCheckBox(tr("Schreibberechtigung"), this);
    fschreiberCheck->setObjectName(QStringLiteral("fschreiberCheck"));
    setze_fett(fschreiberCheck, true);
    fschreiberCheck->setMinimumHeight(20);
    horizontalLayout->addWidget(fschreiberCheck);
    fstoreButton = speicherknopf(this, "CSpeicherCheck");
    horizontalLayout->addWidget(fstoreButton);
    if (platzhalter) ersetze_widget(platzhalter, this);
    connect(fschreiberCheck, SIGNAL(toggled(bool)), this, SLOT(SlotToggled(bool)));
    connect(fstoreButton, SIGNAL(clicked()), this, SLOT(SlotButton()));
}

CSpeicherCheck::~CSpeicherCheck() = default;

void CSpeicherCheck::setze_aktiv(bool aktiv)
{
    fstoreButton->setEnabled(aktiv);
    fschreiberCheck->setEnabled(aktiv);
}

// setChecked emits toggled only when the state changes, and SlotToggled then passes it on just
// like a click by the user. To load a value silently, call sperre_signale(true) first and
// afterwards hand its return value back to sperre_signale.
void CSpeicherCheck::setze_schreibberechtigung(bool berechtigt)
{
    fstoreButton->setEnabled(berechtigt);
    fschreiberCheck->setChecked(berechtigt);
}

// Blocks the check box alone, so button_clicked still gets through.
bool CSpeicherCheck::sperre_signale(bool sperren) { return fschreiberCheck->blockSignals(sperren); }

void CSpeicherCheck::SlotToggled(bool aval) { emit toggled(aval); }
void CSpeicherCheck::SlotButton() { emit button_clicked(); }

CSpeicherLabel::CSpeicherLabel(QWidget* formular, QWidget* platzhalter, QWidget* begleiter)
    : QWidget(formular), fformular(formular), fbegleiter(begleiter)
{
    horizontalLayout = zeilenlayout(this);
    fstoreButton = speicherknopf(this, "CSpeicherLabel");
    horizontalLayout->addWidget(fstoreButton);
    fLabel = new QLabel(tr("Schreibberechtigung"), this);
    fLabel->setObjectName(QStringLiteral("fLabel"));
    setze_fett(fLabel, true);
    fLabel->setWordWrap(false);
    fLabel->setMinimumHeight(20);
    horizontalLayout->addWidget(fLabel);
    if (platzhalter) ersetze_widget(platzhalter, this);
    connect(fstoreButton, SIGNAL(clicked()), this, SLOT(SlotButton()));
}

CSpeicherLabel::~CSpeicherLabel() = default;

void CSpeicherLabel::setze_aktiv(bool aktiv)
{
    fstoreButton->setEnabled(aktiv);
    // The companion is a plain pointer that is not owned here; it must still exist whenever this
    // is called.
    if (fbegleiter) fbegleiter->setEnabled(aktiv);
}

void CSpeicherLabel::setze_speichern_aktiv(bool aktiv) { fstoreButton->setEnabled(aktiv); }

void CSpeicherLabel::SlotButton() { emit clicked(); }
