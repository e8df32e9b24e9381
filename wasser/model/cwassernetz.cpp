/*
 * Implements a water network as one row of typed values plus attached parts, and derives lengths,
 * connection counts and check results from them. Column numbers steer most of the work: the range
 * a number falls in decides which part is read, and an absent optional part counts as 0. The
 * checks pick their rules by capture mode and report year, append their messages to one text and
 * leave a status on the network. Networks refer to each other through the operator summary, which
 * is built on first use and held until dropped, and faults point back to their network. Deletion
 * therefore has to clear both kinds of link.
 */
#include "wasser/model/cwassernetz.h"

#include "wasser/model/cwasserdatenbankzugriff.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "wasser/model/cwassernetze.h"
#include "wasser/model/cwassernetzopt.h"
#include "wasser/model/cwasserstoerung.h"
#include "wasser/model/cwasserstoerungen.h"
#include "wasser/model/wasser_bezeichner.h"
#include "wasser/model/wasser_codetabellen.h"
#include "wasser/model/wasser_regeln.h"
#include "sektor/sektor_dienste.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <array>
#include <set>
#include <cmath>
#include <exception>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CWasserNetz", text); }

constexpr int kNichtGesetzt = CSektorDatensatz::kNichtGesetzt;

bool in(int id, int von, int bis) { return id >= von && id <= bis; }

// A length total and the first breakdown column of each of its parts.
struct SLaengensumme {
    // The position in this array is also the offset into every block: summen[n] totals the columns
    // block + n.
    std::array<int, 4> summen;
    std::vector<int> bloecke;
};

// For the first entry, total 41 is 201 + 205 + 209 and total 82, at position 3, is 204 + 208 +
// 212. A new breakdown block must keep four consecutive columns in the order of the totals.
const std::vector<SLaengensumme>& laengensummen()
{
    static const std::vector<SLaengensumme> liste = {
        {{41, 42, 43, 82}, {201, 205, 209}},
        {{44, 45, 46, 83}, {213, 217, 221}},
        {{47, 48, 49, 84}, {225, 229, 233, 237}},
        {{50, 51, 52, 85}, {241, 245, 261}},
    };
    return liste;
}

// The 31 material totals of the older layout.
constexpr int kMaterialsummen[] = {41, 42, 43, 82, 44, 45, 46, 83, 47, 48, 49, 84, 50, 51, 52, 85,
                                   53, 54, 55, 86, 56, 57, 58, 87, 88, 89, 90, 91, 59, 60, 61};

// A missing part counts as not listing the column, so callers can pass the pointer of an optional
// part unchecked.
bool listet(const CSektorDatensatz* teil, int spalte)
{
    const CDBTabelle* tabelle = teil ? teil->gib_daten().gib_tabelle() : nullptr;
    return tabelle && tabelle->gib_index(static_cast<unsigned int>(spalte), false) >= 0;
}

// Call this only after listet returned true for the same part and column, because the table
// pointer is used here without a check. A data type without a case gives an invalid QVariant.
QVariant wert_nach_typ(const CSektorDatensatz& teil, int spalte)
{
    const CDBTabelle* tabelle = teil.gib_daten().gib_tabelle();
    const unsigned int id = static_cast<unsigned int>(spalte);
    switch (tabelle->gib_datentyp(id)) {
    case 1:
        return QVariant(teil.gib_bool(spalte));
    case 4:
        return QVariant(teil.gib_double(spalte, false));
    case 5:
        return QVariant(static_cast<int>(teil.gib_daten().gib_enum(id)));
    case 8: {
        // Read raw so that the marker for a value not given is recognised here and handed out as 0
        // instead of 99999999.
        const int wert = teil.gib_uint(spalte, true);
        return QVariant(wert == kNichtGesetzt ? 0u : static_cast<unsigned int>(wert));
    }
    case 18:
        return QVariant(QString(teil.gib_string(spalte)));
    default:
        return QVariant();
    }
}

// Supplies the column label for the messages of pruefe_dvgw_b; an unknown table gives an empty
// label.
CQString spaltenname(unsigned int tabelle, int spalte)
{
    const CDBTabelle* t = gib_wasser_tabelle(tabelle);
    return t ? t->gib_gui_name(static_cast<unsigned int>(spalte)) : CQString();
}

