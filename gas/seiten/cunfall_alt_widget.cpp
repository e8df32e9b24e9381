/*
 * Edits the accident data of a gas fault: contact persons, casualties, damage amount, year and a
 * set of catalogue codes. The constructor builds and connects the fields, setze_stoerung fills
 * them from a record, and from then on each edit goes through a slot straight into that record.
 * Filling and writing share the flag ffuellen and the signal blocks, which keep a value being
 * loaded from being written back as if typed. The popups also lend their input interfaces to the
 * record, so these have to be withdrawn before the record changes or the page goes.
 */
#include "gas/seiten/cunfall_alt_widget.h"

#include "gas/forms/gas_katalogauswahl.h"
#include "gas/model/cgasinfobasis.h"
#include "gas/model/cgasstoerung.h"
#include "gas/model/gas_bezeichner.h"
#include "gas/seiten/cunfall_hilfen.h"

#include "evaluations/cpopupauswahl.h"
#include "foundation/core/cfehler.h"
#include "foundation/gui/covmisc.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/cvalidatoren.h"
#include "foundation/widgets/czeitvdn.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// Marks a number as not entered, in integer and double columns alike. leere_unfalldaten writes it
// and setze_stoerung does not display it. A double holds this whole number exactly, so comparing
// with != works there too.
constexpr int kUnset = 99999999;

// Two translation contexts are in use: tr_form for the texts of the form layout, tr_code for the
// prompts of the popups. A text looked up in the wrong one is not found and stays untranslated.
QString tr_form(const char* text) { return QCoreApplication::translate("ui_gasunfall_alt", text); }
QString tr_code(const char* text) { return QCoreApplication::translate("CUnfall_alt_widget", text); }

CGasInfoBasis* katalog(const char* name) { return CGasInfoBasis::finde_katalog(CQString(name)); }

// Governs whether the page deals with pipe material and nominal width. Hiding, connecting, linking
// and loading of the two popups all ask this, so a change to the condition affects them together.
bool mit_rohrangaben() { return gib_ovmisc_kundenversion() != 1; }

}  // namespace

CUnfall_alt_widget::CUnfall_alt_widget(QWidget* parent, const CQString& name, int, Qt::WindowFlags fl)
    : CWidget(parent, name, fl)
{
    // Creates all the fields and has to precede the rest, which dereferences them.
    baue_formular();
    blockiere_signale(true);
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    // The upper limit is the current year, taken once when the page is built. A page kept open
    // past the turn of the year goes on using the old one.
    fjahrValidator = new CDoubleValidator(1900, jetzt.gib_jahr(), 0, this);
    fbetragValidator = new CDoubleValidator(0, 1e15, 2, this);
    fUBJLineEdit->setze_validator(fjahrValidator);
    fUGSLineEdit->setze_validator(fbetragValidator);
    // Counts are unsigned: no minus sign.
    setze_unfall_anzahlvalidator(fUVALineEdit);
    setze_unfall_anzahlvalidator(fUTALineEdit);

    using W = CUnfall_alt_widget;
    connect(fUVALineEdit, &QLineEdit::textChanged, this, &W::UVA_slot);
    connect(fUTALineEdit, &QLineEdit::textChanged, this, &W::UTA_slot);
    connect(fUGSLineEdit, &QLineEdit::textChanged, this, &W::UGS_slot);
    connect(fUBJLineEdit, &QLineEdit::textChanged, this, &W::UBJ_slot);
    connect(fNameChefLineEdit, &QLineEdit::textChanged, this, &W::NameChef_slot);
    connect(fNameGVULineEdit, &QLineEdit::textChanged, this, &W::NameAnsprech_slot);
    connect(fTelefonGVULineEdit, &QLineEdit::textChanged, this, &W::TelefonAnsprech_slot);
    connect(fFaxGVULineEdit, &QLineEdit::textChanged, this, &W::FaxAnsprech_slot);
    // One slot serves all popups and finds the column from the sender it is given.
    for (CPopupAuswahl* a : {fUOAuswahl, fUAAuswahl, fUAVAuswahl, fUUSAuswahl, fUARAuswahl})
        connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);
    // The two pipe popups are connected only where they are shown; elsewhere they are hidden
    // further down.
    if (mit_rohrangaben())
        for (CPopupAuswahl* a : {fURMAuswahl, fUNWAuswahl})
            connect(a, &CPopupAuswahl::auswahl_geandert_signal, this, &W::auswahl_geandert_slot);

    for (CLineEdit* e : {fNameChefLineEdit, fNameGVULineEdit, fTelefonGVULineEdit, fFaxGVULineEdit})
        mache_unfall_pflichtfeld(e);
    // Only popups with a fixed catalogue are prepared here. Those for cause and installation type
    // wait for setze_stoerung, because their catalogues come from the fault.
    bereite_unfallauswahl_vor(fUOAuswahl, katalog("Unfallort"), tr_code("- Bitte Auswahl Unfallort -"));
    bereite_unfallauswahl_vor(fUAAuswahl, katalog("Unfallart"), tr_code("- Bitte Auswahl Unfallart -"));
    bereite_unfallauswahl_vor(fUAVAuswahl, katalog("Versorgungsart"), tr_code("- Bitte Auswahl Versorgung -"));
    if (!mit_rohrangaben()) {
        for (QWidget* w : std::initializer_list<QWidget*>{LURM, fURMAuswahl, LUNW, fUNWAuswahl}) w->hide();
    } else {
        bereite_unfallauswahl_vor(fURMAuswahl, katalog("Rohrmaterial"), tr_code("- Bitte Auswahl Rohrmaterial -"));
        bereite_unfallauswahl_vor(fUNWAuswahl, katalog("Nennweite"), tr_code("- Bitte Auswahl Nennweite -"));
    }
    for (CLineEdit* e : {fUVALineEdit, fUTALineEdit, fUGSLineEdit, fUBJLineEdit}) mache_unfall_pflichtfeld(e);
    blockiere_signale(false);
}

