#include "zevav/evaluations/covsdateninterface.h"

#include "zevav/evaluations/katalog_netzwerte.h"

#include "zevav/model/cggdatensatz.h"
#include "zevav/model/cst_base.h"
#include "zevav/model/cstoerung.h"
#include "zevav/model/netzbetreiber.h"
#include "zevav/model/vdncodes.h"

#include "foundation/widgets/rechte.h"

namespace {

QVariant zahl(double wert) { return QVariant(wert_oder_null(wert)); }

QVariant zeit(const CZeitVDN& z) { return z.ist_ungueltig() ? QVariant() : QVariant(z.gib_qdatetime()); }

// A value of one of the record's value groups.
QVariant gruppenwert(const CGGDatensatz& n, int32_t gruppe, int position)
{
    switch (gruppe) {
    case E_NWG_NETZ: return zahl(n.gib_vdn_netzwert(position));
    case E_NWG_SCHUTZ: return zahl(n.gib_vdn_schutzwert(position));
    case E_NWG_STATIONEN: return zahl(n.gib_vdn_stationstypwert(position));
    case E_NWG_FELDER: return zahl(n.gib_vdn_feldwert(E_VDN_ELEMENT_FELD, position));
    case E_NWG_KABEL: return zahl(n.gib_vdn_kabelisolierungwert(position));
    case E_NWG_FREILEITUNG: return zahl(n.gib_vdn_freileitungwert(position));
    case E_NWG_TRENNSCHALTER: return zahl(n.gib_vdn_trennschalterwert(position));
    case E_NWG_LEISTUNGSSCHALTER: return zahl(n.gib_vdn_leistungsschalterwert(position));
    case E_NWG_TRANSFORMATOR: return zahl(n.gib_vdn_transformatorwert(position));
    case E_NWG_SCHEINLEISTUNG: return zahl(n.gib_vdn_scheinleistungwert(position));
    default: return QVariant();
    }
}

}  // namespace

COVSDatenInterface::~COVSDatenInterface() = default;

bool COVSDatenInterface::unterstuetzt(int merkmal) { return merkmal == 1; }

CQString COVSDatenInterface::als_text(const QVariant& wert)
{
    if (!wert.isValid() || wert.isNull()) return CQString();
    return CQString(wert.toString());
}

// ---- network values ----

QVariant COVSDatenInterface::gib_netzdatenwert(const CGGDatensatzBasis& netz, int feld)
{
    switch (feld) {
    case 55: return QVariant(QString(netz.gib_name()));
    case 56: return QVariant(static_cast<int>(netz.gib_iddatenbank()));
    case 58: return QVariant(QString(CStoerung::gib_erfassungsmodus(static_cast<int>(netz.gib_schema()))));
    case 60: return QVariant(QString(netz.gib_userersteaenderung()));
    case 61: return zeit(netz.gib_zeitersteaenderung());
    case 62: return QVariant(QString(netz.gib_userletzteaenderung()));
    case 63: return zeit(netz.gib_zeitletzteaenderung());
    case 67: return QVariant(QString(gib_katalogtext(netz.gib_schluessel_wert().evunummer)));
    case 71: return QVariant(QString(CNetzBetreiberData::gib_region(netz.gib_schluessel_wert().evunummer)));
    case 72:
        return QVariant(QString(
            CNetzBetreiberData::gib_regionstext(CNetzBetreiberData::gib_region(netz.gib_schluessel_wert().evunummer))));
    case 88: return QVariant(QString(netz.gib_betriebsstuetzpunkt()));
    default: break;
    }

    const CGGDatensatz* n = netz.gib_wertedatensatz();
    if (!n) return QVariant();
    switch (feld) {
    case 1:
        return QVariant(wert_oder_null(n->gib_vdn_freileitungwert(0)) + wert_oder_null(n->gib_kabellaenge()));
    case 2: return zahl(n->gib_kabellaenge());
    case 3: {
        // The nominal voltage comes from the key; group 1 position 3 is the
        // cable total of value 4.
        const double kv = gib_nennspannung_kv(netz.gib_schluessel_wert().spgruppe);
        return QVariant(kv < 0 ? 0.0 : kv);
    }
    case 25: return QVariant(static_cast<double>(n->gib_ortsnetzstationen()));
    case 26: return QVariant(static_cast<double>(n->gib_schaltanlagen()));
    case 41: return QVariant(static_cast<double>(n->gib_schaltanlagen_felder()));
    case 69: return QVariant(static_cast<double>(n->gib_ortsnetzstationen_felder()));
    case 115: return gruppenwert(*n, E_NWG_NETZ, gib_netzwert_index(115));
    case 95: return QVariant();
    default: break;
    }
    if (feld < 0) return QVariant();
    const int32_t gruppe = gib_netzwert_gruppe(static_cast<uint32_t>(feld));
    if (gruppe < E_NWG_NETZ || gruppe > E_NWG_SCHEINLEISTUNG) return QVariant();
    return gruppenwert(*n, gruppe, gib_netzwert_index(feld));
}