// Six significant digits, not six decimals: 1234.5678 becomes 1234.57, and 1234567 becomes
// 1.23457e+06.
QString zahl6(double wert) { return QString::number(wert, 'g', 6); }

// Set while CWasserNetze::loesche_alle has cleared the links itself.
bool sammelloeschung = false;

}  // namespace

// Shared by all constructors. With a source only the values and parts are replaced; id, flags and
// status stay as the copy constructor's initialisers left them.
void richte_netzdaten_ein(CWasserNetz& netz, const CWasserNetz* quelle)
{
    if (!quelle) {
        netz.fid = -1;
        netz.fgeaendert = false;
        netz.fdaten_gelesen = false;
        netz.fpruefstatus = 0;
        netz.setze_daten(CDBDaten(gib_wasser_tabelle(e_t_wassernetze)));
        netz.fdvgw = std::make_unique<CWasserNetzDVGW>(&netz);
        netz.fdvgw_13so.reset();
        netz.fdvgw_13fz.reset();
        return;
    }
    netz.setze_daten(quelle->gib_daten());
    // The DVGW part is created even if the source has none, because gib_wert_gerundet and
    // gib_anschlusswert use fdvgw without a null check. Each copied part is given the new network,
    // not the source, as its owner.
    netz.fdvgw = quelle->fdvgw ? std::make_unique<CWasserNetzDVGW>(&netz, *quelle->fdvgw)
                               : std::make_unique<CWasserNetzDVGW>(&netz);
    netz.fdvgw_13so.reset(quelle->fdvgw_13so ? new CWasserNetzDVGW_13So(&netz, *quelle->fdvgw_13so) : nullptr);
    netz.fdvgw_13fz.reset(quelle->fdvgw_13fz ? new CWasserNetzDVGW_13FZ(&netz, *quelle->fdvgw_13fz) : nullptr);
}

CWasserNetz::CWasserNetz() : CSektorDatensatz(nullptr) { richte_netzdaten_ein(*this, nullptr); }

CWasserNetz::CWasserNetz(const CBasisSchluessel& schluessel) : CSektorDatensatz(nullptr), fschluessel(schluessel)
{
    richte_netzdaten_ein(*this, nullptr);
}

// Members missing from this list keep their defaults from the class: id -1, details not read, no
// check results and no summary. A new member that copies should carry over must be added here.
CWasserNetz::CWasserNetz(const CWasserNetz& quelle)
    : CWasserItemInterface(quelle),
      CSektorDatensatz(nullptr),
      ferfassungsmodus(quelle.ferfassungsmodus),
      fdarf_netz_schreiben(quelle.fdarf_netz_schreiben),
      fdarf_stoerung_schreiben(quelle.fdarf_stoerung_schreiben),
      fschreibmodus(true),
      fgeaendert(true),
      fpruefstatus(quelle.fpruefstatus),
      fkommentar(quelle.fkommentar),
      fopt1(quelle.fopt1),
      fopt2(quelle.fopt2),
      fschluessel(quelle.fschluessel)
{
    richte_netzdaten_ein(*this, &quelle);
    // The copied values still hold the source's id in this column, so it is reset to agree with
    // fid.
    setze_int(e_wn_r_id, -1);
}

CWasserNetz::~CWasserNetz()
{
    fsumme.reset();
    // Leaving the collection comes before the early return, so it also happens for networks
    // deleted through loesche_netze.
    CWasserNetze::entferne_netz(this);
    if (sammelloeschung)
        return;
    // No summary of another network and no fault keeps a link to a network
    // that is gone.
    for (CWasserNetz* netz : CWasserNetze::gib_netzliste()) {
        const CWasserDVGWBetrieb* summe = netz ? netz->fsumme.get() : nullptr;
        // The summary holds plain pointers to its networks. Dropping it whole is enough, since
        // gib_oder_baue_dvgw_summe builds a new one when it is next needed.
        if (summe && std::find(summe->gib_netze().begin(), summe->gib_netze().end(), this) != summe->gib_netze().end())
            netz->fsumme.reset();
    }
    for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle())
        if (stoerung && stoerung->gib_netz() == this)
            stoerung->setze_netz(nullptr);
}

