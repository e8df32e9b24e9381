/*
 * Turns rows of the fault queries into objects, in two forms: the full fault of leseStoerungPrivat
 * and the lean base fault of leseSt_base, to which leseVUBasisZeile and leseFEBasisZeile attach
 * stages and fault locations. Values are reached through CZeile, which maps a column id to its
 * place in the statement and passes over columns that were not selected. The full read checks key,
 * number and network first, then finds or creates the object, enters it in the global list and
 * register, and fills the general, the customer's and, in single mode, the subordinate data. Base
 * faults must be read before their stages and locations, which find them by id in the base
 * register. An empty return text does not mean that an object was made; the bool outputs tell
 * that.
 */
#include "zevav/db/stoerung_lesen.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/gui/covmisc.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/steuer/meldung.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/datenbank_allg.h"
#include "zevav/db/persistenz_register.h"
#include "zevav/db/auftraege_db.h"
#include "zevav/db/einbrueche_db.h"
#include "zevav/db/fehlerort_zeilen.h"
#include "zevav/db/langtexte.h"
#include "zevav/db/unterdaten_select.h"
#include "zevav/db/vu_zeilen.h"
#include "zevav/db/spaltenregister.h"
#include "zevav/db/stoerung_select.h"
#include "zevav/model/auftrag.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cggdatensatzbasis.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/fortcodes.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/registrierung_strom.h"
#include "zevav/model/schutz.h"
#include "zevav/model/spannungseinbruch.h"
#include "zevav/model/stoerungscodes.h"
#include "zevav/model/vdncodes.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <QSqlRecord>

#include <string>
#include <vector>

namespace CImport {

using namespace stoe_spalte;
using namespace CUnterdatenSpalten;

namespace {

// Stands for a missing number or code. gib_zahl returns it for a column the statement lacks, and
// the year check and the location code test compare with it.
constexpr int kNichtGesetzt = 99999999;

QString tr_lesen(const char* text) { return QCoreApplication::translate("CImport", text); }

// The values of the current row, addressed by column id through the
// registry of the statement; a column it did not select is absent.
class CZeile {
public:
    // Keeps a reference to the query and reads its current row, so the object is made per row and
    // must not outlive the query. The function pointer has to belong to the table of that query,
    // as the same id is looked up through it.
    CZeile(const QSqlQuery& abfrage, int (*position)(unsigned int))
        : fabfrage(abfrage), fposition(position), fanzahl(abfrage.record().count())
    {
    }

    // Leaves wert untouched when it returns false.
    bool hat(unsigned int spalte, QVariant& wert) const
    {
        const int p = fposition(spalte);
        // Two ways to be absent: a negative position, or one beyond this record. In a record of 40
        // columns the last valid position is 39.
        if (p < 0 || p >= fanzahl)
            return false;
        wert = fabfrage.value(p);
        return true;
    }
    bool hat(unsigned int spalte) const
    {
        const int p = fposition(spalte);
        return p >= 0 && p < fanzahl;
    }

    // Each passes the converted value to f only when the column is there.
    template <class K, class F> void wert(unsigned int s, K konvertiere, F f) const
    {
        // The difference between absent and NULL lies here: an absent column does not call f, so
        // the member keeps its value, while a NULL still goes through the converter and f enters
        // what that makes of it.
        QVariant v;
        if (hat(s, v)) f(konvertiere(v));
    }
    template <class F> void text(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_wert, f); }
    // Only a text that is not empty.
    template <class F> void text_gefuellt(unsigned int s, F f) const
    {
        // Besides absent columns this also passes over empty texts, so the member keeps what it
        // had.
        text(s, [&](const CQString& t) {
            if (!t.isEmpty()) f(t);
        });
    }
    template <class F> void text8(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_stdstring, f); }
    template <class F> void getrimmt(unsigned int s, F f) const
    {
        wert(s, &CIDataBase::gib_sql_stdstring_getrimmt, f);
    }
    template <class F> void zeit(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_zeit, f); }
    template <class F> void ganz(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_int, f); }
    template <class F> void zahl(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_int_roh, f); }
    // Same converter as in gib_id, where -1 means no id. Members filled through this one therefore
    // have to be tested against -1, not against 99999999.
    template <class F> void id(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_int_minus1, f); }
    template <class F> void dbl(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_double_roh, f); }
    template <class F> void ja(unsigned int s, F f) const
    {
        // Wrapped in a lambda because the converter takes a second argument, here the default
        // false.
        wert(s, [](const QVariant& v) { return CIDataBase::gib_sql_bool(v, false); }, f);
    }
    // 1, 0, or 99999999 for NULL.
    template <class F> void jn_zahl(unsigned int s, F f) const { wert(s, &CIDataBase::gib_sql_ebool, f); }

    // Values of the key checks: absent like NULL.
    CQString gib_text(unsigned int s) const
    {
        QVariant v;
        return hat(s, v) ? CIDataBase::gib_sql_wert(v) : CQString();
    }
    int gib_id(unsigned int s) const
    {
        QVariant v;
        return hat(s, v) ? CIDataBase::gib_sql_int_minus1(v) : -1;
    }
    // Needed for the year, where a missing value must be told apart from a real number before it
    // is cast to unsigned.
    int gib_zahl(unsigned int s) const
    {
        QVariant v;
        return hat(s, v) ? CIDataBase::gib_sql_int_roh(v) : kNichtGesetzt;
    }

private:
    const QSqlQuery& fabfrage;
    int (*fposition)(unsigned int);
    int fanzahl;
};

// For rows that are passed over: the callers report here and then return an empty text, so the row
// does not appear to them as a failed read.
void melde_fehler(const char* methode, const QString& text)
{
    protokolliere_meldung(2, funktion_klasse(), CQString(methode), CQString(text));
}

// Voltage group of a one-character code; 99999999 for any other text and
// for a code the catalogue does not know.
ESpannungsgruppe lies_spannungsgruppe(const std::string& code)
{
    // Tested before the catalogue is asked, so an empty text or one such as "10" gives the unset
    // group without an exception being raised.
    if (code.size() != 1)
        return E_SPG_NICHT_GESETZT;
    try {
        return gib_vdn_spannungsgruppe(code);
    } catch (CFehlerBasis&) {
        // The exception ends here so that the callers can decide by a plain comparison;
        // leseStoerungPrivat rejects the row, leseSt_base enters the unset group.
        return E_SPG_NICHT_GESETZT;
    }
}

// Overwrites only the codes whose columns were selected. For the base read, which starts from the
// key of the network, the others keep the network's value; it passes false and so leaves erdseil
// as the network has it.
void lies_netzcodes(const CZeile& z, CSchluessel& schluessel, bool mit_erdseil)
{
    z.text8(edbs_XL, [&](const std::string& t) { schluessel.netzart = gib_vdn_netzart(t); });
    z.text8(edbs_XS, [&](const std::string& t) { schluessel.sternpunkt = gib_vdn_sternpunkt(t); });
    z.text8(edbs_XE, [&](const std::string& t) { schluessel.erdschluss = gib_vdn_erdschluss(t); });
    if (mit_erdseil)
        z.text8(edbs_XB, [&](const std::string& t) { schluessel.erdseil = gib_vdn_erdseil(t); });
}

