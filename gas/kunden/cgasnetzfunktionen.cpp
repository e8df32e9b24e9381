/*
 * Looks up districts, municipalities, supply areas, house connections and stations and keeps the
 * results for pick lists and combo boxes. A look-up fills an SAnfrage, and lies() runs it and
 * passes the rows as text lists to a callback. The callbacks collect into local containers, and
 * the shared lists take over the content after a successful read. These lists and the chosen
 * station are function-local statics behind accessors that return references, so a caller holding
 * one sees later changes. The district, supply-area and station lists count as loaded once they
 * are not empty, so a failed read has to leave them empty.
 */
#include "gas/kunden/cgasnetzfunktionen.h"

#include "gas/kunden/cgasnetzfunktionen_sql.h"
#include "gas/seiten/ceintritthuvanto_widget.h"

#include "evaluations/causwahltabelle.h"
#include "foundation/core/fangen.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/shell/cqtableview.h"
#include "foundation/steuer/cqcat.h"
#include "foundation/widgets/ccombobox.h"

#include <QCoreApplication>
#include <QSqlRecord>
#include <QVariant>

#include <map>

ORV_KLASSE_DEF(CHUVANTO_Gasfunktionen, CObjekt)

CHUVANTO_Gasfunktionen::~CHUVANTO_Gasfunktionen() = default;

void CHUVANTO_Gasfunktionen::ausgabe(std::ostream&) const {}

namespace {

QString tr_netz(const char* text) { return QCoreApplication::translate("CHUVANTO_Gasfunktionen", text); }

CQString stationsmeldung()
{
    return CQString(tr_netz("Fehler beim Zugriff auf Umspannwerkssdaten (ORVESTA_GASSTATIONEN)"));
}

// The empty text and the values, distinct and ascending.
QStringList sortiert_mit_leerem(const std::set<QString>& werte)
{
    // QString orders a null and an empty text as equal, so an empty value from the table and the
    // added one end up as a single entry at the front.
    std::set<QString> alle(werte);
    alle.insert(QString());
    return QStringList(alle.begin(), alle.end());
}

}  // namespace

namespace gas_kunde24 {

// The result tells whether the statement ran, not whether it found rows: an empty result set gives
// true without calling zeile, and so does an early stop by the callback. Callers therefore have to
// notice "nothing found" from what they collected.
bool lies(const SAnfrage& a, const std::function<bool(const QStringList&)>& zeile)
{
    CCDataBase* db = gib_gas_kundenverbindung();
    if (!db) return false;
    CSqlAbfrage abfrage(CQString(a.sql), a.werte, db, true);
    if (!abfrage.isActive()) {
        zeige_sql_fehler(abfrage, CQString(a.sql), a.werte, a.klasse, CQString(a.funktion), CQString(a.tabelle));
        return false;
    }
    // Taken once from the statement's record, so each call of zeile gets as many texts as the
    // SELECT has columns and the callbacks may address them by position.
    const int spalten = abfrage.record().count();
    while (abfrage.next()) {
        if (!abfrage.isValid()) continue;
        QStringList texte;
        for (int i = 0; i < spalten; ++i) texte << QString(db->gib_text(abfrage.value(i))).trimmed();
        if (!zeile(texte)) break;
    }
    return true;
}

// Sets the cursor for the lifetime of the object. As a local variable it covers the early returns
// as well, because the destructor resets the cursor on each way out.
Warten::Warten() { setze_wartecursor(true); }
Warten::~Warten() { setze_wartecursor(false); }

}  // namespace gas_kunde24

using gas_kunde24::SAnfrage;

QStringList CHUVANTO_Gasfunktionen::lese_auftragsgruende(int modus)
{
    const gas_kunde24::Warten warten;
    // Mode 1 needs no database, so the connection is not even requested for it.
    return lese_gas_auftragsgruende(modus, modus == 1 ? nullptr : gib_gas_kundenverbindung());
}

