// The data pump object: test session, hello, and the lookups of faults and
// networks in memory through hash indexes kept beside the lists. The
// indexes give the answers of a scan in list order.
#include "O2_server_Zevav/cdatapump.h"

#include "zevav/model/cggdatensaetze.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzliste.h"

#include <QDebug>
#include <QHash>

#include <unordered_map>
#include <vector>

namespace {

// Year, operator number, network number and voltage group: the part of a
// key that the looser network test compares.
struct SKern {
    uint32_t jahr = 0;
    QString evunummer;
    QString netz_nr;
    int spgruppe = 0;

    explicit SKern(const CSchluessel& k)
        : jahr(k.jahr), evunummer(k.evunummer), netz_nr(k.netz_nr), spgruppe(static_cast<int>(k.spgruppe))
    {
    }
    bool operator==(const SKern& o) const
    {
        return jahr == o.jahr && spgruppe == o.spgruppe && netz_nr == o.netz_nr && evunummer == o.evunummer;
    }
};

struct SKernHash {
    size_t operator()(const SKern& k) const
    {
        uint h = qHash(k.netz_nr);
        h = h * 31u + qHash(k.evunummer);
        h = h * 31u + k.jahr;
        h = h * 31u + static_cast<uint>(k.spgruppe);
        return h;
    }
};

struct STextHash {
    size_t operator()(const QString& text) const { return qHash(text); }
};

// What the index holds of one fault; a change of any of it in place must be
// reported.
struct SEintrag {
    int id;
    SKern kern;
    QString nummer;
    const void* netz;

    explicit SEintrag(const CStoerung& st)
        : id(st.gib_iddatenbank()), kern(st.schluessel()), nummer(st.gib_o()), netz(st.gib_gg().get())
    {
    }
    bool operator==(const SEintrag& o) const
    {
        return id == o.id && netz == o.netz && nummer == o.nummer && kern == o.kern;
    }
};

// Faults: first position of each id, positions of each key core (list
// order), how many faults carry each number, and what was indexed of each
// record.
struct SStoerungsIndex {
    bool gueltig = false;
    size_t groesse = 0;
    CStoerung* const* daten = nullptr;
    const CStoerung* erster = nullptr;
    const CStoerung* letzter = nullptr;
    std::unordered_map<int, size_t> nach_id;
    std::unordered_map<SKern, std::vector<size_t>, SKernHash> nach_kern;
    std::unordered_map<QString, int, STextHash> nummern;
    std::unordered_map<const CStoerung*, SEintrag> eintraege;

    // The first and the last record indexed are still where they were.
    bool gleicher_anfang(const std::vector<CStoerung*>& liste) const
    {
        return gueltig && liste.size() >= groesse &&
               (groesse == 0 || (liste[0] == erster && liste[groesse - 1] == letzter));
    }
    bool passt(const std::vector<CStoerung*>& liste) const
    {
        return groesse == liste.size() && daten == liste.data() && gleicher_anfang(liste);
    }
    // Faults appended behind the indexed ones (the usual growth: a read or a
    // new fault) are added without indexing the rest again.
    bool nur_angehaengt(const std::vector<CStoerung*>& liste) const
    {
        return liste.size() > groesse && gleicher_anfang(liste);
    }

    void baue(const std::vector<CStoerung*>& liste)
    {
        nach_id.clear();
        nach_kern.clear();
        nummern.clear();
        eintraege.clear();
        nach_id.reserve(liste.size());
        eintraege.reserve(liste.size());
        groesse = 0;
        haenge_an(liste);
    }

    void haenge_an(const std::vector<CStoerung*>& liste)
    {
        for (size_t i = groesse; i < liste.size(); ++i) {
            const CStoerung* st = liste[i];
            if (!st)
                continue;
            SEintrag eintrag(*st);
            nach_id.emplace(eintrag.id, i);
            nach_kern[eintrag.kern].push_back(i);
            ++nummern[eintrag.nummer];
            eintraege.emplace(st, std::move(eintrag));
        }
        groesse = liste.size();
        daten = liste.data();
        erster = liste.empty() ? nullptr : liste.front();
        letzter = liste.empty() ? nullptr : liste.back();
        gueltig = true;
    }
};

// Networks: the first record of each key core and the last of each id, in
// list order.
struct SNetzIndex {
    bool gueltig = false;
    size_t groesse = 0;
    const void* vorne = nullptr;
    const void* hinten = nullptr;
    std::unordered_map<SKern, CNetzZeiger, SKernHash> erste_nach_kern;
    std::unordered_map<int, CNetzZeiger> letzte_nach_id;

    bool passt(const std::list<CNetzZeiger>& liste) const
    {
        if (!gueltig || groesse != liste.size())
            return false;
        return liste.empty() || (vorne == liste.front().get() && hinten == liste.back().get());
    }

    void baue(const std::list<CNetzZeiger>& liste)
    {
        erste_nach_kern.clear();
        letzte_nach_id.clear();
        for (const CNetzZeiger& netz : liste) {
            if (!netz)
                continue;
            erste_nach_kern.emplace(SKern(netz->schluessel), netz);
            letzte_nach_id[netz->fiddatenbank] = netz;
        }
        groesse = liste.size();
        vorne = liste.empty() ? nullptr : liste.front().get();
        hinten = liste.empty() ? nullptr : liste.back().get();
        gueltig = true;
    }
};

std::string& testsession_id()
{
    static std::string id;
    return id;
}

}  // namespace

