// The page "Gastechn. Anlagen" of the gas net form.
#include "gas/forms/cgasnetz_anlagen_widget.h"
#include "gas/forms/gas_formularkopf.h"

#include "gas/model/cgasnetz.h"
#include "gas/model/gas_bezeichner.h"

#include "foundation/steuer/cqstring.h"

#include <QCoreApplication>
#include <QDoubleValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

#include <climits>
#include <map>

namespace {

// The fixed context keeps the captions tied to their existing translations; it equals the default
// object name of the page.
QString tr_anl(const char* text) { return QCoreApplication::translate("gasnetz_anlagen", text); }

enum EGruppe { armatur, molch, verdichter, tankstelle, bio1, bio2, speicher1, speicher2, speicher3, speicherallg };

}  // namespace

// The name and the integer are accepted but not used; baue_formular assigns the object name.
// Signals are blocked while the fields are being created.
CGasNetz_Anlagen_widget::CGasNetz_Anlagen_widget(QWidget* parent, const char*, int, Qt::WindowFlags fl)
    : QWidget(parent, fl)
{
    blockiere_signale(true);
    baue_formular();
    blockiere_signale(false);
}

// Fields, group boxes and validators are Qt children of the page and are destroyed with it.
CGasNetz_Anlagen_widget::~CGasNetz_Anlagen_widget() = default;

