/*
 * Shows the biogas details of one fault record and writes the user's changes straight back into
 * it. The constructor builds the controls and then connects them; setze_stoerung attaches a record
 * and fills the controls from it. Signals are blocked during the filling, so that loading does not
 * write to the record. The list fboxen ties check boxes to record fields for loading and blocking,
 * while a slot per box does the writing.
 */
#include "gas/anlagen/cgasbiogasanlage_widget.h"

#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The source text is part of the translation key, so the leading blanks of the check box texts
// must match the translation exactly.
QString tr_bio(const char* text) { return QCoreApplication::translate("ui_gasbiogasanlage", text); }

// Reserves the height by counting line breaks, since word wrap is off. A text with one break has
// two lines; at a line spacing of 16 pixels that makes 2 * 16 + 2 = 34.
QLabel* bio_label(QWidget* eltern, const char* name, const QString& text)
{
    auto* l = new QLabel(text, eltern);
    l->setObjectName(QLatin1String(name));
    l->setWordWrap(false);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    const int zeilen = text.count(QLatin1Char('\n')) + 1;
    l->setMinimumHeight(zeilen * l->fontMetrics().lineSpacing() + 2);
    return l;
}

}  // namespace

// The form must be built first: blockiere_signale and the connects dereference its controls. The
// values set while building reach no slot, because nothing is connected yet.
CGasBiogasanlage_widget::CGasBiogasanlage_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    baue_formular();
    blockiere_signale(true);
    using W = CGasBiogasanlage_widget;
    connect(fInbetriebnahmedateEdit, &QDateEdit::dateChanged, this, &W::inbetriebnahme_slot);
    connect(fMOPlineEdit, &QLineEdit::textChanged, this, &W::MOPtext_slot);
    connect(fbio_armatcB, &QCheckBox::toggled, this, &W::bio_armat_slot);
    connect(fbio_kondcB, &QCheckBox::toggled, this, &W::bio_kond_slot);
    connect(fbio_verdcB, &QCheckBox::toggled, this, &W::bio_verd_slot);
    connect(fbio_mengemcB, &QCheckBox::toggled, this, &W::bio_mengem_slot);
    connect(fbio_beschmcB, &QCheckBox::toggled, this, &W::bio_beschm_slot);
    connect(fbio_dregcB, &QCheckBox::toggled, this, &W::bio_dreg_slot);
    connect(fbio_filtercB, &QCheckBox::toggled, this, &W::bio_filter_slot);
    connect(fbio_savcB, &QCheckBox::toggled, this, &W::bio_sav_slot);
    connect(fbio_elektrikcB, &QCheckBox::toggled, this, &W::bio_elektrik_slot);
    connect(fbio_steuercB, &QCheckBox::toggled, this, &W::bio_steuer_slot);
    connect(fbio_sonstcB, &QCheckBox::toggled, this, &W::bio_sonst_slot);
    blockiere_signale(false);
}

CGasBiogasanlage_widget::~CGasBiogasanlage_widget() = default;

