/*
 * Answers questions about a fault and sets some of its fields, from searches through its supply
 * stages to damage counts and links between faults. The stage searches share two templates and
 * differ in the condition they pass in. Several setters store a value and then run a check unless
 * the caller suppresses it. The search for related faults compares year, operator, voltage group
 * and begin. Where a registered service, the data interface or a fault location is missing, the
 * methods fall back to a neutral value.
 */
#include "zevav/model/ca_stanlass.h"
#include "zevav/model/cdateninterface.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerung_eintraege.h"
#include "zevav/model/stoerungsliste.h"
#include "zevav/model/stromglobal.h"

#include <QStringList>

namespace {

constexpr int NG = 99999999;

template <class F>
std::vector<CVersorgungsstufen*> stufen_mit(const std::vector<CVersorgungsstufen*>& stufen, F passt)
{
    // The result keeps the order of the stages and points at the fault's own objects, so the
    // caller must not delete them.
    std::vector<CVersorgungsstufen*> ergebnis;
    for (CVersorgungsstufen* v : stufen)
        if (v && passt(*v)) ergebnis.push_back(v);
    return ergebnis;
}

template <class F>
bool hat_stufe_mit(const std::vector<CVersorgungsstufen*>& stufen, F passt)
{
    for (const CVersorgungsstufen* v : stufen)
        if (v && passt(*v)) return true;
    return false;
}

// c's begin lies within -3600..300 seconds of x's begin.
bool im_zeitfenster(const CStoerung& x, const CStoerung& c) { return x.liegt_beginn_im_fenster(c.gib_ta(), -3600, 300); }

bool betreiber_passt(const CStoerung& a, const CStoerung& b)
{
    // The operator numbers have to agree only when ist_eigene_kundenversion() holds; otherwise two
    // faults of different operators match too.
    return !ist_eigene_kundenversion() || a.schluessel().evunummer == b.schluessel().evunummer;
}

}  // namespace

// ---- read-only state and stage searches ----

void CStoerung::setze_schreibschutz(bool schreibgeschuetzt)
{
    // fschreibstatus has the opposite sense of the parameter: true means writable. The locations
    // carry their own protection, so it has to be passed on to them below.
    fschreibstatus = !schreibgeschuetzt;
    setze_programm_schreibgeschuetzt(schreibgeschuetzt);
    for (CVDNFehlerort* fe : ffehlerorte)
        if (fe) fe->setze_schreibschutz(schreibgeschuetzt);
}

bool CStoerung::hat_vu_mit_gemeindeschluessel(const CQString& text) const
{
    return hat_stufe_mit(fversorgungsstufen, [&](const CVersorgungsstufen& v) { return v.gib_gemeindeschluessel() == text; });
}

std::vector<CVersorgungsstufen*> CStoerung::gib_vu_mit_gemeindeschluessel(const CQString& text) const
{
    return stufen_mit(fversorgungsstufen, [&](const CVersorgungsstufen& v) { return v.gib_gemeindeschluessel() == text; });
}

bool CStoerung::hat_vu_mit_uw(const CQString& text) const
{
    return hat_stufe_mit(fversorgungsstufen, [&](const CVersorgungsstufen& v) { return v.gib_uw() == text; });
}

bool CStoerung::hat_vu_mit_abgang(const CQString& text) const
{
    return hat_stufe_mit(fversorgungsstufen, [&](const CVersorgungsstufen& v) { return v.gib_abgang() == text; });
}

bool CStoerung::hat_vu_mit_droenmel_station_text(const CQString& text) const
{
    return hat_stufe_mit(fversorgungsstufen,
                         [&](const CVersorgungsstufen& v) { return v.gib_droenmel_station_text() == text; });
}

std::vector<CVersorgungsstufen*> CStoerung::gib_vu_mit_droenmel_station_text(const CQString& text) const
{
    return stufen_mit(fversorgungsstufen,
                      [&](const CVersorgungsstufen& v) { return v.gib_droenmel_station_text() == text; });
}

bool CStoerung::ist_gemeindeschluessel_angegeben() const
{
    // True also where no key is required: outside medium voltage, or when fstart_mit_VU is not
    // set. Otherwise one stage with a non-empty key is enough, and a fault without stages gives
    // false.
    if (!ist_mittelspannung() || !fstart_mit_VU) return true;
    return hat_stufe_mit(fversorgungsstufen,
                         [](const CVersorgungsstufen& v) { return !v.gib_gemeindeschluessel().isEmpty(); });
}

bool CStoerung::hat_uwsw_angabe() const
{
    // Outside medium voltage the entry is not required and counts as present. Otherwise only the
    // first location is looked at.
    if (!ist_mittelspannung()) return true;
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe && !fe->gib_uwsw().isEmpty();
}

// ---- customer fields ----

void CStoerung::setze_murvask_eintreffen(const CZeitVDN& wert, bool ohne_pruefung)
{
    // An unchanged value returns before the check, so setting the same time again does not trigger
    // one. The next two setters follow the same pattern.
    if (fmurvask_eintreffen == wert) return;
    fmurvask_eintreffen = wert;
    if (!ohne_pruefung) pruefe_nach_aenderung();
}

