// Key look-ups and existence tests of networks and faults.
#include "fernwaerme/db/cfwdatabase.h"
#include "fernwaerme/db/fw_db_intern.h"

#include "fernwaerme/model/cfwnetz.h"
#include "fernwaerme/model/cfwschluessel.h"
#include "fernwaerme/model/cfwstoerung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {

// Answers whether a network or fault is stored and translates between a network's key and its id,
// using bound values throughout. A record with id -1 is looked up by its key, any other by its id.
// The existence tests count matching rows and report a failed query through the optional
// ob_fehler, because the plain result is false in that case too. A fault's key look-up first needs
// the network's id, so it builds on gib_netzid.
QString tr_fw(const char* text) { return QCoreApplication::translate("CFWDataBase", text); }

// Callers who do not care about the error may pass a null pointer, which is why the flag is
// written only through this helper.
void setze(bool* ziel, bool wert)
{
    if (ziel)
        *ziel = wert;
}

// Runs a query and hands the result to lies. The look-ups below do not use the return value; they
// preset their result, and a failed query simply leaves that preset in place.
bool frage(CFWDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle, const char* kontext,
           const std::function<void(CSqlAbfrage&)>& lies)
{
    return frage_sektor(db.gib_verbindung(), sql, werte, fwdatabase_klasse(), kontext, db.gib_tabellenname(tabelle),
                        lies);
}

int zaehle(CFWDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle, const char* kontext)
{
    return zaehle_sektor_zeilen(db.gib_verbindung(), sql, werte, fwdatabase_klasse(), kontext,
                                db.gib_tabellenname(tabelle));
}

// A failed query is an error, not "not there".
bool vorhanden(int anzahl, bool* ob_fehler, const char* was)
{
    // A negative count stands for a failed query. So -1 sets the flag and gives false, 0 clears
    // the flag and gives false, and 3 clears it and gives true.
    setze(ob_fehler, anzahl < 0);
    if (anzahl < 0)
        CQCat::gib_instanz()->error(CQString(tr_fw("%1: Abfrage fehlgeschlagen").arg(QString::fromLatin1(was))));
    return anzahl > 0;
}

// "SELECT id FROM networks WHERE year=? AND operator=? AND number=?"
CQString netz_auswahl(CFWDataBase& db, const CFWSchluessel& s, CSqlFelder& werte)
{
    const auto sp = [&](unsigned int spalte) { return db.gib_spaltenname(e_t_FWnetze, spalte); };
    // The three values must be bound in the order of the placeholders below: year, operator,
    // number. They are added to the caller's list, which should be empty at this point.
    werte.binde(QVariant(static_cast<int>(s.gib_jahr())));
    werte.binde(QVariant(QString(s.gib_evunr())));
    werte.binde(QVariant(QString(s.gib_netz_nr())));
    return CQString(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?) AND (%5=?));")
                        .arg(sp(e_fn_r_id), db.gib_tabellenname(e_t_FWnetze), sp(e_fn_i_jahr), sp(e_fn_s_evunr),
                             sp(e_fn_s_netz_nr)));
}

// "SELECT id FROM t WHERE id=?"
bool id_vorhanden(CFWDataBase& db, unsigned int tabelle, unsigned int idspalte, int id, bool* ob_fehler,
                  const char* kontext)
{
    CSqlFelder werte;
    werte.binde(QVariant(id));
    const CQString name = db.gib_spaltenname(tabelle, idspalte);
    // The name is used twice through the same %1, as the column read and as the column compared.
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(name, db.gib_tabellenname(tabelle)));
    return vorhanden(zaehle(db, sql, werte, tabelle, kontext), ob_fehler, kontext);
}

}  // namespace

// Returns a new key owned by the caller, or null. Null covers an empty network table, a missing
// row and a failed statement alike, so it does not prove that the network is absent.
std::unique_ptr<CFWSchluessel> CFWDataBase::gib_key_zu_id(int netzid)
{
    SSektorNetzschluessel s;
    if (!fw_db::lies_netzschluessel(*this, netzid, s))
        return nullptr;
    return std::make_unique<CFWSchluessel>(s.evunr, s.netznr, static_cast<unsigned int>(s.jahr));
}

// An id of -1 marks a network that has no row yet as far as the record knows; the key then
// decides.
bool CFWDataBase::istNetzVorhanden(const CFWNetz& netz, bool* ob_fehler)
{
    if (netz.gib_id() == -1)
        return istNetzVorhanden(netz.gib_schluessel(), ob_fehler);
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    return id_vorhanden(*this, e_t_FWnetze, e_fn_r_id, netz.gib_id(), ob_fehler, "istNetzVorhanden");
}

bool CFWDataBase::istNetzVorhanden(CFWSchluessel schluessel, bool* ob_fehler)
{
    setze(ob_fehler, false);
    // Without a connection the answer is false and the error flag stays cleared, so a caller who
    // must tell this case apart has to ask for the connection first.
    if (!ist_verbunden())
        return false;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte);
    return vorhanden(zaehle(*this, sql, werte, e_t_FWnetze, "istNetzVorhanden"), ob_fehler, "istNetzVorhanden");
}