// The popups are children and still alive while this body runs, so their interfaces can be
// withdrawn from the record before they are destroyed.
CUnfall_alt_widget::~CUnfall_alt_widget()
{
    // A closed form is deleted later: its record may be gone by then.
    if (CGasStoerung::ist_geladen(fstoerung)) registriere_eingaben(false);
}

// Creates labels and fields, stores them in the members and lays them out: contacts on top, a
// line, then the accident data. All widgets get this page as parent, so Qt deletes them with it.
void CUnfall_alt_widget::baue_formular()
{
    setObjectName(QStringLiteral("ui_gasunfall_alt"));
    setWindowTitle(tr_form("Unfälle"));
    auto* gitter = gib_unfall_gitter(this, 3);
    gitter->setObjectName(QStringLiteral("gridLayout"));

    auto* kontakt = new QGridLayout;
    kontakt->setObjectName(QStringLiteral("gridLayout1"));
    kontakt->setSpacing(3);
    // Adds a label and a line edit in columns 0 and 1 of row r. The pointers are taken by
    // reference, so the call assigns the members themselves.
    auto zeile = [this](QGridLayout* g, int r, QLabel*& label, const char* lname, const char* text,
                        CLineEdit*& feld, const char* fname) {
        label = gib_unfall_label(this, lname, tr_form(text));
        feld = new CLineEdit(this);
        feld->setObjectName(QLatin1String(fname));
        g->addWidget(label, r, 0);
        g->addWidget(feld, r, 1);
    };
    zeile(kontakt, 0, LNameChef, "LNameChef", "Name der technischen Führungskraft", fNameChefLineEdit,
          "fNameChefLineEdit");
    zeile(kontakt, 1, LNameGVU, "LNameGVU", "Name des Ansprechpartners des GVU", fNameGVULineEdit,
          "fNameGVULineEdit");
    zeile(kontakt, 2, LTelefonGVU, "LTelefonGVU", "Telefonnummer des Ansprechpartners", fTelefonGVULineEdit,
          "fTelefonGVULineEdit");
    zeile(kontakt, 3, LFaxGVU, "LFaxGVU", "Faxnummer des Ansprechpartners", fFaxGVULineEdit, "fFaxGVULineEdit");
    fTelefonGVULineEdit->setMaximumWidth(150);
    fFaxGVULineEdit->setMaximumWidth(150);
    gitter->addLayout(kontakt, 0, 0, 1, 2);

    gitter->addWidget(gib_unfall_linie(this), 1, 0, 1, 2);

    auto* unfall = new QGridLayout;
    unfall->setObjectName(QStringLiteral("gridLayout2"));
    unfall->setSpacing(3);
    // Counterpart for popups. The field spans columns 1 to 4, since the casualties row below the
    // accident place needs these columns for a second label and field.
    auto auswahl = [this](QGridLayout* g, int r, QLabel*& label, const char* lname, const char* text,
                          CPopupAuswahl*& feld, bool breit) {
        label = gib_unfall_label(this, lname, tr_form(text));
        feld = new CPopupAuswahl(this);
        if (breit) feld->setMinimumWidth(400);
        g->addWidget(label, r, 0);
        g->addWidget(feld, r, 1, 1, 4);
    };
    auswahl(unfall, 0, LUO, "LUO", "Unfallort UO", fUOAuswahl, false);
    fUOAuswahl->setObjectName(QStringLiteral("fUOAuswahl"));
    zeile(unfall, 1, LUVA, "LUVA", "Anzahl Verletzte UVA", fUVALineEdit, "fUVALineEdit");
    fUVALineEdit->setMaximumWidth(40);
    unfall->addItem(new QSpacerItem(71, 20, QSizePolicy::Fixed, QSizePolicy::Minimum), 1, 2);
    // Built by hand, because the helper above always uses columns 0 and 1, and these are taken in
    // this row by the number of injured. The number of dead goes to columns 3 and 4.
    LUTA = gib_unfall_label(this, "LUTA", tr_form("Anzahl Tote UTA"));
    fUTALineEdit = new CLineEdit(this);
    fUTALineEdit->setObjectName(QStringLiteral("fUTALineEdit"));
    fUTALineEdit->setMaximumWidth(40);
    unfall->addWidget(LUTA, 1, 3);
    unfall->addWidget(fUTALineEdit, 1, 4);
    zeile(unfall, 2, LUGS, "LUGS", "Sachschaden UGS [€]", fUGSLineEdit, "fUGSLineEdit");
    LUGS->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    fUGSLineEdit->setMaximumWidth(80);
    auswahl(unfall, 3, LUA, "LUA", "Unfallart UA", fUAAuswahl, true);
    auswahl(unfall, 4, LUAV, "LUAV", "Art der Versorgung UAV", fUAVAuswahl, true);
    auswahl(unfall, 5, LUUS, "LUUS", "Unfallursache UUS", fUUSAuswahl, true);
    auswahl(unfall, 6, LUAR, "LUAR", "Anlagenart UAR", fUARAuswahl, true);
    auswahl(unfall, 7, LURM, "LURM", "Rohrmaterial URM", fURMAuswahl, true);
    auswahl(unfall, 8, LUNW, "LUNW", "Nennweite UNW", fUNWAuswahl, true);
    fUAAuswahl->setObjectName(QStringLiteral("fUAAuswahl"));
    fUAVAuswahl->setObjectName(QStringLiteral("fUAVAuswahl"));
    fUUSAuswahl->setObjectName(QStringLiteral("fUUSAuswahl"));
    fUARAuswahl->setObjectName(QStringLiteral("fUARAuswahl"));
    fURMAuswahl->setObjectName(QStringLiteral("fURMAuswahl"));
    fUNWAuswahl->setObjectName(QStringLiteral("fUNWAuswahl"));
    LUBJ = gib_unfall_label(this, "LUBJ", tr_form("Errichtungs/Baujahr") + QLatin1Char('\n') + tr_form("der Anlage UBJ"));
    // The label text has two lines. Measuring it with the label's own font gives the height for
    // both, with 2 pixels to spare.
    LUBJ->setMinimumHeight(LUBJ->fontMetrics().size(0, LUBJ->text()).height() + 2);
    fUBJLineEdit = new CLineEdit(this);
    fUBJLineEdit->setObjectName(QStringLiteral("fUBJLineEdit"));
    // Four digits must show under any font.
    const int ziffern = gib_unfall_zifferbreite(this);
    // This width also replaces the fixed 40 pixels given above to the two casualty fields, so that
    // all three follow the font.
    fUBJLineEdit->setMaximumWidth(ziffern);
    fUVALineEdit->setMaximumWidth(ziffern);
    fUTALineEdit->setMaximumWidth(ziffern);
    unfall->addWidget(LUBJ, 9, 0);
    unfall->addWidget(fUBJLineEdit, 9, 1);
    unfall->addItem(new QSpacerItem(314, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 9, 2, 1, 3);
    gitter->addLayout(unfall, 2, 0);
    gitter->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 2, 1);
    gitter->addItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Expanding), 3, 0);

    // Keyboard order from top to bottom. A new field has to be entered here at its place, or
    // tabbing will not follow the layout.
    QWidget* folge[] = {fNameChefLineEdit, fNameGVULineEdit, fTelefonGVULineEdit, fFaxGVULineEdit, fUOAuswahl,
                        fUVALineEdit, fUTALineEdit, fUGSLineEdit, fUAAuswahl, fUAVAuswahl,
                        fUUSAuswahl, fUARAuswahl, fURMAuswahl, fUNWAuswahl, fUBJLineEdit};
    // Links each field with its predecessor, hence the start at 1: the 15 entries give 14 pairs.
    for (size_t i = 1; i < sizeof(folge) / sizeof(folge[0]); ++i) setTabOrder(folge[i - 1], folge[i]);
    // The sizes are minimums: the platform font may need more.
    resize(QSize(627, 420).expandedTo(minimumSizeHint()));
}

