#include "asset/asset_datenbank.h"
#include "asset/asset_kommastellen.h"

#include "foundation/db/ccdatabase.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"

#include <QCoreApplication>

namespace {
CAssetDatenbank*& datenbank_zeiger()
{
    static CAssetDatenbank* db = nullptr;
    return db;
}
}  // namespace

CAssetDatenbank* gib_asset_datenbank() { return datenbank_zeiger(); }
void setze_asset_datenbank(CAssetDatenbank* datenbank) { datenbank_zeiger() = datenbank; }

bool CAssetBindung::binde(CQString& fehler)
{
    verbindung = nullptr;
    datenstruktur = nullptr;
    const CAssetDatenbank* db = gib_asset_datenbank();
    if (!db || !db->gib_verbindung() || !db->gib_datenstruktur()) {
        fehler = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht initialisiert !"));
        return false;
    }
    if (!db->gib_verbindung()->ist_offen()) {
        fehler = CQString(QCoreApplication::translate("CAssetDatenbank", "Datenbank nicht verbunden !"));
        return false;
    }
    verbindung = db->gib_verbindung();
    datenstruktur = db->gib_datenstruktur();
    return true;
}

const CDBTabelle* CAssetBindung::tabelle(unsigned int nr) const
{
    return datenstruktur ? datenstruktur->finde_tabelle(nr) : nullptr;
}

CQString CAssetBindung::tabellenname(unsigned int nr) const
{
    return tabelle(nr) ? datenstruktur->gib_tabellenname(nr) : CQString();
}

CQString CAssetBindung::spaltenname(unsigned int nr, unsigned int spalte) const
{
    const CDBTabelle* t = tabelle(nr);
    return t ? t->gib_spaltenname(spalte) : CQString();
}

int asset_kommastellen = 9;
