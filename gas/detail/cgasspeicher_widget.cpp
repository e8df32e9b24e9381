/*
 * Builds the sub-form for a gas storage facility and keeps it in step with one fault record.
 * setze_stoerung loads the storage type and ten figures from the record; after that each change in
 * a field runs its own slot, which writes the value straight back. The table fzahlen, filled while
 * the form is built, ties each number field to its record column and serves signal connection,
 * validator, loading and blocking alike. Loading runs with signals blocked so that filling the
 * fields does not write to the record.
 */
#include "gas/detail/cgasspeicher_widget.h"

#include "gas/anlagen/gas_anlagendetail.h"
#include "gas/detail/cgastechnanlage_hilfen.h"
#include "gas/forms/gas_formularkopf.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"

#include "evaluations/cpopupauswahl.h"
#include "evaluations/cpopupauswahlinterface.h"
#include "foundation/widgets/clineedit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Translation context for the form's texts, and also the object name when the caller gives none.
constexpr const char* kKontext = "ui_gasspeicher";

QString tr_spei(const char* text) { return QCoreApplication::translate(kKontext, text); }

// The pick list's caption is looked up under the class name, a different translation context from
// that of the labels.
QString tr_klasse(const char* text) { return QCoreApplication::translate("CGasSpeicher_widget", text); }

// 8-point bold rich text with the unit's exponent as superscript.
QString mit_einheit(const QString& text, const char* einheit)
{
    // The caption is escaped because it is plain text, while the unit goes in raw so that its sup
    // tags take effect. Passing both to one arg call fills them in a single pass, so a "%2" inside
    // the caption would stay as it is.
    return QStringLiteral("<html><head/><body><p><span style=\" font-size:8pt; font-weight:600;\">%1 [%2]</span></p></body></html>")
        .arg(text.toHtmlEscaped(), QLatin1String(einheit));
}

}  // namespace

// baue_formular has to run first, since the connections, the blocking and the validator loop all
// use the widgets and the table it fills. Signals stay blocked until the pick list has its
// catalogue and caption.
CGasSpeicher_widget::CGasSpeicher_widget(QWidget* parent, const char* name, Qt::WindowFlags fl)
    : CWidget(parent, CQString(name), fl)
{
    baue_formular();
    blockiere_signale(true);
    connect(fSpeichertypAuswahl, &CPopupAuswahl::auswahl_geandert_signal, this,
            &CGasSpeicher_widget::auswahl_geandert_slot);
    using W = CGasSpeicher_widget;
    using Slot = void (W::*)();
    // Entry i belongs to fzahlen[i], so the order here must be that of the zeile calls in
    // baue_formular. Index 5, for example, is spei_aussp_slot and the sixth zeile call is the one
    // for Lspei_aussp. A new row needs its slot at the same position, otherwise the loop reads
    // past this array or fields write to foreign columns.
    const Slot schreiber[] = {&W::spei_vol_slot,   &W::spei_apbohr_slot, &W::spei_bpbohr_slot, &W::spei_kissen_slot,
                          &W::spei_einsp_slot, &W::spei_aussp_slot,  &W::spei_einmv_slot,  &W::spei_ausmv_slot,
                          &W::spei_mdruck_slot, &W::spei_tiefe_slot};
    // textChanged also fires when the program sets a text, not just on typing, which is why
    // loading has to block the fields.
    for (size_t i = 0; i < fzahlen.size(); ++i)
        connect(fzahlen[i].feld, &QLineEdit::textChanged, this, schreiber[i]);
    richte_gas_auswahl_ein(fSpeichertypAuswahl, CQString("Speicherart"), tr_klasse("- Bitte Auswahl Speichertyp -"));
    // One validator serves all number fields and belongs to the form. Only the lower bound is set,
    // so the upper one stays at the largest int.
    fganzzahlValidator = new QIntValidator(this);
    fganzzahlValidator->setBottom(0);
    for (const SZahl& z : fzahlen)
        z.feld->setze_validator(fganzzahlValidator);
    blockiere_signale(false);
}

// The form withdraws the record's links when it lets go of the record.
CGasSpeicher_widget::~CGasSpeicher_widget() = default;

