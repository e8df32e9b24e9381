/*
 * Edits one fault location by way of station lists that narrow step by step: a substation yields
 * its circuits, a circuit yields its stations, and a station yields the municipality data. Each
 * choice or typed text goes into the CVDNFehlerort record at once. The item works in two modes:
 * setze_fehlerort binds it to a record, while setze_stoerung makes it a generator form without a
 * record, used to pick substation and circuit. The lists come from CVadro_stationen, loaded by the
 * registered preparation step or by setze_stoerung. The flag fladen marks changes made by the
 * program, so that the text slots do not write them back as user input.
 */
#include "zevav/entry/cfehlerorteitem_vadro.h"

#include "zevav/entry/cfehlerorteitem_ns_vadro.h"
#include "zevav/entry/kundeneintritt_hilfen.h"
#include "zevav/entry/schaltstelle_listen.h"
#include "zevav/entry/stationsfelder.h"
#include "zevav/master/imports/vadro_stationen.h"

#include "evaluations/causwahltabelle.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cvdnfehlerort.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccolor.h"
#include "foundation/widgets/clineedit.h"
#include "foundation/widgets/guihilfen.h"

#include <QAction>
#include <QCheckBox>
#include <QDebug>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// The record keeps the voltage in its impedance member, and this value there means that none is
// known. A double holds the number exactly, which the comparisons with == in setze_fehlerort rely
// on.
constexpr double NICHT_GESETZT = 99999999.0;

// A station entry is name, tab, key: "Nord\t17" gives "Nord" here and "17" from kenn_teil. An
// entry without a tab counts as all name, with an empty key.
QString name_teil(const QString& eintrag) { return eintrag.section(QLatin1Char('\t'), 0, 0); }
QString kenn_teil(const QString& eintrag) { return eintrag.section(QLatin1Char('\t'), 1, 1); }

// A menu entry shows "&" as itself.
QString menutext(const QString& text)
{
    // Qt reads a single "&" in a menu text as the mark of a keyboard shortcut and does not draw
    // it, so "A & B" has to become "A && B". The replacement works in place, hence the copy.
    QString t = text;
    return t.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// The voltage of a text; unset when it is no number (or empty).
double spannung(const QString& text)
{
    // A failed conversion also returns a number, so only ok tells a bad text from a real zero: "0"
    // gives 0, while an empty text gives NICHT_GESETZT.
    bool ok = false;
    const double wert = CQString(text).toDouble(&ok);
    return ok ? wert : NICHT_GESETZT;
}

// A name-and-key member whose two parts are both empty holds nothing.
void bereinige(CVDNFehlerort& fe)
{
    // Matches a text made up of tabs only. "Nord\t" and "\t17" still carry one part and stay, and
    // a member that is already empty is not set again.
    const auto leer = [](const CQString& t) { return !t.isEmpty() && QString(t).remove(QLatin1Char('\t')).isEmpty(); };
    if (leer(fe.gib_uwsw())) fe.setze_uwsw(CQString());
    if (leer(fe.gib_zwischenstat())) fe.setze_zwischenstat(CQString());
    if (leer(fe.gib_undstat())) fe.setze_undstat(CQString());
}

}  // namespace

// Keeps the leading digits, at most twelve, and stops at the first other character: "12a34" gives
// "12", and " 12" gives an empty text. The comparison with 0 to 9 also turns away digits of other
// scripts, which QChar::isDigit would accept.
QString sap_meldungsnummer(const QString& text)
{
    QString ziffern;
    for (int i = 0; i < text.size() && i < 12; ++i) {
        const QChar c = text.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        ziffern += c;
    }
    return ziffern;
}

// Writes what sap_meldungsnummer leaves of the field's text and puts the same text back into the
// field, so that display and record agree even after a long or mixed text was pasted.
void schreibe_sapnummer(QLineEdit* feld, CVDNFehlerort& fehlerort, bool bf)
{
    const QString nummer = sap_meldungsnummer(feld->text());
    if (nummer != feld->text()) {
        // Without the blocker, setText would emit textChanged and enter the calling slot a second
        // time.
        const QSignalBlocker sperre(feld);
        feld->setText(nummer);
    }
    // The BF number lives in the member stkabk and the BN number in meldnum. setze_fehlerort reads
    // them back by the same pairing, so both places have to change together.
    if (bf)
        fehlerort.setze_stkabk(CQString(nummer));
    else
        fehlerort.setze_meldnum(CQString(nummer));
}

