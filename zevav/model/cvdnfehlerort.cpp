/*
 * Holds the data of one fault location: a base part with the common fields and a derived part with
 * equipment, place and protection details. Records are built empty, from a code, as a copy for
 * another owner, or from a binary stream, where older versions are converted while reading. The
 * stream carries only a small part of the fields; the others live in memory and pass on through
 * copying. Several texts pack two or three parts into one string, and the getters and setters at
 * the end split and rebuild them. In numeric fields 99999999 stands for "not given".
 */
#include "zevav/model/cvdnfehlerort.h"

#include "zevav/model/binaerdatei.h"
#include "zevav/model/cst_base.h"

#include <QDataStream>

#include <limits>

ORV_KLASSE_DEF(CFe_base, CObjekt)
ORV_KLASSE_DEF(CVDNFehlerort, CFe_base)

namespace {

const QChar TAB(9);
const QChar SEMIKOLON(';');

// Parts count from 0, and empty ones keep their place: in "a;;c" part 1 is empty and part 2 is
// "c". An nr past the last part gives an empty text.
CQString teil(const CQString& text, QChar trenner, int nr)
{
    const QStringList teile = text.split(trenner, Qt::KeepEmptyParts);
    if (nr >= teile.size()) return CQString();
    return CQString(teile.at(nr));
}

// Name TAB identifier: one of the two parts replaced, a third piece dropped.
void setze_tabteil(CQString& text, int nr, const CQString& wert)
{
    // The tab is written even when only one part is known, so an identifier alone becomes TAB +
    // "17" and is still found as part 1.
    if (text.isEmpty()) {
        text = CQString(nr == 0 ? wert + TAB : TAB + wert);
        return;
    }
    // The part that is kept is taken out before text is overwritten. wert should hold no tab
    // itself, since teil would split there.
    const CQString name = nr == 0 ? wert : teil(text, TAB, 0);
    const CQString kenn = nr == 1 ? wert : teil(text, TAB, 1);
    text = CQString(name + TAB + kenn);
}

// Three parts separated by ';': one replaced, a fourth piece dropped.
void setze_semikolonteil(CQString& text, int nr, const CQString& wert)
{
    // The three pieces start empty, so setting index 1 to "B" in an empty text gives ";B;". nr
    // must be 0 to 2.
    QString teile[3];
    if (!text.isEmpty())
        for (int i = 0; i < 3; ++i) teile[i] = teil(text, SEMIKOLON, i);
    teile[nr] = wert;
    text = CQString(teile[0] + SEMIKOLON + teile[1] + SEMIKOLON + teile[2]);
}

// Slots 1 to 4; any other index is slot 5.
size_t slot_index(int slot) { return slot >= 1 && slot <= 4 ? static_cast<size_t>(slot - 1) : 4; }

const char* const LESEN = "CVDNFehlerort";

}  // namespace

// ---- CFe_base ----

CFe_base::CFe_base(CSt_base* eigentuemer) : feigentuemer(eigentuemer) {}

CFe_base::CFe_base(const std::string& code) : fFE_st(code) {}

// Takes every value from other except the owner, which the caller names, so the copy belongs to
// its new record.
CFe_base::CFe_base(CSt_base* eigentuemer, const CFe_base& other)
    : CObjekt(other),
      fFE_st(other.fFE_st),
      fltg(other.fltg),
      ft1(other.ft1),
      ft2(other.ft2),
      ft3(other.ft3),
      fausfallart(other.fausfallart),
      fursache(other.fursache),
      fausdauer(other.fausdauer),
      fschaden(other.fschaden),
      feigentuemer(eigentuemer)
{
}

CFe_base::~CFe_base() = default;

void CFe_base::ausgabe(std::ostream&) const {}

bool CFe_base::ist_leer() const
{
    // Only these four fields decide; fltg, ft1 to ft3 and fschaden do not count. The exact
    // comparison of the double works because 99999999 is represented without rounding.
    return fFE_st.empty() && fausfallart == 99999999 && fursache == 99999999 && fausdauer == 99999999.0;
}