// Tells whether a row may be read into an object that is already loaded. A single read always
// looks for one; a list read does so only when one of the three filter settings is active, and
// otherwise makes a new object for each row.
bool sucht_geladene_stoerung(bool listenmodus)
{
    if (!listenmodus)
        return true;
    return gib_sv_privat_filter_schaeden().gib_wert() != 0
        || gib_sv_privat_filter_cfehlerortart().gib_wert() == 1
        || gib_sv_privat_filter_snameart().gib_wert() == 1;
}

// The loaded faults among which leseStoerungPrivat looks for the id. With a network these are its
// faults; with a network id whose network is not loaded the list is empty; without a network id
// they are the loaded faults that have no network and agree in year and evunummer.
std::vector<CStoerung*> kandidaten(const CNetzZeiger& netz, int netzid, const CSchluessel& schluessel)
{
    if (netz)
        return netz->gib_stoerungen(CGGDatensatzBasis::ALLE_URSACHEN);
    std::vector<CStoerung*> liste;
    if (netzid != -1)
        return liste;
    for (CStoerung* s : gib_alle_stoerungen()) {
        if (!s || s->gib_gg() || s->gib_jahr() != schluessel.jahr)
            continue;
        // An empty number would switch this test off; leseStoerungPrivat has rejected such a row
        // before it gets here.
        if (!schluessel.evunummer.isEmpty() && s->schluessel().evunummer != schluessel.evunummer)
            continue;
        liste.push_back(s);
    }
    return liste;
}

// Empties a loaded fault before it is read again. The lists are copied first, because each removal
// changes the list of the fault that would otherwise be walked at the same time. Plain members are
// not reset: a column missing from the statement leaves the old value.
void leere_unterdaten(CStoerung& s)
{
    const std::vector<CVDNFehlerort*> orte = s.gib_fehlerorte();
    for (CVDNFehlerort* f : orte)
        s.entferne_fehlerort(f, true);
    const std::vector<CVersorgungsstufen*> stufen = s.gib_versorgungsstufen();
    for (CVersorgungsstufen* v : stufen)
        s.entferne_versorgungsstufe(v, true);
    const std::vector<CAuftrag*> auftraege = s.gib_auftraege();
    for (CAuftrag* a : auftraege)
        s.entferne_auftrag(a);
    // The readers append protection records and dips: a fault read again
    // would hold them twice.
    const std::vector<CSchutz*> schutz = s.gib_schutz();
    for (CSchutz* z : schutz)
        s.entferne_schutz(z);
    for (CSpannungseinbruch* e : s.gib_spgeinbrueche_sortiert())
        s.entferne_spgeinbruch(e);
}

// Columns read for each customer version, apart from the exceptions tested here. The order of the
// lines counts, since several later columns are read or skipped according to members set earlier.
void lies_allgemeine_spalten(const CZeile& z, CStoerung& s, unsigned int kunde)
{
    z.text(edbs_namelock, [&](const CQString& t) { s.setze_userletzteaenderung(t); });
    z.zeit(edbs_aenderung, [&](const CZeitVDN& t) { s.setze_zeitletzteaenderung(t); });
    z.text(edbs_crenam, [&](const CQString& t) { s.setze_userersteaenderung(t); });
    z.zeit(edbs_credat, [&](const CZeitVDN& t) { s.setze_zeitersteaenderung(t); });
    // Must come before the questions about the mode below; they would otherwise judge the mode the
    // object had before this row.
    z.ganz(edbs_schema, [&](int m) { s.setze_erfassungsmodus_nr(m); });
    z.zeit(edbs_TA, [&](const CZeitVDN& t) { s.setze_ta(t); });
    z.text8(edbs_St_A, [&](const std::string& t) { s.setze_anlass(t, true); });
    // Customer 2 is left out because these two columns have a double meaning there; lies_kunde_2
    // decides where they go once it has read edbs_schaltversager.
    if (kunde != 2) {
        z.text8(edbs_St_B, [&](const std::string& t) { s.setze_auswirkung_code(t, true); });
        z.text8(edbs_St_C, [&](const std::string& t) { s.setze_fehlerart_code(t, true); });
    }
    z.getrimmt(edbs_HR, [&](const std::string& t) { s.setze_hr_code(t, true); });
    // The column is looked at only when the mode allows it, so in other modes a stored value does
    // not reach the object.
    if (s.ist_erfassungsmodus_passend())
        z.getrimmt(edbs_RE, [&](const std::string& t) { s.setze_unterbrechung_code(t, true); });
    if (s.ist_schema_i())
        z.getrimmt(edbs_UE, [&](const std::string& t) { s.setze_spannungseinbruch_code(t, true); });
    z.text(edbs_HR_NB, [&](const CQString& t) { s.setze_hr_NB(t); });
    z.ja(edbs_closed, [&](bool b) { s.setze_closed(b); });
    z.ja(edbs_vdnrelevant, [&](bool b) { s.setze_vdnrelevant(b); });
    z.text(edbs_verursacher, [&](const CQString& t) { s.setze_verursacher(t); });
    z.text(edbs_KO, [&](const CQString& t) { s.setze_kommentar_ko(t); });
    z.ja(edbs_vu_grup_nach_sta, [&](bool b) { s.setze_vu_gruppiert(b); });
    // Read as text and converted here, so that only a real number is entered: "3" sets the status
    // 3, while an empty or other text leaves the status as it is. Databases of version 1 or lower
    // are not asked for the column.
    if (gib_db_version() > 1) {
        QVariant v;
        if (z.hat(edbs_pstatus, v)) {
            bool zahl = false;
            const int status = CIDataBase::gib_sql_wert(v).toInt(&zahl);
            if (zahl)
                s.setze_pruefstatus_vdn(status);
        }
    }
    z.text(edbs_keine_plausi, [&](const CQString& t) { s.setze_keine_plausi(t); });
    z.text(edbs_natur, [&](const CQString& t) { s.setze_naturkatastrophe(t); });
    // One column, two readings: where the mode rule applies, edbs_hoeheregewalt holds a code,
    // elsewhere a yes or no. In modes 2 and 3 it is not read at all and the three c40 numbers are
    // taken instead.
    if (!s.ist_erfassungsmodus_2_oder_3()) {
        if (s.gilt_modusregel(true))
            z.getrimmt(edbs_hoeheregewalt, [&](const std::string& t) { s.setze_hg_code(t, true); });
        else
            z.ja(edbs_hoeheregewalt, [&](bool b) { s.setze_hoehere_gewalt(b); });
    } else {
        z.dbl(edbs_c40_dauer_e, [&](double d) { s.setze_c40_dauer_e(d); });
        z.dbl(edbs_c40_dauer_de, [&](double d) { s.setze_c40_dauer_de(d); });
        z.dbl(edbs_c40_zevav_de, [&](double d) { s.setze_c40_zevav_de(d); });
    }
}