// Sets up the form and its connections but binds no data. The item becomes usable once
// setze_fehlerort or setze_stoerung has been called.
CFehlerorteItem_vadro::CFehlerorteItem_vadro(QWidget* eltern) : CWidget(eltern, CQString(), Qt::WindowFlags())
{
    form.setupUi(this);
    // Loading stays on until one of those two methods ends it, so nothing that happens to the
    // fields before then is taken for input.
    setze_laden(true);
    // The validator limits typing only; setText passes it by. Unfinished input such as a lone "-"
    // is let through as well, reaches fspgTextSlot and is stored there as an unset voltage.
    form.fspgEdit->setValidator(new QDoubleValidator(this));
    const QColor farbe = gib_sv_farbe_nichtvdn().gib_qcolor();
    for (QWidget* w : {form.fuwkennEdit, form.fuwnameEdit, form.fstkbezeichnungEdit, form.fegebietEdit,
                       form.fzwischenstatEdit, form.fundstatEdit, form.fspgEdit, form.fSAPBFMeldungsnummerEdit,
                       form.fSAPBNMeldungsnummerEdit})
        setze_hintergrundfarbe(w, farbe);

    // textChanged also fires when the program calls setText, unlike textEdited. That lets a picked
    // station run the same slots as a typed one, and it is why these slots have to look at fladen.
    const auto text = [this](QLineEdit* e, void (CFehlerorteItem_vadro::*slot)()) {
        connect(e, &QLineEdit::textChanged, this, slot);
    };
    const auto knopf = [this](QPushButton* b, void (CFehlerorteItem_vadro::*slot)()) {
        connect(b, &QPushButton::clicked, this, slot);
    };
    // Qt emits released for user actions and not for setChecked, so loading a record does not run
    // these slots. The new check state is already in place when the signal comes, and the slots
    // read it from the box.
    const auto kasten = [this](QCheckBox* b, void (CFehlerorteItem_vadro::*slot)()) {
        connect(b, &QCheckBox::released, this, slot);
    };
    knopf(form.fuwkennButton, &CFehlerorteItem_vadro::fuwkennSlot);
    text(form.fuwkennEdit, &CFehlerorteItem_vadro::fuwkennTextSlot);
    knopf(form.fuwnameButton, &CFehlerorteItem_vadro::fuwnameSlot);
    text(form.fuwnameEdit, &CFehlerorteItem_vadro::fuwnameTextSlot);
    text(form.fspgEdit, &CFehlerorteItem_vadro::fspgTextSlot);
    knopf(form.fstkbezButton, &CFehlerorteItem_vadro::fstkbezButtonSlot);
    text(form.fstkbezeichnungEdit, &CFehlerorteItem_vadro::fstkbezeichnungTextSlot);
    knopf(form.fegebietButton, &CFehlerorteItem_vadro::fegebietSlot);
    text(form.fegebietEdit, &CFehlerorteItem_vadro::fegebietTextSlot);
    knopf(form.fzwischenstatButton, &CFehlerorteItem_vadro::fzwischenstatSlot);
    text(form.fzwischenstatEdit, &CFehlerorteItem_vadro::fzwischenstatTextSlot);
    knopf(form.fundstatButton, &CFehlerorteItem_vadro::fundstatSlot);
    text(form.fundstatEdit, &CFehlerorteItem_vadro::fundstatTextSlot);
    text(form.fo1kenn, &CFehlerorteItem_vadro::ffo1kennTextSlot);
    text(form.fo2kenn, &CFehlerorteItem_vadro::ffo2kennTextSlot);
    text(form.fPLZEdit, &CFehlerorteItem_vadro::PLZTextSlot);
    text(form.fGemeindeschluesselEdit, &CFehlerorteItem_vadro::GemeindeschluesselTextSlot);
    text(form.fGemeindeEdit, &CFehlerorteItem_vadro::GemeindeTextSlot);
    text(form.fSAPBFMeldungsnummerEdit, &CFehlerorteItem_vadro::fSAPBFMeldungsnummerSlot);
    text(form.fSAPBNMeldungsnummerEdit, &CFehlerorteItem_vadro::fSAPBNMeldungsnummerSlot);
    kasten(form.checkL1, &CFehlerorteItem_vadro::SlotL1);
    kasten(form.checkL2, &CFehlerorteItem_vadro::SlotL2);
    kasten(form.checkL3, &CFehlerorteItem_vadro::SlotL3);
    kasten(form.checkM, &CFehlerorteItem_vadro::SlotM);
    kasten(form.checkAUS, &CFehlerorteItem_vadro::SlotAus);
    kasten(form.checkTT1, &CFehlerorteItem_vadro::SlotT1);
    kasten(form.checkZwang, &CFehlerorteItem_vadro::SlotZwang);
    kasten(form.checkUeber, &CFehlerorteItem_vadro::SlotUeber);
    text(form.vueber, &CFehlerorteItem_vadro::SlotUebergriff);
    text(form.vfehlerorter, &CFehlerorteItem_vadro::SlotFehlerorter);
    kasten(form.checkUSAusl, &CFehlerorteItem_vadro::SlotUSAusl);
    kasten(form.checkErflProbesch, &CFehlerorteItem_vadro::SlotErflProbesch);
    kasten(form.checkAWE, &CFehlerorteItem_vadro::SlotAWE);
    kasten(form.checkDiffSchutz, &CFehlerorteItem_vadro::SlotDiffSchutz);
    kasten(form.checkBuchholz, &CFehlerorteItem_vadro::SlotBuchholz);
    kasten(form.checkSS_Schutz, &CFehlerorteItem_vadro::SlotSSSchutz);
    kasten(form.checkUeberstrTrafo, &CFehlerorteItem_vadro::SlotUeberstrTrafo);

    // A button does not take ownership of a menu passed to setMenu. As children of the item, the
    // menus outlive being detached when a list grows too long, and can be attached again later.
    fmenu_stkbez = new QMenu(this);
    fmenu_zwischenstat = new QMenu(this);
    fmenu_undstat = new QMenu(this);
}

CFehlerorteItem_vadro::~CFehlerorteItem_vadro() = default;

// Switches the loading state and returns the previous one. Callers that may run inside another
// load put that value back instead of passing false; otherwise an inner call would end the outer
// load too early.
bool CFehlerorteItem_vadro::setze_laden(bool aladen)
{
    const bool vorher = fladen;
    fladen = aladen;
    blockSignals(aladen);
    // The station keys, the postcode and municipality fields and the two protection texts are not
    // in this list. Their signals still arrive during a load, and only the fladen check in their
    // slots stops the write.
    for (QWidget* w : {static_cast<QWidget*>(form.fuwkennButton), static_cast<QWidget*>(form.fuwkennEdit),
                       static_cast<QWidget*>(form.fuwnameButton), static_cast<QWidget*>(form.fuwnameEdit),
                       static_cast<QWidget*>(form.fstkbezButton), static_cast<QWidget*>(form.fstkbezeichnungEdit),
                       static_cast<QWidget*>(form.fegebietButton), static_cast<QWidget*>(form.fegebietEdit),
                       static_cast<QWidget*>(form.fzwischenstatButton), static_cast<QWidget*>(form.fzwischenstatEdit),
                       static_cast<QWidget*>(form.fundstatButton), static_cast<QWidget*>(form.fundstatEdit),
                       static_cast<QWidget*>(form.fspgEdit), static_cast<QWidget*>(form.fSAPBNMeldungsnummerEdit),
                       static_cast<QWidget*>(form.fSAPBFMeldungsnummerEdit)})
        w->blockSignals(aladen);
    return vorher;
}

bool CFehlerorteItem_vadro::ist_mittelspannung() const { return fstoerung && fstoerung->ist_mittelspannung(); }

bool CFehlerorteItem_vadro::ist_hochspannung() const { return fstoerung && fstoerung->ist_hochspannung(); }

// The condition for touching the record. When it holds, ffehlerort and fstoerung are both set, and
// the slots use them afterwards without testing for null.
bool CFehlerorteItem_vadro::darf_schreiben() const
{
    return !fgenerator && ffehlerort && fstoerung && fbearbeitbar && !fstoerung->ist_schreibgeschuetzt();
}

// In generator mode this holds although ffehlerort is null, so a method guarded only by this check
// has to test fgenerator before it writes to the record. In both modes a true result means that
// fstoerung is set.
bool CFehlerorteItem_vadro::ist_bearbeitbar() const
{
    return fgenerator ? fstoerung && fbearbeitbar : darf_schreiben();
}

// The order matters: ist_bearbeitbar comes first because it ensures that fstoerung can be
// dereferenced. Picking from lists needs write rights on top of what typing needs.
bool CFehlerorteItem_vadro::knoepfe_frei() const { return ist_bearbeitbar() && fstoerung->ist_schreibrechte(); }

// Prefilling changes the record merely because it is displayed, without any user action, so it
// asks for the write rights as well.
bool CFehlerorteItem_vadro::darf_vorbelegen() const { return darf_schreiben() && fstoerung->ist_schreibrechte(); }

// Does nothing in generator mode, where no fault location is being edited. The collected messages
// stay in the local text and are not shown from here.
void CFehlerorteItem_vadro::pruefe()
{
    if (!fstoerung || fgenerator) return;
    CQString meldungen;
    fstoerung->pruefe_plausibilitaet(meldungen, false);
}

