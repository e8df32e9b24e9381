/*
 * Holds the data of a fault record, ties it to its network and answers rule questions about it.
 * Every constructor files the record in a process-wide index by number, setze_o moves it there and
 * the destructor takes it out, so records sharing a number are found without walking all of them.
 * A mutex guards that index; the list of base records is separate and serves the feedback search.
 * Linking finds a network by key and sets fgg together with netzid, after which the scheme
 * questions go to that network.
 */
#include "zevav/model/cst_base.h"

#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/cvdnfehlerort.h"
#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cggdatensatzvirtuell.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/stromglobal.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/sessionvars.h"
#include "foundation/steuer/meldung.h"

#include "o2_zevav.pb.h"

#include <QCoreApplication>

#include <algorithm>
#include <mutex>
#include <unordered_map>

ORV_KLASSE_DEF(CSt_base, CObjekt)

// The live records by number: per number a chain of the records through
// fnummer_vor/fnummer_nach, its first record in the map (the records without
// a number, mostly new ones, in a chain of their own). Records are made and
// destroyed in worker threads too, hence the lock. Never destroyed: records
// may outlive every other static object.
class CNummernindex {
public:
    static CNummernindex& gib()
    {
        static auto* index = new CNummernindex;
        return *index;
    }

    void trage_ein(CSt_base& st)
    {
        const std::lock_guard<std::mutex> halter(fsperre);
        // For a number not yet in the map, operator[] makes a null entry, so the chain starts with
        // this record.
        verkette(st, st.fnummer.isEmpty() ? fohne_nummer : ferste[st.fnummer]);
    }

    void trage_aus(CSt_base& st) noexcept
    {
        const std::lock_guard<std::mutex> halter(fsperre);
        loese(st);
    }

    // The new number must differ from the present one, which setze_o ensures: with an equal one,
    // loese could erase the very map entry that erste refers to. Changes to other entries leave
    // that reference valid. The record keeps its old number until loese is done, because the map
    // is searched by it. Example: B and A share "7" with B first; renumbering B to "8" leaves "7"
    // pointing to A and "8" to B.
    void nummeriere_um(CSt_base& st, const CQString& nummer)
    {
        const std::lock_guard<std::mutex> halter(fsperre);
        // The new entry first: when it cannot be made, nothing has changed.
        CSt_base*& erste = nummer.isEmpty() ? fohne_nummer : ferste[nummer];
        loese(st);
        st.fnummer = nummer;
        verkette(st, erste);
    }

    // The lookup uses find, so asking for an unknown number leaves no empty entry behind. The
    // result is a snapshot taken under the lock; its pointers are good only as long as the records
    // live.
    std::vector<const CSt_base*> gib(const QString& nummer, const CSt_base* ausser)
    {
        std::vector<const CSt_base*> ergebnis;
        const std::lock_guard<std::mutex> halter(fsperre);
        const CSt_base* erste = fohne_nummer;
        if (!nummer.isEmpty()) {
            const auto it = ferste.find(nummer);
            erste = it == ferste.end() ? nullptr : it->second;
        }
        for (const CSt_base* st = erste; st; st = st->fnummer_nach)
            if (st != ausser) ergebnis.push_back(st);
        return ergebnis;
    }

private:
    // Puts the record at the head, which needs no walk. The caller holds the lock.
    static void verkette(CSt_base& st, CSt_base*& erste) noexcept
    {
        st.fnummer_vor = nullptr;
        st.fnummer_nach = erste;
        if (erste) erste->fnummer_vor = &st;
        erste = &st;
    }

    // Out of its chain; an emptied chain leaves the map.
    void loese(CSt_base& st) noexcept
    {
        if (st.fnummer_nach) st.fnummer_nach->fnummer_vor = st.fnummer_vor;
        // Without a predecessor the record heads its chain, so the head must move on to the
        // successor. The comparisons with &st keep a record that is in no chain from displacing
        // another record's head.
        if (st.fnummer_vor) {
            st.fnummer_vor->fnummer_nach = st.fnummer_nach;
        } else if (st.fnummer.isEmpty()) {
            if (fohne_nummer == &st) fohne_nummer = st.fnummer_nach;
        } else {
            const auto it = ferste.find(st.fnummer);
            if (it != ferste.end() && it->second == &st) {
                if (st.fnummer_nach)
                    it->second = st.fnummer_nach;
                else
                    ferste.erase(it);
            }
        }
        st.fnummer_vor = st.fnummer_nach = nullptr;
    }