// Guards the filling in two ways: ffuellen is read by the writing slots, and the listed fields
// emit nothing. The four contact fields are not in the list, so their slots do run and depend on
// the flag alone. This is a switch, not a counter: a nested call with false ends the outer block
// as well.
void CUnfall_alt_widget::blockiere_signale(bool ablockSignals)
{
    ffuellen = ablockSignals;
    blockSignals(ablockSignals);
    for (QObject* o : std::initializer_list<QObject*>{fUOAuswahl, fUVALineEdit, fUTALineEdit, fUGSLineEdit, fUAAuswahl,
                                                      fUAVAuswahl, fUUSAuswahl, fUARAuswahl, fURMAuswahl,
                                                      fUNWAuswahl, fUBJLineEdit})
        o->blockSignals(ablockSignals);
}

// Hands the popups' input interfaces to the record, or takes them back. It acts on the current
// fstoerung, so it has to be called before that pointer is exchanged and again after.
void CUnfall_alt_widget::registriere_eingaben(bool an)
{
    if (!fstoerung) return;
    const std::pair<int, CPopupAuswahl*> felder[] = {
        {e_gs_s_uo, fUOAuswahl},   {e_gs_s_ua, fUAAuswahl},   {e_gs_s_uav, fUAVAuswahl}, {e_gs_s_uus, fUUSAuswahl},
        {e_gs_s_uar, fUARAuswahl}, {e_gs_s_urm, fURMAuswahl}, {e_gs_s_unw, fUNWAuswahl}};
    for (const auto& f : felder) {
        // Taking back covers all seven columns, whereas handing over leaves out the two pipe
        // columns where the page does not show them.
        if (!an) {
            fstoerung->entferne_eingabe(f.first, f.second->gib_eingabeinterface());
        } else if (mit_rohrangaben() || (f.first != e_gs_s_urm && f.first != e_gs_s_unw)) {
            fstoerung->setze_eingabe(f.first, f.second->gib_eingabeinterface());
        }
    }
}

