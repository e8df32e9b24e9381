// The structure-data exchange file as the structure import reads it (the
// exchange XML reader in structure mode, lies_struktur_xml) with the table
// description of the structure table, so that the values are stored.
#include "tests/fuzz/fuzzhilfe.h"

#include "foundation/core/cfehler.h"
#include "foundation/db/cdbdatenstruktur.h"
#include "foundation/db/cdbtabelle.h"
#include "zevav/model/netzxml_element.h"
#include "zevav/model/struktur.h"

#include <QBuffer>

namespace {

CDBDatenstruktur& beschreibung()
{
    static CDBDatenstruktur* b = [] {
        auto* d = new CDBDatenstruktur(CQString(), CQString(), nullptr);
        CDBTabelle* t = d->neue_tabelle(STRUKTUR_TABELLE, CQString("e_t_struktur"));
        const std::pair<unsigned, const char*> spalten[] = {
            {edbk_r_rid, "r"},        {edbk_v_aenderung, "v"},   {edbk_s_user_letzte_aenderung, "s"},
            {edbk_s_crenam, "s"},     {edbk_v_credat, "v"},      {edbk_i_jahr, "i"},
            {edbk_s_evunummer, "s"},  {edbk_s_netz_nr, "s"},     {edbk_s_netz_name, "s"},
            {edbk_s_kommentar, "s"},  {edbk_i_status, "i"},
        };
        for (const auto& s : spalten) {
            t->neue_spalte(s.first, CQString(QString::number(s.first)));
            t->setze_datentyp(s.first, QLatin1String(s.second));
        }
        for (const SStrukturFeld& feld : gib_struktur_felder()) {
            t->neue_spalte(feld.spalte, CQString(feld.name));
            t->setze_datentyp(feld.spalte, feld.dezimal ? QStringLiteral("d") : QStringLiteral("i"));
        }
        return d;
    }();
    return *b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* daten, size_t groesse)
{
    orvesta_fuzz::bereite_vor();
    SNetzXmlDienste d = gib_netzxml_dienste();
    d.datenstruktur = [] { return &beschreibung(); };
    setze_netzxml_dienste(d);
    QByteArray inhalt(reinterpret_cast<const char*>(daten), static_cast<int>(groesse));
    QBuffer puffer(&inhalt);
    puffer.open(QIODevice::ReadOnly);
    try {
        lies_struktur_xml(puffer, nullptr);
    } catch (const CFehlerBasis&) {
        // An input error ends the reading.
    }
    CStrukturen::loesche_alle();
    return 0;
}