QVariant COVSDatenInterface::gib_netzwert(const CGGDatensatzBasis& netz, int feld) const
{
    return gib_netzdatenwert(netz, feld);
}

QVariant COVSDatenInterface::gib_wert(int feld)
{
    const std::shared_ptr<CGGDatensatzBasis> netz = gib_netz();
    return netz ? gib_netzdatenwert(*netz, feld) : QVariant();
}

CQString COVSDatenInterface::gib_text(int feld) { return als_text(gib_wert(feld)); }

void COVSDatenInterface::protokolliere(int art, const CQString& text, CObjekt* objekt)
{
    CDatenInterface::protokolliere(art, text, objekt);
}

// ---- fault values ----

QVariant COVSDatenInterface::gib_stoerungsdatenwert(const CSt_base&, int) { return QVariant(); }

QVariant COVSDatenInterface::gib_stoerungswert(int feld)
{
    CSt_base* st = gib_stoerung();
    return st ? gib_stoerungsdatenwert(*st, feld) : QVariant();
}

CQString COVSDatenInterface::gib_stoerungstext(int feld) { return als_text(gib_stoerungswert(feld)); }

void COVSDatenInterface::setze_stoerungsdatenwert(CSt_base&, int, const QVariant&) {}

void COVSDatenInterface::setze_stoerungswert(int feld, const QVariant& wert)
{
    if (CSt_base* st = gib_stoerung()) setze_stoerungsdatenwert(*st, feld, wert);
}

void COVSDatenInterface::protokolliere_stoerung(int art, const CQString& text, CObjekt* objekt, const QVariant& daten)
{
    CDatenInterface::protokolliere_stoerung(art, text, objekt, daten);
}

// ---- stage values ----

QVariant COVSDatenInterface::gib_stufendatenwert(const CSt_base&, const CVu_base&, int) { return QVariant(); }

QVariant COVSDatenInterface::gib_stufenwert(int feld)
{
    CSt_base* st = gib_stoerung();
    CVu_base* stufe = gib_stufe();
    return st && stufe ? gib_stufendatenwert(*st, *stufe, feld) : QVariant();
}

CQString COVSDatenInterface::gib_stufentext(int feld) { return als_text(gib_stufenwert(feld)); }

void COVSDatenInterface::setze_stufendatenwert(const CSt_base&, CVu_base&, int, const QVariant&) {}

void COVSDatenInterface::setze_stufenwert(int feld, const QVariant& wert)
{
    CSt_base* st = gib_stoerung();
    CVu_base* stufe = gib_stufe();
    if (st && stufe) setze_stufendatenwert(*st, *stufe, feld, wert);
}

// ---- services ----

int COVSDatenInterface::gib_Dbid(CSt_base* stoerung) { return CDatenInterface::gib_Dbid(stoerung); }

QVariant COVSDatenInterface::gib_einstellung(const CQString& schluessel)
{
    return CDatenInterface::gib_einstellung(schluessel);
}

QVariant COVSDatenInterface::gib_settings_wert(const CQString& schluessel)
{
    return CDatenInterface::gib_settings_wert(schluessel);
}

CQString COVSDatenInterface::lese_vu_bei_bedarf(CSt_base* stoerung) { return CDatenInterface::lese_vu_bei_bedarf(stoerung); }
