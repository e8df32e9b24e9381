/*
 * Creates and copies supply-restoration stages and gives access to their packed texts, area types
 * and customer classes. Making or destroying a stage raises a process-wide change count, by which
 * users of stage sums can tell that their result is out of date. Several text fields hold more
 * than one value, separated by tabs, and the section getters and setters split and rebuild the
 * whole field on each call. The number 99999999 stands for "not set" throughout, so it must be
 * tested for before a value is used in arithmetic.
 */
#include "zevav/model/cversorgungsstufen.h"

#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/stromglobal.h"

#include <QCoreApplication>
#include <QStringList>

ORV_KLASSE_DEF(CVu_base, CObjekt)
ORV_KLASSE_DEF(CVersorgungsstufen, CVu_base)

namespace {

// Separator of the packed text fields. A section value must not contain it, or the sections behind
// it move up by one.
const QChar TAB(9);

CQString leer() { return CQString(QString(QLatin1String(""))); }

// Null and zero-length input both end up as the same stored text.
CQString text_oder_leer(const CQString& text) { return text.isEmpty() ? leer() : text; }

// Returns section nr, counted from 0. A section that is empty or lies past the end gives the empty
// text, so a short or older text needs no special handling by the caller.
CQString abschnitt(const CQString& text, int nr)
{
    if (text.isEmpty()) return leer();
    // Empty parts are kept so that positions stay fixed: in "a", tab, tab, "c" the section 2 is
    // "c"; without them "c" would become section 1.
    const QStringList teile = text.split(TAB, Qt::KeepEmptyParts);
    if (nr >= teile.size() || teile.at(nr).isEmpty()) return leer();
    return CQString(teile.at(nr));
}

// Three tab-separated sections, one replaced.
void setze_abschnitt3(CQString& text, int nr, const CQString& wert)
{
    QString teile[3];
    // Missing sections are read as empty, so the result has two tabs whatever the old text held:
    // "A" with "C" set as section 2 becomes "A", tab, tab, "C". Anything behind a third section is
    // dropped. nr must be 0 to 2.
    for (int i = 0; i < 3; ++i) teile[i] = abschnitt(text, i);
    teile[nr] = wert;
    text = CQString(teile[0] + TAB + teile[1] + TAB + teile[2]);
}

}  // namespace

// ---- CVu_base ----

CVu_base::CVu_base(CSt_base* eigentuemer) : feigentuemer(eigentuemer)
{
    // Counted by hand because member initialisers go through the constructors of CStufenwert, and
    // these do not count; its assignments do.
    vu_auswahl::zaehle_stufenaenderung();
    if (eigentuemer && eigentuemer->ist_schema_i()) fvutyp = eigentuemer->ist_niederspannung() ? 4 : 1;
}

CVu_base::CVu_base(CSt_base* eigentuemer, const CVu_base& quelle)
    : CObjekt(quelle),
      fbeginn(quelle.fbeginn),
      fende(quelle.fende),
      funterbr_wirkleistung(quelle.funterbr_wirkleistung),
      fausgef_mwmin(quelle.fausgef_mwmin),
      funterbr_scheinleistung(quelle.funterbr_scheinleistung),
      fausgef_mvamin(quelle.fausgef_mvamin),
      fanz_unterbr_kunden(quelle.fanz_unterbr_kunden),
      fausgef_kundenmin(quelle.fausgef_kundenmin),
      fanz_unterbr_stationen(quelle.fanz_unterbr_stationen),
      fausgef_stationenmin(quelle.fausgef_stationenmin),
      fvutyp(quelle.fvutyp),
      fvdnrelevant(quelle.fvdnrelevant),
      feigentuemer(eigentuemer)
{
    // The copied members were initialised, not assigned, so the new stage has to be counted here.
    vu_auswahl::zaehle_stufenaenderung();
}

