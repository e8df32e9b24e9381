// The DVGW statistics rows of a water network (e_t_wassernetzedvgw and the
// two tables of the 2013 scheme), and the writing and reading of part rows
// that the option rows share.
#include "wasser/db/cwasserdatabase.h"
#include "wasser/db/wasser_db_intern.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdaten.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/steuer/cqcat.h"
#include "wasser/model/cwassernetz.h"
#include "wasser/model/cwassernetzdvgw.h"
#include "zevav/db/transaktion.h"

using namespace sektor_anweisungen;
using wasser_db::tr;

namespace {

// Columns counted for one statement where the parts are filled by count. The first part counts the
// key as one, which leaves 126 for the others; each later part takes up to 127 positions of the
// column list.
constexpr size_t kBudget = 127;
// The DVGW row is divided by fixed integer positions instead: 0 to 99, 100 to 199, and the rest.
constexpr size_t kDvgwSchritt = 100;

CQString nicht_verbunden() { return CQString(tr("Datenbank ist nicht verbunden !")); }
CQString nicht_verbunden_lesen() { return CQString(tr("Datenbank ist nicht verbunden!")); }

CQString netztext(const CWasserNetz& netz) { return gib_netzschluessel_text(netz.gib_schluessel(), CQString(), 3, false); }

void haenge_an(std::vector<unsigned int>& ziel, const std::vector<unsigned int>& quelle)
{
    ziel.insert(ziel.end(), quelle.begin(), quelle.end());
}

// The columns of the range without key and link.
std::vector<unsigned int> bereich(const std::vector<unsigned int>& spalten, size_t von, size_t bis,
                                  unsigned int idspalte, unsigned int linkspalte)
{
    std::vector<unsigned int> ergebnis;
    // The end may lie beyond the list, and a start beyond it gives an empty result. Positions are
    // counted before key and link are dropped: a range of 100 that holds both yields 98 columns.
    for (size_t i = von; i < std::min(bis, spalten.size()); ++i)
        if (spalten[i] != idspalte && spalten[i] != linkspalte)
            ergebnis.push_back(spalten[i]);
    return ergebnis;
}

// The rest of spalten from position von on, in parts of the budget.
void teile_auf(wasser_db::Teile& teile, const std::vector<unsigned int>& spalten, size_t von, unsigned int idspalte,
               unsigned int linkspalte)
{
    // With 300 columns and von 80 this adds two parts, positions 80 to 206 and 207 to 299. When
    // von is at or past the end, no part is added.
    for (size_t i = von; i < spalten.size(); i += kBudget)
        teile.push_back(bereich(spalten, i, i + kBudget, idspalte, linkspalte));
}

}  // namespace

namespace wasser_db {

Teile gib_dvgw_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte)
{
    const std::vector<unsigned int> ganzzahl = gib_spalten(tabelle, EArt::ganzzahl);
    // There are three parts even for a short integer list. With 150 integer columns part 1 gets
    // positions 100 to 149 and part 2 stays empty; schreibe_teil still forms a statement for it,
    // because it sets the link column in every part.
    Teile teile(3);
    haenge_an(teile[0], gib_spalten(tabelle, EArt::zeit));
    haenge_an(teile[0], bereich(ganzzahl, 0, kDvgwSchritt, idspalte, linkspalte));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::bool_));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::gleitkomma));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::text));
    teile[1] = bereich(ganzzahl, kDvgwSchritt, 2 * kDvgwSchritt, idspalte, linkspalte);
    // Open-ended, so integer columns added to the description later land in this part without a
    // change here.
    teile[2] = bereich(ganzzahl, 2 * kDvgwSchritt, ganzzahl.size(), idspalte, linkspalte);
    return teile;
}

