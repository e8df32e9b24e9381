/*
 * Binds one fault record to a form of contact fields, counts and catalogue selections.
 * setze_stoerung detaches the fields from the old record, gives the selections their catalogues,
 * registers their input interfaces with the new record and then shows its values; the order
 * matters, since a code can only be shown against its catalogue. Afterwards each change goes to
 * the record through a slot, with ffuellen marking the time in which changes come from the
 * program. A selection can be refused by the record, and the field is then emptied. The destructor
 * undoes the registration.
 */
#include "gas/seiten/cunfalloe_widget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/cunfall_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/widgets/clineedit.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

QString tr_form(const char* text) { return QCoreApplication::translate("ui_gasunfalloe", text); }
// A second translation context: the selection captions are looked up under the class name, the
// form texts under the form name. Moving a text from one function to the other loses its
// translation.
QString tr_code(const char* text) { return QCoreApplication::translate("CUnfallOE_widget", text); }

// The other four catalogues come from the record; this one is found by its name and does not
// depend on the record shown.
CGasInfoBasis* unfallortkatalog() { return CGasInfoBasis::finde_katalog(CQString("Unfallort")); }

}  // namespace

// Wires the slots once for the life of the page; changing the record later only changes fstoerung,
// which the slots read at each call.
CUnfallOE_widget::CUnfallOE_widget(QWidget* parent, const CQString& name, int, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    baue_formular();
    blockiere_signale(true);
    using W = CUnfallOE_widget;
    // One slot serves all five selections. The signal carries the field that sent it, and the slot
    // picks the column by comparing pointers.
    for (CPopupAuswahl* a : {fUOAuswahl, fUAAuswahl, fUUSAuswahl, fUARAuswahl, fURMAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    connect(fUVALineEdit, &QLineEdit::textChanged, this, &W::UVA_slot);
    connect(fUTALineEdit, &QLineEdit::textChanged, this, &W::UTA_slot);
    connect(fsachschadencB, &QCheckBox::toggled, this, &W::sachschaden_slot);
    connect(fNameGVULineEdit, &QLineEdit::textChanged, this, &W::NameAnsprech_slot);
    connect(fTelefonGVULineEdit, &QLineEdit::textChanged, this, &W::TelefonAnsprech_slot);
    connect(fEMailGVULineEdit, &QLineEdit::textChanged, this, &W::EMailAnsprech_slot);
    for (CLineEdit* e : {fNameGVULineEdit, fTelefonGVULineEdit, fEMailGVULineEdit}) mache_unfall_pflichtfeld(e);
    // Counts are unsigned: no minus sign.
    setze_unfall_anzahlvalidator(fUVALineEdit);
    setze_unfall_anzahlvalidator(fUTALineEdit);
    blockiere_signale(false);
}

// The record holds input interfaces of this page's fields. They have to come off here, because the
// child widgets are deleted after this body has run.
CUnfallOE_widget::~CUnfallOE_widget()
{
    // A closed form is deleted later: its record may be gone by then.
    if (CGasStoerung::ist_geladen(fstoerung)) registriere_eingaben(false);
}

void CUnfallOE_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_gasunfalloe"));
    setWindowTitle(tr_form("Unfälle"));
    auto* gitter = gib_unfall_gitter(this, 3);
    auto* oben = new QGridLayout;
    oben->setSpacing(3);
    // Puts the label in column s and the field in s + 1, so one grid row can hold several pairs:
    // the injured count uses columns 0 and 1, the deaths 3 and 4.
    auto zeile = [this](QGridLayout* g, int r, int s, QLabel*& label, const char* lname, const char* text,
                        CLineEdit*& feld, const char* fname) {
        label = gib_unfall_label(this, lname, tr_form(text));
        feld = new CLineEdit(this);
        feld->setObjectName(QLatin1String(fname));
        g->addWidget(label, r, s);
        g->addWidget(feld, r, s + 1);
    };
    zeile(oben, 0, 0, LNameGVU, "LNameGVU", "Name des Ansprechpartners", fNameGVULineEdit, "fNameGVULineEdit");
    zeile(oben, 1, 0, LTelefonGVU, "LTelefonGVU", "Telefonnummer des Ansprechpartners", fTelefonGVULineEdit,
          "fTelefonGVULineEdit");
    zeile(oben, 2, 0, LEMailGVU, "LEMailGVU", "E-Mail", fEMailGVULineEdit, "fEMailGVULineEdit");
    fTelefonGVULineEdit->setMaximumWidth(150);
    gitter->addLayout(oben, 0, 0);

    gitter->addWidget(gib_unfall_linie(this), 1, 0, 1, 2);

    auto* unfall = new QGridLayout;
    unfall->setSpacing(3);
    // The field spans columns 1 to 7, the full width of the row that holds both counts and the
    // check box. A further column in that row needs a wider span here.
    auto auswahl = [this](QGridLayout* g, int r, QLabel*& label, const char* lname, const char* text,
                          CPopupAuswahl*& feld, const char* fname, bool breit) {
        label = gib_unfall_label(this, lname, tr_form(text));
        feld = new CPopupAuswahl(this);
        feld->setObjectName(QLatin1String(fname));
        if (breit) feld->setMinimumWidth(400);
        g->addWidget(label, r, 0);
        g->addWidget(feld, r, 1, 1, 7);
    };
    auswahl(unfall, 0, LUO, "LUO", "Unfallort", fUOAuswahl, "fUOAuswahl", false);
    zeile(unfall, 1, 0, LUVA, "LUVA", "Anzahl Verletzte UVA", fUVALineEdit, "fUVALineEdit");
    unfall->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    zeile(unfall, 1, 3, LUTA, "LUTA", "Anzahl Tote UTA", fUTALineEdit, "fUTALineEdit");
    unfall->addItem(new QSpacerItem(20, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 5);
    fsachschadencB = new QCheckBox(tr_form("Sachschaden"), this);
    fsachschadencB->setObjectName(QStringLiteral("fsachschadencB"));
    unfall->addWidget(fsachschadencB, 1, 6);
    unfall->addItem(new QSpacerItem(20, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 7);
    for (CLineEdit* e : {fUVALineEdit, fUTALineEdit}) {
        e->setMinimumWidth(20);
        // The limit follows the font, so the counts stay narrow without cutting off digits on a
        // system with large type.
        e->setMaximumWidth(gib_unfall_zifferbreite(this));
    }
    auswahl(unfall, 2, LUA, "LUA", "Unfallart", fUAAuswahl, "fUAAuswahl", true);
    auswahl(unfall, 3, LUUS, "LUUS", "Unfallursache", fUUSAuswahl, "fUUSAuswahl", true);
    auswahl(unfall, 4, LUAR, "LUAR", "Anlagenart", fUARAuswahl, "fUARAuswahl", true);
    auswahl(unfall, 5, LURM, "LURM", "Rohrmaterial", fURMAuswahl, "fURMAuswahl", true);
    gitter->addLayout(unfall, 2, 0);
    gitter->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    gitter->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    // setTabOrder links two widgets at a time, so the loop chains neighbours: the first pass puts
    // the telephone after the name, the last the pipe material after the kind of installation. A
    // new field belongs in this list at its place.
    QWidget* folge[] = {fNameGVULineEdit, fTelefonGVULineEdit, fEMailGVULineEdit, fUOAuswahl, fUVALineEdit,
                        fUTALineEdit,     fUAAuswahl,          fUUSAuswahl,       fUARAuswahl, fURMAuswahl};
    for (size_t i = 1; i < sizeof(folge) / sizeof(folge[0]); ++i) setTabOrder(folge[i - 1], folge[i]);
    // The sizes are minimums: the platform font may need more.
    resize(QSize(627, 335).expandedTo(minimumSizeHint()));
}

// The contact fields and the check box are not in the list: their signals still arrive while the
// page is filled, and only the test of ffuellen in their slots keeps them from writing. A new slot
// for such a field needs the same test.
void CUnfallOE_widget::blockiere_signale(bool ablockSignals)
{
    ffuellen = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fUOAuswahl, fUAAuswahl, fUUSAuswahl, fUARAuswahl, fURMAuswahl,
                                                      fUVALineEdit, fUTALineEdit})
        o->blockSignals(ablockSignals);
}

// Attaches or detaches the selections at the record in fstoerung. Both directions use the same
// table, so whatever was registered is also removed; a new selection needs just one entry here.
// Without a record nothing happens.
void CUnfallOE_widget::registriere_eingaben(bool an)
{
    if (!fstoerung) return;
    const std::pair<int, CPopupAuswahl*> felder[] = {{e_gs_s_uo, fUOAuswahl},
                                                     {e_gs_s_ua, fUAAuswahl},
                                                     {e_gs_s_uus, fUUSAuswahl},
                                                     {e_gs_s_uar, fUARAuswahl},
                                                     {e_gs_s_urm, fURMAuswahl}};
    for (const auto& f : felder) {
        if (an)
            fstoerung->setze_eingabe(f.first, f.second->gib_eingabeinterface());
        else
            fstoerung->entferne_eingabe(f.first, f.second->gib_eingabeinterface());
    }
}

// Passing null detaches the page: the old record loses the interfaces, the fields keep their
// texts, and the slots have nothing to write to.
void CUnfallOE_widget::setze_stoerung(CGasStoerung* astoerung)
{
    // Must come before fstoerung changes, since registriere_eingaben works on that pointer. The
    // old record therefore has to exist still when another one is set.
    if (fstoerung && fstoerung != astoerung) registriere_eingaben(false);
    fstoerung = astoerung;
    if (!fstoerung) return;
    blockiere_signale(true);
    // Empties the menus first so that no entries of the previous record's catalogues remain. All
    // five fields are prepared before the first code is shown below.
    bereite_unfallauswahl_vor(fUAAuswahl, fstoerung->gib_unfallartkatalog(), tr_code("- Bitte Auswahl Unfallart -"));
    bereite_unfallauswahl_vor(fUARAuswahl, fstoerung->gib_anlagenartkatalog(), tr_code("- Bitte Auswahl Anlagenart -"));
    bereite_unfallauswahl_vor(fUUSAuswahl, fstoerung->gib_unfallursachenkatalog(),
                              tr_code("- Bitte Auswahl Unfallursache -"));
    bereite_unfallauswahl_vor(fUOAuswahl, unfallortkatalog(), tr_code("- Bitte Auswahl Unfallort -"));
    bereite_unfallauswahl_vor(fURMAuswahl, fstoerung->gib_rohrmaterialkatalog(),
                              tr_code("- Bitte Auswahl Rohrmaterial -"));
    mache_unfall_pflichtfeld(fUVALineEdit);
    mache_unfall_pflichtfeld(fUTALineEdit);
    registriere_eingaben(true);
    CGasStoerung::setze_schreibschalter(true);
    fNameGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_unameansprech));
    fTelefonGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_utelefonansprech));
    fEMailGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_uemailansprech));
    // Each code is shown with the same catalogue its field was given above. If the two differ, the
    // field offers other entries than the one it displays.
    zeige_gas_katalogcode(fUOAuswahl, unfallortkatalog(), fstoerung->gib_string(e_gs_s_uo));
    zeige_gas_katalogcode(fUAAuswahl, fstoerung->gib_unfallartkatalog(), fstoerung->gib_string(e_gs_s_ua));
    zeige_gas_katalogcode(fUUSAuswahl, fstoerung->gib_unfallursachenkatalog(), fstoerung->gib_string(e_gs_s_uus));
    zeige_gas_katalogcode(fUARAuswahl, fstoerung->gib_anlagenartkatalog(), fstoerung->gib_string(e_gs_s_uar));
    zeige_gas_katalogcode(fURMAuswahl, fstoerung->gib_rohrmaterialkatalog(), fstoerung->gib_string(e_gs_s_urm));
    // These two calls store 0 for an unset count, so opening the page can already change the
    // record.
    zeige_unfallanzahl(fUVALineEdit, fstoerung, e_gs_i_uva);
    zeige_unfallanzahl(fUTALineEdit, fstoerung, e_gs_i_uta);
    // The check box's slot tests the filling flag.
    fsachschadencB->setChecked(fstoerung->gib_bool(e_gs_b_ugs));
    if (!fstoerung->ist_dvgw_relevant()) {
        fUVALineEdit->setze_aktiv(false);
        fUTALineEdit->setze_aktiv(false);
    }
    blockiere_signale(false);
}