CVu_base::CVu_base(Abbild, CSt_base* eigentuemer, const CVu_base& quelle)
    : CObjekt(quelle),
      fbeginn(quelle.fbeginn),
      fende(quelle.fende),
      funterbr_wirkleistung(quelle.funterbr_wirkleistung),
      fanz_unterbr_kunden(quelle.fanz_unterbr_kunden),
      fanz_unterbr_stationen(quelle.fanz_unterbr_stationen),
      fvutyp(quelle.fvutyp),
      fvdnrelevant(quelle.fvdnrelevant),
      feigentuemer(eigentuemer)
{
    vu_auswahl::zaehle_stufenaenderung();
    // The getters run on quelle, so the values are ruled in the context of its owner, not of the
    // new one. The customer count above stays as entered and can be 99999999 beside customer
    // minutes that were estimated.
    fausgef_mwmin = quelle.gib_ausgef_mwmin();
    funterbr_scheinleistung = quelle.gib_unterbr_scheinleistung();
    fausgef_mvamin = quelle.gib_ausgef_mvamin();
    fausgef_kundenmin = quelle.gib_ausgef_kundenmin();
    fausgef_stationenmin = quelle.gib_ausgef_stationenmin();
}

// A sum taken while the stage existed no longer holds once it is gone.
CVu_base::~CVu_base() { vu_auswahl::zaehle_stufenaenderung(); }

void CVu_base::ausgabe(std::ostream&) const {}

CStoerung* CVu_base::gib_stoerung() const { return feigentuemer ? feigentuemer->als_stoerung() : nullptr; }

// ---- CVersorgungsstufen ----

namespace {
// The empty text of a new stage's fields, made once.
const CQString& leer_einmal()
{
    static const CQString l = leer();
    return l;
}
}  // namespace

CVersorgungsstufen::CVersorgungsstufen(CSt_base* eigentuemer)
    : CVu_base(eigentuemer),
      fsttext(leer_einmal()),
      fstkennung(leer_einmal()),
      fdroenmel_station_text(leer_einmal()),
      fuw(leer_einmal()),
      fabgang(leer_einmal()),
      fgemeinde(leer_einmal()),
      fkundenname(leer_einmal()),
      fgemeindeschluessel(leer_einmal()),
      fbetroffene_nb(leer_einmal())
{
    // In capture mode 2 or 3 the count starts as not estimated from 2015 on. Year 2014, another
    // mode or a null owner takes the other branch, where the flag is the inverse of
    // ist_netzbenutzererfassung_direkt().
    if (eigentuemer && eigentuemer->ist_erfassungsmodus_2_oder_3() && eigentuemer->gib_jahr() > 2014)
        fanz_unterbr_kunden_berechnet = false;
    else
        fanz_unterbr_kunden_berechnet = !ist_netzbenutzererfassung_direkt();
}

// The base class deletes its copy constructor, so the members are listed by hand. A field added to
// the class must be added here too, or the copy silently keeps its default.
CVersorgungsstufen::CVersorgungsstufen(CSt_base* eigentuemer, const CVersorgungsstufen& quelle,
                                       uint32_t anz_kunden)
    : CVu_base(eigentuemer, static_cast<const CVu_base&>(quelle)),
      fnr(quelle.fnr),
      fanz_unterbr_kunden_berechnet(quelle.fanz_unterbr_kunden_berechnet),
      fsttext(quelle.fsttext),
      fstkennung(quelle.fstkennung),
      fdroenmel_station_text(quelle.fdroenmel_station_text),
      fuw(quelle.fuw),
      fabgang(quelle.fabgang),
      fgemeinde(quelle.fgemeinde),
      fkundenname(quelle.fkundenname),
      fgemeindeschluessel(quelle.fgemeindeschluessel),
      fstatus(quelle.fstatus),
      fint0(quelle.fint0),
      fint1(quelle.fint1),
      fint2(quelle.fint2),
      fdouble0(quelle.fdouble0),
      farea(quelle.farea),
      fenergie(quelle.fenergie),
      fwerkslast(quelle.fwerkslast),
      fbetroffene_nb(quelle.fbetroffene_nb),
      frt_r_s(quelle.frt_r_s),
      frt_r_i(quelle.frt_r_i),
      frt_r_l(quelle.frt_r_l),
      frt_k_e(quelle.frt_k_e),
      frt_k_h(quelle.frt_k_h),
      frt_k_g(quelle.frt_k_g),
      frt_k_l(quelle.frt_k_l),
      frt_k_s(quelle.frt_k_s),
      frt_r_s_min(quelle.frt_r_s_min),
      frt_r_i_min(quelle.frt_r_i_min),
      frt_r_l_min(quelle.frt_r_l_min),
      frt_k_e_min(quelle.frt_k_e_min),
      frt_k_h_min(quelle.frt_k_h_min),
      frt_k_g_min(quelle.frt_k_g_min),
      frt_k_l_min(quelle.frt_k_l_min),
      frt_k_s_min(quelle.frt_k_s_min)
{
    // 99999999 means that the caller gives no count and the copied one stays, together with its
    // flag.
    if (anz_kunden != 99999999) {
        // Done in the body, when the members are already copied, because the setter can start the
        // check of the owning fault.
        setze_anz_unterbr_kunden(anz_kunden, false);
        // Cleared even if the given count equals the copied one: a count passed in explicitly is
        // an entered value, not an estimate.
        fanz_unterbr_kunden_berechnet = false;
    }
}