// Clears the links for the whole group before deleting anything. For 500 networks and 10000 faults
// that is one walk over 10000 faults instead of 500. Each network may appear only once in the
// vector, since every entry is deleted.
void CWasserNetz::loesche_netze(const std::vector<CWasserNetz*>& netze)
{
    const std::set<const CWasserNetz*> weg(netze.begin(), netze.end());
    for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle())
        if (stoerung && weg.count(stoerung->gib_netz()))
            stoerung->setze_netz(nullptr);
    for (CWasserNetz* netz : CWasserNetze::gib_netzliste()) {
        // Networks that are going themselves are passed over; their summaries are destroyed with
        // them.
        const CWasserDVGWBetrieb* summe = netz && !weg.count(netz) ? netz->fsumme.get() : nullptr;
        if (summe && std::any_of(summe->gib_netze().begin(), summe->gib_netze().end(),
                                 [&](const CWasserNetz* n) { return weg.count(n) > 0; }))
            netz->fsumme.reset();
    }
    // From here on the destructors rely on the two loops above having run. The flag must be
    // cleared again afterwards, or later single deletions would leave links to dead networks.
    sammelloeschung = true;
    for (CWasserNetz* netz : netze)
        delete netz;
    sammelloeschung = false;
}

void CWasserNetz::setze_schluessel(const CBasisSchluessel& schluessel)
{
    // Assigns only the base part of the key; whatever CWasserSchluessel adds to it stays as it
    // was. The new key is already in place when the rebuild below reports a duplicate by throwing.
    static_cast<CBasisSchluessel&>(fschluessel) = schluessel;
    CWasserNetze::aktualisiere_felder();
}

void CWasserNetz::setze_schluessel(const CWasserSchluessel& schluessel)
{
    fschluessel = schluessel;
    CWasserNetze::aktualisiere_felder();
}

void CWasserNetz::setze_id(int id)
{
    // The member and the column hold the same id and must change together.
    fid = id;
    setze_int(e_wn_r_id, id);
}

void CWasserNetz::setze_bool_text(int spalte, const CQString& text)
{
    fdaten.setze_bool_text(static_cast<unsigned int>(spalte), text);
}

// Reads raw first to tell a value not given from a real one. Not given yields 99999999 with roh
// and 0 without it.
unsigned int CWasserNetz::gib_uint(int spalte, bool roh) const
{
    const int wert = CSektorDatensatz::gib_uint(spalte, true);
    if (wert == kNichtGesetzt)
        return roh ? static_cast<unsigned int>(kNichtGesetzt) : 0u;
    return static_cast<unsigned int>(wert);
}

void CWasserNetz::setze_uint(int spalte, unsigned int wert) { CSektorDatensatz::setze_uint(spalte, static_cast<int>(wert)); }

bool CWasserNetz::hat_positiven_wert(int spalte, bool als_uint) const
{
    const double wert = als_uint ? static_cast<double>(gib_uint(spalte, true)) : gib_double(spalte, true);
    // The upper bound excludes the marker for a value not given. It also rejects a negative
    // integer, since -1 read as unsigned becomes 4294967295.
    return wert > 0.0 && wert < kNichtGesetzt;
}

double CWasserNetz::gib_nullwert(int) const { return 0.0; }

CQString CWasserNetz::gib_ersteller() const { return gib_string(e_wn_s_ersteller); }
void CWasserNetz::setze_ersteller(const CQString& name) { setze_string(e_wn_s_ersteller, name); }
CZeitVDN CWasserNetz::gib_erstelldatum() const { return gib_zeit(e_wn_v_erstelldatum); }
void CWasserNetz::setze_erstelldatum(const CZeitVDN& zeit) { setze_zeit(e_wn_v_erstelldatum, zeit); }
CQString CWasserNetz::gib_aktuellanwender() const { return gib_string(e_wn_s_aktuellanwender); }
void CWasserNetz::setze_aktuellanwender(const CQString& name) { setze_string(e_wn_s_aktuellanwender, name); }
CZeitVDN CWasserNetz::gib_aktuelldatum() const { return gib_zeit(e_wn_v_aktuelldatum); }
void CWasserNetz::setze_aktuelldatum(const CZeitVDN& zeit) { setze_zeit(e_wn_v_aktuelldatum, zeit); }
CQString CWasserNetz::gib_netzname() const { return gib_string(e_wn_s_netzname); }
void CWasserNetz::setze_netzname(const CQString& name) { setze_string(e_wn_s_netzname, name); }