// Builds the ten group boxes, then creates the fields from a table and connects them. The groups
// end up hidden, and setze_netz decides which of them a net needs.
void CGasNetz_Anlagen_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("gasnetz_anlagen"));
    setWindowTitle(tr_anl("Anlagen"));
    // Both validators are shared by many fields and therefore belong to the page, not to a single
    // field.
    fganzzahlValidator = new QIntValidator(0, INT_MAX, this);
    fdoubleValidator = new QDoubleValidator(this);
    fdoubleValidator->setBottom(0);
    fdoubleValidator->setDecimals(6);

    auto* gitter = new QGridLayout(this);
    gitter->setObjectName(QStringLiteral("gridLayout"));
    gitter->setSpacing(6);
    gitter->setContentsMargins(11, 11, 11, 11);

    // Gives each group a grid layout of its own. The field loop casts the group's layout back to
    // QGridLayout without a check, so the type here must not change.
    auto box = [this](const char* name, const char* titel) {
        auto* b = new QGroupBox(tr_anl(titel), this);
        b->setObjectName(QLatin1String(name));
        auto* l = new QGridLayout(b);
        l->setSpacing(6);
        return b;
    };
    armaturengB = box("armaturengB", "Armaturengruppe");
    molchstationgB = box("molchstationgB", "Molchstation");
    verdichtergB = box("verdichtergB", "Verdichteranlagen");
    erdgastankstellegB = box("erdgastankstellegB", "Erdgastankstellen (Verdichterleistung)");
    biogasgB1 = box("biogasgB1", "Biogas-Konditionierungs- und Einspeiseanlagen (Kapazitätsklassen)");
    biogasgB2 = box("biogasgB2", "Biogas-Konditionierungs- und Einspeiseanlagen (Konditionierungsarten)");
    speicher1gB = box("speicher1gB", "Erdgasspeicher (Hohlraumspeicher)");
    speicher2gB = box("speicher2gB", "Erdgasspeicher (Porenraumspeicher)");
    speicher3gB = box("speicher3gB", "Erdgasspeicher (Behälterspeicher)");
    speicherAllggB = box("speicherAllggB", "Erdgasspeicher (allgemeine Daten)");

    gitter->addWidget(armaturengB, 0, 0, 1, 2);
    gitter->addWidget(molchstationgB, 1, 0);
    gitter->addWidget(verdichtergB, 2, 0, 1, 2);
    gitter->addWidget(erdgastankstellegB, 3, 0);
    gitter->addWidget(biogasgB1, 4, 0);
    gitter->addWidget(biogasgB2, 4, 1, 1, 3);
    // The three storage groups share one horizontal layout, so they stand side by side in row 5
    // whatever the column widths of the outer grid are.
    auto* speicher = new QHBoxLayout();
    speicher->setObjectName(QStringLiteral("horizontalLayout"));
    speicher->addWidget(speicher1gB);
    speicher->addWidget(speicher2gB);
    speicher->addWidget(speicher3gB);
    gitter->addLayout(speicher, 5, 0, 1, 3);
    gitter->addWidget(speicherAllggB, 6, 0, 1, 2);
    // The spacer in the last row absorbs spare height, so the visible groups stay together at the
    // top.
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 7, 0);

    // 0 integer with validator, 1 decimal, 2 integer without validator.
    struct SZeile {
        QGroupBox* gruppe;
        const char* label;
        const char* text;
        // Address of the member pointer that receives the new field, which lets one loop fill the
        // differently named members.
        QLineEdit** feld;
        const char* feldname;
        // The column of the net from which the field is shown and to which it is written.
        int spalte;
        int art;
    };
    // The row order is binding: a row's position is also its index in feldslots, in ffelder and in
    // the call of schreibe. The fields fV1, fV2 and fV3 stand at 6, 7 and 8, for example. A row
    // inserted in the middle shifts the later ones in the other places too.
    const SZeile zeilen[] = {
        {armaturengB, "LA1", "Alle Armaturen der Gruppe sind fernsteuerbar", &fA1, "fA1", e_gn_i_amat_fern, 0},
        {armaturengB, "LA2", "Alle Armaturen der Gruppe sind nicht fernsteuerbar", &fA2, "fA2", e_gn_i_amat_nfern, 0},
        {armaturengB, "LA3", "Alle Armaturen der Gruppe sind sowohl fernsteuerbar als auch nicht fernsteuerbar", &fA3,
         "fA3", e_gn_i_amat_bfern, 0},
        {armaturengB, "LA4", "sonstige", &fA4, "fA4", e_gn_i_amat_sonst, 0},
        {molchstationgB, "LM1", "fest installiert", &fM1, "fM1", e_gn_i_molch_fest, 0},
        {molchstationgB, "LM2", "temporär installiert", &fM2, "fM2", e_gn_i_molch_temp, 0},
        {verdichtergB, "LV1", "Anzahl Verdichteranlagen", &fV1, "fV1", e_gn_i_verdanla_anz, 0},
        {verdichtergB, "LV2", "Gesamte installierte Wellenleistungen [MW]", &fV2, "fV2", e_gn_d_verd_leistung, 1},
        {verdichtergB, "LV3", "Anzahl Verdichtereinheiten", &fV3, "fV3", e_gn_i_verdeinh_anz, 0},
        {erdgastankstellegB, "LE1", "=&lt; 100 m<sup>3</sup>/h", &fE1, "fE1", e_gn_i_etank_100, 0},
        {erdgastankstellegB, "LE2", "=&lt; 100 m<sup>3</sup>/h - 300 m<sup>3</sup>/h", &fE2, "fE2",
         e_gn_i_etank_100_300, 0},
        {erdgastankstellegB, "LE3", "&gt; 300 m<sup>3</sup>/h", &fE3, "fE3", e_gn_i_etank_300, 0},
        {biogasgB1, "LB1", "=&lt; 350 m<sup>3</sup>/h", &fB1, "fB1", e_gn_i_bio_350, 0},
        {biogasgB1, "LB2", "=&lt; 350 m<sup>3</sup>/h - 700 m<sup>3</sup>/h", &fB2, "fB2", e_gn_i_bio_350_700, 0},
        {biogasgB1, "LB3", "&gt; 700 m<sup>3</sup>/h", &fB3, "fB3", e_gn_i_bio_700, 0},
        {biogasgB2, "LB1_2", "Anzahl Flüssiggas", &fB4, "fB4", e_gn_i_bio_fluessig, 2},
        {biogasgB2, "LB2_2", "Anzahl Luft", &fB5, "fB5", e_gn_i_bio_luft, 2},
        {biogasgB2, "LB3_2", "Anzahl Sonstiges (z. B. Brennwertzonen)", &fB6, "fB6", e_gn_i_bio_sonst, 2},
        {speicher1gB, "LEH1", "Kavernenspeicher", &fEH1, "fEH1", e_gn_i_speich_kav, 0},
        {speicher1gB, "LEH2", "Bergwerkspeicher/Felskavernen", &fEH2, "fEH2", e_gn_i_speich_bergk, 0},
        {speicher2gB, "LEP1", "Aquiferspeicher", &fEP1, "fEP1", e_gn_i_speich_aquif, 0},
        {speicher2gB, "LEP2", "erschöpfte Kohlenwasserstofflagerstätten", &fEP2, "fEP2", e_gn_i_speich_kohle, 0},
        {speicher3gB, "LEB1", "Scheibengasbehälter", &fEB1, "fEB1", e_gn_i_speich_schei, 0},
        {speicher3gB, "LEB2", "Kugelgasbehälter", &fEB2, "fEB2", e_gn_i_speich_kugel, 0},
        {speicher3gB, "LEB3", "Röhrenspeicher", &fEB3, "fEB3", e_gn_i_speich_roehre, 0},
        {speicherAllggB, "LEA1", "Maximales Arbeitsgasvolumen aller Speicher des Betreibers [Mrd. m<sup>3</sup>]",
         &fEA1, "fEA1", e_gn_d_speich_vol, 1},
        {speicherAllggB, "LEA2", "Anzahl Produktionsbohrungen (entspricht Anzahl der Kavernen)", &fEA2, "fEA2",
         e_gn_i_speich_bohr, 0},
        {speicherAllggB, "LEA3", "Anzahl gasführender Beobachtungsbohrungen", &fEA3, "fEA3", e_gn_i_speich_beob, 0},
    };
    // Has 28 entries in the order of the table above; the loop reads it with the same index and
    // without a bounds check.
    void (CGasNetz_Anlagen_widget::*feldslots[])() = {
        &CGasNetz_Anlagen_widget::A1_slot,  &CGasNetz_Anlagen_widget::A2_slot,  &CGasNetz_Anlagen_widget::A3_slot,
        &CGasNetz_Anlagen_widget::A4_slot,  &CGasNetz_Anlagen_widget::M1_slot,  &CGasNetz_Anlagen_widget::M2_slot,
        &CGasNetz_Anlagen_widget::V1_slot,  &CGasNetz_Anlagen_widget::V2_slot,  &CGasNetz_Anlagen_widget::V3_slot,
        &CGasNetz_Anlagen_widget::E1_slot,  &CGasNetz_Anlagen_widget::E2_slot,  &CGasNetz_Anlagen_widget::E3_slot,
        &CGasNetz_Anlagen_widget::B1_slot,  &CGasNetz_Anlagen_widget::B2_slot,  &CGasNetz_Anlagen_widget::B3_slot,
        &CGasNetz_Anlagen_widget::B4_slot,  &CGasNetz_Anlagen_widget::B5_slot,  &CGasNetz_Anlagen_widget::B6_slot,
        &CGasNetz_Anlagen_widget::EH1_slot, &CGasNetz_Anlagen_widget::EH2_slot, &CGasNetz_Anlagen_widget::EP1_slot,
        &CGasNetz_Anlagen_widget::EP2_slot, &CGasNetz_Anlagen_widget::EB1_slot, &CGasNetz_Anlagen_widget::EB2_slot,
        &CGasNetz_Anlagen_widget::EB3_slot, &CGasNetz_Anlagen_widget::EA1_slot, &CGasNetz_Anlagen_widget::EA2_slot,
        &CGasNetz_Anlagen_widget::EA3_slot,
    };
    // Next free grid row per group. A group's first access creates the entry with 0, so the four
    // valve fields get rows 0 to 3 and the first pig-station field starts again at 0.
    std::map<QGroupBox*, int> zeile_in_gruppe;
    int index = 0;
    for (const SZeile& z : zeilen) {
        // Caption and field are children of the group box, so they are hidden and shown along with
        // it.
        auto* label = new QLabel(z.gruppe);
        label->setObjectName(QLatin1String(z.label));
        // The captions contain markup such as superscripts and escaped comparison signs; as plain
        // text the raw tags would be visible.
        label->setTextFormat(Qt::RichText);
        label->setText(tr_anl(z.text));
        auto* f = new QLineEdit(z.gruppe);
        f->setObjectName(QLatin1String(z.feldname));
        // Kind 2 matches neither branch, so such a field takes free text.
        if (z.art == 0)
            f->setValidator(fganzzahlValidator);
        else if (z.art == 1)
            f->setValidator(fdoubleValidator);
        auto* l = static_cast<QGridLayout*>(z.gruppe->layout());
        // The postfix increment yields the current row and reserves the next one for the group.
        const int zeile = zeile_in_gruppe[z.gruppe]++;
        l->addWidget(label, zeile, 0);
        l->addWidget(f, zeile, 1);
        *z.feld = f;
        // Appended in table order, which makes the position in ffelder equal to the number a slot
        // passes to schreibe. The last value is true for decimal fields only.
        ffelder.push_back({f, z.spalte, z.art == 1});
        connect(f, &QLineEdit::textChanged, this, feldslots[index]);
        ++index;
    }
    // Everything starts hidden because the groups to show depend on the pressure stage and year of
    // a net that is not yet known.
    for (QGroupBox* b : {armaturengB, molchstationgB, verdichtergB, erdgastankstellegB, biogasgB1, biogasgB2,
                         speicher1gB, speicher2gB, speicher3gB, speicherAllggB})
        b->hide();
}