// ---- CVDNFehlerort ----

CVDNFehlerort::CVDNFehlerort(CSt_base* eigentuemer) : CFe_base(eigentuemer) {}

CVDNFehlerort::CVDNFehlerort(const std::string& code) : CFe_base(code) {}

// The base constructor copies the common fields and kopiere_daten the rest; neither covers the
// other's part.
CVDNFehlerort::CVDNFehlerort(CSt_base* eigentuemer, const CVDNFehlerort& other)
    : CFe_base(eigentuemer, static_cast<const CFe_base&>(other))
{
    kopiere_daten(other);
}

// With only a base record as source, the fields of this class keep their defaults.
CVDNFehlerort::CVDNFehlerort(CSt_base* eigentuemer, const CFe_base& basis) : CFe_base(eigentuemer, basis) {}

// The order of the reads must match schreibe_datei value by value, as the stream holds no field
// names.
CVDNFehlerort::CVDNFehlerort(CSt_base* eigentuemer, QDataStream& datei, unsigned version)
    : CFe_base(eigentuemer)
{
    using namespace binaerdatei;
    vorbereite(datei);
    fltg = lies_int32(datei, LESEN);
    // Up to version 4, line kinds from 26 on were numbered two lower: 26 becomes 28, 25 stays. The
    // upper limit keeps the addition from overflowing, and 99999999 must stay unchanged.
    if (version <= 4 && fltg != 99999999 && fltg >= 26 && fltg <= std::numeric_limits<int32_t>::max() - 2) fltg += 2;
    ft1 = lies_int32(datei, LESEN);
    ft2 = lies_int32(datei, LESEN);
    ft3 = lies_int32(datei, LESEN);
    // Has to follow the reads of ft1 to ft3, because it overwrites them. Kind 16 becomes ft1 = 16,
    // ft2 = 4, ft3 = 8 with the line kind not given. The shift above cannot produce 15 or 16, so
    // the two conversions do not interfere.
    if (version <= 6 && fltg != 99999999) {
        // Older line kinds that are station codes: 15 is "179", 16 "T79".
        if (fltg == 15 || fltg == 16) {
            ft1 = fltg == 15 ? 0 : 16;
            ft2 = 4;
            ft3 = 8;
            fltg = 99999999;
        }
    }
    fausfallart = lies_int32(datei, LESEN);
    fausdauer = lies_double(datei, LESEN);
    const int32_t schaden = lies_int32(datei, LESEN);
    // Any stored value other than 0 and 1, such as -1 or 7, is read as 2.
    fschaden = schaden == 0 || schaden == 1 ? static_cast<uint32_t>(schaden) : 2;
    fbetriebsmittelname = lies_text(datei, MAX_TEXTLAENGE, LESEN);
    fbetriebsmittelkenn = lies_text(datei, MAX_TEXTLAENGE, LESEN);
    // The cause is the last value and exists only from version 10 on. Reading it from an older
    // stream would consume bytes of whatever follows; there the default stays.
    if (version >= 10) fursache = lies_int32(datei, LESEN);
}

CVDNFehlerort::~CVDNFehlerort() = default;