void CGasBiogasanlage_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_gasbiogasanlage"));
    setWindowTitle(tr_bio("Biogasanlage"));
    QGridLayout* oben = gib_gas_detailgitter(this, "gridLayout_7");

    allgemeingB = new QGroupBox(tr_bio("Allgemein"), this);
    allgemeingB->setObjectName(QStringLiteral("allgemeingB"));
    QGridLayout* allgemein = gib_gas_detailgitter(allgemeingB, "gridLayout_6");
    // Created without a parent; addLayout below hands it to the group box's grid, which then owns
    // it. The grids made with nullptr further down work the same way.
    QGridLayout* datum = gib_gas_detailgitter(nullptr, "gridLayout_4");
    LInbetriebnahme =
        bio_label(allgemeingB, "LInbetriebnahme", tr_bio("Jahr und Monat der Erstin-\nbetriebnahme des Erstanschlusses"));
    fInbetriebnahmedateEdit = new QDateEdit(allgemeingB);
    fInbetriebnahmedateEdit->setObjectName(QStringLiteral("fInbetriebnahmedateEdit"));
    fInbetriebnahmedateEdit->setDisplayFormat(tr_bio("dd.MM.yyyy"));
    fInbetriebnahmedateEdit->setCalendarPopup(true);
    fInbetriebnahmedateEdit->setDateRange(QDate(1780, 9, 14), QDate(7999, 12, 31));
    fInbetriebnahmedateEdit->setDate(QDate(1899, 1, 1));
    datum->addWidget(LInbetriebnahme, 0, 0);
    datum->addWidget(fInbetriebnahmedateEdit, 0, 1);
    QGridLayout* mop = gib_gas_detailgitter(nullptr, "gridLayout_5");
    LMOP = bio_label(allgemeingB, "LMOP", tr_bio("MOP [bar]"));
    fMOPlineEdit = new CLineEdit(allgemeingB, CQString(""));
    fMOPlineEdit->setObjectName(QStringLiteral("fMOPlineEdit"));
    fMOPlineEdit->setFixedWidth(60);
    mop->addWidget(LMOP, 0, 0);
    mop->addWidget(fMOPlineEdit, 0, 1);
    allgemein->addLayout(datum, 0, 0);
    allgemein->addItem(new QSpacerItem(28, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    allgemein->addLayout(mop, 0, 2);

    komponentgB = new QGroupBox(tr_bio("Ursächliche Komponente"), this);
    komponentgB->setObjectName(QStringLiteral("komponentgB"));
    QGridLayout* komponenten = gib_gas_detailgitter(komponentgB, "gridLayout_3");
    QGridLayout* links = gib_gas_detailgitter(nullptr, "gridLayout");
    QGridLayout* rechts = gib_gas_detailgitter(nullptr, "gridLayout_2");
    // Makes the box inside komponentgB, so that group box must exist before the first call. zeile
    // is the row within the given column grid.
    auto box = [this](QGridLayout* g, int zeile, const char* n, const char* text) {
        return gib_gas_komponentbox(komponentgB, g, zeile, n, tr_bio(text));
    };
    fbio_armatcB = box(links, 0, "fbio_armatcB", "  Eingangs-und Ausgangsarmaturen");
    fbio_kondcB = box(links, 1, "fbio_kondcB", "  Konditionierung");
    fbio_verdcB = box(links, 2, "fbio_verdcB", "  Verdichtung");
    fbio_mengemcB = box(links, 3, "fbio_mengemcB", "  Gas-Mengenmessung");
    fbio_beschmcB = box(links, 4, "fbio_beschmcB", "  Gasbeschaffenheitsmessung");
    fbio_dregcB = box(rechts, 0, "fbio_dregcB", "  Gas-Druckregelung");
    fbio_filtercB = box(rechts, 1, "fbio_filtercB", "  Gasreinigungssystem (Filter)");
    fbio_savcB = box(rechts, 2, "fbio_savcB", "  SAV");
    fbio_elektrikcB = box(rechts, 3, "fbio_elektrikcB", "  Elektrik");
    fbio_steuercB = box(rechts, 4, "fbio_steuercB", "  Steuerungstechnik");
    fbio_sonstcB = box(rechts, 5, "fbio_sonstcB", "  Sonstiges");
    komponenten->addLayout(links, 0, 0);
    komponenten->addItem(new QSpacerItem(28, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 0, 1);
    // The right column has six boxes and the left five. It spans both rows, and the stretching
    // spacer under the left column takes up the difference, so the left boxes stay together at the
    // top.
    komponenten->addLayout(rechts, 0, 2, 2, 1);
    komponenten->addItem(new QSpacerItem(20, 14, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);

    oben->addWidget(allgemeingB, 0, 0);
    oben->addWidget(komponentgB, 1, 0);
    // Takes the spare width to the right of the group boxes when the form is widened.
    oben->addItem(new QSpacerItem(11, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 1);

    // Pairs a box with the record field it shows. The field must be the one its slot writes, or a
    // click would change a different field from the one loaded. A box left out here would be
    // neither filled nor blocked while loading.
    fboxen = {{fbio_armatcB, e_gs_b_komp_bio_armat},       {fbio_kondcB, e_gs_b_komp_bio_kond},
              {fbio_verdcB, e_gs_b_komp_bio_verd},         {fbio_mengemcB, e_gs_b_komp_bio_mengem},
              {fbio_beschmcB, e_gs_b_komp_bio_beschm},     {fbio_dregcB, e_gs_b_komp_bio_dreg},
              {fbio_filtercB, e_gs_b_komp_bio_filter},     {fbio_savcB, e_gs_b_komp_bio_sav},
              {fbio_elektrikcB, e_gs_b_komp_bio_elektrik}, {fbio_steuercB, e_gs_b_komp_bio_steuer},
              {fbio_sonstcB, e_gs_b_komp_bio_sonst}};
    // Comes last, when the size hint covers the finished layout; 528 by 300 is the lower limit for
    // the starting size.
    resize(sizeHint().expandedTo(QSize(528, 300)));
}

// Works in two ways: the flag stops the date and MOP slots even when they are called directly, and
// blocking the controls silences the check boxes, whose slots do not test the flag. Calls do not
// nest; a single false releases everything.
void CGasBiogasanlage_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    fInbetriebnahmedateEdit->blockSignals(ablockSignals);
    fMOPlineEdit->blockSignals(ablockSignals);
    for (const SGasKomponente& k : fboxen)
        k.box->blockSignals(ablockSignals);
}

// Attaches the record without taking ownership; it must outlive its use here or be replaced. With
// null the controls keep what they show, and the date and MOP slots do nothing from then on.
void CGasBiogasanlage_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    blockiere_signale(true);
    // Without a valid date the edit keeps the date it shows.
    const QDate datum = fstoerung->gib_zeit(e_gs_v_komp_inbetrieb).gib_qdatetime().date();
    if (datum.isValid())
        fInbetriebnahmedateEdit->setDate(datum);
    const double mop = fstoerung->gib_double(e_gs_d_komp_mop);
    // Both 0 and the unset value appear as an empty edit. Other values are shown with up to six
    // significant digits, 0.025 as 0.025 and 16.0 as 16. As signals are blocked, this shortened
    // text does not replace the stored number.
    fMOPlineEdit->setze_text(CQString(mop == 0.0 || mop == kGasUnset ? QString() : QString::number(mop, 'g', 6)));
    zeige_gas_komponenten(fboxen, *fstoerung);
    blockiere_signale(false);
}

// Runs at every date change, so the record follows without a save step.
void CGasBiogasanlage_widget::inbetriebnahme_slot()
{
    if (!fstoerung || fblockiert)
        return;
    fstoerung->setze_zeit(e_gs_v_komp_inbetrieb, CZeitVDN(fInbetriebnahmedateEdit->date()));
}

// Runs at every change of the text, so half-typed numbers reach the record too, until the next key
// replaces them.
void CGasBiogasanlage_widget::MOPtext_slot()
{
    if (!fstoerung || fblockiert)
        return;
    // The edit turns a typed point into a comma; both read as the decimal sign.
    fstoerung->setze_double(e_gs_d_komp_mop, lies_gas_zahl(fMOPlineEdit->gib_text()));
}

// The component slots pass fstoerung on as it is, null included, and do not look at fblockiert.
// What keeps them quiet during loading is the signal block on the boxes.
void CGasBiogasanlage_widget::bio_armat_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_armat, w); }
void CGasBiogasanlage_widget::bio_kond_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_kond, w); }
void CGasBiogasanlage_widget::bio_verd_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_verd, w); }
void CGasBiogasanlage_widget::bio_mengem_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_mengem, w);
}
void CGasBiogasanlage_widget::bio_beschm_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_beschm, w);
}
void CGasBiogasanlage_widget::bio_dreg_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_dreg, w); }
void CGasBiogasanlage_widget::bio_filter_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_filter, w);
}
void CGasBiogasanlage_widget::bio_sav_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_sav, w); }
void CGasBiogasanlage_widget::bio_elektrik_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_elektrik, w);
}
void CGasBiogasanlage_widget::bio_steuer_slot(bool w)
{
    schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_steuer, w);
}
void CGasBiogasanlage_widget::bio_sonst_slot(bool w) { schreibe_gas_komponente(fstoerung, e_gs_b_komp_bio_sonst, w); }
