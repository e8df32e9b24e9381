// Key look-ups and existence tests of networks and faults.
#include "abwasser/db/aw_db_intern.h"
#include "abwasser/db/cawdatabase.h"

#include "abwasser/model/cawnetz.h"
#include "abwasser/model/cawschluessel.h"
#include "abwasser/model/cawstoerung.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/steuer/cqcat.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CAWDataBase", text); }

void setze(bool* ziel, bool wert)
{
    if (ziel)
        *ziel = wert;
}

bool frage(CAWDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle, const char* kontext,
           const std::function<void(CSqlAbfrage&)>& lies)
{
    return frage_sektor(db.gib_verbindung(), sql, werte, awdatabase_klasse(), kontext, db.gib_tabellenname(tabelle),
                        lies);
}

int zaehle(CAWDataBase& db, const CQString& sql, const CSqlFelder& werte, unsigned int tabelle, const char* kontext)
{
    return zaehle_sektor_zeilen(db.gib_verbindung(), sql, werte, awdatabase_klasse(), kontext,
                                db.gib_tabellenname(tabelle));
}

bool vorhanden(int anzahl, bool* ob_fehler, const char* was)
{
    setze(ob_fehler, anzahl < 0);
    if (anzahl < 0)
        CQCat::gib_instanz()->error(CQString(tr("%1: Abfrage fehlgeschlagen").arg(QString::fromLatin1(was))));
    return anzahl > 0;
}

// "SELECT id FROM networks WHERE year=? AND operator=? AND number=?"
CQString netz_auswahl(CAWDataBase& db, const CAWSchluessel& s, CSqlFelder& werte, bool mit_nummer_spalte)
{
    const auto sp = [&](unsigned int spalte) { return db.gib_spaltenname(e_t_AWnetze, spalte); };
    werte.binde(QVariant(static_cast<int>(s.gib_jahr())));
    werte.binde(QVariant(QString(s.gib_evunr())));
    werte.binde(QVariant(QString(s.gib_netz_nr())));
    return CQString(QStringLiteral("SELECT %1%2 FROM %3 WHERE %4=? AND %5=? AND %6=?")
                        .arg(sp(e_an_r_id), mit_nummer_spalte ? QStringLiteral(",") + sp(e_an_s_netz_nr) : QString(),
                             db.gib_tabellenname(e_t_AWnetze), sp(e_an_i_jahr), sp(e_an_s_evunr),
                             sp(e_an_s_netz_nr)));
}

}  // namespace

std::unique_ptr<CAWSchluessel> CAWDataBase::gib_key_zu_id(int netzid)
{
    aw_db::SNetzschluessel s;
    if (!aw_db::lies_netzschluessel(*this, netzid, s))
        return nullptr;
    return std::make_unique<CAWSchluessel>(s.evunr, s.netznr, static_cast<unsigned int>(s.jahr));
}

bool CAWDataBase::istNetzVorhanden(const CAWNetz& netz, bool* ob_fehler)
{
    if (netz.gib_id() == -1)
        return istNetzVorhanden(netz.gib_schluessel(), ob_fehler);
    setze(ob_fehler, false);
    if (!fverbindung)
        return false;
    CSqlFelder werte;
    werte.binde(QVariant(netz.gib_id()));
    const CQString id = gib_spaltenname(e_t_AWnetze, e_an_r_id);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(id, gib_tabellenname(e_t_AWnetze)));
    return vorhanden(zaehle(*this, sql, werte, e_t_AWnetze, "istNetzVorhanden"), ob_fehler, "istNetzVorhanden");
}

bool CAWDataBase::istNetzVorhanden(CAWSchluessel schluessel, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden())
        return false;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte, false);
    return vorhanden(zaehle(*this, sql, werte, e_t_AWnetze, "istNetzVorhanden"), ob_fehler, "istNetzVorhanden");
}

int CAWDataBase::gib_netzid(CAWSchluessel schluessel)
{
    if (!ist_verbunden())
        return 0;
    CSqlFelder werte;
    const CQString sql = netz_auswahl(*this, schluessel, werte, false);
    int id = static_cast<int>(AW_NICHT_GESETZT);
    frage(*this, sql, werte, e_t_AWnetze, "gib_netzid", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fverbindung->protokolliere_sql_zeile(a, 1, false);
            id = a.value(0).toInt();
        }
    });
    return id;
}