// Copies only the fields of this class, as the base has its own copy. A field added to the class
// needs a line here, or copies silently lose it.
void CVDNFehlerort::kopiere_daten(const CVDNFehlerort& o)
{
    ft4 = o.ft4;
    fschaden_art = o.fschaden_art;
    fanzschaden = o.fanzschaden;
    fbaujahrschaden = o.fbaujahrschaden;
    fbetriebsmittel = o.fbetriebsmittel;
    fereignisursache = o.fereignisursache;
    fbetriebsstelle = o.fbetriebsstelle;
    fimpedanz = o.fimpedanz;
    fltglaenge = o.fltglaenge;
    fltgtyp = o.fltgtyp;
    fbetriebsmittelname = o.fbetriebsmittelname;
    fbetriebsmittelkenn = o.fbetriebsmittelkenn;
    fuwsw = o.fuwsw;
    fnetzgrp = o.fnetzgrp;
    fstkabk = o.fstkabk;
    fstknam = o.fstknam;
    fzwischenstat = o.fzwischenstat;
    fundstat = o.fundstat;
    fort = o.fort;
    fstrasse = o.fstrasse;
    fmeldnum = o.fmeldnum;
    fgemeinde = o.fgemeinde;
    fgemeindeschluessel = o.fgemeindeschluessel;
    fplz = o.fplz;
    fstrategie = o.fstrategie;
    fphase_l1 = o.fphase_l1;
    fphase_l2 = o.fphase_l2;
    fphase_l3 = o.fphase_l3;
    fphase_n = o.fphase_n;
    fdiffschutz = o.fdiffschutz;
    fssschutz = o.fssschutz;
    fbuchholzschutz = o.fbuchholzschutz;
    fueberstr = o.fueberstr;
    fgeneralanregung = o.fgeneralanregung;
    fschutz_aus = o.fschutz_aus;
    fschutz_t1 = o.fschutz_t1;
    fschutz_zwang = o.fschutz_zwang;
    fschutz_ueber = o.fschutz_ueber;
    fschutz_usausl = o.fschutz_usausl;
    fschutz_erflprobesch = o.fschutz_erflprobesch;
    fschutz_awe = o.fschutz_awe;
    fint = o.fint;
    fschadennr = o.fschadennr;
}

// Writes the newest layout, including the cause, and no version number. The caller must therefore
// hand the reading constructor a version of at least 10 for this data, which also keeps the old
// conversions from running.
void CVDNFehlerort::schreibe_datei(QDataStream& datei) const
{
    using namespace binaerdatei;
    vorbereite(datei);
    schreibe_int32(datei, fltg);
    schreibe_int32(datei, ft1);
    schreibe_int32(datei, ft2);
    schreibe_int32(datei, ft3);
    schreibe_int32(datei, fausfallart);
    schreibe_double(datei, fausdauer);
    schreibe_int32(datei, static_cast<int32_t>(fschaden));
    // The same length limit is passed when reading; change both together.
    schreibe_text(datei, fbetriebsmittelname, MAX_TEXTLAENGE);
    schreibe_text(datei, fbetriebsmittelkenn, MAX_TEXTLAENGE);
    schreibe_int32(datei, fursache);
}

bool CVDNFehlerort::ist_leer() const
{
    // Adds the impedance and the listed texts to the base test. Damage slots, phases and
    // protection fields are not looked at, so a record holding only those still counts as empty.
    return CFe_base::ist_leer() && fimpedanz == 99999999.0 && fbetriebsmittelkenn.isEmpty() &&
           fbetriebsmittelname.isEmpty() && fuwsw.isEmpty() && fnetzgrp.isEmpty() && fzwischenstat.isEmpty() &&
           fundstat.isEmpty() && fort.isEmpty() && fstrasse.isEmpty() && fstkabk.isEmpty();
}

// Slots count from 1: slot 1 is entry 0 and slot 4 is entry 3. Every other number, be it 5, 0 or
// -1, reads entry 4, so no index leaves the range 0 to 4.
int32_t CVDNFehlerort::gib_schadenart(int slot) const { return fschaden_art[slot_index(slot)]; }
uint32_t CVDNFehlerort::gib_anzschaden(int slot) const { return fanzschaden[slot_index(slot)]; }
uint32_t CVDNFehlerort::gib_baujahrschaden(int slot) const { return fbaujahrschaden[slot_index(slot)]; }
// The setters map slots the same way, so writing slot 9 replaces the value of slot 5. The value
// itself is stored unchecked.
void CVDNFehlerort::setze_schadenart_direkt(int slot, int32_t wert) { fschaden_art[slot_index(slot)] = wert; }
void CVDNFehlerort::setze_anzschaden_direkt(int slot, uint32_t wert) { fanzschaden[slot_index(slot)] = wert; }
void CVDNFehlerort::setze_baujahrschaden_direkt(int slot, uint32_t wert) { fbaujahrschaden[slot_index(slot)] = wert; }

