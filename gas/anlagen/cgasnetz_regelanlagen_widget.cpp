/*
 * Shows five counts of regulating and metering equipment in three group boxes and writes each
 * change straight to the net. baue_formular creates the fields and pairs each with a column of the
 * net in an SGasFeld. setze_netz uses these pairs to fill the page, and the slots hand them to
 * schreibe for the way back. While fblockiert is set, schreibe does nothing, so filling the page
 * leaves the net unchanged.
 */
#include "gas/anlagen/cgasnetz_regelanlagen_widget.h"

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

// Uses the page's own translation context; a text without a translation comes back as it is.
QString tr_ra(const char* text) { return QCoreApplication::translate("gasnetz_regelanlagen", text); }

}  // namespace

// baue_formular must run before the loop and the connections, since it creates both the fields and
// the validator they use.
CGasNetz_Regelanlagen_widget::CGasNetz_Regelanlagen_widget(QWidget* parent, const char*, bool, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    blockiere_signale(true);
    baue_formular();
    for (QLineEdit* f : {fHD, fKZ, fOD, fOM, fOK})
        f->setValidator(fganzzahlValidator);
    connect(fHD, &QLineEdit::textChanged, this, &CGasNetz_Regelanlagen_widget::HD_slot);
    connect(fKZ, &QLineEdit::textChanged, this, &CGasNetz_Regelanlagen_widget::KZ_slot);
    connect(fOD, &QLineEdit::textChanged, this, &CGasNetz_Regelanlagen_widget::OD_slot);
    connect(fOM, &QLineEdit::textChanged, this, &CGasNetz_Regelanlagen_widget::OM_slot);
    connect(fOK, &QLineEdit::textChanged, this, &CGasNetz_Regelanlagen_widget::OK_slot);
    blockiere_signale(false);
}

CGasNetz_Regelanlagen_widget::~CGasNetz_Regelanlagen_widget() = default;

void CGasNetz_Regelanlagen_widget::baue_formular()
{
    setObjectName(QStringLiteral("gasnetz_regelanlagen"));
    setWindowTitle(tr_ra("Druckregel- und Messanlagen"));
    // Allows whole numbers from 0 upwards. The page owns it, and the five fields share it.
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout_3"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    groupBox = gib_gas_feldgruppe(
        this, "groupBox", "gridLayout",
        tr_ra("in Kundenanlagen, die sich im Eigentum des vorgelagerten Netzbetreibers befinden"));
    groupBox->setMaximumHeight(110);
    // The call returns the new field and stores the row's label through the last argument.
    // setze_netz needs both to hide the row.
    fHD = fuege_gas_feldzeile(groupBox, 0, "LK_HD", tr_ra("Haus-Druckregelgeräte"), "fHD", nullptr, &LK_HD);
    fKZ = fuege_gas_feldzeile(groupBox, 1, "LHD4", tr_ra("Gaszähler"), "fKZ", nullptr, &LHD4);

    groupBox_2 = gib_gas_feldgruppe(this, "groupBox_2", "gridLayout_2",
                                    tr_ra("in öffentlichen Versorgungsnetz (DVGW-Arbeitsblätter G 491/G 492)"));
    fOD = fuege_gas_feldzeile(groupBox_2, 0, "LD1", tr_ra("Gas-Druckregelanlagen"), "fOD", nullptr, &LD1);
    fOM = fuege_gas_feldzeile(groupBox_2, 1, "LM1", tr_ra("Gas-Messanlagen"), "fOM", nullptr, &LM1);

    groupBox_5 = gib_gas_feldgruppe(this, "groupBox_5", "gridLayout_4",
                                    tr_ra("im öffentlichen Versorgungsnetz (kombiniert)"));
    fOK = fuege_gas_feldzeile(groupBox_5, 0, "LK1", tr_ra("Gas-Druckregel- und Messanlagen"), "fOK", nullptr, &LK1);

    for (QLineEdit* f : {fHD, fKZ, fOD, fOM, fOK})
        f->setFixedSize(50, 20);

    gitter->addWidget(groupBox, 0, 0);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1, 2, 1);
    gitter->addWidget(groupBox_2, 1, 0);
    gitter->addWidget(groupBox_5, 2, 0);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    // The pairs copy the field pointers, so they can only be made here, after the fields exist.
    // The column names do not follow the captions: the combined plants in fOK are kept in
    // e_gn_i_zdruck and the house regulators in fHD in e_gn_i_hdruck.
    ffeldHD = {fHD, e_gn_i_hdruck};
    ffeldKZ = {fKZ, e_gn_i_zaehler};
    ffeldOD = {fOD, e_gn_i_regelanlage};
    ffeldOM = {fOM, e_gn_i_messanlage};
    ffeldOK = {fOK, e_gn_i_zdruck};
}

// The flag is what holds back the slots. blockSignals silences the page's own signals but not
// those of its child fields.
void CGasNetz_Regelanlagen_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Keeps the pointer for later writes without taking ownership. With null the shown texts stay, and
// schreibe ignores further edits.
void CGasNetz_Regelanlagen_widget::setze_netz(CGasNetz* anetz)
{
    fnetz = anetz;
    if (!fnetz)
        return;
    // Filling writes nothing back: a shown value stays as stored.
    fblockiert = true;
    for (const SGasFeld* f : {&ffeldKZ, &ffeldHD, &ffeldOD, &ffeldOM, &ffeldOK})
        zeige_gas_feld(*f, *fnetz);
    fblockiert = false;
    // House regulators are not entered for nets of pressure stage 4 or above 16 bar. Hiding the
    // row does not touch the stored count.
    if (fnetz->ist_druckstufe_4() || fnetz->ist_ueber_16_bar()) {
        LK_HD->hide();
        fHD->hide();
    }
}

// Needs a net and an open flag; otherwise the edit is dropped without notice.
void CGasNetz_Regelanlagen_widget::schreibe(const SGasFeld& feld)
{
    if (!fnetz || fblockiert)
        return;
    schreibe_gas_feld(feld, *fnetz);
}

void CGasNetz_Regelanlagen_widget::HD_slot() { schreibe(ffeldHD); }
void CGasNetz_Regelanlagen_widget::KZ_slot() { schreibe(ffeldKZ); }
void CGasNetz_Regelanlagen_widget::OD_slot() { schreibe(ffeldOD); }
void CGasNetz_Regelanlagen_widget::OM_slot() { schreibe(ffeldOM); }
void CGasNetz_Regelanlagen_widget::OK_slot() { schreibe(ffeldOK); }