// The flag is what stops the field slots, since blockSignals on the page does not affect signals
// sent by its child fields.
void CGasNetz_Anlagen_widget::blockiere_signale(bool ablockSignals)
{
    signale_blockiert = ablockSignals;
    blockSignals(ablockSignals);
}

// Chooses the groups by pressure stage and year and then loads the fields. With null it returns
// early and leaves the display as it was; schreibe then rejects edits. The net is not owned and
// has to outlive its use here.
void CGasNetz_Anlagen_widget::setze_netz(CGasNetz* anetz)
{
    netz = anetz;
    if (!netz)
        return;
    // Filling the fields changes their text and so calls their slots; the block keeps these from
    // writing the values straight back.
    blockiere_signale(true);
    const int stufe = netz->gib_schluessel().gib_druckstufe();
    // The year 2016 still counts as the earlier layout, and 2017 is the first year of the later
    // one.
    const bool bis_2016 = netz->gib_schluessel().gib_jahr() <= 2016;
    std::vector<QGroupBox*> zeigen;
    // Stage 1 in 2016 shows valves, filling stations, biogas capacities and compressors; the same
    // stage in 2017 shows both biogas groups and compressors.
    if (stufe == 0 || stufe == 1 || stufe == 2) {
        if (bis_2016)
            zeigen = {armaturengB, erdgastankstellegB, biogasgB1, verdichtergB};
        else
            zeigen = {biogasgB2, biogasgB1, verdichtergB};
    } else if (stufe == 3) {
        // Stage 3 has compressors and the pig station, with the valves added up to 2016.
        zeigen = {verdichtergB, molchstationgB};
        if (bis_2016)
            zeigen.push_back(armaturengB);
    } else {
        // Every stage outside 0 to 3 lands here, and this is the only branch that shows the
        // storage groups.
        zeigen = {molchstationgB, verdichtergB, speicher1gB, speicher2gB, speicher3gB, speicherAllggB};
        if (bis_2016)
            zeigen.push_back(armaturengB);
    }
    for (QGroupBox* b : zeigen)
        b->show();
    // Fields in hidden groups are loaded too, so their content matches the net even though the
    // user does not see it.
    for (const SGasFeld& f : ffelder)
        zeige_gas_feld(f, *netz);
    blockiere_signale(false);
}