// Some columns go into members with an unrelated name, such as edbs_taetigkeit into bemerkung2 and
// edbs_brunvek_nr into mostatus. The meaning of these members therefore depends on the customer
// version, here and in the readers that follow.
void lies_kunde_1(const CZeile& z, CStoerung& s)
{
    z.zeit(edbs_TE, [&](const CZeitVDN& t) { s.setze_te(t); });
    z.text(edbs_taetigkeit, [&](const CQString& t) { s.setze_bemerkung2(t); });
    z.text(edbs_brunvek_nr, [&](const CQString& t) { s.setze_mostatus(t); });
    z.id(edbs_vadroideinsatz, [&](int i) { s.setze_vadroideinsatz(i); });
    // The same member takes edbs_km_regzentrum for customer 2 and edbs_huvantofirma for customer
    // 24, so code using it has to know the customer version.
    z.text(edbs_vadroegebiet, [&](const CQString& t) { s.setze_droenmel_betriebsstelle(t); });
    z.id(edbs_vadroidgservice, [&](int i) { s.setze_vadroidgservice(i); });
    z.dbl(edbs_vadroausfall, [&](double d) { s.setze_vadroausfall(d); });
    z.ja(edbs_vadrol1, [&](bool b) { s.setze_vadrol1(b); });
    z.ja(edbs_vadrol2, [&](bool b) { s.setze_vadrol2(b); });
    z.ja(edbs_vadrol3, [&](bool b) { s.setze_vadrol3(b); });
    z.ja(edbs_vadrom, [&](bool b) { s.setze_vadrom(b); });
    z.ja(edbs_vadroaus, [&](bool b) { s.setze_vadroaus(b); });
    z.ja(edbs_vadrot1, [&](bool b) { s.setze_vadrot1(b); });
    z.ja(edbs_vadrozwang, [&](bool b) { s.setze_vadrozwang(b); });
    z.ja(edbs_vadroueber, [&](bool b) { s.setze_vadroueber(b); });
    z.text(edbs_fvadromitarbeiter, [&](const CQString& t) { s.setze_vadromitarbeiter(t); });
    z.text(edbs_fvadrofomess, [&](const CQString& t) { s.setze_vadrofomess(t); });
    z.text(edbs_fvadrouebergriff, [&](const CQString& t) { s.setze_vadrouebergriff(t); });
    z.ja(ebds_vadrousausl, [&](bool b) { s.setze_vadrousausl(b); });
    z.ja(ebds_vadroerflprobesch, [&](bool b) { s.setze_vadroerflprobesch(b); });
    z.ja(ebds_vadrokutastung, [&](bool b) { s.setze_vadrokutastung(b); });
    z.ja(ebds_vadrodiffschutz, [&](bool b) { s.setze_vadrodiffschutz(b); });
    z.ja(ebds_vadrobuchholz, [&](bool b) { s.setze_vadrobuchholz(b); });
    z.ja(ebds_vadrossschutz, [&](bool b) { s.setze_vadrossschutz(b); });
    z.ja(ebds_vadroueberstrtrafo, [&](bool b) { s.setze_vadroueberstrtrafo(b); });
    z.ja(edbs_aggregateinsatz, [&](bool b) { s.setze_aggregateinsatz(b); });
    z.ja(edbs_hg_verwendet, [&](bool b) { s.setze_hg_verwendet(b); });
    z.zeit(edbs_zeitpruefung, [&](const CZeitVDN& t) { s.setze_zeitpruefung(t); });
    z.text(edbs_userpruefung, [&](const CQString& t) { s.setze_userpruefung(t); });
}

