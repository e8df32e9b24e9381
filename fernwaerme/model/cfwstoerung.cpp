/*
 * Keeps one fault consistent across three places: its members, its column values and the form and
 * tree item that show it. Setters write member and column together; the checks store their results
 * and pass them on to the viewers. Message text and remark share one comment string, which is
 * normalised, split and unescaped on reading and rebuilt on writing. The static functions at the
 * end hand searching and numbering to one class-wide list, which a fault leaves in its destructor.
 */
#include "fernwaerme/model/cfwstoerung.h"

#include "fernwaerme/model/cfwdatenbankzugriff.h"
#include "fernwaerme/model/cfwdokument.h"
#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwstoerungen.h"
#include "fernwaerme/model/fw_bezeichner.h"
#include "fernwaerme/model/fw_plausiklassen.h"
#include "fernwaerme/model/registrierung_fernwaerme.h"
#include "sektor/csektorregister.h"
#include "sektor/sektor_dienste.h"
#include "sektor/sektor_meldungspruefung.h"

#include <QCoreApplication>

#include <algorithm>

ORV_KLASSE_DEF(CFWStoerung, CObjekt)

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CFWStoerung", text); }

// The entries are matched by position to the members of the structure, so their order must not
// change. The same holds for kMeldungsspalten.
const SSektorStoerungsspalten kSpalten = {e_fs_r_id,           e_fs_s_nummer,          e_fs_s_ersteller,
                                          e_fs_v_erstelldatum, e_fs_s_aktuellanwender, e_fs_v_aktuelldatum,
                                          e_fs_i_pstatus,      e_fs_b_abgeschlossen};

const SSektorMeldungsspalten kMeldungsspalten = {
    e_fs_v_meld_zeit,  e_fs_s_meld_telefon, e_fs_s_meld_name,      e_fs_s_meld_strasse, e_fs_s_meld_hausnr,
    e_fs_s_meld_ort,   e_fs_s_meld_plz,     e_fs_s_stoer_name,     e_fs_s_stoer_strasse, e_fs_s_stoer_hausnr,
    e_fs_s_stoer_ort,  e_fs_s_stoer_plz,    e_fs_s_wl_an1,         e_fs_v_wl_um1,       e_fs_s_wl_an2,
    e_fs_v_wl_um2,     e_fs_v_wl_um10,      e_fs_s_evunummer,      e_fs_s_meld_inhalt};

// The mark of the comment store's separator.
const QString kMarke = QStringLiteral("ZEL-EOB");

CSektorStoerungsliste<CFWStoerung>& register_()
{
    // Never destroyed: faults may leave it at program end.
    static auto* r = new CSektorStoerungsliste<CFWStoerung>();
    return *r;
}

std::vector<CFWStoerung*>& liste() { return register_().liste; }

// Stored texts may spell the separator in another case; they are read as
// the canonical one.
CQString vereinheitlicht(const CQString& text)
{
    const QString& trenner = CFWStoerung::gib_kommentar_trenner();
    if (!text.contains(trenner, Qt::CaseInsensitive))
        return text;
    QString ergebnis = text;
    // Replacing the separator by itself is not idle: the search ignores case, so "\n<zel-eob>\n"
    // becomes "\n<ZEL-EOB>\n" and the later split finds it.
    ergebnis.replace(trenner, trenner, Qt::CaseInsensitive);
    return CQString(ergebnis);
}

}  // namespace

CFWStoerung::CFWStoerung() : CFWStoerung(CFWSchluessel()) {}

CFWStoerung::CFWStoerung(const CFWSchluessel& schluessel)
    : CSektorStoerungsDatensatz(gib_fw_tabelle(e_t_FWstoerungen), kSpalten), fschluessel(schluessel),
      fdokumente(std::make_unique<CFWDokument>(this))
{
}