struct CDataPump::SIndexe {
    SStoerungsIndex stoerungen;
    SNetzIndex netze;

    SStoerungsIndex& stoerungsindex()
    {
        const std::vector<CStoerung*>& liste = gib_alle_stoerungen();
        if (stoerungen.nur_angehaengt(liste))
            stoerungen.haenge_an(liste);
        else if (!stoerungen.passt(liste))
            stoerungen.baue(liste);
        return stoerungen;
    }
    SNetzIndex& netzindex()
    {
        const std::list<CNetzZeiger>& liste = gib_netzliste();
        if (!netze.passt(liste))
            netze.baue(liste);
        return netze;
    }
};

CDataPump::CDataPump() : findexe(new SIndexe) {}

CDataPump::~CDataPump() = default;

void CDataPump::setze_testsession_id(const std::string& id) { testsession_id() = id; }

const std::string& CDataPump::gib_testsession_id() { return testsession_id(); }

void CDataPump::lege_testsession_an()
{
    const std::string& id = gib_testsession_id();
    if (id.empty())
        return;
    CSessionDaten session(QStringLiteral("test_client"));
    session.fsession_id = QString::fromStdString(id);
    session.fanwender_id = -1;
    fsessions[id] = session;
}

bool CDataPump::hello(const o2_test::HelloRequest& anfrage, o2_test::HelloReply& antwort)
{
    antwort.set_message("Hello " + anfrage.name());
    qDebug().noquote() << "CDataPump::hello():" << QString::fromStdString(antwort.message());
    return true;
}

// ---- lookups

CStoerung* CDataPump::finde_stoerung(int dbid)
{
    if (dbid < 0)
        return nullptr;
    const std::vector<CStoerung*>& liste = gib_alle_stoerungen();
    for (int versuch = 0; versuch < 2; ++versuch) {
        SStoerungsIndex& index = findexe->stoerungsindex();
        const auto it = index.nach_id.find(dbid);
        if (it == index.nach_id.end())
            return nullptr;
        CStoerung* st = it->second < liste.size() ? liste[it->second] : nullptr;
        if (st && st->gib_iddatenbank() == dbid)
            return st;
        // Changed behind the index: once more from the list.
        index.gueltig = false;
    }
    return nullptr;
}

CStoerung* CDataPump::finde_stoerung(const CSchluessel& schluessel)
{
    const std::vector<CStoerung*>& liste = gib_alle_stoerungen();
    SStoerungsIndex& index = findexe->stoerungsindex();
    const auto it = index.nach_kern.find(SKern(schluessel));
    if (it == index.nach_kern.end())
        return nullptr;
    for (size_t pos : it->second) {
        CStoerung* st = pos < liste.size() ? liste[pos] : nullptr;
        if (st && st->schluessel() == schluessel)
            return st;
    }
    return nullptr;
}

std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz(const CSchluessel& schluessel)
{
    const CNetzIndex& index = gib_netz_index();
    const auto it = index.find(schluessel);
    if (it != index.end() && it->second)
        return it->second;
    return finde_netz_linear(schluessel);
}

std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz_linear(const CSchluessel& schluessel)
{
    const SKern kern(schluessel);
    for (int versuch = 0; versuch < 2; ++versuch) {
        SNetzIndex& index = findexe->netzindex();
        const auto it = index.erste_nach_kern.find(kern);
        if (it == index.erste_nach_kern.end())
            return nullptr;
        if (SKern(it->second->schluessel) == kern)
            return it->second;
        index.gueltig = false;
    }
    return nullptr;
}

std::shared_ptr<CGGDatensatzBasis> CDataPump::finde_netz(int dbid)
{
    for (int versuch = 0; versuch < 2; ++versuch) {
        SNetzIndex& index = findexe->netzindex();
        const auto it = index.letzte_nach_id.find(dbid);
        if (it == index.letzte_nach_id.end())
            break;
        if (it->second->fiddatenbank == dbid)
            return it->second;
        index.gueltig = false;
    }
    // Ids are given to loaded networks by their reads: a network that got
    // its id after the index was made is found by the scan.
    CNetzZeiger letzte;
    for (const CNetzZeiger& netz : gib_netzliste())
        if (netz && netz->fiddatenbank == dbid)
            letzte = netz;
    if (letzte)
        findexe->netze.gueltig = false;
    return letzte;
}

void CDataPump::melde_stoerung_geaendert(const CStoerung* stoerung)
{
    SStoerungsIndex& index = findexe->stoerungen;
    if (!stoerung) {
        index.gueltig = false;
        return;
    }
    if (!index.gueltig)
        return;
    const auto it = index.eintraege.find(stoerung);
    if (it == index.eintraege.end() || !(it->second == SEintrag(*stoerung)))
        index.gueltig = false;
}

bool CDataPump::hat_stoerung_mit_nummer(const CQString& nummer)
{
    const SStoerungsIndex& index = findexe->stoerungsindex();
    return index.nummern.count(nummer) > 0;
}

void CDataPump::vergiss_netzindex() { findexe->netze.gueltig = false; }

CSessionDaten* CDataPump::gib_aktuelle_session()
{
    const auto it = fsessions.find(fsession_id);
    return it == fsessions.end() ? nullptr : &it->second;
}
