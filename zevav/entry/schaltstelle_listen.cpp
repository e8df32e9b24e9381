/*
 * Reads the lists and names for the customer-centre, area-service, staff and earth-fault fields of
 * the tab. The lists of services and staff come from CVadro_stationen; the other lookups go
 * through lies, which builds one SELECT from column numbers, binds the values and returns the
 * rows. As lies also answers a failure with no rows, its callers treat failure and "not found"
 * alike.
 */
#include "zevav/entry/schaltstelle_listen.h"

#include "zevav/master/imports/vadro_stationen.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/tabellenzeilen_db.h"

#include "foundation/core/fangen.h"
#include "foundation/db/cdbtabelle.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqlname.h"
#include "foundation/db/sqltexte.h"

#include <QVariant>

#include <algorithm>
#include <initializer_list>
#include <set>

namespace {

// Column enumerators of the three tables.
enum : unsigned {
    // Numbers that lies turns into column names through gib_spaltenname: edbe_ for the earth-fault
    // areas, edbc_ for the area services.
    edbe_stid = 430,
    edbe_jahr = 431,
    edbe_nummer = 432,
    edbe_egebiet = 433,
    edbe_netz_nr = 434,
    edbc_stid = 452,
    edbc_servicegrp = 453,
    edbc_gservice = 454,
};

// Rows of "SELECT <spalten> FROM <table> WHERE <bedingung> ORDER BY <first
// column>" with the values bound; empty when the table is not described,
// a name is not a plain SQL name or the query fails (reported).
std::vector<QVariantList> lies(unsigned tabelle, std::initializer_list<unsigned> spalten,
                               std::initializer_list<unsigned> bedingung, const CSqlFelder& werte, const char* funktion)
{
    std::vector<QVariantList> zeilen;
    const CImport::STabellenzugang z = CImport::gib_tabellenzugang(tabelle);
    if (!z.ist_da() || !ist_sql_name(z.name)) return zeilen;
    // Both lists need at least one entry, and werte must follow the order of bedingung. Names are
    // checked because they become part of the SQL text; " = ?" is added only afterwards, since it
    // would not pass as a name.
    QStringList namen, wo;
    for (unsigned s : spalten) namen << z.tabelle->gib_spaltenname(s);
    for (unsigned s : bedingung) wo << z.tabelle->gib_spaltenname(s);
    for (const QString& n : namen + wo)
        if (!ist_sql_name(n)) return zeilen;
    for (QString& w : wo) w += QStringLiteral(" = ?");
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE %3 ORDER BY %4;")
                           .arg(namen.join(QLatin1Char(',')), z.name, wo.join(QStringLiteral(" AND ")), namen.first()));
    // Switched on only after the early returns, so that each path from here reaches the call that
    // switches it off.
    setze_wartecursor(true);
    CSqlAbfrage abfrage(sql, werte, z.verbindung);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, cidatabase_klasse(), CQString(funktion), z.name);
    } else {
        while (abfrage.next()) {
            QVariantList zeile;
            for (int i = 0; i < namen.size(); ++i) zeile << abfrage.value(i);
            zeilen.push_back(zeile);
        }
    }
    setze_wartecursor(false);
    return zeilen;
}

CSqlFelder gebunden(std::initializer_list<QVariant> werte)
{
    CSqlFelder felder;
    for (const QVariant& w : werte) felder.binde(w);
    return felder;
}

// Trims, so that padded column values compare equal to plain names.
QString text(const QVariant& wert)
{
    return wert.isNull() ? QString() : wert.toString().trimmed();
}

}  // namespace

QStringList gib_gservice(const CQString& kc) { return CVadro_stationen::gib_gservice(kc); }

QStringList gib_mitarbeiter(const CQString& gservice) { return CVadro_stationen::gib_mitarbeiter(gservice); }

CQString gib_gservicetext(int id)
{
    if (id == -1) return CQString();
    if (id == -2) return CQString("???");
    const auto zeilen = lies(edbt_vadro_gservice, {edbc_stid, edbc_gservice}, {edbc_stid}, gebunden({QVariant(id)}),
                             "gib_gservicetext");
    // A failed query also ends here with the id as text.
    return zeilen.empty() ? CQString(QString::number(id)) : CQString(text(zeilen.front()[1]));
}

int gib_gservice_id(const CQString& kc_text, const CQString& gservice)
{
    if (kc_text.isEmpty() || gservice.isEmpty()) return -1;
    for (const QVariantList& z : lies(edbt_vadro_gservice, {edbc_stid, edbc_servicegrp}, {edbc_gservice},
                                      gebunden({QVariant(QString(gservice))}), "gib_gservice_id")) {
        const QString kc = text(z[1]);
        // An empty name must be skipped, since every text starts with it. Comparing the start lets
        // "Nord" match an administrator's entry "Nord  (SL:West)".
        if (!kc.isEmpty() && kc_text.startsWith(kc)) return z[0].toInt();
    }
    return -1;
}

std::vector<SErdschlussgebiet> gib_egebiete(int jahr, const CQString& netz_nr)
{
    std::vector<SErdschlussgebiet> gebiete;
    // edbe_stid is requested only because lies sorts by the first column.
    for (const QVariantList& z :
         lies(edbt_vadro_egebiet, {edbe_stid, edbe_nummer, edbe_egebiet}, {edbe_jahr, edbe_netz_nr},
              gebunden({QVariant(jahr), QVariant(QString(netz_nr))}), "gib_egebiete"))
        gebiete.push_back({CQString(text(z[1])), CQString(text(z[2]))});
    return gebiete;
}