// The viewer base is built fresh, so the copy is not tied to the source's tree item, and the
// documents belong to the copy itself. The network pointer stays null although the copied columns
// still carry the network's id, until setze_netz is called.
CFWStoerung::CFWStoerung(const CFWStoerung& quelle)
    : CObjekt(quelle), CFWItemInterface(), CSektorStoerungsDatensatz(quelle), fschluessel(quelle.fschluessel),
      fmeldezeit(quelle.fmeldezeit), fzweite_zeit(quelle.fzweite_zeit), fnummer(quelle.fnummer),
      fkommentar(quelle.fkommentar), fdokumente(std::make_unique<CFWDokument>(this)),
      fin_bearbeitung(quelle.fin_bearbeitung), fdarf_sschreiben(quelle.fdarf_sschreiben),
      fabgeschlossen(quelle.fabgeschlossen), fpruefstatus(quelle.fpruefstatus)
{
    // The copy has no row of its own yet.
    setze_int(e_fs_r_id, -1);
}

CFWStoerung::~CFWStoerung()
{
    // Leaving the list comes first, so that no walk through it meets a fault whose links are
    // already being taken down.
    entferne_stoerung(this);
    loese_betrachter(fformular);
    fformular = nullptr;
}

void CFWStoerung::ausgabe(std::ostream&) const {}

// Year, number and id exist both as a member and as a column. Change them through these setters,
// or the searches and the stored row disagree.
void CFWStoerung::setze_jahr(int jahr)
{
    fschluessel.setze_jahr(static_cast<unsigned int>(jahr));
    setze_int(e_fs_i_jahr, jahr);
}

void CFWStoerung::setze_nummer(const CQString& nummer)
{
    fnummer = nummer;
    setze_string(e_fs_s_nummer, nummer);
}

void CFWStoerung::setze_id(int id)
{
    fiddatenbank = id;
    setze_int(e_fs_r_id, id);
}

void CFWStoerung::setze_netz(CFWNetz* netz)
{
    fnetz = netz;
    setze_int(e_fs_g_netzid, netz ? netz->gib_id() : -1);
    // The operator number comes from the fault's own key, not from the network, so the key must be
    // set before this call.
    setze_string(e_fs_s_evunummer, fschluessel.gib_evunr());
}

unsigned int CFWStoerung::gib_uint(int spalte) const
{
    return static_cast<unsigned int>(CSektorDatensatz::gib_uint(spalte, true));
}

void CFWStoerung::setze_uint(int spalte, unsigned int wert)
{
    CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert));
}

CZeitVDN CFWStoerung::gib_erfassungszeit() const { return gib_zeit(e_fs_v_erstelldatum); }

void CFWStoerung::setze_freigabe(bool freigegeben)
{
    // The flag is inverted: setze_freigabe(false) starts editing, sets the lock column and clears
    // the program-wide read-only flag. The target is told last, when all three already hold the
    // new state.
    fin_bearbeitung = !freigegeben;
    setze_bool(e_fs_b_lock, fin_bearbeitung);
    setze_globalen_schreibschutz(freigegeben);
    if (fsperrziel)
        fsperrziel->schreibschutz_geaendert(freigegeben);
}

bool CFWStoerung::ist_gesperrt() const { return gib_bool(e_fs_b_lock); }

void CFWStoerung::setze_abgeschlossen(bool abgeschlossen)
{
    fabgeschlossen = abgeschlossen;
    setze_bool(e_fs_b_abgeschlossen, abgeschlossen);
}

void CFWStoerung::setze_formular(CFWListViewItemInterface* formular)
{
    // The old form is cleared only while it still points here; it may have moved on to another
    // fault in the meantime.
    if (fformular && fformular != formular && fformular->fDatensatz == this)
        fformular->fDatensatz = nullptr;
    fformular = formular;
    if (!formular)
        return;
    // The fault shown before must drop its link first; otherwise it would go on sending its check
    // state to a form that now belongs to this one.
    if (formular->fDatensatz && formular->fDatensatz != this)
        formular->fDatensatz->loese_link(formular);
    formular->fDatensatz = this;
}

void CFWStoerung::loese_link(CFWListViewItemInterface* betrachter)
{
    CFWItemInterface::loese_link(betrachter);
    if (fformular == betrachter)
        fformular = nullptr;
}