bool CHUVANTO_Gasfunktionen::lese_foelemente(const CQString& kriterium, const CQString& gemeinde,
                                             const CQString& muster, bool nach_bezirk)
{
    // This test comes before the list is cleared: a district search with no input at all leaves
    // the previous result standing, whereas the second test below leaves the list empty.
    if (nach_bezirk && kriterium.isEmpty() && gemeinde.isEmpty() && muster.isEmpty()) return false;
    const gas_kunde24::Warten warten;
    QStringList& liste = gib_foelemente();
    liste.clear();
    // Neither criterion nor pattern: nothing to narrow by, nothing read.
    if (kriterium.isEmpty() && muster.isEmpty()) return false;

    // With a star the user decides where the text is anchored: "Haupt*" becomes "Haupt%" and
    // matches beginnings, "Haupt" becomes "%Haupt%" and matches anywhere. An empty pattern turns
    // into "%%" here but is not bound, since the condition below tests the original text.
    QString suchmuster = QString(muster);
    if (suchmuster.contains(QLatin1Char('*')))
        suchmuster.replace(QLatin1Char('*'), QLatin1Char('%'));
    else
        suchmuster = QLatin1Char('%') + suchmuster + QLatin1Char('%');

    // The statement ends in an open WHERE and relies on at least one condition following. The
    // check for criterion and pattern above guarantees that.
    SAnfrage a{klassen_id(), "lese_foelemente", "ORVESTA_GASNETZANSCHLUESSE",
               QStringLiteral("SELECT ortsteil, num_anschluss, bez_anschluss, netzbezirk, netzgemeinde, "
                              "versorgungsbereich, g3e_fid, netzebene FROM ORVESTA_GASNETZANSCHLUESSE WHERE "),
               CSqlFelder()};
    QStringList bedingungen;
    if (!kriterium.isEmpty()) {
        // The placeholders are filled by position, so values must be bound in the order in which
        // their conditions are appended: criterion, municipality, then pattern. In a district
        // search an empty municipality is still compared and not left out.
        if (nach_bezirk) {
            bedingungen << QStringLiteral("netzbezirk = ?") << QStringLiteral("netzgemeinde = ?");
            a.werte.binde(QString(kriterium));
            a.werte.binde(QString(gemeinde));
        } else {
            bedingungen << QStringLiteral("versorgungsbereich = ?");
            a.werte.binde(QString(kriterium));
        }
    }
    if (!muster.isEmpty()) {
        bedingungen << QStringLiteral("bez_anschluss LIKE ?");
        a.werte.binde(suchmuster);
    }
    a.sql += bedingungen.join(QStringLiteral(" AND "));
    std::set<QString> eintraege;
    const bool ok = gas_kunde24::lies(a, [&](const QStringList& t) {
        // A tab follows each value including the last, so an entry of eight values holds eight
        // tabs. Rows that agree in all eight columns collapse into one entry of the set.
        QString eintrag;
        for (const QString& w : t) eintrag += w + QLatin1Char('\t');
        eintraege.insert(eintrag);
        return true;
    });
    if (!ok) return false;
    liste = sortiert_mit_leerem(eintraege);
    return true;
}

CQString CHUVANTO_Gasfunktionen::leseAnlageStation()
{
    const gas_kunde24::Warten warten;
    auto& stationen = gib_stationen();
    stationen.clear();
    SAnfrage a{klassen_id(), "leseAnlageStation", "HUVANTO",
               QStringLiteral("SELECT num_statio, netzgemeinde, bez_statio, netzbezirk, G3E_FID "
                              "FROM ORVESTA_GASSTATIONEN"),
               CSqlFelder()};
    // Read into a local vector first, so that a read failing halfway leaves the shared list empty
    // and the next selection tries again.
    std::vector<std::pair<CQString, CQString>> gelesen;
    const bool ok = gas_kunde24::lies(a, [&](const QStringList& t) {
        // The four values are joined without a closing tab, and their order must match the table
        // columns 1 to 4 in waehle_anlage_station(), which splits them again.
        gelesen.emplace_back(CQString(t.value(0)), CQString(t.mid(1, 4).join(QLatin1Char('\t'))));
        return true;
    });
    if (!ok) return stationsmeldung();
    stationen = std::move(gelesen);
    return CQString();
}