// The map leads from key to name, with a table of its own for medium voltage. Without a
// disturbance ist_mittelspannung is false and the general table is used.
const std::map<QString, QString>& CFehlerorteItem_vadro::uw_tabelle() const
{
    return ist_mittelspannung() ? CVadro_stationen::gib_uw_tabelle_ms() : CVadro_stationen::gib_uw_tabelle();
}

// The inputs that aktualisiere_eingaben switches as a group. An input added to the form has to be
// added here too, or it stays enabled when the item is read-only.
QList<QWidget*> CFehlerorteItem_vadro::eingaben() const
{
    return {form.fuwkennButton,
            form.fuwkennEdit,
            form.fuwnameButton,
            form.fuwnameEdit,
            form.fspgEdit,
            form.fstkbezButton,
            form.fstkbezeichnungEdit,
            form.fegebietButton,
            form.fegebietEdit,
            form.fzwischenstatButton,
            form.fzwischenstatEdit,
            form.fundstatButton,
            form.fundstatEdit,
            form.fo1kenn,
            form.fo2kenn,
            form.fPLZEdit,
            form.fGemeindeschluesselEdit,
            form.fGemeindeEdit,
            form.fSAPBFMeldungsnummerEdit,
            form.fSAPBNMeldungsnummerEdit,
            form.checkL1,
            form.checkL2,
            form.checkL3,
            form.checkM,
            form.checkAUS,
            form.checkTT1,
            form.checkZwang,
            form.checkUeber,
            form.vueber,
            form.vfehlerorter,
            form.checkUSAusl,
            form.checkDiffSchutz,
            form.checkSS_Schutz,
            form.checkAWE,
            form.checkErflProbesch,
            form.checkBuchholz,
            form.checkUeberstrTrafo};
}

// Binds the item to a record and shows it, filling gaps from the same disturbance where writing is
// allowed. A null record, or one without a disturbance, leaves fstoerung null, which makes
// darf_schreiben false and disables the inputs.
void CFehlerorteItem_vadro::setze_fehlerort(CVDNFehlerort* afehlerort)
{
    setze_laden(true);
    fgenerator = false;
    fstoerung = nullptr;
    ffehlerort = afehlerort;
    CStoerung* st = afehlerort ? afehlerort->gib_stoerung() : nullptr;
    if (!st) {
        setze_laden(false);
        aktualisiere_eingaben();
        return;
    }
    if (st->ist_hochspannung()) {
        form.fegebietButton->hide();
        form.fegebietEdit->hide();
    } else {
        form.groupBoxUebergriff->hide();
    }
    // Has to be set before the rest: darf_vorbelegen and ist_mittelspannung both read fstoerung,
    // and with null they would suppress the prefilling and choose the wrong station tables.
    fstoerung = st;
    CVDNFehlerort& fe = *afehlerort;
    try {
        CQString name = fe.gib_uwsw_name();
        CQString kenn = fe.gib_uwsw_kenn();
        CQString netzgrp = fe.gib_netzgrp();
        CQString stkbez = fe.gib_betriebsmittelname();
        CQString spg(kundeneintritt::zahl_text(fe.gib_impedanz()));
        // A record without a substation takes substation and circuit from the first fault location
        // of the disturbance that names one. The record may be in that list itself, but its name
        // is still empty, so it is passed over.
        if (name.isEmpty() && darf_vorbelegen()) {
            for (const CVDNFehlerort* fo : st->gib_fehlerorte()) {
                if (!fo || fo->gib_uwsw_name().isEmpty()) continue;
                name = fo->gib_uwsw_name();
                stkbez = fo->gib_betriebsmittelname();
                qDebug().noquote() << QStringLiteral("FE :%1: :%2: %3").arg(name, stkbez).arg(1);
                // The key is looked up by name in the station tables, not copied from the other
                // fault location.
                kenn = CVadro_stationen::gib_kennung_zu_uw(name, ist_mittelspannung());
                fe.setze_uwsw_kenn(kenn);
                fe.setze_uwsw_name(name);
                bereinige(fe);
                fe.setze_betriebsmittelname(stkbez);
                // A voltage that is already set is kept. Otherwise it comes from the first fault
                // location on the same circuit that has one: if another entry on circuit "K1"
                // holds 20, this record gets 20. The record itself also matches the circuit by
                // now, but is skipped because its voltage is unset.
                if (fe.gib_impedanz() == NICHT_GESETZT) {
                    for (const CVDNFehlerort* f2 : st->gib_fehlerorte()) {
                        if (!f2 || f2->gib_betriebsmittelname() != stkbez || f2->gib_impedanz() == NICHT_GESETZT)
                            continue;
                        fe.setze_impedanz(f2->gib_impedanz());
                        spg = CQString(kundeneintritt::zahl_text(f2->gib_impedanz()));
                        break;
                    }
                }
                break;
            }
        }
        // The disturbance's own operating site serves as default for the area, and only as long as
        // the record has none.
        if (netzgrp.isEmpty() && !st->gib_droenmel_betriebsstelle().isEmpty() && darf_vorbelegen()) {
            netzgrp = st->gib_droenmel_betriebsstelle();
            fe.setze_netzgrp(netzgrp);
        }
        // The substation name has to be in its field before aktualisiere_stkbez_menu, which reads
        // the name from there to fetch the circuits. The circuit text follows afterwards, so the
        // station lists are fetched again further down, once both fields are final.
        form.fuwkennEdit->setText(kenn);
        form.fuwnameEdit->setText(name);
        aktualisiere_stkbez_menu();
        form.fegebietEdit->setText(netzgrp);
        form.fstkbezeichnungEdit->setText(stkbez);
        form.fzwischenstatEdit->setText(fe.gib_zwischenstat_name());
        form.fo1kenn->setText(fe.gib_zwischenstat_kenn());
        form.fundstatEdit->setText(fe.gib_undstat_name());
        form.fo2kenn->setText(fe.gib_undstat_kenn());
        form.fspgEdit->setText(spg);
        form.fPLZEdit->setText(fe.gib_plz());
        form.fGemeindeschluesselEdit->setText(fe.gib_gemeindeschluessel());
        form.fGemeindeEdit->setText(fe.gib_gemeinde());
        const CQString station = fe.gib_zwischenstat_kenn();
        // Only the postcode is tested, but all three values are replaced by those of the station.
        // They are written to the record explicitly, because during loading the text slots ignore
        // what setText changes.
        if (fe.gib_plz().isEmpty() && !station.isEmpty() && darf_vorbelegen()) {
            const CStationsgemeinde ort = CVadro_stationen::gib_station_gemeinde(station);
            form.fGemeindeschluesselEdit->setText(ort.fgemeindeschluessel);
            form.fGemeindeEdit->setText(ort.fgemeinde);
            form.fPLZEdit->setText(ort.fplz);
            fe.setze_gemeindeschluessel(ort.fgemeindeschluessel);
            fe.setze_gemeinde(ort.fgemeinde);
            fe.setze_plz(ort.fplz);
        }
        form.fSAPBNMeldungsnummerEdit->setText(fe.gib_meldnum());
        form.fSAPBFMeldungsnummerEdit->setText(fe.gib_stkabk());
        aktualisiere_stationsmenues();
        form.vfehlerorter->setze_text(fe.gib_schutz_fehlerorter());
        form.checkL1->setChecked(fe.ist_phase_l1());
        form.checkL2->setChecked(fe.ist_phase_l2());
        form.checkL3->setChecked(fe.ist_phase_l3());
        form.checkM->setChecked(fe.ist_phase_n());
        form.checkAUS->setChecked(fe.ist_schutz_aus());
        form.checkTT1->setChecked(fe.ist_schutz_t1());
        form.checkZwang->setChecked(fe.ist_schutz_zwang());
        form.checkUeber->setChecked(fe.ist_schutz_ueber());
        if (fe.gib_schutz_uebergriff().isEmpty())
            form.vueber->loesche_text();
        else
            form.vueber->setze_text(fe.gib_schutz_uebergriff());
        form.checkUSAusl->setChecked(fe.ist_schutz_usausl());
        form.checkErflProbesch->setChecked(fe.ist_schutz_erflprobesch());
        form.checkAWE->setChecked(fe.ist_schutz_awe());
        form.checkDiffSchutz->setChecked(fe.ist_diffschutz());
        form.checkBuchholz->setChecked(fe.ist_buchholzschutz());
        form.checkSS_Schutz->setChecked(fe.ist_ssschutz());
        form.checkUeberstrTrafo->setChecked(fe.ist_ueberstr());
    } catch (CFehlerBasis& fehler) {
        // The error ends here, so control still reaches the end of loading below. If it left the
        // method, fladen would stay set and the fields would go on ignoring input.
        fang_element(fehler, "CFehlerorteItem_vadro", __LINE__);
    }
    setze_laden(false);
    // Comes last because it depends on what was just loaded: the list sizes, the box that frees
    // the reach text, and whether the record already has a postcode and municipality.
    aktualisiere_eingaben();
}