CVersorgungsstufen::~CVersorgungsstufen() = default;

void CVersorgungsstufen::setze_sttext(const CQString& text) { fsttext = text_oder_leer(text); }
void CVersorgungsstufen::setze_stkennung(const CQString& text) { fstkennung = text_oder_leer(text); }
void CVersorgungsstufen::setze_droenmel_station_text(const CQString& text) { fdroenmel_station_text = text_oder_leer(text); }
void CVersorgungsstufen::setze_uw(const CQString& text) { fuw = text_oder_leer(text); }
void CVersorgungsstufen::setze_abgang(const CQString& text) { fabgang = text_oder_leer(text); }
void CVersorgungsstufen::setze_gemeinde(const CQString& text) { fgemeinde = text_oder_leer(text); }
void CVersorgungsstufen::setze_kundenname(const CQString& text) { fkundenname = text_oder_leer(text); }

// The sections are cut out of the packed field on each call and not cached, so setze_kundenname
// changes all three at once.
CQString CVersorgungsstufen::gib_lv_nummer() const { return abschnitt(fkundenname, 0); }
CQString CVersorgungsstufen::gib_lv_name() const { return abschnitt(fkundenname, 1); }
CQString CVersorgungsstufen::gib_branche() const { return abschnitt(fkundenname, 2); }
CQString CVersorgungsstufen::gib_trafoname() const { return abschnitt(fsttext, 0); }
CQString CVersorgungsstufen::gib_trafotyp() const { return abschnitt(fsttext, 1); }
CQString CVersorgungsstufen::gib_ts_name() const { return abschnitt(fstkennung, 0); }
CQString CVersorgungsstufen::gib_ts_nummer() const { return abschnitt(fstkennung, 1); }
CQString CVersorgungsstufen::gib_ts_typ() const { return abschnitt(fstkennung, 2); }

// Replaces one section and writes the other two back unchanged.
void CVersorgungsstufen::setze_lv_nummer(const CQString& wert) { setze_abschnitt3(fkundenname, 0, wert); }
void CVersorgungsstufen::setze_lv_name(const CQString& wert) { setze_abschnitt3(fkundenname, 1, wert); }
void CVersorgungsstufen::setze_branche(const CQString& wert) { setze_abschnitt3(fkundenname, 2, wert); }
void CVersorgungsstufen::setze_ts_name(const CQString& wert) { setze_abschnitt3(fstkennung, 0, wert); }
void CVersorgungsstufen::setze_ts_nummer(const CQString& wert) { setze_abschnitt3(fstkennung, 1, wert); }
void CVersorgungsstufen::setze_ts_typ(const CQString& wert) { setze_abschnitt3(fstkennung, 2, wert); }

// The type survives a change of name: "N" set on "A", tab, "B" gives "N", tab, "B". Without a type
// the name is followed by two tabs, and gib_trafotyp still reads an empty section 1.
void CVersorgungsstufen::setze_trafoname(const CQString& wert)
{
    const CQString typ = abschnitt(fsttext, 1);
    if (typ.isEmpty())
        fsttext = CQString(wert + TAB + TAB);
    else
        fsttext = CQString(wert + TAB + typ);
}

void CVersorgungsstufen::setze_trafotyp(const CQString& wert)
{
    const CQString name = abschnitt(fsttext, 0);
    // The leading tab keeps the type in section 1; without it the type would be read back as the
    // name.
    if (name.isEmpty())
        fsttext = CQString(TAB + wert);
    else
        fsttext = CQString(name + TAB + wert);
}

void CVersorgungsstufen::setze_area_code(const CQString& code) { farea = gib_area_nummer(code); }

