#include "zevav/db/stoerungsnummern.h"

#include "foundation/core/cbasis.h"
#include "foundation/db/ccdatabase.h"
#include "foundation/db/csqlabfrage.h"
#include "foundation/db/sqltexte.h"
#include "foundation/gui/covmisc.h"
#include "zevav/db/cidatabase.h"
#include "zevav/db/stoerung_abfragen.h"
#include "zevav/db/stoerung_zugriff.h"
#include "zevav/db/stoerungsspalten.h"
#include "zevav/model/cschluessel.h"
#include "zevav/model/infobasis_einstellungen.h"
#include "zevav/model/stoerungsnummer_vorschlag.h"
#include "zevav/model/vdncodes.h"

#include <QStringList>

namespace CImport {

namespace {

using namespace stoe_spalte;

KlassenId import_klasse()
{
    static const KlassenId record = orv_erzeuge_record("CImport");
    return record;
}

QString spalte(unsigned int id) { return CIDataBase::gib_spaltenname_stoe(id); }

QString tabelle() { return CIDataBase::gib_tabellenname(edbt_stoe); }

bool zaehlt_ueber_betreiber()
{
    if (gib_kundenversion() == 37)
        return true;
    CSystemInterface* schnittstelle = gib_daten_interface();
    return schnittstelle &&
           schnittstelle->gib_steuerwert(CQString("/Orvesta/Zevav/Hochzaehlen_Stoerungen")).toInt() == 1;
}

bool ist_ganzzahl(const QString& nummer)
{
    bool ok = false;
    nummer.toLongLong(&ok, 10);
    return ok;
}

bool ist_ausgenommen_v1(const QString& nummer)
{
    return !nummer.isEmpty() && QStringLiteral("EePp").contains(nummer.at(0));
}

// "SELECT number, creation time ... WHERE " + bedingungen joined with AND,
// newest first; the numbers of the rows in order. False when the statement
// did not run (reported).
bool lies_nummern(const QStringList& bedingungen, const CSqlFelder& werte, QStringList& nummern)
{
    const CQString sql(QStringLiteral("SELECT %1, %2 FROM %3 WHERE (%4) ORDER BY %2 DESC;")
                           .arg(spalte(edbs_nummer), spalte(edbs_credat), tabelle(),
                                bedingungen.join(QStringLiteral(" AND "))));
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, import_klasse(),
                                     CQString("gib_zuletzt_vergebene_stoerungsnummer"), CQString(tabelle()));
        return false;
    }
    while (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 2, false);
        nummern << CIDataBase::gib_sql_string(abfrage.value(0));
    }
    return true;
}

QString gleich(unsigned int id) { return QStringLiteral("(%1=?)").arg(spalte(id)); }

}  // namespace

CQString gib_zuletzt_vergebene_stoerungsnummer(CSchluessel schluessel)
{
    if (!ist_datenbank_verbunden())
        return CQString(QString());
    QStringList bedingungen;
    CSqlFelder werte;
    bedingungen << gleich(edbs_jahr);
    werte.binde(QVariant(QString::number(schluessel.jahr)));
    bedingungen << gleich(edbs_evunummer);
    werte.binde(QVariant(QString(schluessel.evunummer)));
    if (!zaehlt_ueber_betreiber()) {
        bedingungen << gleich(edbs_netz_nr);
        werte.binde(QVariant(QString(schluessel.netz_nr)));
        bedingungen << gleich(edbs_XU);
        werte.binde(QVariant(QString::fromStdString(gib_vdn_spannungsgruppe_code(schluessel.spgruppe))));
    }
    QStringList nummern;
    if (!lies_nummern(bedingungen, werte, nummern) || nummern.isEmpty())
        return CQString(QString());
    const unsigned version = gib_kundenversion();
    for (const QString& n : nummern) {
        if (version == 5 && !ist_ganzzahl(n))
            continue;
        if (version == 1 && ist_ausgenommen_v1(n))
            continue;
        return CQString(n);
    }
    return CQString(nummern.first());
}