// Moves the page to another record: release the old one, prepare the catalogues, link the popups,
// then show the values. All of the filling lies between the two calls of blockiere_signale, so
// that loading does not count as input.
void CUnfall_alt_widget::setze_stoerung(CGasStoerung* astoerung)
{
    // The previous record must still exist here, because it is called. For the same record the
    // links are left and simply set again below.
    if (fstoerung && fstoerung != astoerung) registriere_eingaben(false);
    fstoerung = astoerung;
    // With null the page is detached: the slots then return early or get a null record, and the
    // fields keep their last text.
    if (!fstoerung) return;
    blockiere_signale(true);
    // These two catalogues are asked from the fault, so they are renewed for each record. This has
    // to happen before the stored codes are looked up in them further down.
    bereite_unfallauswahl_vor(fUARAuswahl, fstoerung->gib_anlagenartkatalog(), tr_code("- Bitte Auswahl Anlagenart -"));
    bereite_unfallauswahl_vor(fUUSAuswahl, fstoerung->gib_unfallursachenkatalog(),
                              tr_code("- Bitte Auswahl Unfallursache -"));
    registriere_eingaben(true);
    // The place of the accident decides about the pipe popups. If neither test holds, they keep
    // the state they have. Locking also passes empty values to the record, which is why it comes
    // before the two columns are read.
    if (fstoerung->ist_uo_e())
        gib_rohrangaben_frei();
    else if (fstoerung->ist_uo_k())
        sperre_rohrangaben();
    CGasStoerung::setze_schreibschalter(true);

    fNameChefLineEdit->setze_text(fstoerung->gib_string(e_gs_s_unametechn));
    fNameGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_unameansprech));
    fTelefonGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_utelefonansprech));
    fFaxGVULineEdit->setze_text(fstoerung->gib_string(e_gs_s_ufaxansprech));

    // Each popup gets the code stored in the record together with the catalogue in which to find
    // it. The catalogue has to be the one the popup was prepared with.
    zeige_gas_katalogcode(fUOAuswahl, katalog("Unfallort"), fstoerung->gib_string(e_gs_s_uo));
    zeige_gas_katalogcode(fUAAuswahl, katalog("Unfallart"), fstoerung->gib_string(e_gs_s_ua));
    zeige_gas_katalogcode(fUAVAuswahl, katalog("Versorgungsart"), fstoerung->gib_string(e_gs_s_uav));
    zeige_gas_katalogcode(fUUSAuswahl, fstoerung->gib_unfallursachenkatalog(), fstoerung->gib_string(e_gs_s_uus));
    zeige_gas_katalogcode(fUARAuswahl, fstoerung->gib_anlagenartkatalog(), fstoerung->gib_string(e_gs_s_uar));
    // Hidden popups were given no catalogue in the constructor, so there is nothing to look up for
    // them.
    if (mit_rohrangaben()) {
        zeige_gas_katalogcode(fURMAuswahl, katalog("Rohrmaterial"), fstoerung->gib_string(e_gs_s_urm));
        zeige_gas_katalogcode(fUNWAuswahl, katalog("Nennweite"), fstoerung->gib_string(e_gs_s_unw));
    }
    zeige_unfallanzahl(fUVALineEdit, fstoerung, e_gs_i_uva);
    zeige_unfallanzahl(fUTALineEdit, fstoerung, e_gs_i_uta);
    const int baujahr = fstoerung->gib_uint(e_gs_i_ubj, true);
    // Neither 0 nor the marker is a year worth showing, so the field is not written for them. A
    // stored 1987 appears as "1987".
    if (baujahr != kUnset && baujahr != 0) fUBJLineEdit->setze_text(CQString(QString::number(baujahr)));
    const double betrag = fstoerung->gib_double(e_gs_d_ugs, true);
    if (betrag != kUnset && betrag != 0) fUGSLineEdit->setze_text(CQString(QStringLiteral("%1").arg(betrag)));
    // Done after the filling: the four number fields show what the record holds but are switched
    // off for a fault that is not relevant.
    if (!fstoerung->ist_dvgw_relevant())
        for (CLineEdit* e : {fUVALineEdit, fUTALineEdit, fUBJLineEdit, fUGSLineEdit}) e->setze_aktiv(false);
    blockiere_signale(false);
}