// Switches to generator mode: no record, only the fields for substation and circuit visible,
// preset from the first fault location that names a substation. Later choices stay in the form's
// fields.
void CFehlerorteItem_vadro::setze_stoerung(CStoerung* astoerung)
{
    setze_laden(true);
    fgenerator = true;
    fstoerung = astoerung;
    ffehlerort = nullptr;
    for (QWidget* w : std::initializer_list<QWidget*>{
             form.groupBoxSchutzdaten, form.line1, form.fnrLabel, form.fegebietButton, form.fegebietEdit,
             form.fzwischenstatButton, form.fzwischenstatEdit, form.fundstatButton, form.fundstatEdit,
             form.spgtextLabel, form.fspgEdit, form.fo1kenn, form.fo2kenn, form.LPLZ, form.fPLZEdit,
             form.fGemeindeschluesselEdit, form.fGemeindeEdit, form.LSAP_BNMeldungsnummer,
             form.fSAPBNMeldungsnummerEdit, form.LSAP_BFMeldungsnummer, form.fSAPBFMeldungsnummerEdit})
        w->hide();
    // Without a record the text slots store nothing, so in this mode the three fields change only
    // through the selection buttons.
    form.fuwkennEdit->setReadOnly(true);
    form.fuwnameEdit->setReadOnly(true);
    form.fstkbezeichnungEdit->setReadOnly(true);
    if (fstoerung) {
        try {
            // Reads the station data for this disturbance and voltage level before the first
            // lookup below. A returned error text is reported and the method goes on.
            const CQString fehler =
                CVadro_stationen::lese_daten(fstoerung->gib_vadroideinsatz(), fstoerung->ist_mittelspannung());
            if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
            QString name, stkbez;
            for (const CVDNFehlerort* fo : fstoerung->gib_fehlerorte()) {
                if (!fo || fo->gib_uwsw_name().isEmpty()) continue;
                name = fo->gib_uwsw_name();
                stkbez = fo->gib_betriebsmittelname();
                qDebug().noquote() << QStringLiteral("FE :%1: :%2: %3").arg(name, stkbez).arg(1);
                break;
            }
            qDebug().noquote() << QStringLiteral("uw :%1: stk :%2: stat :%3").arg(name, stkbez, QString());
            if (!name.isEmpty()) {
                form.fuwnameEdit->setText(name);
                form.fuwkennEdit->setText(CVadro_stationen::gib_kennung_zu_uw(CQString(name), ist_mittelspannung()));
                // The name has to be in its field first, since the circuit list is fetched by it.
                aktualisiere_stkbez_menu();
                if (!stkbez.isEmpty()) form.fstkbezeichnungEdit->setText(stkbez);
            }
        } catch (CFehlerBasis& fehler) {
            fang_element(fehler, "CFehlerorteItem_vadro", __LINE__);
        }
    }
    setze_laden(false);
    aktualisiere_eingaben();
}

void CFehlerorteItem_vadro::setze_nummer(int anr)
{
    fnummer = anr;
    form.fnrLabel->setText(QStringLiteral("%1").arg(anr));
}

void CFehlerorteItem_vadro::setze_bearbeitbar(bool abearbeitbar)
{
    fbearbeitbar = abearbeitbar;
    aktualisiere_eingaben();
}

// Works from coarse to fine: first every input follows ist_bearbeitbar, then single ones are
// narrowed. The order has to stay, because the loop would undo any restriction made before it.
void CFehlerorteItem_vadro::aktualisiere_eingaben()
{
    const bool frei = ist_bearbeitbar();
    for (QWidget* w : eingaben()) w->setEnabled(frei);
    const bool knoepfe = knoepfe_frei();
    // A selection button is on only if there is something to select. The counts come from the last
    // refresh of the lists, so this method has to run after they have changed or the refresh has
    // to set the buttons itself, as it does.
    form.fzwischenstatButton->setEnabled(knoepfe && fanz_stationen > 0);
    form.fundstatButton->setEnabled(knoepfe && fanz_stationen > 0);
    form.fstkbezButton->setEnabled(knoepfe && fanz_stkbez > 0);
    const bool ueber = form.checkUeber->isChecked();
    form.vueber->setze_aktiv(frei && ueber);
    if (frei && form.vueber->text().isEmpty()) form.vueber->setze_pflicht(ueber);
    // What follows looks at the record, which generator mode does not have.
    if (!ffehlerort || !fstoerung) return;
    // Except at high voltage, the station keys come with the picked station and are not typed.
    if (!fstoerung->ist_hochspannung()) {
        form.fo1kenn->setEnabled(false);
        form.fo2kenn->setEnabled(false);
    }
    // A value already in the record locks its field, while an empty one stays open: with a
    // postcode but no municipality name, only the name can be typed. Typing does not lock the
    // field at once, since the text slots do not call this method.
    form.fPLZEdit->setEnabled(frei && ffehlerort->gib_plz().isEmpty());
    form.fGemeindeschluesselEdit->setEnabled(frei && ffehlerort->gib_gemeindeschluessel().isEmpty());
    form.fGemeindeEdit->setEnabled(frei && ffehlerort->gib_gemeinde().isEmpty());
}