// Fills many members that customer 1 uses for other columns, so the two readers must not both run
// on one fault; the switch in lies_kundenspalten sees to that.
void lies_kunde_2(const CZeile& z, CStoerung& s)
{
    z.zeit(edbs_murvask_eintreffen, [&](const CZeitVDN& t) { s.setze_murvask_eintreffen(t); });
    z.zeit(edbs_murvask_bekanntgabe, [&](const CZeitVDN& t) { s.setze_murvask_bekanntgabe(t); });
    z.ganz(edbs_murvask_cbekanntgabe, [&](int i) { s.setze_murvask_cbekanntgabe(i); });
    z.text(edbs_murvask_meldestelle, [&](const CQString& t) { s.setze_murvask_meldestelle(t); });
    z.text(edbs_murvask_kuppel, [&](const CQString& t) { s.setze_murvask_kuppel(t); });
    z.text(edbs_murvask_ortung, [&](const CQString& t) { s.setze_murvask_ortung(t); });
    // The three flags share their members with edbs_vadrol1 to edbs_vadrol3 of other customer
    // versions.
    z.ja(edbs_murvask_l1, [&](bool b) { s.setze_vadrol1(b); });
    z.ja(edbs_murvask_l2, [&](bool b) { s.setze_vadrol2(b); });
    z.ja(edbs_murvask_l3, [&](bool b) { s.setze_vadrol3(b); });
    z.text(edbs_murvask_erddauer, [&](const CQString& t) { s.setze_murvask_erddauer(t); });
    // Has to be entered before the end of this method, where it decides how St_B and St_C are
    // read.
    z.ja(edbs_schaltversager, [&](bool b) { s.setze_schaltversager(b); });
    // Kept as a number, not as a bool, so that an unanswered question (99999999) stays different
    // from no (0).
    z.jn_zahl(edbs_murvask_zwangslage, [&](int i) { s.setze_murvask_zwangslage(i); });
    z.jn_zahl(edbs_murvask_meldung, [&](int i) { s.setze_murvask_meldung(i); });
    z.ja(edbs_murvask_eintreffen_vor_vu, [&](bool b) { s.setze_murvask_eintreffen_vor_vu(b); });
    z.jn_zahl(edbs_murvask_fehlbedienung_leitst,
              [&](int i) { s.setze_murvask_fehlbedienung_leitst(i); });
    z.jn_zahl(edbs_murvask_fehlbedienung_kunde,
              [&](int i) { s.setze_murvask_fehlbedienung_kunde(i); });
    z.text(edbs_murvask_fehlbedienung_text,
           [&](const CQString& t) { s.setze_murvask_fehlbedienung_text(t); });
    z.zeit(edbs_km_vubeginn, [&](const CZeitVDN& t) { s.setze_km_vubeginn(t); });
    z.zeit(edbs_km_vuende1, [&](const CZeitVDN& t) { s.setze_km_vuende1(t); });
    z.zeit(edbs_km_vuende2, [&](const CZeitVDN& t) { s.setze_km_vuende2(t); });
    z.zeit(edbs_km_vuende3, [&](const CZeitVDN& t) { s.setze_km_vuende3(t); });
    z.zeit(edbs_km_vuende, [&](const CZeitVDN& t) { s.setze_km_vuende(t); });
    z.text(edbs_km_regzentrum, [&](const CQString& t) { s.setze_droenmel_betriebsstelle(t); });
    z.text(edbs_km_fehlerbeschr, [&](const CQString& t) { s.setze_bemerkung2(t); });
    z.text(edbs_km_bm, [&](const CQString& t) { s.setze_vadrofomess(t); });
    z.text(edbs_km_fo, [&](const CQString& t) { s.setze_vadrouebergriff(t); });
    z.text(edbs_km_uwbemerkung, [&](const CQString& t) { s.setze_motext(t); });
    z.text(edbs_km_gemeinde, [&](const CQString& t) { s.setze_moart(t); });
    // The three single municipalities and the one without a number each take a member of the line
    // and station texts, which customers 5, 6, 24 and 29 fill from their own columns.
    z.text(edbs_km_vugemeinde1, [&](const CQString& t) { s.setze_morbrinleitung(t); });
    z.text(edbs_km_vugemeinde2, [&](const CQString& t) { s.setze_morbrinkeyleitung(t); });
    z.text(edbs_km_vugemeinde3, [&](const CQString& t) { s.setze_suldrakuw(t); });
    z.text(edbs_km_vugemeinde, [&](const CQString& t) { s.setze_suldrakkeyuw(t); });
    z.text(edbs_km_bemerkung, [&](const CQString& t) { s.setze_bemerkung3(t); });
    // The setter takes an unsigned number, so the value is cast; a negative one would turn into a
    // very large count.
    z.ganz(edbs_km_anzstat, [&](int i) { s.setze_anzahl_awe(static_cast<unsigned>(i)); });
    z.ganz(edbs_km_anzkunde, [&](int i) { s.setze_anzahl_ausloesungen(static_cast<unsigned>(i)); });
    // Durations 1 to 3 go into members that customer 1 uses for ids: 1 into vadroideinsatz, 2 into
    // vadroidegebiet, 3 into vadroidgservice. Only the duration without a number has a member of
    // its own.
    z.ganz(edbs_km_vudauer1, [&](int i) { s.setze_vadroideinsatz(i); });
    z.ganz(edbs_km_vudauer2, [&](int i) { s.setze_vadroidegebiet(i); });
    z.ganz(edbs_km_vudauer3, [&](int i) { s.setze_vadroidgservice(i); });
    z.ganz(edbs_km_vudauer, [&](int i) { s.setze_km_vudauer(i); });
    z.dbl(edbs_km_leistung, [&](double d) { s.setze_fortimpedanz(d); });
    // The four voltage flags sp10, sp20, sp30 and sp110 also borrow members that customer 1 fills
    // from columns of another meaning.
    z.ja(edbs_km_sp10, [&](bool b) { s.setze_vadroaus(b); });
    z.ja(edbs_km_sp20, [&](bool b) { s.setze_vadrot1(b); });
    z.ja(edbs_km_sp30, [&](bool b) { s.setze_vadrozwang(b); });
    z.ja(edbs_km_sp110, [&](bool b) { s.setze_vadroueber(b); });
    // St_B and St_C hold the event type and the einsatz when the flag is set, else the usual
    // effect and fault type codes. This is the counterpart of the exception for customer 2 in
    // lies_allgemeine_spalten.
    if (s.ist_schaltversager()) {
        z.text8(edbs_St_B, [&](const std::string& t) { s.setze_ereignisart(t); });
        z.text8(edbs_St_C, [&](const std::string& t) { s.setze_einsatz(t); });
    } else {
        z.text8(edbs_St_B, [&](const std::string& t) { s.setze_auswirkung_code(t, true); });
        z.text8(edbs_St_C, [&](const std::string& t) { s.setze_fehlerart_code(t, true); });
    }
}

// Customers 20 and 36 share their columns except where tested: 20 alone has cbekanntgabe, 36 alone
// has the five texts at the end of its branch. Customer 11 uses three of the same columns but
// stores two of them elsewhere.
void lies_kunde_ruskel(const CZeile& z, CStoerung& s, unsigned int kunde)
{
    if (kunde == 20 || kunde == 36) {
        z.zeit(edbs_ruskel_eintreffen, [&](const CZeitVDN& t) { s.setze_murvask_eintreffen(t); });
        z.zeit(edbs_ruskel_bekanntgabe, [&](const CZeitVDN& t) { s.setze_murvask_bekanntgabe(t); });
        if (kunde == 20)
            z.ganz(edbs_ruskel_cbekanntgabe, [&](int i) { s.setze_murvask_cbekanntgabe(i); });
        z.text(edbs_ruskel_meldestelle, [&](const CQString& t) { s.setze_murvask_meldestelle(t); });
        z.text(edbs_ruskel_netzbereich, [&](const CQString& t) { s.setze_netzbereich(t); });
        if (kunde == 36) {
            z.text(edbs_fvadromitarbeiter, [&](const CQString& t) { s.setze_vadromitarbeiter(t); });
            z.text(edbs_murvask_ortung, [&](const CQString& t) { s.setze_murvask_ortung(t); });
            z.text(edbs_murvask_kuppel, [&](const CQString& t) { s.setze_murvask_kuppel(t); });
            z.text(edbs_verantwortlicher, [&](const CQString& t) { s.setze_verantwortlicher_bez(t); });
            z.text(edbs_droenmel_betriebsstelle,
                   [&](const CQString& t) { s.setze_droenmel_betriebsstelle(t); });
        }
    } else if (kunde == 11) {
        z.zeit(edbs_ruskel_eintreffen, [&](const CZeitVDN& t) { s.setze_murvask_eintreffen(t); });
        // The same column as in the branch above, but for customer 11 it goes into te, and the
        // meldestelle below goes into moart.
        z.zeit(edbs_ruskel_bekanntgabe, [&](const CZeitVDN& t) { s.setze_te(t); });
        z.text(edbs_ruskel_meldestelle, [&](const CQString& t) { s.setze_moart(t); });
        z.text(edbs_fvadrofomess, [&](const CQString& t) { s.setze_vadrofomess(t); });
    }
}