void CWasserNetz::setze_schreibschutz(bool schreibgeschuetzt)
{
    fschreibmodus = !schreibgeschuetzt;
    fschluessel.melde_schreibmodus(fschreibmodus);
}

void CWasserNetz::setze_gespeichert(bool gespeichert)
{
    fgeaendert = !gespeichert;
    // The observer is optional; without one only the flag changes.
    if (CSektorBeobachter* beobachter = fschluessel.gib_beobachter())
        beobachter->gespeichert_geaendert(gespeichert);
}

void CWasserNetz::setze_pruefstatus(int status, bool erzwingen)
{
    // Filling a form under the global write lock must not alter the status, so unforced calls are
    // dropped there. pruefe_netz forces its result through.
    if (!erzwingen && gib_globalen_schreibschutz())
        return;
    fpruefstatus = status;
    setze_int(e_wn_i_pstatus, status);
    if (flistviewitem)
        flistviewitem->status_geaendert(status);
}

// Status 0, a network not checked yet, also reads as "Fehler".
CQString CWasserNetz::gib_pruefstatus_text() const { return CQString(fpruefstatus == 1 ? tr("Ok") : tr("Fehler")); }

// Takes ownership of the part and deletes the previous one; null just removes it.
void CWasserNetz::setze_dvgw_13so(CWasserNetzDVGW_13So* teil)
{
    // Resetting a unique_ptr to the pointer it already holds would delete the part and keep a
    // dangling pointer.
    if (teil != fdvgw_13so.get())
        fdvgw_13so.reset(teil);
}

void CWasserNetz::setze_dvgw_13fz(CWasserNetzDVGW_13FZ* teil)
{
    if (teil != fdvgw_13fz.get())
        fdvgw_13fz.reset(teil);
}

// Starts a new shared ownership for the raw pointer, so the part must not already belong to
// another network; otherwise it would be deleted twice. Sharing arises only through the copy
// constructor. Copies that shared the previous part keep it.
void CWasserNetz::setze_opt1(CWasserNetzOpt1* teil)
{
    if (teil != fopt1.get())
        fopt1.reset(teil);
}

void CWasserNetz::setze_opt2(CWasserNetzOpt2* teil)
{
    if (teil != fopt2.get())
        fopt2.reset(teil);
}

// A summary already held is returned as it is, even if networks have changed since. Call
// verwirf_dvgw_summe first when current data matters.
CWasserDVGWBetrieb* CWasserNetz::gib_oder_baue_dvgw_summe()
{
    if (!fsumme)
        fsumme = std::make_unique<CWasserDVGWBetrieb>(gib_jahr(), fschluessel.gib_evunr());
    return fsumme.get();
}

void CWasserNetz::verwirf_dvgw_summe() { fsumme.reset(); }

// The new length is stored before the total is formed, so it is included. With 201 = 1.5, 205 = 2
// and 209 not given, total 41 becomes 3.5, because lengths not given count as 0.
void CWasserNetz::setze_laenge(int spalte, double wert, int summenspalte)
{
    setze_double(spalte, wert);
    if (summenspalte == 0)
        return;
    double summe = 0.0;
    for (const SLaengensumme& material : laengensummen())
        for (size_t n = 0; n < material.summen.size(); ++n)
            if (material.summen[n] == summenspalte)
                for (const int block : material.bloecke)
                    summe += gib_double(block + static_cast<int>(n), false);
    setze_double(summenspalte, summe);
}

// Stores the length only; unlike setze_laenge it leaves the totals as they are.
void CWasserNetz::setze_laenge_aus_eingabe(int spalte, const QLineEdit* eingabe)
{
    setze_double(spalte, gib_double_aus_edit(eingabe));
}