// Shows the record's substation again without writing it back. The circuit list is not refreshed
// here.
void CFehlerorteItem_vadro::zeige_uw()
{
    if (!ffehlerort) return;
    const bool vorher = setze_laden(true);
    form.fuwnameEdit->setText(ffehlerort->gib_uwsw_name());
    form.fuwkennEdit->setText(ffehlerort->gib_uwsw_kenn());
    setze_laden(vorher);
}

// ---- lists and menus

void CFehlerorteItem_vadro::aktualisiere_stkbez_menu()
{
    // Fetches the circuits for the substation name in the field, so callers set that field first.
    // The button is off from the start and comes back only if there are circuits and the user may
    // pick.
    const bool vorher = fladen;
    form.fstkbezButton->setEnabled(false);
    fstkbez = CVadro_stationen::gib_stkbez_liste(CQString(form.fuwnameEdit->text()), ist_mittelspannung());
    fanz_stkbez = fstkbez.size();
    if (fanz_stkbez > fmenu_grenze) {
        // Above the limit the button loses its menu, and a click opens the table dialog of
        // fstkbezButtonSlot.
        form.fstkbezButton->setMenu(nullptr);
    } else {
        fmenu_stkbez->clear();
        for (int i = 0; i < fstkbez.size(); ++i) {
            // Qt puts the part of a menu text after the tab into the right-hand column, so the
            // voltage lines up beside the circuit name.
            QAction* a = fmenu_stkbez->addAction(menutext(fstkbez.at(i).first + QLatin1Char('\t') + fstkbez.at(i).second));
            // The action remembers only the position in fstkbez. List and menu therefore have to
            // be renewed together, or an action would pick a different circuit.
            connect(a, &QAction::triggered, this, [this, i] { cstkbezeichnungSlot(i); });
        }
        form.fstkbezButton->setMenu(fmenu_stkbez);
    }
    if (knoepfe_frei()) form.fstkbezButton->setEnabled(fanz_stkbez > 0);
    // The circuit in the field may not exist in the new substation, and then its stations have to
    // go too.
    pruefe_stkbez();
    setze_laden(vorher);
}

void CFehlerorteItem_vadro::pruefe_stkbez()
{
    // The circuit has to match an entry exactly, including case. With circuits "K1" and "K2", the
    // text "K2" loads its stations, while "K3" empties the station list but stays in the field as
    // free text.
    const QString kreis = form.fstkbezeichnungEdit->text();
    for (const auto& paar : fstkbez) {
        if (paar.first == kreis) {
            aktualisiere_stationsmenues();
            return;
        }
    }
    // The stations belong to a circuit of the substation.
    fstationen.clear();
    // The count has to drop along with the list, because aktualisiere_eingaben enables the station
    // buttons by it. Actions still left in the menus do no harm: their positions fail the range
    // check in the slots.
    fanz_stationen = 0;
    form.fzwischenstatButton->setEnabled(false);
    form.fundstatButton->setEnabled(false);
}

// Both station buttons offer the same list, fetched once for the substation and circuit now in the
// fields. Both fields have to be current before the call.
void CFehlerorteItem_vadro::aktualisiere_stationsmenues()
{
    const bool vorher = setze_laden(true);
    fstationen = CVadro_stationen::gib_stat_popliste(CQString(form.fuwnameEdit->text()),
                                                     CQString(form.fstkbezeichnungEdit->text()), ist_mittelspannung());
    fanz_stationen = fstationen.size();
    fuelle_stationsmenu(form.fzwischenstatButton, fmenu_zwischenstat, true);
    fuelle_stationsmenu(form.fundstatButton, fmenu_undstat, false);
    setze_laden(vorher);
}

// The flag decides which of the two stations an action sets. The actions hold positions in
// fstationen, so the menu is rebuilt after each fetch, which also drops the old actions and their
// connections.
void CFehlerorteItem_vadro::fuelle_stationsmenu(QPushButton* knopf, QMenu* menu, bool fehlerobjekt)
{
    if (fanz_stationen > fmenu_grenze) {
        knopf->setMenu(nullptr);
    } else {
        menu->clear();
        for (int i = 0; i < fstationen.size(); ++i) {
            QAction* a = menu->addAction(menutext(fstationen.at(i)));
            if (fehlerobjekt)
                connect(a, &QAction::triggered, this, [this, i] { czwischenstatSlot(i); });
            else
                connect(a, &QAction::triggered, this, [this, i] { cundstatSlot(i); });
        }
        knopf->setMenu(menu);
    }
    knopf->setEnabled(knoepfe_frei() && fanz_stationen > 0);
}

// Keeps one dialog at a time. It lives on after closing, so the caller can still read the chosen
// columns, but a pointer to it is void after the next call.
CAuswahlTabelle* CFehlerorteItem_vadro::neue_auswahl(int spalten)
{
    delete fauswahl;
    fauswahl = new CAuswahlTabelle(spalten, this);
    return fauswahl;
}

// ---- stations

void CFehlerorteItem_vadro::fzwischenstatSlot() { buttonsstatSlot(form.fzwischenstatEdit); }

void CFehlerorteItem_vadro::fundstatSlot() { buttonsstatSlot(form.fundstatEdit); }

void CFehlerorteItem_vadro::buttonsstatSlot(QLineEdit* astatEdit)
{
    if (!darf_schreiben() || !astatEdit) return;
    // The field passed in tells which of the two stations is meant.
    const bool fehlerobjekt = astatEdit == form.fzwischenstatEdit;
    // A short list needs no dialog: the menu is filled again, and the choice arrives later through
    // its actions.
    if (fanz_stationen <= fmenu_grenze) {
        fuelle_stationsmenu(fehlerobjekt ? form.fzwischenstatButton : form.fundstatButton,
                            fehlerobjekt ? fmenu_zwischenstat : fmenu_undstat, fehlerobjekt);
        return;
    }
    CAuswahlTabelle* dialog = neue_auswahl(1);
    dialog->setWindowTitle(tr("Auswahl Stationsname"));
    dialog->setze_eintrag(0, CQString(tr("Stationsname")), -1);
    // The single column holds the whole entry, name and key, because uebernimm_station needs both.
    // The current row is found by name alone, as the field shows no key.
    for (const QString& eintrag : fstationen)
        dialog->fuege_zeile_an(QVector<QVariant>{eintrag}, name_teil(eintrag) == astatEdit->text());
    dialog->passe_tabelle_an();
    if (!dialog->zeige_modal()) return;
    const QString gewaehlt = dialog->gib_spalte(0);
    qDebug().noquote() << QStringLiteral("Selected : key:%1:").arg(gewaehlt);
    uebernimm_station(fehlerobjekt, gewaehlt);
}