// The flag is tested here and the missing record in the helper, so the slots below need no test of
// their own. The contact fields depend on this, because their signals are not blocked during
// filling.
void CUnfallOE_widget::schreibe_text(CLineEdit* feld, int spalte)
{
    if (!ffuellen) schreibe_unfalltext(fstoerung, feld, spalte);
}

// Converts, stores and checks in the helper. Text that is no count, such as an emptied field, is
// stored as 99999999.
void CUnfallOE_widget::schreibe_anzahl(CLineEdit* feld, int spalte)
{
    if (!ffuellen) schreibe_unfallanzahl(fstoerung, feld, spalte);
}

void CUnfallOE_widget::UVA_slot() { schreibe_anzahl(fUVALineEdit, e_gs_i_uva); }
void CUnfallOE_widget::UTA_slot() { schreibe_anzahl(fUTALineEdit, e_gs_i_uta); }
void CUnfallOE_widget::NameAnsprech_slot() { schreibe_text(fNameGVULineEdit, e_gs_s_unameansprech); }
void CUnfallOE_widget::TelefonAnsprech_slot() { schreibe_text(fTelefonGVULineEdit, e_gs_s_utelefonansprech); }
void CUnfallOE_widget::EMailAnsprech_slot() { schreibe_text(fEMailGVULineEdit, e_gs_s_uemailansprech); }