// Searches the network's own table first, then the DVGW part, then the option parts, and the first
// table listing the column wins. The 2013 parts are not searched; their values come from
// gib_wert_2013.
QVariant CWasserNetz::gib_wert(int spalte) const
{
    if (listet(this, spalte))
        return wert_nach_typ(*this, spalte);
    if (listet(fdvgw.get(), spalte))
        return wert_nach_typ(*fdvgw, spalte);
    if (!fopt1)
        return QVariant();
    if (listet(fopt1.get(), spalte))
        return wert_nach_typ(*fopt1, spalte);
    if (fopt2 && listet(fopt2.get(), spalte))
        return wert_nach_typ(*fopt2, spalte);
    return QVariant();
}

// Lengths are rounded to whole numbers, halves away from zero, so 2.5 gives 3. The other ranges
// are counts and are passed through. Column numbers outside all ranges, such as 549 or 553, give
// 0.
int CWasserNetz::gib_wert_gerundet(unsigned int spalte)
{
    const int id = static_cast<int>(spalte);
    if (in(id, 41, 61) || in(id, 82, 91))
        return static_cast<int>(std::lround(gib_double(id, false)));
    int option = 0;
    // The ranges follow the blocks in laengensummen: three blocks of four from 201 make 201 to
    // 212. They have to be extended together.
    if (in(id, 201, 212))
        option = e_wn_b_optgrauguss;
    else if (in(id, 213, 224))
        option = e_wn_b_optguss;
    else if (in(id, 225, 240))
        option = e_wn_b_optstahl;
    else if (in(id, 241, 248) || in(id, 261, 264))
        option = e_wn_b_optpe;
    if (option) {
        // The option flags are kept on the operator's main network and apply to all its networks.
        // ist_hauptnetz must run first, as it builds the summary that gib_hauptnetz then receives.
        // Without a main network, or with the option off, the breakdown counts as 0.
        const CWasserNetz* haupt = ist_hauptnetz() ? this : gib_hauptnetz(fsumme.get());
        return haupt && haupt->gib_bool(option) ? static_cast<int>(std::lround(gib_double(id, false))) : 0;
    }
    const bool dvgw = in(id, 402, 481) || in(id, 486, 548) || in(id, 550, 552) || in(id, 554, 556) ||
                      in(id, 558, 560) || in(id, 562, 564);
    if (dvgw)
        return static_cast<int>(fdvgw->gib_uint(id, false));
    if (in(id, 701, 880))
        return fopt1 ? static_cast<int>(fopt1->gib_uint(id, false)) : 0;
    if (in(id, 901, 980))
        return fopt2 ? static_cast<int>(fopt2->gib_uint(id, false)) : 0;
    return 0;
}

// Unlike gib_wert_gerundet, this returns lengths with their fraction.
double CWasserNetz::gib_wert_2013(unsigned int spalte)
{
    gib_oder_baue_dvgw_summe();
    const int id = static_cast<int>(spalte);
    if (in(id, 1018, 1117))
        return fdvgw_13so ? fdvgw_13so->gib_double(id, false) : 0.0;
    if (in(id, 1118, 1257))
        return fdvgw_13fz ? fdvgw_13fz->gib_double(id, false) : 0.0;
    return 0.0;
}

// Connection counts are spread over three tables by column range: the network's own, the DVGW part
// and the 2013 part.
int CWasserNetz::gib_anschlusswert(unsigned int spalte) const
{
    const int id = static_cast<int>(spalte);
    if (in(id, 62, 70))
        return static_cast<int>(gib_uint(id, false));
    if (in(id, 566, 610))
        return static_cast<int>(fdvgw->gib_uint(id, false));
    if (in(id, 1004, 1017))
        return fdvgw_13so ? static_cast<int>(fdvgw_13so->gib_uint(id, false)) : 0;
    return 0;
}