void CStoerung::setze_murvask_bekanntgabe(const CZeitVDN& wert, bool ohne_pruefung)
{
    if (fmurvask_bekanntgabe == wert) return;
    fmurvask_bekanntgabe = wert;
    if (!ohne_pruefung) pruefe_nach_aenderung();
}

void CStoerung::setze_murvask_cbekanntgabe(const int& wert, bool ohne_pruefung)
{
    if (fmurvask_cbekanntgabe == wert) return;
    fmurvask_cbekanntgabe = wert;
    if (!ohne_pruefung) pruefe_nach_aenderung();
}

void CStoerung::setze_murvask_cbekanntgabe_text(const CQString& text)
{
    const auto& code = gib_stoerung_eintrag_dienste().bekanntgabe_code;
    // Without a registered catalogue the text is dropped and the unset code 99999999 is stored.
    // Unlike setze_murvask_cbekanntgabe(), this path runs no check.
    fmurvask_cbekanntgabe = code ? code(text) : NG;
}

CQString CStoerung::gib_murvask_cbekanntgabe_text() const
{
    const auto& text = gib_stoerung_eintrag_dienste().bekanntgabe_text;
    return text ? text(fmurvask_cbekanntgabe) : CQString(QString());
}

void CStoerung::setze_murvask_text(int nr, const CQString& text)
{
    switch (nr) {
    case 11: fmurvask_kuppel = text; break;
    case 12: fmurvask_ortung = text; break;
    case 13: fmurvask_erddauer = text; break;
    case 14: fmurvask_fehlbedienung_text = text; break;
    default: break;
    }
    if (const auto& label = gib_stoerung_eintrag_dienste().setze_label_text) label(*this, text);
}

void CStoerung::setze_hr_nb(const CQString& text, bool ohne_pruefung)
{
    fhr_NB = CQString(QString(QLatin1String("")));
    const QStringList teile = text.split(QLatin1Char(' '));
    if (!teile.isEmpty()) {
        fhr_NB = text;
        // A text such as "12 Name" is cut to "12" if the catalogue knows "12"; otherwise the whole
        // text stays. gib_hr_nb_text() looks up the stored value to append the catalogue text,
        // which needs the bare code.
        const CQString erster(teile.front());
        if (!erster.isEmpty() && !gib_vdnmisc_text(erster, true).isEmpty()) fhr_NB = erster;
    }
    if (!ohne_pruefung) pruefe_vdn();
}

CQString CStoerung::gib_hr_nb_text() const
{
    CQString text = fhr_NB;
    if (!fhr_NB.isEmpty()) {
        const CQString katalog = gib_vdnmisc_text(fhr_NB, true);
        if (!katalog.isEmpty()) text = CQString(text + QLatin1Char(' ') + katalog);
    }
    return text;
}

CQString CStoerung::gib_version_bin_stoe() { return CQString(QString(QLatin1String("00015"))); }

// ---- related faults ----

bool CStoerung::ist_rueckwirkungsstoerung() const
{
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe && fe->ist_fehlerort_940();
}

bool CStoerung::hat_rueckwirkungscode(bool ab_2020) const
{
    const CVDNFehlerort* fe = gib_erster_fehlerort();
    return fe && fe->ist_rueckwirkungscode(ab_2020);
}

int CStoerung::gib_rueckwirkung_spannungsgruppe(int auswahl) const
{
    return gib_rueckwirkung_spannungsgruppe(auswahl, gib_alle_stoerungen());
}

std::vector<CStoerung*> gib_rueckwirkungsstoerungen()
{
    std::vector<CStoerung*> liste;
    for (CStoerung* c : gib_alle_stoerungen())
        if (c && c->ist_rueckwirkungsstoerung()) liste.push_back(c);
    return liste;
}

int CStoerung::gib_rueckwirkung_spannungsgruppe(int auswahl, const std::vector<CStoerung*>& kandidaten) const
{
    // Without a valid begin there is nothing to measure the time window from.
    if (fta.ist_ungueltig()) return NG;
    // This fault plays the cause: a candidate counts when it is a repercussion fault whose
    // gib_hr() names this fault's group. With own group 5, a candidate with hr 5 and group 3 gives
    // 3. The first match wins, so the order of the candidates matters.
    const int eigene_gruppe = fschluessel.spgruppe;
    for (const CStoerung* c : kandidaten) {
        if (!c || c == this) continue;
        if (c->gib_jahr() != gib_jahr() || !betreiber_passt(*this, *c)) continue;
        if (!c->ist_rueckwirkungsstoerung() || c->gib_hr() != eigene_gruppe) continue;
        if (!c->passt_zur_spannungsauswahl(auswahl) || !im_zeitfenster(*this, *c)) continue;
        return c->schluessel().spgruppe;
    }
    return NG;
}