// Gives 0 without a connection, but FW_NICHT_GESETZT when no row matches or the query fails.
// Callers have to reckon with both values before using the result as an id.
int CFWDataBase::gib_netzid(CFWSchluessel schluessel)
{
    if (!ist_verbunden())
        return 0;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte);
    int id = static_cast<int>(FW_NICHT_GESETZT);
    frage(*this, sql, werte, e_t_FWnetze, "gib_netzid", [&](CSqlAbfrage& a) {
        // Only the first row is taken; the key is expected to name one network.
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 1, false);
            id = a.value(0).toInt();
        }
    });
    return id;
}

// Searches by year and operator without the network number, and returns the id together with that
// number. Several networks may match; there is no sort order, so which one comes first is up to
// the database.
std::pair<int, CQString> CFWDataBase::gib_netzid(int jahr, const CQString& evunummer)
{
    std::pair<int, CQString> ergebnis(static_cast<int>(FW_NICHT_GESETZT), CQString());
    if (!ist_verbunden())
        return ergebnis;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_FWnetze, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    werte.binde(QVariant(QString(evunummer)));
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE ((%4=?) AND (%5=?));")
                           .arg(sp(e_fn_r_id), sp(e_fn_s_netz_nr), gib_tabellenname(e_t_FWnetze), sp(e_fn_i_jahr),
                                sp(e_fn_s_evunr)));
    frage(*this, sql, werte, e_t_FWnetze, "gib_netzid", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 1, false);
            ergebnis = {a.value(0).toInt(), fVerbindung->gib_text(a.value(1))};
        }
    });
    return ergebnis;
}

// Works like the network test: by id if the record has one, otherwise by network key and fault
// number.
bool CFWDataBase::istStoerungVorhanden(const CFWStoerung& stoerung, bool* ob_fehler)
{
    if (stoerung.gib_id() == -1)
        return istStoerungVorhanden(stoerung.gib_schluessel(), stoerung.gib_nummer(), ob_fehler);
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    return id_vorhanden(*this, e_t_FWstoerungen, e_fs_r_id, stoerung.gib_id(), ob_fehler, "istStoerungVorhanden");
}

bool CFWDataBase::istStoerungVorhanden(CFWSchluessel schluessel, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    // An incomplete key or an empty number cannot name a stored fault, so the answer is a plain
    // false without a query and without an error.
    if (!ist_verbunden() || !schluessel.ist_vollstaendig() || nummer.isEmpty())
        return false;
    const int netzid = gib_netzid(schluessel);
    if (netzid == static_cast<int>(FW_NICHT_GESETZT)) {
        // Tell a failed look-up from a network that is not stored.
        bool fehler = false;
        // gib_netzid returns the same value for both cases, so the key is searched once more just
        // for the error flag. The answer of this second query is not needed.
        istNetzVorhanden(schluessel, &fehler);
        setze(ob_fehler, fehler);
        return false;
    }
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_FWstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(netzid));
    werte.binde(QVariant(QString(nummer)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?)) ")
                           .arg(sp(e_fs_r_id), gib_tabellenname(e_t_FWstoerungen), sp(e_fs_g_netzid),
                                sp(e_fs_s_nummer)));
    return vorhanden(zaehle(*this, sql, werte, e_t_FWstoerungen, "istStoerungVorhanden"), ob_fehler,
                     "istStoerungVorhanden");
}

// Looks for the number within a year across all networks, whereas the overload above looks within
// a single network.
bool CFWDataBase::istStoerungVorhanden(int jahr, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_FWstoerungen, spalte); };
    CSqlFelder werte;
    // Number before year here, unlike the parameter order, because the placeholders below stand in
    // that order.
    werte.binde(QVariant(QString(nummer)));
    werte.binde(QVariant(jahr));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?));")
                           .arg(sp(e_fs_r_id), gib_tabellenname(e_t_FWstoerungen), sp(e_fs_s_nummer),
                                sp(e_fs_i_jahr)));
    return vorhanden(zaehle(*this, sql, werte, e_t_FWstoerungen, "istStoerungVorhanden"), ob_fehler,
                     "istStoerungVorhanden");
}

// Returns the number of the fault created last in the year, not the highest number. If 15 was
// created in January and 12 in March, the result is 12. The text is empty when the year has no
// faults, and likewise when the query fails or there is no connection.
CQString CFWDataBase::gib_zuletzt_vergebene_stoerungsnummer(int jahr)
{
    if (!ist_verbunden())
        return CQString();
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_FWstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    // The creation date is selected along with the number because it is the sort key; the newest
    // row comes first and only that one is read.
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4=?) ORDER BY %2 DESC;")
                           .arg(sp(e_fs_s_nummer), sp(e_fs_v_erstelldatum), gib_tabellenname(e_t_FWstoerungen),
                                sp(e_fs_i_jahr)));
    CQString nummer;
    frage(*this, sql, werte, e_t_FWstoerungen, "gib_zuletzt_vergebene_stoerungsnummer", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fVerbindung->protokolliere_sql_zeile(a, 2, false);
            nummer = fVerbindung->gib_text(a.value(0));
        }
    });
    return nummer;
}
