#include "abwasser/db/cawdatabase.h"

#include "abwasser/db/aw_db_intern.h"

#include "foundation/core/cfehler.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/sqlname.h"
#include "foundation/shell/camisc.h"
#include "users/bvsetting/cprotokollitem.h"

#include <QCoreApplication>

#include <atomic>
#include <cstring>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

// Descriptions stay alive until program end: records keep pointing at
// their tables.
std::vector<std::unique_ptr<CDBDatenstruktur>>& beschreibungen()
{
    static std::vector<std::unique_ptr<CDBDatenstruktur>> liste;
    return liste;
}

CAWDataBase*& aw_datenbank()
{
    static CAWDataBase* datenbank = nullptr;
    return datenbank;
}

std::atomic<bool>& autotest()
{
    static std::atomic<bool> wert{false};
    return wert;
}

struct SBezeichner {
    const char* name;
    unsigned int nummer;
};

// Every sewage identifier with its number.
const SBezeichner kBezeichner[] = {
    {"e_t_AWnetze", 0},
    {"e_t_AWstoerungen", 1},
    {"e_t_AWdocuments", 2},
    {"e_an_r_id", 10},
    {"e_as_r_id", 11},
    {"e_ad_r_id", 12},
    {"e_an_g_anwenderid", 20},
    {"e_an_b_lock", 21},
    {"e_an_s_ersteller", 23},
    {"e_an_v_erstelldatum", 24},
    {"e_an_s_aktuellanwender", 25},
    {"e_an_v_aktuelldatum", 26},
    {"e_an_i_pstatus", 27},
    {"e_an_i_jahr", 28},
    {"e_an_s_evunr", 29},
    {"e_an_s_netz_nr", 30},
    {"e_an_s_netzname", 31},
    {"e_an_x_kommentar", 99},
    {"e_as_g_netzid", 100},
    {"e_as_b_lock", 101},
    {"e_as_s_ersteller", 103},
    {"e_as_v_erstelldatum", 104},
    {"e_as_b_abgeschlossen", 105},
    {"e_as_s_aktuellanwender", 106},
    {"e_as_v_aktuelldatum", 107},
    {"e_as_i_pstatus", 108},
    {"e_as_s_nummer", 109},
    {"e_as_s_evunummer", 111},
    {"e_as_x_kommentar", 112},
    {"e_as_i_jahr", 113},
    {"e_as_s_meld_erfasser", 114},
    {"e_as_v_meld_zeit", 115},
    {"e_as_s_meld_inhalt", 116},
    {"e_as_s_meld_name", 117},
    {"e_as_s_meld_strasse", 118},
    {"e_as_s_meld_hausnr", 119},
    {"e_as_s_meld_ort", 120},
    {"e_as_s_meld_plz", 121},
    {"e_as_s_meld_ortsteil", 122},
    {"e_as_s_meld_telefon", 123},
    {"e_as_s_stoer_name", 124},
    {"e_as_s_stoer_strasse", 125},
    {"e_as_s_stoer_hausnr", 126},
    {"e_as_s_stoer_plz", 127},
    {"e_as_s_stoer_ort", 128},
    {"e_as_s_stoer_ortsteil", 129},
    {"e_as_s_wl_an1", 130},
    {"e_as_s_wl_an2", 131},
    {"e_as_s_wl_an3", 132},
    {"e_as_s_wl_an4", 133},
    {"e_as_s_wl_an5", 134},
    {"e_as_s_wl_an6", 135},
    {"e_as_s_wl_an7", 136},
    {"e_as_s_wl_an8", 137},
    {"e_as_s_wl_an9", 138},
    {"e_as_v_wl_um1", 139},
    {"e_as_v_wl_um2", 140},
    {"e_as_v_wl_um3", 141},
    {"e_as_v_wl_um4", 142},
    {"e_as_v_wl_um5", 143},
    {"e_as_v_wl_um6", 144},
    {"e_as_v_wl_um7", 145},
    {"e_as_v_wl_um8", 147},
    {"e_as_v_wl_um9", 148},
    {"e_as_v_wl_um10", 149},
    {"e_as_v_wl_um11", 150},
    {"e_as_v_wl_um12", 151},
    {"e_ad_g_stid", 390},
    {"e_ad_i_obtyp", 391},
    {"e_ad_l_document", 392},
    {"e_ad_l_docdesc", 393},
};

}  // namespace

KlassenId awdatabase_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CAWDataBase");
    return record;
}

CAWDataBase* gib_aw_datenbank() { return aw_datenbank(); }