Teile gib_dvgw13_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte)
{
    const std::vector<unsigned int> ganzzahl = gib_spalten(tabelle, EArt::ganzzahl);
    Teile teile(1);
    haenge_an(teile[0], bereich(ganzzahl, 0, ganzzahl.size(), idspalte, linkspalte));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::bool_));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::text));
    // The key column counts, the link column does not.
    const size_t gezaehlt = 1 + teile[0].size();
    // The comparison guards the unsigned subtraction: with 130 counted columns it would wrap to a
    // huge number and put all floating-point columns into the first part. Example: 58 integers, 2
    // booleans and 6 texts make 66, with the key 67, so 60 places are free.
    const size_t frei = gezaehlt < kBudget ? kBudget - gezaehlt : 0;
    const std::vector<unsigned int> gleitkomma = gib_spalten(tabelle, EArt::gleitkomma);
    haenge_an(teile[0], bereich(gleitkomma, 0, frei, idspalte, linkspalte));
    // Starts exactly where the first part stopped, so no column is written twice or left out. With
    // 60 places free and 150 floating-point columns, the first part takes 60 and one further part
    // the other 90.
    teile_auf(teile, gleitkomma, frei, idspalte, linkspalte);
    return teile;
}

Teile gib_opt_teile(const CDBTabelle* tabelle, unsigned int idspalte, unsigned int linkspalte)
{
    Teile teile(1);
    haenge_an(teile[0], gib_spalten(tabelle, EArt::zeit));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::bool_));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::gleitkomma));
    haenge_an(teile[0], gib_spalten(tabelle, EArt::text));
    const size_t gezaehlt = 1 + teile[0].size();
    // Here the integers fill the remaining places, not the floating-point columns. With 10 columns
    // placed so far the count is 11 and 116 places are free; of 200 integers, positions 0 to 115
    // go into the first part and 116 to 199 into a second.
    const size_t frei = gezaehlt < kBudget ? kBudget - gezaehlt : 0;
    // Integer positions count also where they hold key or link.
    const std::vector<unsigned int> ganzzahl = gib_spalten(tabelle, EArt::ganzzahl);
    haenge_an(teile[0], bereich(ganzzahl, 0, frei, idspalte, linkspalte));
    teile_auf(teile, ganzzahl, frei, idspalte, linkspalte);
    return teile;
}

// Writes one dependent row of a network in several statements, since its columns are divided into
// parts. The first part inserts the row or updates it, the later ones update the same row by its
// id. An empty text means success; otherwise the text is the error for the user.
CQString schreibe_teil(CWasserDataBase& db, const CWasserSatellit& teil, int netzid, const Teile& teile,
                       const char* kontext, const CQString& erster_fehler, const CQString& folgefehler,
                       const CQString& logtext)
{
    SSektorSatz satz = gib_satz(db, static_cast<unsigned int>(teil.gib_tabelle()));
    if (!satz.ok())
        return erster_fehler;
    const unsigned int link = static_cast<unsigned int>(teil.gib_netzidspalte());
    // Opened before the row id is requested, so that all parts are confirmed together. Without it
    // a failure in a later part would leave a row with only some of its columns written.
    CTransaktion transaktion(satz.verbindung);
    int id = -1;
    bool einfuegen = false;
    // Fills id and einfuegen. A text returned here is already the error message and is passed on
    // unchanged.
    const CQString neu = satz.verbindung->NeuerDatensatz(satz.name, satz.idname, id, einfuegen);
    if (!neu.isEmpty())
        return neu;
    for (size_t i = 0; i < teile.size(); ++i) {
        CAnweisung a(satz.verbindung, satz.tabelle, satz.name);
        // Only the first part can be an INSERT; once it has run the row exists, and a second
        // INSERT would use the same id again.
        if (i == 0 && einfuegen)
            a.beginne_insert(satz.idname, id);
        else
            a.beginne_update();
        // Set in every part, which ties the row to its network and gives a part without columns
        // something to set.
        a.schreibe_zahl(link, netzid);
        for (unsigned int spalte : teile[i])
            a.schreibe(spalte, teil.gib_daten());
        const CQString sql = a.schliesse(satz.idname, id, true);
        // The first failed part ends the loop and discards the earlier ones as well. Which text is
        // returned depends on the position: erster_fehler for part 0, folgefehler for any later
        // one.
        if (!fuehre_aus(satz.verbindung, sql, a.gib_felder(), satz.klasse, CQString(kontext), satz.name)) {
            transaktion.verwirf();
            CQCat::gib_instanz()->error(logtext);
            return i == 0 ? erster_fehler : folgefehler;
        }
    }
    // The parts count as saved only after this succeeds. A failure concerns the whole row, so it
    // gets the first error text.
    if (!transaktion.bestaetige()) {
        CQCat::gib_instanz()->error(logtext);
        return erster_fehler;
    }
    return CQString();
}