// ---- check state

void CFWStoerung::setze_pruefstatus(int status, bool erzwingen)
{
    if (!gib_globalen_schreibschutz() || erzwingen) {
        fpruefstatus = status;
        setze_int(e_fs_i_pstatus, status);
    }
    // Both viewers get the address of the parameter, which is valid only during this call, and
    // they see the passed status even when it was not stored.
    if (fformular)
        fformular->setze_pruefstatus(&status);
    if (flistviewitem)
        flistviewitem->setze_pruefstatus(&status);
}

void CFWStoerung::setze_pruefergebnisse(const Pruefergebnisse& ergebnisse, bool erzwingen)
{
    // The viewers work on this copy, so nothing they change reaches the stored results. The
    // argument may be fpruefergebnisse itself, as in pruefe.
    Pruefergebnisse kopie = ergebnisse;
    if (!gib_globalen_schreibschutz() || erzwingen)
        fpruefergebnisse = ergebnisse;
    if (fformular)
        fformular->setze_pruefergebnisse(&kopie);
    if (flistviewitem)
        flistviewitem->setze_pruefergebnisse(&kopie);
}

// Status 0, the initial value, also reads "Fehler", whereas alle_fehlerfrei objects only to 2.
CQString CFWStoerung::gib_pruefstatus_text() const { return CQString(fpruefstatus == 1 ? tr("Ok") : tr("Fehler")); }

// ---- checks

CFWStoerung::Pruefergebnisse CFWStoerung::pruefe(CQString& meldung)
{
    // A class that is switched off has no entry at all, which differs from false. With a network,
    // only class 1 active and a rule broken, the result is {0: true, 1: false}.
    Pruefergebnisse ergebnisse;
    if (fnetz) {
        ergebnisse[0] = pruefe_basis(meldung);
        if (ist_fw_plausi_klasse_aktiv(1))
            ergebnisse[1] = pruefe_plausibilitaet(meldung);
        if (ist_fw_plausi_klasse_aktiv(2))
            ergebnisse[2] = pruefe_klasse2(meldung);
        if (ist_fw_plausi_klasse_aktiv(3))
            ergebnisse[3] = pruefe_klasse3(meldung);
    } else {
        ergebnisse[0] = true;
        if (ist_fw_plausi_klasse_aktiv(1))
            ergebnisse[1] = pruefe_plausibilitaet(meldung);
    }
    // Stored directly, because the unforced setter below skips storing while the read-only flag is
    // on; that call is needed to tell the viewers.
    fpruefergebnisse = ergebnisse;
    setze_pruefergebnisse(fpruefergebnisse, false);
    return ergebnisse;
}

bool CFWStoerung::pruefe_basis(CQString&)
{
    if (!fnetz)
        return true;
    // Checking has a side effect beyond this fault: the program-wide flag is set to this fault's
    // own released state. Status 1 is therefore forced, as it would not be stored for a released
    // fault.
    const bool freigegeben = ist_freigegeben();
    setze_globalen_schreibschutz(freigegeben);
    setze_freigabe(freigegeben);
    setze_pruefstatus(1, true);
    fpruefergebnisse[0] = true;
    return true;
}

bool CFWStoerung::pruefe_plausibilitaet(CQString& meldung)
{
    return pruefe_sektor_meldung(
        *this, kMeldungsspalten, datenuebernahme_vom_anrufer(),
        [](const CQString& nummer) { return CFWStoerungen::gib_regel(nummer, true, true); }, meldung);
}

bool CFWStoerung::pruefe_klasse2(CQString&) { return true; }

bool CFWStoerung::pruefe_klasse3(CQString&) { return true; }

bool CFWStoerung::datenuebernahme_vom_anrufer()
{
    // Any setting other than E_JA counts as no.
    return gib_sv_fernwaerme_datenuebername_vom_anrufer().gib_wert() == E_JA;
}

// ---- comment store

const CQString& CFWStoerung::gib_kommentar_trenner()
{
    static const CQString trenner(QStringLiteral("\n<ZEL-EOB>\n"));
    return trenner;
}