bool CHUVANTO_Gasfunktionen::waehle_anlage_station()
{
    auto& stationen = gib_stationen();
    // The stations are read when none are held yet. An empty table gives no message but still ends
    // in false, and the next call reads again.
    if (stationen.empty()) {
        const CQString meldung = leseAnlageStation();
        if (!meldung.isEmpty()) CQCat::gib_instanz()->error(meldung);
    }
    if (stationen.empty()) return false;

    CAuswahlTabelle tabelle(5, nullptr);
    tabelle.setWindowTitle(tr_netz("Gasdruckregel-/Schieberstationen"));
    const char* const koepfe[] = {"Nummer", "Netzgemeinde", "Bezeichnung", "Netzbezirk", "G3E_FID"};
    for (int i = 0; i < 5; ++i) tabelle.setze_eintrag(i, CQString(tr_netz(koepfe[i])), -2);
    const CQString vorgabe = gib_gewaehlte_station();
    for (const auto& [nummer, daten] : stationen) {
        QVector<QVariant> werte{QString(nummer)};
        // value(i) gives an empty text for a missing part, so each row gets its five cells even
        // when the data holds fewer parts.
        const QStringList teile = QString(daten).split(QLatin1Char('\t'));
        for (int i = 0; i < 4; ++i) werte << teile.value(i);
        // The flag marks the row of the station chosen last time; before the first choice the
        // number compared is empty.
        tabelle.fuege_zeile_an(werte, nummer == vorgabe);
    }
    tabelle.tableView->sortByColumn(0, Qt::AscendingOrder);
    tabelle.passe_tabelle_an();
    const auto& anzeige = auswahl_anzeige();
    // A function set in auswahl_anzeige() replaces the modal dialog. When the choice is declined,
    // the return comes before the assignments below, so the earlier station stays chosen.
    if (!(anzeige ? anzeige(tabelle) : tabelle.zeige_modal())) return false;

    const CQString nummer = tabelle.gib_spalte(0);
    CQCat::gib_instanz()->debug(CQString(QStringLiteral("Selected : key:%1: lang:%2:")
                                             .arg(QString(nummer), QString(tabelle.gib_spalte(2)))));
    gib_gewaehlte_station() = nummer;
    // Unlike the entries of the station list, this text has a tab after its last value too: four
    // values, four tabs. Code that splits it gets an empty fifth part.
    QString daten;
    for (int i = 1; i <= 4; ++i) daten += QString(tabelle.gib_spalte(i)) + QLatin1Char('\t');
    gib_gewaehlte_station_daten() = CQString(daten);
    return true;
}

// An unknown number gives an empty text, while a failed read gives the error message in place of
// the designation.
CQString CHUVANTO_Gasfunktionen::gib_stationsbezeichnung(const CQString& nummer)
{
    const gas_kunde24::Warten warten;
    SAnfrage a{klassen_id(), "leseAnlageStation", "HUVANTO",
               QStringLiteral("SELECT bez_statio FROM ORVESTA_GASSTATIONEN WHERE num_statio = ?"), CSqlFelder()};
    a.werte.binde(QString(nummer));
    CQString bezeichnung;
    if (!gas_kunde24::lies(a, [&](const QStringList& t) {
            bezeichnung = CQString(t.value(0));
            // Ends the reading after the first row; lies() still reports success.
            return false;
        }))
        return stationsmeldung();
    return bezeichnung;
}

bool CHUVANTO_Gasfunktionen::lese_bezirke()
{
    QStringList& liste = gib_bezirke();
    // A successful read stores at least the empty text, so even an empty table is queried once and
    // not again.
    if (!liste.isEmpty()) return true;
    const gas_kunde24::Warten warten;
    SAnfrage a{klassen_id(), "lese_bezirke", "ORVESTA_NETZBEZIRKE",
               QStringLiteral("SELECT DESCRIPTION FROM ORVESTA_NETZBEZIRKE"), CSqlFelder()};
    std::set<QString> werte;
    if (!gas_kunde24::lies(a, [&](const QStringList& t) {
            werte.insert(t.value(0));
            return true;
        }))
        return false;
    liste = sortiert_mit_leerem(werte);
    return true;
}