bool CStoerung::hat_initiierende_stoerung() const
{
    // The mirror image of the search above: here this fault is the repercussion and c the possible
    // cause, so fhr is compared with c's group. The arguments of im_zeitfenster() are swapped for
    // the same reason, which keeps the window measured from the causing fault.
    if (!ist_rueckwirkungsstoerung() || fta.ist_ungueltig()) return false;
    for (const CStoerung* c : gib_alle_stoerungen()) {
        if (!c || c == this) continue;
        if (c->gib_jahr() == gib_jahr() && betreiber_passt(*this, *c) &&
            static_cast<int>(c->schluessel().spgruppe) == fhr && im_zeitfenster(*c, *this))
            return true;
    }
    return false;
}

bool CSt_base::passt_zur_spannungsauswahl(int auswahl) const
{
    const int g = fschluessel.spgruppe;
    // An unset choice or the record's own group passes before the special choices 10 to 13 are
    // tested. 12 and 13 need fgg; a record without it does not pass them.
    if (auswahl == NG || auswahl == g) return true;
    switch (auswahl) {
    case 10: return g == 0;
    case 11: return ist_mittelspannung();
    case 12: return fgg && fgg->ist_hochspannung();
    case 13: return fgg && fgg->ist_hoechstspannung();
    default: return true;
    }
}

// ---- force majeure and further queries ----

bool CStoerung::ist_hoehere_gewalt_zulaessig() const
{
    const unsigned kunde = gib_kundenversion();
    if (kunde == 1) return true;
    const CA_StAnlass& k = *fanlass1;
    const bool modus_2_3 = ist_erfassungsmodus_2_oder_3();
    // The mode takes precedence over the customer: in mode 2 or 3 external influence counts as
    // well, while for customer 23 outside these modes it does not.
    if (modus_2_3 || kunde == 23) {
        const bool r = k.ist_atmosphaerisch() || k.ist_rueckwirkung();
        return modus_2_3 ? r || k.ist_fremde_einwirkung() : r;
    }
    const CVDNFehlerort* erster = gib_erster_fehlerort();
    // f needs a first location of kind 940 or 950 and never holds under the 2012 schema. It is the
    // second condition for causes whose number alone is not enough, such as 41 in the last two
    // branches.
    const bool f = erster && !ist_schema_2012() && (erster->ist_fehlerort_940() || erster->ist_fehlerort_950());
    const int a = fanlass;
    auto naturcode = [a] { return a == 14 || a == 16 || a == 17 || a == 18 || a == 19 || a == 21 || a == 22; };
    if (!ist_erfassungsmodus_passend()) {
        if (k.ist_atmosphaerisch() || naturcode()) return true;
        return (a == 42 || a == 44 || a == 84) && f;
    }
    // For customers outside these four, causes 1 and 13 suffice alone and the naturcode list is
    // not consulted.
    if (kunde != 11 && kunde != 17 && kunde != 20 && kunde != 43) {
        if (a == 1 || a == 13) return true;
        return a == 41 && f;
    }
    if (k.ist_atmosphaerisch() || naturcode()) return true;
    return a == 41 && f;
}

void CStoerung::setze_ersten_fehlerort(int n)
{
    // n counts from 1; 1 or a number out of range changes nothing. The two locations change places
    // and the rest stay put: A, B, C with n = 3 become C, B, A.
    if (n <= 1 || static_cast<size_t>(n) > ffehlerorte.size()) return;
    std::swap(ffehlerorte.front(), ffehlerorte[static_cast<size_t>(n - 1)]);
}

int CStoerung::gib_anzahl_schaeden(const std::string& code, const int& baujahr) const
{
    int summe = 0;
    for (const CVDNFehlerort* fe : ffehlerorte)
        if (fe) summe += static_cast<int>(fe->gib_anzahl_schaeden(code, static_cast<unsigned>(baujahr)));
    return summe;
}

std::set<int> CStoerung::gib_schaden_baujahre(const std::string& code) const
{
    // The set merges a year found in several locations and yields the years in ascending order.
    std::set<int> jahre;
    for (const CVDNFehlerort* fe : ffehlerorte)
        if (fe)
            for (unsigned j : fe->gib_baujahre_schaeden(code)) jahre.insert(static_cast<int>(j));
    return jahre;
}

CQString CSt_base::lese_vu_bei_bedarf()
{
    // Only a full fault can tell that its data has already been read; for a plain base record the
    // cast gives nullptr and the interface is asked.
    const auto* stoerung = dynamic_cast<const CStoerung*>(this);
    if (stoerung && stoerung->ist_datengelesen()) return CQString(QString());
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    return daten ? daten->lese_vu_bei_bedarf(this) : CQString(QString());
}

CQString lese_vu_bei_bedarf(CSt_base* stoerung) { return stoerung ? stoerung->lese_vu_bei_bedarf() : CQString(QString()); }

int CStoerung::gib_datenbank_id()
{
    // A negative id means that none is known yet. The id from the interface is not stored by this
    // method, and -99 is the answer without an interface.
    if (fiddatenbank >= 0) return fiddatenbank;
    CDatenInterface* daten = gib_auswertungs_daten_interface();
    return daten ? daten->gib_Dbid(this) : -99;
}