// Reads the rows whose link column holds netzid. For each row neu supplies the object to fill, so
// the caller decides whether an existing object is reset or a new one made. No row at all is a
// success: neu is not called and the network's part stays as it was.
bool lies_teil(CWasserDataBase& db, unsigned int tabelle, unsigned int linkspalte, int netzid,
               const std::function<CWasserSatellit&()>& neu, const char* kontext, const CQString& fehler)
{
    SSektorSatz satz = gib_satz(db, tabelle);
    const CQString link = gib_sektor_spaltenname(satz.tabelle, linkspalte);
    if (!satz.ok() || link.isEmpty()) {
        CQCat::gib_instanz()->error(fehler);
        return false;
    }
    std::vector<unsigned int> spalten;
    QStringList namen;
    for (unsigned int spalte : satz.tabelle->gib_enumeratoren()) {
        const CQString name = gib_sektor_spaltenname(satz.tabelle, spalte);
        // The link column is left out, as its value is the netzid asked for. Number and name are
        // added together, so position i of the result row belongs to spalten[i].
        if (spalte != linkspalte && ist_lesbar(satz.tabelle, spalte, true) && !name.isEmpty()) {
            spalten.push_back(spalte);
            namen << name;
        }
    }
    // With no readable column the SELECT would have an empty column list, so this ends as a
    // success without a query.
    if (spalten.empty())
        return true;
    CSqlFelder werte;
    werte.binde(QVariant(netzid));
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3=?").arg(namen.join(QLatin1Char(',')), satz.name, link));
    CSqlAbfrage abfrage(sql, werte, satz.verbindung);
    if (!abfrage.isActive()) {
        CQCat::gib_instanz()->error(fehler);
        zeige_sql_fehler(abfrage, sql, werte, satz.klasse, CQString(kontext), satz.name);
        return false;
    }
    const unsigned int idspalte = satz.tabelle->gib_id_spalte();
    while (abfrage.next()) {
        satz.verbindung->protokolliere_sql_zeile(abfrage, static_cast<int>(spalten.size()), false);
        // Called once per row and before any value is stored, because it may reset or replace the
        // object.
        CWasserSatellit& teil = neu();
        for (size_t i = 0; i < spalten.size(); ++i) {
            const QVariant wert = abfrage.value(static_cast<int>(i));
            // The key goes to the object through setze_id; the other columns are converted by
            // their description into its data.
            if (spalten[i] == idspalte)
                teil.setze_id(static_cast<std::uint32_t>(satz.verbindung->gib_int(wert)));
            else
                lies_wert(satz.verbindung, satz.tabelle, teil.gib_daten(), spalten[i], wert);
        }
    }
    return true;
}

}  // namespace wasser_db

CQString CWasserDataBase::create_in_db_netzDVGW(CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    const CWasserNetzDVGW* dvgw = netz.gib_dvgw();
    // A network without a DVGW part has nothing to write, which counts as success.
    if (!dvgw)
        return CQString();
    const CQString fehler(tr("Fehler beim Erzeugen von Netz (DVGW)"));
    // The key and link columns named here are kept out of the parts, because schreibe_teil
    // supplies both itself.
    const wasser_db::Teile teile = wasser_db::gib_dvgw_teile(gib_tabelle(e_t_wassernetzedvgw), e_wn1_r_id, e_wn1_g_netzid);
    return wasser_db::schreibe_teil(*this, *dvgw, netz.gib_id(), teile, "create_in_db", fehler, fehler,
                                    CQString(tr("Netz (DVGW)")) + " " + netztext(netz));
}

