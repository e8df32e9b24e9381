/*
 * Offers the same five counts in two layouts, an older one in groupBox1 and groupBox2 and a newer
 * one in groupBox3 to groupBox5. Each count is an SSpalte holding the net's column and its field
 * in either layout, and both fields are connected to the same slot. setze_netz picks the layout by
 * ist_g410a_jahr, adapts captions and rows to the net's pressure stage and fills the fields. On an
 * edit, schreibe asks the net the same question again and reads the field of the layout that
 * applies.
 */
#include "gas/anlagen/cgasnetz_regelmess_widget.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <climits>

namespace {

QString tr_rm(const char* text) { return QCoreApplication::translate("gasnetz_regelmess", text); }

// These are translation keys as well as captions, so the trailing blank is part of the key. The
// pressure range is added after translation and stays untranslated.
const char* const kHausregler = "Haus-Druckregelgeräte";
const char* const kHausreglerMop = "Haus-Druckregelgeräte MOP ";
const char* const kEingangMop = "Eingangsdruckstufe MOP ";

}  // namespace

// Builds both layouts in full and leaves the choice to setze_netz, because the year and pressure
// stage are known only from the net.
CGasNetz_regelmess_widget::CGasNetz_regelmess_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    blockiere_signale(true);
    baue_formular();
    for (QLineEdit* f : {fZaehlerEdit, fZDruckEdit, fHDruckEdit, fRAnlageEdit, fMAnlageEdit, fHD, fGZ, fD, fM, fK})
        f->setValidator(fganzzahlValidator);
    using W = CGasNetz_regelmess_widget;
    connect(fZaehlerEdit, &QLineEdit::textChanged, this, &W::Zaehler_slot);
    connect(fZDruckEdit, &QLineEdit::textChanged, this, &W::ZDruck_slot);
    connect(fHDruckEdit, &QLineEdit::textChanged, this, &W::HDruck_slot);
    connect(fRAnlageEdit, &QLineEdit::textChanged, this, &W::RAnlage_slot);
    connect(fMAnlageEdit, &QLineEdit::textChanged, this, &W::MAnlage_slot);
    // From here on the fields of the newer layout join the slots already used above: fHD shares
    // HDruck_slot with fHDruckEdit, and fK shares ZDruck_slot with fZDruckEdit.
    connect(fHD, &QLineEdit::textChanged, this, &W::HDruck_slot);
    connect(fGZ, &QLineEdit::textChanged, this, &W::Zaehler_slot);
    connect(fD, &QLineEdit::textChanged, this, &W::RAnlage_slot);
    connect(fM, &QLineEdit::textChanged, this, &W::MAnlage_slot);
    connect(fK, &QLineEdit::textChanged, this, &W::ZDruck_slot);
    // Until a net is set the page shows no group. The two regulator rows are hidden on their own
    // as well, because showing groupBox1 must not bring them up for every pressure stage. The list
    // type is spelled out since the elements are of different widget classes.
    for (QWidget* w : std::initializer_list<QWidget*>{groupBox1, groupBox2, groupBox3, groupBox4, groupBox5,
                                                      ZDruckLabel, fZDruckEdit, HDruckLabel, fHDruckEdit})
        w->hide();
    blockiere_signale(false);
}

CGasNetz_regelmess_widget::~CGasNetz_regelmess_widget() = default;