CQString gib_zuletzt_vergebene_stoerungsnummer(int jahr, const CQString& evunummer)
{
    if (!ist_datenbank_verbunden())
        return CQString(QString());
    QStringList bedingungen;
    CSqlFelder werte;
    bedingungen << gleich(edbs_jahr);
    werte.binde(QVariant(QString::number(jahr)));
    if (!evunummer.isEmpty()) {
        bedingungen << gleich(edbs_evunummer);
        werte.binde(QVariant(QString(evunummer)));
    }
    QStringList nummern;
    if (!lies_nummern(bedingungen, werte, nummern) || nummern.isEmpty())
        return CQString(QString());
    return CQString(nummern.first());
}

CQString gib_neue_stoerungsnummer(const CNetzZeiger& netz, CQString& neu)
{
    neu = CQString(QString());
    if (!netz || !ist_datenbank_verbunden())
        return CQString(QString());
    const CSchluessel schluessel = *netz->gib_item_schluessel();
    const CQString letzte = gib_zuletzt_vergebene_stoerungsnummer(schluessel);
    const unsigned version = gib_kundenversion();
    CQString start = letzte;
    if (letzte.isEmpty() || (version == 5 && !ist_ganzzahl(letzte)) || (version == 1 && ist_ausgenommen_v1(letzte)))
        start = CQString(QStringLiteral("00000"));
    neu = CQString(schlage_nummer_vor(start, [&](const QString& k) { return ist_stoerung_vorhanden(CQString(k), schluessel); }));
    return letzte;
}

CQString gib_neue_stoerungsnummer(int jahr, const CQString& evunummer, CQString& neu)
{
    neu = CQString(QString());
    if (!ist_datenbank_verbunden())
        return CQString(QString());
    const CQString letzte = gib_zuletzt_vergebene_stoerungsnummer(jahr, evunummer);
    const CQString start = letzte.isEmpty() ? CQString(QStringLiteral("00000")) : letzte;
    neu = CQString(schlage_nummer_vor(start, [&](const QString& k) {
        return ist_stoerung_vorhanden(CQString(k), static_cast<unsigned int>(jahr));
    }));
    return letzte;
}

bool ist_stoerungsnummer_eindeutig(const CQString& nummer, int jahr, const CQString& evunummer)
{
    bool abgefragt = false;
    return ist_stoerungsnummer_eindeutig(nummer, jahr, evunummer, abgefragt);
}

bool ist_stoerungsnummer_eindeutig(const CQString& nummer, int jahr, const CQString& evunummer, bool& abgefragt)
{
    abgefragt = false;
    if (!ist_datenbank_verbunden())
        return false;
    QStringList bedingungen;
    CSqlFelder werte;
    bedingungen << gleich(edbs_jahr) << gleich(edbs_nummer);
    werte.binde(QVariant(QString::number(jahr)));
    werte.binde(QVariant(QString(nummer)));
    if (!evunummer.isEmpty()) {
        bedingungen << gleich(edbs_evunummer);
        werte.binde(QVariant(QString(evunummer)));
    }
    const CQString sql(QStringLiteral("SELECT %1 FROM %2 WHERE (%3);")
                           .arg(spalte(edbs_nummer), tabelle(), bedingungen.join(QStringLiteral(" AND "))));
    CCDataBase* v = CIDataBase::gib_datenbank();
    if (!v)
        return false;
    CSqlAbfrage abfrage(sql, werte, v, true);
    if (!abfrage.isActive()) {
        CIDataBase::melde_sql_fehler(abfrage, sql, werte, import_klasse(), CQString("ist_stoerungsnummer_eindeutig"),
                                     CQString(tabelle()));
        return false;
    }
    abgefragt = true;
    if (abfrage.next()) {
        v->protokolliere_sql_zeile(abfrage, 1, false);
        return false;
    }
    return true;
}

}  // namespace CImport