// Three independent customers in one method; each branch is complete in itself and no column is
// read for two of them.
void lies_kunde_3_10_39(const CZeile& z, CStoerung& s, unsigned int kunde)
{
    if (kunde == 3) {
        z.text(edbs_droenmel_betriebsstelle,
               [&](const CQString& t) { s.setze_droenmel_betriebsstelle(t); });
        z.dbl(edbs_droenmel_fortimpedanz, [&](double d) { s.setze_fortimpedanz(d); });
        z.dbl(edbs_ausgef_zevav, [&](double d) { s.setze_ausgef_zevav(d); });
        // Read with the raw integer converter, unlike the counts of customer 2, which go into the
        // same two members through ganz.
        z.zahl(edbs_droenmel_anzahl_awe, [&](int i) { s.setze_anzahl_awe(static_cast<unsigned>(i)); });
        z.zahl(edbs_droenmel_anzahl_ausloesungen,
               [&](int i) { s.setze_anzahl_ausloesungen(static_cast<unsigned>(i)); });
    } else if (kunde == 10) {
        z.dbl(edbs_moausgefmw, [&](double d) { s.setze_moausgefmw(d); });
        z.text(edbs_moart, [&](const CQString& t) { s.setze_moart(t); });
        z.text(edbs_motext, [&](const CQString& t) { s.setze_motext(t); });
        z.ja(edbs_moredauswahl, [&](bool b) { s.setze_reduzierte_auswahlliste(b); });
    } else if (kunde == 39) {
        z.text(edbs_murvask_meldestelle, [&](const CQString& t) { s.setze_murvask_meldestelle(t); });
        z.text(edbs_murvask_kuppel, [&](const CQString& t) { s.setze_murvask_kuppel(t); });
        z.text(edbs_murvask_ortung, [&](const CQString& t) { s.setze_murvask_ortung(t); });
    }
}

// Texts are entered only when filled, so an empty column does not clear the member. Times and
// flags have no such test and are entered whenever their column was selected.
void lies_kunde_29(const CZeile& z, CStoerung& s)
{
    z.text_gefuellt(edbs_huvantoabzweig, [&](const CQString& t) { s.setze_morbrinleitung(t); });
    z.text_gefuellt(edbs_huvantouw, [&](const CQString& t) { s.setze_suldrakuw(t); });
    z.text_gefuellt(edbs_murvask_meldestelle,
                    [&](const CQString& t) { s.setze_murvask_meldestelle(t); });
    z.text_gefuellt(edbs_murvask_kuppel, [&](const CQString& t) { s.setze_murvask_kuppel(t); });
    z.text_gefuellt(edbs_fvadrofomess, [&](const CQString& t) { s.setze_vadrofomess(t); });
    z.text_gefuellt(edbs_fvadrouebergriff, [&](const CQString& t) { s.setze_vadrouebergriff(t); });
    z.zeit(edbs_murvask_bekanntgabe, [&](const CZeitVDN& t) { s.setze_murvask_bekanntgabe(t); });
    z.zeit(edbs_murvask_eintreffen, [&](const CZeitVDN& t) { s.setze_murvask_eintreffen(t); });
    z.ja(edbs_vadrol1, [&](bool b) { s.setze_vadrol1(b); });
    z.ja(edbs_vadrol2, [&](bool b) { s.setze_vadrol2(b); });
    z.ja(edbs_vadrol3, [&](bool b) { s.setze_vadrol3(b); });
    z.ja(edbs_vadrom, [&](bool b) { s.setze_vadrom(b); });
}

// The two line texts are common to both. Customer 6 adds the station texts and the kokrs number,
// customer 5 the time and user of the check, which lies_kunde_1 reads from the same columns.
void lies_kunde_5_6(const CZeile& z, CStoerung& s, unsigned int kunde)
{
    z.text_gefuellt(edbs_morbrinkeyleitung, [&](const CQString& t) { s.setze_morbrinkeyleitung(t); });
    z.text_gefuellt(edbs_morbrinleitung, [&](const CQString& t) { s.setze_morbrinleitung(t); });
    if (kunde == 6) {
        z.text_gefuellt(edbs_suldrakkeyuw, [&](const CQString& t) { s.setze_suldrakkeyuw(t); });
        z.text_gefuellt(edbs_suldrakuw, [&](const CQString& t) { s.setze_suldrakuw(t); });
        z.text(edbs_huvantokontierungskokrs, [&](const CQString& t) { s.setze_kokrs_nr(t); });
    } else {
        z.zeit(edbs_zeitpruefung, [&](const CZeitVDN& t) { s.setze_zeitpruefung(t); });
        z.text(edbs_userpruefung, [&](const CQString& t) { s.setze_userpruefung(t); });
    }
}

// This customer's own columns almost entirely use members named after other things: the mail
// times, for example, go into murvask_kuppel and murvask_ortung. Before such a member is used
// elsewhere, look up which column fills it for the customer version at hand.
void lies_kunde_24(const CZeile& z, CStoerung& s)
{
    z.zeit(edbs_huvanto_te, [&](const CZeitVDN& t) { s.setze_te(t); });
    z.text_gefuellt(edbs_huvantokeyabzweig, [&](const CQString& t) { s.setze_morbrinkeyleitung(t); });
    z.text_gefuellt(edbs_huvantoabzweig, [&](const CQString& t) { s.setze_morbrinleitung(t); });
    z.text_gefuellt(edbs_huvantokeyuw, [&](const CQString& t) { s.setze_suldrakkeyuw(t); });
    z.text_gefuellt(edbs_huvantouw, [&](const CQString& t) { s.setze_suldrakuw(t); });
    // The two ids land in vadroideinsatz and vadroidegebiet, with -1 for a missing id; customer 2
    // keeps durations in the same members.
    z.id(edbs_huvantoG3E_FID_UW, [&](int i) { s.setze_vadroideinsatz(i); });
    z.id(edbs_huvantoG3E_FID_AB, [&](int i) { s.setze_vadroidegebiet(i); });
    z.text(edbs_verantwortlicher, [&](const CQString& t) { s.setze_verantwortlicher_bez(t); });
    z.text(edbs_verantwortlicherId, [&](const CQString& t) { s.setze_murvask_meldestelle(t); });
    z.text(edbs_verantwortlicherTel, [&](const CQString& t) { s.setze_verantwortlicher_tel(t); });
    z.text(edbs_huvantomailanfang, [&](const CQString& t) { s.setze_murvask_kuppel(t); });
    z.text(edbs_huvantomailende, [&](const CQString& t) { s.setze_murvask_ortung(t); });
    z.text(edbs_huvantomailanfang_ext, [&](const CQString& t) { s.setze_murvask_erddauer(t); });
    z.text(edbs_huvantomailende_ext,
           [&](const CQString& t) { s.setze_murvask_fehlbedienung_text(t); });
    z.text(edbs_huvantoauftragsgrund, [&](const CQString& t) { s.setze_netzbereich(t); });
    z.text(edbs_huvantokontierungstyp, [&](const CQString& t) { s.setze_moart(t); });
    z.text(edbs_huvantokontierungsnummer, [&](const CQString& t) { s.setze_motext(t); });
    z.text(edbs_huvantokontierungskokrs, [&](const CQString& t) { s.setze_kokrs_nr(t); });
    z.text(edbs_huvantokontierungsbez, [&](const CQString& t) { s.setze_kokrs_bez(t); });
    z.text(edbs_huvantoAVnummer, [&](const CQString& t) { s.setze_mostatus(t); });
    z.text(edbs_huvantoAuftMit, [&](const CQString& t) { s.setze_vadromitarbeiter(t); });
    z.text(edbs_huvantoAuftMitId, [&](const CQString& t) { s.setze_vadrouebergriff(t); });
    z.text(edbs_huvantoAuftMitTel, [&](const CQString& t) { s.setze_vadrofomess(t); });
    z.text(edbs_huvantofirma, [&](const CQString& t) { s.setze_droenmel_betriebsstelle(t); });
    // The orders are not part of this row. They are read in list mode as well, since this method
    // is not told the mode, and they need the database id that leseStoerungPrivat has already
    // entered.
    lese_auftraege(s);
}