CAWDataBase* erzeuge_aw_datenbank(CCDataBase* verbindung)
{
    CAWDataBase*& db = aw_datenbank();
    if (!db)
        db = new CAWDataBase(verbindung);  // lives until program end
    else
        db->setze_verbindung(verbindung);
    return db;
}

bool gib_aw_db_autotest() { return autotest().load(); }
void setze_aw_db_autotest(bool an) { autotest().store(an); }

CAWDataBase::CAWDataBase(CCDataBase* verbindung) : QObject(nullptr), fverbindung(verbindung)
{
    awdatabase_klasse();
}

CAWDataBase::~CAWDataBase()
{
    if (aw_datenbank() == this)
        aw_datenbank() = nullptr;
}

void CAWDataBase::ausgabe(std::ostream&) const {}

unsigned int CAWDataBase::gib_undefiniert() { return aw_id::nicht_gesetzt; }

unsigned int CAWDataBase::gib_enum(const CQString& name)
{
    const QByteArray text = name.toUtf8();
    for (const SBezeichner& b : kBezeichner)
        if (text == b.name)
            return b.nummer;
    return aw_id::nicht_gesetzt;
}

void CAWDataBase::setze_verbindung(CCDataBase* verbindung) { fverbindung = verbindung; }

bool CAWDataBase::ist_verbunden() const { return fverbindung && fverbindung->ist_offen(); }

bool CAWDataBase::lese_datenbeschreibung()
{
    try {
        auto neu = std::make_unique<CDBDatenstruktur>(CQString("abwasser_data.inf"), CQString("001"), this);
        fdatenstruktur = neu.get();
        beschreibungen().push_back(std::move(neu));
        const CQString meldungen = fdatenstruktur->gib_fehlertext();
        if (!meldungen.trimmed().isEmpty())
            CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"), meldungen);
        return true;
    } catch (CFehlerBasis& fehler) {
        fehler.melde(true);
        return false;
    } catch (...) {
        return false;
    }
}

const CDBTabelle* CAWDataBase::gib_tabelle(unsigned int tabelle) const
{
    return fdatenstruktur ? fdatenstruktur->finde_tabelle(tabelle) : nullptr;
}

CQString CAWDataBase::gib_tabellenname(unsigned int tabelle) const
{
    if (!gib_tabelle(tabelle))
        return CQString();
    const CQString name = fdatenstruktur->gib_tabellenname(tabelle);
    return ist_sql_name(name) ? name : CQString();
}

CQString CAWDataBase::gib_spaltenname(unsigned int tabelle, unsigned int spalte) const
{
    const CDBTabelle* t = gib_tabelle(tabelle);
    if (!t || t->gib_index(spalte, false) < 0)
        return CQString();
    const CQString name = t->gib_spaltenname(spalte);
    return ist_sql_name(name) ? name : CQString();
}

// The checked login where one is checked, never a name the settings claim.
CQString CAWDataBase::gib_anwender() { return gib_protokollanwender(); }

unsigned int gib_spalten_id(unsigned int tabelle, const CQString& name)
{
    const CAWDataBase* db = gib_aw_datenbank();
    const CDBTabelle* t = db ? db->gib_tabelle(tabelle) : nullptr;
    if (!t)
        return aw_id::nicht_gesetzt;
    for (unsigned int spalte : t->gib_enumeratoren())
        if (t->gib_spaltenname(spalte) == name)
            return spalte;
    return aw_id::nicht_gesetzt;
}

unsigned int gib_tabellen_id(unsigned int spalte)
{
    const CAWDataBase* db = gib_aw_datenbank();
    const CDBDatenstruktur* struktur = db ? db->gib_datenstruktur() : nullptr;
    if (!struktur)
        return aw_id::nicht_gesetzt;
    for (unsigned int tabelle : struktur->gib_tabellen()) {
        const CDBTabelle* t = struktur->finde_tabelle(tabelle);
        if (t && t->gib_index(spalte, false) >= 0)
            return tabelle;
    }
    return aw_id::nicht_gesetzt;
}

bool ist_aw_datenbank_verbunden(bool melden)
{
    const CAWDataBase* db = gib_aw_datenbank();
    if (db && db->ist_verbunden())
        return true;
    if (melden)
        CQMessageBox::information(gib_hauptwidget(), CQString("Orvesta"),
                                  CQString(tr("Funktion nur verfügbar, wenn Datenbank verbunden ist.")));
    return false;
}

namespace aw_db {

sektor_anweisungen::SSektorSatz gib_satz(CAWDataBase& db, unsigned int tabelle)
{
    return sektor_anweisungen::SSektorSatz(db.gib_verbindung(), db.gib_tabelle(tabelle), db.gib_tabellenname(tabelle),
                                           awdatabase_klasse());
}

}  // namespace aw_db