// Creates the fields of both layouts and then joins them in pairs at the end, when all pointers
// are set.
void CGasNetz_regelmess_widget::baue_formular()
{
    setObjectName(QStringLiteral("gasnetz_regelmess"));
    setWindowTitle(tr_rm("ui_gasnetz_regelmess"));
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout_8"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    groupBox1 = gib_gas_feldgruppe(
        this, "groupBox1", "gridLayout",
        tr_rm("Anzahl Regel- und Meßanlagen (GVU-eigene Regel und Meßanlagen in den Kundenanlagen)"));
    fZaehlerEdit =
        fuege_gas_feldzeile(groupBox1, 0, "ZaehlerLabel", tr_rm("Gaszähler"), "fZaehlerEdit", nullptr, &ZaehlerLabel);
    fZDruckEdit = fuege_gas_feldzeile(groupBox1, 1, "ZDruckLabel", tr_rm("Zähler-Druckregelgeräte"), "fZDruckEdit",
                                      nullptr, &ZDruckLabel);
    fHDruckEdit =
        fuege_gas_feldzeile(groupBox1, 2, "HDruckLabel", tr_rm(kHausregler), "fHDruckEdit", nullptr, &HDruckLabel);

    groupBox2 = gib_gas_feldgruppe(this, "groupBox2", "gridLayout_2",
                                   tr_rm("Anzahl Regel- und Meßanlagen (im öffentlichem Versorgungsnetz)"));
    fRAnlageEdit =
        fuege_gas_feldzeile(groupBox2, 0, "RegelLabel", tr_rm("Regelanlagen"), "fRAnlageEdit", nullptr, &RegelLabel);
    // The regulating plants' field spans rows 0 and 1; the metering plants stand in row 2.
    auto* gitter2 = static_cast<QGridLayout*>(groupBox2->layout());
    // removeWidget only takes a widget out of the layout and does not delete it, so label and
    // field can be put back with a span of two rows.
    gitter2->removeWidget(fRAnlageEdit);
    gitter2->removeWidget(RegelLabel);
    gitter2->addWidget(RegelLabel, 0, 0, 2, 1);
    gitter2->addWidget(fRAnlageEdit, 0, 1, 2, 1);
    RegelLabel->setWordWrap(true);
    RegelLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fMAnlageEdit =
        fuege_gas_feldzeile(groupBox2, 2, "MessLabel", tr_rm("Meßanlagen"), "fMAnlageEdit", nullptr, &MessLabel);

    groupBox3 = gib_gas_feldgruppe(
        this, "groupBox3", "gridLayout_3",
        tr_rm("Anzahlen in Kundenanlagen, die sich im Eigentum des vorgelagerten Netzbetreibers befinden"));
    groupBox3->setMaximumHeight(110);
    fHD = fuege_gas_feldzeile(groupBox3, 0, "LHD", tr_rm(kHausreglerMop), "fHD", nullptr, &LHD);
    fGZ = fuege_gas_feldzeile(groupBox3, 1, "LGZ", tr_rm("Gaszähler"), "fGZ", nullptr, &LGZ);

    groupBox4 = gib_gas_feldgruppe(this, "groupBox4", "gridLayout_6",
                                   tr_rm("Anzahlen in öffentlichen Versorgungsnetz (DVGW-Arbeitsblätter G 491/G 492)"));
    // groupBox_3 and groupBox_4 are inner boxes of groupBox4 and not the same as groupBox3 and
    // groupBox4. They are placed in its grid below.
    groupBox_3 = gib_gas_feldgruppe(groupBox4, "groupBox_3", "gridLayout_4", tr_rm("Gas-Druckregelanlagen"));
    groupBox_3->setMaximumHeight(90);
    fD = fuege_gas_feldzeile(groupBox_3, 0, "LD", tr_rm(kEingangMop), "fD", nullptr, &LD);
    groupBox_4 = gib_gas_feldgruppe(groupBox4, "groupBox_4", "gridLayout_5", tr_rm("Gas-Messanlagen"));
    groupBox_4->setMaximumHeight(90);
    fM = fuege_gas_feldzeile(groupBox_4, 0, "LM", tr_rm(kEingangMop), "fM", nullptr, &LM);
    auto* gitter4 = static_cast<QGridLayout*>(groupBox4->layout());
    gitter4->addWidget(groupBox_3, 0, 0);
    gitter4->addWidget(groupBox_4, 1, 0);

    groupBox5 = gib_gas_feldgruppe(this, "groupBox5", "gridLayout_7",
                                   tr_rm("Anzahlen im öffentlichen Versorgungsnetz (kombiniert)"));
    groupBox5->setMaximumHeight(90);
    fK = fuege_gas_feldzeile(groupBox5, 0, "LK", tr_rm(kEingangMop), "fK", nullptr, &LK);

    gitter->addWidget(groupBox1, 0, 0);
    gitter->addWidget(groupBox2, 1, 0);
    gitter->addWidget(groupBox3, 2, 0);
    gitter->addWidget(groupBox4, 3, 0);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 3, 1);
    gitter->addWidget(groupBox5, 4, 0);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    setTabOrder(fZaehlerEdit, fZDruckEdit);
    setTabOrder(fZDruckEdit, fHDruckEdit);
    setTabOrder(fHDruckEdit, fRAnlageEdit);
    setTabOrder(fRAnlageEdit, fMAnlageEdit);

    // Order of the entries: column of the net, field of the older layout, field of the newer one.
    // The pairing decides what is stored where: the combined plants in fK share e_gn_i_zdruck with
    // the meter regulators in fZDruckEdit.
    fzaehler = {e_gn_i_zaehler, fZaehlerEdit, fGZ};
    fzdruck = {e_gn_i_zdruck, fZDruckEdit, fK};
    fhdruck = {e_gn_i_hdruck, fHDruckEdit, fHD};
    fregel = {e_gn_i_regelanlage, fRAnlageEdit, fD};
    fmess = {e_gn_i_messanlage, fMAnlageEdit, fM};
}