// Picks the one reader of the customer version and runs after the general columns, on which some
// readers build. A version without a case adds nothing.
void lies_kundenspalten(const CZeile& z, CStoerung& s, unsigned int kunde, bool listenmodus)
{
    switch (kunde) {
    case 1: lies_kunde_1(z, s); break;
    case 2: lies_kunde_2(z, s); break;
    case 11:
    case 20:
    case 36: lies_kunde_ruskel(z, s, kunde); break;
    case 3:
    case 10:
    case 39: lies_kunde_3_10_39(z, s, kunde); break;
    case 29: lies_kunde_29(z, s); break;
    case 5:
    case 6: lies_kunde_5_6(z, s, kunde); break;
    case 24: lies_kunde_24(z, s); break;
    case 33:
        z.text(edbs_HSL_Kategorie, [&](const CQString& t) { s.setze_kokrs_nr(t); });
        // The protection data belong to the single read only, which spares a list read an extra
        // query per fault.
        if (!listenmodus)
            lese_schutzdaten(s);
        z.text8(edbs_St_EDFS, [&](const std::string& t) { s.setze_anlass_edfs(t); });
        break;
    default: break;
    }
}

// Single mode: fault locations, stages, voltage dips, remarks and the check.
CQString lies_unterdaten(CStoerung& s, int id)
{
    // The conditions repeat those under which lies_allgemeine_spalten reads the column as a code,
    // so the text is fetched only when that code has just been entered and means force majeure.
    if (!s.ist_erfassungsmodus_2_oder_3() && s.gilt_modusregel(true) && s.ist_hoehere_gewalt())
        lese_TextHG(s);
    CCDataBase* db = CIDataBase::gib_datenbank();
    {
        // The block ends the life of the query, and with it its result set, before the stages are
        // read on the same database.
        const CQString sql = selectFE(true, id);
        CSqlAbfrage abfrage(sql, db);
        if (!abfrage.isActive()) {
            CIDataBase::melde_sql_fehler(abfrage, sql, funktion_klasse(),
                                         CQString("leseStoerungPrivat"),
                                         CIDataBase::gib_tabellenname(edbt_fehl));
            return CQString(tr_lesen("Fehler"));
        }
        // A driver that cannot tell the size of a result makes size() return -1, which would look
        // like no rows. For such drivers 1 is assumed, and next() then decides whether there is a
        // row.
        const int anzahl = db && db->kennt_abfragegroesse() ? abfrage.size() : 1;
        if (anzahl > 0) {
            while (abfrage.next()) {
                // Both are set anew for each row, so what the row reader writes into them cannot
                // carry over to the next row or change which fault is being filled.
                bool gefunden = false;
                CStoerung* ziel = &s;
                leseFEZeile(abfrage, gefunden, ziel, false);
            }
        }
    }
    // A failure here ends the read like the other two queries do, with a bare error text. The
    // fault then stays in the list with the parts read so far.
    if (!leseVU(&s).isEmpty())
        return CQString(tr_lesen("Fehler"));
    // The save replaces the dips by the fault's list: a fault read without
    // them would lose them on its next save.
    if (s.gib_erfassungsmodus() == 4)
        lese_spannungseinbrueche(s);
    {
        // Only the first row is taken, as the query asks for a single fault by its id; no row is
        // not an error.
        const CQString sql = selectBL(id);
        CSqlAbfrage abfrage(sql, db);
        if (!abfrage.isActive()) {
            CIDataBase::melde_sql_fehler(abfrage, sql, funktion_klasse(),
                                         CQString("leseStoerungPrivat"),
                                         CIDataBase::gib_tabellenname(edbt_stoe));
            return CQString(tr_lesen("Fehler"));
        }
        if (abfrage.next()) {
            bool gefunden = false;
            CStoerung* ziel = &s;
            leseBLZeile(abfrage, gefunden, ziel, false);
        }
    }
    // Comes last so that the check sees the fault with its locations, stages, dips and remarks.
    s.pruefe_vdn(true);
    return CQString();
}

}  // namespace