// Stores only a yes or no for the damage and runs no rule check. setze_stoerung sets the box while
// its signals are open, hence the test of ffuellen.
void CUnfallOE_widget::sachschaden_slot(bool on)
{
    if (fstoerung && !ffuellen) fstoerung->setze_bool(e_gs_b_ugs, on);
}

// Passes the chosen key to the setter that belongs to the sending field and then runs the rule
// check. A setter may refuse the key by throwing; the check is then skipped and the user gets a
// message on the field.
void CUnfallOE_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    // blockiere_signale(false) further down also opens the page's own signals. Saving the state
    // first and restoring it last keeps a page that was blocked from outside blocked.
    const bool vorher = signalsBlocked();
    blockSignals(true);
    blockiere_signale(true);
    // Read before the try because the error message needs the refused key after the field has been
    // emptied.
    const CQString code = aauswahl->gib_text();
    try {
        if (aauswahl == fUOAuswahl)
            fstoerung->setze_unfallort(code, false);
        else if (aauswahl == fUAAuswahl)
            fstoerung->setze_unfallart(code, false);
        else if (aauswahl == fUUSAuswahl)
            fstoerung->setze_unfallursache(code, false);
        else if (aauswahl == fUARAuswahl)
            fstoerung->setze_anlagenart(code, false);
        else if (aauswahl == fURMAuswahl)
            fstoerung->setze_rohrmaterial(code, false);
        // Inside the try, so a CFehlerBasis thrown by the check is reported on the field like a
        // refused key.
        pruefe_gas_stoerung(fstoerung);
    } catch (CFehlerBasis& fehler) {
        melde_unfallauswahl_fehler(aauswahl, code, "CUnfallOE_widget", 242, fehler);
    }
    // Reached after success and after a reported error alike, so the page takes entries again in
    // both cases.
    blockiere_signale(false);
    blockSignals(vorher);
}