CQString CWasserDataBase::read_from_db_netzDVGW(CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden_lesen();
    CWasserNetzDVGW* dvgw = netz.gib_dvgw();
    if (!dvgw)
        return CQString();
    const CQString fehler(tr("Fehler beim Lesen des DVGW-Netzes aus der Datenbank"));
    // Each row starts from the description's defaults.
    auto neu = [&]() -> CWasserSatellit& {
        const CWasserNetzDVGW leer(&netz);
        // The data are copied into the existing object instead of exchanging the object, so dvgw
        // stays valid. Should several rows match, each resets the values of the one before and the
        // last one read remains.
        dvgw->gib_daten() = leer.gib_daten();
        return *dvgw;
    };
    if (!wasser_db::lies_teil(*this, e_t_wassernetzedvgw, e_wn1_g_netzid, netz.gib_id(), neu, "read_from_db_netzDVGW",
                              fehler))
        return fehler;
    return CQString();
}

CQString CWasserDataBase::create_in_db_netzDVGW_13(int variante, CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden();
    // Variant 0 selects the one table, any other value the second. The casts are needed because
    // the two pointer types share only their base class, and the conditional operator would find
    // no common type.
    const CWasserSatellit* teil = variante == 0 ? static_cast<const CWasserSatellit*>(netz.gib_dvgw_13so())
                                                : static_cast<const CWasserSatellit*>(netz.gib_dvgw_13fz());
    if (!teil)
        return CQString();
    const QString name = variante == 0 ? QStringLiteral("DVGW_13So") : QStringLiteral("DVGW_13FZ");
    // Table, key and link column are asked of the part itself, so the same call serves both
    // variants.
    const wasser_db::Teile teile =
        wasser_db::gib_dvgw13_teile(gib_tabelle(static_cast<unsigned int>(teil->gib_tabelle())),
                                    static_cast<unsigned int>(teil->gib_idspalte()),
                                    static_cast<unsigned int>(teil->gib_netzidspalte()));
    // The first text is returned when the first part or the final confirmation fails, the second
    // when a later part does.
    return wasser_db::schreibe_teil(*this, *teil, netz.gib_id(), teile, "create_in_db",
                                    CQString(tr("Fehler beim Erzeugen/Speichern von Netz (%1)").arg(name)),
                                    CQString(tr("Fehler beim Erzeugen von Netz (%1)").arg(name)),
                                    CQString(tr("Netz (%1)").arg(name)) + " " + netztext(netz));
}

CQString CWasserDataBase::read_from_db_netzDVGW_13(int variante, CWasserNetz& netz)
{
    if (!ist_verbunden())
        return nicht_verbunden_lesen();
    const CQString fehler(tr("Fehler beim Lesen des DVGW-Netzes aus der Datenbank"));
    // A std::function, because the two lambdas below have different types. They capture netz by
    // reference, which holds since they are called only inside lies_teil, before this method
    // returns.
    std::function<CWasserSatellit&()> neu;
    if (variante == 0)
        neu = [&]() -> CWasserSatellit& {
            // Each row gets a new object, handed to the network and then fetched back from it for
            // filling. Unlike read_from_db_netzDVGW, this read therefore needs no part to exist
            // beforehand.
            netz.setze_dvgw_13so(new CWasserNetzDVGW_13So(&netz));
            return *netz.gib_dvgw_13so();
        };
    else
        neu = [&]() -> CWasserSatellit& {
            netz.setze_dvgw_13fz(new CWasserNetzDVGW_13FZ(&netz));
            return *netz.gib_dvgw_13fz();
        };
    // Table and link column must belong to the same variant as the object made by neu; otherwise
    // columns of one table would be stored in the data of the other.
    const bool ok = variante == 0 ? wasser_db::lies_teil(*this, e_t_wassernetzedvgw_13, e_wn13_g_netzid, netz.gib_id(),
                                                         neu, "read_from_db_netzDVGW_13", fehler)
                                  : wasser_db::lies_teil(*this, e_t_wassernetzedvgw_13fz, e_wn13fz_g_netzid,
                                                         netz.gib_id(), neu, "read_from_db_netzDVGW_13", fehler);
    return ok ? CQString() : fehler;
}