// Opposite of sperre_rohrangaben, which passes empty values to the record. Text that a popup still
// holds on release is therefore stored again. An empty popup writes nothing, so it cannot erase a
// value in the record.
void CUnfall_alt_widget::gib_rohrangaben_frei()
{
    fURMAuswahl->setze_aktiv(true);
    fUNWAuswahl->setze_aktiv(true);
    if (!fstoerung) return;
    if (!fURMAuswahl->gib_text().isEmpty()) fstoerung->setze_string(e_gs_s_urm, fURMAuswahl->gib_text());
    if (!fUNWAuswahl->gib_text().isEmpty()) fstoerung->setze_string(e_gs_s_unw, fUNWAuswahl->gib_text());
}

// Locks both popups and passes empty values on, so that the record does not keep pipe data for a
// place where they cannot be entered. Without a record only the popups are switched.
void CUnfall_alt_widget::sperre_rohrangaben()
{
    fURMAuswahl->setze_aktiv(false);
    fUNWAuswahl->setze_aktiv(false);
    if (!fstoerung) return;
    fstoerung->setze_rohrmaterial(CQString(), false);
    fstoerung->setze_nennweite(CQString(), false);
}

// The check of ffuellen is essential for the contact fields: their signals are not blocked during
// loading, and without it each loaded text would be written straight back.
void CUnfall_alt_widget::schreibe_text(CLineEdit* feld, int spalte)
{
    if (!ffuellen) schreibe_unfalltext(fstoerung, feld, spalte);
}