    std::mutex fsperre;
    std::unordered_map<QString, CSt_base*> ferste;
    CSt_base* fohne_nummer = nullptr;
};

namespace {

bool gesetzt(int code) { return code != 0 && code != CSt_base::NICHT_GESETZT; }

}  // namespace

// The codes are character values held as int: '-' to '1' are 45 to 49 and 'K' to 'O' are 75 to 79.
// The plain numbers 0 and 1 therefore do not match.
bool ist_anlasscode_kategorie(int code)
{
    switch (code) {
    case '-': case '.': case '/': case '0': case '1': case 'K': case 'L': case 'M': case 'N': case 'O': return true;
    default: return false;
    }
}

// The constructors do not add to this list; code that keeps a base record here enters it itself.
std::vector<CSt_base*>& gib_alle_stoerungsbasen()
{
    static std::vector<CSt_base*> liste;
    return liste;
}

std::vector<const CSt_base*> gib_stoerungen_mit_nummer(const QString& nummer, const CSt_base* ausser)
{
    return CNummernindex::gib().gib(nummer, ausser);
}

CSt_base::CSt_base() { CNummernindex::gib().trage_ein(*this); }

CSt_base::CSt_base(const int& erfassungsmodus, const int& spgruppe)
{
    ferfassungsmodus = erfassungsmodus;
    fschluessel.spgruppe = static_cast<ESpannungsgruppe>(spgruppe);
    CNummernindex::gib().trage_ein(*this);
}

// The sub-record lists stay empty because each record deletes its own entries, and sharing them
// would delete them twice. fo needs no entry here: its default initializer binds it to the new
// record's fnummer. netzid is carried over although fgg stays empty.
CSt_base::CSt_base(const CSt_base& other)
    : CObjekt(other),
      CItemInterface(other),
      fnummer(other.fnummer),
      fschluessel(other.fschluessel),
      fta(other.fta),
      feserfassung(other.feserfassung),
      fanlass(other.fanlass),
      fauswirkung(other.fauswirkung),
      ffehlerart(other.ffehlerart),
      funterbrechung(other.funterbrechung),
      fspannungseinbruch(other.fspannungseinbruch),
      fursache(other.fursache),
      fhr(other.fhr),
      fhg(other.fhg),
      fhoehere_gewalt(other.fhoehere_gewalt),
      ferfassungsmodus(other.ferfassungsmodus),
      fpruefstatus_vdn(other.fpruefstatus_vdn),
      fes(other.fes),
      fnaturkatastrophe(other.fnaturkatastrophe),
      fid(other.fid),
      netzid(other.netzid)
{
    CNummernindex::gib().trage_ein(*this);
}

// The delegated copy constructor has already filed the record in the index, so it must not be
// filed again here. Key and id are then taken through the virtual accessors of the full fault, and
// null entries in its lists are skipped.
CSt_base::CSt_base(CStoerung& stoerung)
    : CSt_base(static_cast<const CSt_base&>(stoerung))
{
    fschluessel = *stoerung.gib_item_schluessel();
    fid = stoerung.gib_item_id();
    for (CVDNFehlerort* fe : stoerung.gib_fehlerorte())
        if (fe) fbasefe.push_back(new CFe_base(this, *fe));
    for (CVersorgungsstufen* vu : stoerung.gib_versorgungsstufen())
        if (vu) fbasevu.push_back(new CVu_base(CVu_base::Abbild{}, this, *vu));
}