double CWasserNetz::gib_gesamtlaenge(int teil)
{
    // In this scheme lengths sit in the even columns, and the odd column after each holds a
    // portion of it. Stepping by 2 keeps that portion from being counted twice.
    if (ist_schema_b()) {
        double zubringer = 0.0;
        double versorgung = 0.0;
        if (fdvgw_13fz)
            for (int id = 1118; id <= 1256; id += 2)
                zubringer += fdvgw_13fz->gib_double(id, false);
        if (fdvgw_13so)
            for (int id = 1018; id <= 1116; id += 2)
                versorgung += fdvgw_13so->gib_double(id, false);
        switch (teil) {
        case 0:
            return zubringer + versorgung;
        case 1:
            return zubringer;
        case 2:
            return versorgung;
        default:
            return 0.0;
        }
    }
    // Here teil has no effect. Each total is rounded before adding, so two totals of 10.4 give 20,
    // not 21, and the result is a whole number.
    double summe = 0.0;
    for (const int id : kMaterialsummen)
        summe += gib_wert_gerundet(static_cast<unsigned int>(id));
    return summe;
}

int CWasserNetz::gib_hausanschluesse()
{
    int summe = 0;
    for (const unsigned int id : {68u, 67u, 66u, 63u, 62u, 64u, 65u, 69u, 70u})
        summe += gib_anschlusswert(id);
    // The sum is written back only on a network with unsaved changes; a saved one keeps its stored
    // column and still returns the fresh sum.
    if (fgeaendert)
        setze_uint(e_wn_i_hausanschluesse, static_cast<unsigned int>(summe));
    return summe;
}

bool CWasserNetz::ist_schema_a() const { return ist_wasser_jahr_ab_schema_a(gib_jahr()); }

bool CWasserNetz::ist_schema_b() const { return ist_wasser_jahr_ab_schema_b(gib_jahr()); }

// Compares addresses, so a copy of the main network does not count as the main network. May build
// the summary as a side effect.
bool CWasserNetz::ist_hauptnetz()
{
    const CWasserDVGWBetrieb* summe = gib_oder_baue_dvgw_summe();
    if (!summe) {
        CQCat::gib_instanz()->error(regeltext(CQString("i01")));
        return false;
    }
    if (!summe->gib_hauptnetz()) {
        CQCat::gib_instanz()->error(regeltext(CQString("i02")));
        return false;
    }
    return summe->gib_hauptnetz() == this;
}

// Values replace %1, %2 and so on in ascending order. Pass at most nine, since %1 also matches the
// start of %10.
CQString CWasserNetz::regeltext(const CQString& regel, const QStringList& werte)
{
    QString text = gib_wasser_netzregel(0, regel);
    for (int i = 0; i < werte.size(); ++i)
        text.replace(QStringLiteral("%") + QString::number(i + 1), werte.at(i));
    return CQString(text);
}

// Dropping the summary makes the checks see networks added or changed since it was built; it is
// rebuilt when a check asks for it.
CWasserNetz::Pruefergebnisse CWasserNetz::pruefe(CQString& meldung, bool frische_summe)
{
    if (frische_summe)
        verwirf_dvgw_summe();
    return Pruefergebnisse{{0, pruefe_netz(meldung)}};
}

// All applicable checks run even after one has failed, so the user gets the full list. Messages
// are appended and the caller's earlier text is kept.
bool CWasserNetz::pruefe_netz(CQString& meldung)
{
    bool fehler = false;
    if (ist_modus_a())
        fehler |= pruefe_schluessel_a(meldung);
    else if (ist_modus_b())
        fehler |= pruefe_schluessel_b(meldung);
    // Asked before scheme A, so a year that satisfies both is checked by the rules of scheme B
    // only.
    if (ist_schema_b())
        fehler |= pruefe_dvgw_b(meldung);
    else if (ist_schema_a())
        fehler |= pruefe_dvgw_a(meldung);
    // The stored result is true for a passed check, the reverse of this method's return value and
    // of what pruefe returns.
    fpruefergebnisse = Pruefergebnisse{{0, !fehler}};
    setze_pruefstatus(fehler ? 2 : 1, true);
    if (flistviewitem)
        flistviewitem->pruefergebnis_geaendert(fpruefergebnisse);
    return fehler;
}

bool CWasserNetz::pruefe_schluessel_a(CQString& meldung)
{
    bool fehler = false;
    if (fschluessel.gib_evunr().isEmpty()) {
        meldung += regeltext(CQString("1"));
        fehler = true;
    }
    if (fschluessel.gib_jahr() < 2004) {
        meldung += regeltext(CQString("3"));
        fehler = true;
    }
    if (fschluessel.gib_netz_nr().isEmpty()) {
        meldung += regeltext(CQString("4"));
        fehler = true;
    }
    return fehler;
}