// Common end of the field slots: finds the field by its table position and passes it on with the
// net, where its column and decimal flag tell what to store.
void CGasNetz_Anlagen_widget::schreibe(int index)
{
    // The range check also covers a call before the fields exist, when ffelder is empty.
    if (!netz || signale_blockiert || index < 0 || index >= static_cast<int>(ffelder.size()))
        return;
    // A negative number in the fields without validator stores unset.
    schreibe_gas_feld(ffelder[static_cast<size_t>(index)], *netz);
}

// The slots differ only in the number, which is the field's row in the table of baue_formular;
// valves take 0 to 3.
void CGasNetz_Anlagen_widget::A1_slot() { schreibe(0); }
void CGasNetz_Anlagen_widget::A2_slot() { schreibe(1); }
void CGasNetz_Anlagen_widget::A3_slot() { schreibe(2); }
void CGasNetz_Anlagen_widget::A4_slot() { schreibe(3); }
void CGasNetz_Anlagen_widget::M1_slot() { schreibe(4); }
void CGasNetz_Anlagen_widget::M2_slot() { schreibe(5); }
void CGasNetz_Anlagen_widget::V1_slot() { schreibe(6); }
// One of the two decimal fields; the other is served by EA1_slot.
void CGasNetz_Anlagen_widget::V2_slot() { schreibe(7); }
void CGasNetz_Anlagen_widget::V3_slot() { schreibe(8); }
void CGasNetz_Anlagen_widget::E1_slot() { schreibe(9); }
void CGasNetz_Anlagen_widget::E2_slot() { schreibe(10); }
void CGasNetz_Anlagen_widget::E3_slot() { schreibe(11); }
void CGasNetz_Anlagen_widget::B1_slot() { schreibe(12); }
void CGasNetz_Anlagen_widget::B2_slot() { schreibe(13); }
void CGasNetz_Anlagen_widget::B3_slot() { schreibe(14); }
// The numbers 15 to 17 are the conditioning counts, whose fields have no validator, so schreibe
// may receive text that is not a number.
void CGasNetz_Anlagen_widget::B4_slot() { schreibe(15); }
void CGasNetz_Anlagen_widget::B5_slot() { schreibe(16); }
void CGasNetz_Anlagen_widget::B6_slot() { schreibe(17); }
// The storage fields begin here and run in group order from 18 to 27.
void CGasNetz_Anlagen_widget::EH1_slot() { schreibe(18); }
void CGasNetz_Anlagen_widget::EH2_slot() { schreibe(19); }
void CGasNetz_Anlagen_widget::EP1_slot() { schreibe(20); }
void CGasNetz_Anlagen_widget::EP2_slot() { schreibe(21); }
void CGasNetz_Anlagen_widget::EB1_slot() { schreibe(22); }
void CGasNetz_Anlagen_widget::EB2_slot() { schreibe(23); }
void CGasNetz_Anlagen_widget::EB3_slot() { schreibe(24); }
void CGasNetz_Anlagen_widget::EA1_slot() { schreibe(25); }
void CGasNetz_Anlagen_widget::EA2_slot() { schreibe(26); }
// The highest index, one less than the 28 table rows; a field added at the end of the table would
// take 28.
void CGasNetz_Anlagen_widget::EA3_slot() { schreibe(27); }