std::pair<int, CQString> CAWDataBase::gib_netzid(int jahr, const CQString& evunummer)
{
    std::pair<int, CQString> ergebnis(static_cast<int>(AW_NICHT_GESETZT), CQString());
    if (!ist_verbunden())
        return ergebnis;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_AWnetze, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    werte.binde(QVariant(QString(evunummer)));
    const CQString sql(QStringLiteral("SELECT %1,%2 FROM %3 WHERE %4=? AND %5=?")
                           .arg(sp(e_an_r_id), sp(e_an_s_netz_nr), gib_tabellenname(e_t_AWnetze), sp(e_an_i_jahr),
                                sp(e_an_s_evunr)));
    frage(*this, sql, werte, e_t_AWnetze, "gib_netzid", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fverbindung->protokolliere_sql_zeile(a, 2, false);
            ergebnis = {a.value(0).toInt(), fverbindung->gib_text(a.value(1))};
        }
    });
    return ergebnis;
}

bool CAWDataBase::istStoerungVorhanden(const CAWStoerung& stoerung, bool* ob_fehler)
{
    if (stoerung.gib_id() == -1)
        return istStoerungVorhanden(stoerung.gib_schluessel(), stoerung.gib_nummer(), ob_fehler);
    setze(ob_fehler, false);
    if (!fverbindung)
        return false;
    CSqlFelder werte;
    werte.binde(QVariant(stoerung.gib_id()));
    const CQString id = gib_spaltenname(e_t_AWstoerungen, e_as_r_id);
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %1=?;").arg(id, gib_tabellenname(e_t_AWstoerungen)));
    return vorhanden(zaehle(*this, sql, werte, e_t_AWstoerungen, "istStoerungVorhanden"), ob_fehler,
                     "istStoerungVorhanden");
}

bool CAWDataBase::istStoerungVorhanden(CAWSchluessel schluessel, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!ist_verbunden() || !schluessel.ist_vollstaendig() || nummer.isEmpty())
        return false;
    const int netzid = gib_netzid(schluessel);
    if (netzid == static_cast<int>(AW_NICHT_GESETZT)) {
        // Tell a failed look-up from a network that is not stored.
        bool fehler = false;
        istNetzVorhanden(schluessel, &fehler);
        setze(ob_fehler, fehler);
        return false;
    }
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_AWstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(netzid));
    werte.binde(QVariant(QString(nummer)));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?)) ")
                           .arg(sp(e_as_r_id), gib_tabellenname(e_t_AWstoerungen), sp(e_as_g_netzid),
                                sp(e_as_s_nummer)));
    return vorhanden(zaehle(*this, sql, werte, e_t_AWstoerungen, "istStoerungVorhanden"), ob_fehler,
                     "istStoerungVorhanden");
}

bool CAWDataBase::istStoerungVorhanden(int jahr, const CQString& nummer, bool* ob_fehler)
{
    setze(ob_fehler, false);
    if (!fverbindung)
        return false;
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_AWstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(QString(nummer)));
    werte.binde(QVariant(jahr));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE ((%3=?) AND (%4=?));")
                           .arg(sp(e_as_r_id), gib_tabellenname(e_t_AWstoerungen), sp(e_as_s_nummer),
                                sp(e_as_i_jahr)));
    return vorhanden(zaehle(*this, sql, werte, e_t_AWstoerungen, "istStoerungVorhanden"), ob_fehler,
                     "istStoerungVorhanden");
}

CQString CAWDataBase::gib_zuletzt_vergebene_stoerungsnummer(int jahr)
{
    if (!ist_verbunden())
        return CQString();
    const auto sp = [&](unsigned int spalte) { return gib_spaltenname(e_t_AWstoerungen, spalte); };
    CSqlFelder werte;
    werte.binde(QVariant(jahr));
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4=?) ORDER BY %2 DESC;")
                           .arg(sp(e_as_s_nummer), sp(e_as_v_erstelldatum), gib_tabellenname(e_t_AWstoerungen),
                                sp(e_as_i_jahr)));
    CQString nummer;
    frage(*this, sql, werte, e_t_AWstoerungen, "gib_zuletzt_vergebene_stoerungsnummer", [&](CSqlAbfrage& a) {
        if (a.next()) {
            fverbindung->protokolliere_sql_zeile(a, 2, false);
            nummer = fverbindung->gib_text(a.value(0));
        }
    });
    return nummer;
}