CQString CFWStoerung::gib_meldetext() const
{
    // Unescaping has to follow the split; a marker restored earlier could be taken for a
    // separator.
    return demaskiere_textblock(gib_textblock(vereinheitlicht(fkommentar), gib_kommentar_trenner(), 0), kMarke);
}

CQString CFWStoerung::gib_bemerkung() const
{
    return demaskiere_textblock(gib_textblock(vereinheitlicht(fkommentar), gib_kommentar_trenner(), 1), kMarke);
}

void CFWStoerung::setze_meldetext(const CQString& text)
{
    // Only section 0 is replaced. Without the escaping, a message "a\n<ZEL-EOB>\nb" would be split
    // and its "b" would turn up as the remark.
    fkommentar = setze_textblock(vereinheitlicht(fkommentar), gib_kommentar_trenner(), 0,
                                 maskiere_textblock(text, kMarke));
}

void CFWStoerung::setze_bemerkung(const CQString& text)
{
    fkommentar = setze_textblock(vereinheitlicht(fkommentar), gib_kommentar_trenner(), 1,
                                 maskiere_textblock(text, kMarke));
}

// ---- names

CQString CFWStoerung::gib_text() const
{
    // The three texts go into one arg call, so a "%3" inside an operator number is not replaced in
    // turn. Year 2021 with "123", "4" and "00007" gives "FW_2021 123 4 00007".
    return CQString(tr("FW_%1 %2 %3 %4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunr(), fschluessel.gib_netz_nr(), fnummer));
}

CQString CFWStoerung::gib_dateiname() const
{
    return CQString(tr("FW_%1_%2_%3_%4")
                        .arg(fschluessel.gib_jahr())
                        .arg(fschluessel.gib_evunr(), fschluessel.gib_netz_nr(), fnummer));
}

// ---- the fault list

std::vector<CFWStoerung*>& CFWStoerung::gib_stoerungsliste() { return liste(); }

void CFWStoerung::entferne_stoerung(CFWStoerung* stoerung) { register_().entferne(stoerung); }

void CFWStoerung::loesche_alle() { register_().loesche_alle(); }

std::vector<CFWStoerung*> CFWStoerung::gib_stoerungen_des_jahres(unsigned int jahr)
{
    return register_().des_jahres(jahr);
}

// Network number comes before operator number here, unlike in the key's constructor; both are
// texts, so a swap compiles unnoticed.
CFWStoerung* CFWStoerung::finde_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                                         const CQString& nummer)
{
    return register_().finde(netz_nr, evunr, jahr, nummer);
}

bool CFWStoerung::ist_nummer_frei(const CQString& nummer, unsigned int jahr, const CFWStoerung* ausser)
{
    return register_().ist_nummer_frei(nummer, jahr, ausser);
}

CQString CFWStoerung::gib_letzte_nummer(unsigned int jahr) { return register_().letzte_nummer(jahr); }

CQString CFWStoerung::gib_neue_nummer(unsigned int jahr, const CQString& vorschlag)
{
    return register_().neue_nummer(jahr, vorschlag);
}

bool CFWStoerung::alle_fehlerfrei()
{
    // Null entries are skipped, and an empty list counts as free of errors.
    return std::none_of(liste().begin(), liste().end(),
                        [](const CFWStoerung* s) { return s && s->fpruefstatus == 2; });
}

// The list owns the fault from here on. Append it only once: the destructor takes out just the
// first entry, and a second one would be left dangling.
void haenge_stoerung_an(CFWStoerung* stoerung) { liste().push_back(stoerung); }

// The leading blank is part of the value and counts in comparisons.
CQString gib_meldungsnetznummer() { return CQString(QStringLiteral(" Meldung")); }

std::vector<CFWStoerung*>& gib_fw_stoerungsliste() { return liste(); }

CFWStoerung* suche_fw_stoerung(const CQString& netz_nr, const CQString& evunr, unsigned int jahr,
                               const CQString& nummer)
{
    return CFWStoerung::finde_stoerung(netz_nr, evunr, jahr, nummer);
}