// Reads one row into a full fault. An empty text with gelesen false means the row was reported and
// passed over; a text with gelesen false means the network id is missing; a text with gelesen true
// means the fault exists but its subordinate data could not be read completely. stoerung is set
// only when gelesen is true.
CQString leseStoerungPrivat(QSqlQuery& abfrage, bool& gelesen, bool& gelockt, int& a, int& b,
                            CStoerung*& stoerung, bool listenmodus)
{
    // The outputs are set before the first check, so they are defined on each early return. a and
    // b are not written again and stay 0.
    gelesen = false;
    gelockt = false;
    a = 0;
    b = 0;
    const bool suchen = sucht_geladene_stoerung(listenmodus);
    CIDataBase::protokolliere_sql_zeile(abfrage,
                                        gib_anzahl_registrierter_spalten(ESpaltenregister::Stoerung),
                                        false);
    const CZeile z(abfrage, &gib_stoe_spaltenposition);
    const int id = z.gib_id(edbs_stid);
    {
        // Read before the key checks, so gelockt is right even for a row that is then rejected.
        QVariant v;
        if (z.hat(edbs_lock, v))
            gelockt = CIDataBase::gib_sql_lock(v);
    }
    const QString db_id = QString::number(id);

    CSchluessel schluessel;
    const int jahr = z.gib_zahl(edbs_jahr);
    // Tested before the cast, as 99999999 would otherwise pass as a year and the fault would get a
    // key that matches nothing.
    if (jahr == kNichtGesetzt) {
        melde_fehler("leseStoerungPrivat",
                     tr_lesen("Fehler: Stoerung DB-ID %1: fehlender Schlüssel 'Jahr'").arg(db_id));
        return CQString();
    }
    schluessel.jahr = static_cast<uint32_t>(jahr);
    schluessel.evunummer = z.gib_text(edbs_evunummer);
    if (schluessel.evunummer.isEmpty()) {
        melde_fehler("leseStoerungPrivat",
                     tr_lesen("Fehler: Stoerung DB-ID %1: fehlender Schlüssel 'EVUNummer'").arg(db_id));
        return CQString();
    }
    schluessel.netz_nr = z.gib_text(edbs_netz_nr);
    if (schluessel.netz_nr.isEmpty()) {
        melde_fehler("leseStoerungPrivat",
                     tr_lesen("Fehler: Stoerung DB-ID %1: fehlender Schlüssel 'NetzNummer'").arg(db_id));
        return CQString();
    }
    const std::string xu = z.gib_text(edbs_XU).toStdString();
    // Besides a missing code this also catches an unknown one: lies_spannungsgruppe gives the
    // unset group for both, and the same message is written.
    schluessel.spgruppe = lies_spannungsgruppe(xu);
    if (schluessel.spgruppe == E_SPG_NICHT_GESETZT) {
        melde_fehler("leseStoerungPrivat",
                     tr_lesen("Fehler: Stoerung DB-ID %1: fehlender Schlüssel 'XU'").arg(db_id));
        return CQString();
    }
    // These codes are not required: a column that is absent leaves the default of the fresh key,
    // and the row is still read.
    lies_netzcodes(z, schluessel, true);
    const CQString nummer = z.gib_text(edbs_nummer);
    if (nummer.isEmpty()) {
        melde_fehler("leseStoerungPrivat",
                     tr_lesen("Fehler: Stoerung DB-ID %1: fehlende Stoerungsnummer").arg(db_id));
        return CQString();
    }

    const unsigned int kunde = gib_ovmisc_kundenversion();
    const int netzid = z.gib_id(edbs_netzid);
    // Version 27 is the only one that reads faults without a network. For the others this is the
    // one rejected row that returns a text, so the caller learns of it as an error and not just
    // through the log.
    if (netzid == -1 && kunde != 27) {
        CQCat::gib_instanz()->error(
            CQString(tr_lesen("Fehler: Stoerung %1 %2 %3 (ID %4): fehlende Netz-ID")
                         .arg(QString::number(jahr), schluessel.evunummer, nummer, db_id)));
        return CQString(QStringLiteral("leseStoerungPrivat: ") + tr_lesen("fehlende Netz-Id"));
    }
    CNetzZeiger netz;
    if (netzid != -1) {
        netz = gib_netz_zu_id(netzid);
        // The fault names a network that is not loaded: a warning and the row is passed over. For
        // version 27 the read goes on with an empty network pointer, but keeps the id.
        if (!netz && kunde != 27) {
            CQCat::gib_instanz()->warn(
                CQString(tr_lesen("Warnung: Stoerung %1 %2 %3: fehlendes Netz %4 %5")
                             .arg(QString::number(jahr), schluessel.evunummer, nummer,
                                  QString::fromStdString(xu), schluessel.netz_nr)));
            return CQString();
        }
    }

    gelesen = true;
    CStoerung* s = nullptr;
    // Only the same stored fault is read into a loaded object; another fault
    // that carries the same number is a fault of its own.
    if (suchen && id != -1) {
        for (CStoerung* k : kandidaten(netz, netzid, schluessel)) {
            if (k && k->gib_iddatenbank() == id) {
                s = k;
                // Done before anything is read, since the subordinate readers add to the lists
                // they find.
                leere_unterdaten(*s);
                break;
            }
        }
    }
    if (!s) {
        s = new CStoerung();
        // Entered in the global list at once, so the object stays reachable there even if a later
        // step returns an error text.
        gib_alle_stoerungen().push_back(s);
    }
    stoerung = s;
    // Id, network and key are entered before the columns, because the readers below work on the
    // fault itself and some start queries of their own for it.
    s->setze_iddatenbank(id);
    s->setze_gg(netz);
    s->setze_netzid(netzid);
    // Replaces an earlier entry of the same id, so the register leads to the object read last.
    gib_stoerungsregister()[id] = s;
    // The list read leaves the stages to its own pass, which marks the
    // faults it fills; until then they may be read on demand.
    s->setze_datengelesen(!listenmodus);
    s->setze_schluessel(schluessel);
    s->setze_o(nummer);

    // General columns first: they set the mode and leave St_B and St_C to the customer reader that
    // follows.
    lies_allgemeine_spalten(z, *s, kunde);
    lies_kundenspalten(z, *s, kunde, listenmodus);
    if (listenmodus)
        return CQString();
    return lies_unterdaten(*s, id);
}

// Reads one row into a base fault, which always needs its network. A row without a number leaves
// gelesen false; a row without a loaded network sets gelesen but makes no object, so a caller has
// to look at the pointer as well.
CQString leseSt_base(QSqlQuery& abfrage, bool& gelesen, CSt_base*& stoerung)
{
    gelesen = false;
    CIDataBase::protokolliere_sql_zeile(abfrage,
                                        gib_anzahl_registrierter_spalten(ESpaltenregister::Stoerung),
                                        false);
    const CZeile z(abfrage, &gib_stoe_spaltenposition);
    const int id = z.gib_id(edbs_stid);
    const CQString nummer = z.gib_text(edbs_nummer);
    if (nummer.isEmpty()) {
        melde_fehler("leseSt_base", tr_lesen("Fehler: Stoerung DB-ID %1: fehlender Stoerungsnummer")
                                        .arg(QString::number(id)));
        return CQString();
    }
    const int netzid = z.gib_id(edbs_netzid);
    // No lookup for -1, which means no network id; the empty pointer then leads to the same result
    // as a network that is not loaded.
    const CNetzZeiger netz = netzid == -1 ? CNetzZeiger() : gib_netz_zu_id(netzid);
    gelesen = true;
    if (!netz)
        return CQString();
    // Starts from the network's key instead of reading year, number and group from the row as the
    // full read does; the fault's own network codes then replace the network's.
    CSchluessel schluessel = netz->gib_schluessel_wert();
    lies_netzcodes(z, schluessel, false);

    CSt_base* s = new CSt_base();
    gib_alle_stoerungsbasen().push_back(s);
    stoerung = s;
    // This entry is what the stage and location readers search; without it their rows for this
    // fault are passed over.
    gib_basisstoerungsregister()[id] = s;
    s->setze_id(id);
    s->setze_gg(netz);
    s->setze_schluessel(schluessel);
    s->setze_o(nummer);

    // The mode again comes first, because the tests before edbs_RE and edbs_UE ask the object for
    // it.
    z.ganz(edbs_schema, [&](int m) { s->setze_erfassungsmodus_nr(m); });
    z.zeit(edbs_TA, [&](const CZeitVDN& t) { s->setze_ta(t); });
    // The base fault keeps catalogue numbers, so each code is looked up here; the full fault gets
    // the code text through its setters instead.
    z.text8(edbs_St_A, [&](const std::string& t) { s->setze_anlass_nr(gib_vdn_stoerungsanlass(t)); });
    z.text8(edbs_St_B, [&](const std::string& t) {
        s->setze_auswirkung(gib_vdn_stoerungsauswirkung(t, false));
    });
    z.text8(edbs_St_C, [&](const std::string& t) { s->setze_fehlerart(gib_vdn_fehlerart(t)); });
    // Goes through the guarded lookup, so an empty or unknown code gives the unset group and not
    // an exception.
    z.getrimmt(edbs_HR, [&](const std::string& t) { s->setze_hr(lies_spannungsgruppe(t)); });
    if (s->ist_erfassungsmodus_passend())
        z.getrimmt(edbs_RE,
                   [&](const std::string& t) { s->setze_unterbrechung(gib_vdn_unterbrechung(t)); });
    if (s->ist_schema_i())
        z.getrimmt(edbs_UE, [&](const std::string& t) {
            s->setze_spannungseinbruch(gib_spannungseinbruch(t));
        });
    // Read as a code in each mode, whereas the full read distinguishes code, yes or no, and modes
    // that do not use the column.
    z.getrimmt(edbs_hoeheregewalt, [&](const std::string& t) { s->setze_hg(gib_vdn_hg(t, false)); });
    return CQString();
}

