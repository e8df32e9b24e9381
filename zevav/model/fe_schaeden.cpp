// Damage slots, damage numbers, code fields, editor links and the take-over
// of an imported fault location.
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/ceingabeinterface.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/schadencodes.h"

namespace {

// Changes and queries the damage data and code fields of a fault location and merges an imported
// location into an existing one. The code setters compare with the current code first, so an
// unchanged code causes no write and no call of pruefe_stoerung. The merge follows one rule: a
// source value that is empty or 99999999 is not taken, and a filled one replaces a filled target
// only when overwriting is requested. The flags have no such unset value and are merged
// differently.
constexpr int32_t NG = 99999999;

// An empty source leaves the target alone even with ueberschreiben set, so an import cannot erase
// a text.
void uebernimm_text(CQString& ziel, const CQString& quelle, bool ueberschreiben)
{
    if (!quelle.isEmpty() && (ueberschreiben || ziel.isEmpty())) ziel = quelle;
}

// The placeholder is cast to T so that signed and unsigned members share the rule. Zero is a real
// value: a target count of 0 is kept against a source of 3 unless ueberschreiben is set, while a
// target of 99999999 becomes 3.
template <typename T>
void uebernimm_zahl(T& ziel, const T& quelle, bool ueberschreiben)
{
    const T ng = static_cast<T>(NG);
    if (quelle != ng && (ueberschreiben || ziel == ng)) ziel = quelle;
}

void uebernimm_double(double& ziel, double quelle, bool ueberschreiben)
{
    if (quelle != 99999999.0 && (ueberschreiben || ziel == 99999999.0)) ziel = quelle;
}

// A false flag cannot be told from one that was not supplied, so only true is carried over and
// nothing is reset.
void uebernimm_flag(bool& ziel, bool quelle)
{
    if (quelle) ziel = true;
}

}  // namespace

// ---- code fields of the base location ----

void CFe_base::setze_schadenkennung_code(const std::string& code, bool ohne_pruefung)
{
    // Codes other than "0" and "1" end up as 2, the undefined state. The check runs after the
    // assignment so that it meets the new value.
    if (code == gib_schadenkennung_code()) return;
    fschaden = code == "0" ? 0u : code == "1" ? 1u : 2u;
    pruefe_stoerung(ohne_pruefung);
}

std::string CFe_base::gib_ursache_code() const { return gib_vdn_fort_ursache(fursache); }

// The two overloads of gib_vdn_fort_ursache translate in opposite directions, number to code and
// code to number. Unlike its neighbours this setter does not call pruefe_stoerung.
void CFe_base::setze_ursache_code(const std::string& code)
{
    if (code == gib_ursache_code()) return;
    fursache = gib_vdn_fort_ursache(code);
}

void CFe_base::setze_ausfallart_code(const std::string& code, bool ohne_pruefung)
{
    if (code == gib_ausfallart_code()) return;
    fausfallart = gib_vdn_ausfallart(code);
    pruefe_stoerung(ohne_pruefung);
}

// ---- damage slots ----

std::string CVDNFehlerort::gib_schadenart_code(int slot) const { return gib_vdn_schaeden(gib_schadenart(slot)); }

// An empty code is ignored, so a slot cannot be cleared this way.
void CVDNFehlerort::setze_schadenart_code(int slot, const std::string& code, bool ohne_pruefung)
{
    if (code.empty() || code == gib_schadenart_code(slot)) return;
    setze_schadenart_direkt(slot, gib_schaeden_zu_code(code));
    pruefe_stoerung(ohne_pruefung);
}

bool CVDNFehlerort::hat_schadenanzahl() const
{
    for (uint32_t anzahl : fanzschaden)
        if (anzahl != 0) return true;
    return false;
}

// Damage numbers alone are enough. Otherwise a slot needs a non-zero count and a kind other than
// 96 and 114, which hat_schadenanzahl does not exclude.
bool CVDNFehlerort::hat_schaeden() const
{
    if (!fschaedennr.isEmpty()) return true;
    for (size_t i = 0; i < fanzschaden.size(); ++i)
        if (fanzschaden[i] != 0 && fschaden_art[i] != 96 && fschaden_art[i] != 114) return true;
    return false;
}

// ---- damage numbers ----

void CVDNFehlerort::setze_schaedennr_text(const CQString& text)
{
    // Appends to the existing numbers without a check for duplicates. Empty parts are kept: "A;B;"
    // adds A, B and an empty entry.
    fschaedennr.append(text.split(QLatin1Char(';'), Qt::KeepEmptyParts));
}

CQString CVDNFehlerort::gib_schaedennr_text() const
{
    QString text;
    // Skips empty entries and ends each number with a semicolon, the last one too, so A, empty, B
    // gives "A;B;".
    for (const QString& nummer : fschaedennr)
        if (!nummer.isEmpty()) text += nummer + QLatin1Char(';');
    return CQString(text);
}

void CVDNFehlerort::fuege_schadennr_hinzu(const CQString& nummer)
{
    if (!hat_schadennr(nummer)) fschaedennr.append(nummer);
}