// The match is exact and case-sensitive, so "i" or an empty code gives 99999999, which
// setze_area_code then stores as not set.
int32_t CVersorgungsstufen::gib_area_nummer(const CQString& code)
{
    if (code == QLatin1String("I")) return 0;
    if (code == QLatin1String("S")) return 1;
    if (code == QLatin1String("C")) return 2;
    return 99999999;
}

// Reverse of gib_area_nummer for 0 to 2: 1 gives "S" and "S" gives 1 again. Any other number,
// including 99999999, gives the empty text.
CQString CVersorgungsstufen::gib_area_code(int32_t area)
{
    switch (area) {
    case 0: return CQString("I");
    case 1: return CQString("S");
    case 2: return CQString("C");
    default: return leer();
    }
}

CQString CVersorgungsstufen::gib_area_text(int32_t area)
{
    switch (area) {
    // The English literals are the keys of the translation in the context "QObject"; changing one
    // loses its translated text. The lookup happens at call time and so follows the translator
    // installed then.
    case 0: return CQString(QCoreApplication::translate("QObject", "Industrial Estate"));
    case 1: return CQString(QCoreApplication::translate("QObject", "Suburb"));
    case 2: return CQString(QCoreApplication::translate("QObject", "City/Business"));
    default: return leer();
    }
}

void CVersorgungsstufen::gib_area_texte(std::map<int32_t, CQString>& texte)
{
    // Overwrites the keys 0 to 2 and leaves other entries of the caller's map in place; there is
    // no entry for "not set".
    for (int32_t a = 0; a < 3; ++a) texte[a] = gib_area_text(a);
}

// Maps a class number to its count field, or to null outside 0 to 7. The order must agree with
// klasse_min_zeiger and with the class numbers in the header: class 3 is frt_k_e here and
// frt_k_e_min there. The pointer refers into this stage and is valid as long as the stage lives.
int32_t* CVersorgungsstufen::klasse_zeiger(int klasse)
{
    int32_t* k[ANZAHL_KLASSEN] = {&frt_r_s, &frt_r_i, &frt_r_l, &frt_k_e, &frt_k_h, &frt_k_g, &frt_k_l, &frt_k_s};
    return klasse >= 0 && klasse < ANZAHL_KLASSEN ? k[klasse] : nullptr;
}

double* CVersorgungsstufen::klasse_min_zeiger(int klasse)
{
    double* k[ANZAHL_KLASSEN] = {&frt_r_s_min, &frt_r_i_min, &frt_r_l_min, &frt_k_e_min,
                                 &frt_k_h_min, &frt_k_g_min, &frt_k_l_min, &frt_k_s_min};
    return klasse >= 0 && klasse < ANZAHL_KLASSEN ? k[klasse] : nullptr;
}

int32_t CVersorgungsstufen::gib_kundenklasse(int klasse) const
{
    // The cast lets the const getter share the lookup; the field is read but not written through
    // it.
    const int32_t* k = const_cast<CVersorgungsstufen*>(this)->klasse_zeiger(klasse);
    return k ? *k : 99999999;
}

void CVersorgungsstufen::setze_kundenklasse(int klasse, int32_t anzahl)
{
    // A plain store: an unknown class is ignored without a message, a count of 99999999 stays as
    // it is, and the minutes of the class are not recalculated.
    if (int32_t* k = klasse_zeiger(klasse)) *k = anzahl;
}

double CVersorgungsstufen::gib_kundenklasse_min(int klasse) const
{
    const double* k = const_cast<CVersorgungsstufen*>(this)->klasse_min_zeiger(klasse);
    return k ? *k : 99999999.0;
}

void CVersorgungsstufen::setze_kundenklasse_min(int klasse, double minuten)
{
    // As with the counts, a class outside 0 to 7 changes nothing.
    if (double* k = klasse_min_zeiger(klasse)) *k = minuten;
}

int32_t CVersorgungsstufen::gib_summe_rt_r() const
{
    int32_t summe = 0;
    // Tells a true sum of 0 from no value at all: 0 with two unset classes gives 0, three unset
    // classes give 99999999.
    bool gesetzt = false;
    for (int32_t n : {frt_r_s, frt_r_i, frt_r_l}) {
        // Adding the marker itself would spoil the sum; 10, not set and 5 give 15.
        if (n == 99999999) continue;
        summe += n;
        gesetzt = true;
    }
    return gesetzt ? summe : 99999999;
}