// Common way for the two casualty counts and the year of construction, which is stored as a plain
// whole number too.
void CUnfall_alt_widget::schreibe_anzahl(CLineEdit* feld, int spalte)
{
    if (!ffuellen) schreibe_unfallanzahl(fstoerung, feld, spalte);
}

void CUnfall_alt_widget::UVA_slot() { schreibe_anzahl(fUVALineEdit, e_gs_i_uva); }
void CUnfall_alt_widget::UTA_slot() { schreibe_anzahl(fUTALineEdit, e_gs_i_uta); }
void CUnfall_alt_widget::UBJ_slot() { schreibe_anzahl(fUBJLineEdit, e_gs_i_ubj); }

// The amount has its own path, since it is a double and needs its own conversion from text. The
// fault is checked after each change, as in auswahl_geandert_slot.
void CUnfall_alt_widget::UGS_slot()
{
    if (!fstoerung || ffuellen) return;
    fstoerung->setze_double(e_gs_d_ugs, gib_unfall_betrag(fUGSLineEdit->gib_text()));
    pruefe_gas_stoerung(fstoerung);
}

// The four contact slots differ only in field and column. A new contact field needs such a slot,
// its connection in the constructor and an entry in setze_stoerung, leere_unfalldaten and
// uebernimm_unfalldaten.
void CUnfall_alt_widget::NameChef_slot() { schreibe_text(fNameChefLineEdit, e_gs_s_unametechn); }
void CUnfall_alt_widget::NameAnsprech_slot() { schreibe_text(fNameGVULineEdit, e_gs_s_unameansprech); }
void CUnfall_alt_widget::TelefonAnsprech_slot() { schreibe_text(fTelefonGVULineEdit, e_gs_s_utelefonansprech); }
void CUnfall_alt_widget::FaxAnsprech_slot() { schreibe_text(fFaxGVULineEdit, e_gs_s_ufaxansprech); }

// Passes a chosen code to the setter that belongs to the popup. Signals are blocked for the
// duration, because refilling dependent popups or changing them through the record must not lead
// back into this slot.
void CUnfall_alt_widget::auswahl_geandert_slot(CPopupAuswahl* aauswahl)
{
    if (!fstoerung || !aauswahl) return;
    blockiere_signale(true);
    // Read before the try block, so the error report below can name the code that was chosen,
    // whatever has happened to the popup since.
    const CQString code = aauswahl->gib_text();
    try {
        if (aauswahl == fUOAuswahl) {
            // The new place has to be stored first, as the fault is asked for its cause and
            // installation catalogues right after. Both menus are emptied before that, so without
            // a catalogue no old entries remain on offer.
            fstoerung->setze_unfallort(code, false);
            fUUSAuswahl->leere_menue();
            if (CGasInfoBasis* k = fstoerung->gib_unfallursachenkatalog()) fUUSAuswahl->setze_infobasis(k);
            fUARAuswahl->leere_menue();
            if (CGasInfoBasis* k = fstoerung->gib_anlagenartkatalog()) fUARAuswahl->setze_infobasis(k);
            // An emptied place says nothing about pipes, so their popups stay as they are.
            if (!code.isEmpty()) {
                if (fstoerung->ist_uo_e())
                    gib_rohrangaben_frei();
                else if (fstoerung->ist_uo_k())
                    sperre_rohrangaben();
            }
        } else if (aauswahl == fUAAuswahl) {
            fstoerung->setze_unfallart(code, false);
        } else if (aauswahl == fUAVAuswahl) {
            fstoerung->setze_versorgungsart(code, false);
        } else if (aauswahl == fUUSAuswahl) {
            fstoerung->setze_unfallursache(code, false);
        } else if (aauswahl == fUARAuswahl) {
            fstoerung->setze_anlagenart(code, false);
        } else if (aauswahl == fURMAuswahl) {
            fstoerung->setze_rohrmaterial(code, false);
        } else if (aauswahl == fUNWAuswahl) {
            fstoerung->setze_nennweite(code, false);
        }
        // Reached only if the setter did not throw; after an error the check is skipped and the
        // report takes its place.
        pruefe_gas_stoerung(fstoerung);
    } catch (CFehlerBasis& fehler) {
        melde_unfallauswahl_fehler(aauswahl, code, "CUnfall_alt_widget", 367, fehler);
    }
    // Runs after success and after a handled error alike, otherwise the fields would stay silent
    // and further input would be lost.
    blockiere_signale(false);
}