// Name and identifier share one string, the name before the tab; a text without a tab is all name
// and its identifier reads empty.
CQString CVDNFehlerort::gib_uwsw_name() const { return teil(fuwsw, TAB, 0); }
CQString CVDNFehlerort::gib_uwsw_kenn() const { return teil(fuwsw, TAB, 1); }
CQString CVDNFehlerort::gib_zwischenstat_name() const { return teil(fzwischenstat, TAB, 0); }
CQString CVDNFehlerort::gib_zwischenstat_kenn() const { return teil(fzwischenstat, TAB, 1); }
CQString CVDNFehlerort::gib_undstat_name() const { return teil(fundstat, TAB, 0); }
CQString CVDNFehlerort::gib_undstat_kenn() const { return teil(fundstat, TAB, 1); }
// Each setter changes one half and keeps the other: "Nord" TAB "17" with the new name "West"
// becomes "West" TAB "17".
void CVDNFehlerort::setze_uwsw_name(const CQString& text) { setze_tabteil(fuwsw, 0, text); }
void CVDNFehlerort::setze_uwsw_kenn(const CQString& text) { setze_tabteil(fuwsw, 1, text); }
void CVDNFehlerort::setze_zwischenstat_name(const CQString& text) { setze_tabteil(fzwischenstat, 0, text); }
void CVDNFehlerort::setze_zwischenstat_kenn(const CQString& text) { setze_tabteil(fzwischenstat, 1, text); }
void CVDNFehlerort::setze_undstat_name(const CQString& text) { setze_tabteil(fundstat, 0, text); }
void CVDNFehlerort::setze_undstat_kenn(const CQString& text) { setze_tabteil(fundstat, 1, text); }

// teil1 to teil3 are indexes 0 to 2 of the string that the stream stores whole, so the separators
// are part of the stored text.
CQString CVDNFehlerort::gib_betriebsmittelname_teil1() const { return teil(fbetriebsmittelname, SEMIKOLON, 0); }
CQString CVDNFehlerort::gib_betriebsmittelname_teil2() const { return teil(fbetriebsmittelname, SEMIKOLON, 1); }
CQString CVDNFehlerort::gib_betriebsmittelname_teil3() const { return teil(fbetriebsmittelname, SEMIKOLON, 2); }
CQString CVDNFehlerort::gib_betriebsmittelkenn_teil1() const { return teil(fbetriebsmittelkenn, SEMIKOLON, 0); }
CQString CVDNFehlerort::gib_betriebsmittelkenn_teil2() const { return teil(fbetriebsmittelkenn, SEMIKOLON, 1); }
CQString CVDNFehlerort::gib_betriebsmittelkenn_teil3() const { return teil(fbetriebsmittelkenn, SEMIKOLON, 2); }
// Afterwards the text has exactly two separators if the new part holds none. A plain "Trafo"
// counts as part 1, so setting part 2 to "T1" gives "Trafo;T1;".
void CVDNFehlerort::setze_betriebsmittelname_teil1(const CQString& t) { setze_semikolonteil(fbetriebsmittelname, 0, t); }
void CVDNFehlerort::setze_betriebsmittelname_teil2(const CQString& t) { setze_semikolonteil(fbetriebsmittelname, 1, t); }
void CVDNFehlerort::setze_betriebsmittelname_teil3(const CQString& t) { setze_semikolonteil(fbetriebsmittelname, 2, t); }
// Identifiers are packed separately from the names, so setting one here leaves the matching name
// part as it is.
void CVDNFehlerort::setze_betriebsmittelkenn_teil1(const CQString& t) { setze_semikolonteil(fbetriebsmittelkenn, 0, t); }
void CVDNFehlerort::setze_betriebsmittelkenn_teil2(const CQString& t) { setze_semikolonteil(fbetriebsmittelkenn, 1, t); }
void CVDNFehlerort::setze_betriebsmittelkenn_teil3(const CQString& t) { setze_semikolonteil(fbetriebsmittelkenn, 2, t); }