// Removes the first match; a duplicate added through setze_schaedennr_text would remain.
void CVDNFehlerort::entferne_schadennr(const CQString& nummer) { fschaedennr.removeOne(nummer); }

bool CVDNFehlerort::hat_schadennr(const CQString& nummer) const { return fschaedennr.contains(nummer); }

// ---- editors ----

void CVDNFehlerort::setze_schreibschutz(bool schreibgeschuetzt)
{
    for (CEingabeInterface* editor : feditoren)
        if (editor) editor->setze_schreibschutz(schreibgeschuetzt);
}

// ---- take-over ----

void CVDNFehlerort::uebernehme_werte(const CVDNFehlerort& q, bool ueb)
{
    // Pairs of target and source pointers keep both sides of a member together. fltglaenge,
    // fiddatenbank and the damage numbers are not copied in this method.
    for (auto [ziel, quelle] :
         {std::pair<CQString*, const CQString*>{&fuwsw, &q.fuwsw}, {&fnetzgrp, &q.fnetzgrp}, {&fstkabk, &q.fstkabk},
          {&fstknam, &q.fstknam}, {&fzwischenstat, &q.fzwischenstat}, {&fundstat, &q.fundstat}, {&fort, &q.fort},
          {&fstrasse, &q.fstrasse}, {&fbetriebsmittelname, &q.fbetriebsmittelname},
          {&fbetriebsmittelkenn, &q.fbetriebsmittelkenn}, {&fmeldnum, &q.fmeldnum},
          {&fschutz_fehlerorter, &q.fschutz_fehlerorter}, {&fschutz_uebergriff, &q.fschutz_uebergriff},
          {&fbetriebsmittel, &q.fbetriebsmittel}})
        uebernimm_text(*ziel, *quelle, ueb);
    // Goes through the accessors because for low-voltage faults of version 1 the municipality is
    // tied to fzwischenstat, which the setter fills as well.
    const CQString gemeinde = q.gib_gemeinde();
    if (!gemeinde.isEmpty() && (ueb || gib_gemeinde().isEmpty())) setze_gemeinde(gemeinde);
    uebernimm_text(fgemeindeschluessel, q.fgemeindeschluessel, ueb);
    uebernimm_text(fplz, q.fplz, ueb);
    uebernimm_text(fereignisursache, q.fereignisursache, ueb);
    uebernimm_text(fbetriebsstelle, q.fbetriebsstelle, ueb);

    const std::string code = q.gib_vdn_code();
    if (!code.empty() && (ueb || gib_vdn_code().empty())) setze_vdn_code(code, true);
    const std::string ausfallart = q.gib_ausfallart_code();
    if (!ausfallart.empty() && (ueb || gib_ausfallart_code().empty())) setze_ausfallart_code(ausfallart, true);
    uebernimm_zahl(fursache, q.fursache, ueb);
    // Here 2 is the unset value in place of 99999999: a source of 0 replaces a target of 2, but a
    // source of 2 changes nothing.
    if (q.fschaden != 2 && (ueb || fschaden == 2)) fschaden = q.fschaden;
    uebernimm_text(fltgtyp, q.fltgtyp, ueb);
    uebernimm_double(fimpedanz, q.fimpedanz, ueb);
    // Slots are merged by position, not matched by kind, and the three values of a slot are
    // decided one by one.
    for (size_t i = 0; i < fschaden_art.size(); ++i) {
        uebernimm_zahl(fanzschaden[i], q.fanzschaden[i], ueb);
        uebernimm_zahl(fbaujahrschaden[i], q.fbaujahrschaden[i], ueb);
        uebernimm_zahl(fschaden_art[i], q.fschaden_art[i], ueb);
    }
    // Passes false for ohne_pruefung, unlike the code and outage setters above. By this point the
    // code, the outage kind and the damage slots are already in place.
    if (q.fausdauer != 99999999.0 && (ueb || fausdauer == 99999999.0)) setze_ausdauer(q.fausdauer, false);
    for (size_t i = 0; i < fint.size(); ++i) uebernimm_zahl(fint[i], q.fint[i], ueb);

    for (auto [ziel, quelle] :
         {std::pair<bool*, bool>{&fstrategie, q.fstrategie}, {&fphase_l1, q.fphase_l1}, {&fphase_l2, q.fphase_l2},
          {&fphase_l3, q.fphase_l3}, {&fphase_n, q.fphase_n}, {&fdiffschutz, q.fdiffschutz},
          {&fssschutz, q.fssschutz}, {&fbuchholzschutz, q.fbuchholzschutz}, {&fueberstr, q.fueberstr},
          {&fgeneralanregung, q.fgeneralanregung}, {&fschutz_aus, q.fschutz_aus}, {&fschutz_t1, q.fschutz_t1},
          {&fschutz_zwang, q.fschutz_zwang}, {&fschutz_ueber, q.fschutz_ueber}, {&fschutz_usausl, q.fschutz_usausl},
          {&fschutz_erflprobesch, q.fschutz_erflprobesch}, {&fschutz_awe, q.fschutz_awe}})
        uebernimm_flag(*ziel, quelle);
}