CSt_base::~CSt_base()
{
    // Leaves the index first, so that a search in another thread no longer finds the record while
    // its parts are being torn down.
    CNummernindex::gib().trage_aus(*this);
    // The loops run over copies because entferne_basis_fe and entferne_basis_vu erase from the
    // member lists.
    const std::vector<CFe_base*> fe = fbasefe;
    for (CFe_base* f : fe) entferne_basis_fe(f);
    fbasefe.clear();
    const std::vector<CVu_base*> vu = fbasevu;
    for (CVu_base* v : vu) entferne_basis_vu(v);
    fbasevu.clear();
    std::vector<CSt_base*>& basen = gib_alle_stoerungsbasen();
    basen.erase(std::remove(basen.begin(), basen.end(), this), basen.end());
}

void CSt_base::ausgabe(std::ostream&) const {}

void CSt_base::setze_o(const CQString& nummer)
{
    // An equal number belongs to the same chain, so the record stays where it is.
    if (nummer == fnummer) {
        fnummer = nummer;
        return;
    }
    CNummernindex::gib().nummeriere_um(*this, nummer);
}

void CSt_base::fuege_basis_vu_an(CVu_base* vu)
{
    if (vu) fbasevu.push_back(vu);
}

void CSt_base::fuege_basis_fe_an(CFe_base* fe)
{
    if (fe) fbasefe.push_back(fe);
}

void CSt_base::setze_gg(std::shared_ptr<CGGDatensatzBasis> gg)
{
    fgg = std::move(gg);
    netzid = fgg ? fgg->gib_item_id() : -1;
}

std::shared_ptr<CGGDatensatz> CSt_base::gib_ggdatensatz() const
{
    // A virtual network is asked for its mother only when the link is not itself a full record.
    // Both casts give null for an empty fgg, so an unlinked fault ends at the last return.
    if (auto netz = std::dynamic_pointer_cast<CGGDatensatz>(fgg)) return netz;
    if (auto virtuell = std::dynamic_pointer_cast<CGGDatensatzVirtuell>(fgg)) return virtuell->gib_mutternetz();
    return nullptr;
}

// Only the search uses the key passed in; the warning and the new network are made from the
// fault's own key. The two agree when the call comes through verknuepfe_lokal.
void CSt_base::verknuepfe_stoerung_mit_gg(const CSchluessel& schluessel)
{
    CNetzZeiger netz = gib_netzdaten_zu_schluessel(schluessel);
    if (netz) {
        setze_gg(std::move(netz));
        return;
    }
    if (gib_kundenversion() == 27) return;
    const QString text = QCoreApplication::translate("QObject", "Netz %1 ist nicht vorhanden! Das Netz wird angelegt");
    protokolliere_meldung(E_WARNUNG, klassen_id(), CQString("verknuepfe_stoerung_mit_gg"),
                          CQString(text.arg(gib_netztext())));
    setze_gg(CGGDatensaetze::neuesNetz(fschluessel));
}

void CSt_base::verknuepfe_ueber_server()
{
    const SStoerungDienste& dienste = gib_stoerung_dienste();
    // Without an installed service the request is silently skipped. This method sets neither fgg
    // nor netzid itself.
    if (!dienste.verknuepfe_stoerung_mit_gg) return;
    o2_zevav::MVerknuepfeStoeAnfrage anfrage;
    fschluessel.schreibe_in_nachricht(*anfrage.mutable_sschluessel());
    gib_item_schluessel()->schreibe_in_nachricht(*anfrage.mutable_nschluessel());
    dienste.verknuepfe_stoerung_mit_gg(anfrage);
}

void CSt_base::verknuepfe()
{
    const CSessionVars& sv = CSessionVars::gib_instanz();
    if (ist_client_modus(sv))
        verknuepfe_ueber_server();
    else if (ist_server_modus(sv))
        verknuepfe_lokal();
}

void CSt_base::setze_hr(int wert)
{
    if (wert != 22) {
        fhr = wert;
        return;
    }
    // Only 22 is translated, by the voltage group: 0 gives 1, 1 to 4 give 5, 5 to 7 give 7. With
    // group 3, for example, 22 is stored as 5. For other groups, such as 99999999, fhr keeps its
    // previous value.
    const int g = fschluessel.spgruppe;
    if (g == 0)
        fhr = 1;
    else if (g >= 1 && g <= 4)
        fhr = 5;
    else if (g >= 5 && g <= 7)
        fhr = 7;
}

