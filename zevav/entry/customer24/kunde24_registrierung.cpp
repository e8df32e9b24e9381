#include "zevav/entry/customer24/kunde24_registrierung.h"

#include "zevav/entry/customer24/ceinbauortliste.h"
#include "zevav/entry/customer24/chuvanto_funktionen.h"
#include "zevav/entry/customer24/chuvantostoerungimpl.h"
#include "zevav/entry/orders/auftrag_dienste.h"

namespace {

void registriere_auftragsfunktionen()
{
    SAuftragDienste& dienste = gib_auftragdienste();
    dienste.gib_efirmen = [] {
        QStringList namen;
        for (const CQString& name : CHUVANTO_FUNKTIONEN::gib_efirmen()) namen << QString(name);
        return namen;
    };
    dienste.zeige_auftrag_historie = [](int& nummer) { CHUVANTO_FUNKTIONEN::zeige_AUFTRAG_HISTORIE(nummer); };
}

}  // namespace

void registriere_zevav_kunde24()
{
    registriere_auftragsfunktionen();
    registriere_einbauortliste();
    registriere_huvanto_mailseite();
}
