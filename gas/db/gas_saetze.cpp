#include "gas/db/gas_saetze.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "gas/db/cgasdatabase.h"
#include "gas/db/gas_anweisungen.h"
#include "sektor/csektorsperren.h"
#include "zevav/db/transaktion.h"

#include <QCoreApplication>

using namespace gas_anweisungen;

SGasSatz::SGasSatz(CGasDataBase& datenbank, unsigned int t)
    : db(datenbank), verbindung(datenbank.gib_verbindung()), tabelle(datenbank.gib_tabelle(t)),
      name(datenbank.gib_tabellenname(t))
{
    if (tabelle && tabelle->gib_id_spalte() != 99999999)
        idname = datenbank.gib_spaltenname(t, tabelle->gib_id_spalte());
}

namespace gas_saetze {

namespace {

QString tr(const char* text) { return QCoreApplication::translate("CGasDataBase", text); }

}  // namespace

CQString erzeuge_zeile(SGasSatz& satz, const std::function<void(CAnweisung&)>& schreibe,
                       const std::function<void(int)>& setze_id, const CQString& fehler, const CQString& logtext)
{
    CTransaktion transaktion(satz.verbindung);
    int id = -1;
    bool einfuegen = false;
    const CQString neu = satz.verbindung->NeuerDatensatz(satz.name, satz.idname, id, einfuegen);
    if (!neu.isEmpty())
        return neu;
    CAnweisung a(satz.verbindung, satz.tabelle, satz.name);
    if (einfuegen)
        a.beginne_insert(satz.idname, id);
    else
        a.beginne_update();
    schreibe(a);
    const CQString sql = a.schliesse(satz.idname, id, true);
    if (!fuehre_aus(satz.verbindung, sql, a.gib_felder(), CQString("create_in_db"), satz.name) ||
        !transaktion.bestaetige()) {
        transaktion.verwirf();
        CQCat::gib_instanz()->error(logtext);
        return fehler;
    }
    setze_id(id);
    return CQString();
}

CQString fuehre_update(SGasSatz& satz, CAnweisung& anweisung, int id, bool semikolon, const char* kontext,
                       const CQString& fehler, const CQString& logtext)
{
    if (!anweisung.hat_spalten())
        return CQString();
    const CQString sql = anweisung.schliesse(satz.idname, id, semikolon);
    if (fuehre_aus(satz.verbindung, sql, anweisung.gib_felder(), CQString(kontext), satz.name))
        return CQString();
    CQCat::gib_instanz()->error(logtext);
    return fehler;
}

CQString schreibe_langtext(SGasSatz& satz, unsigned int spalte, const CQString& text, int id)
{
    if (!satz.tabelle || satz.tabelle->gib_index(spalte, false) < 0)
        return CQString();
    const CQString name = satz.tabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name))
        return CQString();
    return satz.verbindung->update_blob(text, satz.name, name, satz.idname, id);
}

bool lies_langtext(SGasSatz& satz, unsigned int spalte, int id, CQString& text)
{
    if (!satz.tabelle || satz.tabelle->gib_index(spalte, false) < 0)
        return true;
    const CQString name = satz.tabelle->gib_spaltenname(spalte);
    if (!ist_sql_name(name))
        return false;
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(name, satz.name, satz.idname));
    CSqlAbfrage abfrage(sql, felder, satz.verbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, gasdatabase_klasse(), CQString("read_from_db"), satz.name);
        return false;
    }
    if (abfrage.next() && !abfrage.value(0).isNull())
        text = satz.verbindung->gib_text(abfrage.value(0));
    return true;
}

bool lies_zeile(SGasSatz& satz, CDBDaten& daten, int id, unsigned int lockspalte, unsigned int zeitspalte,
                const std::set<unsigned int>& ausser, bool mit_id, bool& zeile)
{
    zeile = false;
    std::vector<unsigned int> spalten{lockspalte, zeitspalte};
    for (unsigned int spalte : satz.tabelle->gib_enumeratoren())
        if (!ausser.count(spalte) && ist_lesbar(satz.tabelle, spalte, mit_id))
            spalten.push_back(spalte);
    QStringList namen;
    for (unsigned int spalte : spalten) {
        if (satz.tabelle->gib_index(spalte, false) < 0)
            return false;
        const CQString name = satz.tabelle->gib_spaltenname(spalte);
        if (!ist_sql_name(name))
            return false;
        namen << name;
    }
    CSqlFelder felder;
    felder.binde(QVariant(id));
    const CQString sql(
        QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), satz.name, satz.idname));
    CSqlAbfrage abfrage(sql, felder, satz.verbindung);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, sql, felder, gasdatabase_klasse(), CQString("read_from_db"), satz.name);
        return false;
    }
    if (!abfrage.next())
        return true;
    zeile = true;
    satz.verbindung->protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
    daten.setze_bool(lockspalte, satz.verbindung->gib_x_flag(abfrage.value(0)));
    daten.setze_zeit(zeitspalte, satz.verbindung->gib_zeit(abfrage.value(1)));
    for (size_t i = 2; i < spalten.size(); ++i)
        lies_wert(satz.verbindung, satz.tabelle, daten, spalten[i], abfrage.value(static_cast<int>(i)));
    return true;
}

CQString sperre(CGasDataBase& db, unsigned int tabelle, int id, const CZeitVDN& gelesen, bool& gelockt,
                bool& geaendert, const CQString& nicht_verbunden, const CQString& lesefehler,
                const CQString& setzfehler, const std::function<void(const CQString&, const CZeitVDN&)>& uebernimm)
{
    gelockt = false;
    geaendert = false;
    if (!db.ist_gas_datenbank_verbunden(false))
        return nicht_verbunden;
    CZeitVDN jetzt;
    jetzt.setze_jetzt();
    jetzt.setze_millisek(0);
    const CQString anwender = CGasDataBase::gib_anwender();
    CQString fehler;
    switch (nimm_sektor_sperre(db.gib_verbindung(), db.gib_datenstruktur(), CGasDataBase::gib_sperre(tabelle), id,
                               gelesen, anwender, jetzt, fehler)) {
    case ESektorSperrErgebnis::genommen: uebernimm(anwender, jetzt); return CQString();
    case ESektorSperrErgebnis::gelockt: gelockt = true; return CQString();
    case ESektorSperrErgebnis::geaendert: geaendert = true; return CQString();
    case ESektorSperrErgebnis::fehlt: return CQString(tr("Fehler beim Lesen der Gasdaten aus der Datenbank: keine Daten"));
    case ESektorSperrErgebnis::fehler: break;
    }
    CQCat::gib_instanz()->error(lesefehler);
    return fehler.contains(QStringLiteral("Lockeintrag")) ? setzfehler : lesefehler;
}

}  // namespace gas_saetze