// Attaches one stage to its base fault. gefunden tells whether the stage was taken; an error text
// comes back only when the query does not stand on a row.
CQString leseVUBasisZeile(QSqlQuery& abfrage, bool& gefunden)
{
    gefunden = false;
    if (!abfrage.isValid())
        return CQString(tr_lesen("Datenbankabfrage (VU) ist nicht valid!"));
    CIDataBase::protokolliere_sql_zeile(abfrage,
                                        gib_anzahl_registrierter_spalten(ESpaltenregister::Vu),
                                        false);
    const CZeile z(abfrage, &gib_vu_spaltenposition);
    const auto& register_ = gib_basisstoerungsregister();
    const auto it = register_.find(z.gib_id(edbv_stid));
    // A stage of a fault that leseSt_base did not register is passed over without a message; its
    // row leaves gefunden false and the text empty.
    if (it == register_.end() || !it->second)
        return CQString();
    gefunden = true;
    CSt_base* basis = it->second;
    CVu_base* vu = new CVu_base(basis);
    // Attached before its columns are read, so from here on the stage is reached through the fault
    // and no return path can lose it.
    basis->fuege_basis_vu_an(vu);
    z.zeit(edbv_beginn, [&](const CZeitVDN& t) { vu->setze_beginn_direkt(t); });
    z.zeit(edbv_ende, [&](const CZeitVDN& t) { vu->setze_ende_direkt(t); });
    z.dbl(edbv_RN1, [&](double d) { vu->setze_unterbr_scheinleistung_direkt(d); });
    z.dbl(edbv_RO1, [&](double d) { vu->setze_ausgef_mwmin(d); });
    z.dbl(edbv_RN2, [&](double d) { vu->setze_unterbr_wirkleistung_direkt(d); });
    z.dbl(edbv_RO2, [&](double d) { vu->setze_ausgef_mvamin(d); });
    z.zahl(edbv_RT, [&](int i) { vu->setze_anz_unterbr_kunden_direkt(static_cast<uint32_t>(i)); });
    z.dbl(edbv_RO3, [&](double d) { vu->setze_ausgef_kundenmin(d); });
    // The number of stations is stored as a floating-point value and cut to a whole number here:
    // 3.0 becomes 3.
    z.dbl(edbv_RN4, [&](double d) {
        vu->setze_anz_unterbr_stationen_direkt(static_cast<uint32_t>(d));
    });
    z.dbl(edbv_RO4, [&](double d) { vu->setze_ausgef_stationenmin(d); });
    z.zahl(edbv_msmstrafo, [&](int i) { vu->setze_vutyp(i); });
    z.ja(edbv_vdnrelevant, [&](bool b) { vu->setze_vdnrelevant(b); });
    return CQString();
}

// The counterpart of leseVUBasisZeile for fault locations, with the same meaning of gefunden and
// of the returned text, and the same need for a base fault registered beforehand.
CQString leseFEBasisZeile(QSqlQuery& abfrage, bool& gefunden)
{
    gefunden = false;
    if (!abfrage.isValid())
        return CQString(tr_lesen("Datenbankabfrage (Fehlerorte) ist nicht valid!"));
    CIDataBase::protokolliere_sql_zeile(abfrage,
                                        gib_anzahl_registrierter_spalten(ESpaltenregister::Fehlerort),
                                        false);
    const CZeile z(abfrage, &gib_fe_spaltenposition);
    const auto& register_ = gib_basisstoerungsregister();
    const auto it = register_.find(z.gib_id(edbf_stid));
    if (it == register_.end() || !it->second)
        return CQString();
    gefunden = true;
    CSt_base* basis = it->second;
    CFe_base* fe = new CFe_base(basis);
    basis->fuege_basis_fe_an(fe);
    // The code has two forms. It is first looked up as a whole; if the catalogue knows it, that
    // value is the only one set. Otherwise its characters are looked up one by one: "AB" sets t1
    // from "A" and t2 from "B" and leaves t3 alone, and an empty code sets none of them.
    z.text8(edbf_FE, [&](const std::string& code) {
        // The size tests below guard this: substr throws when the start lies beyond the end of the
        // text.
        const auto zeichen = [&](size_t i) { return code.substr(i, 1); };
        fe->setze_ltg(gib_vdn_fort_art(code));
        if (fe->gib_ltg() == kNichtGesetzt) {
            if (!code.empty())
                fe->setze_t1(gib_vdn_fort_stationstyp(zeichen(0)));
            if (code.size() > 1)
                fe->setze_t2(gib_vdn_fort_stationsisolierung(zeichen(1)));
            if (code.size() > 2)
                fe->setze_t3(gib_vdn_fort_stationselement(zeichen(2)));
        } else {
            // Marks the three parts as unset explicitly, so a location has either a code as a
            // whole or single parts, never both.
            fe->setze_t1(kNichtGesetzt);
            fe->setze_t2(kNichtGesetzt);
            fe->setze_t3(kNichtGesetzt);
        }
    });
    z.text8(edbf_RAB, [&](const std::string& t) { fe->setze_ausfallart(gib_vdn_ausfallart(t)); });
    z.text8(edbf_VDEW_D, [&](const std::string& t) { fe->setze_ursache(gib_vdn_fort_ursache(t)); });
    z.dbl(edbf_ED, [&](double d) { fe->setze_ausdauer_direkt(d); });
    z.text(edbf_EI, [&](const CQString& t) {
        // "0" gives 0, "1" gives 1, and anything else, including an empty text, gives 2. Only a
        // column that was not selected leaves the member as it was.
        fe->setze_schaden(t == QLatin1String("0") ? 0u : t == QLatin1String("1") ? 1u : 2u);
    });
    return CQString();
}

}  // namespace CImport