bool CWasserNetz::pruefe_schluessel_b(CQString& meldung) { return pruefe_schluessel_a(meldung); }

// Checks the reporter details against the network's role, then the losses and the balance of
// lengths. Contact and age belong on the main network alone.
bool CWasserNetz::pruefe_dvgw_a(CQString& meldung)
{
    bool fehler = false;
    auto melde = [&](const char* regel, const QStringList& werte = {}) {
        meldung += regeltext(CQString(regel), werte);
        fehler = true;
    };
    const CWasserDVGWBetrieb* summe = gib_oder_baue_dvgw_summe();
    if (!summe)
        melde("i01");
    CWasserNetz* haupt = gib_hauptnetz(summe);
    if (!haupt) {
        melde("i02");
    } else if (haupt == this) {
        if (gib_string(e_wn_s_dvgw_melder).isEmpty())
            melde("21");
        if (gib_string(e_wn_s_dvgw_melder_tel).isEmpty())
            melde("22");
        const unsigned int alter = gib_uint(e_wn_i_alter, true);
        if (alter == 0 || alter == static_cast<unsigned int>(kNichtGesetzt))
            melde("23");
        if (alter > 100)
            melde("33");
    } else {
        // Every other network must leave these fields empty; the messages name the main network,
        // where the details belong.
        const QString t = gib_netzschluessel_text(haupt->gib_schluessel(), CQString(), 3, false);
        if (!gib_string(e_wn_s_dvgw_melder).isEmpty())
            melde("i21", {t});
        if (!gib_string(e_wn_s_dvgw_melder_tel).isEmpty())
            melde("i22", {t});
        const unsigned int alter = gib_uint(e_wn_i_alter, true);
        if (alter != 0 && alter != static_cast<unsigned int>(kNichtGesetzt))
            melde("i23", {t});
    }
    // Read raw, so losses entered as 0 pass and only a missing value is reported.
    if (gib_double(e_wn_d_verluste, true) == kNichtGesetzt)
        melde("24");
    const double laenge = gib_gesamtlaenge(0);
    const double zubringer = gib_double(e_wn_d_lzubringer, false);
    const double netzlaenge = gib_double(e_wn_d_lnetz, false);
    // The total is a whole number here, built from rounded parts. With a total of 120 and feeder
    // lines of 20, the network length must be exactly 100; 100.4 is reported.
    if (netzlaenge != laenge - zubringer)
        melde("25", {zahl6(zubringer), zahl6(netzlaenge), QString::number(static_cast<unsigned int>(laenge))});
    return fehler;
}

bool CWasserNetz::pruefe_dvgw_b(CQString& meldung)
{
    bool fehler = false;
    auto melde = [&](const char* regel, const QStringList& werte = {}) {
        meldung += regeltext(CQString(regel), werte);
        fehler = true;
    };
    // The limits themselves still pass: 300000 here and 150000 below.
    if (gib_double(e_wn_d_abgabelv, true) > 300000)
        melde("35");
    if (gib_double(e_wn_d_abgabewv, true) > 150000)
        melde("36");
    if (fdvgw_13fz)
        for (int id = 1118; id <= 1256; id += 2)
            if (fdvgw_13fz->gib_double(id, false) < fdvgw_13fz->gib_double(id + 1, false))
                melde("30", {spaltenname(e_t_wassernetzedvgw_13fz, id)});
    if (fdvgw_13so) {
        for (int id = 1018; id <= 1116; id += 2)
            if (fdvgw_13so->gib_double(id, false) < fdvgw_13so->gib_double(id + 1, false))
                melde("30", {spaltenname(e_t_wassernetzedvgw_13, id)});
        for (int id = 1004; id <= 1016; id += 2)
            if (fdvgw_13so->gib_uint(id, false) < fdvgw_13so->gib_uint(id + 1, false))
                melde("31", {spaltenname(e_t_wassernetzedvgw_13, id)});
        for (int id = 1001; id <= 1003; ++id)
            if (fdvgw_13so->gib_uint(id, true) == CWasserSatellit::kKeineId)
                melde("32", {spaltenname(e_t_wassernetzedvgw_13, id)});
        // This limit applies to the operator's whole stock in the year, not to one network. Two
        // networks of 6000 and 4000 reach 10000 and are reported.
        double summe = 0.0;
        bool selbst = false;
        for (CWasserNetz* netz : CWasserNetze::gib_netze_betreiber(gib_jahr(), fschluessel.gib_evunr())) {
            selbst |= netz == this;
            summe += netz->gib_gesamtlaenge(0);
        }
        // A network that is not in the collection's list is added here, while a listed one has
        // been counted in the loop.
        if (!selbst)
            summe += gib_gesamtlaenge(0);
        if (summe >= 10000)
            melde("37", {zahl6(summe)});
    }
    return fehler;
}

