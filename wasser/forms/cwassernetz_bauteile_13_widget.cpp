// The page "Bauteile" of the water network form from 2013.
#include "wasser/forms/cwassernetz_bauteile_13_widget.h"
#include "wasser/forms/wasser_netzseiten_hilfen.h"

#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/wasser_bezeichner.h"

#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

namespace {
// Translation context of all texts on this page, and the source text of its window title; both
// must match the translation catalogue.
const char* const kKontext = "ui_wassernetz_bauteile_13";
}

// Creates the fields before attaching validator and slots to them. The page can be shown unbound:
// fdvgw is null until fuelle, and schreibe ignores changes until then.
CWasserNetz_bauteile_13_widget::CWasserNetz_bauteile_13_widget(QWidget* parent, const QString&)
    : CWidget(parent, CQString(), Qt::WindowFlags())
{
    baue_formular();
    sperre_signale(true);
    // One validator serves all three fields; the page owns it as parent. It keeps negative numbers
    // from being typed.
    auto* validator = new QIntValidator(this);
    validator->setBottom(0);
    for (CLineEdit* feld : {fAbsperrAE, fUnterirdischeAE, fHydrantenE})
        feld->setze_validator(validator);
    // The slots take no argument, so the text sent with the signal is dropped and schreibe reads
    // it from the field again.
    connect(fAbsperrAE, &QLineEdit::textChanged, this, &CWasserNetz_bauteile_13_widget::AbsperrA_slot);
    connect(fUnterirdischeAE, &QLineEdit::textChanged, this, &CWasserNetz_bauteile_13_widget::UnterirdischeA_slot);
    connect(fHydrantenE, &QLineEdit::textChanged, this, &CWasserNetz_bauteile_13_widget::Hydranten_slot);
    sperre_signale(false);
}

CWasserNetz_bauteile_13_widget::~CWasserNetz_bauteile_13_widget() = default;

void CWasserNetz_bauteile_13_widget::baue_formular()
{
    // Has to run before the first addWidget, as gridLayout is null until then.
    baue_wasser_seitengitter(this, kKontext, gridLayout_2, gridLayout);

    Kopf1Label = new QLabel(this);
    Kopf1Label->setObjectName(QStringLiteral("Kopf1Label"));
    QFont fett = Kopf1Label->font();
    // setBold and setWeight both set the font's weight, so the later call decides.
    fett.setBold(true);
    fett.setWeight(75);
    Kopf1Label->setFont(fett);
    Kopf1Label->setMinimumHeight(40);
    Kopf1Label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    Kopf1Label->setWordWrap(false);
    gridLayout->addWidget(Kopf1Label, 0, 0);

    // Both tables hold addresses of the member pointers, which the loop fills. Entries with the
    // same index form one row, so the two tables must keep the same order.
    const std::pair<QLabel**, const char*> labels[] = {
        {&AbsperrAL, "AbsperrAL"}, {&UnterirdischeAL, "UnterirdischeAL"}, {&HydrantenL, "HydrantenL"}};
    const std::pair<CLineEdit**, const char*> felder[] = {
        {&fAbsperrAE, "fAbsperrAE"}, {&fUnterirdischeAE, "fUnterirdischeAE"}, {&fHydrantenE, "fHydrantenE"}};
    for (int i = 0; i < 3; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(labels[i].second));
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        label->setMinimumSize(120, 20);
        label->setWordWrap(false);
        *labels[i].first = label;
        auto* feld = new CLineEdit(this);
        feld->setObjectName(QLatin1String(felder[i].second));
        setze_wasser_feldbreite(feld, 50);
        feld->setMinimumHeight(20);
        feld->setMaximumHeight(20);
        feld->setText(QString());
        *felder[i].first = feld;
        // Row 0 belongs to the heading, hence i + 1: the hydrants, index 2, stand in row 3.
        gridLayout->addWidget(label, i + 1, 0);
        gridLayout->addWidget(feld, i + 1, 1);
    }
    // The inner grid covers outer rows 0 and 1. The expanding spacers in column 1 and row 2 take
    // up spare room, keeping the form at the top left.
    gridLayout_2->addLayout(gridLayout, 0, 0, 2, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
    QWidget::setTabOrder(fAbsperrAE, fUnterirdischeAE);
    QWidget::setTabOrder(fUnterirdischeAE, fHydrantenE);
    uebersetze_formular();
}

// Called at the end of baue_formular, since it sets texts on labels that must already exist.
void CWasserNetz_bauteile_13_widget::uebersetze_formular()
{
    const auto tr_f = [](const char* text) { return QCoreApplication::translate(kKontext, text); };
    setWindowTitle(tr_f("ui_wassernetz_bauteile_13"));
    Kopf1Label->setText(tr_f("Anzahl Bauteile"));
    AbsperrAL->setText(tr_f("Absperrarmaturen aller Art ohne Armaturen in Anschlussleitungen"));
    UnterirdischeAL->setText(tr_f("Unterirdische Armaturen in Anschlussleitungen (einschießlich Anbohrarmaturen)"));
    HydrantenL->setText(tr_f("Hydranten"));
    halte_wasser_labels_ganz(this);
}

// Only the flag stops storing. blockSignals affects signals of the page itself, not those of its
// fields, whose slots keep running and end in schreibe.
void CWasserNetz_bauteile_13_widget::sperre_signale(bool asperren)
{
    fsignale_gesperrt = asperren;
    blockSignals(asperren);
}

// Binds before showing, so that a slot run by a changed text already meets the new part and not
// the one shown before.
void CWasserNetz_bauteile_13_widget::fuelle(CWasserNetz* anetz)
{
    fdvgw = anetz ? anetz->gib_dvgw_13so() : nullptr;
    // Without a network or a 2013 part the fields keep their previous texts, but later entries are
    // not stored, because fdvgw is now null.
    if (!fdvgw)
        return;
    // The pairing of identifier and field must agree with the three slots at the end, or a value
    // would be read from one place and stored in another.
    const std::pair<int, CLineEdit*> werte[] = {
        {e_wn13_i_absperra, fAbsperrAE}, {e_wn13_i_untera, fUnterirdischeAE}, {e_wn13_i_hydranten, fHydrantenE}};
    for (const auto& [spalte, feld] : werte)
        feld->setze_text(CQString(gib_wasser_zahltext(static_cast<unsigned int>(fdvgw->gib_uint(spalte, true)))));
}

// Parses the field's current text and stores it under the identifier. It runs on every text
// change, so intermediate states while typing are stored too: entering 12 stores 1 first, then 12.
void CWasserNetz_bauteile_13_widget::schreibe(int aspalte, const CLineEdit* afeld)
{
    if (!fdvgw || fsignale_gesperrt)
        return;
    fdvgw->setze_uint(aspalte, static_cast<int>(lies_wasser_zahl(afeld->gib_text())));
}

void CWasserNetz_bauteile_13_widget::AbsperrA_slot() { schreibe(e_wn13_i_absperra, fAbsperrAE); }
void CWasserNetz_bauteile_13_widget::UnterirdischeA_slot() { schreibe(e_wn13_i_untera, fUnterirdischeAE); }
void CWasserNetz_bauteile_13_widget::Hydranten_slot() { schreibe(e_wn13_i_hydranten, fHydrantenE); }