// The common end of menu and dialog choice. The menu slots test only the position, so the right to
// write is checked here.
void CFehlerorteItem_vadro::uebernimm_station(bool fehlerobjekt, const QString& eintrag)
{
    if (!darf_schreiben()) return;
    const QString name = name_teil(eintrag);
    const QString kenn = kenn_teil(eintrag);
    if (fehlerobjekt) {
        // The name goes in before the key. This setText runs fzwischenstatTextSlot, which at
        // medium voltage clears the key and the municipality fields; in the reverse order it would
        // wipe the key just set. The complete entry and the place data follow and have the last
        // word.
        form.fzwischenstatEdit->setText(name);
        form.fo1kenn->setText(kenn);
        ffehlerort->setze_zwischenstat(CQString(eintrag));
        bereinige(*ffehlerort);
        // Only this station decides the municipality; the one in the else branch leaves it alone.
        setze_ortsdaten(CQString(kenn));
    } else {
        form.fundstatEdit->setText(name);
        form.fo2kenn->setText(kenn);
        ffehlerort->setze_undstat(CQString(eintrag));
        bereinige(*ffehlerort);
    }
}

// Expects a bound record, which uebernimm_station has checked. What the station supplies is
// locked, and what it leaves empty is emptied in the record too and opened for typing. A station
// with a postcode but no municipality name thus leaves only the name field enabled.
void CFehlerorteItem_vadro::setze_ortsdaten(const CQString& kennung)
{
    const CStationsgemeinde ort = CVadro_stationen::gib_station_gemeinde(kennung);
    form.fGemeindeschluesselEdit->setText(ort.fgemeindeschluessel);
    form.fGemeindeEdit->setText(ort.fgemeinde);
    form.fPLZEdit->setText(ort.fplz);
    ffehlerort->setze_gemeindeschluessel(ort.fgemeindeschluessel);
    ffehlerort->setze_gemeinde(ort.fgemeinde);
    ffehlerort->setze_plz(ort.fplz);
    form.fGemeindeschluesselEdit->setEnabled(ort.fgemeindeschluessel.isEmpty());
    form.fGemeindeEdit->setEnabled(ort.fgemeinde.isEmpty());
    form.fPLZEdit->setEnabled(ort.fplz.isEmpty());
}

void CFehlerorteItem_vadro::czwischenstatSlot(int idd)
{
    // The list may have been emptied since the menu was built, so the position is checked before
    // use.
    if (idd < 0 || idd >= fstationen.size()) return;
    qDebug().noquote() << QStringLiteral("item %1 :%2:").arg(idd).arg(fstationen.at(idd));
    uebernimm_station(true, fstationen.at(idd));
}

void CFehlerorteItem_vadro::cundstatSlot(int idd)
{
    if (idd < 0 || idd >= fstationen.size()) return;
    qDebug().noquote() << QStringLiteral("item %1 :%2:").arg(idd).arg(fstationen.at(idd));
    uebernimm_station(false, fstationen.at(idd));
}

void CFehlerorteItem_vadro::czwischenstatTextSlot()
{
    // Takes the first station of the list; if the list is empty, the range check in
    // czwischenstatSlot ends the call.
    if (!fladen) czwischenstatSlot(0);
}

void CFehlerorteItem_vadro::cundstatTextSlot()
{
    if (!fladen) cundstatSlot(0);
}

// ---- circuits

void CFehlerorteItem_vadro::cstkbezeichnungSlot(int idd)
{
    // Applies a circuit from the menu in both modes. The record is written only outside generator
    // mode; in generator mode a signal reports the change instead.
    if (fladen || !ist_bearbeitbar() || idd < 0 || idd >= fstkbez.size()) return;
    const QString kreis = fstkbez.at(idd).first;
    const QString spg = fstkbez.at(idd).second;
    qDebug().noquote() << QStringLiteral("item: %1").arg(kreis + QLatin1Char('\t') + spg);
    {
        // Without loading, this setText would run fstkbezeichnungTextSlot, and the circuit would
        // be stored, checked and its stations fetched twice.
        const bool vorher = setze_laden(true);
        form.fstkbezeichnungEdit->setText(kreis);
        setze_laden(vorher);
    }
    if (!fgenerator) {
        ffehlerort->setze_betriebsmittelname(CQString(kreis));
        pruefe();
    }
    const double wert = spannung(spg);
    if (fgenerator)
        emit wert_geandert_signal();
    else
        ffehlerort->setze_impedanz(wert);
    // Loading is over by now, so a changed text reaches fspgTextSlot, which stores the same
    // voltage again and runs the plausibility check with it.
    form.fspgEdit->setText(spg);
    aktualisiere_stationsmenues();
}

void CFehlerorteItem_vadro::cstkbezeichnungTextSlot()
{
    if (!fladen) cstkbezeichnungSlot(0);
}

void CFehlerorteItem_vadro::fstkbezButtonSlot()
{
    // Serves both modes, so the writes below are tied to fgenerator. An empty list opens no
    // dialog.
    if (!ist_bearbeitbar() || fanz_stkbez < 1) return;
    CAuswahlTabelle* dialog = neue_auswahl(2);
    dialog->setWindowTitle(tr("Auswahl Skr./Feld-Name"));
    dialog->setze_eintrag(0, CQString(tr("Skr./Feld-Name")), -1);
    dialog->setze_eintrag(1, CQString(tr("Spannung")), -1);
    const QString jetzt = form.fstkbezeichnungEdit->text();
    for (const auto& paar : fstkbez)
        dialog->fuege_zeile_an(QVector<QVariant>{paar.first, paar.second}, paar.first == jetzt);
    dialog->passe_tabelle_an();
    if (!dialog->zeige_modal()) return;
    const QString kreis = dialog->gib_spalte(0);
    const QString spg = dialog->gib_spalte(1);
    if (!fgenerator) {
        ffehlerort->setze_betriebsmittelname(CQString(kreis));
        ffehlerort->setze_impedanz(spannung(spg));
    }
    {
        // Both texts are set under loading, so the writes above are the only ones for this choice.
        const bool vorher = setze_laden(true);
        form.fstkbezeichnungEdit->setText(kreis);
        form.fspgEdit->setText(spg);
        setze_laden(vorher);
    }
    // Only now do the fields hold the new circuit, from which the stations are fetched.
    aktualisiere_stationsmenues();
}

// ---- substations

void CFehlerorteItem_vadro::fuwkennSlot() { waehle_uw(true); }

void CFehlerorteItem_vadro::fuwnameSlot() { waehle_uw(false); }