bool CHUVANTO_Gasfunktionen::lese_gemeinden(const CQString& bezirk)
{
    const gas_kunde24::Warten warten;
    QStringList& liste = gib_gemeinden();
    // Cleared on each call because the content depends on the district passed in; after a failed
    // read the list stays empty. An empty district reads the municipalities of all districts.
    liste.clear();
    SAnfrage a{klassen_id(), "lese_gemeinden", "ORVESTA_NETZGEMEINDEN",
               QStringLiteral("SELECT REGION, DESCRIPTION FROM ORVESTA_NETZGEMEINDEN"), CSqlFelder()};
    if (!bezirk.isEmpty()) {
        a.sql += QStringLiteral(" WHERE DESCRIPTION = ?");
        a.werte.binde(QString(bezirk));
    }
    std::set<QString> werte;
    if (!gas_kunde24::lies(a, [&](const QStringList& t) {
            werte.insert(t.value(0));
            return true;
        }))
        return false;
    liste = sortiert_mit_leerem(werte);
    return true;
}

bool CHUVANTO_Gasfunktionen::lese_versorgungsbereiche()
{
    QStringList& liste = gib_versorgungsbereiche();
    if (!liste.isEmpty()) return true;
    const gas_kunde24::Warten warten;
    // From here on the list looks loaded to the test at the top, which is why the failure branch
    // has to empty it again.
    liste << QString();
    SAnfrage a{klassen_id(), "lese_versorgungsbereiche", "ORVESTA_VERSORGUNGSNETZ",
               QStringLiteral("SELECT DISTINCT versorgungsbereich FROM ORVESTA_VERSORGUNGSNETZ "
                              "ORDER BY versorgungsbereich"),
               CSqlFelder()};
    std::set<QString> werte;
    if (!gas_kunde24::lies(a, [&](const QStringList& t) {
            // Empty areas are dropped because the empty entry is already in the list. The final
            // order comes from the set, not from the ORDER BY.
            if (!t.value(0).isEmpty()) werte.insert(t.value(0));
            return true;
        })) {
        // Read again next time rather than keep a failure as the list.
        liste.clear();
        return false;
    }
    for (const QString& w : werte) liste << w;
    return true;
}

void CHUVANTO_Gasfunktionen::fuelle_combobox_liste(CComboBox* box, const QStringList& liste, const CQString& text,
                                                   bool fehlende_ergaenzen, bool leeren)
{
    if (!box) return;
    if (leeren) box->clear();
    for (const QString& eintrag : liste) box->addItem(eintrag);
    // Compares with the list passed in, not with the box. Without clearing, a text that the box
    // already holds but the list lacks is therefore added a second time.
    if (fehlende_ergaenzen && !text.isEmpty() && !liste.contains(QString(text))) box->addItem(QString(text));
    box->setze_aktuellen_text(text);
}

QStringList& CHUVANTO_Gasfunktionen::gib_bezirke()
{
    // Created on the first call and shared by all callers. The reference is writable, so clearing
    // or assigning through it changes the one list there is.
    static QStringList liste;
    return liste;
}

QStringList& CHUVANTO_Gasfunktionen::gib_gemeinden()
{
    static QStringList liste;
    return liste;
}

QStringList& CHUVANTO_Gasfunktionen::gib_versorgungsbereiche()
{
    static QStringList liste;
    return liste;
}

QStringList& CHUVANTO_Gasfunktionen::gib_foelemente()
{
    static QStringList liste;
    return liste;
}

std::vector<std::pair<CQString, CQString>>& CHUVANTO_Gasfunktionen::gib_stationen()
{
    static std::vector<std::pair<CQString, CQString>> liste;
    return liste;
}

std::function<bool(CAuswahlTabelle&)>& CHUVANTO_Gasfunktionen::auswahl_anzeige()
{
    // An empty std::function tests as false, which makes waehle_anlage_station() fall back to the
    // modal dialog.
    static std::function<bool(CAuswahlTabelle&)> anzeige;
    return anzeige;
}

CQString& CHUVANTO_Gasfunktionen::gib_gewaehlte_station()
{
    // Overwritten only by an accepted choice, together with the station data, so the two texts
    // belong to the same row.
    static CQString station;
    return station;
}

CQString& CHUVANTO_Gasfunktionen::gib_gewaehlte_station_daten()
{
    static CQString daten;
    return daten;
}