void CSt_base::setze_hg(int wert)
{
    fhg = wert;
    fhoehere_gewalt = gesetzt(wert);
}

void CSt_base::setze_naturkatastrophe(const CQString& text)
{
    QString t = text;
    t.remove(QChar(10));
    t.remove(QChar(13));
    fnaturkatastrophe = CQString(t);
}

bool CSt_base::hat_naturkatastrophe_text() const
{
    return ist_erfassungsmodus_2_oder_3() && !fnaturkatastrophe.isEmpty();
}

// The source depends on the rules in force: the text in modes 2 and 3, the code fhg under the mode
// rule, else the stored flag. An unlinked fault counts as under the mode rule, so a flag set by
// setze_hoehere_gewalt alone has no effect there.
bool CSt_base::ist_hoehere_gewalt() const
{
    if (ist_erfassungsmodus_2_oder_3()) return hat_naturkatastrophe_text();
    if (gilt_modusregel(true)) return gesetzt(fhg);
    return fhoehere_gewalt;
}

void CSt_base::entferne_basis_vu(CVu_base* vu)
{
    auto it = std::find(fbasevu.begin(), fbasevu.end(), vu);
    if (it == fbasevu.end()) return;
    // The entry leaves the list before it is deleted, so the list never holds a dangling pointer.
    fbasevu.erase(it);
    delete vu;
}

void CSt_base::entferne_basis_fe(CFe_base* fe)
{
    auto it = std::find(fbasefe.begin(), fbasefe.end(), fe);
    if (it == fbasefe.end()) return;
    fbasefe.erase(it);
    delete fe;
}

CFe_base* CSt_base::gib_ersten_basis_fe() const { return fbasefe.empty() ? nullptr : fbasefe.front(); }

bool CSt_base::ist_erster_fe_rueckwirkung() const
{
    const CFe_base* fe = gib_ersten_basis_fe();
    return fe && fe->ist_rueckwirkungscode(fschluessel.jahr >= 2020);
}

bool CSt_base::ist_erster_fe_art_24() const
{
    const CFe_base* fe = gib_ersten_basis_fe();
    return fe && fe->ist_art_24();
}

bool CSt_base::liegt_beginn_im_fenster(const CZeitVDN& anderer_beginn, int untergrenze, int obergrenze) const
{
    const int32_t d = CZeitVDN::gib_differenz_sekunden(anderer_beginn, fta);
    return untergrenze <= d && d <= obergrenze;
}

// The value 2 is a remainder, not a proof of high voltage: an unset group 99999999 gives 2, while
// ist_hochspannung, which asks for 5 to 7, is false.
int CSt_base::gib_spannungsebene() const
{
    if (ist_niederspannung()) return 0;
    if (ist_mittelspannung()) return 1;
    return 2;
}

bool CSt_base::ist_niederspannung() const { return fschluessel.spgruppe == 0; }

bool CSt_base::ist_mittelspannung() const
{
    const int g = fschluessel.spgruppe;
    return g >= 1 && g <= 4;
}

bool CSt_base::ist_hochspannung() const
{
    const int g = fschluessel.spgruppe;
    return g >= 5 && g <= 7;
}

bool CSt_base::ist_ab_2006_nicht_oe() const { return fschluessel.jahr > 2005 && !ist_erfassungsmodus_2_oder_3(); }

bool CSt_base::ist_erfassungsmodus_passend() const { return !fgg || fgg->ist_schema_a(); }

bool CSt_base::ist_schema_2006() const { return !fgg || fgg->gilt_ab_2006(); }
bool CSt_base::ist_schema_2012() const { return !fgg || fgg->gilt_ab_2012(); }
bool CSt_base::gilt_modusregel(const bool& streng) const { return !fgg || fgg->gilt_ab_2013(streng); }
bool CSt_base::ist_schema_2014() const { return !fgg || fgg->gilt_ab_2014(); }
bool CSt_base::ist_schema_2020() const { return !fgg || fgg->gilt_ab_2020(); }