// Resets the accident data in the record and empties the line edits to match. Signals are not
// blocked here, so a text that really changes also runs its slot, which writes to the same column
// again.
void CUnfall_alt_widget::leere_unfalldaten()
{
    if (!fstoerung) return;
    const std::pair<int, CLineEdit*> kontakte[] = {{e_gs_s_unametechn, fNameChefLineEdit},
                                                   {e_gs_s_unameansprech, fNameGVULineEdit},
                                                   {e_gs_s_utelefonansprech, fTelefonGVULineEdit},
                                                   {e_gs_s_ufaxansprech, fFaxGVULineEdit}};
    for (const auto& k : kontakte) {
        fstoerung->setze_string(k.first, CQString());
        k.second->setze_text(CQString());
    }
    fstoerung->setze_string(e_gs_s_uo, CQString());
    // Casualties go back to 0 and show it, meaning none. Amount and year get the marker instead
    // and an empty field, so that "not entered" stays distinct from a number.
    fstoerung->setze_uint(e_gs_i_uva, 0);
    fUVALineEdit->setze_text(CQString("0"));
    fstoerung->setze_uint(e_gs_i_uta, 0);
    fUTALineEdit->setze_text(CQString("0"));
    fstoerung->setze_double(e_gs_d_ugs, kUnset);
    fUGSLineEdit->setze_text(CQString());
    for (int spalte : {e_gs_s_ua, e_gs_s_uav, e_gs_s_uus, e_gs_s_uar}) fstoerung->setze_string(spalte, CQString());
    if (mit_rohrangaben()) {
        fstoerung->setze_string(e_gs_s_urm, CQString());
        fstoerung->setze_string(e_gs_s_unw, CQString());
    }
    fstoerung->setze_uint(e_gs_i_ubj, kUnset);
    fUBJLineEdit->setze_text(CQString());
}

// Collects what the page shows and writes it all into the record in one go, without waiting for a
// change of any field. Unlike the slots, it runs no check of the fault afterwards.
void CUnfall_alt_widget::uebernimm_unfalldaten()
{
    if (!fstoerung) return;
    fstoerung->setze_uint(e_gs_i_uva, gib_unfall_anzahl(fUVALineEdit->gib_text()));
    fstoerung->setze_uint(e_gs_i_uta, gib_unfall_anzahl(fUTALineEdit->gib_text()));
    fstoerung->setze_uint(e_gs_i_ubj, gib_unfall_anzahl(fUBJLineEdit->gib_text()));
    fstoerung->setze_double(e_gs_d_ugs, gib_unfall_betrag(fUGSLineEdit->gib_text()));
    const std::pair<int, CPopupAuswahl*> felder[] = {
        {e_gs_s_uo, fUOAuswahl},   {e_gs_s_ua, fUAAuswahl},   {e_gs_s_uav, fUAVAuswahl}, {e_gs_s_uus, fUUSAuswahl},
        {e_gs_s_uar, fUARAuswahl}, {e_gs_s_urm, fURMAuswahl}, {e_gs_s_unw, fUNWAuswahl}};
    // Codes are stored by plain column access here, not through setters such as setze_unfallort.
    // The catalogues and the lock of the pipe popups are not renewed by this.
    for (const auto& f : felder) fstoerung->setze_string(f.first, f.second->gib_text());
    fstoerung->setze_string(e_gs_s_unametechn, fNameChefLineEdit->gib_text());
    fstoerung->setze_string(e_gs_s_unameansprech, fNameGVULineEdit->gib_text());
    fstoerung->setze_string(e_gs_s_utelefonansprech, fTelefonGVULineEdit->gib_text());
    fstoerung->setze_string(e_gs_s_ufaxansprech, fFaxGVULineEdit->gib_text());
}