// Creates the widgets and lays them out: the pick list on top, five figures on the left below it
// and five on the right. It runs once, from the constructor, and a second run would append the
// rows to fzahlen again.
void CGasSpeicher_widget::baue_formular()
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(kKontext));
    resize(809, 170);
    setBaseSize(100, 100);
    setWindowTitle(tr_spei("Erdgasspeicher"));
    gridLayout_4 = gib_gas_detailgitter(this, "gridLayout_4");
    // The inner grids start without a parent; the addLayout calls at the end hand them to the
    // outer grid, which then owns them.
    gridLayout = gib_gas_detailgitter(nullptr, "gridLayout");
    gridLayout_3 = gib_gas_detailgitter(nullptr, "gridLayout_3");
    gridLayout_2 = gib_gas_detailgitter(nullptr, "gridLayout_2");

    LSpeichertyp = gib_gas_fettes_label(this, "LSpeichertyp", tr_spei("Speichertyp"));
    LSpeichertyp->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    fSpeichertypAuswahl = gib_gas_auswahl(this, "fSpeichertypAuswahl", 300);
    gridLayout->addWidget(LSpeichertyp, 0, 0);
    gridLayout->addWidget(fSpeichertypAuswahl, 0, 1);
    gridLayout->addItem(new QSpacerItem(365, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);

    // Creates one label and one 60 pixel field, stores both in the members passed by reference and
    // places them in row z. It also appends the field with its column to fzahlen, so the order of
    // the calls fixes the index of each field.
    auto zeile = [this](QGridLayout* gitter, int z, QLabel*& label, const char* labelname, const QString& text,
                        CLineEdit*& feld, const char* feldname, int spalte) {
        label = gib_gas_fettes_label(this, labelname, text);
        label->setWordWrap(false);
        feld = new CLineEdit(this, CQString());
        feld->setObjectName(QLatin1String(feldname));
        feld->setMinimumWidth(60);
        feld->setMaximumWidth(60);
        gitter->addWidget(label, z, 0);
        gitter->addWidget(feld, z, 1);
        fzahlen.push_back({feld, spalte});
    };
    // The capacities are entered as whole numbers of thousand cubic metres an hour.
    const char* leistung = "1000 m<sup>3</sup>/h";
    zeile(gridLayout_3, 0, Lspei_vol, "Lspei_vol",
          mit_einheit(tr_spei("Maximales zulässiges Arbeitsgasvolumen"), "Mio. m<sup>3</sup>"), fspei_vollineEdit,
          "fspei_vollineEdit", e_gs_i_komp_spei_vol);
    zeile(gridLayout_3, 1, Lspei_apbohr, "Lspei_apbohr", tr_spei("Anzahl Produktionsbohrungen"), fspei_apbohrlineEdit,
          "fspei_apbohrlineEdit", e_gs_i_komp_spei_apbohr);
    zeile(gridLayout_3, 2, Lspei_bpbohr, "Lspei_bpbohr", tr_spei("Anzahl gasgeführter Beobachtungsbohrungen"),
          fspei_bpbohrlineEdit, "fspei_bpbohrlineEdit", e_gs_i_komp_spei_bpbohr);
    zeile(gridLayout_3, 3, Lspei_kissen, "Lspei_kissen",
          mit_einheit(tr_spei("Zulässige Kissengasvolumen"), "Mio. m<sup>3</sup>"), fspei_kissenlineEdit,
          "fspei_kissenlineEdit", e_gs_i_komp_spei_kissen);
    zeile(gridLayout_3, 4, Lspei_einsp, "Lspei_einsp", mit_einheit(tr_spei("Max. zulässige expansive Einspeisung"), leistung),
          fspei_einsplineEdit, "fspei_einsplineEdit", e_gs_i_komp_spei_einsp);
    // The right half starts here. The row number begins again at 0 because it is another grid,
    // while the index in fzahlen runs on with 5.
    zeile(gridLayout_2, 0, Lspei_aussp, "Lspei_aussp", mit_einheit(tr_spei("Max. zulässige expansive Ausspeisung"), leistung),
          fspei_aussplineEdit, "fspei_aussplineEdit", e_gs_i_komp_spei_aussp);
    zeile(gridLayout_2, 1, Lspei_einmv, "Lspei_einmv",
          mit_einheit(tr_spei("Max. zulässige  Einspeisung mit Verdichter"), leistung), fspei_einmvlineEdit,
          "fspei_einmvlineEdit", e_gs_i_komp_spei_einmv);
    zeile(gridLayout_2, 2, Lspei_ausmv, "Lspei_ausmv",
          mit_einheit(tr_spei("Max. zulässige  Ausspeisung mit Verdichter"), leistung), fspei_ausmvlineEdit,
          "fspei_ausmvlineEdit", e_gs_i_komp_spei_ausmv);
    // Bar and metre need no superscript, so these two units sit in the plain translated text
    // instead of going through mit_einheit.
    zeile(gridLayout_2, 3, Lspei_mdruck, "Lspei_mdruck", tr_spei("Max. zulässiger Druck [bar]"), fspei_mdrucklineEdit,
          "fspei_mdrucklineEdit", e_gs_i_komp_spei_mdruck);
    zeile(gridLayout_2, 4, Lspei_tiefe, "Lspei_tiefe", tr_spei("Tiefenlage [m]"), fspei_tiefelineEdit,
          "fspei_tiefelineEdit", e_gs_i_komp_spei_tiefe);
    // One wide label per half is enough, as a grid column is as wide as its widest minimum.
    Lspei_vol->setMinimumWidth(300);
    Lspei_ausmv->setMinimumWidth(300);

    gridLayout_4->addLayout(gridLayout, 0, 0);
    gridLayout_4->addLayout(gridLayout_3, 1, 0);
    gridLayout_4->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 1);
    gridLayout_4->addLayout(gridLayout_2, 1, 2);
    // This spacer takes up spare width and the next one spare height, which keeps the fields
    // together at the top left.
    gridLayout_4->addItem(new QSpacerItem(2, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    gridLayout_4->addItem(new QSpacerItem(20, 1, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 0);
}

// Silences the form and its input fields, and sets the flag that schreibe_zahl tests. The calls
// are not counted: a single false releases everything, however many times true was passed before.
void CGasSpeicher_widget::blockiere_signale(bool ablockSignals)
{
    fblockiert = ablockSignals;
    blockSignals(ablockSignals);
    fSpeichertypAuswahl->blockSignals(ablockSignals);
    for (const SZahl& z : fzahlen)
        z.feld->blockSignals(ablockSignals);
}

// Takes over the record and shows its values. With null the form only forgets the old record: the
// fields keep their contents, and the slots do nothing from then on.
void CGasSpeicher_widget::setze_stoerung(CGasStoerung* stoerung)
{
    fstoerung = stoerung;
    if (!fstoerung)
        return;
    // Without the block each setze_text that changes a field would run its slot and write to the
    // record in the middle of loading.
    blockiere_signale(true);
    fstoerung->setze_eingabe(e_gs_s_komp_spei_typ, fSpeichertypAuswahl->gib_eingabeinterface());
    zeige_gas_code(fSpeichertypAuswahl, *fstoerung, e_gs_s_komp_spei_typ, CQString("Speicherart"));
    // A stored 0 appears as an empty field, so an empty field and a zero look the same to the
    // user.
    for (const SZahl& z : fzahlen)
        z.feld->setze_text(CQString(gib_gas_zaehltext(fstoerung->gib_uint(z.spalte, true))));
    blockiere_signale(false);
}

// Stores the chosen storage type. Errors of the program's own family are dealt with inside
// schreibe_gas_auswahl, so the last line is reached after such an error as well.
void CGasSpeicher_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung)
        return;
    // Keeps changes made to the pick list during the write, such as emptying it after an error,
    // from calling this slot again.
    blockiere_signale(true);
    if (aauswahl == fSpeichertypAuswahl)
        schreibe_gas_auswahl(
            aauswahl, [this, aauswahl] { fstoerung->setze_string(e_gs_s_komp_spei_typ, aauswahl->gib_text()); },
            "CGasSpeicher_widget", __LINE__, [this] { blockiere_signale(false); });
    blockiere_signale(false);
}