bool CSt_base::ist_jahr_gesperrt() const
{
    return gib_kundenversion() == 2 && ist_berichtsjahr_gesperrt(static_cast<int>(fschluessel.jahr));
}

bool CSt_base::hat_relevante_basis_vu(const int& auswahl) const
{
    for (const CVu_base* vu : fbasevu) {
        if (!vu || !vu->ist_vdnrelevant()) continue;
        // Selections 7 and 8 admit only the stage types 0, 1 and 4. A relevant stage of type 2
        // thus counts under selection 0 but not under 7.
        if (auswahl == 7 || auswahl == 8) {
            const int typ = vu->gib_vutyp();
            if (typ != 0 && typ != 1 && typ != 4) continue;
        }
        return true;
    }
    return false;
}

// Returns the group of the first record in list order that meets all conditions, so the order of
// the list decides between several matches. The operator number is compared only under an own
// customer version. The candidate's fhr must equal this fault's voltage group. Without a valid
// begin no time window can be formed, hence the early return.
int CSt_base::gib_spannungsgruppe_rueckwirkung(const int& spannungsfilter) const
{
    if (fta.ist_ungueltig()) return NICHT_GESETZT;
    const bool eigene_evu = ist_eigene_kundenversion();
    const int eigene_gruppe = fschluessel.spgruppe;
    for (const CSt_base* r : gib_alle_stoerungsbasen()) {
        if (!r || r == this) continue;
        if (r->fschluessel.jahr != fschluessel.jahr) continue;
        if (eigene_evu && r->fschluessel.evunummer != fschluessel.evunummer) continue;
        if (!r->ist_erster_fe_art_24()) continue;
        if (r->fhr != eigene_gruppe) continue;
        if (!r->passt_zur_spannungsauswahl(spannungsfilter)) continue;
        // The other fault may begin up to one hour before this one and up to five minutes after
        // it, both limits included. For a begin at 10:00 that is 09:00 to 10:05.
        if (!liegt_beginn_im_fenster(r->fta, -3600, 300)) continue;
        return r->fschluessel.spgruppe;
    }
    return NICHT_GESETZT;
}

// The key comes from the virtual accessor, so a derived record may supply another key than
// fschluessel. The voltage group appears as its number: year 2021, operator 123, group 2, network
// N1 and fault 77 give "2021 123 2 N1 77" or "2021_123_2_N1_77".
CQString CSt_base::fuelle_schluessel_muster(const char* muster)
{
    const CSchluessel* s = gib_item_schluessel();
    // One pass, so that a part holding "%n" is not filled again.
    return CQString(QCoreApplication::translate("QObject", muster)
                        .arg(QString::number(s->jahr), s->evunummer,
                             QString::number(static_cast<int>(s->spgruppe)), s->netz_nr, fo));
}

CQString CSt_base::gib_schluessel_text() { return fuelle_schluessel_muster("%1 %2 %3 %4 %5"); }

CQString CSt_base::gib_schluessel_kennung() { return fuelle_schluessel_muster("%1_%2_%3_%4_%5"); }

// Unlike the key texts, this one reads fschluessel directly and shows the voltage instead of the
// group number. Trimming keeps padding in the voltage text from doubling the blanks.
CQString CSt_base::gib_netztext() const
{
    // One pass, so that a part holding "%n" is not filled again.
    return CQString(QStringLiteral("%1 %2 %3 %4")
                        .arg(QString::number(fschluessel.jahr), fschluessel.evunummer,
                             gib_spannung_text_kv(fschluessel.spgruppe).trimmed(), fschluessel.netz_nr));
}

CQString CSt_base::gib_pruefstatus_text() const
{
    // Every status but 1 reads as "Fehler", including the initial 0 of a new record.
    return CQString(QCoreApplication::translate(nullptr, fpruefstatus_vdn == 1 ? "Ok" : "Fehler"));
}

CQString gib_netztext_zu_stoerung(CSt_base* stoerung)
{
    if (!stoerung) return CQString(QCoreApplication::translate("QObject", "UNBEKANNT"));
    return stoerung->gib_netztext();
}