// Child fields still send textChanged while the page is blocked; the slots then run and return
// early because of fblockiert.
void CGasNetz_regelmess_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Chooses the layout, sets the captions, then fills. With null it returns before any of this, so
// the page stays as it looks and edits are dropped.
void CGasNetz_regelmess_widget::setze_netz(CGasNetz* anetz)
{
    fnetz = anetz;
    if (!fnetz)
        return;
    if (fnetz->ist_g410a_jahr()) {
        groupBox3->show();
        groupBox4->show();
        groupBox5->show();
        QString haus;
        // Default for the inlet pressure of stages 0 to 3; only the last branch replaces it.
        QString eingang = QStringLiteral(" <= 5 bar");
        bool hausregler = true;
        // Sets the house regulator range and the inlet range together. A net of stage 2 gets " >
        // 0,1 bar - 1 bar" for the regulators and " <= 5 bar" for the plants. A net of stage 4
        // gets no regulator row and " > 5 bar - 16 bar"; whatever matches no stage from 0 to 4
        // counts as above 16 bar.
        if (fnetz->ist_druckstufe_0() || fnetz->ist_druckstufe_1()) {
            haus = QStringLiteral(" <= 0,1 bar");
        } else if (fnetz->ist_druckstufe_2()) {
            haus = QStringLiteral(" > 0,1 bar - 1 bar");
        } else if (fnetz->ist_druckstufe_3()) {
            haus = QStringLiteral("> 1 bar - 5 bar");
        } else {
            hausregler = false;
            eingang = fnetz->ist_druckstufe_4() ? QStringLiteral(" > 5 bar - 16 bar") : QStringLiteral(" > 16 bar");
        }
        if (hausregler) {
            LHD->setText(tr_rm(kHausreglerMop) + haus);
        } else {
            LHD->hide();
            fHD->hide();
        }
        // The three plant captions have the same wording and differ only by the group box around
        // them.
        for (QLabel* l : {LD, LM, LK})
            l->setText(tr_rm(kEingangMop) + eingang);
    } else {
        groupBox1->show();
        groupBox2->show();
        // In the older layout the stage decides which regulator row joins the gas meters: meter
        // regulators for stage 1, house regulators for stages 2 and 3, none otherwise.
        if (fnetz->ist_druckstufe_1()) {
            ZDruckLabel->show();
            fZDruckEdit->show();
        }
        if (fnetz->ist_druckstufe_3() || fnetz->ist_druckstufe_2()) {
            HDruckLabel->show();
            fHDruckEdit->show();
            // Stage 3 reads " > 1 bar bis 5 bar"; stage 2, the only other one to get here, reads "
            // <= 1 bar".
            HDruckLabel->setText(tr_rm(kHausregler) +
                                 (fnetz->ist_druckstufe_3() ? QStringLiteral(" > 1 bar bis 5 bar")
                                                            : QStringLiteral(" <= 1 bar")));
        }
    }
    // Filling writes nothing back: a shown value stays as stored.
    fblockiert = true;
    // Fills the hidden field of each pair too. The flag matters doubly here: a change to the alt
    // field runs the shared slot, and in a g410a year schreibe would read the neu field, which
    // still shows the previous net's count, and store that in the new net.
    for (const SSpalte* s : {&fzaehler, &fzdruck, &fhdruck, &fregel, &fmess}) {
        zeige_gas_feld({s->alt, s->spalte}, *fnetz);
        zeige_gas_feld({s->neu, s->spalte}, *fnetz);
    }
    fblockiert = false;
}

// Takes the pair rather than a field, because the shared slot does not know which of the two was
// edited.
void CGasNetz_regelmess_widget::schreibe(const SSpalte& s)
{
    if (!fnetz || fblockiert)
        return;
    // The field of the layout in force; the other one keeps its text.
    schreibe_gas_feld({fnetz->ist_g410a_jahr() ? s.neu : s.alt, s.spalte}, *fnetz);
}

// Each slot stands for one count, not for one field. An edit in fK, for instance, arrives in
// ZDruck_slot, and schreibe reads fzdruck.neu, which is fK, and stores it under e_gn_i_zdruck.
void CGasNetz_regelmess_widget::Zaehler_slot() { schreibe(fzaehler); }
void CGasNetz_regelmess_widget::ZDruck_slot() { schreibe(fzdruck); }
void CGasNetz_regelmess_widget::HDruck_slot() { schreibe(fhdruck); }
void CGasNetz_regelmess_widget::RAnlage_slot() { schreibe(fregel); }
void CGasNetz_regelmess_widget::MAnlage_slot() { schreibe(fmess); }