// Common path of the number slots. It runs on every change of the text, so typing 120 writes three
// times, with what lies_gas_anzahl makes of "1", "12" and "120".
void CGasSpeicher_widget::schreibe_zahl(CLineEdit* feld, int spalte)
{
    if (!fstoerung || fblockiert)
        return;
    fstoerung->setze_uint(spalte, lies_gas_anzahl(feld->gib_text()));
}

// The slots repeat the pairing of field and column from baue_formular. Loading uses the pairs
// there and saving the ones here, so both must agree, or a figure would be read from one column
// and stored in another.
void CGasSpeicher_widget::spei_vol_slot() { schreibe_zahl(fspei_vollineEdit, e_gs_i_komp_spei_vol); }
void CGasSpeicher_widget::spei_apbohr_slot() { schreibe_zahl(fspei_apbohrlineEdit, e_gs_i_komp_spei_apbohr); }
void CGasSpeicher_widget::spei_bpbohr_slot() { schreibe_zahl(fspei_bpbohrlineEdit, e_gs_i_komp_spei_bpbohr); }
void CGasSpeicher_widget::spei_kissen_slot() { schreibe_zahl(fspei_kissenlineEdit, e_gs_i_komp_spei_kissen); }
void CGasSpeicher_widget::spei_einsp_slot() { schreibe_zahl(fspei_einsplineEdit, e_gs_i_komp_spei_einsp); }
void CGasSpeicher_widget::spei_aussp_slot() { schreibe_zahl(fspei_aussplineEdit, e_gs_i_komp_spei_aussp); }
void CGasSpeicher_widget::spei_einmv_slot() { schreibe_zahl(fspei_einmvlineEdit, e_gs_i_komp_spei_einmv); }
void CGasSpeicher_widget::spei_ausmv_slot() { schreibe_zahl(fspei_ausmvlineEdit, e_gs_i_komp_spei_ausmv); }
void CGasSpeicher_widget::spei_mdruck_slot() { schreibe_zahl(fspei_mdrucklineEdit, e_gs_i_komp_spei_mdruck); }
void CGasSpeicher_widget::spei_tiefe_slot() { schreibe_zahl(fspei_tiefelineEdit, e_gs_i_komp_spei_tiefe); }