// One dialog for both buttons with the columns swapped: by key, column 0 holds the key and column
// 1 the name, by name the other way round. Filling, preselecting and reading back have to follow
// the same order.
void CFehlerorteItem_vadro::waehle_uw(bool nach_kennung)
{
    if (!ist_bearbeitbar()) return;
    const std::map<QString, QString>& tabelle = uw_tabelle();
    if (tabelle.empty()) return;
    CAuswahlTabelle* dialog = neue_auswahl(2);
    if (nach_kennung) dialog->setWindowTitle(tr("Auswahl UW/SH/SST"));
    dialog->setze_eintrag(0, CQString(nach_kennung ? tr("Kennung") : tr("Name")), -1);
    dialog->setze_eintrag(1, CQString(nach_kennung ? tr("Name") : tr("Kennung")), -1);
    const QString kenn_jetzt = form.fuwkennEdit->text();
    const QString name_jetzt = form.fuwnameEdit->text();
    for (const auto& [kenn, name] : tabelle) {
        if (nach_kennung)
            dialog->fuege_zeile_an(QVector<QVariant>{kenn, name}, kenn == kenn_jetzt);
        else
            dialog->fuege_zeile_an(QVector<QVariant>{name, kenn}, name == name_jetzt);
    }
    dialog->passe_tabelle_an();
    if (dialog->zeige_modal()) {
        const CQString kenn = dialog->gib_spalte(nach_kennung ? 0 : 1);
        const CQString name = dialog->gib_spalte(nach_kennung ? 1 : 0);
        if (!fgenerator) {
            ffehlerort->setze_uwsw_kenn(kenn);
            ffehlerort->setze_uwsw_name(name);
            bereinige(*ffehlerort);
        }
        // Otherwise each of the two texts would run its slot, which looks up the counterpart,
        // overwrites the other field and rebuilds the circuit menu.
        const bool vorher = setze_laden(true);
        form.fuwkennEdit->setText(kenn);
        form.fuwnameEdit->setText(name);
        setze_laden(vorher);
        aktualisiere_stkbez_menu();
    }
    if (!fgenerator) pruefe();
}

// Stores the typed name and adds the matching key. A name the tables do not know, such as one half
// typed, leaves the previous key in place.
void CFehlerorteItem_vadro::fuwnameTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    const CQString text(form.fuwnameEdit->text());
    ffehlerort->setze_uwsw_name(text);
    if (text.isEmpty()) {
        ffehlerort->setze_uwsw_kenn(CQString());
        // Runs fuwkennTextSlot in turn, which clears the name. The name is already empty, and
        // QLineEdit emits no textChanged for an unchanged text, so the exchange ends there.
        form.fuwkennEdit->clear();
    } else {
        const CQString kenn = CVadro_stationen::gib_kennung_zu_uw(text, ist_mittelspannung());
        if (!kenn.isEmpty()) {
            ffehlerort->setze_uwsw_kenn(kenn);
            // This also runs fuwkennTextSlot, which looks up the name for the key. If it finds the
            // same name, the field does not change and no further round starts.
            form.fuwkennEdit->setText(kenn);
        }
    }
    bereinige(*ffehlerort);
    pruefe();
    aktualisiere_stkbez_menu();
}

// The counterpart of fuwnameTextSlot: stores the typed key and adds the name if the tables know
// one, otherwise the old name stays.
void CFehlerorteItem_vadro::fuwkennTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    const CQString text(form.fuwkennEdit->text());
    ffehlerort->setze_uwsw_kenn(text);
    if (text.isEmpty()) {
        ffehlerort->setze_uwsw_name(CQString());
        form.fuwnameEdit->clear();
    } else {
        const CQString name = CVadro_stationen::gib_uw_zu_kennung(text, ist_mittelspannung());
        if (!name.isEmpty()) {
            ffehlerort->setze_uwsw_name(name);
            form.fuwnameEdit->setText(name);
        }
    }
    bereinige(*ffehlerort);
    // Comes after the name has been set, because the circuits are fetched by name and not by key.
    aktualisiere_stkbez_menu();
    pruefe();
}

// ---- earth-fault area

void CFehlerorteItem_vadro::fegebietSlot()
{
    // Offers the areas that the station data know for the substation. Their numbers come from a
    // separate list for the year and network of the disturbance.
    if (!darf_schreiben()) return;
    const QStringList gebiete = CVadro_stationen::gib_egebiet_liste(CQString(form.fuwnameEdit->text()));
    if (gebiete.isEmpty()) return;
    const CSchluessel k = fstoerung->gib_schluessel();
    std::map<QString, QString> nummern;
    // If a designation occurs twice, emplace keeps the number found first.
    for (const SErdschlussgebiet& g : gib_egebiete(static_cast<int>(k.jahr), k.netz_nr))
        nummern.emplace(g.bezeichnung, g.nummer);
    CAuswahlTabelle* dialog = neue_auswahl(2);
    dialog->setWindowTitle(tr("Auswahl E-Gebiet"));
    dialog->setze_eintrag(0, CQString(tr("E-Gebiet")), -1);
    dialog->setze_eintrag(1, CQString(tr("Nummer")), -1);
    const QString jetzt = form.fegebietEdit->text();
    for (const QString& g : gebiete) {
        const auto it = nummern.find(g);
        // An area without a known number shows its designation in both columns: "Nord" appears as
        // "Nord" and "Nord", or as "Nord" and "12" if 12 is listed for it. Only the designation is
        // stored.
        dialog->fuege_zeile_an(QVector<QVariant>{g, it == nummern.end() ? g : it->second}, g == jetzt);
    }
    dialog->passe_tabelle_an();
    if (dialog->zeige_modal()) {
        const CQString gebiet = dialog->gib_spalte(0);
        ffehlerort->setze_netzgrp(gebiet);
        const bool vorher = setze_laden(true);
        form.fegebietEdit->setText(gebiet);
        setze_laden(vorher);
    }
    pruefe();
}

void CFehlerorteItem_vadro::fegebietTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_netzgrp(CQString(form.fegebietEdit->text()));
    pruefe();
}

// Takes over the disturbance's operating site even if an area is already entered, unlike the
// prefilling in setze_fehlerort. An empty site changes nothing.
void CFehlerorteItem_vadro::fegebietexternSlot()
{
    if (!fstoerung || !darf_schreiben()) return;
    const CQString gebiet = fstoerung->gib_droenmel_betriebsstelle();
    if (gebiet.isEmpty()) return;
    const bool vorher = setze_laden(true);
    form.fegebietEdit->setText(gebiet);
    ffehlerort->setze_netzgrp(gebiet);
    setze_laden(vorher);
}

// ---- other text fields

void CFehlerorteItem_vadro::fstkbezeichnungTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_betriebsmittelname(CQString(form.fstkbezeichnungEdit->text()));
    pruefe();
    // The stations follow each keystroke. With circuits "K1" and "K12", typing the latter first
    // loads the stations of "K1" and then those of "K12". The voltage stays as it is.
    pruefe_stkbez();
}

void CFehlerorteItem_vadro::fzwischenstatTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_zwischenstat_name(CQString(form.fzwischenstatEdit->text()));
    bereinige(*ffehlerort);
    // At medium voltage a typed name no longer belongs to the old key and place, so these are
    // cleared and opened for input. The calls to clear run the slots of those fields, which
    // empties the record as well. At other voltage levels they keep their values.
    if (ist_mittelspannung()) {
        form.fo1kenn->clear();
        for (QLineEdit* e : {form.fPLZEdit, form.fGemeindeschluesselEdit, form.fGemeindeEdit}) {
            e->clear();
            e->setEnabled(true);
        }
    }
    pruefe();
}