CQString CWasserNetz::gib_text(int modus, bool mit_bar) const
{
    return gib_netzschluessel_text(fschluessel, gib_netzname(), modus, mit_bar);
}

std::vector<CWasserStoerung*> CWasserNetz::gib_stoerungen() const
{
    std::vector<CWasserStoerung*> ergebnis;
    // An exception is logged and not passed on; the caller then gets the faults collected up to
    // that point.
    try {
        for (CWasserStoerung* stoerung : CWasserStoerungen::gib_alle())
            if (stoerung && stoerung->gib_netz() == this)
                ergebnis.push_back(stoerung);
    } catch (CFehlerBasis& fehler) {
        fehler.melde(false);
    } catch (const std::exception& e) {
        protokolliere_meldung(E_SYNTAXFEHLER, nullptr, CQString("gib_stoerungen"),
                              CQString(QStringLiteral("Catch exception in CWasserNetz::gib_stoerungen : %1")
                                           .arg(QString::fromUtf8(e.what()))));
    }
    return ergebnis;
}

// Goes by the date of the last change, not by the highest number. If 00007 was changed yesterday
// and 00003 today, the result is 00003.
CQString CWasserNetz::gib_letzte_netznummer(const CBasisSchluessel& schluessel)
{
    const CWasserNetz* letzter = nullptr;
    CZeitVDN letzte_zeit;
    for (const CWasserNetz* netz : CWasserNetze::gib_netzliste()) {
        if (!netz || netz->fschluessel.gib_wert() != schluessel.gib_wert() ||
            netz->fschluessel.gib_evunr() != schluessel.gib_text())
            continue;
        const CZeitVDN zeit = netz->gib_aktuelldatum();
        // On equal dates the network later in the list wins.
        if (!letzter || !(zeit < letzte_zeit)) {
            letzter = netz;
            letzte_zeit = zeit;
        }
    }
    return letzter ? letzter->fschluessel.gib_netz_nr() : CQString();
}

CQString CWasserNetz::gib_neue_netznummer(const CBasisSchluessel& schluessel)
{
    // The number changed last need not be the highest, so the numbers after it may be taken. The
    // callback lets the search pass over those.
    return gib_naechste_freie_nummer(gib_letzte_netznummer(schluessel), [&](const CQString& nummer) {
        return ist_netznummer_frei(nummer, schluessel, nullptr);
    });
}

// Numbers need to be unique only within one operator and year. Pass the network being edited as
// ausser so that its own number does not count as taken.
bool CWasserNetz::ist_netznummer_frei(const CQString& nummer, const CBasisSchluessel& schluessel,
                                      const CWasserNetz* ausser)
{
    for (const CWasserNetz* netz : CWasserNetze::gib_netzliste())
        if (netz && netz != ausser && netz->fschluessel.gib_wert() == schluessel.gib_wert() &&
            netz->fschluessel.gib_evunr() == schluessel.gib_text() && netz->fschluessel.gib_netz_nr() == nummer)
            return false;
    return true;
}

double gib_double_aus_edit(const QLineEdit* eingabe)
{
    bool ok = false;
    const double wert = eingabe ? eingabe->text().toDouble(&ok) : 0.0;
    return ok ? wert : static_cast<double>(kNichtGesetzt);
}
