#include "gas/kunden/gas_kundenfunktionen_registrierung.h"

#include "gas/detail/gasstoerungsmeldung_dienste.h"
#include "gas/detail/gasweiterleitung_dienste.h"
#include "gas/gas_formular_dienste.h"
#include "gas/kunden/chuvanto_gasfunktionen.h"
#include "gas/meldung/gasereignis_strassen.h"
#include "gas/model/gas_fremddienste.h"

void registriere_gas_kundenfunktionen()
{
    using F = CVADRO_Gasfunktionen;
    auto& seiten = gib_gas_meldungsseiten_dienste();
    // The class list is reused by the next call: the slots hand out copies.
    seiten.gib_liste = [](int art) { return F::CTextliste(F::gib_liste(art, false)); };
    seiten.gib_teilnetz_nr = [](int jahr, const CQString& plz, const CQString& ort, const CQString& ortsteil) {
        return F::gib_teilnetz_nr(jahr, plz, ort, ortsteil);
    };
    gib_gas_weiterleitung_dienste().vorlagetexte = [](int art) {
        QStringList texte;
        for (const CQString& t : F::gib_liste_beschreibung_mappingtabelle(art)) texte << t;
        return texte;
    };
    registriere_gas_zuordnungseintrag(
        [](int art, const CQString& schluessel) { return F::gib_aufloesung_liste(art, schluessel); });
    registriere_gas_ortsliste([](const CQString& wert, int modus) {
        std::vector<SGasPlzEintrag> zeilen;
        for (const CVADRO_PLZEintrag& e : F::gib_ortsliste(wert, modus))
            zeilen.push_back(SGasPlzEintrag{e.PLZ, e.ort, e.ortsteil, e.evunummer, e.NC});
        return zeilen;
    });
    registriere_gas_nc_liste([](const CQString& evunummer) {
        const F::CTextliste& nc = F::gib_NC(evunummer, false);
        return std::vector<CQString>(nc.begin(), nc.end());
    });
    registriere_gas_meldungsstatus_text([] { return QString(F::gib_kritische_meldungen_text()); });
}
