#include "zevav/master/imports/cmisc.h"

#include "zevav/master/lookups/zobrel_view_vu.h"

#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/zugriffsmodus.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/cversorgungsstufen.h"
#include "zevav/model/stromglobal.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/shell/widgethilfen.h"
#include "foundation/steuer/cqcat.h"

#include <array>
#include <vector>

ORV_NUR_RECORD_DEF(Cmisc, "Cmisc")

namespace {


// Field n (from 1) of a tab-separated text; an empty text (never NULL)
// when missing.
QString feld(const QString& text, int n)
{
    const QString teil = text.section(QLatin1Char('\t'), n - 1, n - 1);
    return teil.isNull() ? QString(QLatin1String("")) : teil;
}

// Reads the key and the compound columns of every row, then writes the
// fields of each row that has at least one compound text. felder[i] is the
// number of fields taken from compound column i.
void teile_tabelle(CCDataBase* db, const char* tabelle, const char* schluessel,
                   const std::array<const char*, 3>& quellen, const std::vector<int>& felder,
                   const std::vector<const char*>& ziele)
{
    const CQString select = CQString("SELECT %1, %2, %3, %4 FROM %5;")
                                .arg(QLatin1String(schluessel), QLatin1String(quellen[0]), QLatin1String(quellen[1]),
                                     QLatin1String(quellen[2]), QLatin1String(tabelle));
    CSqlAbfrage abfrage(select, db, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, select, Cmisc::klassen_id(), CQString("erweitern_spalten_VADRO"),
                                     CQString("sqlselect"));
        setze_wartecursor(false, false);
        return;
    }
    QString zuweisung;
    for (const char* z : ziele) {
        if (!zuweisung.isEmpty()) zuweisung += QStringLiteral(", ");
        zuweisung += QLatin1String(z) + QStringLiteral(" = ?");
    }
    const CQString update =
        CQString("UPDATE %1 SET %2 WHERE %3 = ?;").arg(QLatin1String(tabelle), zuweisung, QLatin1String(schluessel));
    // The rows are read first: an update on the same connection would end
    // a forward-only read on some drivers.
    struct SZeile {
        int id;
        QStringList werte;
    };
    std::vector<SZeile> zeilen;
    while (abfrage.next()) {
        CIDataBase::protokolliere_sql_zeile(abfrage, 3, false);
        SZeile z{abfrage.value(0).toInt(), {}};
        bool etwas = false;
        for (int i = 0; i < 3; ++i) {
            const QString text = QString(CIDataBase::gib_sql_wert(abfrage.value(i + 1))).trimmed();
            etwas = etwas || !text.isEmpty();
            for (int n = 1; n <= felder[static_cast<size_t>(i)]; ++n)
                z.werte << (text.isEmpty() ? QString(QLatin1String("")) : feld(text, n));
        }
        if (etwas) zeilen.push_back(std::move(z));
    }
    const CQString meldung = CQString("Fehler beim Schreiben beim UPDATE in Tabelle %1").arg(QLatin1String(tabelle));
    for (const SZeile& z : zeilen) {
        CSqlFelder werte;
        for (const QString& w : z.werte) werte.binde(w);
        werte.binde(z.id);
        CSqlAbfrage schreiben(update, werte, db);
        if (!schreiben.isActive()) {
            CQCat::gib_instanz()->error(meldung);
            setze_wartecursor(false, false);
        }
    }
}

}  // namespace

void Cmisc::korrigiere_vu_kunden()
{
    CZOBREL_view_vu stationen;
    int stoerungen = 0, korrigiert = 0, ohne_id = 0;
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st || !st->ist_mittelspannung()) continue;
        const std::vector<CVersorgungsstufen*> stufen = st->gib_versorgungsstufen();
        if (stufen.empty()) continue;
        ++stoerungen;
        st->setze_schreibschutz(false);
        for (CVersorgungsstufen* vu : stufen) {
            if (!vu) continue;
            if (vu->gib_stkennung().isEmpty()) {
                ++ohne_id;
                continue;
            }
            const CQString wert =
                stationen.gib_station_datum(CQString("AN_ID"), vu->gib_stkennung(), CQString("AKTIVE_ANLAGEN"));
            bool ok = false;
            const int anzahl = wert.toInt(&ok);
            if (!ok || anzahl < 0) continue;
            vu->setze_anz_unterbr_kunden(static_cast<uint32_t>(anzahl), true);
            ++korrigiert;
        }
    }
    CQCat::gib_instanz()->info(CQString("%1 Stoerungen / %2 VU korrigiert. Fehlende Stat-ID %3")
                                   .arg(stoerungen)
                                   .arg(korrigiert)
                                   .arg(ohne_id));
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st || st->ist_schreibgeschuetzt()) continue;
        st->setze_schreibschutz(true);
        const int id = st->gib_iddatenbank();
        // Stored in the server or, inside it, on the database: outside both
        // the dispatch says so instead of passing over the change.
        const CQString fehler = CImport::verteile_text(
            [st, id] { return CImport::o2_client_SchreibeStoerung(*st, true, id, true); },
            [st, id] { return CImport::o2_server_SchreibeStoerung(*st, true, id, true); });
        if (!fehler.isEmpty()) CQCat::gib_instanz()->error(fehler);
    }
}

void Cmisc::setze_vu_vdnrelevant()
{
    for (CStoerung* st : gib_alle_stoerungen()) {
        if (!st) continue;
        for (CVersorgungsstufen* vu : std::vector<CVersorgungsstufen*>(st->gib_versorgungsstufen()))
            if (vu) vu->setze_vdnrelevant(true);
    }
}

void Cmisc::erweitern_spalten_VADRO()
{
    CCDataBase* db = CIDataBase::gib_datenbank();
    setze_wartecursor(true, false);
    if (db) {
        teile_tabelle(db, "ux_fehlerorte", "feid", {"uwsw", "zwischenstat", "undstat"}, {2, 2, 2},
                      {"uwname", "uwkenn", "fo1name", "fo1kenn", "fo2name", "fo2kenn"});
        teile_tabelle(db, "ux_versorgu", "vuid", {"statid", "statnam", "kundenname"}, {3, 2, 3},
                      {"tsname", "tsnum", "tstyp", "trafoname", "trafotyp", "lvnum", "lvname", "lvart"});
    }
    setze_wartecursor(false, false);
}

CQString Cmisc::gib_text_zu_kennziffer(const CQString& typ, const CQString& kennziffer)
{
    if (!mit_datenbank()) return CQString();
    CCDataBase* db = CIDataBase::gib_datenbank();
    const CQString tabelle("ux_zevav_code_texte");
    if (!db || !db->ExistTable(tabelle, nullptr, CQString())) return CQString();
    CSqlFelder werte;
    werte.binde(QString(typ));
    werte.binde(QString(kennziffer));
    const CQString sql("SELECT text_zu_kennziffer FROM ux_zevav_code_texte WHERE ktyp = ? AND kennziffer = ?;");
    CSqlAbfrage abfrage(sql, werte, db, true);
    if (!abfrage.isActive()) {
        const CQString kontext("gib_text_zu_kennziffer");
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, klassen_id(), kontext, kontext);
        setze_wartecursor(false, false);
        return CQString();
    }
    if (!abfrage.next()) return CQString();
    CIDataBase::protokolliere_sql_zeile(abfrage, 1, false);
    return CQString(QString(CIDataBase::gib_sql_wert(abfrage.value(0))).trimmed());
}