void CFehlerorteItem_vadro::fundstatTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_undstat_name(CQString(form.fundstatEdit->text()));
    bereinige(*ffehlerort);
    // This station has no place data, so at medium voltage only its key is dropped, in the record
    // too, by way of ffo2kennTextSlot.
    if (ist_mittelspannung()) form.fo2kenn->clear();
    pruefe();
}

void CFehlerorteItem_vadro::ffo1kennTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_zwischenstat_kenn(CQString(form.fo1kenn->text()));
    // Once the key is deleted and the name is empty as well, this removes what is left of the
    // entry.
    bereinige(*ffehlerort);
}

void CFehlerorteItem_vadro::ffo2kennTextSlot()
{
    if (fladen || !darf_schreiben()) return;
    ffehlerort->setze_undstat_kenn(CQString(form.fo2kenn->text()));
    bereinige(*ffehlerort);
}

void CFehlerorteItem_vadro::PLZTextSlot()
{
    // The test of fladen is essential here and in the two municipality slots, because setze_laden
    // does not block the signals of these fields.
    if (!fladen && darf_schreiben()) ffehlerort->setze_plz(CQString(form.fPLZEdit->text()));
}

void CFehlerorteItem_vadro::GemeindeschluesselTextSlot()
{
    if (!fladen && darf_schreiben())
        ffehlerort->setze_gemeindeschluessel(CQString(form.fGemeindeschluesselEdit->text()));
}

void CFehlerorteItem_vadro::GemeindeTextSlot()
{
    if (!fladen && darf_schreiben()) ffehlerort->setze_gemeinde(CQString(form.fGemeindeEdit->text()));
}

void CFehlerorteItem_vadro::fspgTextSlot()
{
    if (fladen || fgenerator || !darf_schreiben()) return;
    // An empty or unreadable text is stored as NICHT_GESETZT, so clearing the field removes the
    // voltage and does not set it to zero.
    ffehlerort->setze_impedanz(spannung(form.fspgEdit->text()));
    pruefe();
}

void CFehlerorteItem_vadro::fSAPBNMeldungsnummerSlot()
{
    if (!fladen && darf_schreiben()) schreibe_sapnummer(form.fSAPBNMeldungsnummerEdit, *ffehlerort, false);
}

void CFehlerorteItem_vadro::fSAPBFMeldungsnummerSlot()
{
    if (!fladen && darf_schreiben()) schreibe_sapnummer(form.fSAPBFMeldungsnummerEdit, *ffehlerort, true);
}

// ---- protection data

#define ORV_SCHUTZSLOT(SLOT, BOX, SETZE)                                        \
    void CFehlerorteItem_vadro::SLOT()                                          \
    {                                                                           \
        if (darf_schreiben()) ffehlerort->SETZE(form.BOX->isChecked());         \
    }
// Each line ties a box to its setter, and setze_fehlerort loads the boxes by the same pairs, such
// as checkM with phase_n. The overreach box has its own slot because it also controls a text
// field.
ORV_SCHUTZSLOT(SlotL1, checkL1, setze_phase_l1)
ORV_SCHUTZSLOT(SlotL2, checkL2, setze_phase_l2)
ORV_SCHUTZSLOT(SlotL3, checkL3, setze_phase_l3)
ORV_SCHUTZSLOT(SlotM, checkM, setze_phase_n)
ORV_SCHUTZSLOT(SlotAus, checkAUS, setze_schutz_aus)
ORV_SCHUTZSLOT(SlotT1, checkTT1, setze_schutz_t1)
ORV_SCHUTZSLOT(SlotZwang, checkZwang, setze_schutz_zwang)
ORV_SCHUTZSLOT(SlotUSAusl, checkUSAusl, setze_schutz_usausl)
ORV_SCHUTZSLOT(SlotErflProbesch, checkErflProbesch, setze_schutz_erflprobesch)
ORV_SCHUTZSLOT(SlotAWE, checkAWE, setze_schutz_awe)
ORV_SCHUTZSLOT(SlotDiffSchutz, checkDiffSchutz, setze_diffschutz)
ORV_SCHUTZSLOT(SlotBuchholz, checkBuchholz, setze_buchholzschutz)
ORV_SCHUTZSLOT(SlotSSSchutz, checkSS_Schutz, setze_ssschutz)
ORV_SCHUTZSLOT(SlotUeberstrTrafo, checkUeberstrTrafo, setze_ueberstr)
#undef ORV_SCHUTZSLOT

void CFehlerorteItem_vadro::SlotUeber()
{
    // Writes only the flag to the record; the text beside the box is stored by SlotUebergriff. The
    // text field follows the box at once, without a full aktualisiere_eingaben.
    if (!darf_schreiben()) return;
    const bool an = form.checkUeber->isChecked();
    ffehlerort->setze_schutz_ueber(an);
    form.vueber->setze_aktiv(an);
    if (an) form.vueber->setze_pflicht(true);
}

void CFehlerorteItem_vadro::SlotUebergriff()
{
    // The signals of this field are not blocked during loading either, so fladen keeps a text that
    // has just been loaded from being written back.
    if (!fladen && darf_schreiben()) ffehlerort->setze_schutz_uebergriff(form.vueber->gib_text());
}

void CFehlerorteItem_vadro::SlotFehlerorter()
{
    if (!fladen && darf_schreiben()) ffehlerort->setze_schutz_fehlerorter(form.vfehlerorter->gib_text());
}

// ---- registration

void registriere_fehlerortitems_vadro()
{
    // Makes both item kinds known under their key, each with a factory. The created widget belongs
    // to the parent passed in, and the caller works with it through the interface pointer.
    SKundenitemArt vadro;
    vadro.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_vadro(eltern);
    };
    // Loads the station data for the disturbance and its voltage level, the same call
    // setze_stoerung makes for itself, and hands on the error text it returns.
    vadro.vorbereiten = [](CStoerung& stoerung, CErfassungsform*) {
        return CVadro_stationen::lese_daten(stoerung.gib_vadroideinsatz(), stoerung.ist_mittelspannung());
    };
    registriere_kundenitem(EKundenitem::vadro, vadro);
    SKundenitemArt ns_vadro;
    ns_vadro.erzeuge = [](QWidget* eltern, CErfassungsform*) -> CFehlerortKundenitem* {
        return new CFehlerorteItem_ns_vadro(eltern);
    };
    registriere_kundenitem(EKundenitem::ns_vadro, ns_vadro);
    // The service table is shared and reached by reference, so these entries stay in place after
    // the function ends and let other code load the station data through function pointers.
    SStationsdienste& dienste = gib_stationsdienste();
    dienste.vadro_ist_geladen = &CVadro_stationen::ist_geladen;
    dienste.vadro_lese_daten = &CVadro_stationen::lese_daten;
}
